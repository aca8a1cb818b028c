/*
 * Builds the employee entry window and keeps what it shows in step with its record session. The
 * constructor creates the widgets first, then the menus, toolbar and layout, then loads lists and
 * captions, and opens the employees last. Menu items and toolbar buttons register a callback under
 * their object name and call Befehl with that name when triggered. A row travels from the
 * session's recordset into the boxes through ShowCurrentRecord; the typed texts travel to the save
 * rules through eingabe. showMode switches between browsing and editing by asking rowInHand.
 */
#include "masterdata/VerkInp.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/firm_settings.h"
#include "app/global_state.h"
#include "app/main_toolbar.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/kunden_regeln.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/record_window_spec.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/format/date_text.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/record_editor_fields.h"
#include "platform/ui/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace zv
{

namespace
{
// Captions are indexed by box number, so moving one here means moving its number too. Anzahl_Boxen
// fixes the array size, and a missing entry at the end would leave a null pointer.
// ladeBeschriftungen can later replace some of these texts.
const char* const mitarbeiterBeschriftungen[mitarbeiter::Anzahl_Boxen] = {
    "Mitarbeiter-Nr.:", "Name:",        "Vorname:",       "Zusatz:",
    "Strasse:",         "Land /",       "Postlz.:",       "Ort:",
    "Anrede:",          "Briefanrede:", "Familienstand:", "Geburtsdatum:",
    "Telefon1:",        "Telefon2:",    "Handy:",         "Telefax:",
    "E-Mail:",          "Provision:",   "Provision auf:", "Fällig bei:",
    "Freifeld1:",       "Freifeld2:",   "Gruppe:",        "Stichwort:",
    "Freifeld3:",       "Freifeld4:",   "Freifeld5:",     "Datum:",
    "Kontoinhaber:",    "IBAN:",        "BIC:",           "Bank:",
    "Bemerkung:"};
} // namespace

// The rules receive a callback instead of texts, so each call reads the boxes as they stand at
// that moment. The rules object is constructed before any box exists, so the callback must not run
// until buildBoxes has finished.
VerkInp::VerkInp(QWidget* parent)
    : QDialog(parent), ui::RecordWindow(static_cast<QWidget&>(*this)), regeln_([this] { return eingabe(); })
{
    setObjectName(QStringLiteral("VerkInp"));
    setWindowTitle(QStringLiteral("Mitarbeiter/Verkäufer"));
    listLabel1_ = new report::ReportControl(this);
    buildBoxes();
    buildMenus();
    buildToolbar();
    buildLayout();
    setzeDialogFarbe(this);
    // showMode dereferences the boxes, the toolbar, the buttons and the top-level menu actions, so
    // it can run only after all the build steps.
    showMode();
    // The sort order has to be read before the label shows it and before oeffneMitarbeiter passes
    // it to the session.
    Load_Sort_Conf();
    zeigeSortierung();
    for (const auto& [box, liste] :
         {std::pair{mitarbeiter::Familienstand, &mitarbeiter::familienstaende()},
          std::pair{mitarbeiter::Provision_auf, &mitarbeiter::provisionsgrundlagen()},
          std::pair{mitarbeiter::Faellig_bei, &mitarbeiter::faelligkeiten()}}) {
        qobject_cast<QComboBox*>(boxes_[std::size_t(box)])->addItems(*liste);
    }
    // The banks, the captions and the table lists are trapped separately, so an error in one does
    // not cancel the next. The four table lists share one trap: if the second fails, the third and
    // fourth stay unfilled.
    ui::runTrapped([this] { ladeBanken(); });
    ui::runTrapped([this] { ladeBeschriftungen(); });
    ui::runTrapped([this] {
        ladeListe(mitarbeiter::Anrede, QStringLiteral("Anrede_Tabelle"), QStringLiteral("Anrede_Index"));
        ladeListe(mitarbeiter::Briefanrede, QStringLiteral("Briefanr_Tabelle"),
                  QStringLiteral("BriefAnr_Index"));
        ladeListe(mitarbeiter::Gruppe, QStringLiteral("M_Grname_Tabelle"), QStringLiteral("M_Grname_Index"));
        ladeListe(mitarbeiter::Stichwort, QStringLiteral("M_Stichw_Tabelle"),
                  QStringLiteral("M_Stichw_Index"));
    });
    oeffneMitarbeiter();
    // The combo holds only the fields offered for the quick search. The index set afterwards
    // counts the entries just added, not the box numbers.
    for (int feld : employeeKind().quickSearchPositions) {
        combo2_->addItem(employeeKind().fieldName(feld));
    }
    combo2_->setCurrentIndex(employeeKind().quickSearchChosen);
    // The filter is installed on the application, so it also receives events for objects outside
    // this window; eventFilter has to tell them apart by the watched object.
    qApp->installEventFilter(this);
    ui::centreOnScreen(this);
}

VerkInp::~VerkInp()
{
    // The application object outlives this window, so the filter is withdrawn before the members
    // it may use are destroyed.
    qApp->removeEventFilter(this);
}

// Fills boxes_ and labels_ for every number from 0 to 32, so later code indexes them without a
// null check. The kind of widget depends on the number: text memo for the remark, combo box for a
// list, line edit otherwise. Other methods cast list boxes to QComboBox unchecked and therefore
// rely on istListe being true for those numbers.
void VerkInp::buildBoxes()
{
    for (int box = 0; box < mitarbeiter::Anzahl_Boxen; ++box) {
        QWidget* widget = nullptr;
        if (box == mitarbeiter::Bemerkung) {
            auto* memo = new QPlainTextEdit(this);
            // Without this the Tab key would insert a tab character into the remark instead of
            // moving on to the next widget.
            memo->setTabChangesFocus(true);
            widget = memo;
        } else if (mitarbeiter::istListe(box)) {
            auto* combo = new QComboBox(this);
            combo->setEditable(mitarbeiter::istEditierbareListe(box));
            // By default Enter in an editable combo box adds the typed text to its list; here the
            // list keeps only the loaded entries.
            combo->setInsertPolicy(QComboBox::NoInsert);
            widget = combo;
        } else {
            auto* edit = new QLineEdit(this);
            ui::selectTextOnEntry(edit);
            widget = edit;
        }
        ui::limitToFieldSize(widget, mitarbeiter::maximaleLaenge(box));
        if (mitarbeiter::istGrossschriftbox(box)) {
            ui::markAsUpperCaseField(widget);
        }
        widget->setObjectName(QStringLiteral("Text1_%1").arg(box));
        ui::readableWhenDisabled(widget);
        boxes_[std::size_t(box)] = widget;
        labels_[std::size_t(box)] = new QLabel(QString::fromUtf8(mitarbeiterBeschriftungen[box]), this);
        labels_[std::size_t(box)]->setBuddy(widget);
    }
    // activated is emitted only when the user picks an entry, so showing a record, which sets the
    // bank by program, does not run bankGewaehlt.
    connect(qobject_cast<QComboBox*>(boxes_[mitarbeiter::Bank]), &QComboBox::activated, this,
            &VerkInp::bankGewaehlt);
    // Tab order: the field order, the bank block as account holder, BIC, bank, IBAN, remark.
    std::vector<int> folge;
    // Boxes 0 to 28 follow their numbers, then come 30, 31, 29 and 32. Each box is linked to its
    // predecessor, so the pairs have to be set from front to back.
    for (int box = 0; box <= mitarbeiter::Kontoinhaber; ++box) {
        folge.push_back(box);
    }
    folge.insert(folge.end(),
                 {mitarbeiter::BIC, mitarbeiter::Bank, mitarbeiter::IBAN, mitarbeiter::Bemerkung});
    for (std::size_t i = 1; i < folge.size(); ++i) {
        setTabOrder(boxes_[std::size_t(folge[i - 1])], boxes_[std::size_t(folge[i])]);
    }

    combo2_ = new QComboBox(this);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    text3_ = new QLineEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    ui::selectTextOnEntry(text3_);
    // textChanged fires for each changed character and also for changes made by program, so every
    // alteration of the text starts a new search.
    connect(text3_, &QLineEdit::textChanged, this,
            [this] { ui::runTrapped([this] { schnellsucheAusfuehren(); }); });
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    datensatzLabel_ = new QLabel(this);
    datensatzLabel_->setObjectName(QStringLiteral("Datensatz_Label"));
    for (std::size_t i = 0; i < label3_.size(); ++i) {
        label3_[i] = new QLabel(this);
        label3_[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
    }
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    emailButton_ = new QPushButton(QStringLiteral("E-Mail schicken"), this);
    emailButton_->setObjectName(QStringLiteral("EMailButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an entry box
    // would then press one of them.
    for (QPushButton* knopf : {saveButton_, cancelButton_, emailButton_}) {
        knopf->setAutoDefault(false);
    }
    // Afterwards the focus moves from the button to the window itself, so the next keys arrive at
    // the window's own key handling.
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        SaveDaten();
        setFocus();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        CancelDaten();
        setFocus();
    });
    connect(emailButton_, &QPushButton::clicked, this, &VerkInp::EMailDaten);
}

void VerkInp::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    struct Punkt {
        const char* name;
        const char* titel;
        std::function<void()> befehl;
    };
    // Builds one menu and enters each item twice under its object name: the action in aktionen_,
    // the callback in befehle_. A separator precedes each item except the first.
    const auto menue = [this](const char* name, const char* titel, const std::vector<Punkt>& punkte) {
        QMenu* m = menuBar_->addMenu(QString::fromUtf8(titel));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        bool erster = true;
        for (const Punkt& punkt : punkte) {
            if (!erster) {
                m->addSeparator();
            }
            erster = false;
            QAction* a = m->addAction(QString::fromUtf8(punkt.titel));
            a->setObjectName(QString::fromLatin1(punkt.name));
            aktionen_.insert(a->objectName(), a);
            befehle_.insert(a->objectName(), punkt.befehl);
            // The connection captures its own copy of the name, because punkt belongs to a list
            // that is gone once the call returns.
            const QString befehl = a->objectName();
            connect(a, &QAction::triggered, this, [this, befehl] { Befehl(befehl); });
        }
        // The menu's own action is stored as well, so that showMode can disable the whole menu by
        // its name.
        aktionen_.insert(QString::fromLatin1(name), m->menuAction());
    };
    menue("mnuMitarbeiter", "Mitarbeiter/Verkäufer",
          {{"mnuMitarbeiterAdd", "&Hinzufügen", [this] { AddDaten(); }},
           {"mnuMitarbeiterEdit", "Ä&ndern", [this] { EditDaten(); }},
           {"mnuMitarbeiterDel", "&Löschen", [this] { DelDaten(); }},
           {"mnuMitarbeiterSort", "Sortieren", [this] { SortDaten(); }},
           {"mnuMitarbeiterView", "Überblick", [this] { ListAdressen(); }},
           {"mnuMitarbeiterFirst", "Erster Datensatz", [this] { FirstDaten(); }},
           {"mnuMitarbeiterPrev", "Vorheriger Datensatz", [this] { PrevDaten(); }},
           {"mnuMitarbeiterNext", "Nächster Datensatz", [this] { NextDaten(); }},
           {"mnuMitarbeiterLast", "Letzter Datensatz", [this] { LastDaten(); }}});
    menue("mnuForm", "&Formulare",
          {{"mnuFormPrint1", "Etiketten", [this] { Etiketten_Auswahl(); }},
           {"mnuFormPrint2", "Listen", [this] { Listen_Auswahl(); }},
           {"mnuFormPrint3", "Formulare", [this] { Formular_Auswahl(); }}});
    menue("mnuStamm", "&Stammdaten",
          {{"mnuStammGruppen", "Gruppennamen", [this] { Gruppennamen(); }},
           {"mnuStammStichworte", "Stichworte", [this] { Stichworte(); }},
           {"mnuStammFreifeld", "Freifeld-Namen", [this] { FeldnamenAendern(); }},
           {"mnuStammSerienMail", "Serien- E-Mail", [this] { SerienMail(); }}});
    // This entry sits directly on the menu bar without a submenu, so the helper does not fit and
    // the registration is repeated by hand.
    QAction* beenden = menuBar_->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("mnuBeenden"));
    aktionen_.insert(beenden->objectName(), beenden);
    // Leaving through close sends a close event, so closeEvent can ask its question first.
    befehle_.insert(beenden->objectName(), [this] { close(); });
    connect(beenden, &QAction::triggered, this, [this] { Befehl(QStringLiteral("mnuBeenden")); });
}

