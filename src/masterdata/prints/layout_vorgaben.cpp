#include "masterdata/prints/layout_vorgaben.h"

#include "app/state/path_helpers.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"

#include <QDir>
#include <stdexcept>

namespace zv
{

using report::ProjectKind;

const std::vector<Vorgabenart>& vorgabenarten()
{
    using ui::MessageIcon;
    static const std::vector<Vorgabenart> arten{
        {"EtikettenAusw", "Etiketten-Voreinstellungen", "Etikettenauswahl_Tabelle", ProjectKind::Label},
        {"ListenAusw", "Listen-Voreinstellungen", "Listenauswahl_Tabelle", ProjectKind::List},
        {"ArtEtikettenAusw", "Artikel-Etiketten-Voreinstellungen", "Artikel_Etikettenauswahl_Tabelle",
         ProjectKind::Label},
        {"ArtListenAusw", "Artikel-Listen-Voreinstellungen", "Artikel_Listenauswahl_Tabelle",
         ProjectKind::List},
        {"Verk_EtikettenAusw", "Etiketten-Voreinstellungen (Mitarbeiter/Verkäufer)",
         "M_Etikettenauswahl_Tabelle", ProjectKind::Label},
        {"Verk_ListenAusw", "Listen-Voreinstellungen (Mitarbeiter/Verkäufer)", "M_Listenauswahl_Tabelle",
         ProjectKind::List},
        {"Verk_FormulareAusw", "Formulare-Voreinstellungen (Mitarbeiter/Verkäufer)",
         "M_Formularauswahl_Tabelle", ProjectKind::Card},
        {"LftEtikettenAusw", "Etiketten-Voreinstellungen (Lieferanten)", "Lft_Etikettenauswahl_Tabelle",
         ProjectKind::Label, MessageIcon::Warning},
        {"LftListenAusw", "Listen-Voreinstellungen (Lieferanten)", "Lft_Listenauswahl_Tabelle",
         ProjectKind::List, MessageIcon::Warning},
        {"LftFormulareAusw", "Formulare-Voreinstellungen (Lieferanten)", "Lft_Formularauswahl_Tabelle",
         ProjectKind::Card, MessageIcon::Warning},
    };
    return arten;
}

const Vorgabenart& vorgabenart(const QString& fenster)
{
    for (const Vorgabenart& art : vorgabenarten()) {
        if (art.fenster == fenster)
            return art;
    }
    throw std::out_of_range("no preset editor " + fenster.toStdString());
}

QString beschreibungText(ProjectKind projekt)
{
    switch (projekt) {
    case ProjectKind::Label:
        return QStringLiteral("Etikettbeschreibung:");
    case ProjectKind::List:
        return QStringLiteral("Listenbeschreibung:");
    case ProjectKind::Card:
        break;
    }
    return QStringLiteral("Formularbeschreibung:");
}

QString pfadText(ProjectKind projekt)
{
    switch (projekt) {
    case ProjectKind::Label:
        return QStringLiteral("Etikett-Pfad/Dateiname:");
    case ProjectKind::List:
        return QStringLiteral("Listen-Pfad/Dateiname:");
    case ProjectKind::Card:
        break;
    }
    return QStringLiteral("Formular-Pfad/Dateiname:");
}

QString ohnePfadText(ProjectKind projekt)
{
    switch (projekt) {
    case ProjectKind::Label:
        return QStringLiteral("Zuerst ein Etikett auswählen");
    case ProjectKind::List:
        return QStringLiteral("Zuerst eine Liste auswählen");
    case ProjectKind::Card:
        break;
    }
    return QStringLiteral("Zuerst ein Formular auswählen");
}

QString dateiauswahlTitel(ProjectKind projekt)
{
    switch (projekt) {
    case ProjectKind::Label:
        return QStringLiteral("Etikett auswählen");
    case ProjectKind::List:
        return QStringLiteral("Liste auswählen");
    case ProjectKind::Card:
        break;
    }
    return QStringLiteral("Formular auswählen");
}

std::vector<Vorgabe> leseVorgaben(db::Database& firma, const QString& tabelle)
{
    std::vector<Vorgabe> vorgaben;
    auto rs = firma.openTable(tabelle);
    rs->setIndex(QStringLiteral("Dateiname_Index"));
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    while (rs->RecordCount() > 0 && !rs->AtEOF()) {
        vorgaben.push_back({rs->field(2).toString(), rs->field(0).toString(), rs->field(1).toString()});
        rs->MoveNext();
    }
    return vorgaben;
}

std::optional<QString> vorgabenname(const QString& gespeichert)
{
    const QString name = Get_Dateiname(gespeichert.trimmed()).trimmed();
    if (!istBloesserDateiname(name, kLaengsterVorgabenname))
        return std::nullopt;
    return name;
}

QString layoutDatei(const QString& gespeichert, const QString& programmordner)
{
    const std::optional<QString> name = vorgabenname(gespeichert);
    return name ? QDir(programmordner).filePath(*name) : QString();
}

} // namespace zv
