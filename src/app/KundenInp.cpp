#include "app/KundenInp.h"

#include "app/dialogs/Copyright.h"
#include "app/dialogs/PfadForm2.h"
#include "app/state/customer_panel_hook.h"
#include "app/firm_database_commands.h"
#include "app/state/global_state.h"
#include "app/main_menu.h"
#include "app/main_toolbar.h"
#include "app/state/postal_code_database.h"
#include "app/state/program_end.h"
#include "app/state/settings_files.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/editing/command_table.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/input_hint.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace zv
{
namespace
{

QLabel* Panel(QStatusBar* leiste, const char* name, int dehnung = 0)
{
    auto* panel = new QLabel(leiste);
    panel->setObjectName(QString::fromLatin1(name));
    leiste->addWidget(panel, dehnung);
    return panel;
}

} // namespace

KundenInp::KundenInp(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("KundenInp"));
    setWindowTitle(QStringLiteral("Zorbel-Vendrak"));
    baueFenster();
    baueBefehle();
    qApp->installEventFilter(this);
    Form_Load();
}

KundenInp::~KundenInp()
{
    ui::setMainStatusHint({});
    // The record set belongs to the firm database; it goes first.
    schliesseKunden();
}

db::Recordset* KundenInp::Kunden_Recordset() const
{
    return Kundenhaelfte_->Kunden_Recordset();
}

void KundenInp::schliesseKunden()
{
    Kundenhaelfte_->schliesseKunden();
}

void KundenInp::baueFenster()
{
    ElasticOne1 = new QWidget(this);
    ElasticOne1->setObjectName(QStringLiteral("ElasticOne1"));
    ElasticOne1->setAutoFillBackground(true);
    setCentralWidget(ElasticOne1);

    DNameLabel = new QLabel(ElasticOne1);
    DNameLabel->setObjectName(QStringLiteral("DNameLabel"));
    Kundenbereich = new QWidget(ElasticOne1);
    Kundenbereich->setObjectName(QStringLiteral("Kundenbereich"));

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(DNameLabel, 1);
    auto* layout = new QVBoxLayout(ElasticOne1);
    layout->addLayout(kopf);
    layout->addWidget(Kundenbereich, 1);
    Kundenhaelfte_ = createCustomerRecordHalf(Kundenbereich);
    if (!Kundenhaelfte_)
        throw std::logic_error("KundenInp: no customer record half registered");

    QStatusBar* leiste = statusBar();
    leiste->setObjectName(QStringLiteral("StatusBar1"));
    DSatzPanel = Panel(leiste, "DSatzPanel");
    WochentagPanel = Panel(leiste, "WochentagPanel");
    DatumPanel = Panel(leiste, "DatumPanel");
    ZeitPanel = Panel(leiste, "ZeitPanel");
    InfoPanel = Panel(leiste, "InfoPanel", 1);
    auto* uhr = new QTimer(this);
    const auto stelleUhr = [this] {
        DatumPanel->setText(runtime::heute().toString(QStringLiteral("dd.MM.yyyy")));
        ZeitPanel->setText(runtime::jetzt().time().toString(QStringLiteral("HH:mm")));
    };
    // The hints of the input boxes of windows without a status bar of their own.
    ui::setMainStatusHint([panel = QPointer<QLabel>(InfoPanel)](const QString& text) {
        if (!panel)
            return;
        panel->setText(text);
        QTimer::singleShot(ui::InputHintTimeout, panel, [panel, text] {
            if (panel && panel->text() == text)
                panel->clear();
        });
    });
    connect(uhr, &QTimer::timeout, this, stelleUhr);
    stelleUhr();
    uhr->start(1000);

    baueHauptmenue(menuBar(), [this](const QString& name) { Befehl(name); });
    Toolbar1 = baueWerkzeugleiste(this, [this](const QString& schluessel) { Befehl(schluessel); });
    for (QAction* aktion : findChildren<QAction*>()) {
        if (!aktion->objectName().isEmpty())
            aktionen_.insert(aktion->objectName(), aktion);
    }
    for (QMenu* menue : menuBar()->findChildren<QMenu*>())
        connect(menue, &QMenu::aboutToShow, this, &KundenInp::befehleAktualisieren);
    verbindeKundenhaelfte();
    resize(1280, 700); // room for the customer half on a 1366 x 768 screen
}

