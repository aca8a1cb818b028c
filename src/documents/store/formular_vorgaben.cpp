#include "documents/store/formular_vorgaben.h"

namespace zv::belege
{

Formularauswahl formularauswahl(int formulartyp)
{
    switch (formulartyp) {
    case 1:
        return {QStringLiteral("Rechnungs-Formular auswählen"), QStringLiteral("*.lst")};
    case 2:
        return {QStringLiteral("Angebot-Formular auswählen"), QStringLiteral("*.lst")};
    case 3:
        return {QStringLiteral("Lieferschein-Formular auswählen"), QStringLiteral("*.lst")};
    case 4:
        return {QStringLiteral("Vendraksbestätigung-Formular auswählen"), QStringLiteral("*.lst")};
    case 6:
        return {QStringLiteral("Gutschrift-Formular auswählen"), QStringLiteral("*.gut")};
    case 8:
        return {QStringLiteral("Etikett auswählen"), QStringLiteral("*.lbl")};
    case 9:
        return {QStringLiteral("Brief auswählen"), QStringLiteral("*.hed")};
    default:
        return {QStringLiteral("Sonstiges Formular auswählen"), QStringLiteral("*.lst")};
    }
}

Formularauswahl lftFormularauswahl(int formulartyp)
{
    switch (formulartyp) {
    case 1:
        return {QStringLiteral("Bestell-Formular auswählen"), QStringLiteral("*.lst")};
    case 3:
        return formularauswahl(8);
    default:
        return {QStringLiteral("Sonstiges Formular auswählen"), QStringLiteral("*.lst")};
    }
}

} // namespace zv::belege
