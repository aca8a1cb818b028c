/*
 * Runs the contact log of one customer: boxes for one contact, a grid of all of them, and the
 * commands to add, edit, delete, browse and print. Buttons and keys both reach a command by its
 * name in the command table. The record session carries out a save or cancel and calls back into
 * the hooks here to check the boxes, copy them to the row, number a new contact and choose the row
 * to stand on. rowInHand() decides which half of the window is shown and whether the event filter
 * runs window commands.
 */
#include "masterdata/contacts/KontaktInp.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/contacts/DatumAusw7.h"
#include "masterdata/contacts/kontaktdruck.h"
#include "masterdata/form/eingabeboxen.h"
#include "masterdata/kinds/jet_criteria.h"
#include "masterdata/kinds/kunden_regeln.h"
#include "platform/db/core/db_error.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/date_text.h"
#include "platform/report/ui/job.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/editing/keep_room.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zv
{

namespace
{
const char* const kontaktBeschriftungen[kontakte::Anzahl_Felder] = {
    "Datum:",   "von Zeit:",  "bis Zeit:", "Kontakt mit:", "Zusatz:",
    "Betreff:", "Stichwort:", "Kurztext:", "Text:"};

// Widths in twips of the grid's columns; 0 hides Zusatz, Stichwort, Text and the two numbers.
constexpr int kontaktSpalten[11] = {1200, 900, 900, 3300, 0, 3300, 0, 3300, 0, 0, 0};

// Selects the rows of one customer, ordered by date and start time. Refresh_Datengrid() binds the
// grid with the same table, filter and order, so a change to one belongs in the other too, or
// browsing and the grid would disagree.
ui::RecordWindowSpec kontaktSpec(const QString& kundennummer)
{
    GlobalState& g = G();
    ui::RecordWindowSpec spec;
    spec.source = {.table = QString::fromLatin1(kontakte::Kontakttabelle),
                   .sort = QStringLiteral("[Datum],[von_Zeit]"),
                   .filter = gleichKriterium(QStringLiteral("Datensatz_IdentNr"), kundennummer)};
    // A saved new contact begins the next at once; a saved edit shows the contact edited.
    spec.rules.afterSave = record::SessionRules::AfterSave::RememberedRow;
    spec.rules.addAgainAfterSave = true;
    spec.flags = {&g.Kontakt_Neu_Modus, &g.Kontakt_Edit_Modus, &g.Bookmark_Merker, nullptr};
    spec.texts.refusalIcon = ui::MessageIcon::Information;
    spec.texts.noCurrentRecordIcon = ui::MessageIcon::Information;
    return spec;
}
} // namespace

// The customer number is copied from the global state once, here; a later change of
// Kontakt_Kundennummer does not move an open window to another customer. showMode() needs the
// widgets that buildLayout() creates and so comes after it.
KontaktInp::KontaktInp(QWidget* parent)
    : QDialog(parent), ui::RecordWindow(static_cast<QWidget&>(*this)),
      kundennummer_(G().Kontakt_Kundennummer), job_(std::make_unique<report::Job>())
{
    setObjectName(QStringLiteral("KontaktInp"));
    setWindowTitle(QStringLiteral("Kontakt"));
    buildCommands();
    buildLayout();
    setzeDialogFarbe(this);
    showMode();
    // The steps share one trap: an error in one skips those after it, and the window can then
    // stand without a session. That is why done() tests session() before using it.
    ui::runTrapped([this] {
        setWindowTitle(kontakte::kontaktKopf(firmenDatenbank(), kundennummer_));
        for (const db::Row& zeile : firmenDatenbank().query(
                 QStringLiteral("SELECT Stichwort FROM KonStichw_Tabelle ORDER BY rowid"))) {
            stichwort_->addItem(zeile.value(0).toString());
        }
        // Adding the first entry to an empty combo box also selects it, so the selection is taken
        // back to none.
        stichwort_->setCurrentIndex(-1);
        // This number is only a proposal. beforeWrite() looks at the table again when the contact
        // is really stored.
        neueKontaktIdentNr_ = kontakte::naechsteKontaktnummer(firmenDatenbank());
        makeSession(firmenDatenbank(), kontaktSpec(kundennummer_), *this).open();
    });
    ShowCurrentRecord();
    Refresh_Datengrid();
    // The filter sits on the application and therefore sees the events of all widgets;
    // eventFilter() picks out those of this window.
    qApp->installEventFilter(this);
    ui::centreOnScreen(this);
}

KontaktInp::~KontaktInp()
{
    // Taken off while the members still exist, because the filter reads felder_ and the session
    // state.
    qApp->removeEventFilter(this);
}

void KontaktInp::buildCommands()
{
    // Every button runs its command by the button's name; F2, F3 and the browse keys run theirs.
    ui::CommandTable& befehle = commands();
    // The names here must equal the object names given to the buttons in buildLayout(), since a
    // click looks its command up by that name.
    const std::pair<const char*, std::function<void()>> tabelle[] = {
        {"AddButton", [this] { AddDaten(); }},
        {"EditButton", [this] { EditDaten(); }},
        {"DelButton", [this] { DelDaten(); }},
        {"PrintButton1", [this] { Print_Kontakt_Liste(); }},
        {"PrintButton2", [this] { Print_Kontakt_Karteikarte(); }},
        {"EndButton", [this] { close(); }},
        {"FirstButton", [this] { FirstDaten(); }},
        {"PrevButton", [this] { PrevDaten(); }},
        {"NextButton", [this] { NextDaten(); }},
        {"LastButton", [this] { LastDaten(); }},
        {"Command5",
         [this] { ui::runTrapped([this] { kontaktdruck::entwerfeListe(*job_, firmenDatenbank(), this); }); }},
        {"Command2",
         [this] { ui::runTrapped([this] { kontaktdruck::entwerfeKarte(*job_, firmenDatenbank(), this); }); }},
        {"HeuteButton", [this] { Heute(); }},
        {"SaveButton", [this] { SaveDaten(); }},
        {"CancelButton", [this] { CancelDaten(); }},
    };
    for (const auto& [name, befehl] : tabelle) {
        befehle.addCommand(QString::fromLatin1(name), befehl);
    }
    befehle.bindKey(Qt::Key_F2, QStringLiteral("AddButton"));
    befehle.bindKey(Qt::Key_F3, QStringLiteral("EditButton"));
    ui::bindBrowseKeys(befehle, QStringLiteral("FirstButton"), QStringLiteral("PrevButton"),
                       QStringLiteral("NextButton"), QStringLiteral("LastButton"));
}

// Creates the widgets from top to bottom and fills felder_, browseKnoepfe_ and eingabeKnoepfe_,
// the collections that the display, the key rules and showMode() work on afterwards. The tab order
// comes last because it needs both widgets of each pair.
void KontaktInp::buildLayout()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setSpacing(6);
    // A button runs the command of its name; the browse and designer buttons and Cancel give the
    // focus back to the window.
    const auto neuerKnopf = [this](const char* name, const char* text, bool fokusZurueck = false) {
        auto* k = new QPushButton(QString::fromUtf8(text), this);
        k->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a box
        // would then press one of them.
        k->setAutoDefault(false);
        // The object name is copied into the handler at this point, so it has to be set before the
        // connection is made.
        connect(k, &QPushButton::clicked, this, [this, befehl = k->objectName(), fokusZurueck] {
            commands().run(befehl);
            if (fokusZurueck) {
                setFocus();
            }
        });
        return k;
    };

    // The command buttons along the top, the browse buttons and the designers at their right.
    auto* oben = new QHBoxLayout;
    const std::pair<const char*, const char*> befehle[] = {
        {"AddButton", "&Hinzufügen"},
        {"EditButton", "Ä&ndern"},
        {"DelButton", "&Löschen"},
        {"PrintButton1", "Liste/&Drucken"},
        {"PrintButton2", "Überblick/Drucken"},
        {"EndButton", "&Beenden"},
    };
    for (const auto& [name, text] : befehle) {
        QPushButton* knopf = neuerKnopf(name, text);
        oben->addWidget(knopf);
        browseKnoepfe_.push_back(knopf);
    }
    oben->addStretch();
    const char* const browse[][3] = {
        {"FirstButton", "|<", "Erster Datensatz"},
        {"PrevButton", "<", "Vorheriger Datensatz"},
        {"NextButton", ">", "Nächster Datensatz"},
        {"LastButton", ">|", "Letzter Datensatz"},
    };
    for (const auto& k : browse) {
        QPushButton* knopf = neuerKnopf(k[0], k[1], true);
        knopf->setToolTip(QString::fromUtf8(k[2]));
        knopf->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral(">|")) + 28);
        oben->addWidget(knopf);
        browseKnoepfe_.push_back(knopf);
    }
    oben->addSpacing(12);
    for (const auto& [name, text] :
         {std::pair{"Command5", "Listendesigner"}, std::pair{"Command2", "Formulardesigner"}}) {
        QPushButton* knopf = neuerKnopf(name, text, true);
        oben->addWidget(knopf);
        browseKnoepfe_.push_back(knopf);
    }
    haupt->addLayout(oben);

    // The fields down the left, the calendar at their right, the text wide below.
    auto* mitte = new QHBoxLayout;
    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(4);
    // Made before the loop, as is the duration label, because the rows of the date and the end
    // time take them in.
    QPushButton* heute = neuerKnopf("HeuteButton", "&Heute");
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    // The loop index is at once the field number, the place in felder_, the row in the layout and
    // the suffix of the object name: bis_Zeit is field 2, sits in row 2 and is called sevText1_2.
    for (int feld = 0; feld < kontakte::Anzahl_Felder; ++feld) {
        QWidget* widget = nullptr;
        if (feld == kontakte::Stichwort) {
            stichwort_ = new QComboBox(this);
            widget = stichwort_;
        } else if (feld == kontakte::Text) {
            auto* memo = new QPlainTextEdit(this);
            memo->setTabChangesFocus(true);
            widget = memo;
        } else {
            auto* edit = new QLineEdit(this);
            ui::selectTextOnEntry(edit);
            widget = edit;
        }
        // A length of 0 stands for no limit; only the long text has it.
        if (kontakte::maximaleLaenge(feld) > 0) {
            ui::limitToFieldSize(widget, kontakte::maximaleLaenge(feld));
        }
        widget->setObjectName(QStringLiteral("sevText1_%1").arg(feld));
        ui::readableWhenDisabled(widget);
        felder_[std::size_t(feld)] = widget;
        // The long text gets no row in this layout. It is placed with its own label across the
        // full width further down.
        if (feld == kontakte::Text) {
            continue;
        }
        auto* beschriftung = new QLabel(QString::fromUtf8(kontaktBeschriftungen[feld]), this);
        beschriftung->setBuddy(widget);
        raster->addWidget(beschriftung, feld, 0);
        const bool kurz = feld <= kontakte::bis_Zeit;
        // Date and times get a fixed width for 10 and 5 characters. The others start at 30
        // characters and may grow by half, so a minimum of 200 pixels allows up to 300.
        ui::widenForCharacters(widget, kurz ? (feld == kontakte::Datum ? 10 : 5) : 30);
        widget->setMaximumWidth(kurz ? widget->minimumWidth() : widget->minimumWidth() * 3 / 2);
        if (feld == kontakte::Datum || feld == kontakte::bis_Zeit) {
            // "Heute" beside the date, the duration beside the end time.
            auto* zeile = new QHBoxLayout;
            zeile->addWidget(widget);
            zeile->addSpacing(8);
            zeile->addWidget(feld == kontakte::Datum ? static_cast<QWidget*>(heute) : label1_);
            zeile->addStretch();
            raster->addLayout(zeile, feld, 1);
        } else {
            raster->addWidget(widget, feld, 1, kurz ? Qt::AlignLeft : Qt::Alignment());
        }
    }
    raster->setColumnStretch(1, 1);
    // The row below the last field takes the spare height, which keeps the fields together at the
    // top.
    raster->setRowStretch(kontakte::Anzahl_Felder, 1);
    mitte->addLayout(raster, 1);

    auto* rechts = new QVBoxLayout;
    monthView1_ = new QCalendarWidget(this);
    monthView1_->setObjectName(QStringLiteral("MonthView1"));
    monthView1_->setGridVisible(true);
    monthView1_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    monthView1_->setFirstDayOfWeek(Qt::Monday);
    monthView1_->setSelectedDate(runtime::heute());
    // Days are chosen by clicking: typed keys open no date entry that could jump to any year.
    monthView1_->setDateEditEnabled(false);
    connect(monthView1_, &QCalendarWidget::clicked, this, &KontaktInp::KalenderGewaehlt);
    rechts->addWidget(monthView1_);
    auto* speichern = new QHBoxLayout;
    speichern->addStretch();
    QPushButton* save = neuerKnopf("SaveButton", "&Speichern");
    QPushButton* cancel = neuerKnopf("CancelButton", "&Abbrechen", true);
    speichern->addWidget(save);
    speichern->addWidget(cancel);
    rechts->addLayout(speichern);
    rechts->addStretch();
    mitte->addLayout(rechts);
    haupt->addLayout(mitte);
    // These three show only while a contact is typed, the opposite of the buttons in
    // browseKnoepfe_.
    eingabeKnoepfe_ = {heute, save, cancel};

    auto* textZeile = new QHBoxLayout;
    auto* textBeschriftung = new QLabel(QStringLiteral("Text:"), this);
    textBeschriftung->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    textZeile->addWidget(textBeschriftung);
    felder_[kontakte::Text]->setFixedHeight(5 * fontMetrics().lineSpacing() + 12);
    textZeile->addWidget(felder_[kontakte::Text], 1);
    haupt->addLayout(textZeile);

    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    grid_->setMinimumHeight(8 * fontMetrics().lineSpacing());
    connect(grid_, &ui::BoundGrid::rowClicked, this, &KontaktInp::ZeileGeklickt);
    // The grid's place stays while a contact is typed: the fields do not move.
    ui::keepRoomWhenHidden({grid_});
    haupt->addWidget(grid_, 1);

    // Tab runs through the fields by number, from the date to the long text, and from there to the
    // save and cancel buttons.
    for (int feld = 1; feld < kontakte::Anzahl_Felder; ++feld) {
        setTabOrder(felder_[std::size_t(feld - 1)], felder_[std::size_t(feld)]);
    }
    // So do the buttons and the calendar that the modes switch.
    ui::keepRoomWhenHidden({monthView1_, heute, save, cancel});
    for (QPushButton* knopf : browseKnoepfe_) {
        ui::keepRoomWhenHidden({knopf});
    }

    setTabOrder(felder_[kontakte::Text], save);
    setTabOrder(save, cancel);
    // At least 960 pixels wide, and wider if the layout needs more for its captions in the current
    // font.
    resize(std::max(960, minimumSizeHint().width()), 660);
}