void VerkInp::buildToolbar()
{
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    struct Knopf {
        const char* schluessel;
        const char* tip;
        int gruppe;
        std::function<void()> befehl;
    };
    // Buttons share aktionen_ and befehle_ with the menu items, so a key equal to a menu name
    // would replace that entry. Buttons of one group must stand next to each other, because
    // separators are set wherever the group number changes.
    const Knopf knoepfe[] = {
        {"AddKey", "Datensatz hinzufügen", 1, [this] { AddDaten(); }},
        {"EditKey", "Datensatz ändern", 1, [this] { EditDaten(); }},
        {"DelKey", "Datensatz löschen", 1, [this] { DelDaten(); }},
        {"SortKey", "Daten sortieren nach...", 2, [this] { SortDaten(); }},
        {"ViewKey", "Überblick", 2, [this] { ListAdressen(); }},
        {"EtikettKey", "Etikett drucken", 3, [this] { Print_Adressetikett(); }},
        {"DatumKey", "Kalender einblenden", 4,
         [this] { oeffneOderMelde(QStringLiteral("frmKalender"), {}); }},
        {"FirstKey", "Erster Datensatz", 5, [this] { FirstDaten(); }},
        {"PrevKey", "Vorheriger Datensatz", 5, [this] { PrevDaten(); }},
        {"NextKey", "Nächster Datensatz", 5, [this] { NextDaten(); }},
        {"LastKey", "Letzter Datensatz", 5, [this] { LastDaten(); }},
        {"EndKey", "Zurück zum Hauptmenü", 6, [this] { close(); }},
    };
    // Starting with the first button's group keeps a separator from leading the bar. Going from
    // ViewKey (2) to EtikettKey (3) sets one; the six groups give five separators in all.
    int gruppe = 1;
    for (const Knopf& knopf : knoepfe) {
        if (knopf.gruppe != gruppe) {
            toolbar_->addSeparator();
        }
        gruppe = knopf.gruppe;
        const QString schluessel = QString::fromLatin1(knopf.schluessel);
        QAction* a =
            toolbar_->addAction(werkzeugknopfBild(schluessel, style()), QString::fromUtf8(knopf.tip));
        a->setObjectName(schluessel);
        a->setToolTip(QString::fromUtf8(knopf.tip));
        aktionen_.insert(schluessel, a);
        befehle_.insert(schluessel, knopf.befehl);
        connect(a, &QAction::triggered, this, [this, schluessel] { Befehl(schluessel); });
    }
}

