/*
 * Runs the entry dialog for one customer document. The constructor builds the pages, ladeBeleg
 * fills the boxes with defaults and the stored header, and InitDaten then binds the extra-cost
 * grid and shows the totals. Positions live in the work table Bestell_Tabelle, from which
 * Berechne_GesamtBetrag recomputes the sums and rebinds the upper grid. GlobalState hands over the
 * mode and takes back the result. The dialog refuses to close until schliesse sets
 * schliessenErlaubt_; brichAb has the stock bookings reversed before it calls schliesse.
 */
#include "documents/BestellInp.h"

#include "app/firm_session.h"
#include "app/firm_settings.h"
#include "app/global_state.h"
#include "documents/arbeitstabelle.h"
#include "documents/beleg_abbrechen.h"
#include "documents/beleg_laden.h"
#include "documents/beleg_summen.h"
#include "documents/mitteilung_text.h"
#include "platform/format/date_text.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zv
{

namespace
{

// The first field of every row of a code table, in stored order, as a list's entries.
void fuelleListe(QComboBox* box, const QString& sql)
{
    box->clear();
    for (const db::Row& z : firmenDatenbank().query(sql))
        box->addItem(z.value(0).toString());
    // Qt selects the first entry added to an empty combo box, so the choice is taken back and the
    // list starts with nothing chosen.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

} // namespace

QString BestellInp::textOf(const QWidget* box)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(box))
        return edit->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return text->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    // A null pointer or another kind of widget ends here and counts as empty text.
    return {};
}

// In a combo box only the edit text changes, not the chosen entry, and a box that is not editable
// ignores the call. Entries that must be chosen, such as the seller, are therefore set by index.
void BestellInp::setTextOf(QWidget* box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setEditText(text);
}

BestellInp::BestellInp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BestellInp"));
    setWindowTitle(QStringLiteral("Bestellung/Vendrak"));
    auto* layout = new QVBoxLayout(this);
    sevgrid1 = new ui::BoundGrid(this);
    sevgrid1->setObjectName(QStringLiteral("sevgrid1"));
    sevgrid1->setHeaderSortEnabled(false);
    layout->addWidget(sevgrid1, 1);
    seiten_ = new QStackedWidget(this);
    auto* positionen = new QWidget(seiten_);
    auto* kopf = new QWidget(seiten_);
    buildPositionsPage(positionen);
    buildHeaderPage(kopf);
    seiten_->addWidget(positionen);
    seiten_->addWidget(kopf);
    layout->addWidget(seiten_);
    ui::installKeyNavigation(this);
    // ladeBeleg writes into the boxes of both pages, so it follows the two build calls. InitDaten
    // comes last because its totals read the partial payments that ladeBeleg fills in.
    ladeBeleg();
    ui::runTrapped([this] { InitDaten(); });
}

BestellInp::~BestellInp() = default;

int BestellInp::shownPanel() const
{
    // The header page was added second and so has index 1. On the positions page the index of the
    // inner panel stack, 0 to 3, is the answer.
    return seiten_->currentIndex() == 1 ? 4 : panels_->currentIndex();
}

// ---- The load ----

