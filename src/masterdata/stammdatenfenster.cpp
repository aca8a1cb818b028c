#include "masterdata/stammdatenfenster.h"

#include "app/check_postleitzahl.h"
#include "app/firm_session.h"
#include "app/frmKalender.h"
#include "app/global_state.h"
#include "app/main_toolbar.h"
#include "app/nicht_verfuegbar.h"
#include "app/window_registry.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/row_selection.h"
#include "masterdata/schnellsuche.h"
#include "platform/db/database.h"
#include "platform/ui/busy_guard.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"
#include "platform/ui/record_editor_fields.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace zv
{

namespace
{
void stammdatenHinweis(const QString& text)
{
    ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
}

void leereAuswahlliste(QComboBox* combo)
{
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) {
        combo->setEditText({});
    }
}
} // namespace

Stammdatenfenster::Stammdatenfenster(QWidget* parent, const MasterDataKind& kind, Boxen boxen)
    : QDialog(parent), ui::RecordWindow(static_cast<QWidget&>(*this)), kind_(kind), boxen_(std::move(boxen))
{
}

Stammdatenfenster::~Stammdatenfenster()
{
    qApp->removeEventFilter(this);
}

// ---- Building ----

QWidget* Stammdatenfenster::boxDerArt(int box, QWidget* eltern) const
{
    if (box == boxen_.memoBox) {
        auto* memo = new QPlainTextEdit(eltern);
        memo->setTabChangesFocus(true);
        return memo;
    }
    if (boxen_.istListe(box)) {
        auto* combo = new QComboBox(eltern);
        combo->setEditable(boxen_.istEditierbareListe(box));
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    auto* edit = new QLineEdit(eltern);
    if (boxen_.textBeimBetretenMarkiert) {
        ui::selectTextOnEntry(edit);
    }
    return edit;
}

void Stammdatenfenster::baueBoxen(const std::function<void(int box, QWidget* widget)>& dazu)
{
    baueBoxen(0, boxen_.anzahl, this, dazu);
}

void Stammdatenfenster::baueBoxen(int erste, int ende, QWidget* eltern,
                                  const std::function<void(int box, QWidget* widget)>& dazu)
{
    const bool spaeter = !boxes_.empty();
    boxes_.resize(std::size_t(boxen_.anzahl));
    ungebaut_.resize(std::size_t(boxen_.anzahl));
    for (int box = erste; box < ende; ++box) {
        QWidget* widget = boxen_.eigeneBox ? boxen_.eigeneBox(box, eltern) : nullptr;
        if (!widget) {
            widget = boxDerArt(box, eltern);
        }
        ui::limitToFieldSize(widget, boxen_.maximaleLaenge(box));
        if (boxen_.istGrossschrift && boxen_.istGrossschrift(box)) {
            ui::markAsUpperCaseField(widget);
        }
        widget->setObjectName(QStringLiteral("Text1_%1").arg(box));
        ui::readableWhenDisabled(widget);
        boxes_[std::size_t(box)] = widget;
        if (dazu) {
            dazu(box, widget);
        }
        if (spaeter) {
            QString& text = ungebaut_[std::size_t(box)];
            if (!text.isEmpty()) {
                setzeEingabeText(widget, text);
            }
            text.clear();
            widget->setEnabled(rowInHand() && !(boxen_.nurAnzeige && boxen_.nurAnzeige(box)));
        }
    }
    if (boxen_.bankBox >= erste && boxen_.bankBox < ende) {
        connect(qobject_cast<QComboBox*>(boxes_.at(std::size_t(boxen_.bankBox))), &QComboBox::activated, this,
                &Stammdatenfenster::bankGewaehlt);
    }
}

void Stammdatenfenster::setzeTabFolge(const std::vector<int>& folge)
{
    for (std::size_t i = 1; i < folge.size(); ++i) {
        setTabOrder(boxes_.at(std::size_t(folge[i - 1])), boxes_.at(std::size_t(folge[i])));
    }
}

void Stammdatenfenster::baueSchnellsuche()
{
    combo2_ = new QComboBox(this);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    text3_ = new QLineEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    ui::selectTextOnEntry(text3_);
    connect(text3_, &QLineEdit::textChanged, this,
            [this] { ui::runTrapped([this] { schnellsucheAusfuehren(); }); });
}

void Stammdatenfenster::baueKnoepfe(const QString& mailText, const QString& mailTip)
{
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    emailButton_ = new QPushButton(mailText, this);
    emailButton_->setObjectName(QStringLiteral("EMailButton"));
    if (!mailTip.isEmpty()) {
        emailButton_->setToolTip(mailTip);
    }
    for (QPushButton* knopf : {saveButton_, cancelButton_, emailButton_}) {
        knopf->setAutoDefault(false);
    }
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        SaveDaten();
        setFocus();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        CancelDaten();
        setFocus();
    });
    connect(emailButton_, &QPushButton::clicked, this, &Stammdatenfenster::EMailDaten);
}