void VerkInp::buildLayout()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(menuBar_);
    haupt->setSpacing(6);
    haupt->addWidget(toolbar_);

    // Boxes for up to 12 characters are held at their minimum width, while longer ones may grow
    // with the column: a date of 10 stays narrow, a name of 30 stretches. The maximum is copied
    // from the minimum, so widenForCharacters has to come first.
    const auto breite = [this](int box, int zeichen) {
        ui::widenForCharacters(boxes_[std::size_t(box)], zeichen);
        if (zeichen <= 12) {
            boxes_[std::size_t(box)]->setMaximumWidth(boxes_[std::size_t(box)]->minimumWidth());
        }
    };
    const auto zeile = [&](QGridLayout* raster, int row, int box, int zeichen) {
        raster->addWidget(labels_[std::size_t(box)], row, 0);
        // The same limit of 12 decides the alignment. A narrow box is placed at the left of its
        // cell, since it could not fill it; a wide one gets no alignment and takes the full width.
        raster->addWidget(boxes_[std::size_t(box)], row, 1, zeichen <= 12 ? Qt::AlignLeft : Qt::Alignment());
        breite(box, zeichen);
    };

    // The left column: number, address, personal data and the ways to reach the employee.
    auto* links = new QGroupBox(QStringLiteral("Person"), this);
    auto* l = new QGridLayout(links);
    l->setVerticalSpacing(4);
    int row = 0;
    zeile(l, row++, mitarbeiter::Mitarbeiternummer, 15);
    for (int box : {int(mitarbeiter::Name), int(mitarbeiter::Vorname), int(mitarbeiter::Zusatz),
                    int(mitarbeiter::Strasse)}) {
        zeile(l, row++, box, 30);
    }
    {
        auto* landPlz = new QHBoxLayout;
        landPlz->addWidget(boxes_[mitarbeiter::Land]);
        landPlz->addWidget(labels_[mitarbeiter::Plz]);
        landPlz->addWidget(boxes_[mitarbeiter::Plz]);
        landPlz->addStretch();
        // The country label and the shared line of country and postal code belong to one grid row,
        // so row advances only with the second call. The e-mail and commission lines below work
        // the same way.
        l->addWidget(labels_[mitarbeiter::Land], row, 0);
        l->addLayout(landPlz, row++, 1);
        breite(mitarbeiter::Land, 5);
        breite(mitarbeiter::Plz, 8);
    }
    zeile(l, row++, mitarbeiter::Ort, 30);
    zeile(l, row++, mitarbeiter::Anrede, 20);
    zeile(l, row++, mitarbeiter::Briefanrede, 30);
    zeile(l, row++, mitarbeiter::Familienstand, 20);
    zeile(l, row++, mitarbeiter::Geburtsdatum, 10);
    auto* erreichbarkeit = new QLabel(QStringLiteral("<b>Erreichbarkeit</b>"), this);
    l->addWidget(erreichbarkeit, row++, 0, 1, 2);
    for (int box : {int(mitarbeiter::Telefon1), int(mitarbeiter::Telefon2), int(mitarbeiter::Handy),
                    int(mitarbeiter::Telefax)}) {
        zeile(l, row++, box, 20);
    }
    {
        auto* mail = new QHBoxLayout;
        mail->addWidget(boxes_[mitarbeiter::E_Mail], 1);
        mail->addWidget(emailButton_);
        l->addWidget(labels_[mitarbeiter::E_Mail], row, 0);
        l->addLayout(mail, row++, 1);
        breite(mitarbeiter::E_Mail, 26);
    }
    l->setColumnStretch(1, 1);
    // Here row is one past the last used row; that empty row takes the spare height and keeps the
    // boxes together at the top.
    l->setRowStretch(row, 1);

    // The right column: commission, free fields, bank and remark.
    auto* rechts = new QGroupBox(QStringLiteral("Provision und weitere Angaben"), this);
    auto* r = new QGridLayout(rechts);
    r->setVerticalSpacing(4);
    // The right column has its own grid, so the count starts again at zero.
    row = 0;
    {
        auto* provision = new QHBoxLayout;
        provision->addWidget(boxes_[mitarbeiter::Provision]);
        provision->addWidget(new QLabel(QStringLiteral("%"), this));
        provision->addStretch();
        r->addWidget(labels_[mitarbeiter::Provision], row, 0);
        r->addLayout(provision, row++, 1);
        breite(mitarbeiter::Provision, 7);
    }
    zeile(r, row++, mitarbeiter::Provision_auf, 16);
    zeile(r, row++, mitarbeiter::Faellig_bei, 16);
    for (int box : {int(mitarbeiter::Freifeld1), int(mitarbeiter::Freifeld2), int(mitarbeiter::Gruppe),
                    int(mitarbeiter::Stichwort), int(mitarbeiter::Freifeld3), int(mitarbeiter::Freifeld4),
                    int(mitarbeiter::Freifeld5)}) {
        zeile(r, row++, box, 25);
    }
    zeile(r, row++, mitarbeiter::Datum, 10);
    zeile(r, row++, mitarbeiter::Kontoinhaber, 30);
    zeile(r, row++, mitarbeiter::IBAN, 27);
    zeile(r, row++, mitarbeiter::BIC, 11);
    zeile(r, row++, mitarbeiter::Bank, 30);
    r->addWidget(labels_[mitarbeiter::Bemerkung], row, 0, Qt::AlignTop);
    // Room for three lines of text in the current font, plus 10 pixels.
    boxes_[mitarbeiter::Bemerkung]->setMinimumHeight(3 * fontMetrics().lineSpacing() + 10);
    r->addWidget(boxes_[mitarbeiter::Bemerkung], row++, 1);
    r->setColumnStretch(1, 1);
    // Unlike on the left, row - 1 is the remark's own row, so the spare height goes to the remark
    // box.
    r->setRowStretch(row - 1, 1);

    auto* spalten = new QHBoxLayout;
    spalten->addWidget(links, 1);
    spalten->addWidget(rechts, 1);
    haupt->addLayout(spalten, 1);

    auto* stempel = new QHBoxLayout;
    stempel->addWidget(label3_[0]);
    stempel->addSpacing(24);
    stempel->addWidget(label3_[1]);
    stempel->addStretch();
    stempel->addWidget(label4_);
    stempel->addSpacing(24);
    stempel->addWidget(datensatzLabel_);
    haupt->addLayout(stempel);

    elasticOne6_ = new QWidget(this);
    elasticOne6_->setObjectName(QStringLiteral("ElasticOne6"));
    QHBoxLayout* suche = ui::layOutQuickSearch(elasticOne6_, combo2_, text3_);
    suche->addStretch();
    combo2_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Strasse")) + 60);
    text3_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(20, QLatin1Char('0'))));
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(elasticOne6_, 1);
    leiste->addWidget(saveButton_);
    leiste->addWidget(cancelButton_);
    haupt->addLayout(leiste);
    // showMode hides these three while an employee is edited. Keeping their space reserved stops
    // the boxes from jumping whenever the mode changes.
    for (QWidget* wechselnd : std::initializer_list<QWidget*>{elasticOne6_, emailButton_, toolbar_}) {
        QSizePolicy politik = wechselnd->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        wechselnd->setSizePolicy(politik);
    }
}

