#include "platform/canvas/canvas_error.h"
#include "platform/canvas/pdf_export.h"
#include "platform/canvas/surface.h"
#include "support/temp_folder.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zv::canvas;

TEST(PdfExport, PagesAndTextOrderReadBack)
{
    Surface s;
    QObject::connect(&s, &Surface::pageStarted, [&] {
        if (s.pageCount() >= 2) {
            s.setFooter("Liste|Seite " + QString::number(s.currentPage()));
        }
    });
    s.startDoc();
    s.setFont("Cambria", 10, false, false);
    s.paragraph("Kunden-Adressenliste");
    for (int i = 0; i < 150; ++i) {
        s.addTable("+2000|+>2000;", "", "Kunde" + QString::number(i) + "|" + QString::number(i) + ",50|",
                   Qt::gray, Qt::white);
    }
    s.endDoc();

    zv::test::TempFolder folder;
    const QString path = folder.file("liste.pdf");
    writePdf(s.document(), path, "Liste");

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), s.document().pageCount());
    ASSERT_GE(pdf.pageCount(), 2);
    int expected = 0;
    for (int p = 0; p < pdf.pageCount(); ++p) {
        const QString text = pdf.getAllText(p).text();
        qsizetype at = 0;
        for (;;) {
            const QString name = "Kunde" + QString::number(expected);
            const qsizetype found = text.indexOf(QRegularExpression("\\b" + name + "\\b"), at);
            if (found < 0) {
                break;
            }
            at = found + name.size();
            ++expected;
        }
        if (p > 0) {
            EXPECT_TRUE(text.contains("Seite " + QString::number(p + 1))) << text.toStdString();
        }
    }
    EXPECT_EQ(expected, 150);
}

TEST(PdfExport, UnwritablePathFails)
{
    Surface s;
    s.startDoc();
    s.paragraph("x");
    s.endDoc();
    EXPECT_THROW(writePdf(s.document(), "/nonexistent-folder/x.pdf"), CanvasError);
}