void KundenInp::verbindeKundenhaelfte()
{
    auto* layout = new QVBoxLayout(Kundenbereich);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Kundenhaelfte_);
    connect(Kundenhaelfte_, &CustomerRecordHalf::windowLockChanged, this, &KundenInp::befehleSperren);
    connect(Kundenhaelfte_, &CustomerRecordHalf::searchModeChanged, this,
            [this](bool aktiv, const QString& text) {
                suchmodusAnzeigen(aktiv);
                InfoPanel->setText(text);
            });
    connect(Kundenhaelfte_, &CustomerRecordHalf::recordCountTextChanged, DSatzPanel, &QLabel::setText);
    connect(Kundenhaelfte_, &CustomerRecordHalf::smtpSettingsRequested, this,
            [this] { Befehl(QStringLiteral("mnuStammSMTP")); });
}

QAction* KundenInp::Aktion(const QString& name) const
{
    return aktionen_.value(name);
}

// ---- Load ----

void KundenInp::Form_Load()
{
    GlobalState& g = G();
    Aktivierungszaehler_ = 0;
    WochentagPanel->setText(g.Wochentage.at(runtime::heute().dayOfWeek()));
    if (!ladeFirmendatenbankBeimStart()) {
        schliesseKunden();
        schliesseFirmendatenbank();
    }
    befehleAktualisieren();
    if (!oeffnePlzDatenbank())
        programmBeenden(1);
}

bool KundenInp::ladeFirmendatenbankBeimStart()
{
    GlobalState& g = G();
    try {
        const std::optional<QString> pfad = liesStartdatei();
        if (!pfad)
            return false;
        oeffneFirma(*pfad);
        return true;
    } catch (const db::DbError& fehler) {
        if (fehler.number() == db::err::FileNotFound)
            ui::information(QStringLiteral("Kann Datei ") + g.DB_Pfad + QStringLiteral(" nicht finden!"));
        else if (fehler.number() == db::err::ItemNotFound)
            ui::warning(QStringLiteral("Ungültige Datenbank"));
        else
            Fehler_Anzeigen(fehler);
    } catch (...) {
        Fehler_Anzeigen();
    }
    return false;
}

void KundenInp::oeffneFirma(const QString& pfad)
{
    GlobalState& g = G();
    oeffneFirmendatenbank(pfad);
    DNameLabel->setText(g.DB_Pfad);
    liesWaehrung(*g.FirmenDB);
    InitDaten();
    g.Akt_Werbetext = liesWerbetext(*g.FirmenDB);
    kundenansichtAktualisieren(true);
}

void KundenInp::InitDaten()
{
    Load_Farbe_Conf();
    Load_Sort_Conf();
    uebernimmFirmeneinstellungen(alleFirmenteile());
    Kundenhaelfte_->InitDaten_Kunden(Auswahllisten_);
}

void KundenInp::uebernimmFirmeneinstellungen(const std::vector<Firmenteil>& teile)
{
    const Firmeneinstellungen geladen = ladeFirmeneinstellungen(*G().FirmenDB, teile);
    for (Firmenteil teil : teile) {
        if (teil == Firmenteil::Auswahllisten) {
            Auswahllisten_.Anreden = geladen.listen.Anreden;
            Auswahllisten_.Briefanreden = geladen.listen.Briefanreden;
            Auswahllisten_.Gruppen = geladen.listen.Gruppen;
            Auswahllisten_.Stichworte = geladen.listen.Stichworte;
        } else if (teil == Firmenteil::Banken) {
            Auswahllisten_.Banken = geladen.listen.Banken;
        }
    }
    Q_EMIT firmendatenGeladen();
    if (!geladen.fehler.empty())
        Fehler_Anzeigen(ladefehlerMeldung(geladen.fehler));
}

void KundenInp::Load_Farbe_Conf()
{
    try {
        if (liesFarbeConf())
            zeigeFarbe();
    } catch (...) {
        Fehler_Anzeigen();
    }
}

void KundenInp::zeigeFarbe()
{
    const GlobalState& g = G();
    QPalette palette = ElasticOne1->palette();
    palette.setColor(QPalette::Window,
                     QColor(g.Farbe_Hauptfenster_R, g.Farbe_Hauptfenster_G, g.Farbe_Hauptfenster_B));
    ElasticOne1->setPalette(palette);
}

