/*
 * Shows one customer at a time in numbered boxes and switches them between browsing and entry. The
 * box number ties everything together: it indexes the widgets, the captions, the texts of an
 * entry, the hidden-field marks in G() and, through customerKind(), the database column. The
 * constructor builds the window without a session; InitDaten_Kunden then fills the choice lists,
 * and oeffneKunden makes the record session. From there data runs from the session's current row
 * into the boxes in ShowCurrent_Kunden_Record, and back out through eingabe(), which the rules
 * call whenever they need the present entry. Without a session the window counts as browsing, with
 * no records.
 */
#include "masterdata/KundenMaske.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/jet_criteria.h"
#include "masterdata/kunden_daten.h"
#include "masterdata/kunden_regeln.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/record_window_spec.h"
#include "platform/bank/electronic_form.h"
#include "platform/db/database.h"
#include "platform/format/date_text.h"
#include "platform/format/format_mask.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/record_editor_fields.h"
#include "platform/ui/record_outcome_message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValidator>

namespace zv
{

namespace
{
// Indexed by box number, so the order here must follow the box constants. The blank entries, 6,
// 13, 30 and 31, are boxes that stand in a row behind another box and share its caption: the two
// postal codes and the second and third discount.
const char* const Boxbeschriftungen[kunden::Anzahl_Boxen] = {"Kunden-Nr.:",
                                                             "Name/Firma:",
                                                             "Vorname:",
                                                             "Zusatz:",
                                                             "Strasse:",
                                                             "Land/Postlz.:",
                                                             "",
                                                             "Ort:",
                                                             "Name/Firma:",
                                                             "Vorname:",
                                                             "Zusatz:",
                                                             "Strasse:",
                                                             "Land/Postlz.:",
                                                             "",
                                                             "Ort:",
                                                             "Telefon:",
                                                             "Telefax:",
                                                             "E-Mail:",
                                                             "Anrede:",
                                                             "Briefanrede:",
                                                             "Bundesland:",
                                                             "Letzte Bestellung:",
                                                             "Gruppe:",
                                                             "Stichwort:",
                                                             "Freifeld1:",
                                                             "Freifeld2:",
                                                             "Freifeld3:",
                                                             "Datum:",
                                                             "Preisgruppe:",
                                                             "Rabatt (%):",
                                                             "",
                                                             "",
                                                             "Kontoinhaber:",
                                                             "IBAN:",
                                                             "BIC:",
                                                             "Bank:",
                                                             "Bemerkung:"};

const QString Suchhinweis = QStringLiteral("Suche nach Datensätzen");

db::Database& firmenDB()
{
    return firmenDatenbank();
}

// Keeps an IBAN or BIC box in the electronic form: without blanks, in capitals, within the field.
class ElektronischeForm : public QValidator
{
  public:
    // The field size counts the characters that remain once the blanks are gone, not those typed.
    ElektronischeForm(int feldgroesse, QObject* parent) : QValidator(parent), feldgroesse_(feldgroesse) {}

    // Rewrites the text in place and returns Invalid only when the cleaned text is too long, which
    // makes the line edit refuse the change. An incomplete number is Acceptable here, so the box
    // can be left half filled as far as this validator is concerned.
    State validate(QString& text, int& position) const override
    {
        // The part before the cursor is converted separately, because its new length is the new
        // cursor position. With "DE12 3" and the cursor at 5, the front becomes "DE12", the text
        // "DE123" and the cursor 4; converting the text in one go would leave the cursor one
        // character too far right.
        const QString vorne = bank::electronicForm(QStringView(text).left(position));
        text = vorne + bank::electronicForm(QStringView(text).mid(position));
        position = int(vorne.size());
        return text.size() <= feldgroesse_ ? Acceptable : Invalid;
    }