void Stammdatenfenster::baueLeisten()
{
    menuBar_ = new QMenuBar(this);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    commands().setRunner([this](const QString& name, const std::function<void()>& befehl) {
        // A command passes over errors of its own; the operation it runs reports its errors itself.
        try {
            befehl();
        } catch (...) {
        }
        if (name != QLatin1String("EndKey") && name != QLatin1String("mnuBeenden") && isVisible()) {
            setFocus();
        }
    });
}

void Stammdatenfenster::fuelleWerkzeugleiste(const Werkzeuge& werkzeuge)
{
    const auto knopf = [this](const char* name, const char* tip, std::function<void()> befehl) {
        const QString schluessel = QString::fromLatin1(name);
        return ui::CommandEntry{schluessel, QString::fromUtf8(tip), std::move(befehl),
                                werkzeugknopfBild(schluessel, style())};
    };
    std::vector<ui::CommandEntry> knoepfe{knopf("AddKey", "Datensatz hinzufügen", [this] { AddDaten(); }),
                                          knopf("EditKey", "Datensatz ändern", [this] { EditDaten(); }),
                                          knopf("DelKey", "Datensatz löschen", [this] { DelDaten(); }),
                                          {}};
    if (werkzeuge.suchen) {
        knoepfe.push_back(knopf("SeekKey", "Datensatz suchen", werkzeuge.suchen));
    }
    knoepfe.insert(knoepfe.end(), {knopf("SortKey", "Daten sortieren nach...", werkzeuge.sortieren),
                                   knopf("ViewKey", "Überblick", werkzeuge.ueberblick),
                                   {},
                                   knopf("EtikettKey", "Etikett drucken", werkzeuge.etikett),
                                   {},
                                   knopf("DatumKey", "Kalender einblenden",
                                         [this] { oeffneOderMelde(QStringLiteral("frmKalender"), {}); }),
                                   {},
                                   knopf("FirstKey", "Erster Datensatz", [this] { FirstDaten(); }),
                                   knopf("PrevKey", "Vorheriger Datensatz", [this] { PrevDaten(); }),
                                   knopf("NextKey", "Nächster Datensatz", [this] { NextDaten(); }),
                                   knopf("LastKey", "Letzter Datensatz", [this] { LastDaten(); }),
                                   {},
                                   knopf("EndKey", "Zurück zum Hauptmenü", [this] { close(); })});
    if (werkzeuge.sucheBeenden) {
        knoepfe.insert(knoepfe.end(), {{}, knopf("BreakKey", "Suche beenden", werkzeuge.sucheBeenden)});
    }
    commands().fillToolbar(*toolbar_, knoepfe);
    if (werkzeuge.sucheBeenden) {
        commands().action(QStringLiteral("BreakKey"))->setVisible(false);
    }
    for (const auto& [taste, befehl] :
         {std::pair{Qt::Key_Home, "FirstKey"}, std::pair{Qt::Key_PageUp, "PrevKey"},
          std::pair{Qt::Key_PageDown, "NextKey"}, std::pair{Qt::Key_End, "LastKey"}}) {
        commands().bindKey(taste, QString::fromLatin1(befehl));
    }
}

void Stammdatenfenster::fuelleSchnellsuche()
{
    for (int feld : kind_.quickSearchPositions) {
        combo2_->addItem(kind_.fieldName(feld));
    }
    combo2_->setCurrentIndex(kind_.quickSearchChosen);
    qApp->installEventFilter(this);
}