void KundenInp::Load_Sort_Conf()
{
    Kundenhaelfte_->befehle().run(QStringLiteral("Load_Sort_Conf"));
}

void KundenInp::Load_Feldname_Conf()
{
    Kundenhaelfte_->befehle().run(QStringLiteral("Load_Feldname_Conf"));
}

void KundenInp::Save_Feldname_Conf()
{
    Kundenhaelfte_->befehle().run(QStringLiteral("Save_Feldname_Conf"));
}

void KundenInp::ShowCurrent_Kunden_Record()
{
    Kundenhaelfte_->ShowCurrent_Kunden_Record();
    Q_EMIT kundeAnzeigen();
}

void KundenInp::kundenansichtAktualisieren(bool schnellsuche)
{
    Kundenhaelfte_->oeffneKunden();
    if (schnellsuche)
        Kundenhaelfte_->befehle().run(QStringLiteral("Load_Feldname_Conf"));
}

void KundenInp::schliesseFirma()
{
    schliesseKunden();
    schliesseFirmendatenbank();
    DNameLabel->clear(); // no firm open: no path on screen
    DSatzPanel->clear();
    ShowCurrent_Kunden_Record();
}

void KundenInp::ansichtNachFehler()
{
    befehleAktualisieren();
    if (!G().DB_Offen || Kunden_Recordset())
        return;
    try {
        kundenansichtAktualisieren(true);
    } catch (...) {
        // The error box of the command has said what failed; the view stays empty.
    }
}

// ---- Activation ----

bool KundenInp::event(QEvent* event)
{
    const bool ergebnis = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return ergebnis;
}

void KundenInp::Form_Activate()
{
    if (Aktivierungszaehler_ != 0)
        return;
    Aktivierungszaehler_ = 1;
    Load_Farbe_Conf();
    Load_Sort_Conf();
    Check_Copyright_Einblenden();
}

void KundenInp::Check_Copyright_Einblenden()
{
    if (!copyrightBeimStartAnzeigen())
        return;
    Copyright fenster(this);
    ui::execModal(fenster);
}

// ---- Keys ----

bool KundenInp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyRelease || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    return Taste(static_cast<QKeyEvent*>(event)->key());
}

bool KundenInp::Taste(int taste)
{
    static const QHash<int, QString> befehle = {
        {Qt::Key_F1, "mnuSonstHand"},      {Qt::Key_F2, "mnuWorkAddKunde"}, {Qt::Key_F3, "mnuWorkEditKunde"},
        {Qt::Key_F4, "mnuWorkViewKunden"}, {Qt::Key_F5, "BestellKey"},      {Qt::Key_F6, "mnuArtikel"},
        {Qt::Key_F7, "mnuLieferant"},      {Qt::Key_Home, "FirstKey"},      {Qt::Key_PageUp, "PrevKey"},
        {Qt::Key_PageDown, "NextKey"},     {Qt::Key_End, "LastKey"},
    };
    const GlobalState& g = G();
    const auto befehl = befehle.constFind(taste);
    if (befehl == befehle.constEnd() || !g.DB_Offen || g.Neu_Modus || g.Edit_Modus)
        return false;
    if (befehlVerfuegbar(*befehl))
        Befehl(*befehl);
    return true;
}

// ---- Close ----

void KundenInp::closeEvent(QCloseEvent* event)
{
    // A customer in hand is saved, dropped or kept (the window stays) as the user answers.
    if (Kundenhaelfte_ && !Kundenhaelfte_->mayClose()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void KundenInp::Form_Unload()
{
    GlobalState& g = G();
    try {
        if (!g.DB_Offen) {
            Unload_Alle_Forms();
            return;
        }
        Save_Feldname_Conf();
        schliesseKunden();
        g.Uebergabe_Text = g.DB_Pfad;
        Close_Datenbanken();
        if (ui::showMessage({.text = QStringLiteral("Datensicherung durchführen ?"),
                             .buttons = ui::MessageButtons::YesNo}) == ui::MessageButton::Yes) {
            auto* sicherung = new PfadForm2;
            sicherung->setAttribute(Qt::WA_DeleteOnClose);
            sicherung->show();
        } else {
            Unload_Alle_Forms();
        }
    } catch (...) {
        Fehler_Anzeigen();
    }
}

} // namespace zv
