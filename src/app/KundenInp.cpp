#include "app/KundenInp.h"

#include "app/Copyright.h"
#include "app/PfadForm2.h"
#include "app/customer_panel_hook.h"
#include "app/firm_database_commands.h"
#include "app/global_state.h"
#include "app/main_menu.h"
#include "app/main_toolbar.h"
#include "app/postal_code_database.h"
#include "app/program_end.h"
#include "app/settings_files.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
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
    Baue_Fenster();
    Baue_Befehle();
    qApp->installEventFilter(this);
    Form_Load();
}

KundenInp::~KundenInp()
{
    // The record set belongs to the firm database; it goes first.
    Schliesse_Kunden();
}

db::Recordset* KundenInp::Kunden_Recordset() const
{
    return Kundenhaelfte_->Kunden_Recordset();
}

void KundenInp::Schliesse_Kunden()
{
    Kundenhaelfte_->Schliesse_Kunden();
}

void KundenInp::Baue_Fenster()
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
        DatumPanel->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        ZeitPanel->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    };
    connect(uhr, &QTimer::timeout, this, stelleUhr);
    stelleUhr();
    uhr->start(1000);

    Baue_Hauptmenue(menuBar(), [this](const QString& name) { Befehl(name); });
    Toolbar1 = Baue_Werkzeugleiste(this, [this](const QString& schluessel) { Befehl(schluessel); });
    for (QAction* aktion : findChildren<QAction*>()) {
        if (!aktion->objectName().isEmpty())
            aktionen_.insert(aktion->objectName(), aktion);
    }
    for (QMenu* menue : menuBar()->findChildren<QMenu*>())
        connect(menue, &QMenu::aboutToShow, this, &KundenInp::Befehle_Aktualisieren);
    Verbinde_Kundenhaelfte();
    resize(1280, 700); // room for the customer half on a 1366 x 768 screen
}

void KundenInp::Verbinde_Kundenhaelfte()
{
    auto* layout = new QVBoxLayout(Kundenbereich);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Kundenhaelfte_);
    connect(Kundenhaelfte_, &CustomerRecordHalf::windowLockChanged, this, &KundenInp::Befehle_Sperren);
    connect(Kundenhaelfte_, &CustomerRecordHalf::searchModeChanged, this,
            [this](bool aktiv, const QString& text) {
                Suchmodus_Anzeigen(aktiv);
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
    WochentagPanel->setText(g.Wochentage.at(QDate::currentDate().dayOfWeek()));
    if (!Lade_Firmendatenbank_Beim_Start()) {
        Schliesse_Kunden();
        Schliesse_Firmendatenbank();
    }
    Befehle_Aktualisieren();
    if (!Oeffne_Plz_Datenbank())
        Programm_Beenden(1);
}

bool KundenInp::Lade_Firmendatenbank_Beim_Start()
{
    GlobalState& g = G();
    try {
        const std::optional<QString> pfad = Lies_Startdatei();
        if (!pfad)
            return false;
        Oeffne_Firma(*pfad);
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

void KundenInp::Oeffne_Firma(const QString& pfad)
{
    GlobalState& g = G();
    Oeffne_Firmendatenbank(pfad);
    DNameLabel->setText(g.DB_Pfad);
    Lies_Waehrung(*g.FirmenDB);
    InitDaten();
    g.Akt_Werbetext = Lies_Werbetext(*g.FirmenDB);
    Kundenansicht_Aktualisieren(true);
}

void KundenInp::InitDaten()
{
    Load_Farbe_Conf();
    Load_Sort_Conf();
    Uebernimm_Firmeneinstellungen(Alle_Firmenteile());
    Kundenhaelfte_->InitDaten_Kunden(Auswahllisten_);
}

void KundenInp::Uebernimm_Firmeneinstellungen(const std::vector<Firmenteil>& teile)
{
    const Firmeneinstellungen geladen = Lade_Firmeneinstellungen(*G().FirmenDB, teile);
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
    Q_EMIT Firmendaten_Geladen();
    if (!geladen.fehler.empty())
        Fehler_Anzeigen(Ladefehler_Meldung(geladen.fehler));
}

void KundenInp::Load_Farbe_Conf()
{
    try {
        if (Lies_Farbe_Conf())
            Zeige_Farbe();
    } catch (...) {
        Fehler_Anzeigen();
    }
}

void KundenInp::Zeige_Farbe()
{
    const GlobalState& g = G();
    QPalette palette = ElasticOne1->palette();
    palette.setColor(QPalette::Window,
                     QColor(g.Farbe_Hauptfenster_R, g.Farbe_Hauptfenster_G, g.Farbe_Hauptfenster_B));
    ElasticOne1->setPalette(palette);
}

void KundenInp::Load_Sort_Conf()
{
    Kundenhaelfte_->Load_Sort_Conf();
}

void KundenInp::Load_Feldname_Conf()
{
    Kundenhaelfte_->Load_Feldname_Conf();
}

void KundenInp::Save_Feldname_Conf()
{
    Kundenhaelfte_->Save_Feldname_Conf();
}

void KundenInp::ShowCurrent_Kunden_Record()
{
    Kundenhaelfte_->ShowCurrent_Kunden_Record();
    Q_EMIT Kunde_Anzeigen();
}

void KundenInp::Kundenansicht_Aktualisieren(bool schnellsuche)
{
    Kundenhaelfte_->Oeffne_Kunden();
    if (schnellsuche)
        Kundenhaelfte_->Load_Feldname_Conf();
}

void KundenInp::Schliesse_Firma()
{
    Schliesse_Kunden();
    Schliesse_Firmendatenbank();
    DNameLabel->clear(); // no firm open: no path on screen
    DSatzPanel->clear();
    ShowCurrent_Kunden_Record();
}

void KundenInp::Ansicht_Nach_Fehler()
{
    Befehle_Aktualisieren();
    if (!G().DB_Offen || Kunden_Recordset())
        return;
    try {
        Kundenansicht_Aktualisieren(true);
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
    if (!Copyright_Beim_Start_Anzeigen())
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
    if (Befehl_Verfuegbar(*befehl))
        Befehl(*befehl);
    return true;
}

// ---- Close ----

void KundenInp::closeEvent(QCloseEvent* event)
{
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
        Schliesse_Kunden();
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