  private:
    int feldgroesse_;
};
} // namespace

// The rules receive a function instead of an entry, so they read the boxes at the time they ask.
// It must not be called before buildBoxes has run, since eingabe() goes through the widgets.
// buildLayout and showMode likewise need the finished boxes.
KundenMaske::KundenMaske(QWidget* parent)
    : CustomerRecordHalf(parent), ui::RecordWindow(static_cast<QWidget&>(*this)),
      regeln_([this] { return eingabe(); })
{
    setObjectName(QStringLiteral("KundenMaske"));
    ui::layOutTextsUnshaped(this);
    buildBoxes();
    buildLayout();
    showMode();
    // The federal states come from the global state and are filled in once here; InitDaten_Kunden
    // does not touch this list.
    for (const QString& name : G().Bundeslaender) {
        qobject_cast<QComboBox*>(boxes_[kunden::Bundesland])->addItem(name);
    }
    for (int feld : customerKind().quickSearchPositions) {
        combo2_->addItem(customerKind().fields.at(std::size_t(feld)).Feldname);
    }
    // An index into the list just filled, not a field number: entry 0 is the field at
    // quickSearchPositions[0].
    combo2_->setCurrentIndex(customerKind().quickSearchChosen);
    label4_->setText(QStringLiteral("Sortierung:"));
}

KundenMaske::~KundenMaske() = default;

// Creates the widgets with their limits, names and signals but places none of them; buildLayout
// does that. The kind of widget depends on the box number alone: a memo for the remark, a combo
// box for the two sorts of list, a line edit for the rest.
void KundenMaske::buildBoxes()
{
    for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
        QWidget* widget = nullptr;
        if (box == kunden::Bemerkung) {
            auto* memo = new QPlainTextEdit(this);
            // Otherwise the Tab key would write a tab into the remark and the keyboard could not
            // leave the box.
            memo->setTabChangesFocus(true);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            widget = memo;
        } else if (kunden::istEditierbareListe(box) || kunden::istAuswahlliste(box)) {
            auto* combo = new QComboBox(this);
            combo->setEditable(kunden::istEditierbareListe(box));
            // Pressing Enter in an editable list would otherwise add the typed text to its
            // entries; the list is to hold only what Zeige_Liste puts there.
            combo->setInsertPolicy(QComboBox::NoInsert);
            widget = combo;
        } else {
            widget = new QLineEdit(this);
        }
        // Has to come before the IBAN and BIC case, which replaces this limit with a wider one.
        ui::limitToFieldSize(widget, kunden::maximaleLaenge(box));
        if (box == kunden::IBAN || box == kunden::BIC) {
            // Typed or pasted in the paper form, the box takes the blanks of the groups in and drops them.
            auto* edit = qobject_cast<QLineEdit*>(widget);
            // The length limit cuts pasted text before the validator sees it, so it must leave
            // room for a blank after each group of four. For a field of 34 characters this gives
            // 34 * 5 / 4 + 1 = 43, enough for the 34 characters and their 8 blanks. The validator
            // then holds the cleaned text to the field size.
            edit->setMaxLength(kunden::maximaleLaenge(box) * 5 / 4 + 1);
            edit->setValidator(new ElektronischeForm(kunden::maximaleLaenge(box), edit));
        }
        widget->setObjectName(QStringLiteral("Text1_%1").arg(box));
        widget->installEventFilter(this);
        boxes_[std::size_t(box)] = widget;
        // The built-in caption is kept apart from the label, whose text Zeige_Freifeldnamen may
        // replace.
        designCaptions_[std::size_t(box)] = QString::fromUtf8(Boxbeschriftungen[box]);
        captions_[std::size_t(box)] = new QLabel(designCaptions_[std::size_t(box)], this);
        captions_[std::size_t(box)]->setBuddy(widget);
    }
    // The activated signal comes only from a choice by the user. Showing a customer sets the box
    // from code and so does not set off bankGewaehlt.
    connect(qobject_cast<QComboBox*>(boxes_[kunden::Bank]), &QComboBox::activated, this,
            &KundenMaske::bankGewaehlt);

    check1_ = new QCheckBox(QStringLiteral("Kunde sperren"), this);
    label3_0_ = new QLabel(QStringLiteral("erfasst am"), this);
    label3_1_ = new QLabel(QStringLiteral("geändert am"), this);
    label4_ = new QLabel(this);
    combo2_ = new QComboBox(this);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    text3_ = new QLineEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    // Unlike textEdited, textChanged also fires when code sets the text, so changing Text3 from
    // the program runs the quick search too.
    connect(text3_, &QLineEdit::textChanged, this,
            [this] { ui::runTrapped([this] { schnellsucheAusfuehren(); }); });
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    emailButton_ = new QPushButton(QStringLiteral("E-Mail"), this);
    emailButton_->setToolTip(QStringLiteral("E-Mail schicken"));
    connect(saveButton_, &QPushButton::clicked, this, &KundenMaske::SaveDaten);
    connect(cancelButton_, &QPushButton::clicked, this, &KundenMaske::CancelDaten);
    connect(emailButton_, &QPushButton::clicked, this, &KundenMaske::EMailDaten);
    bankInfoLabel_ = new QLabel(this);
    image2_0_ = new QLabel(this);
    image2_1_ = new QLabel(this);
    image2_0_->setFixedSize(16, 16);
    image2_1_->setFixedSize(16, 16);

