#include "masterdata/form/satzformular.h"

#include "app/dialogs/check_postleitzahl.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/nicht_verfuegbar.h"
#include "app/state/window_registry.h"
#include "masterdata/form/eingabeboxen.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/selection/SeekForm.h"
#include "masterdata/selection/schnellsuche.h"
#include "platform/db/database/database.h"
#include "platform/format/number_convention.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "platform/ui/editing/shown_number_box.h"
#include "platform/ui/editing/text_laid_out_when_drawn.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <numeric>

namespace zv
{

Satzformular::Satzformular(QWidget& wirt, Boxen boxen)
    : ui::RecordWindow(wirt), boxen_(std::move(boxen)), beschriftungen_(std::size_t(boxen_.anzahl))
{
}

QWidget* Satzformular::boxDerArt(int box, QWidget* eltern) const
{
    if (box == boxen_.memoBox) {
        auto* memo = new QPlainTextEdit(eltern);
        memo->setTabChangesFocus(true);
        if (boxen_.bemerkungBeimBetretenMarkiert) {
            ui::selectTextOnEntry(memo);
        }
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

QWidget* Satzformular::baueBox(int box, QWidget* eltern)
{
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
    if (const std::optional<Betragsregel> regel = boxen_.zahlregel ? boxen_.zahlregel(box) : std::nullopt) {
        if (auto* zahl = qobject_cast<QLineEdit*>(widget)) {
            richteBetragsboxEin(zahl, *regel);
            QObject::connect(zahl, &QLineEdit::editingFinished, zahl, [zahl] { verlasseBetragsbox(zahl); });
        }
    }
    return widget;
}

void Satzformular::baueBoxen(const std::function<void(int box, QWidget* widget)>& dazu)
{
    for (int box = 0; box < boxen_.anzahl; ++box) {
        boxes_.push_back(baueBox(box, &window_));
        if (dazu) {
            dazu(box, boxes_.back());
        }
    }
    if (boxen_.bankBox >= 0) {
        QObject::connect(qobject_cast<QComboBox*>(boxes_.at(std::size_t(boxen_.bankBox))),
                         &QComboBox::activated, &window_, [this](int index) { bankGewaehlt(index); });
    }
}

void Satzformular::baueBeschrifteteBoxen(const std::function<void(int box, QWidget* widget)>& dazu)
{
    baueBoxen([this, &dazu](int box, QWidget* widget) {
        if (dazu) {
            dazu(box, widget);
        }
        if (!beschriftungDerArt(box).isEmpty()) {
            beschrifte(box, widget);
        }
    });
}

QString Satzformular::beschriftungDerArt(int box) const
{
    const std::vector<QString>& texte = boxen_.art->captions;
    return std::size_t(box) < texte.size() ? texte[std::size_t(box)] : QString();
}

void Satzformular::beschrifte(int box, QWidget* widget)
{
    auto* label = new QLabel(beschriftungDerArt(box), widget->parentWidget());
    label->setBuddy(widget);
    beschriftungen_[std::size_t(box)] = label;
}

Feldwidgets Satzformular::feldwidgets(int festBis, const std::vector<QWidget*>& weitere,
                                      const std::vector<QLabel*>& weitereLabels) const
{
    return {.box = [this, weitere](int box) -> QWidget* {
                return box < boxen_.anzahl ? boxes_.at(std::size_t(box))
                                           : weitere.at(std::size_t(box - boxen_.anzahl));
            },
            .label =
                [this, weitereLabels](int box) {
                    return box < boxen_.anzahl ? Beschriftung(box)
                                               : weitereLabels.at(std::size_t(box - boxen_.anzahl));
                },
            .festBis = festBis};
}

void Satzformular::baueBoxen(int erste, int ende, QWidget* eltern, bool an,
                             const std::function<void(int box, QWidget* widget)>& dazu)
{
    boxes_.resize(std::size_t(boxen_.anzahl));
    ungebaut_.resize(std::size_t(boxen_.anzahl));
    for (int box = erste; box < ende; ++box) {
        QWidget* widget = baueBox(box, eltern);
        boxes_[std::size_t(box)] = widget;
        if (dazu) {
            dazu(box, widget);
        }
        const QString text = ungebauterText(box);
        ungebaut_[std::size_t(box)] = {};
        if (!text.isEmpty()) {
            setzeEingabeText(widget, text);
            auto* liste = qobject_cast<QComboBox*>(widget);
            if (auto* zeile = liste ? liste->lineEdit() : qobject_cast<QLineEdit*>(widget)) {
                ui::flushLineText(zeile); // a box built shows its text at once
            }
        }
        widget->setEnabled(an && !(boxen_.nurAnzeige && boxen_.nurAnzeige(box)));
    }
}

void Satzformular::schalteBoxen(bool an)
{
    for (int box = 0; box < int(boxes_.size()); ++box) {
        if (QWidget* widget = boxes_[std::size_t(box)]) {
            widget->setEnabled(an && !(boxen_.nurAnzeige && boxen_.nurAnzeige(box)));
        }
    }
    for (Beifeld* feld : beifelder_) {
        feld->schalte(an);
    }
}

void Satzformular::setzeTabFolge(const std::vector<int>& folge)
{
    for (std::size_t i = 1; i < folge.size(); ++i) {
        QWidget::setTabOrder(boxes_.at(std::size_t(folge[i - 1])), boxes_.at(std::size_t(folge[i])));
    }
}

void Satzformular::zeigeBeschriftungen(const std::vector<std::pair<int, QString>>& texte)
{
    for (const auto& [box, text] : texte) {
        Beschriftung(box)->setText(text);
    }
}

void Satzformular::setzeTabFolge(int letzte, std::initializer_list<int> danach)
{
    std::vector<int> folge(std::size_t(letzte + 1));
    std::iota(folge.begin(), folge.end(), 0);
    folge.insert(folge.end(), danach);
    setzeTabFolge(folge);
}

QString Satzformular::boxText(int box) const
{
    const QWidget* widget = boxes_.at(std::size_t(box));
    return widget ? eingabeText(widget) : ungebauterText(box);
}

void Satzformular::setBoxText(int box, const QString& text)
{
    if (QWidget* widget = boxes_.at(std::size_t(box))) {
        setzeEingabeText(widget, text);
        return;
    }
    // Kept as the box would keep it: a box built later is one line of its field's length.
    const int laenge = boxen_.maximaleLaenge(box);
    ungebaut_[std::size_t(box)] = {
        .text = laenge > 0 ? text.left(laenge) : text, .wert = {}, .ausWert = false};
}

void Satzformular::setBoxWert(int box, QVariant wert)
{
    if (QWidget* widget = boxes_.at(std::size_t(box))) {
        if (auto* zeile = qobject_cast<QLineEdit*>(widget)) {
            ui::setLineValue(
                zeile, std::move(wert),
                [this, box, zeile](const QVariant& w) { return ui::shownFormIn(zeile, werttext_(box, w)); },
                werttextStand_);
        } else {
            setzeEingabeText(widget, werttext_(box, wert));
        }
        return;
    }
    Ungebaut& ungebaut = ungebaut_[std::size_t(box)];
    if (!ungebaut.text.isNull()) {
        ungebaut.text = QString();
    }
    ungebaut.wert = std::move(wert);
    ungebaut.ausWert = true;
}

QString Satzformular::ungebauterText(int box) const
{
    const Ungebaut& ungebaut = ungebaut_.at(std::size_t(box));
    if (!ungebaut.ausWert) {
        return ungebaut.text;
    }
    const QString text = werttext_(box, ungebaut.wert);
    const int laenge = boxen_.maximaleLaenge(box);
    return laenge > 0 ? text.left(laenge) : text;
}

void Satzformular::fuelleListe(int box, const QStringList& eintraege)
{
    auto* combo = qobject_cast<QComboBox*>(boxes_.at(std::size_t(box)));
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(eintraege);
    if (combo->isEditable()) {
        combo->setEditText(text);
    } else {
        combo->setCurrentIndex(-1);
    }
}

void Satzformular::fuelleLeereListe(int box, const QStringList& eintraege)
{
    auto* combo = qobject_cast<QComboBox*>(boxes_.at(std::size_t(box)));
    combo->clear();
    combo->addItems(eintraege);
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) {
        combo->setEditText({});
    }
}

void Satzformular::leereBoxen()
{
    for (int box = 0; box < boxen_.anzahl; ++box) {
        setBoxText(box, {});
    }
    for (QLabel* stempel : label3_) {
        if (stempel) {
            stempel->clear();
        }
    }
    for (Beifeld* feld : beifelder_) {
        feld->leere();
    }
}

void Satzformular::zeigeFelder(const std::function<QString(int box, const QVariant& wert)>& text)
{
    db::Recordset& rs = session()->recordset();
    werttext_ = text; // the same way at every row: a box showing a value's text keeps it
    std::vector<QVariant> werte(std::size_t(boxen_.anzahl));
    felderDerBoxen(rs, werte);
    for (int box = 0; box < boxen_.anzahl; ++box) {
        setBoxWert(box, std::move(werte[std::size_t(box)]));
    }
}

int Satzformular::spalteDerBox(const db::Recordset& rs, int box) const
{
    if (spaltenVon_ != &rs || spaltenAnzahl_ != rs.fieldCount()) {
        spaltenVon_ = &rs;
        spaltenAnzahl_ = rs.fieldCount();
        spalten_.assign(std::size_t(boxen_.anzahl), -1);
        spaltenVollstaendig_ = false;
    }
    int& spalte = spalten_.at(std::size_t(box));
    if (spalte < 0) {
        // A missing field fails here, as reading it by name does.
        spalte = rs.fieldIndex(boxen_.art->fieldName(box));
    }
    return spalte;
}

void Satzformular::felderDerBoxen(const db::Recordset& rs, std::span<QVariant> werte) const
{
    if (spaltenVon_ != &rs || !spaltenVollstaendig_) {
        for (int box = 0; box < boxen_.anzahl; ++box) {
            spalteDerBox(rs, box);
        }
        spaltenVollstaendig_ = true;
    }
    const std::size_t anzahl = std::min(werte.size(), spalten_.size());
    rs.fields(std::span<const int>(spalten_).first(anzahl), werte.first(anzahl));
}

void Satzformular::liesBoxen(std::span<QString> texte) const
{
    for (std::size_t box = 0; box < texte.size(); ++box) {
        texte[box] = boxText(int(box));
    }
}

void Satzformular::focusFirstBox()
{
    if (!boxen_.seiten.empty()) {
        waehleSeite(0); // the first box stands on the first pane
    }
    boxes_.at(std::size_t(boxen_.ersteBox))->setFocus();
}

void Satzformular::showCount()
{
    const QString text = QStringLiteral("Datensätze: ") + QString::number(session() ? session()->count() : 0);
    if (anzahlLabel_) {
        anzahlLabel_->setText(text);
    }
    anzahlGezeigt(text);
}

void Satzformular::ortZurPlz(int landBox, int plzBox, int ortBox)
{
    if (const std::optional<QString> ort = ortZurPostleitzahl(boxText(landBox), boxText(plzBox), &window_)) {
        setBoxText(ortBox, *ort);
    }
}

// ---- Mail ----

void Satzformular::mailDaten(const std::function<void()>& ohneSmtp)
{
    const auto hinweis = [](const QString& text) {
        ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
    };
    ui::runTrapped([&] {
        if (!requireFirm()) {
            return;
        }
        if (!hasCurrentRow()) {
            ui::showOutcome(record::Outcome::NoCurrentRecord);
            return;
        }
        if (G().SMTP_Versender.isEmpty()) {
            hinweis(QStringLiteral("Zuerst SMTP-Stammdaten eingeben"));
            if (ohneSmtp) {
                ohneSmtp();
            }
            return;
        }
        const QString adresse = boxText(boxen_.mailBox).trimmed();
        if (adresse.isEmpty()) {
            hinweis(QStringLiteral("Noch keine E-Mail-Adresse eingegeben"));
            return;
        }
        G().Mail_Empfaenger = adresse;
        if (!openWindow(QStringLiteral("MailInp"), &window_)) {
            hinweis(QString::fromUtf8(nichtVerfuegbar::Mailversand));
        }
    });
}

// ---- Search ----

void Satzformular::schnellsucheAusfuehren()
{
    if (!session() || !session()->isOpen() || text3_->text().trimmed().isEmpty() ||
        combo2_->currentIndex() < 0 || !schnellsucheBeginnt()) {
        return;
    }
    text3_->meldeCursorGleich(); // the box is drawn once, with the row found
    ui::BusyGuard beschaeftigt(window_.window());
    if (session()->searching()) {
        endSearch();
    }
    if (schnellsuche(*session(), combo2_->currentText(), text3_->text())) {
        showCurrentRow();
    }
}

void Satzformular::sucheMitDialog(const std::function<void()>& zeigeDialog,
                                  const std::function<bool(const QString& feld)>& istDatumsfeld)
{
    ui::runTrapped([&] {
        if (!session() || session()->count() == 0) {
            ui::showOutcome(record::Outcome::NoRecords);
            return;
        }
        if (session()->searching()) {
            endSearch();
        }
        zeigeDialog();
        if (G().Such_Abbruch) {
            return;
        }
        ui::BusyGuard beschaeftigt(window_.window());
        try {
            findAndShow(gesuchtesKriterium(istDatumsfeld));
        } catch (const db::DbError& error) {
            if (error.number() != db::err::NoCurrentRecord) {
                throw;
            }
            ui::showOutcome(record::Outcome::NotFound);
        }
    });
}

// ---- Entry keys ----

void Satzformular::nimmBoxOhneFeld(int box, QWidget* widget)
{
    ohneFeld_.emplace_back(box, widget);
}

QWidget* Satzformular::boxWidget(int box) const
{
    if (box >= 0) {
        return boxes_.at(std::size_t(box));
    }
    for (const auto& [nummer, widget] : ohneFeld_) {
        if (nummer == box) {
            return widget;
        }
    }
    return nullptr;
}

int Satzformular::boxOf(QObject* watched) const
{
    for (const auto& [nummer, widget] : ohneFeld_) {
        if (watched == widget) {
            return nummer;
        }
    }
    for (int box = 0; box < int(boxes_.size()); ++box) {
        QWidget* widget = boxes_[std::size_t(box)];
        if (watched == widget) {
            return box;
        }
        // An editable combo box types into its line edit.
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit() == watched) {
            return box;
        }
    }
    return -1;
}

bool Satzformular::boxEreignis(QObject* watched, int box, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return tasteGedrueckt(box, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return tasteLosgelassen(box, static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut: {
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        const bool fensterwechsel = grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason;
        QWidget* widget = boxWidget(box);
        if (watched == widget && (!fensterwechsel || boxen_.regelnBeimFensterwechsel) && !regelLaeuft_ &&
            widget->isEnabled()) {
            regelLaeuft_ = true;
            ui::runTrapped([&] {
                for (const Ortsboxen& ort : boxen_.orte) {
                    if (box == ort.plz) {
                        ortZurPlz(ort.land, ort.plz, ort.ort);
                    }
                }
                boxVerlassen(box);
            });
            regelLaeuft_ = false;
        }
        return false;
    }
    default:
        return false;
    }
}

bool Satzformular::tasteGedrueckt(int box, QKeyEvent* event)
{
    const int key = event->key();
    if (ui::isEnterKey(key)) {
        if (box == boxen_.memoBox && (!boxen_.enterBeimLoslassen || ui::withoutModifiers(event))) {
            return false; // a new line
        }
        if (ui::withoutModifiers(event) && !boxen_.enterBeimLoslassen) {
            ui::moveFocus(boxWidget(box), true);
        }
        return true;
    }
    if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
        if (boxen_.seitentastenBeimDruecken) {
            if (ui::withoutModifiers(event)) {
                ui::moveFocus(boxWidget(box), key == Qt::Key_PageDown);
            }
            return true;
        }
        // Without a modifier the page keys never reach the box (no scrolling, no list change); the
        // move follows when the key is released.
        if (ui::withoutModifiers(event)) {
            return true;
        }
    }
    return zeichenGetippt(box, event);
}

bool Satzformular::zeichenGetippt(int box, QKeyEvent* event)
{
    if (!boxen_.zeichenregel || (boxen_.zahlregel && boxen_.zahlregel(box))) {
        return false;
    }
    QWidget* widget = boxWidget(box);
    const int laenge = int(eingabeText(widget).size());
    return zeichenNachRegel(
        widget, *event,
        [&](QChar getippt) { return boxen_.zeichenregel(box, getippt, laenge, format::decimalSeparator()); },
        boxen_.ohneSteuerzeichen && boxen_.ohneSteuerzeichen(box));
}

bool Satzformular::tasteLosgelassen(int box, QKeyEvent* event)
{
    const int key = event->key();
    QWidget* widget = boxWidget(box);
    if (key == Qt::Key_F4 && boxen_.auswahl && box >= 0 &&
        (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))) {
        boxen_.auswahl(box);
        return true;
    }
    if (!ui::withoutModifiers(event)) {
        return false;
    }
    if (ui::isEnterKey(key)) {
        if (!boxen_.enterBeimLoslassen || box == boxen_.memoBox) {
            return false;
        }
        ui::moveFocus(widget, true);
        return true;
    }
    const bool schonBewegt = boxen_.seitentastenBeimDruecken;
    const bool ueberall = boxen_.seitentastenVonJederBox;
    switch (key) {
    case Qt::Key_PageDown:
        if (schonBewegt) {
            return false;
        }
        if (box != boxen_.memoBox || ueberall) {
            ui::moveFocus(widget, true);
        }
        return true;
    case Qt::Key_PageUp:
        if (schonBewegt) {
            return false;
        }
        if (box != boxen_.ersteBox || ueberall) {
            ui::moveFocus(widget, false);
        }
        return true;
    case Qt::Key_Delete:
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && boxen_.istListe(box)) {
            if (!combo->isEditable()) {
                combo->setCurrentIndex(-1);
            } else if (!boxen_.entfLeertNurFesteListen) {
                combo->setCurrentIndex(-1);
                combo->setEditText({});
            }
            return boxen_.entfEndetInListe;
        }
        return false;
    default:
        return false;
    }
}

void Satzformular::bankGewaehlt(int index)
{
    // The entries are the names of the firm's named bank connections in their order; a name given
    // twice stands for its connections in turn.
    const auto* liste = qobject_cast<QComboBox*>(boxes_.at(std::size_t(boxen_.bankBox)));
    const QString name = liste->itemText(index);
    if (name.isEmpty()) {
        return; // no entry chosen
    }
    int davor = 0;
    for (int i = 0; i < index; ++i) {
        davor += liste->itemText(i) == name ? 1 : 0;
    }
    for (const Bankverbindung& bank : G().Firmenbanken) {
        if (bank.Bankname == name && davor-- == 0) {
            setBoxText(boxen_.ibanBox, bank.IBAN);
            setBoxText(boxen_.bicBox, bank.BIC);
            return;
        }
    }
}

} // namespace zv
