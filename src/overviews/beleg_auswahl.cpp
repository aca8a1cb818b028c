#include "overviews/beleg_auswahl.h"

#include "masterdata/jet_criteria.h"
#include "platform/db/recordset.h"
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

QString belegsortierung()
{
    return QStringLiteral("[Rechnungsdatum],[Rechnungsnummer]");
}

} // namespace zv::ueberblick
