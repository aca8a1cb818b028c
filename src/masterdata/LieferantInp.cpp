#include "masterdata/LieferantInp.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/firm_settings.h"
#include "app/global_state.h"
#include "app/main_toolbar.h"
#include "app/nicht_verfuegbar.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/record_window_spec.h"
#include "platform/db/database.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"
#include "platform/ui/record_editor_fields.h"
#include "platform/ui/record_outcome_message.h"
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
#include <QScopeGuard>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace zv
{

using namespace lieferanten;

namespace
{
const QString Rahmentitel = QStringLiteral("Anschrift <---> alternative Anschrift   ");

const char* const Beschriftungen[Anzahl_Boxen] = {"Lieferanten-Nr.:",
                                                  "Kd-Nr. beim Lieferanten:",
                                                  "Name/Firma:",
                                                  "Vorname:",
                                                  "Zusatz:",
                                                  "Strasse:",
                                                  "Land/Postlz.:",
                                                  "",
                                                  "Ort:",
                                                  "Telefon:",
                                                  "Telefax:",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "E-Mail",
                                                  "Internet:",
                                                  "Ansprechpartner:",
                                                  "Anrede:",
                                                  "Kontoinhaber:",
                                                  "IBAN/BIC:",
                                                  "",
                                                  "Bank:",
                                                  "Zahlungsweg:",
                                                  "Währung:",
                                                  "Bemerkung:"};
} // namespace

LieferantInp::LieferantInp(QWidget* parent) : QDialog(parent), ui::RecordWindow(static_cast<QWidget&>(*this))
{
    setObjectName(QStringLiteral("LieferantInp"));
    setWindowTitle(QStringLiteral("Lieferanten"));
    listLabel1_ = new report::ReportControl(this);
    buildBoxes();
    buildMenus();
    buildToolbar();
    buildLayout();
    setzeDialogFarbe(this);
    // This window starts outside search mode: the flag of an earlier opening ends with it.
    G().Suchmodus_Lieferanten = false;
    showMode();
    ui::runTrapped([this] { ladeListen(); });
    G().Sortfolge_Lieferanten = supplierKind().defaultSort;
    Load_SortConf();
    zeigeSortierung();
    oeffneLieferanten();
    for (int feld : supplierKind().quickSearchPositions) {
        combo2_->addItem(supplierKind().fields.at(std::size_t(feld)).Feldname);
    }
    combo2_->setCurrentIndex(supplierKind().quickSearchChosen);
    qApp->installEventFilter(this);
    ui::centreOnScreen(this);
}

LieferantInp::~LieferantInp()
{
    qApp->removeEventFilter(this);
}

void LieferantInp::buildBoxes()
{
    for (int box = 0; box < Anzahl_Boxen; ++box) {
        QWidget* widget = nullptr;
        if (box == Bemerkung) {
            auto* memo = new QPlainTextEdit(this);
            memo->setTabChangesFocus(true);
            widget = memo;
        } else if (istListe(box)) {
            auto* combo = new QComboBox(this);
            combo->setEditable(istEditierbareListe(box));
            combo->setInsertPolicy(QComboBox::NoInsert);
            widget = combo;
        } else {
            widget = new QLineEdit(this);
        }
        ui::limitToFieldSize(widget, maximaleLaenge(box));
        if (istGrossschriftbox(box)) {
            ui::markAsUpperCaseField(widget);
        }
        widget->setObjectName(QStringLiteral("Text1_%1").arg(box));
        ui::readableWhenDisabled(widget);
        boxes_[std::size_t(box)] = widget;
    }
    connect(qobject_cast<QComboBox*>(boxes_[Bank]), &QComboBox::activated, this, &LieferantInp::bankGewaehlt);
    // Tab order: the field order 0 to 30.
    for (int box = 1; box < Anzahl_Boxen; ++box) {
        setTabOrder(boxes_[std::size_t(box - 1)], boxes_[std::size_t(box)]);
    }

    combo2_ = new QComboBox(this);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    text3_ = new QLineEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    ui::selectTextOnEntry(text3_);
    connect(text3_, &QLineEdit::textChanged, this,
            [this] { ui::runTrapped([this] { schnellsucheAusfuehren(); }); });
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    emailButton_ = new QPushButton(QStringLiteral("E-Mail"), this);
    emailButton_->setObjectName(QStringLiteral("EMailButton"));
    emailButton_->setToolTip(QStringLiteral("E-Mail schicken"));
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
    connect(emailButton_, &QPushButton::clicked, this, &LieferantInp::EMailDaten);
}

void LieferantInp::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    struct Punkt {
        const char* name;
        const char* titel;
        std::function<void()> befehl;
    };
    const auto menue = [this](const char* name, const char* titel, const std::vector<Punkt>& punkte) {
        QMenu* m = menuBar_->addMenu(QString::fromUtf8(titel));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        bool erster = true;
        for (const Punkt& punkt : punkte) {
            if (!erster && QLatin1String(name) != QLatin1String("mnuImport")) {
                m->addSeparator();
            }
            erster = false;
            QAction* a = m->addAction(QString::fromUtf8(punkt.titel));
            a->setObjectName(QString::fromLatin1(punkt.name));
            aktionen_.insert(a->objectName(), a);
            befehle_.insert(a->objectName(), punkt.befehl);
            const QString befehl = a->objectName();
            connect(a, &QAction::triggered, this, [this, befehl] { Befehl(befehl); });
        }
        aktionen_.insert(QString::fromLatin1(name), m->menuAction());
        return m;
    };
    menue("mnuLieferant", "&Lieferant",
          {{"mnuLieferantAdd", "&Hinzufügen", [this] { AddDaten(); }},
           {"mnuLieferantEdit", "Ä&ndern", [this] { EditDaten(); }},
           {"mnuLieferantDel", "&Löschen", [this] { DelDaten(); }},
           {"mnuLieferantSort", "Sortieren", [this] { SortDaten(); }},
           {"mnuLieferantView", "Überblick", [this] { ListAdressen(); }},
           {"mnuLieferantFirst", "Erster Datensatz", [this] { FirstDaten(); }},
           {"mnuLieferantPrev", "Vorheriger Datensatz", [this] { PrevDaten(); }},
           {"mnuLieferantNext", "Nächster Datensatz", [this] { NextDaten(); }},
           {"mnuLieferantLast", "Letzter Datensatz", [this] { LastDaten(); }}});
    menue("mnuForm", "&Formulare",
          {{"mnuFormPrint1", "Etiketten", [this] { Etiketten_Auswahl(); }},
           {"mnuFormPrint3", "Listen", [this] { Listen_Auswahl(); }},
           {"mnuFormPrint4", "Formulare", [this] { Formular_Auswahl(); }}});
    menue("mnuBestellung", "&Bestellung",
          {{"mnuBestellInp", "Eingeben", [this] { BestellDaten(); }},
           {"mnuBestellView", "Überblick", [this] { BestellUeberblick(); }},
           {"mnuBestellDesigner", "Formular-Designer für Bestellungen",
            [this] { oeffneMitFirma(QStringLiteral("mnuBestellDesigner"), nichtVerfuegbar::Formulardruck); }},
           {"mnuBestellFormulare", "Voreinstellungen Formulare",
            [this] { oeffneMitFirma(QStringLiteral("LftFormAusw"), nichtVerfuegbar::Formulardruck); }},
           {"mnuBestellMailText", "E-Mail-Text (Formulare)", [this] {
                oeffneOderMelde(QStringLiteral("Lft_MailText"),
                                QString::fromUtf8(nichtVerfuegbar::Mailversand));
            }}});
    std::vector<Punkt> importe;
    const std::pair<const char*, const char*> quellen[] = {
        {"mnuImport1", "MS-Access"},     {"mnuImport2", "dBase III"},    {"mnuImport3", "dBase IV"},
        {"mnuImport4", "dBase 5.0"},     {"mnuImpExcel3", "Excel 3.0"},  {"mnuImpExcel4", "Excel 4.0"},
        {"mnuImpExcel5", "Excel 5.0"},   {"mnuImpExcel97", "Excel 97"},  {"mnuImport5", "Foxpro 2.0"},
        {"mnuImport6", "Foxpro 2.5"},    {"mnuImport7", "Foxpro 2.6"},   {"mnuImport8", "Foxpro 3.0"},
        {"mnuImport9", "Paradox 3.x"},   {"mnuImport10", "Paradox 4.x"}, {"mnuImport11", "Paradox 5.x"},
        {"mnuImport12", "Textdatei (;)"}};
    for (const auto& [name, titel] : quellen) {
        const QString befehl = QString::fromLatin1(name);
        importe.push_back({name, titel, [this, befehl] { oeffneMitFirma(befehl, nichtVerfuegbar::Import); }});
    }
    QMenu* import = menue("mnuImport", "&Import", importe);
    // MS-Access | dBase | Excel | Foxpro | Paradox | text file.
    const QList<QAction*> punkte = import->actions();
    for (int vor : {12, 8, 4, 1}) {
        import->insertSeparator(punkte.at(vor));
    }
    QAction* tastatur = menuBar_->addAction(QStringLiteral("Tastaturbelegung"));
    tastatur->setObjectName(QStringLiteral("mnuTastatur"));
    aktionen_.insert(tastatur->objectName(), tastatur);
    befehle_.insert(tastatur->objectName(),
                    [this] { oeffneOderMelde(QStringLiteral("TastaturLieferant"), {}); });
    connect(tastatur, &QAction::triggered, this, [this] { Befehl(QStringLiteral("mnuTastatur")); });
}