    // Tab order: 0 to 32, then BIC, Bank, IBAN and Bemerkung.
    QList<int> reihenfolge;
    for (int box = 0; box <= kunden::Kontoinhaber; ++box) {
        reihenfolge << box;
    }
    reihenfolge << kunden::BIC << kunden::Bank << kunden::IBAN << kunden::Bemerkung;
    // setTabOrder links just two widgets, so the chain is built pair by pair in the order of the
    // list; a box left out of the list would keep the place it got by creation.
    for (int i = 1; i < reihenfolge.size(); ++i) {
        setTabOrder(boxes_[std::size_t(reihenfolge[i - 1])], boxes_[std::size_t(reihenfolge[i])]);
    }
    setTabOrder(boxes_[kunden::Bemerkung], check1_);
}

void KundenMaske::buildLayout()
{
    // Two addresses side by side, below them three columns of the other boxes, then the remark
    // beside the bank lines, and one bar for the commands of the mode: everything in a 1366 x 768
    // window, every box showing its typical content whole.
    auto* haupt = new QVBoxLayout(this);
    haupt->setSpacing(6);

    // A caption and its box, the box over both box columns; country and postal code share a row.
    auto zeile = [this](QGridLayout* grid, int row, std::initializer_list<int> boxen) {
        // Only the first box of a row brings its caption; those of the boxes behind it are never
        // placed and have to be hidden further down.
        grid->addWidget(captions_[std::size_t(*boxen.begin())], row, 0);
        if (boxen.size() == 1) {
            grid->addWidget(boxes_[std::size_t(*boxen.begin())], row, 1, 1, 2);
            return;
        }
        int spalte = 1;
        for (int box : boxen) {
            grid->addWidget(boxes_[std::size_t(box)], row, spalte++, Qt::AlignLeft);
        }
    };
    const auto dicht = [](QGridLayout* grid) {
        grid->setVerticalSpacing(3);
        grid->setHorizontalSpacing(6);
    };
    // An address: name, first name, addition and street in rows 1 to 4, country and postal code in
    // row 5, the town in row 6; the delivery and the invoice address number their boxes alike.
    const auto anschrift = [&zeile](QGridLayout* grid, int name) {
        // Relies on the seven boxes of an address being numbered in sequence. Starting at box 1,
        // boxes 1 to 4 go to rows 1 to 4, boxes 5 and 6 share row 5 and box 7 takes row 6;
        // starting at box 8 the same holds for 8 to 14.
        for (int i = 0; i < 4; ++i) {
            zeile(grid, 1 + i, {name + i});
        }
        zeile(grid, 5, {name + 4, name + 5});
        zeile(grid, 6, {name + 6});
    };
    auto* anschriften = new QHBoxLayout;
    auto* liefer = new QGroupBox(QStringLiteral("Lieferanschrift / Postanschrift"), this);
    auto* lieferGrid = new QGridLayout(liefer);
    dicht(lieferGrid);
    zeile(lieferGrid, 0, {kunden::Kundennummer});
    anschrift(lieferGrid, kunden::Name_Firma);
    auto* rechnung = new QGroupBox(QStringLiteral("Rechnungsanschrift (wenn abw. v. Lieferanschr.)"), this);
    auto* rechnungGrid = new QGridLayout(rechnung);
    dicht(rechnungGrid);
    anschrift(rechnungGrid, kunden::R_Name_Firma);
    rechnungGrid->setRowMinimumHeight(
        0, boxes_[kunden::Kundennummer]->sizeHint().height()); // names side by side
    for (QGridLayout* grid : {lieferGrid, rechnungGrid}) {
        grid->setColumnStretch(2, 1); // the postal code box takes what the country box leaves
    }
    anschriften->addWidget(liefer, 1);
    anschriften->addWidget(rechnung, 1);
    haupt->addLayout(anschriften);

    auto* weitere = new QGridLayout;
    dicht(weitere);
    // Each inner list is one column from top to bottom. The second and third discount are missing
    // on purpose, as the row of the first one places them as well.
    const std::initializer_list<int> spalten[] = {{kunden::Telefon, kunden::Telefax, kunden::E_Mail,
                                                   kunden::Anrede, kunden::Briefanrede, kunden::Bundesland},
                                                  {kunden::LBestellung, kunden::Gruppe, kunden::Stichwort,
                                                   kunden::Freifeld1, kunden::Freifeld2, kunden::Freifeld3},
                                                  {kunden::Datum, kunden::Preisgruppe, kunden::Rabatt1,
                                                   kunden::Kontoinhaber, kunden::BIC, kunden::Bank,
                                                   kunden::IBAN}};
    for (int s = 0; s < 3; ++s) {
        int row = 0;
        for (int box : spalten[s]) {
            // Each of the three columns takes two grid columns, caption and box: for s = 1 the
            // captions stand in grid column 2 and the boxes in 3.
            weitere->addWidget(captions_[std::size_t(box)], row, 2 * s);
            if (box == kunden::Preisgruppe) {
                auto* preis = new QHBoxLayout;
                preis->addWidget(boxes_[std::size_t(box)]);
                preis->addWidget(new QLabel(QStringLiteral("(1-3)"), this));
                preis->addStretch();
                weitere->addLayout(preis, row, 2 * s + 1);
            } else if (box == kunden::Rabatt1) {
                auto* rabatte = new QHBoxLayout;
                for (int r : {kunden::Rabatt1, kunden::Rabatt2, kunden::Rabatt3}) {
                    rabatte->addWidget(boxes_[std::size_t(r)]);
                }
                rabatte->addStretch();
                weitere->addLayout(rabatte, row, 2 * s + 1);
            } else if (box == kunden::BIC || box == kunden::IBAN) {
                auto* mitBild = new QHBoxLayout;
                mitBild->addWidget(boxes_[std::size_t(box)], 1);
                // image2_1_ is the check mark of the BIC and image2_0_ that of the IBAN;
                // leereBankzeilen uses the same pairing.
                mitBild->addWidget(box == kunden::BIC ? image2_1_ : image2_0_);
                weitere->addLayout(mitBild, row, 2 * s + 1);
            } else {
                // With an alignment the box keeps its own width at the left of the cell; without
                // one it is stretched to fill the cell.
                weitere->addWidget(boxes_[std::size_t(box)], row, 2 * s + 1,
                                   kunden::sichtbareZeichen(box) <= 10 ? Qt::AlignLeft : Qt::Alignment());
            }
            ++row;
        }
        weitere->setColumnStretch(2 * s + 1, 1);
    }
    // These captions are children of the window but in no layout, so left visible they would lie
    // over its top left corner.
    for (int box : {kunden::Rabatt2, kunden::Rabatt3}) {
        captions_[std::size_t(box)]->hide();
    }
    captions_[kunden::Plz]->hide();
    captions_[kunden::R_Plz]->hide();
    haupt->addLayout(weitere);

    auto* unten = new QHBoxLayout;
    auto* bemerkung = new QVBoxLayout;
    bemerkung->addWidget(captions_[kunden::Bemerkung]);
    bemerkung->addWidget(boxes_[kunden::Bemerkung], 1);
    unten->addLayout(bemerkung, 2);
    auto* bankUndSperre = new QVBoxLayout;
    bankUndSperre->addWidget(bankInfoLabel_);
    bankUndSperre->addStretch();
    bankUndSperre->addWidget(check1_);
    unten->addLayout(bankUndSperre, 1);
    haupt->addLayout(unten, 1);

    // One container for the quick search, the sort label and the date labels, so setEditLock can
    // hide them together.
    elasticOne3_ = new QWidget(this);
    QHBoxLayout* suche = ui::layOutQuickSearch(elasticOne3_, combo2_, text3_);
    suche->addWidget(label4_, 1);
    auto* daten = new QVBoxLayout;
    daten->setSpacing(0);
    daten->addWidget(label3_0_);
    daten->addWidget(label3_1_);
    suche->addLayout(daten);
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(saveButton_);
    leiste->addWidget(cancelButton_);
    leiste->addWidget(elasticOne3_, 1);
    leiste->addWidget(emailButton_);
    haupt->addLayout(leiste);

    // Each box shows its typical content whole, and reads as normal text while browsing.
    for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
        ui::readableWhenDisabled(boxes_[std::size_t(box)]);
        if (box != kunden::Bemerkung) {
            ui::widenForCharacters(boxes_[std::size_t(box)], kunden::sichtbareZeichen(box));
            // Fixes the width by raising no new number: the maximum is set to the minimum in
            // force, so this has to follow the widening above.
            if (kunden::sichtbareZeichen(box) <= 10) {
                // Short fields (country, postal code, price group, discounts, dates) keep their width.
                boxes_[std::size_t(box)]->setMaximumWidth(boxes_[std::size_t(box)]->minimumWidth());
            }
        }
    }
    ui::readableWhenDisabled(check1_);
    qobject_cast<QPlainTextEdit*>(boxes_[kunden::Bemerkung])
        ->setMinimumHeight(3 * fontMetrics().lineSpacing() + 8);
    combo2_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Name_Firma")) + 40);
    text3_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(15, QLatin1Char('0'))));
    label4_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // a long own order is cut
    // Nothing that comes and goes with the customer shown or the mode moves the other boxes.
    bankInfoLabel_->setFixedHeight(3 * fontMetrics().lineSpacing() + 4);
    bankInfoLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Labels of a fixed size: their texts change with every customer shown without laying out the
    // window again; plain text, which Qt need not look at for markup first.
    for (QLabel* datum : {label3_0_, label3_1_}) {
        datum->setTextFormat(Qt::PlainText);
        datum->setFixedSize(fontMetrics().horizontalAdvance(QStringLiteral("geändert am 00.00.0000/00:00")) +
                                8,
                            fontMetrics().height());
    }
    for (QWidget* wechselnd : std::initializer_list<QWidget*>{elasticOne3_, emailButton_}) {
        QSizePolicy politik = wechselnd->sizePolicy();
        // setEditLock hides both during an entry. Keeping their space stops the bar from being
        // laid out differently for each mode.
        politik.setRetainSizeWhenHidden(true);
        wechselnd->setSizePolicy(politik);
    }
}