// Finds the button by its object name, which is also its command name; the result is null if no
// button has that name.
QPushButton* KontaktInp::knopf(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

// ---- Display ----

QString KontaktInp::feldText(int feld) const
{
    return eingabeText(felder_.at(std::size_t(feld)));
}

void KontaktInp::setFeldText(int feld, const QString& text)
{
    setzeEingabeText(felder_.at(std::size_t(feld)), text);
}

// Takes the texts of all boxes as they stand, in field order. checkRow() and copyToRow() both read
// the boxes through it; blanks at the ends are trimmed later by the rules.
kontakte::Eingabe KontaktInp::eingabe() const
{
    kontakte::Eingabe texte;
    for (int feld = 0; feld < kontakte::Anzahl_Felder; ++feld) {
        texte[std::size_t(feld)] = feldText(feld);
    }
    return texte;
}

void KontaktInp::ClearDataFields()
{
    for (int feld = 0; feld < kontakte::Anzahl_Felder; ++feld) {
        setFeldText(feld, {});
    }
    label1_->clear();
}

// The boxes are emptied first, because null columns are skipped below and would otherwise keep the
// text of the contact shown before. Without a current row the boxes just stay empty.
void KontaktInp::ShowCurrentRecord()
{
    ui::runTrapped([this] {
        ClearDataFields();
        if (!hasCurrentRow()) {
            return;
        }
        for (int feld = 0; feld < kontakte::Anzahl_Felder; ++feld) {
            const QVariant wert = session()->recordset().field(kontakte::feldname(feld));
            if (wert.isValid() && !wert.isNull()) {
                setFeldText(feld,
                            feld == kontakte::Datum ? format::dateText(wert.toDate()) : wert.toString());
            }
        }
        // The duration is worked out from the boxes just filled and is not stored. From 09:15 to
        // 10:00 the label reads "(45 Minuten)"; if one of the three is empty or cannot be read, it
        // stays blank.
        if (!feldText(kontakte::Datum).isEmpty() && !feldText(kontakte::von_Zeit).isEmpty() &&
            !feldText(kontakte::bis_Zeit).isEmpty()) {
            if (const auto minuten = kontakte::zeitdifferenzMinuten(
                    feldText(kontakte::Datum), feldText(kontakte::von_Zeit), feldText(kontakte::bis_Zeit))) {
                label1_->setText(QStringLiteral("(") + *minuten + QStringLiteral(" Minuten)"));
            }
        }
    });
}

void KontaktInp::Refresh_Datengrid()
{
    ui::runTrapped([this] {
        grid_->bind(firmenDatenbank(), {QString::fromLatin1(kontakte::Kontakttabelle),
                                        gleichKriterium(QStringLiteral("Datensatz_IdentNr"), kundennummer_),
                                        QStringLiteral("[Datum],[von_Zeit]")});
        const int spalten = grid_->gridModel().columnCount();
        // Bounded by the columns the grid has and by the 11 widths, so a table with more or fewer
        // columns never reads past the array.
        for (int spalte = 0; spalte < spalten && spalte < 11; ++spalte) {
            grid_->setColumnWidthTwips(spalte, kontaktSpalten[spalte]);
        }
        // The shown columns are headed in words, as the boxes are captioned ("von Zeit").
        for (int feld = 0; feld < kontakte::Anzahl_Felder && feld < spalten; ++feld) {
            // The caption is taken by field number, which relies on the table's first columns
            // lying in field order. Its colon is cut off: "Betreff:" becomes "Betreff". Hidden
            // columns keep their own heading.
            if (kontaktSpalten[feld] > 0)
                grid_->setColumnCaption(feld, QString::fromUtf8(kontaktBeschriftungen[feld]).chopped(1));
        }
        // An empty grid has no row 0 to mark.
        if (grid_->gridModel().rowCount() > 0) {
            grid_->setCurrentRecordRow(0);
        }
    });
}

// One state switches everything: with a row in hand the boxes, the calendar and the save buttons
// are on and the grid and the browse buttons are off, otherwise the reverse. showCount() relies on
// the grid being hidden here.
void KontaktInp::showMode()
{
    const bool eingabe = rowInHand();
    for (QWidget* feld : felder_) {
        feld->setEnabled(eingabe);
    }
    for (QPushButton* knopf : browseKnoepfe_) {
        knopf->setVisible(!eingabe);
    }
    for (QPushButton* knopf : eingabeKnoepfe_) {
        knopf->setVisible(eingabe);
    }
    monthView1_->setVisible(eingabe);
    grid_->setVisible(!eingabe);
}

void KontaktInp::focusFirstBox()
{
    felder_[kontakte::Datum]->setFocus();
}

QWidget* KontaktInp::refusedBox(int feld)
{
    return felder_.at(std::size_t(feld));
}

// isHidden() asks whether the grid itself was hidden. isVisible() would also be false while the
// whole window is not yet shown, and the refresh would then be left out.
void KontaktInp::showCount()
{
    // The grid follows a delete and a stored edit; while new contacts are saved one after another
    // it stays hidden as it was, and the cancel that ends the series rebuilds it.
    if (!grid_->isHidden()) {
        Refresh_Datengrid();
    }
}

// Moves the session to the clicked contact. The grid and the session hold their own rows, so they
// are matched by the contact number and not by the row's position. Clicks are ignored while a
// contact is being typed.
void KontaktInp::ZeileGeklickt(int row)
{
    if (row < 0 || rowInHand()) {
        return;
    }
    ui::runTrapped([this, row] {
        // Column 10 is the contact number. It has width 0 in kontaktSpalten but can still be read.
        const int nummer = grid_->cellText(row, 10).toInt();
        db::Recordset& kontakte = session()->recordset();
        kontakte.FindFirst(QStringLiteral("[Kontakt_IdentNr] = %1").arg(nummer));
        if (kontakte.NoMatch()) {
            // The grid can show a contact that the session no longer finds. The error leaves the
            // trapped part before ShowCurrentRecord(), so the boxes keep what they showed.
            throw db::jetError(db::err::NoCurrentRecord);
        }
        ShowCurrentRecord();
    });
}

// ---- Add, edit, save, cancel ----

bool KontaktInp::beforeAdd()
{
    // Remembered until the next add or edit begins; positionAfterCancel() tells by it which row to
    // go to.
    neueKontakte_ = true;
    return true;
}

void KontaktInp::editBegins()
{
    neueKontakte_ = false;
}

// The refusal carries the number of the field at fault, and refusedBox() turns that number back
// into its widget.
std::optional<record::Refusal> KontaktInp::checkRow()
{
    return kontakte::pruefeKontakt(eingabe());
}

// The customer number is written on an edit as well. It stays the same there, because the session
// holds only rows of this customer.
void KontaktInp::copyToRow(db::Recordset& row, bool /*adding*/)
{
    kontakte::schreibeKontakt(row, eingabe(), kundennummer_);
}

// Only a new contact gets a number, an edited one keeps its own. If 12 is proposed but 12 and 13
// are taken by now, the row gets 14; that is kept in vergebeneKontaktIdentNr_, and the next
// contact of the series starts its search at 15.
void KontaktInp::beforeWrite(db::Database& db, bool adding)
{
    if (adding) {
        vergebeneKontaktIdentNr_ =
            kontakte::vergibKontaktnummer(db, session()->recordset(), neueKontaktIdentNr_);
    }
}

void KontaktInp::beforeAddAgain()
{
    // The next contact of the series tries the number after the one just given.
    neueKontaktIdentNr_ = vergebeneKontaktIdentNr_ + 1;
}

bool KontaktInp::positionAfterCancel(db::Recordset& rows)
{
    if (!neueKontakte_) {
        return false; // back to the contact edited
    }
    // The contacts saved in the series in their date order, from the first.
    rows.Requery();
    // MoveFirst() needs a row. If the first contact of a customer is cancelled, the set is empty
    // and there is nothing to stand on.
    if (rows.RecordCount() > 0) {
        rows.MoveFirst();
    }
    return true;
}

void KontaktInp::afterCancel()
{
    escSperre_ = 1;
    // While a series was typed the grid was hidden and showCount() left it alone, so the contacts
    // saved meanwhile appear only through this refresh.
    Refresh_Datengrid();
}

void KontaktInp::Heute()
{
    setFeldText(kontakte::Datum, format::dateText(runtime::heute()));
    felder_[kontakte::von_Zeit]->setFocus();
}

void KontaktInp::KalenderGewaehlt(const QDate& datum)
{
    // If the date gives no text, the focus goes to the date box; otherwise typing goes on at the
    // start time.
    setFeldText(kontakte::Datum, format::dateText(datum));
    (feldText(kontakte::Datum).isEmpty() ? felder_[kontakte::Datum] : felder_[kontakte::von_Zeit])
        ->setFocus();
}

// ---- Keys and field rules ----

int KontaktInp::feldVon(QObject* watched) const
{
    // Compares the objects themselves. A part inside a box, such as the viewport of the text box,
    // is not a field and gives -1.
    for (int feld = 0; feld < kontakte::Anzahl_Felder; ++feld) {
        if (watched == felder_[std::size_t(feld)]) {
            return feld;
        }
    }
    return -1;
}

// Returns whether the key was used, and a used key goes no further. Escape always counts as used;
// other keys pass to the command table and leave escSperre_ as it is, so the lock lasts until an
// Escape is released.
bool KontaktInp::fensterTaste(int key)
{
    if (key != Qt::Key_Escape) {
        return commands().runKey(key);
    }
    if (escSperre_ == 1) {
        escSperre_ = 0;
    } else {
        close();
    }
    return true;
}

// Handles keys and loss of focus for the widgets of this window in a fixed order: window commands
// first, then the tidying of a box being left, then the page keys, then the typed characters.
// Returning true keeps the event from the widget.
bool KontaktInp::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type typ = event->type();
    auto* widget = qobject_cast<QWidget*>(watched);
    if ((typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::FocusOut) || !widget ||
        widget->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    // Commands run when the key is released, and not for the releases that auto-repeat produces,
    // so a key held down acts once. With a row in hand this step is skipped and the key belongs to
    // the box.
    if (typ == QEvent::KeyRelease && !rowInHand() && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        fensterTaste(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    const int feld = feldVon(watched);
    if (feld < 0) {
        return QDialog::eventFilter(watched, event);
    }
    if (typ == QEvent::FocusOut) {
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        // A change of window or an opening popup, such as a context menu, does not end the entry,
        // so half-typed text is left alone. A box that showMode() has disabled is not tidied
        // either. regelLaeuft_ stops the rule from starting again if setting the text causes
        // another loss of focus.
        if (widget->isEnabled() && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
            !regelLaeuft_) {
            regelLaeuft_ = true;
            if (feld == kontakte::Datum) {
                setFeldText(feld, kunden::normalisiereDatum(feldText(feld)));
            } else if (feld == kontakte::von_Zeit || feld == kontakte::bis_Zeit) {
                setFeldText(feld, kontakte::normalisiereZeit(feldText(feld)));
            }
            regelLaeuft_ = false;
        }
        // The box must still see that it lost the focus, so the event is passed on.
        return false;
    }
    auto* taste = static_cast<QKeyEvent*>(event);
    if ((taste->key() == Qt::Key_PageDown || taste->key() == Qt::Key_PageUp) && ui::withoutModifiers(taste)) {
        return typ == QEvent::KeyPress; // the page keys never reach a field
    }
    if (typ == QEvent::KeyRelease) {
        if (taste->key() == Qt::Key_Delete && feld == kontakte::Stichwort && ui::withoutModifiers(taste)) {
            // Index -1 is the state without a keyword, as after opening the window.
            stichwort_->setCurrentIndex(-1);
        }
        return false;
    }
    const QString text = taste->text();
    // Only single printable characters are filtered. Arrows have no text and Backspace or Ctrl
    // combinations give control characters below 32, so editing keys and shortcuts reach the box
    // unchanged.
    if (text.size() != 1 || text.at(0) < QChar(32)) {
        return false;
    }
    const std::optional<QChar> zeichen = kontakte::getippterBuchstabe(feld, text.at(0));
    // No character back means that the field does not take it, and the key is swallowed.
    if (!zeichen) {
        return true;
    }
    // A replaced character is inserted in place of the typed one: a comma in the date becomes a
    // point, a point in a time becomes a colon. Only those three fields replace characters and all
    // of them are line edits, so the cast cannot give null.
    if (*zeichen != text.at(0)) {
        qobject_cast<QLineEdit*>(widget)->insert(QString(*zeichen));
        return true;
    }
    return false;
}

// QDialog would close on the press of Escape, before fensterTaste() could look at escSperre_ on
// the release. Both keys are therefore accepted here without any action.
void KontaktInp::keyPressEvent(QKeyEvent* event)
{
    // Escape is the window's key on release; Enter presses no default button.
    if (event->key() == Qt::Key_Escape || ui::isEnterKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The close button, Escape and the window frame all arrive here, because closing a visible QDialog
// rejects it and that calls done(). The session is null if opening it failed.
void KontaktInp::done(int result)
{
    // An unsaved contact goes with the window, unasked; the rows are closed.
    if (session()) {
        session()->close();
    }
    QDialog::done(result);
}

void KontaktInp::Print_Kontakt_Karteikarte()
{
    ui::runTrapped([this] {
        if (!recordsetOrNull()) {
            ui::information(QStringLiteral("Zuerst einen Datensatz auswählen"));
            return;
        }
        // The card is made from the session's current row, so it shows the stored contact and uses
        // the window title for the customer.
        kontaktdruck::druckeKarte(*job_, *recordsetOrNull(), windowTitle(), this);
    });
}

// The dialog answers through the global state, so Dialog_Ergebnis is reset first; closing the
// dialog leaves it at 0 and nothing is printed. The inner block destroys the dialog before the
// report starts.
void KontaktInp::Print_Kontakt_Liste()
{
    G().Dialog_Ergebnis = 0;
    {
        DatumAusw7 dialog(firmenDatenbank(), this);
        ui::execModal(dialog);
    }
    if (G().Dialog_Ergebnis == 0)
        return;
    ui::runTrapped([this] {
        kontaktdruck::druckeListe(*job_, firmenDatenbank(),
                                  {kundennummer_, format::CDate(G().Datum_Von), format::CDate(G().Datum_Bis),
                                   G().Auswahl_Stichwort},
                                  windowTitle(), this);
    });
}

} // namespace zv
