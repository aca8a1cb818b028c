#include "brief_fixture.h"

#include "letters/editor/HighEdit.h"
#include "support/typing.h"

#include <QComboBox>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

namespace zv::test
{

void BriefTest::TearDown()
{
    if (fenster) {
        fenster->highEdit()->setModified(false);
        fenster.reset();
    }
    FirmTest::TearDown();
}

void BriefTest::kunde(const QString& nummer, const QString& name, const QVariantMap& weitere)
{
    QStringList felder{"Kundennummer", "Name_Firma"};
    QVariantList werte{nummer, name};
    for (auto it = weitere.begin(); it != weitere.end(); ++it) {
        felder << it.key();
        werte << it.value();
    }
    execute(QString("INSERT INTO Kunden_Tabelle (%1) VALUES (%2)")
                .arg(felder.join(", "), QString("?, ").repeated(felder.size()).chopped(2)),
            werte);
}

briefe::BriefForm& BriefTest::oeffne(int modus, const QString& kundennummer, const QString& datei)
{
    fenster = std::make_unique<briefe::BriefForm>(briefe::Briefauftrag{modus, kundennummer, datei});
    fenster->show();
    return *fenster;
}

void BriefTest::tippe(const QString& text)
{
    QTextEdit& editor = fenster->highEdit()->editor();
    editor.setFocus();
    typeText(&editor, text);
}

void BriefTest::feld(int index)
{
    Q_EMIT fenster->Combo1()->activated(index);
}

void BriefTest::schreibeBrief()
{
    tippe("Kunde: ");
    feld(0);
    tippe(" ");
    feld(1);
    tippe(" in ");
    feld(7);
}

QStringList BriefTest::pdfSeiten(const QString& pfad)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pfad, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    QStringList seiten = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) {
        seiten.removeLast();
    }
    return seiten;
}

} // namespace zv::test