// ---- Display ----

QString KundenMaske::boxText(int box) const
{
    return eingabeText(boxes_.at(std::size_t(box)));
}

void KundenMaske::setBoxText(int box, const QString& text)
{
    setzeEingabeText(boxes_.at(std::size_t(box)), text);
}

// Takes a snapshot of the boxes as they stand, unchecked and unsaved. Later typing does not change
// it, so the rules need a new call to see it.
kunden::Kundeneingabe KundenMaske::eingabe() const
{
    kunden::Kundeneingabe eingabe;
    for (int box = 0; box < kunden::Anzahl_Boxen; ++box)
        eingabe.texte[std::size_t(box)] = boxText(box);
    eingabe.gesperrt = check1_->isChecked();
    return eingabe;
}

void KundenMaske::leereBankzeilen()
{
    // The bank line and the check marks belong to the entry of one customer. An empty label stays
    // untouched: clearing it would lay out the window again.
    if (!bankInfoLabel_->text().isEmpty()) {
        bankInfoLabel_->clear();
    }
    zeigeBild(image2_0_, kunden::Pruefbild::Keins, bildIban_);
    zeigeBild(image2_1_, kunden::Pruefbild::Keins, bildBic_);
}

// Also serves as the display for "no current row". It changes the widgets only; the record in the
// session is left alone.
void KundenMaske::Clear_Kunden_DataFields()
{
    for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
        setBoxText(box, {});
    }
    check1_->setChecked(false);
    label3_0_->clear();
    label3_1_->clear();
    leereBankzeilen();
}

