#include "reports/lists/ListWindow.h"

#include "platform/canvas/surface.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/message_box.h"
#include "reports/report_frames.h"

namespace zv
{

ListWindow::ListWindow(const QString& fenstername, Rechnung rechnung, ReportContext context, QWidget* parent)
    : ReportWindow(reportFrame(fenstername, context), context, parent), rechnung_(std::move(rechnung))
{
    setObjectName(fenstername);
}

void ListWindow::zeichneKopf(const listen::ListenBericht& bericht)
{
    table().Spaltenformat = bericht.spaltenformat;
    table().Kopfzeile = bericht.kopfzeile;
    table().Kopffarbe = QColor(160, 160, 160);
    table().Zeilenfarbe = QColor(255, 255, 255);
    if (bericht.kopfart == listen::Kopfart::Einmal) {
        drawTableHeader();
        return;
    }
    // Rows that carry the header: an empty table, then an empty row that the rows continue.
    vp().addTable(bericht.spaltenformat, bericht.kopfzeile, QStringLiteral(" "), table().Kopffarbe,
                  table().Zeilenfarbe);
    vp().addTable(bericht.spaltenformat, bericht.kopfzeile, QStringLiteral(" "), table().Kopffarbe,
                  table().Zeilenfarbe, true);
}

void ListWindow::ShowDaten()
{
    ui::BusyGuard beschaeftigt(this);
    listen::ListenBericht bericht;
    try {
        bericht = rechnung_();
    } catch (const std::exception& fehler) {
        context().showError(fehler);
        return;
    }
    if (bericht.keineDaten) {
        if (bericht.leerfall != listen::Leerfall::Nichts) {
            vp().startDoc();
            SetTitle(bericht.titel);
            if (bericht.leerfall == listen::Leerfall::TitelUndKopf)
                zeichneKopf(bericht);
            vp().endDoc();
        }
        ui::information(QStringLiteral("Keine Datensätze gefunden"));
        return;
    }
    vp().startDoc();
    SetTitle(bericht.titel);
    for (const QString& absatz : bericht.vorspann)
        vp().paragraph(absatz);
    zeichneKopf(bericht);
    for (const QString& zeile : bericht.zeilen) {
        if (bericht.kopfart == listen::Kopfart::Einmal)
            addRow(zeile);
        else
            vp().addTable(bericht.spaltenformat, bericht.kopfzeile, zeile, table().Kopffarbe,
                          table().Zeilenfarbe, true);
    }
    if (bericht.schluss) {
        for (int i = 0; i < 3; ++i)
            vp().paragraph({});
        vp().setFontName(bericht.schluss->schrift);
        vp().setFontSize(bericht.schluss->groesse);
        if (bericht.schluss->schwarz)
            vp().setTextColor(Qt::black);
        for (const QString& zeile : bericht.schluss->zeilen)
            vp().paragraph(zeile);
    }
    vp().endDoc();
}

} // namespace zv
