// The designer commands of the main menu: the names each offers with their sample contents, the
// refusal without a firm database, a cancelled file dialog, and the designer opened on the file.
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"

#include "app/state/global_state.h"
#include "platform/report/job_core.h"
#include "platform/report/ui/designer/designer_window.h"
#include "platform/report/ui/designer/name_list.h"
#include "printing/formular_designer.h"

#include <QFileDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace zv::druck
{
namespace
{

using report::ValueType;

enum class Art { Variable, Feld };

struct Name {
    const char* name;
    Art art;
    const char* inhalt;
    ValueType typ;
};

struct Musterfall {
    const char* titel;
    void (*definiere)(report::JobCore&, db::Database&);
    std::vector<Name> namen;
    std::vector<const char*> fehlend;
};

class Designer : public test::FirmTest
{
};

TEST_F(Designer, EachCommandOffersItsNamesWithSampleContentsAndThePrintsTypes)
{
    const Musterfall faelle[] = {
        {"document forms",
         [](report::JobCore& job, db::Database& db) { definiereBelegmuster(job, db, true); },
         {{"Bezeichnung", Art::Feld, "", ValueType::Text},
          {"Positionsnummer", Art::Feld, "", ValueType::Number},
          {"Gesamtpreis", Art::Feld, "", ValueType::Text},
          {"F_Firma", Art::Variable, "F_Firma", ValueType::Text},
          {"Rechnungsnummer", Art::Variable, "Rechnungsnummer", ValueType::Text},
          {"Bezahlt", Art::Variable, "Bezahlt", ValueType::Number},
          {"R_SortDatum", Art::Variable, "R_SortDatum", ValueType::Number},
          {"Rechnungsdatum", Art::Variable, "Rechnungsdatum", ValueType::Text},
          {"Mwstsumme", Art::Variable, "Mwstsumme", ValueType::Text},
          {"Werbetext", Art::Variable, "Werbetext", ValueType::Text}},
         {"TitelString"}},
        {"dunning forms",
         [](report::JobCore& job, db::Database& db) { definiereBelegmuster(job, db, false); },
         {{"Rechnungsnummer", Art::Variable, "Rechnungsnummer", ValueType::Text},
          {"Rechnungswährung", Art::Variable, "Rechnungswährung", ValueType::Text},
          {"Werbetext", Art::Variable, "", ValueType::Text}},
         {}},
        {"document list",
         definiereBeleglistenmuster,
         {{"TitelString", Art::Variable, "", ValueType::Text},
          {"Rechnungsnummer", Art::Feld, "", ValueType::Text},
          {"VendrakArt", Art::Feld, "", ValueType::Number},
          {"Sammelrechnung", Art::Feld, "", ValueType::Number}},
         {"Gesamtpreis", "F_Firma"}},
        {"free list",
         definiereFreieListenmuster,
         {{"TitelStr1", Art::Variable, "TitelStr1", ValueType::Text},
          {"TitelStr3", Art::Variable, "TitelStr3", ValueType::Text},
          {"Gesamtsumme1", Art::Feld, "Gesamtsumme1", ValueType::Text},
          {"Statist1", Art::Feld, "Statist1", ValueType::Text},
          {"Statist3", Art::Feld, "Statist3", ValueType::Text},
          {"AktBestand", Art::Feld, "AktBestand", ValueType::Number},
          {"Bestellnummer", Art::Feld, "Bestellnummer", ValueType::Text},
          {"Bildpfad", Art::Feld, "Bildpfad", ValueType::Text}},
         {"Rechnungsnummer"}},
    };
    for (const Musterfall& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        report::JobCore job;
        job.defineVariable(QStringLiteral("TitelString"), QStringLiteral("alt"), ValueType::Text);
        fall.definiere(job, firmenDB());
        for (const Name& n : fall.namen) {
            SCOPED_TRACE(n.name);
            const auto& menge = n.art == Art::Variable ? job.values().variables() : job.values().fields();
            ASSERT_TRUE(menge.contains(QString::fromUtf8(n.name)));
            EXPECT_EQ(menge.value(QString::fromUtf8(n.name)).text, QString::fromUtf8(n.inhalt));
            EXPECT_EQ(menge.value(QString::fromUtf8(n.name)).type, n.typ);
        }
        for (const char* name : fall.fehlend)
            EXPECT_FALSE(job.values().variables().contains(QString::fromUtf8(name)) &&
                         job.values().variables().value(QString::fromUtf8(name)).text ==
                             QStringLiteral("alt"))
                << name << " is not offered";
    }
    EXPECT_TRUE(meldungen().isEmpty()) << "no warning about missing firm data";
}

TEST_F(Designer, TheDesignerOpensOnTheChosenFileOwnedByTheMainWindow)
{
    struct Fall {
        Designerbefehl befehl;
        const char* datei;
        const char* titel;
        const char* name; // a name it offers
    };
    const Fall faelle[] = {
        {Designerbefehl::Belegformulare, "NeueRechnung.lst", "Formular bearbeiten", "Gesamtpreis"},
        {Designerbefehl::Mahnformulare, "Mahnung9.lst", "Formular bearbeiten", "Mwstsumme"},
        {Designerbefehl::Belegliste, "Liste9.lst", "Liste bearbeiten", "TitelString"},
        {Designerbefehl::FreieListe, "Artikel9.lst", "Liste bearbeiten", "Gesamtsumme1"},
    };
    QWidget hauptfenster;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        test::answerProjectFile(folder.file(QString::fromUtf8(fall.datei)));
        QString titel;
        QWidget* besitzer = nullptr;
        QStringList namen;
        test::answerNextDialog<report::DesignerWindow>([&](report::DesignerWindow& designer) {
            titel = designer.windowTitle();
            besitzer = designer.parentWidget();
            namen = designer.names()->names();
            designer.done(QDialog::Rejected);
            return true;
        });
        starteDesigner(&hauptfenster, fall.befehl);
        EXPECT_TRUE(titel.startsWith(QString::fromUtf8(fall.titel))) << titel.toStdString();
        EXPECT_EQ(besitzer, &hauptfenster);
        EXPECT_TRUE(namen.contains(QString::fromUtf8(fall.name)));
    }
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
}

TEST_F(Designer, WithoutAFirmDatabaseOrWithTheFileDialogCancelledNoDesignerOpens)
{
    QWidget hauptfenster;
    test::answerNextDialog<QFileDialog>([](QFileDialog& dialog) {
        dialog.reject();
        return true;
    });
    // A designer opened here would wait for an answer that never comes.
    starteDesigner(&hauptfenster, Designerbefehl::Belegformulare);
    EXPECT_TRUE(meldungen().isEmpty()) << "a cancel is silent";

    G().DB_Offen = false;
    starteDesigner(&hauptfenster, Designerbefehl::FreieListe);
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Noch keine Datenbank geladen")});
}

} // namespace
} // namespace zv::druck