void BestellInp::ladeBeleg()
{
    GlobalState& g = G();
    schliessenErlaubt_ = false;
    g.Einfuege_Modus = false;
    g.Neu_Modus = true;
    g.Edit_Modus = false;
    g.Auswahl_Artikel.clear();
    g.Auswahl_Preis.clear();
    // Mode and number are copied from the globals once. The rest of the load and the later cancel
    // read this copy, so a change to the globals in the meantime does not switch the document they
    // work on.
    auftrag_ = {g.Beleg_Art,         g.Beleg_Nummer,         g.Beleg_Bearbeiten,
                g.Beleg_Duplizieren, g.Beleg_Sammelrechnung, g.Akt_Kundennummer};
    for (QLabel* label : Label10)
        label->setText(QStringLiteral("0,00"));
    ui::runTrapped([&] {
        db::Database& db = firmenDatenbank();
        // Only a document without a number starts with an emptied work table; with a number, the
        // rows already in it are kept.
        if (auftrag_.nummer.isEmpty())
            belege::leereArbeitstabelle(db);
        naechstePositionsnummer_ = belege::naechstePositionsnummer(db);
        g.Naechste_Positionsnummer = naechstePositionsnummer_;
        ladeFeldnamen();
        ladeListen();
        liesSteuersaetze(db);
        // Defaults are written first. The stored header further down replaces most of them only
        // where it holds a value, so this order must stay.
        setTextOf(Text5(1), format::dateText(QDate::currentDate()));
        const std::array<QString, 4> anschrift = {g.Beleg_Anschrift1, g.Beleg_Anschrift2, g.Beleg_Anschrift3,
                                                  g.Beleg_Anschrift4};
        for (std::size_t i = 0; i < 4; ++i)
            Text6[i]->setText(anschrift[i]);
        const QVariant tage =
            db.scalar(QStringLiteral("SELECT \"Anz_Tage4\" FROM \"Mahntage_Tabelle\" LIMIT 1"));
        // NULL counts as 0 days, and then the box gets no default date. With 14 days, a document
        // of type 2 opened on 1 March is offered 15 March.
        const int zahlungsfrist = tage.isNull() ? 0 : tage.toInt();
        if (auftrag_.art == 2 && zahlungsfrist > 0)
            setTextOf(Text5(3), format::dateText(QDate::currentDate().addDays(zahlungsfrist)));
        // The discount handed over goes into the article panel and the manual panel alike, so a
        // position entered in either starts with it.
        if (!g.Auswahl_Rabatt.isEmpty()) {
            setTextOf(Text1(13), g.Auswahl_Rabatt);
            setTextOf(Text2(12), g.Auswahl_Rabatt);
        }
        // Type 1 has a counter of its own; the other types share AktRechnNummer. The number is
        // only read here, not reserved, and the load does not advance the counter.
        const QString zaehler =
            auftrag_.art == 1 ? QStringLiteral("AktAngebotNummer") : QStringLiteral("AktRechnNummer");
        const QString naechsteNummer =
            db.scalar(QStringLiteral("SELECT \"%1\" FROM \"Version_Tabelle\" LIMIT 1").arg(zaehler))
                .toString();
        // When editing, the box waits for the stored number. If the header is not found, it does
        // not show a fresh number as if it belonged to the document.
        if (!auftrag_.bearbeiten)
            setTextOf(Text5(2), naechsteNummer);
        if (!auftrag_.nummer.isEmpty()) {
            const std::optional<belege::Belegkopf> k = belege::liesBelegkopf(db, auftrag_.nummer);
            if (!k) {
                Fehler_Anzeigen(error_numbers::database::NoCurrentRecord,
                                QStringLiteral("Kein aktueller Datensatz."));
            } else {
                Check5->setChecked(k->bezahlt);
                // An empty stored value leaves the default standing, for example today's date in
                // box 1.
                const auto setzeWenn = [&](int feld, const QString& wert) {
                    if (!wert.isEmpty())
                        setTextOf(Text5(feld), wert);
                };
                setzeWenn(8, k->zahlungsdatum);
                setzeWenn(9, k->zahlungsweg);
                setzeWenn(0, k->bestelldatum);
                setzeWenn(1, k->rechnungsdatum);
                // A copy is offered the next number of the counter, never its model's (taken) number.
                setTextOf(Text5(2), auftrag_.duplizieren ? naechsteNummer : k->nummer);
                setzeWenn(3, k->zahlungsziel);
                setzeWenn(4, k->lieferbedingung);
                setzeWenn(5, k->versandart);
                setzeWenn(6, k->zahlungsbedingung);
                auto* verkaeufer = static_cast<QComboBox*>(Text5(7));
                // A stored GUID decides alone: if it matches no seller, none is chosen and the
                // stored name is not tried. The name is looked up only in a header without a GUID,
                // and findText returns -1 for an unknown name, which again means no choice.
                const auto guid = std::find(List1.begin(), List1.end(), k->verkaeuferGuid);
                if (!k->verkaeuferGuid.isEmpty() && guid != List1.end())
                    verkaeufer->setCurrentIndex(static_cast<int>(guid - List1.begin()));
                else if (k->verkaeuferGuid.isEmpty() && !k->verkaeufer.isEmpty())
                    verkaeufer->setCurrentIndex(verkaeufer->findText(k->verkaeufer));
                setzeWenn(10, k->mitteilung);
                // Payment i has its amount in box 11 + 2i and its text in box 12 + 2i, so i = 2
                // fills boxes 15 and 16.
                for (int i = 0; i < 3; ++i) {
                    setzeWenn(11 + 2 * i, k->teilzahlungBrutto[static_cast<std::size_t>(i)]);
                    setzeWenn(12 + 2 * i, k->teilzahlungText[static_cast<std::size_t>(i)]);
                }
            }
        }
    });
    // Comes after the stored header, so that a message saved with the document is not replaced. A
    // box holding only blanks counts as empty.
    if (textOf(Text5(10)).trimmed().isEmpty())
        Load_Mitteilung_Text();
    if (auftrag_.art == 1) {
        Label5Nummer[1]->setText(QStringLiteral("Angebotdatum:"));
        Label5Nummer[2]->setText(QStringLiteral("Angebotnummer:"));
    }
}

