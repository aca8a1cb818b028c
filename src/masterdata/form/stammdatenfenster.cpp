#include "masterdata/form/stammdatenfenster.h"

#include "app/dialogs/Tastatur.h"
#include "app/dialogs/frmKalender.h"
#include "app/main_toolbar.h"
#include "app/prints/address_label.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/nicht_verfuegbar.h"
#include "app/state/system_services.h"
#include "app/state/window_registry.h"
#include "masterdata/kinds/fenster_oeffnen.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/selection/row_selection.h"
#include "platform/db/database/database.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/standard_icon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace zv
{

namespace
{
void stammdatenHinweis(const QString& text)
{
    ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
}

Satzformular::Boxen mitArt(Satzformular::Boxen boxen, const MasterDataKind& art)
{
    boxen.art = &art;
    return boxen;
}
} // namespace

Stammdatenfenster::Stammdatenfenster(QWidget* parent, const MasterDataKind& kind, Boxen boxen,
                                     Fensterverhalten verhalten)
    : QDialog(parent), Satzformular(static_cast<QWidget&>(*this), mitArt(std::move(boxen), kind)),
      kind_(kind), verhalten_(verhalten), listLabel1_(new report::ReportControl(this))
{
}

Stammdatenfenster::~Stammdatenfenster()
{
    qApp->removeEventFilter(this);
}

// ---- Building ----

void Stammdatenfenster::baueLeisten()
{
    menuBar_ = new QMenuBar(this);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    kehreNachBefehlZurueck({});
}

void Stammdatenfenster::kehreNachBefehlZurueck(const Rueckkehr& rueckkehr)
{
    commands().setRunner([this, rueckkehr](const QString& name, const std::function<void()>& befehl) {
        // A command passes over errors of its own; the operation it runs reports its errors itself.
        try {
            befehl();
        } catch (...) {
        }
        if (name == QLatin1String("EndKey") || name == rueckkehr.ausser) {
            return;
        }
        if (rueckkehr.aktivieren) {
            activateWindow();
        } else if (isVisible()) {
            setFocus();
        }
    });
}

ui::CommandEntry Stammdatenfenster::satzmenue(const Satzmenue& menue)
{
    satzmenue_ = menue.name;
    const auto punkt = [&menue](const char* name, const QString& text, std::function<void()> befehl) {
        return ui::CommandEntry{menue.name + QLatin1String(name), text, std::move(befehl)};
    };
    std::vector<ui::CommandEntry> punkte{punkt("Add", QStringLiteral("&Hinzufügen"), [this] { AddDaten(); }),
                                         punkt("Edit", QStringLiteral("Ä&ndern"), [this] { EditDaten(); }),
                                         punkt("Del", QStringLiteral("&Löschen"), [this] { DelDaten(); })};
    if (menue.alleLoeschen) {
        punkte.push_back(*menue.alleLoeschen);
    }
    punkte.push_back(punkt("Sort", QStringLiteral("Sortieren"), menue.sortieren));
    if (menue.suchen) {
        punkte.push_back(*menue.suchen);
    }
    punkte.insert(punkte.end(),
                  {punkt("View", QStringLiteral("Überblick"), menue.ueberblick),
                   punkt("First", QStringLiteral("Erster ") + menue.satz, [this] { FirstDaten(); }),
                   punkt("Prev", QStringLiteral("Vorheriger ") + menue.satz, [this] { PrevDaten(); }),
                   punkt("Next", QStringLiteral("Nächster ") + menue.satz, [this] { NextDaten(); }),
                   punkt("Last", QStringLiteral("Letzter ") + menue.satz, [this] { LastDaten(); })});
    return {.name = menue.name,
            .text = menue.titel,
            .entries = std::move(punkte),
            .separatorEvery = menue.trennerAlle};
}

void Stammdatenfenster::baueSatzmenue(const QString& menue, const QString& titel,
                                      std::function<void()> sortieren, std::function<void()> ueberblick)
{
    commands().addMenus(*menuBar_, {satzmenue({.name = menue,
                                               .titel = titel,
                                               .sortieren = std::move(sortieren),
                                               .ueberblick = std::move(ueberblick)})});
}

ui::CommandEntry Stammdatenfenster::druckmenue(const Druckmenue& menue)
{
    druckVorsilbe_ = menue.vorsilbe;
    const std::pair<const char*, std::function<void()>> dialoge[] = {
        {"Etiketten", [this] { Etiketten_Auswahl(); }},
        {"Listen", [this] { Listen_Auswahl(); }},
        {"Formulare", [this] { Formular_Auswahl(); }}};
    std::vector<ui::CommandEntry> punkte;
    for (std::size_t i = 0; i < menue.nummern.size(); ++i) {
        punkte.push_back({QStringLiteral("mnuFormPrint%1").arg(menue.nummern[i]),
                          menue.textVorsilbe + QLatin1String(dialoge[i].first), dialoge[i].second});
    }
    punkte.insert(punkte.end(), menue.weitere.begin(), menue.weitere.end());
    return {.name = QStringLiteral("mnuForm"),
            .text = QStringLiteral("&Formulare"),
            .entries = std::move(punkte),
            .separatorEvery = menue.trennerAlle};
}

void Stammdatenfenster::baueDruckmenue(const QString& vorsilbe, const std::array<int, 3>& nummern)
{
    commands().addMenus(*menuBar_,
                        {druckmenue({.vorsilbe = vorsilbe, .nummern = {nummern.begin(), nummern.end()}})});
}

void Stammdatenfenster::fuelleWerkzeugleiste(const Werkzeuge& werkzeuge)
{
    // A button where `da`, with the icon theme's picture or the style's own.
    struct Knopf {
        const char* name;
        const char* tip;
        QStyle::StandardPixmap stilbild;
        std::function<void()> befehl;
        bool da = true;
    };
    const std::vector<Knopf> gruppen[] = {
        {{"SaveKey", "Daten abspeichern", QStyle::SP_DialogSaveButton, {}, werkzeuge.speichern}},
        {{"AddKey", "Datensatz hinzufügen", QStyle::SP_FileIcon, [this] { AddDaten(); }},
         {"EditKey", "Datensatz ändern", QStyle::SP_FileDialogDetailedView, [this] { EditDaten(); }},
         {"DelKey", "Datensatz löschen", QStyle::SP_TrashIcon, [this] { DelDaten(); }}},
        {{"SeekKey", "Datensatz suchen", QStyle::SP_FileDialogContentsView, werkzeuge.suchen,
          bool(werkzeuge.suchen)},
         {"SortKey", "Daten sortieren nach...", QStyle::SP_FileDialogListView, werkzeuge.sortieren,
          bool(werkzeuge.sortieren)},
         {"ViewKey", "Überblick", QStyle::SP_FileDialogInfoView, werkzeuge.ueberblick,
          bool(werkzeuge.ueberblick)}},
        {{"EtikettKey", "Etikett drucken", QStyle::SP_FileIcon, werkzeuge.etikett, bool(werkzeuge.etikett)}},
        {{"DatumKey", "Kalender einblenden", QStyle::SP_FileDialogStart,
          [this] { oeffneOderMelde(QStringLiteral("frmKalender"), {}); }, werkzeuge.kalender}},
        {{"FirstKey", "Erster Datensatz", QStyle::SP_MediaSkipBackward, [this] { FirstDaten(); }},
         {"PrevKey", "Vorheriger Datensatz", QStyle::SP_MediaSeekBackward, [this] { PrevDaten(); }},
         {"NextKey", "Nächster Datensatz", QStyle::SP_MediaSeekForward, [this] { NextDaten(); }},
         {"LastKey", "Letzter Datensatz", QStyle::SP_MediaSkipForward, [this] { LastDaten(); }}},
        {{"EndKey", "Zurück zum Hauptmenü", QStyle::SP_DialogCloseButton, [this] { close(); }}},
        {{"BreakKey", "Suche beenden", QStyle::SP_BrowserStop, werkzeuge.sucheBeenden,
          bool(werkzeuge.sucheBeenden)}}};
    if (werkzeuge.bildgroesse > 0) {
        toolbar_->setIconSize(QSize(werkzeuge.bildgroesse, werkzeuge.bildgroesse));
    }
    // The groups shown, a separator between two of them.
    std::vector<ui::CommandEntry> knoepfe;
    for (const std::vector<Knopf>& gruppe : gruppen) {
        bool ersterDerGruppe = true;
        for (const Knopf& knopf : gruppe) {
            if (!knopf.da) {
                continue;
            }
            if (ersterDerGruppe && !knoepfe.empty()) {
                knoepfe.emplace_back();
            }
            ersterDerGruppe = false;
            const QString name = QString::fromLatin1(knopf.name);
            knoepfe.push_back(
                {name, QString::fromUtf8(knopf.tip), knopf.befehl,
                 werkzeuge.stilbilder ? ui::standardIcon(knopf.stilbild) : werkzeugknopfBild(name, style())});
        }
    }
    commands().fillToolbar(*toolbar_, knoepfe);
    if (werkzeuge.sucheBeenden) {
        commands().action(QStringLiteral("BreakKey"))->setVisible(false);
    }
    ui::bindBrowseKeys(commands(), QStringLiteral("FirstKey"), QStringLiteral("PrevKey"),
                       QStringLiteral("NextKey"), QStringLiteral("LastKey"));
    for (const auto& [taste, befehl] : werkzeuge.tasten) {
        commands().bindKey(taste, QString::fromLatin1(befehl));
    }
    if (werkzeuge.satzTasten) {
        for (const auto& [taste, punkt] : {std::pair{Qt::Key_F2, "Add"}, std::pair{Qt::Key_F3, "Edit"},
                                           std::pair{Qt::Key_F4, "Del"}, std::pair{Qt::Key_F5, "View"}}) {
            commands().bindKey(taste, satzmenue_ + QLatin1String(punkt));
        }
    }
    // The manual: F1 where the window binds it, else run by name from the window's own keys.
    commands().addCommand(QStringLiteral("Handbuch"), [] { ui::runTrapped([] { Show_Hilfe(0); }); });
    if (werkzeuge.handbuch) {
        commands().bindKey(Qt::Key_F1, QStringLiteral("Handbuch"));
    }
}

void Stammdatenfenster::setzeTastenhilfe(
    const QString& befehl, std::function<void(QWidget* parent, const ui::KeyboardHelp& hilfe)> zeigen)
{
    const KeyboardHelpLines& eigene = kind_.keyboardHelp;
    const QStringList zeilen = QStringList{QStringLiteral("<F1>: Handbuch einblenden")} + eigene.keys +
                               Tastatur::gemeinsameZeilen() + eigene.after;
    commands().setKeyboardHelp(befehl,
                               {.objectName = eigene.objectName,
                                .title = eigene.title,
                                .lines = zeilen,
                                // the heading of the entry mode's keys, among the shared lines
                                .heading = int(zeilen.indexOf(QStringLiteral("Im Eingabemodus:"))) + 1,
                                .gapsAfter = eigene.gapsAfter},
                               std::move(zeigen));
}

void Stammdatenfenster::fuelleSchnellsuche()
{
    fuelleSchnellsuchfelder();
    qApp->installEventFilter(this);
}

QVBoxLayout* Stammdatenfenster::baueHauptspalte(int abstand)
{
    auto* spalte = new QVBoxLayout(this);
    spalte->setMenuBar(menuBar_);
    spalte->setSpacing(abstand);
    spalte->addWidget(toolbar_);
    return spalte;
}

void Stammdatenfenster::behalteGroesseVerborgen()
{
    Satzformular::behalteGroesseVerborgen({toolbar_});
}

// ---- Display ----

QString Stammdatenfenster::aktuelleNummer() const
{
    return hasCurrentRow() ? session()->recordset().field(kind_.keyField).toString() : QString();
}

void Stammdatenfenster::showMode()
{
    const bool bearbeiten = rowInHand();
    schalteBoxen(bearbeiten);
    toolbar_->setVisible(!bearbeiten);
    zeigeKnoepfe(bearbeiten);
    for (QAction* menue : menuBar_->actions()) {
        menue->setEnabled(!bearbeiten);
    }
}

void Stammdatenfenster::searchModeSwitched(bool on)
{
    // The end of a search stands on the toolbar while the window searches.
    if (QAction* ende = commands().action(QStringLiteral("BreakKey"))) {
        ende->setVisible(on);
    }
}

// ---- Commands ----

void Stammdatenfenster::oeffneOderMelde(const QString& fenster, const QString& fehltText)
{
    if (fenster != QLatin1String("frmKalender")) {
        oeffneFenster(fenster, this, fehltText);
        return;
    }
    ui::runTrapped([this] {
        frmKalender kalender(this);
        ui::execModal(kalender);
    });
}

void Stammdatenfenster::Print_Adressetikett()
{
    druckeAdressetikett(*listLabel1_, this, session() ? session()->recordsetOrNull() : nullptr,
                        boxen_.anzahl);
}

void Stammdatenfenster::druckdialog(const QString& fenster)
{
    ui::runTrapped([&] {
        if (!requireFirm()) {
            return;
        }
        if (!firmenDatenbank()
                 .scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(kind_.table))
                 .isValid()) {
            stammdatenHinweis(QStringLiteral("Noch kein Datensatz eingegeben"));
            return;
        }
        RowSelection::current(kind_, aktuelleNummer()).handOver();
        oeffneOderMelde(fenster, QString::fromUtf8(nichtVerfuegbar::Formulardruck));
    });
}

