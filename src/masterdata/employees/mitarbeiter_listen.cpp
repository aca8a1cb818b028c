#include "masterdata/employees/mitarbeiter_listen.h"

namespace zv
{

ListenArt mitarbeiterGruppenListe()
{
    return {QStringLiteral("Gruppennamen eingeben (Mitarbeiter/Verkäufer)"),
            QStringLiteral("M_Grname_Tabelle"),
            QStringLiteral("Gruppenname"),
            25,
            20,
            QStringLiteral("Gruppennamen"),
            QStringLiteral("Gruppenname:"),
            QStringLiteral("Zuerst Text eingeben"),
            QStringLiteral("Zuerst einen Datensatz auswählen"),
            QStringLiteral("Aktuellen Datensatz löschen?")};
}

ListenArt mitarbeiterStichwortListe()
{
    return {QStringLiteral("Stichworte eingeben (Mitarbeiter/Verkäufer)"),
            QStringLiteral("M_Stichw_Tabelle"),
            QStringLiteral("Stichwort"),
            25,
            20,
            QStringLiteral("Stichworte"),
            QStringLiteral("Stichwort:"),
            QStringLiteral("Zuerst Text eingeben"),
            QStringLiteral("Zuerst einen Datensatz auswählen"),
            QStringLiteral("Aktuellen Datensatz löschen?")};
}

} // namespace zv