void Stammdatenfenster::behalteGroesseVerborgen()
{
    for (QWidget* wechselnd : std::initializer_list<QWidget*>{elasticOne6_, emailButton_, toolbar_}) {
        QSizePolicy politik = wechselnd->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        wechselnd->setSizePolicy(politik);
    }
}

// ---- Display ----

QString Stammdatenfenster::boxText(int box) const
{
    const QWidget* widget = boxes_.at(std::size_t(box));
    return widget ? eingabeText(widget) : ungebaut_.at(std::size_t(box));
}

void Stammdatenfenster::setBoxText(int box, const QString& text)
{
    if (QWidget* widget = boxes_.at(std::size_t(box))) {
        setzeEingabeText(widget, text);
        return;
    }
    // Kept as the box would keep it: a box built later is one line of its field's length.
    const int laenge = boxen_.maximaleLaenge(box);
    ungebaut_[std::size_t(box)] = laenge > 0 ? text.left(laenge) : text;
}

void Stammdatenfenster::leereBoxen()
{
    for (int box = 0; box < boxen_.anzahl; ++box) {
        setBoxText(box, {});
    }
}

void Stammdatenfenster::zeigeFelder(const std::function<QString(int box, const QVariant& wert)>& text)
{
    db::Recordset& rs = session()->recordset();
    for (int box = 0; box < boxen_.anzahl; ++box) {
        const QVariant wert = rs.field(kind_.fieldName(box));
        if (wert.isValid() && !wert.isNull()) {
            setBoxText(box, text(box, wert));
        }
    }
}

QString Stammdatenfenster::aktuelleNummer() const
{
    return hasCurrentRow() ? session()->recordset().field(kind_.keyField).toString() : QString();
}

void Stammdatenfenster::schalteBoxen()
{
    const bool bearbeiten = rowInHand();
    for (int box = 0; box < int(boxes_.size()); ++box) {
        if (QWidget* widget = boxes_[std::size_t(box)]) {
            widget->setEnabled(bearbeiten && !(boxen_.nurAnzeige && boxen_.nurAnzeige(box)));
        }
    }
}

void Stammdatenfenster::showMode()
{
    const bool bearbeiten = rowInHand();
    schalteBoxen();
    toolbar_->setVisible(!bearbeiten);
    elasticOne6_->setVisible(!bearbeiten);
    if (emailButton_) {
        emailButton_->setVisible(!bearbeiten);
    }
    for (const QString& menue : boxen_.menues) {
        commands().action(menue)->setEnabled(!bearbeiten);
    }
    saveButton_->setVisible(bearbeiten);
    cancelButton_->setVisible(bearbeiten);
}

void Stammdatenfenster::focusFirstBox()
{
    boxes_.at(std::size_t(boxen_.ersteBox))->setFocus();
}

// ---- Commands ----

void Stammdatenfenster::schnellsucheAusfuehren()
{
    if (!session() || text3_->text().trimmed().isEmpty() || combo2_->currentIndex() < 0) {
        return;
    }
    ui::BusyGuard beschaeftigt(this);
    endSearch();
    if (schnellsuche(*session(), combo2_->currentText(), text3_->text())) {
        showCurrentRow();
    }
}

void Stammdatenfenster::oeffneOderMelde(const QString& fenster, const QString& fehltText)
{
    ui::runTrapped([&] {
        if (fenster == QLatin1String("frmKalender")) {
            frmKalender kalender(this);
            ui::execModal(kalender);
            return;
        }
        if (!openWindow(fenster, this) && !fehltText.isEmpty()) {
            stammdatenHinweis(fehltText);
        }
    });
}

