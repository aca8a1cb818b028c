#include "masterdata/kinds/jet_criteria.h"

#include "platform/db/core/db_error.h"
#include "platform/format/conversion_error.h"
#include "platform/format/date_text.h"
#include "platform/format/numeric_text.h"

#include <QRegularExpression>

namespace zv
{

namespace
{
bool istOperator(const QString& op)
{
    for (const char* known : Kriterium_Operatoren) {
        if (op == QLatin1String(known)) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void ungueltig(const QString& text)
{
    throw db::jetError(db::err::InvalidCriteria, text);
}
} // namespace

QString jetTextLiteral(const QString& value)
{
    QString doubled = value;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString jetDateLiteral(const QDate& date)
{
    return QStringLiteral("#%1/%2/%3#")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString kriteriumTerm(const KriteriumZeile& zeile, bool datumsfeld)
{
    const QString feld = QLatin1Char('[') + zeile.feld + QLatin1String("] ");
    if (zeile.feld.isEmpty() || zeile.feld.contains(QLatin1Char(']')) || !istOperator(zeile.op)) {
        ungueltig(feld + zeile.op + zeile.wert);
    }
    if (datumsfeld) {
        return feld + zeile.op + jetDateLiteral(format::CDate(zeile.wert));
    }
    if (zeile.op == QLatin1String("IS")) {
        const QString wert = zeile.wert.simplified().toUpper();
        if (wert != QLatin1String("NULL") && wert != QLatin1String("NOT NULL")) {
            ungueltig(feld + zeile.op + QLatin1Char(' ') + zeile.wert);
        }
        return feld + QLatin1String("IS ") + wert;
    }
    return feld + zeile.op + jetTextLiteral(zeile.wert);
}

QString zahlKriteriumTerm(const KriteriumZeile& zeile)
{
    if (zeile.op == QLatin1String("IS")) {
        return kriteriumTerm(zeile, false);
    }
    kriteriumTerm({zeile.feld, zeile.op, {}}, false); // field and operator as for any term
    const std::optional<double> zahl = format::parseNumber(zeile.wert);
    if (!zahl) {
        throw format::ConversionError(format::err::TypeMismatch);
    }
    return QLatin1Char('[') + zeile.feld + QLatin1String("] ") + zeile.op +
           QString::number(format::CLng(*zahl));
}

QString verbindeTerme(const QString& term1, const QString& verknuepfung, const QString& term2)
{
    if (verknuepfung != QLatin1String("and") && verknuepfung != QLatin1String("or")) {
        ungueltig(verknuepfung);
    }
    return term1 + QLatin1Char(' ') + verknuepfung + QLatin1Char(' ') + term2;
}

QString kriteriumText(const KriteriumZeile& zeile1, const QString& verknuepfung,
                      const std::optional<KriteriumZeile>& zeile2,
                      const std::function<bool(const QString& feld)>& istDatumsfeld)
{
    const QString term1 = kriteriumTerm(zeile1, istDatumsfeld(zeile1.feld));
    if (!zeile2 || zeile2->feld.isEmpty()) {
        return term1;
    }
    return verbindeTerme(term1, verknuepfung, kriteriumTerm(*zeile2, istDatumsfeld(zeile2->feld)));
}

QString schnellsucheKriterium(const QString& feld, const QString& text)
{
    return QLatin1Char('[') + feld + QLatin1String("] like ") +
           jetTextLiteral(text.trimmed() + QLatin1Char('*'));
}

bool enthaeltLikeMuster(const QString& text)
{
    for (QChar zeichen : text) {
        if (zeichen == QLatin1Char('*') || zeichen == QLatin1Char('?') || zeichen == QLatin1Char('#') ||
            zeichen == QLatin1Char('[')) {
            return true;
        }
    }
    return false;
}

QString gleichKriterium(const QString& feld, const QString& wert)
{
    return QLatin1Char('[') + feld + QLatin1String("] = ") + jetTextLiteral(wert);
}

} // namespace zv
