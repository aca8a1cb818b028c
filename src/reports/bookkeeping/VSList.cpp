/*
 * Prints four lists of single bookings that share one course: start the document, set title and
 * table columns, reset the sums, then hand zeichneBuchungen a row callback and a closing callback
 * that writes the totals and ends the document. The sums live in members because the row callback
 * adds to them and the closing one prints them. Lists that may span several years choose between
 * jahre and offenesJahr as their source. The cells of each row must follow the order of
 * Spaltenformat and Kopfzeile set in the same ShowDaten.
 */
#include "reports/bookkeeping/VSList.h"

#include "platform/canvas/surface.h"

#include <QStringList>

namespace zv
{

namespace bf = buchungsfeld;

namespace
{

// The cells, each followed by "|".
QString zeilentext(const QStringList& zellen)
{
    QString text;
    // An empty cell still adds its bar, so the cells after it keep their columns: "a", "" and "b"
    // give "a||b|".
    for (const QString& z : zellen)
        text += z + QLatin1Char('|');
    return text;
}

void tabellenfarben(TableState& t)
{
    t.Kopffarbe = QColor(160, 160, 160);
    t.Zeilenfarbe = QColor(255, 255, 255);
}

// A null value matches no text, so a booking without direction is neither "E" nor "A" here.
bool ist(const QVariant& wert, const char* text)
{
    return !wert.isNull() && wert.toString() == QLatin1String(text);
}

} // namespace

VSList1::VSList1(ReportContext context, Buchungsquelle quelle, QWidget* parent)
    : Buchungsbericht(QStringLiteral("VSList1"), std::move(context), std::move(quelle), parent)
{
}

void VSList1::ShowDaten()
{
    mehrjaehrig_ = mehrereJahre(context());
    vp().startDoc();
    SetTitle();
    tabellenfarben(table());
    // The two layouts hold the same seven columns but place E/A differently; zeile builds its
    // cells in the matching order from the same flag.
    if (mehrjaehrig_) {
        table().Spaltenformat = QStringLiteral("+1200|+>1000|+1500|+3500|+500|+>1200|+>1200;");
        table().Kopfzeile =
            QStringLiteral("Datum|Konto|Neutral / Umbuchung|Buchungstext|E/A|Betrag|davon Mwst.;");
    } else {
        table().Spaltenformat = QStringLiteral("+1200|+500|+>1000|+1500|+3500|+>1200|+>1200;");
        table().Kopfzeile =
            QStringLiteral("Datum|E/A|Konto|Neutral / Umbuchung|Buchungstext|Betrag|davon Mwst.;");
    }
    // Reset once per run and not per year, so the totals of a period over several years run on.
    einnahmen_ = ausgaben_ = format::Decimal();
    erste_ = true;
    const kasse::Leseauswahl auswahl = zeitraumAuswahl(context());
    zeichneBuchungen(
        mehrjaehrig_ ? jahre(auswahl) : offenesJahr(auswahl), mehrjaehrig_ ? Leer::Still : Leer::Meldung, {},
        [this](const kasse::Buchungszeile& b) { zeile(b); }, [this] { summen(); });
}

// Adds the booking to its total, picks the row colour and appends the row. The first call also
// draws the table header, since no opening callback is passed to zeichneBuchungen.
void VSList1::zeile(const kasse::Buchungszeile& b)
{
    vp().setTextColor(kSchwarz);
    const QString art = kontoarten().art(b.value(bf::Afa_Konto));
    const QVariant betrag = b.value(bf::Betrag);
    // Neutral accounts and null amounts are still listed, but enter neither total. A neutral
    // income of 50.00 shows up with "Ja" and leaves einnahmen_ as it was.
    const bool gezaehlt = !betrag.isNull() && art != QLatin1String("N");
    const QVariant einAus = b.value(bf::Ein_Aus);
    if (ist(einAus, "A")) {
        if (gezaehlt)
            ausgaben_ += cent(betrag);
        table().Akt_EA = QStringLiteral("A");
        vp().setTextColor(kRot);
    } else if (ist(einAus, "E")) {
        if (gezaehlt)
            einnahmen_ += cent(betrag);
        table().Akt_EA = QStringLiteral("E");
        vp().setTextColor(kSchwarz);
    }
    QString kennung;
    if (art == QLatin1String("N"))
        kennung = QStringLiteral("Ja");
    else if (art == QLatin1String("L"))
        kennung = QStringLiteral("Anlage");
    else if (art == QLatin1String("P"))
        kennung = QStringLiteral("Privat");
    const QString datum = zelle(b.value(bf::Belegdatum));
    const QString konto = zelle(b.value(bf::Afa_Konto));
    const QString text = zelle(b.value(bf::Buchungstext));
    const QString ea = zelle(einAus);
    const QString summe = betragZelle(betrag);
    const QString mwst = betragZelle(b.value(bf::Mwst));
    const QStringList zellen = mehrjaehrig_ ? QStringList{datum, konto, kennung, text, ea, summe, mwst}
                                            : QStringList{datum, ea, konto, kennung, text, summe, mwst};
    // The header has to be black, but the colour for this row is already set. It is therefore
    // switched to black for the header and back to red if the first booking is an expense.
    if (erste_) {
        erste_ = false;
        vp().setTextColor(kSchwarz);
        drawTableHeader();
        if (table().Akt_EA == QLatin1String("A"))
            vp().setTextColor(kRot);
    }
    addRow(zeilentext(zellen));
}

void VSList1::summen()
{
    vp().paragraph({});
    vp().paragraph({});
    vp().setFontSize(11);
    // The last row may have been an expense and left the colour red.
    vp().setTextColor(kSchwarz);
    vp().paragraph(QStringLiteral("Einnahmen: ") + betragText(einnahmen_) +
                   QStringLiteral("     Ausgaben: ") + betragText(ausgaben_) +
                   QStringLiteral("     (Differenz: ") + betragText(einnahmen_ - ausgaben_) +
                   QLatin1Char(')'));
    vp().endDoc();
}

VSList7::VSList7(ReportContext context, Buchungsquelle quelle, QWidget* parent)
    : Buchungsbericht(QStringLiteral("VSList7"), std::move(context), std::move(quelle), parent)
{
}

void VSList7::ShowDaten()
{
    vp().startDoc();
    SetTitle();
    tabellenfarben(table());
    table().Spaltenformat = QStringLiteral("+1200|+3000|+>1200|+>1200|+3000|;");
    table().Kopfzeile = QStringLiteral("Datum|Buchungstext|Betrag|davon Mwst|Einzahler/Empfänger;");
    betrag_ = mwst_ = format::Decimal();
    kasse::Leseauswahl auswahl = zeitraumAuswahl(context());
    // The same test picks the filter here and the label of the total below, so the two agree; any
    // Dialog_Ergebnis other than 1 means expenses.
    auswahl.einAus = einnahmen() ? QStringLiteral("E") : QStringLiteral("A");
    zeichneBuchungen(
        offenesJahr(auswahl), Leer::Meldung, [this] { drawTableHeader(); },
        [this](const kasse::Buchungszeile& b) {
            // Leaving before the sums and before addRow keeps a neutral booking out of both the
            // list and the totals.
            if (kontoarten().art(b.value(bf::Afa_Konto)) == QLatin1String("N"))
                return;
            vp().setTextColor(kSchwarz);
            betrag_ += cent(b.value(bf::Betrag));
            mwst_ += cent(b.value(bf::Mwst));
            addRow(zeilentext({zelle(b.value(bf::Belegdatum)), zelle(b.value(bf::Buchungstext)),
                               betragZelle(b.value(bf::Betrag)), betragZelle(b.value(bf::Mwst)),
                               zelle(b.value(bf::Empf_Vendr))}));
        },
        [this] {
            vp().paragraph({});
            vp().paragraph({});
            vp().setFontSize(11);
            vp().setTextColor(kSchwarz);
            vp().paragraph((einnahmen() ? QStringLiteral("Einnahmen: ") : QStringLiteral("Ausgaben: ")) +
                           betragText(betrag_) + QStringLiteral("     Mwst.: ") + betragText(mwst_));
            vp().endDoc();
        });
}

VSList3::VSList3(ReportContext context, Buchungsquelle quelle, QWidget* parent)
    : Buchungsbericht(QStringLiteral("VSList3"), std::move(context), std::move(quelle), parent)
{
}

// Lists the bookings of one account and sums them without looking at the kind of account, so a
// neutral account gets totals too. The title comes from Auswahl_Titel and the filter from
// Auswahl_Kontonummer; both must describe the same account.
void VSList3::ShowDaten()
{
    const bool mehrjaehrig = mehrereJahre(context());
    vp().startDoc();
    SetTitle(QStringLiteral("Buchungen auf Konto ") + quelle().Auswahl_Titel);
    table().Spaltenformat = QStringLiteral("+2800|2800|500|+>1500|+>1500|;");
    table().Kopfzeile = QStringLiteral("Belegdatum/Nr.|Buchungstext|E/A|Betrag|davon Mwst.;");
    tabellenfarben(table());
    brutto_ = mwst_ = format::Decimal();
    kasse::Leseauswahl auswahl = zeitraumAuswahl(context());
    auswahl.konto = quelle().Auswahl_Kontonummer;
    const auto zeile = [this, mehrjaehrig](const kasse::Buchungszeile& b) {
        const QVariant einAus = b.value(bf::Ein_Aus);
        // Over several years all rows are black. Within the open year only "E" is black, so a
        // booking without direction is red like an expense.
        vp().setTextColor(mehrjaehrig || ist(einAus, "E") ? kSchwarz : kRot);
        QString beleg = b.value(bf::Belegdatum).toString();
        // The number is joined only if there is one; otherwise the cell holds the date alone,
        // without a trailing slash.
        if (!b.value(bf::Belegnummer).isNull())
            beleg += QStringLiteral(" / ") + b.value(bf::Belegnummer).toString();
        brutto_ += cent(b.value(bf::Betrag));
        mwst_ += cent(b.value(bf::Mwst));
        addRow(zeilentext({beleg, zelle(b.value(bf::Buchungstext)), zelle(einAus),
                           betragZelle(b.value(bf::Betrag)), betragZelle(b.value(bf::Mwst))}));
    };
    // Over several years the header is drawn before any booking is read, so it is there even if
    // none follows. For the open year it is left to the opening callback.
    if (mehrjaehrig) {
        drawTableHeader();
        zeichneBuchungen(jahre(auswahl), Leer::Still, {}, zeile, [this] { summen(true); });
    } else {
        zeichneBuchungen(
            offenesJahr(auswahl), Leer::Meldung, [this] { drawTableHeader(); }, zeile,
            [this] { summen(false); });
    }
}

void VSList3::summen(bool mehrjaehrig)
{
    vp().paragraph({});
    vp().paragraph({});
    vp().setFontName(QStringLiteral("Courier New"));
    vp().setFontSize(12);
    // Rows over several years are already black; only the open year can end on a red one.
    if (!mehrjaehrig)
        vp().setTextColor(kSchwarz);
    // The three labels are padded to 16 characters so that the sums line up in Courier New.
    vp().paragraph(summenzeile(QStringLiteral("Gesamtsumme:    "), brutto_));
    vp().paragraph(summenzeile(QStringLiteral("Summe netto:    "), brutto_ - mwst_));
    vp().paragraph(summenzeile(QStringLiteral("Mehrwertsteuer: "), mwst_));
    vp().endDoc();
}

VSList2::VSList2(ReportContext context, Buchungsquelle quelle, QWidget* parent)
    : Buchungsbericht(QStringLiteral("VSList2"), std::move(context), std::move(quelle), parent)
{
}

// Prints a running balance and closes each month with its sum. A month ends when the month number
// changes, so the bookings must arrive in date order; a month that came back later would get a
// second sum line.
void VSList2::ShowDaten()
{
    vp().startDoc();
    SetTitle();
    table().Spaltenformat = QStringLiteral("+1200|+500|+2800|+2600|+>1300|+>1300|;");
    table().Kopfzeile = QStringLiteral("Datum|E/A|Einzahler/Empfänger|Buchungstext|Betrag|Saldo;");
    tabellenfarben(table());
    saldo_ = monatssumme_ = format::Decimal();
    erste_ = true;
    monat_ = 0;
    zeichneBuchungen(
        offenesJahr(zeitraumAuswahl(context())), Leer::Meldung, {},
        [this](const kasse::Buchungszeile& b) { zeile(b); },
        [this] {
            monatssumme(true);
            vp().endDoc();
        });
}

// A booking without amount or without direction is listed and moves neither the balance nor the
// month sum; a booking without date moves the balance and belongs to no month.
void VSList2::zeile(const kasse::Buchungszeile& b)
{
    const QString datum = b.value(bf::Belegdatum).toString();
    const int monat = datum.isEmpty() ? 0 : datumsZahl(datum) / 100 % 100;
    // The first booking sets the month, so that no sum line is printed ahead of it.
    if (erste_)
        monat_ = monat;
    // Must run before this booking is added, as it still belongs to the sum of the old month. With
    // +100.00 and -30.00 in March and +50.00 in April, the April booking first prints 70.00, then
    // restarts the sum; the balance goes 100.00, 70.00, 120.00.
    if (!datum.isEmpty() && monat != monat_) {
        monatssumme(false);
        monatssumme_ = format::Decimal();
        monat_ = monat;
    }
    const QVariant betrag = b.value(bf::Betrag);
    const QVariant einAus = b.value(bf::Ein_Aus);
    format::Decimal bewegung;
    if (!betrag.isNull() && ist(einAus, "E"))
        bewegung = cent(betrag);
    else if (!betrag.isNull() && !einAus.isNull())
        bewegung = -cent(betrag);
    if (!datum.isEmpty())
        monatssumme_ += bewegung;
    vp().setTextColor(kSchwarz);
    saldo_ += bewegung;
    const QString zeilenText =
        zeilentext({zelle(b.value(bf::Belegdatum)), zelle(einAus), zelle(b.value(bf::Empf_Vendr)),
                    zelle(b.value(bf::Buchungstext)), betragZelle(betrag), betragText(saldo_)});
    if (erste_) {
        erste_ = false;
        drawTableHeader();
    }
    addRow(zeilenText);
    vp().setTextColor(kSchwarz);
}

// Writes the sum into the fifth column, under the amounts, with its label in the fourth. Between
// months an empty paragraph follows and the colour returns to black; after the last month only
// endDoc follows, so both are skipped.
void VSList2::monatssumme(bool letzte)
{
    vp().setTextColor(kBlau);
    appendRow(QStringLiteral("|||Summe|") + betragText(monatssumme_) + QLatin1Char('|'));
    if (!letzte) {
        vp().paragraph({});
        vp().setTextColor(kSchwarz);
    }
}

} // namespace zv
