/*
 * Steps through the documents that mahnfilter selects, shows one at a time, and prints or takes
 * back its reminder. The constructor builds the widgets, opens one dynaset and shows its first
 * row. The browse buttons and keys move the position of that dynaset, and printing and taking back
 * act on the row it stands on. The reminder level is read from the row through mahnstand and
 * written by vermerkeStufe; the check boxes only mirror it. Showing a row also sets the
 * program-wide G().Akt_Belegnummer.
 */
#include "banking/dunning/CheckMahn.h"

#include "app/state/dialog_colour.h"
#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "app/state/value_text.h"
#include "banking/dunning/mahnbrief.h"
#include "banking/dunning/mahnlauf.h"
#include "documents/store/belegsperre.h"
#include "platform/db/core/db_error.h"
#include "platform/format/date_text.h"
#include "platform/report/ui/report_control.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::mahnung
{
namespace
{

// Precondition of the whole window: G().FirmenDB is set, since the pointer is followed without a
// test.
db::Database& firmenDB()
{
    return *G().FirmenDB;
}

// The fields shown in Text1(0) to Text1(5), with their labels.
struct Anzeigefeld {
    const char* feld;
    const char* titel;
};
// The order decides which Text1 box shows which field. Rechnungsnummer has to stay at index 1,
// because ShowCurDysetRecord takes G().Akt_Belegnummer from Text1[1]. Text1 may not have more
// boxes than there are entries here, as its size bounds the loops that read this table.
constexpr Anzeigefeld Anzeigefelder[] = {
    {"Rechnungsdatum", "Rechnungsdatum:"}, {"Rechnungsnummer", "Rechnungsnummer:"},
    {"Zahlungsziel", "Zahlungsziel:"},     {"SummeBrutto", "Summe brutto:"},
    {"Zahlungsdatum", "Zahlungsdatum:"},   {"Zahlungsweg", "Zahlungsweg:"},
};

// Dates are recognised by the type of the value, not by the field's name, and lose their time of
// day; everything else, Null included, goes through Null_zu_Leer.
QString anzeigetext(const QVariant& wert)
{
    if (wert.metaType().id() == QMetaType::QDateTime)
        return format::dateText(wert.toDateTime().date());
    if (wert.metaType().id() == QMetaType::QDate)
        return format::dateText(wert.toDate());
    return Null_zu_Leer(wert);
}

void keinWeitererDatensatz()
{
    ui::showMessage({.text = QStringLiteral("Kein weiterer Datensatz")});
}

} // namespace

CheckMahn::CheckMahn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CheckMahn"));
    setWindowTitle(QStringLiteral("Mahnungen..."));
    ListLabel1 = new report::ReportControl(this);
    baueFenster();
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
    ui::runTrapped([this] {
        dokumente_ = firmenDB().openDynaset(QStringLiteral("Rechnung_Tabelle"), mahnfilter(runtime::jetzt()),
                                            mahnsortierung());
        // An empty result has no first row to move to; ShowCurDysetRecord then reports that there
        // is no record.
        if (dokumente_->RecordCount() > 0)
            dokumente_->MoveFirst();
        ShowCurDysetRecord();
    });
}

CheckMahn::~CheckMahn() = default;

