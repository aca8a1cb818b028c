#include "overviews/beleg_auswahl.h"

#include "masterdata/kinds/jet_criteria.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/date_text.h"

namespace zv::ueberblick
{

namespace
{

QString zeitraumUndNummer(const Belegauswahl& auswahl)
{
    QString filter =
        QStringLiteral(" and [R_SortDatum] >= ") + QString::number(format::ToSortNumber(auswahl.von)) +
        QStringLiteral(" and [R_SortDatum] <= ") + QString::number(format::ToSortNumber(auswahl.bis));
    if (!auswahl.nummer.isEmpty())
        filter +=
            QStringLiteral(" and ") + gleichKriterium(QStringLiteral("Rechnungsnummer"), auswahl.nummer);
    return filter;
}

QString kunde(const Belegauswahl& auswahl)
{
    if (!auswahl.kundennummer)
        return {};
    return QStringLiteral(" and ") + gleichKriterium(QStringLiteral("Kundennummer"), *auswahl.kundennummer);
}

} // namespace

QString rechnungsfilter(const Belegauswahl& auswahl)
{
    QString filter = QStringLiteral("[VendrakArt]=2 and [Sammelrechnung] = 0") + zeitraumUndNummer(auswahl);
    if (auswahl.zahlstatus == Zahlstatus::Offen)
        filter += QStringLiteral(" and [Bezahlt]=0");
    else if (auswahl.zahlstatus == Zahlstatus::Bezahlt)
        filter += QStringLiteral(" and [Bezahlt]=1");
    return filter + kunde(auswahl);
}

QString angebotsfilter(const Belegauswahl& auswahl)
{
    return QStringLiteral("[VendrakArt]=1") + zeitraumUndNummer(auswahl) + kunde(auswahl);
}

QString sammelfilter()
{
    return QStringLiteral("[Sammelrechnung] = 1");
}

bool findetBelege(db::Database& db, const QString& filter)
{
    const std::unique_ptr<db::Recordset> belege = db.openDynaset(QStringLiteral("Rechnung_Tabelle"), filter);
    return !belege->AtEOF();
}

// R_SortDatum is the document date as yyyymmdd, stored with the date on every save: leading with
// it orders the rows as the date does, and the period's index (VendrakArt, R_SortDatum,
// Rechnungsdatum, Rechnungsnummer) then gives the order, so the overview reads its rows in windows
// instead of sorting the whole period when it opens.
QString belegsortierung()
{
    return QStringLiteral("[R_SortDatum],[Rechnungsdatum],[Rechnungsnummer]");
}

} // namespace zv::ueberblick