void Stammdatenfenster::EMailDaten()
{
    ui::runTrapped([this] {
        if (!requireFirm()) {
            return;
        }
        if (!hasCurrentRow()) {
            ui::showOutcome(record::Outcome::NoCurrentRecord);
            return;
        }
        if (G().SMTP_Versender.isEmpty()) {
            stammdatenHinweis(QStringLiteral("Zuerst SMTP-Stammdaten eingeben"));
            return;
        }
        const QString adresse = boxText(boxen_.mailBox).trimmed();
        if (adresse.isEmpty()) {
            stammdatenHinweis(QStringLiteral("Noch keine E-Mail-Adresse eingegeben"));
            return;
        }
        G().Mail_Empfaenger = adresse;
        oeffneOderMelde(QStringLiteral("MailInp"), QString::fromUtf8(nichtVerfuegbar::Mailversand));
    });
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

int Stammdatenfenster::boxOf(QObject* watched) const
{
    for (int box = 0; box < boxen_.anzahl; ++box) {
        QWidget* widget = boxes_[std::size_t(box)];
        if (widget && watched == widget) {
            return box;
        }
        // An editable combo box types into its line edit.
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit() == watched) {
            return box;
        }
    }
    return -1;
}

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
    if (box < 0) {
        return QDialog::eventFilter(watched, event);
    }
    switch (typ) {
    case QEvent::KeyPress:
        return tasteGedrueckt(box, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return tasteLosgelassen(box, static_cast<QKeyEvent*>(event));
    default: {
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        if (watched == boxes_[std::size_t(box)] && grund != Qt::ActiveWindowFocusReason &&
            grund != Qt::PopupFocusReason && !regelLaeuft_ && boxes_[std::size_t(box)]->isEnabled()) {
            regelLaeuft_ = true;
            ui::runTrapped([&] { boxVerlassen(box); });
            regelLaeuft_ = false;
        }
        return false;
    }
    }
}

void Stammdatenfenster::keyPressEvent(QKeyEvent* event)
{
    // Esc is the cancel button's key: it acts only while a record is in hand; the window is left by
    // its own command.
    if (event->key() == Qt::Key_Escape) {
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

bool Stammdatenfenster::tasteGedrueckt(int box, QKeyEvent* event)
{
    const int key = event->key();
    if (ui::isEnterKey(key)) {
        if (box == boxen_.memoBox) {
            return false; // a new line
        }
        if (ui::withoutModifiers(event)) {
            ui::moveFocus(boxes_[std::size_t(box)], true);
        }
        return true;
    }
    // Without a modifier the page keys never reach the box (no scrolling, no list change); the move
    // follows when the key is released.
    if ((key == Qt::Key_PageDown || key == Qt::Key_PageUp) && ui::withoutModifiers(event)) {
        return true;
    }
    return zeichenGetippt(box, event);
}

bool Stammdatenfenster::tasteLosgelassen(int box, QKeyEvent* event)
{
    if (!ui::withoutModifiers(event)) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_PageDown:
        if (box != boxen_.memoBox) {
            ui::moveFocus(boxes_[std::size_t(box)], true);
        }
        return true;
    case Qt::Key_PageUp:
        if (box != boxen_.ersteBox) {
            ui::moveFocus(boxes_[std::size_t(box)], false);
        }
        return true;
    case Qt::Key_Delete:
        if (boxen_.istListe(box)) {
            leereAuswahlliste(qobject_cast<QComboBox*>(boxes_[std::size_t(box)]));
        }
        return false;
    default:
        return false;
    }
}

void Stammdatenfenster::ortZurPlz(int landBox, int plzBox, int ortBox)
{
    if (const std::optional<QString> ort = ortZurPostleitzahl(boxText(landBox), boxText(plzBox), this)) {
        setBoxText(ortBox, *ort);
    }
}

void Stammdatenfenster::bankGewaehlt(int index)
{
    // Entry k of the list stands for the k-th named bank connection of the firm.
    if (index < 0) {
        return;
    }
    int benannt = -1;
    for (const Bankverbindung& bank : G().Firmenbanken) {
        if (bank.Bankname.isEmpty() || ++benannt != index) {
            continue;
        }
        setBoxText(boxen_.ibanBox, bank.IBAN);
        setBoxText(boxen_.bicBox, bank.BIC);
        return;
    }
}

// ---- Closing ----

void Stammdatenfenster::closeEvent(QCloseEvent* event)
{
    closeWithQuestion(event);
    if (event->isAccepted()) {
        QDialog::closeEvent(event);
    }
}

void Stammdatenfenster::done(int result)
{
    // A record in hand is dropped with the window; the program's edit flags are cleared.
    if (session()) {
        session()->abandon();
        dropSession();
    }
    QDialog::done(result);
}

} // namespace zv
