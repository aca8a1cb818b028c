/*
 * Sums one direction of the open year's bookings by month or by quarter and prints a row per
 * period with the totals below. ShowDaten first sends the bookings through the lambda zaehle,
 * which fills two arrays and two running sums, and starts the document only afterwards, so a year
 * without bookings ends in a message before startDoc. The four classes in the header differ in the
 * two flags and the window name they hand to the constructor.
 */
#include "reports/bookkeeping/VSJournalMonat.h"

#include "platform/canvas/surface.h"
#include "platform/format/german_names.h"
#include "platform/ui/messages/message_box.h"

#include <QDate>
#include <array>

namespace zv
{

namespace bf = buchungsfeld;

Periodensummen::Periodensummen(const QString& fenster, bool einnahmen, bool quartale, ReportContext context,
                               Buchungsquelle quelle, QWidget* parent)
    : Buchungsbericht(fenster, std::move(context), std::move(quelle), parent), einnahmen_(einnahmen),
      quartale_(quartale)
{
}

void Periodensummen::ShowDaten()
{
    kasse::Leseauswahl auswahl;
    auswahl.einAus = einnahmen_ ? QStringLiteral("E") : QStringLiteral("A");
    // The value 7 leaves kasseBank unset; any other value is passed on as the filter.
    if (context().Auswahl_Kasse_Bank != 7)
        auswahl.kasseBank = context().Auswahl_Kasse_Bank;
    const std::unique_ptr<kasse::Buchungsleser> leser = offenesJahr(auswahl);

    // Thirteen slots let the months 1 to 12 index directly; slot 0 is never printed.
    std::array<format::Decimal, 13> brutto{};
    std::array<format::Decimal, 13> mwst{};
    format::Decimal summeBrutto;
    format::Decimal summeMwst;
    bool gefunden = false;
    const Buchungsquelle& q = quelle();
    const auto zaehle = [&](const kasse::Buchungszeile& b) {
        // Set before the account kind is tested: a year whose bookings are all of kinds not chosen
        // still prints its table, with zero sums, instead of the message.
        gefunden = true;
        const QString art = kontoarten().art(b.value(bf::Afa_Konto));
        const bool gezaehlt = ((art == QLatin1String("E") || art == QLatin1String("A")) && q.Mit_EA_Konten) ||
                              (art == QLatin1String("L") && q.Mit_Anlagekonten) ||
                              (art == QLatin1String("P") && q.Mit_Privatkonten);
        const QString datum = b.value(bf::Belegdatum).toString();
        if (!gezaehlt || datum.isEmpty())
            return;
        // The arithmetic takes the date number as yyyymmdd: 20240517 / 100 % 100 gives 5, and (5 -
        // 1) / 3 + 1 puts May into quarter 2.
        const int monat = datumsZahl(datum) / 100 % 100;
        const int fach = quartale_ ? (monat - 1) / 3 + 1 : monat;
        const QVariant betrag = b.value(bf::Betrag);
        const QVariant steuer = b.value(bf::Mwst);
        // Amount and VAT are tested separately, so a null in one does not keep the other out of
        // its sum.
        if (!betrag.isNull()) {
            brutto[fach] += cent(betrag);
            summeBrutto += cent(betrag);
        }
        if (!steuer.isNull()) {
            mwst[fach] += cent(steuer);
            summeMwst += cent(steuer);
        }
    };
    // The body is empty because zaehle does the work; the sums are complete only once lies returns
    // false.
    while (leser->lies(4096, zaehle)) {
    }
    if (!gefunden) {
        ui::information(QStringLiteral("Keine Datensätze gefunden"));
        return;
    }

    vp().startDoc();
    const QString titel = einnahmen_ ? (quartale_ ? QStringLiteral("Einnahmen pro Quartal im Jahr ")
                                                  : QStringLiteral("Einnahmen pro Monat im Jahr "))
                                     : (quartale_ ? QStringLiteral("Ausgaben pro Quartal im Jahr ")
                                                  : QStringLiteral("Ausgaben pro Monat im Jahr "));
    SetTitle(titel + QString::number(context().Kassenjahr));
    const QString format = QStringLiteral("+1500|+>2500|+>2500|;");
    const QString kopf = quartale_ ? QStringLiteral("Quartal|Betrag|davon Mwst.;")
                                   : QStringLiteral("Monat|Betrag|davon Mwst.;");
    const QColor grau(160, 160, 160);
    const QColor weiss(255, 255, 255);
    vp().addTable(format, kopf, QStringLiteral(" "), grau, weiss);
    const int faecher = quartale_ ? 4 : 12;
    for (int fach = 1; fach <= faecher; ++fach) {
        const QString name =
            quartale_ ? QString::number(fach) + QStringLiteral(". Quartal") : format::germanMonthName(fach);
        vp().addTable(format, QString(),
                      name + QLatin1Char('|') + betragText(brutto[static_cast<std::size_t>(fach)]) +
                          QLatin1Char('|') + betragText(mwst[static_cast<std::size_t>(fach)]) +
                          QLatin1Char('|'),
                      grau, weiss, true);
    }
    vp().paragraph({});
    vp().paragraph({});
    // The labels below are padded to 26 characters, which lines up the sums only in a fixed-width
    // font.
    vp().setFont(QStringLiteral("Courier New"), 12, false, false);
    vp().setTextColor(kSchwarz);
    vp().paragraph(summenzeile(einnahmen_ ? QStringLiteral("Gesamtsumme Einnahmen:    ")
                                          : QStringLiteral("Gesamtsumme Ausgaben:     "),
                               summeBrutto));
    vp().paragraph(summenzeile(QStringLiteral("Summe netto:              "), summeBrutto - summeMwst));
    vp().paragraph(summenzeile(QStringLiteral("Mehrwertsteuer:           "), summeMwst));
    vp().endDoc();
}

} // namespace zv