// ---- Loading ----

void VerkInp::ladeBanken()
{
    auto* bank = qobject_cast<QComboBox*>(boxes_[mitarbeiter::Bank]);
    bank->clear();
    // Only the bank part of the firm settings is requested. Errors come back in the result and are
    // reported after the list has been filled with whatever was read.
    Firmeneinstellungen geladen = ladeFirmeneinstellungen(firmenDatenbank(), {Firmenteil::Banken});
    bank->addItems(geladen.listen.Banken);
    // Adding entries to an empty combo box makes the first one current, so the selection and the
    // text are reset; otherwise the first bank would look chosen.
    bank->setCurrentIndex(-1);
    bank->setEditText({});
    if (!geladen.fehler.empty()) {
        Fehler_Anzeigen(ladefehlerMeldung(geladen.fehler));
    }
}

// Fills one combo box with the first column of a table, in the order of the given index. The old
// entries go first, so a repeated call does not double them. A null value becomes an empty entry,
// and errors are left to the caller's trap.
void VerkInp::ladeListe(int box, const QString& tabelle, const QString& index)
{
    auto* combo = qobject_cast<QComboBox*>(boxes_[std::size_t(box)]);
    combo->clear();
    const auto rs = firmenDatenbank().openTable(tabelle);
    rs->setIndex(index);
    // An empty table has no first row to move to, so the loop is skipped and the list stays empty.
    if (rs->RecordCount() > 0) {
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
            const QVariant wert = rs->field(0);
            combo->addItem(wert.isNull() ? QString() : wert.toString());
        }
    }
    combo->setCurrentIndex(-1);
    // Only an editable combo box has an edit line whose text could be reset.
    if (combo->isEditable()) {
        combo->setEditText({});
    }
}

