#include "reports/bookkeeping/VSJournal.h"

#include "platform/canvas/surface.h"
#include "reports/report_texts.h"

#include <QStringList>

namespace zv
{

namespace bf = buchungsfeld;

namespace
{

// "Belegdatum / Belegnummer": each part only when it is stored.
QString belegZelle(const kasse::Buchungszeile& b)
{
    QString text = b.value(bf::Belegdatum).toString();
    if (!b.value(bf::Belegnummer).isNull())
        text += QStringLiteral(" / ") + b.value(bf::Belegnummer).toString();
    return text;
}

// Two empty paragraphs, then the fixed-pitch font of the totals in black; the one-year reading
// also switches bold and italic off.
void summenSchrift(canvas::Surface& vp, bool schlicht)
{
    vp.paragraph({});
    vp.paragraph({});
    vp.setFontName(QStringLiteral("Courier New"));
    vp.setFontSize(12);
    if (schlicht) {
        vp.setFontBold(false);
        vp.setFontItalic(false);
    }
    vp.setTextColor(kSchwarz);
}

} // namespace

VSJournal1::VSJournal1(ReportContext context, Buchungsquelle quelle, QWidget* parent)
    : Buchungsbericht(QStringLiteral("VSJournal1"), std::move(context), std::move(quelle), parent)
{
}

void VSJournal1::ShowDaten()
{
    const bool mehrjaehrig = mehrereJahre(context());
    vp().startDoc();
    SetTitle(QStringLiteral("Buchungen"));
    table().Spaltenformat = QStringLiteral("+2800|+800|2800|500|+>1300|+>1300|+>800|;");
    table().Kopfzeile = QStringLiteral("Belegdatum/Nr.|Konto|Buchungstext|E/A|Betrag|davon Mwst.|Ust-Satz;");
    table().Kopffarbe = QColor(160, 160, 160);
    table().Zeilenfarbe = QColor(255, 255, 255);
    einnahmen_ = mwstEin_ = ausgaben_ = vorsteuer_ = format::Decimal();
    const kasse::Leseauswahl auswahl = zeitraumAuswahl(context());
    const auto zeile = [this](const kasse::Buchungszeile& b) { this->zeile(b); };
    if (mehrjaehrig) {
        drawTableHeader();
        zeichneBuchungen(jahre(auswahl), Leer::Still, {}, zeile, [this] { summen(true); });
    } else {
        zeichneBuchungen(
            offenesJahr(auswahl), Leer::Meldung, [this] { drawTableHeader(); }, zeile,
            [this] { summen(false); });
    }
}

void VSJournal1::zeile(const kasse::Buchungszeile& b)
{
    const QString art = kontoarten().art(b.value(bf::Afa_Konto));
    const QVariant einAus = b.value(bf::Ein_Aus);
    const bool einnahme = einAus.toString() == QLatin1String("E");
    vp().setTextColor(einnahme ? kSchwarz : kRot);
    table().Akt_EA = einnahme ? QStringLiteral("E") : QStringLiteral("A");
    // A booking without direction is drawn red with a blank mark and counts in no total.
    const QStringList zellen{belegZelle(b),
                             zelle(b.value(bf::Afa_Konto)),
                             zelle(b.value(bf::Buchungstext)),
                             zelle(einAus),
                             betragZelle(b.value(bf::Betrag)),
                             betragZelle(b.value(bf::Mwst)),
                             satzZelle(b.value(bf::Steuersatz), quelle().Steuersaetze)};
    if (art != QLatin1String("N")) {
        if (einnahme) {
            einnahmen_ += cent(b.value(bf::Betrag));
            mwstEin_ += cent(b.value(bf::Mwst));
        } else if (einAus.toString() == QLatin1String("A")) {
            ausgaben_ += cent(b.value(bf::Betrag));
            vorsteuer_ += cent(b.value(bf::Mwst));
        }
    }
    addRow(zellen.join(QLatin1Char('|')));
}

void VSJournal1::summen(bool mehrjaehrig)
{
    summenSchrift(vp(), !mehrjaehrig);
    vp().paragraph(summenzeile(QStringLiteral("Gesamtsumme Einnahmen:    "), einnahmen_));
    vp().paragraph(summenzeile(QStringLiteral("Summe netto:              "), einnahmen_ - mwstEin_));
    vp().paragraph(summenzeile(QStringLiteral("Mehrwertsteuer:           "), mwstEin_));
    vp().paragraph({});
    vp().paragraph({});
    vp().paragraph(summenzeile(QStringLiteral("Gesamtsumme Ausgaben:     "), ausgaben_));
    vp().paragraph(summenzeile(QStringLiteral("Summe netto:              "), ausgaben_ - vorsteuer_));
    vp().paragraph(summenzeile(QStringLiteral("Vorsteuer:                "), vorsteuer_));
    vp().endDoc();
}

VSJournal2::VSJournal2(ReportContext context, Buchungsquelle quelle, QWidget* parent)
    : Buchungsbericht(QStringLiteral("VSJournal2"), std::move(context), std::move(quelle), parent)
{
}

void VSJournal2::ShowDaten()
{
    vp().startDoc();
    SetTitle(QStringLiteral("Buchungsjournal ") +
             journalPlaceName(context().Auswahl_Kasse_Bank, context().Firmenbanken));
    table().Kopffarbe = QColor(160, 160, 160);
    table().Zeilenfarbe = QColor(255, 255, 255);
    table().Spaltenformat = QStringLiteral("+2800|+1300|2800|500|+>1400|+>1400|;");
    table().Kopfzeile = QStringLiteral("Belegdatum/Nr.|Konto|Buchungstext|E/A|Betrag|Saldo;");
    einnahmen_ = ausgaben_ = saldo_ = format::Decimal();
    zeichneBuchungen(
        offenesJahr(zeitraumAuswahl(context())), Leer::Meldung, [this] { drawTableHeader(); },
        [this](const kasse::Buchungszeile& b) { zeile(b); }, [this] { summen(); });
}

void VSJournal2::zeile(const kasse::Buchungszeile& b)
{
    const QVariant konto = b.value(bf::Afa_Konto);
    const bool bekannt = kontoarten().bekannt(konto);
    const QString art = kontoarten().art(konto);
    if (bekannt) {
        const Buchungsquelle& q = quelle();
        const bool gelistet = ((art == QLatin1String("E") || art == QLatin1String("A")) && q.Mit_EA_Konten) ||
                              (art == QLatin1String("L") && q.Mit_Anlagekonten) ||
                              (art == QLatin1String("P") && q.Mit_Privatkonten) || art == QLatin1String("N");
        if (!gelistet)
            return;
    }
    QString kontoZelle = zelle(konto);
    if (bekannt && !art.isEmpty())
        kontoZelle += QLatin1Char('(') + art + QLatin1Char(')');
    QString betrag = QStringLiteral(" ");
    const QVariant wert = b.value(bf::Betrag);
    if (!wert.isNull()) {
        betrag = betragZelle(wert);
        const bool neutral = art == QLatin1String("N");
        if (b.value(bf::Ein_Aus).toString() == QLatin1String("E")) {
            if (!neutral)
                einnahmen_ += cent(wert);
            saldo_ += cent(wert);
            vp().setTextColor(kSchwarz);
            table().Akt_EA = QStringLiteral("E");
        } else {
            if (!neutral)
                ausgaben_ += cent(wert);
            saldo_ -= cent(wert);
            vp().setTextColor(kRot);
            table().Akt_EA = QStringLiteral("A");
        }
    }
    const QStringList zellen{
        belegZelle(b), kontoZelle,        zelle(b.value(bf::Buchungstext)), zelle(b.value(bf::Ein_Aus)),
        betrag,        betragText(saldo_)};
    addRow(zellen.join(QLatin1Char('|')) + QLatin1Char('|'));
}

void VSJournal2::summen()
{
    summenSchrift(vp(), true);
    vp().paragraph(summenzeile(QStringLiteral("Gesamtsumme Einnahmen:   "), einnahmen_));
    vp().paragraph(summenzeile(QStringLiteral("Gesamtsumme Ausgaben:    "), ausgaben_));
    vp().paragraph(summenzeile(QStringLiteral("Gesamt:                  "), einnahmen_ - ausgaben_));
    vp().endDoc();
}

Richtungsjournal::Richtungsjournal(bool einnahmen, ReportContext context, Buchungsquelle quelle,
                                   QWidget* parent)
    : Buchungsbericht(einnahmen ? QStringLiteral("VSJournal3") : QStringLiteral("VSJournal4"),
                      std::move(context), std::move(quelle), parent),
      einnahmen_(einnahmen)
{
}

void Richtungsjournal::ShowDaten()
{
    const bool mehrjaehrig = mehrereJahre(context());
    vp().startDoc();
    SetTitle(einnahmen_ ? QStringLiteral("Einnahmen-Buchungen") : QStringLiteral("Ausgaben-Buchungen"));
    table().Kopffarbe = QColor(160, 160, 160);
    table().Zeilenfarbe = QColor(255, 255, 255);
    table().Spaltenformat = QStringLiteral("+2800|+900|2800|+>1300|+>1300|+>1000|;");
    table().Kopfzeile = QStringLiteral("Belegdatum/Nr.|Konto|Buchungstext|Betrag|davon Mwst.|Ust-Satz;");
    brutto_ = mwst_ = format::Decimal();
    kasse::Leseauswahl auswahl = zeitraumAuswahl(context());
    auswahl.einAus = einnahmen_ ? QStringLiteral("E") : QStringLiteral("A");
    auswahl.nachBelegnummer = true;
    const auto zeile = [this](const kasse::Buchungszeile& b) { this->zeile(b); };
    if (mehrjaehrig) {
        drawTableHeader();
        zeichneBuchungen(jahre(auswahl), Leer::Still, {}, zeile, [this] { summen(true); });
    } else {
        zeichneBuchungen(
            offenesJahr(auswahl), Leer::Meldung, [this] { drawTableHeader(); }, zeile,
            [this] { summen(false); });
    }
}

void Richtungsjournal::zeile(const kasse::Buchungszeile& b)
{
    if (kontoarten().art(b.value(bf::Afa_Konto)) == QLatin1String("N"))
        return;
    vp().setTextColor(kSchwarz);
    const QStringList zellen{belegZelle(b),
                             zelle(b.value(bf::Afa_Konto)),
                             zelle(b.value(bf::Buchungstext)),
                             betragZelle(b.value(bf::Betrag)),
                             betragZelle(b.value(bf::Mwst)),
                             satzZelle(b.value(bf::Steuersatz), quelle().Steuersaetze)};
    brutto_ += cent(b.value(bf::Betrag));
    mwst_ += cent(b.value(bf::Mwst));
    appendRow(zellen.join(QLatin1Char('|')));
}

void Richtungsjournal::summen(bool mehrjaehrig)
{
    summenSchrift(vp(), !mehrjaehrig);
    if (einnahmen_) {
        vp().paragraph(summenzeile(QStringLiteral("Gesamtsumme Einnahmen:    "), brutto_));
        vp().paragraph(summenzeile(QStringLiteral("Summe netto:              "), brutto_ - mwst_));
        vp().paragraph(summenzeile(QStringLiteral("Mehrwertsteuer:           "), mwst_));
    } else {
        vp().paragraph(summenzeile(QStringLiteral("Gesamtsumme Ausgaben:    "), brutto_));
        vp().paragraph(summenzeile(QStringLiteral("Summe netto:             "), brutto_ - mwst_));
        vp().paragraph(summenzeile(QStringLiteral("Vorsteuer:               "), mwst_));
    }
    vp().endDoc();
}

} // namespace zv