void LieferantInp::buildToolbar()
{
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    struct Knopf {
        const char* schluessel;
        const char* tip;
        int gruppe;
        std::function<void()> befehl;
    };
    const Knopf knoepfe[] = {
        {"AddKey", "Datensatz hinzufügen", 1, [this] { AddDaten(); }},
        {"EditKey", "Datensatz ändern", 1, [this] { EditDaten(); }},
        {"DelKey", "Datensatz löschen", 1, [this] { DelDaten(); }},
        {"SeekKey", "Datensatz suchen", 2, [this] { SeekDaten(); }},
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
        {"BreakKey", "Suche beenden", 7, [this] { sucheBeenden(); }},
    };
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
    aktionen_.value(QStringLiteral("BreakKey"))->setVisible(false);
}

void LieferantInp::buildLayout()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(menuBar_);
    haupt->setSpacing(4);
    haupt->addWidget(toolbar_);
    std::array<QLabel*, Anzahl_Boxen> labels{};
    for (int box = 0; box < Anzahl_Boxen; ++box) {
        labels[std::size_t(box)] = new QLabel(QString::fromUtf8(Beschriftungen[box]), this);
        labels[std::size_t(box)]->setBuddy(boxes_[std::size_t(box)]);
    }
    const auto breite = [this](int box, int zeichen) {
        ui::widenForCharacters(boxes_[std::size_t(box)], zeichen);
        if (zeichen <= 10) {
            boxes_[std::size_t(box)]->setMaximumWidth(boxes_[std::size_t(box)]->minimumWidth());
        }
    };

    auto* oben = new QGridLayout;
    oben->addWidget(labels[Lieferantennummer], 0, 0);
    oben->addWidget(boxes_[Lieferantennummer], 0, 1, Qt::AlignLeft);
    oben->addWidget(labels[KdNr_Lieferant], 0, 2);
    oben->addWidget(boxes_[KdNr_Lieferant], 0, 3, Qt::AlignLeft);
    oben->setColumnStretch(4, 1);
    breite(Lieferantennummer, 15);
    breite(KdNr_Lieferant, 15);
    haupt->addLayout(oben);

    // The address and the alternative address, row by row under the same labels.
    frame1_ = new QGroupBox(this);
    auto* anschrift = new QGridLayout(frame1_);
    anschrift->setVerticalSpacing(3);
    const int zeilen[][2] = {{Name_Firma, L_Name_Firma}, {Vorname, L_Vorname}, {Zusatz, L_Zusatz},
                             {Strasse, L_Strasse},       {Land, L_Land},       {Ort, L_Ort},
                             {Telefon, L_Telefon},       {Telefax, L_Telefax}};
    int row = 0;
    for (const auto& [links, rechts] : zeilen) {
        anschrift->addWidget(labels[std::size_t(links)], row, 0);
        for (int seite = 0; seite < 2; ++seite) {
            const int box = seite == 0 ? links : rechts;
            if (box == Land || box == L_Land) {
                auto* landPlz = new QHBoxLayout;
                landPlz->addWidget(boxes_[std::size_t(box)]);
                landPlz->addWidget(boxes_[std::size_t(box + 1)]);
                landPlz->addStretch();
                anschrift->addLayout(landPlz, row, 1 + seite);
                breite(box, 5);
                breite(box + 1, 8);
            } else {
                anschrift->addWidget(boxes_[std::size_t(box)], row, 1 + seite);
                breite(box, std::min(30, maximaleLaenge(box)));
            }
        }
        ++row;
    }
    anschrift->setColumnStretch(1, 1);
    anschrift->setColumnStretch(2, 1);
    haupt->addWidget(frame1_);

    auto* weitere = new QGridLayout;
    weitere->setVerticalSpacing(3);
    const int links[] = {E_Mail, Internet, Ansprechpartner, Anrede};
    const int rechts[] = {Kontoinhaber, IBAN, Bank, Zahlungsweg, Waehrung};
    row = 0;
    for (int box : links) {
        weitere->addWidget(labels[std::size_t(box)], row, 0);
        if (box == E_Mail) {
            auto* mail = new QHBoxLayout;
            mail->addWidget(boxes_[E_Mail], 1);
            mail->addWidget(emailButton_);
            weitere->addLayout(mail, row, 1);
        } else {
            weitere->addWidget(boxes_[std::size_t(box)], row, 1);
        }
        breite(box, 30);
        ++row;
    }
    row = 0;
    for (int box : rechts) {
        weitere->addWidget(labels[std::size_t(box)], row, 2);
        if (box == IBAN) {
            auto* ibanBic = new QHBoxLayout;
            ibanBic->addWidget(boxes_[IBAN], 1);
            ibanBic->addWidget(boxes_[BIC]);
            weitere->addLayout(ibanBic, row, 3);
            breite(IBAN, 27);
            breite(BIC, 11);
        } else {
            weitere->addWidget(boxes_[std::size_t(box)], row, 3,
                               box == Waehrung ? Qt::AlignLeft : Qt::Alignment());
            breite(box, box == Waehrung ? 7 : 25);
        }
        ++row;
    }
    weitere->setColumnStretch(1, 1);
    weitere->setColumnStretch(3, 1);
    haupt->addLayout(weitere);
    haupt->addWidget(labels[Bemerkung]);
    boxes_[Bemerkung]->setMinimumHeight(3 * fontMetrics().lineSpacing() + 8);
    haupt->addWidget(boxes_[Bemerkung], 1);

    elasticOne6_ = new QWidget(this);
    auto* suche = new QHBoxLayout(elasticOne6_);
    suche->setContentsMargins(0, 0, 0, 0);
    suche->addWidget(new QLabel(QStringLiteral("Suchen in Feld"), elasticOne6_));
    suche->addWidget(combo2_);
    suche->addWidget(new QLabel(QStringLiteral("nach"), elasticOne6_));
    suche->addWidget(text3_);
    suche->addStretch();
    combo2_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Lieferantennummer")) + 40);
    text3_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(20, QLatin1Char('0'))));
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(saveButton_);
    leiste->addWidget(cancelButton_);
    leiste->addWidget(elasticOne6_, 1);
    haupt->addLayout(leiste);
    // Nothing that comes and goes with the mode moves the boxes.
    for (QWidget* wechselnd : std::initializer_list<QWidget*>{elasticOne6_, emailButton_, toolbar_}) {
        QSizePolicy politik = wechselnd->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        wechselnd->setSizePolicy(politik);
    }
}