// Copies the caption table row by row into the program-wide array, then puts the captions on the
// labels. The row position alone decides which slot a caption fills. With fewer rows than slots,
// the remaining slots keep the values they had.
void VerkInp::ladeBeschriftungen()
{
    auto& beschriftungen = G().Freifelder_Mitarbeiter;
    const auto rs = firmenDatenbank().openTable(employeeKind().captionTable);
    if (rs->RecordCount() > 0) {
        std::size_t k = 0;
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext(), ++k) {
            // A row beyond the last slot ends the method with an error before the label loop, so
            // the labels keep their previous texts although the array is already filled.
            if (k >= beschriftungen.size()) {
                throw db::jetError(db::err::NoCurrentRecord);
            }
            const QVariant wert = rs->field(0);
            beschriftungen[k] = wert.isNull() ? QString() : wert.toString();
        }
    }
    // An empty caption leaves the built-in label text in place. The slot number is not a box
    // number; beschriftetesFeld translates it.
    for (std::size_t k = 0; k < beschriftungen.size(); ++k) {
        if (!beschriftungen[k].isEmpty()) {
            labels_[std::size_t(mitarbeiter::beschriftetesFeld(int(k)))]->setText(beschriftungen[k]);
        }
    }
}

void VerkInp::zeigeSortierung()
{
    label4_->setText(QStringLiteral("Sortierung: ") + G().Sortfolge_Mitarbeiter);
}