void KundenMaske::ShowCurrent_Kunden_Record()
{
    ui::runTrapped([this] {
        // Checked first because the code below uses session() without testing it, and there may be
        // no session or no row.
        if (!hasCurrentRow()) {
            Clear_Kunden_DataFields();
            return;
        }
        leereBankzeilen();
        db::Recordset& rs = session()->recordset();
        for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
            const QVariant wert = rs.field(customerKind().fieldName(box));
            // The type test is what makes the direct cast to QString valid. Date boxes are kept
            // out of this branch even when their column delivers text, so that they reach the date
            // formatting below. A null string passes here as well and shows as an empty box.
            if (wert.typeId() == QMetaType::QString && !kunden::istDatumsbox(box)) {
                // Most fields are texts: shown as read, without converting the value again.
                setBoxText(box, *static_cast<const QString*>(wert.constData()));
            } else if (!wert.isValid() || wert.isNull()) {
                setBoxText(box, {});
            } else if (kunden::istDatumsbox(box)) {
                setBoxText(box, format::dateText(wert.toDateTime().date()));
            } else {
                setBoxText(box, wert.toString());
            }
        }
        // A Null mark (a row not written by this window) reads as not blocked.
        check1_->setChecked(rs.field(QStringLiteral("Kunde_Sperren")).toInt() == 1);
        label3_0_->setText(
            kunden::datumsLabel(QStringLiteral("erfasst am "), rs.field(QStringLiteral("Erfassungsdatum"))));
        label3_1_->setText(kunden::datumsLabel(QStringLiteral("geändert am "),
                                               rs.field(QStringLiteral("Letzte_Aenderung"))));
    });
}