void LieferantInp::ladeListen()
{
    auto* anrede = qobject_cast<QComboBox*>(boxes_[Anrede]);
    auto* bank = qobject_cast<QComboBox*>(boxes_[Bank]);
    auto* zahlungsweg = qobject_cast<QComboBox*>(boxes_[Zahlungsweg]);
    auto* waehrung = qobject_cast<QComboBox*>(boxes_[Waehrung]);
    const Firmeneinstellungen geladen =
        ladeFirmeneinstellungen(firmenDatenbank(), {Firmenteil::Auswahllisten, Firmenteil::Banken});
    anrede->addItems(geladen.listen.Anreden);
    bank->addItems(geladen.listen.Banken);
    for (const db::Row& zeile : firmenDatenbank().query(
             QStringLiteral("SELECT Zahlungsweg FROM Zahlungsweg_Tabelle ORDER BY rowid"))) {
        zahlungsweg->addItem(zeile.value(0).toString());
    }
    waehrung->addItem(QStringLiteral("EUR"));
    for (QComboBox* combo : {anrede, bank, zahlungsweg, waehrung}) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText({});
        }
    }
    if (!geladen.fehler.empty()) {
        Fehler_Anzeigen(ladefehlerMeldung(geladen.fehler));
    }
}

void LieferantInp::zeigeSortierung()
{
    frame1_->setTitle(Rahmentitel + QStringLiteral("Sortierung: ") + G().Sortfolge_Lieferanten);
}