// Creates the record session with the current sort order and the save rules, then opens it. The
// order is taken from the global state at this moment.
void VerkInp::oeffneMitarbeiter()
{
    ui::runTrapped([this] {
        makeSession(firmenDatenbank(),
                    recordWindowSpec(employeeKind(), G().Sortfolge_Mitarbeiter,
                                     {.afterSave = record::SessionRules::AfterSave::RememberedRow,
                                      .addAgainAfterSave = true}),
                    regeln_)
            .open();
    });
    // These two calls stand outside the trap, so the count and the boxes are brought up to date
    // even when opening failed.
    showCount();
    ShowCurrentRecord();
}

// ---- Display ----

QString VerkInp::boxText(int box) const
{
    // at throws for a box number outside the array instead of reading past its end.
    return eingabeText(boxes_.at(std::size_t(box)));
}

void VerkInp::setBoxText(int box, const QString& text)
{
    setzeEingabeText(boxes_.at(std::size_t(box)), text);
}

// Takes a snapshot of all box texts, indexed by box number. It holds what is typed at the moment,
// which can differ from the stored row while an employee is edited.
mitarbeiter::Eingabe VerkInp::eingabe() const
{
    mitarbeiter::Eingabe texte;
    for (int box = 0; box < mitarbeiter::Anzahl_Boxen; ++box) {
        texte[std::size_t(box)] = boxText(box);
    }
    return texte;
}