// Has to run before the stored header is written into the boxes, because filling a list clears its
// box.
void BestellInp::ladeListen()
{
    const QString einheit = QStringLiteral("SELECT \"Masseinheit\" FROM \"Einheit_Tabelle\" ORDER BY rowid");
    const QString groesse = QStringLiteral("SELECT \"Groesse\" FROM \"Groesse_Tabelle\" ORDER BY rowid");
    const QString farbe = QStringLiteral("SELECT \"Farbe\" FROM \"Farben_Tabelle\" ORDER BY rowid");
    // The casts are not checked at run time, so these indexes must stay combo boxes when a page is
    // changed. The manual panel has the same fields one index lower: the unit is box 4 in the
    // article panel and box 3 here.
    fuelleListe(static_cast<QComboBox*>(Text1(4)), einheit);
    fuelleListe(static_cast<QComboBox*>(Text1(6)), groesse);
    fuelleListe(static_cast<QComboBox*>(Text1(7)), farbe);
    fuelleListe(static_cast<QComboBox*>(Text2(3)), einheit);
    fuelleListe(static_cast<QComboBox*>(Text2(5)), groesse);
    fuelleListe(static_cast<QComboBox*>(Text2(6)), farbe);
    fuelleListe(static_cast<QComboBox*>(Text5(4)),
                QStringLiteral("SELECT \"Lieferbedingung\" FROM \"Lieferbed_Tabelle\" ORDER BY \"Nummer\""));
    fuelleListe(static_cast<QComboBox*>(Text5(5)),
                QStringLiteral("SELECT \"Versandart\" FROM \"Versandart_Tabelle\" ORDER BY \"Nummer\""));
    fuelleListe(static_cast<QComboBox*>(Text5(6)),
                QStringLiteral(
                    "SELECT \"Zahlungsbedingung\" FROM \"Zahlbed_Tabelle\" ORDER BY \"Zahlungsbedingung\""));
    fuelleListe(
        static_cast<QComboBox*>(Text5(9)),
        QStringLiteral("SELECT \"Zahlungsweg\" FROM \"Zahlungsweg_Tabelle\" ORDER BY \"Zahlungsweg\""));
    auto* verkaeufer = static_cast<QComboBox*>(Text5(7));
    verkaeufer->clear();
    // List1 is filled in the same pass as the seller box, so entry i of the box belongs to
    // List1[i]. Sorting or extending only one of them would pair sellers with the wrong GUID.
    List1.clear();
    for (const db::Row& z :
         firmenDatenbank().query(QStringLiteral("SELECT \"Name\", \"Vorname\", \"GUID_IdentNr\" FROM "
                                                "\"Mitarbeiter_Tabelle\" ORDER BY \"Name\", \"Vorname\""))) {
        const QString vorname = z.value(1).toString();
        verkaeufer->addItem(vorname.isEmpty() ? z.value(0).toString()
                                              : z.value(0).toString() + ' ' + vorname);
        List1.push_back(z.value(2).toString());
    }
    verkaeufer->setCurrentIndex(-1);
}

void BestellInp::InitDaten()
{
    // findChild returns null when no label has this object name, and the result is used unchecked.
    // The pages must therefore keep labels named Label7 and Label8.
    findChild<QLabel*>(QStringLiteral("Label7"))
        ->setText(QStringLiteral("Preisangaben: ") + G().Fakturierungsart);
    findChild<QLabel*>(QStringLiteral("Label8"))->setText(QStringLiteral("Währung: ") + G().Homewaehrung);
    sevGrid2->bind(firmenDatenbank(),
                   {QStringLiteral("SELECT * FROM \"Versandkosten_Tabelle\" ORDER BY \"Bezeichnung\"")});
    sevGrid2->setColumnWidthTwips(0, 4000);
    // Width 0 hides the column but leaves its value in the bound rows.
    sevGrid2->setColumnWidthTwips(1, 0);
    sevGrid2->setColumnWidthTwips(2, 1200);
    sevGrid2->setColumnCaption(2, QStringLiteral("Betrag"));
    Berechne_GesamtBetrag();
}

// ---- Totals and grid ----

