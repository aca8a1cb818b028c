#include "bookkeeping/store/kassen_suche.h"

#include "platform/db/core/db_error.h"
#include "platform/format/conversion_error.h"
#include "platform/format/date_text.h"
#include "platform/format/decimal.h"

namespace zv::kasse
{

namespace
{
bool istZahlfeld(const QString& feld)
{
    static const QStringList zahlfelder = {QStringLiteral("Afa_Konto"), QStringLiteral("Steuersatz"),
                                           QStringLiteral("Betrag"),    QStringLiteral("Mwst"),
                                           QStringLiteral("Kategorie"), QStringLiteral("Kasse_Bank")};
    return zahlfelder.contains(feld);
}

void pruefeOperator(const QString& op)
{
    for (const char* erlaubt : Kriterium_Operatoren)
        if (op == QLatin1String(erlaubt) && op != QLatin1String("IS"))
            return;
    throw db::jetError(3075);
}

QString term(const KriteriumZeile& zeile)
{
    if (!suchfelder().contains(zeile.feld))
        throw db::jetError(3075);
    pruefeOperator(zeile.op);
    const bool like = zeile.op == QLatin1String("Like");
    if (zeile.feld == QLatin1String("Belegdatum") && !like) {
        const std::optional<QDate> datum =
            format::parseDate(QString(zeile.wert).replace(QLatin1Char(','), QLatin1Char('.')));
        if (!datum)
            throw format::ConversionError(format::err::TypeMismatch);
        return QStringLiteral("[Sort_Datum1] %1 %2").arg(zeile.op).arg(format::ToSortNumber(*datum));
    }
    if (istZahlfeld(zeile.feld) && !like) {
        const format::Decimal zahl = format::Decimal::fromText(zeile.wert.trimmed());
        return QStringLiteral("[%1] %2 %3")
            .arg(zeile.feld, zeile.op, QString::number(zahl.toDouble(), 'g', 15));
    }
    return QStringLiteral("[%1] %2 %3").arg(zeile.feld, zeile.op, jetTextLiteral(zeile.wert));
}
} // namespace

const QStringList& suchfelder()
{
    static const QStringList felder = {
        QStringLiteral("Belegdatum"),   QStringLiteral("Belegnummer"), QStringLiteral("Afa_Konto"),
        QStringLiteral("Buchungstext"), QStringLiteral("Steuersatz"),  QStringLiteral("Betrag"),
        QStringLiteral("Mwst"),         QStringLiteral("Kategorie"),   QStringLiteral("Kasse_Bank"),
        QStringLiteral("Empf_Vendr"),   QStringLiteral("Verwzweck1"),  QStringLiteral("Verwzweck2"),
        QStringLiteral("Ein_Aus")};
    return felder;
}

QString suchKriterium(const KriteriumZeile& zeile1, const QString& verknuepfung,
                      const std::optional<KriteriumZeile>& zeile2)
{
    const QString erster = term(zeile1);
    if (!zeile2)
        return erster;
    return verbindeTerme(erster, verknuepfung, term(*zeile2));
}

} // namespace zv::kasse