QString VerkInp::aktuelleNummer() const
{
    // The row check comes first because session() can be null and a field can be read only from a
    // current row.
    return hasCurrentRow() ? session()->recordset().field(employeeKind().keyField).toString() : QString();
}

// Empties the two stamp labels along with the boxes, so no date of the previous employee remains
// beside blank fields.
void VerkInp::Clear_DataFields()
{
    for (int box = 0; box < mitarbeiter::Anzahl_Boxen; ++box) {
        setBoxText(box, {});
    }
    for (QLabel* stempel : label3_) {
        stempel->clear();
    }
}

void VerkInp::ShowCurrentRecord()
{
    ui::runTrapped([this] {
        // Null fields are skipped below, so without clearing first they would still show the
        // previous employee's values. It also leaves the window blank when there is no current
        // row.
        Clear_DataFields();
        if (!hasCurrentRow()) {
            return;
        }
        db::Recordset& rs = session()->recordset();
        for (int box = 0; box < mitarbeiter::Anzahl_Boxen; ++box) {
            // The box number is translated into a field name, so the boxes do not depend on the
            // column order of the table.
            const QVariant wert = rs.field(employeeKind().fieldName(box));
            if (wert.isValid() && !wert.isNull()) {
                setBoxText(box, mitarbeiter::istDatumsbox(box) ? format::dateText(wert.toDate())
                                                               : wert.toString());
            }
        }
        // The entry and change stamps are shown in labels only; they are not among the texts that
        // eingabe returns.
        label3_[0]->setText(
            kunden::datumsLabel(QStringLiteral("erfasst am "), rs.field(QStringLiteral("Erfassungsdatum"))));
        label3_[1]->setText(kunden::datumsLabel(QStringLiteral("geändert am "),
                                                rs.field(QStringLiteral("Letzte_Aenderung"))));
    });
}