void LieferantInp::oeffneLieferanten()
{
    ui::runTrapped([this] {
        const auto sitzung = [this](const QString& sortierung) {
            makeSession(firmenDatenbank(),
                        recordWindowSpec(supplierKind(), sortierung,
                                         {.afterSave = record::SessionRules::AfterSave::RememberedRow,
                                          .addAgainAfterSave = true},
                                         &G().Suchmodus_Lieferanten),
                        static_cast<record::RecordHooks&>(*this))
                .open();
        };
        try {
            sitzung(G().Sortfolge_Lieferanten);
        } catch (const db::DbError&) {
            // A saved order that the database refuses: the suppliers in the table's own order.
            sitzung({});
            throw;
        }
    });
    ShowCurrent_Kunden_Record();
}

// ---- Display ----

QString LieferantInp::boxText(int box) const
{
    return eingabeText(boxes_.at(std::size_t(box)));
}

void LieferantInp::setBoxText(int box, const QString& text)
{
    setzeEingabeText(boxes_.at(std::size_t(box)), text);
}

void LieferantInp::Clear_Kunden_DataFields()
{
    for (int box = 0; box < Anzahl_Boxen; ++box) {
        setBoxText(box, {});
    }
}

void LieferantInp::ShowCurrent_Kunden_Record()
{
    ui::runTrapped([this] {
        Clear_Kunden_DataFields();
        if (!hasCurrentRow()) {
            return;
        }
        db::Recordset& rs = session()->recordset();
        for (int box = 0; box < Anzahl_Boxen; ++box) {
            const QVariant wert = rs.field(box);
            if (wert.isValid() && !wert.isNull()) {
                setBoxText(box, wert.toString());
            }
        }
    });
}