// Without a session the count reads 0. The text is stored as well as sent, so it outlasts the
// signal.
void KundenMaske::showCount()
{
    dsatzText_ = QStringLiteral("Datensätze: ") + QString::number(session() ? session()->count() : 0);
    Q_EMIT recordCountTextChanged(dsatzText_);
}

// ---- Per firm database ----

void KundenMaske::InitDaten_Kunden(const Kunden_Auswahllisten& listen)
{
    ui::runTrapped([&] {
        // The lists come from the caller, already loaded, but the names of the free fields are
        // read from G() and must be there before this call.
        Zeige_Liste(kunden::Anrede, listen.Anreden);
        Zeige_Liste(kunden::Briefanrede, listen.Briefanreden);
        Zeige_Liste(kunden::Gruppe, listen.Gruppen);
        Zeige_Liste(kunden::Stichwort, listen.Stichworte);
        Zeige_Banken(listen.Banken);
        Zeige_Freifeldnamen();
    });
}

// Loads a single part of the firm settings. An error is reported but does not stop the caller,
// which gets the lists as far as they were filled and goes on with them.
Kunden_Auswahllisten KundenMaske::Lade_Firmenteil(Firmenteil teil)
{
    const Firmeneinstellungen geladen = ladeFirmeneinstellungen(firmenDB(), {teil});
    if (!geladen.fehler.empty()) {
        Fehler_Anzeigen(ladefehlerMeldung(geladen.fehler));
    }
    return geladen.listen;
}

// Replaces the entries of a list without losing what is typed in it. The box must be a combo box;
// for another one the cast yields null and the next line would dereference it.
void KundenMaske::Zeige_Liste(int box, const QStringList& eintraege)
{
    auto* combo = qobject_cast<QComboBox*>(boxes_.at(std::size_t(box)));
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(eintraege);
    if (combo->isEditable()) {
        // Clearing and refilling changes the edit text, so the text saved above is put back, even
        // if it is not among the new entries.
        combo->setEditText(text);
    } else {
        // The first entry added to an empty list can become the chosen one; this leaves the box
        // without a choice, so no value appears that nobody picked.
        combo->setCurrentIndex(-1);
    }
}

// Reads the four lists together but refreshes just the box asked for, so the other boxes keep
// their entries and choice. For a box that is not one of the four nothing is shown anew.
void KundenMaske::Lade_Liste(int box)
{
    const Kunden_Auswahllisten listen = Lade_Firmenteil(Firmenteil::Auswahllisten);
    const std::pair<int, const QStringList*> quellen[] = {{kunden::Anrede, &listen.Anreden},
                                                          {kunden::Briefanrede, &listen.Briefanreden},
                                                          {kunden::Gruppe, &listen.Gruppen},
                                                          {kunden::Stichwort, &listen.Stichworte}};
    for (const auto& [liste, eintraege] : quellen) {
        if (liste == box) {
            Zeige_Liste(box, *eintraege);
        }
    }
}

void KundenMaske::Zeige_Banken(const QStringList& namen)
{
    auto* combo = qobject_cast<QComboBox*>(boxes_[kunden::Bank]);
    combo->clear();
    combo->addItems(namen);
}

void KundenMaske::Lade_Banken()
{
    Zeige_Banken(Lade_Firmenteil(Firmenteil::Banken).Banken);
}

// Refilling the bank list disturbs the bank on display, so the current row is shown again
// afterwards. That refills the other boxes from the record too.
void KundenMaske::bankenNeuLaden()
{
    ui::runTrapped([this] { Lade_Banken(); });
    ShowCurrent_Kunden_Record();
}