void VerkInp::showCount()
{
    // The session is tested before it is used, so a missing or unopened session counts as 0
    // records.
    const long anzahl = session() && session()->isOpen() ? session()->count() : 0;
    datensatzLabel_->setText(QStringLiteral("Datensätze: %1").arg(anzahl));
}

// With a row in hand, the boxes are enabled and Save and Cancel appear, while toolbar, quick
// search, e-mail button and menus are hidden or disabled. Without one it is the reverse.
void VerkInp::showMode()
{
    const bool bearbeiten = rowInHand();
    for (QWidget* box : boxes_) {
        box->setEnabled(bearbeiten);
    }
    toolbar_->setVisible(!bearbeiten);
    elasticOne6_->setVisible(!bearbeiten);
    emailButton_->setVisible(!bearbeiten);
    for (const char* menue : {"mnuMitarbeiter", "mnuForm", "mnuStamm", "mnuBeenden"}) {
        // value returns null for an unknown name and the result is used unchecked, so these names
        // must match the ones given in buildMenus.
        aktionen_.value(QString::fromLatin1(menue))->setEnabled(!bearbeiten);
    }
    saveButton_->setVisible(bearbeiten);
    cancelButton_->setVisible(bearbeiten);
}

void VerkInp::focusFirstBox()
{
    // A disabled widget takes no focus, so showMode must have enabled the boxes before this is
    // called.
    boxes_[mitarbeiter::Mitarbeiternummer]->setFocus();
}

// Index -1 means no entry is selected, so a new employee starts without a commission basis, due
// rule, group or keyword.
void VerkInp::newRowBegun()
{
    for (int box : {int(mitarbeiter::Provision_auf), int(mitarbeiter::Faellig_bei), int(mitarbeiter::Gruppe),
                    int(mitarbeiter::Stichwort)}) {
        qobject_cast<QComboBox*>(boxes_[std::size_t(box)])->setCurrentIndex(-1);
    }
}

// ---- Closing ----

void VerkInp::closeEvent(QCloseEvent* event)
{
    // The question can leave the event unaccepted, which keeps the window open; the base class is
    // then not called.
    closeWithQuestion(event);
    if (event->isAccepted()) {
        // For a visible dialog the base class calls reject, which leads to done, where the session
        // is given up.
        QDialog::closeEvent(event);
    }
}

void VerkInp::done(int result)
{
    // An employee in hand is dropped with the window; the program's edit flags are cleared.
    if (session()) {
        // The row in hand has to be given up while the session still exists, so abandon comes
        // before dropSession.
        session()->abandon();
        dropSession();
    }
    QDialog::done(result);
}

} // namespace zv