void CheckMahn::baueFenster()
{
    auto* anschrift = new QVBoxLayout;
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        anschrift->addWidget(Label1[i]);
    }
    auto* felder = new QGridLayout;
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setReadOnly(true);
        felder->addWidget(new QLabel(QString::fromUtf8(Anzeigefelder[i].titel), this), int(i), 0);
        felder->addWidget(Text1[i], int(i), 1);
    }
    Check4 = new QCheckBox(QStringLiteral("Bezahlt"), this);
    Check4->setEnabled(false);
    felder->addWidget(Check4, int(Text1.size()), 1);

    auto* rahmen = new QGroupBox(QStringLiteral("Mahnung"), this);
    auto* stufen = new QVBoxLayout(rahmen);
    for (std::size_t i = 0; i < MahnCheck.size(); ++i) {
        MahnCheck[i] = new QCheckBox(QStringLiteral("%1. Mahnung").arg(i + 1), rahmen);
        MahnCheck[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        // The level boxes take neither mouse nor focus, so only the code changes them, yet they
        // are not greyed out as disabled boxes would be.
        MahnCheck[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        MahnCheck[i]->setFocusPolicy(Qt::NoFocus);
        stufen->addWidget(MahnCheck[i]);
    }

    auto knopf = [this](const QString& text, const QString& tipp) {
        auto* k = new QPushButton(text, this);
        k->setToolTip(tipp);
        return k;
    };
    FirstButton = knopf(QStringLiteral("|<"), QStringLiteral("Erster Datensatz"));
    PrevButton = knopf(QStringLiteral("<"), QStringLiteral("Vorheriger Datensatz"));
    NextButton = knopf(QStringLiteral(">"), QStringLiteral("Nächster Datensatz"));
    LastButton = knopf(QStringLiteral(">|"), QStringLiteral("Letzter Datensatz"));
    PrintButton = knopf(QStringLiteral("&Mahnung drucken"), {});
    BackButton = knopf(QStringLiteral("&Rückgängig"), {});
    EndButton = knopf(QStringLiteral("&Beenden"), {});

    auto* oben = new QHBoxLayout;
    oben->addLayout(anschrift, 1);
    oben->addWidget(rahmen);
    auto* blaettern = new QHBoxLayout;
    for (QPushButton* k : {FirstButton, PrevButton, NextButton, LastButton})
        blaettern->addWidget(k);
    blaettern->addStretch();
    blaettern->addWidget(PrintButton);
    blaettern->addWidget(BackButton);
    blaettern->addWidget(EndButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(felder);
    layout->addLayout(blaettern);

    connect(FirstButton, &QPushButton::clicked, this, &CheckMahn::FirstDaten);
    connect(PrevButton, &QPushButton::clicked, this, &CheckMahn::PrevDaten);
    connect(NextButton, &QPushButton::clicked, this, &CheckMahn::NextDaten);
    connect(LastButton, &QPushButton::clicked, this, &CheckMahn::LastDaten);
    // A document another program edits is neither dunned nor taken back: a hint names it.
    const auto ohneGesperrte = [](void (CheckMahn::*befehl)(), CheckMahn* fenster) {
        // Two layers of catching: a locked document becomes a hint here, while any other exception
        // passes on to runTrapped. The commands can therefore throw freely, as drucken does when
        // there is no current document.
        ui::runTrapped([&] {
            try {
                (fenster->*befehl)();
            } catch (const belege::BelegGesperrt& sperre) {
                ui::information(sperre.meldung());
            }
        });
    };
    connect(PrintButton, &QPushButton::clicked, this,
            [this, ohneGesperrte] { ohneGesperrte(&CheckMahn::drucken, this); });
    connect(BackButton, &QPushButton::clicked, this,
            [this, ohneGesperrte] { ohneGesperrte(&CheckMahn::zuruecknehmen, this); });
    connect(EndButton, &QPushButton::clicked, this, &QDialog::accept);
    befehle_.addCommand(QStringLiteral("FirstButton"), [this] { FirstDaten(); });
    befehle_.addCommand(QStringLiteral("PrevButton"), [this] { PrevDaten(); });
    befehle_.addCommand(QStringLiteral("NextButton"), [this] { NextDaten(); });
    befehle_.addCommand(QStringLiteral("LastButton"), [this] { LastDaten(); });
    // The names have to match those of the commands added above; the keys then run the same
    // methods as the buttons, by way of eventFilter.
    ui::bindBrowseKeys(befehle_, QStringLiteral("FirstButton"), QStringLiteral("PrevButton"),
                       QStringLiteral("NextButton"), QStringLiteral("LastButton"));
    // Key events go to the widget that has the focus, so the dialog alone would miss them. The
    // loop reaches only children that already exist, which is why it comes last.
    installEventFilter(this);
    for (QWidget* kind : findChildren<QWidget*>())
        kind->installEventFilter(this);
}

bool CheckMahn::hatDokument() const
{
    // A set that was never opened and a position before the first or after the last row all count
    // as having no document.
    return dokumente_ && !dokumente_->AtBOF() && !dokumente_->AtEOF();
}

void CheckMahn::leereAnzeige()
{
    for (QLabel* l : Label1)
        l->clear();
    for (QLineEdit* t : Text1)
        t->clear();
    for (QCheckBox* c : MahnCheck)
        c->setChecked(false);
}

void CheckMahn::ShowCurDysetRecord()
{
    // Cleared before the test, so that after a move past the end the address, fields and level
    // ticks of the previous document do not remain.
    leereAnzeige();
    if (!hatDokument()) {
        keinWeitererDatensatz();
        return;
    }
    ui::runTrapped([this] {
        for (std::size_t i = 0; i < Label1.size(); ++i)
            Label1[i]->setText(Null_zu_Leer(dokumente_->field(QStringLiteral("Anschrift%1").arg(i + 1))));
        for (std::size_t i = 0; i < Text1.size(); ++i)
            Text1[i]->setText(anzeigetext(dokumente_->field(QString::fromUtf8(Anzeigefelder[i].feld))));
        G().Akt_Belegnummer = Text1[1]->text();
        if (const QVariant bezahlt = dokumente_->field(QStringLiteral("Bezahlt")); !bezahlt.isNull())
            Check4->setChecked(bezahlt.toInt() == 1);
        const Mahnstand stand = mahnstand(*dokumente_);
        // A level counts as set at -1 only; Null and 0 leave its box unticked.
        const QVariant flags[] = {stand.mahnung1, stand.mahnung2, stand.mahnung3};
        for (std::size_t i = 0; i < MahnCheck.size(); ++i)
            MahnCheck[i]->setChecked(!flags[i].isNull() && flags[i].toInt() == -1);
    });
}

// schritt makes the move, and amEnde tells whether the position is already beyond that end; the
// moves to first and last pass nullptr, as they need no such test. With three documents and the
// third showing, Next moves to the end, and ShowCurDysetRecord empties the display and gives the
// hint. A second Next finds AtEOF true and gives the same hint without moving.
void CheckMahn::bewege(void (db::Recordset::*schritt)(), bool (db::Recordset::*amEnde)() const)
{
    if (amEnde && dokumente_ && ((*dokumente_).*amEnde)()) {
        keinWeitererDatensatz(); // a further move past the end fails in the move itself
        return;
    }
    ui::runTrapped([&] {
        ((*dokumente_).*schritt)();
        ShowCurDysetRecord();
    });
}

void CheckMahn::FirstDaten()
{
    bewege(&db::Recordset::MoveFirst, nullptr);
}

void CheckMahn::LastDaten()
{
    bewege(&db::Recordset::MoveLast, nullptr);
}

void CheckMahn::PrevDaten()
{
    bewege(&db::Recordset::MovePrevious, &db::Recordset::AtBOF);
}

void CheckMahn::NextDaten()
{
    bewege(&db::Recordset::MoveNext, &db::Recordset::AtEOF);
}

void CheckMahn::drucken()
{
    // Must come first, since the lines below read fields of the current row. The exception reaches
    // the runTrapped of the button's handler.
    if (!hatDokument())
        throw db::jetError(db::err::NoCurrentRecord);
    const QString nummer = Null_zu_Leer(dokumente_->field(QStringLiteral("Rechnungsnummer")));
    const int stufe = naechsteStufe(mahnstand(*dokumente_));
    // Refused before the letter is printed whose level could not be recorded; held until the level
    // is recorded, so that no other program opens the document while the letter prints.
    const belege::Belegsperre sperre = belege::sperreKundenbeleg(firmenDB().path(), nummer);
    // The level picks both the print template and the number of copies, so it is worked out before
    // anything is printed.
    const Stufendruck druck = stufendruck(firmenDB(), stufe);
    const std::optional<QString> projekt = gespeicherteProgrammDatei(druck.dateiname);
    // With no template file there is neither a letter nor a recorded level.
    if (!projekt)
        return;
    // A result of 0 ends the command before the level is recorded, so the document keeps its
    // present state.
    if (druckeMahnbrief(*ListLabel1, this, firmenDB(), nummer, *projekt, druck.kopien) == 0)
        return;
    // This asks a different question from naechsteStufe, which chose the letter: the answer may be
    // none, and then the letter is printed but nothing is recorded.
    if (const auto vermerkt = zuVermerkendeStufe(mahnstand(*dokumente_))) {
        vermerkeStufe(firmenDB(), *dokumente_, *vermerkt, true, sperre);
        // Levels count from 1 and boxes from 0, so level 2 ticks MahnCheck[1]. The tick follows
        // the write: if that throws, the box still shows the old state.
        MahnCheck[std::size_t(*vermerkt - 1)]->setChecked(true);
    }
}

void CheckMahn::zuruecknehmen()
{
    if (!hatDokument())
        throw db::jetError(db::err::NoCurrentRecord);
    // With no level to take back the command does nothing. Otherwise a single level is cleared per
    // call, and its box only after the write has succeeded.
    if (const auto stufe = zurueckzunehmendeStufe(mahnstand(*dokumente_))) {
        vermerkeStufe(firmenDB(), *dokumente_, *stufe, false);
        MahnCheck[std::size_t(*stufe - 1)]->setChecked(false);
    }
}

bool CheckMahn::eventFilter(QObject* watched, QEvent* event)
{
    // runKey stands last in the condition because it carries out the command: while Neu_Modus or
    // Edit_Modus is set, the key must not move the record. Returning true ends the event here, so
    // neither the focused widget nor a parent handles the same key again.
    if (event->type() == QEvent::KeyRelease && !G().Neu_Modus && !G().Edit_Modus &&
        befehle_.runKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zv::mahnung