void LieferantInp::showMode()
{
    const bool bearbeiten = rowInHand();
    for (QWidget* box : boxes_) {
        box->setEnabled(bearbeiten);
    }
    toolbar_->setVisible(!bearbeiten);
    elasticOne6_->setVisible(!bearbeiten);
    emailButton_->setVisible(!bearbeiten);
    for (const char* menue : {"mnuLieferant", "mnuForm", "mnuBestellung", "mnuImport", "mnuTastatur"}) {
        aktionen_.value(QString::fromLatin1(menue))->setEnabled(!bearbeiten);
    }
    saveButton_->setVisible(bearbeiten);
    cancelButton_->setVisible(bearbeiten);
}

// ---- The record window's hooks ----

void LieferantInp::focusFirstBox()
{
    boxes_[Lieferantennummer]->setFocus();
}

void LieferantInp::editBegins()
{
    alteLieferantennummer_ = boxText(Lieferantennummer);
}

void LieferantInp::searchModeSwitched(bool on)
{
    aktionen_.value(QStringLiteral("BreakKey"))->setVisible(on);
}

void LieferantInp::sucheBeenden()
{
    endSearch();
}

bool LieferantInp::checkRow()
{
    if (const auto ablehnung = pruefeLieferant(boxText(Lieferantennummer), boxText(Name_Firma))) {
        ui::showMessage({.text = ablehnung->text});
        boxes_[std::size_t(ablehnung->box)]->setFocus();
        return false;
    }
    return true;
}

void LieferantInp::copyToRow(db::Recordset& row, bool)
{
    for (int box = 0; box < Anzahl_Boxen; ++box) {
        row.setField(box, gespeicherterWert(box, boxText(box)));
    }
}

void LieferantInp::afterWrite(db::Database& db)
{
    // A changed number goes into the articles in the save's transaction: all or nothing.
    if (session()->editing()) {
        if (const auto neu = geaenderteNummer(alteLieferantennummer_, boxText(Lieferantennummer))) {
            nummeriereArtikelUm(db, alteLieferantennummer_, *neu);
        }
    }
}

// ---- Closing ----

void LieferantInp::closeEvent(QCloseEvent* event)
{
    closeWithQuestion(event);
    if (event->isAccepted()) {
        QDialog::closeEvent(event);
    }
}

void LieferantInp::done(int result)
{
    // A supplier in hand is dropped with the window; the program's edit flags are cleared.
    if (session()) {
        session()->abandon();
        dropSession();
    }
    QDialog::done(result);
}

} // namespace zv