// The k-th renameable position goes with the k-th name in G(), so both must keep the same order
// and there must be a name slot for each position. An empty name leaves the caption as it is.
void KundenMaske::Zeige_Freifeldnamen()
{
    const std::vector<int>& positionen = customerKind().renameablePositions;
    for (std::size_t k = 0; k < positionen.size(); ++k) {
        if (!G().Freifelder_Kunden[k].isEmpty()) {
            captions_[std::size_t(positionen[k])]->setText(G().Freifelder_Kunden[k]);
        }
    }
}

void KundenMaske::Lade_Freifeldnamen()
{
    // The returned lists are not needed here; the names are read from G() in the next step, so the
    // loading has to come first.
    Lade_Firmenteil(Firmenteil::Freifelder);
    Zeige_Freifeldnamen();
}

void KundenMaske::Lade_Ausblendungen()
{
    Lade_Firmenteil(Firmenteil::Ausblenden);
}

// Starts over for the present firm database: the old session goes before the new one is made, and
// the count and the first display follow only after a successful open.
void KundenMaske::oeffneKunden()
{
    ui::runTrapped([this] {
        dropSession();
        // Reset together with the default sort given to the new session below, so that the stored
        // choice does not carry over from the previous one.
        G().Sortierung_Kunden = 0;
        record::RecordSession& sitzung =
            makeSession(firmenDB(),
                        recordWindowSpec(customerKind(), customerKind().defaultSort,
                                         {.addAgainAfterSave = true}, &G().Suchmodus_Kunden),
                        regeln_);
        try {
            sitzung.open();
        } catch (...) {
            // A session that failed to open must not stay behind, because showCount and showMode
            // take an existing session as a usable one. The error is then passed on to the
            // enclosing runTrapped.
            dropSession();
            throw;
        }
        showCount();
        ShowCurrent_Kunden_Record();
    });
}

void KundenMaske::schliesseKunden()
{
    dropSession();
    Clear_Kunden_DataFields();
}

void KundenMaske::searchModeSwitched(bool aktiv)
{
    // Leaving the search sends an empty hint, which replaces the search text at the receiver.
    Q_EMIT searchModeChanged(aktiv, aktiv ? Suchhinweis : QString());
}

void KundenMaske::sucheBeenden()
{
    endSearch();
}

// ---- Add, edit, save, cancel, delete ----

void KundenMaske::showMode()
{
    // The constructor calls this before a session exists; the window then counts as browsing and
    // its boxes are locked.
    const record::Mode modus = session() ? session()->mode() : record::Mode::Browse;
    for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
        // A box opens only if an entry is under way and its field is not marked as hidden for this
        // firm. A hidden field stays visible here but cannot be changed.
        boxes_[std::size_t(box)]->setEnabled(
            modus != record::Mode::Browse &&
            !kunden::istAusgeblendet(G().Kunden_Ausblenden[std::size_t(box)]));
    }
    // A new customer is never blocked; the mark opens only to change one.
    check1_->setEnabled(modus == record::Mode::Editing);
    setEditLock(modus != record::Mode::Browse);
}

// Exchanges the two sets of commands: search and e-mail while browsing, save and cancel during an
// entry. The signal tells the surroundings about the lock after the buttons have changed.
void KundenMaske::setEditLock(bool locked)
{
    elasticOne3_->setVisible(!locked);
    emailButton_->setVisible(!locked);
    saveButton_->setVisible(locked);
    cancelButton_->setVisible(locked);
    Q_EMIT windowLockChanged(locked);
}

void KundenMaske::focusFirstBox()
{
    // Qt gives no focus to a disabled widget, so this has an effect only after showMode has opened
    // the box.
    boxes_[kunden::Kundennummer]->setFocus();
}

bool KundenMaske::beforeAdd()
{
    // The number is only remembered here, as the boxes do not belong to the new row yet;
    // newRowBegun writes it into the box.
    neueNummer_ = kunden::naechsteKundennummer(firmenDB());
    return true;
}

void KundenMaske::newRowBegun()
{
    // Without a proposed number the box is left as it is and the user types one.
    if (neueNummer_) {
        setBoxText(kunden::Kundennummer, QString::number(*neueNummer_));
    }
}

void KundenMaske::editBegins()
{
    // Hands the rules the customer number as it was before the user could change it, so this must
    // run while the box still shows the stored value.
    regeln_.bearbeitungBeginnt(boxText(kunden::Kundennummer));
}

} // namespace zv