// ---- Entry keys ----

bool Stammdatenfenster::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type typ = event->type();
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::FocusOut) {
        return QDialog::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    if (typ == QEvent::KeyRelease && session() && session()->browsing() && !G().Neu_Modus &&
        !G().Edit_Modus && windowKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    const int box = boxOf(watched);
    if (box == -1) {
        return QDialog::eventFilter(watched, event);
    }
    return boxEreignis(watched, box, event);
}

bool Stammdatenfenster::windowKey(int key)
{
    return (!verhalten_.tastenNurMitFirma || G().DB_Offen) && commands().runKey(key);
}

void Stammdatenfenster::keyPressEvent(QKeyEvent* event)
{
    // Esc is the cancel button's key: it acts only while a record is in hand; the window is left by
    // its own command (or, where Esc closes it, by `reject`).
    if (event->key() == Qt::Key_Escape && !verhalten_.escapeSchliesst) {
        if (rowInHand()) {
            cancelButton_->click();
        }
        event->accept();
        return;
    }
    if (ui::isEnterKey(event->key())) {
        event->accept(); // no default button
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Closing ----

void Stammdatenfenster::closeEvent(QCloseEvent* event)
{
    closeWithQuestion(event);
    if (event->isAccepted()) {
        QDialog::closeEvent(event);
    }
}

void Stammdatenfenster::reject()
{
    if (verhalten_.escapeSchliesst && rowInHand()) {
        CancelDaten();
        return;
    }
    QDialog::reject();
}

void Stammdatenfenster::done(int result)
{
    // A record in hand is dropped with the window; the program's edit flags are cleared.
    if (session() && !verhalten_.sitzungBleibt) {
        session()->abandon();
        dropSession();
    }
    QDialog::done(result);
}

} // namespace zv