void BestellInp::Berechne_GesamtBetrag()
{
    // The sums come from the work table and the three payment boxes, so both must be up to date
    // before the call. A payment that is no number raises an error before the first label is set,
    // which leaves labels and grid as they were.
    ui::runTrapped([this] {
        db::Database& db = firmenDatenbank();
        const belege::Belegsummen summen =
            belege::berechneArbeitssummen(db, {textOf(Text5(11)), textOf(Text5(13)), textOf(Text5(15))});
        Label10[0]->setText(belege::summenText(summen.netto));
        Label10[1]->setText(belege::summenText(summen.mwst));
        Label10[2]->setText(belege::summenText(summen.faellig));
        sevgrid1->bind(db,
                       {QStringLiteral("SELECT * FROM \"Bestell_Tabelle\" ORDER BY \"Positionsnummer\"")});
        const bool netto = G().Fakturierungsart == QStringLiteral("Netto");
        // One width for each column of the work table, in table order because of the SELECT *.
        // Just one of columns 14 and 15 is visible: "Netto" shows 14 and hides 15, while any other
        // setting does the reverse.
        const int breiten[20] = {
            1600, 2800, 3500, 700, 0, 0, 0, 0, 0, 0, 0, 1100, 1000, 1000, netto ? 1400 : 0, netto ? 0 : 1400,
            0,    0,    0,    0};
        for (int spalte = 0; spalte < 20; ++spalte)
            sevgrid1->setColumnWidthTwips(spalte, breiten[spalte]);
        sevgrid1->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        sevgrid1->setColumnCaption(11, QStringLiteral("Einzelpreis"));
        sevgrid1->setColumnMask(11, QStringLiteral("#,##0.00"));
        sevgrid1->setColumnCaption(12, QStringLiteral("Mwst(%)"));
        sevgrid1->setColumnCaption(13, QStringLiteral("Rabatt(%)"));
        sevgrid1->setColumnCaption(14, QStringLiteral("Gesamt netto"));
        sevgrid1->setColumnCaption(15, QStringLiteral("Gesamt brutto"));
        sevgrid1->setCurrentRecordRow(-1);
    });
}

// ---- Closing ----

void BestellInp::closeEvent(QCloseEvent* event)
{
    // Closing the window directly would skip both the save and the reversal of the stock bookings,
    // so the event is ignored until schliesse has set the flag.
    if (schliessenErlaubt_)
        event->accept();
    else
        event->ignore();
}

void BestellInp::reject()
{
    // Qt calls reject for the Escape key too, so the same flag guards this way out.
    if (schliessenErlaubt_)
        QDialog::reject();
}

// Delete in the seller list removes the choice, so the document is stored without a seller.
bool BestellInp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text5(7) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        static_cast<QComboBox*>(Text5(7))->setCurrentIndex(-1);
        // True ends the event here, so the key does not also edit the box's text.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The captions of the article fields that the firm renamed (unit to free field 3), with a colon.
void BestellInp::ladeFeldnamen()
{
    const std::vector<db::Row> zeilen = firmenDatenbank().query(
        QStringLiteral("SELECT \"Freifeld\" FROM \"Freifeld_Tabelle2\" ORDER BY rowid LIMIT 7"));
    // With fewer than seven rows, the remaining entries keep the names already in the global
    // state.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        G().Freifelder_Artikel[i] = zeilen[i].value(0).toString();
    for (std::size_t i = 0; i < 7; ++i) {
        QString name = G().Freifelder_Artikel[i];
        if (name.isEmpty())
            continue;
        if (!name.endsWith(QLatin1Char(':')))
            name += QLatin1Char(':');
        // Entry 0 captions article label 4 and manual label 3, entry 6 labels 10 and 9. "Farbe"
        // becomes "Farbe:", a name that already ends in a colon stays as it is, and an empty one
        // leaves the built-in caption.
        label1_[4 + i]->setText(name);
        label2_[3 + i]->setText(name);
    }
}

void BestellInp::schliesse(int ergebnis)
{
    G().Neu_Modus = false;
    G().Edit_Modus = false;
    G().Dialog_Ergebnis = ergebnis;
    // Set before done, so that neither closeEvent nor reject can turn the closing down. Only
    // result 1 counts as accepted.
    schliessenErlaubt_ = true;
    done(ergebnis == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void BestellInp::brichAb()
{
    if (ui::showMessage({.text = QStringLiteral("Bestelleingabe abbrechen ?"),
                         .buttons = ui::MessageButtons::YesNo}) != ui::MessageButton::Yes)
        return;
    // Runs before the dialog closes, because the reversal reads the quantities from the work table
    // and the mode from auftrag_. Answering No leaves both untouched.
    ui::runTrapped([this] { belege::brichBelegAb(firmenDatenbank(), auftrag_); });
    schliesse(0);
}

void zeigeBestellInp(QWidget* parent)
{
    // The dialog lives only for this call, so its result reaches the caller through the globals.
    BestellInp editor(parent);
    ui::execModal(editor);
}

} // namespace zv
