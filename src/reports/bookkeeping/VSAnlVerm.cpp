#include "reports/bookkeeping/VSAnlVerm.h"

#include "bookkeeping/store/afa_jahr.h"
#include "platform/canvas/surface.h"
#include "platform/db/database/database.h"
#include "platform/db/database/money_total.h"
#include "platform/format/format_mask.h"
#include "reports/bookkeeping/statement_lines.h"
#include "reports/report_frames.h"

namespace zv
{

using format::Decimal;
using statement::zelle;

namespace
{

// The rate: 100 by the useful life for the linear method, else the stored percentage.
QString prozentText(bool linear, const QVariant& nutzungsdauer, const QVariant& prozent)
{
    if (!linear)
        return prozent.isNull() ? QString() : statement::betrag(Decimal::fromDouble(prozent.toDouble()));
    const int jahre = nutzungsdauer.toString().trimmed().toInt();
    return jahre > 0 ? statement::betrag((Decimal(100) / Decimal(jahre)).rounded(2)) : QString();
}

} // namespace

VSAnlVerm::VSAnlVerm(const db::Database& firma, ReportContext context, QWidget* parent)
    : ReportWindow(reportFrame(QStringLiteral("VSAnlVerm"), context), context, parent), firma_(firma)
{
}

void VSAnlVerm::ShowDaten()
{
    canvas::Surface& v = vp();
    const int jahr = context().Kassenjahr;
    v.startDoc();
    SetTitle(QStringLiteral("Verzeichnis des Anlagevermögens im Jahr ") + QString::number(jahr));
    table().Spaltenformat = QStringLiteral("+2800|+1300|+1100|+700|+>400|+>800|+>1300|+>1300|+>1300;");
    table().Kopfzeile =
        QStringLiteral("Bezeichnung|gek. am|A.-Wert|N.-Dauer|Art|Prozent|Wert am 1.1.|Wert am 31.12.|AfA;");
    table().Kopffarbe = QColor(160, 160, 160);
    table().Zeilenfarbe = QColor(255, 255, 255);
    drawTableHeader();
    addRow(QStringLiteral(" "));
    Decimal anfang, ende;
    for (const db::Row& anlage :
         firma_.query(QStringLiteral("SELECT Bezeichnung, Nutzungsdauer, Linear, Prozent, ") +
                      anlagen::GespeicherterPlan::spalten() +
                      QStringLiteral(" FROM Anlagen_Tabelle ORDER BY Bezeichnung"))) {
        const anlagen::GespeicherterPlan plan = anlagen::GespeicherterPlan::ausZeile(anlage, 4);
        // An asset bought after the year (or without a purchase date) keeps its purchase value.
        const Decimal wert = db::centAmount(plan.anschaffungswert);
        const auto afa = anlagen::afaImJahr(plan, jahr);
        const Decimal amAnfang = afa ? afa->wertAmJahresanfang : wert;
        const Decimal amEnde = afa ? afa->wertAmJahresende : wert;
        anfang += amAnfang;
        ende += amEnde;
        const bool linear = anlage.value(2).toInt() == -1;
        const QVariant dauer = anlage.value(1);
        addRow(zelle(anlage.value(0).toString()) +
               zelle(format::Format(plan.anschaffungsdatum, QStringLiteral("dd/mm/yyyy"))) +
               zelle(plan.anschaffungswert.isNull() ? QString() : statement::betrag(wert)) +
               zelle(dauer.isNull() ? QString() : dauer.toString() + QStringLiteral(" J.")) +
               zelle(linear ? QStringLiteral("L") : QStringLiteral("D")) +
               zelle(prozentText(linear, dauer, anlage.value(3))) + zelle(statement::betrag(amAnfang)) +
               zelle(statement::betrag(amEnde)) + zelle(statement::betrag(amAnfang - amEnde)));
    }
    v.setFont(QStringLiteral("Courier New"), 12, false, false);
    v.paragraph(QString());
    v.paragraph(QString());
    v.paragraph(QString());
    v.paragraph(QStringLiteral("Gesamtwert zum Anfang des Jahres: ") + statement::betragFeld(anfang));
    v.paragraph(QString());
    v.paragraph(QStringLiteral("Gesamtwert zum Ende des Jahres:   ") + statement::betragFeld(ende));
    v.paragraph(QString());
    v.paragraph(QStringLiteral("Gesamtabschreibung des Jahres:    ") + statement::betragFeld(anfang - ende));
    v.endDoc();
}

} // namespace zv
