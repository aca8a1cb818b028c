#include "masterdata/KundenMaske.h"

#include "app/global_state.h"
#include "masterdata/jet_criteria.h"
#include "masterdata/kunden_daten.h"
#include "masterdata/kunden_regeln.h"
#include "masterdata/masterdata_kind.h"
#include "platform/db/database.h"
#include "platform/format/date_text.h"
#include "platform/format/format_mask.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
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

namespace zv
{

namespace
{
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

// Fields after the 37 of the boxes, by their position in Kunden_Tabelle.
constexpr int Feld_Erfassungsdatum = 40;
constexpr int Feld_Letzte_Aenderung = 41;
constexpr int Feld_Kunde_Sperren = 42;

void meldung(const QString& text, ui::MessageIcon icon)
{
    ui::showMessage({.text = text, .icon = icon});
}

db::Database& firmenDB()
{
    return G().FirmenDB.value();
}
} // namespace

KundenMaske::KundenMaske(QWidget* parent)
    : CustomerRecordHalf(parent), regeln_([this] { return eingabe(); },
                                          [this](const kunden::Ablehnung& ablehnung) {
                                              meldung(ablehnung.text, ui::MessageIcon::None);
                                              boxes_[std::size_t(ablehnung.box)]->setFocus();
                                          })
{
    setObjectName(QStringLiteral("KundenMaske"));
    buildBoxes();
    buildLayout();
    zeigeModus();
    for (const QString& name : G().Bundeslaender) {
        qobject_cast<QComboBox*>(boxes_[kunden::Bundesland])->addItem(name);
    }
    for (int feld : customerKind().quickSearchPositions) {
        combo2_->addItem(customerKind().fields.at(std::size_t(feld)).Feldname);
    }
    combo2_->setCurrentIndex(customerKind().quickSearchChosen);
    label4_->setText(QStringLiteral("Sortierung:"));
}

KundenMaske::~KundenMaske() = default;

void KundenMaske::buildBoxes()
{
    for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
        QWidget* widget = nullptr;
        if (box == kunden::Bemerkung) {
            auto* memo = new QPlainTextEdit(this);
            memo->setTabChangesFocus(true);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            widget = memo;
        } else if (kunden::istEditierbareListe(box) || kunden::istAuswahlliste(box)) {
            auto* combo = new QComboBox(this);
            combo->setEditable(kunden::istEditierbareListe(box));
            combo->setInsertPolicy(QComboBox::NoInsert);
            if (combo->isEditable()) {
                const int laenge = kunden::maximaleLaenge(box);
                connect(combo, &QComboBox::editTextChanged, combo, [combo, laenge](const QString& text) {
                    if (text.size() > laenge) {
                        combo->setEditText(text.left(laenge));
                    }
                });
            }
            widget = combo;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setMaxLength(kunden::maximaleLaenge(box));
            widget = edit;
        }
        widget->setObjectName(QStringLiteral("Text1_%1").arg(box));
        widget->installEventFilter(this);
        boxes_[std::size_t(box)] = widget;
        designCaptions_[std::size_t(box)] = QString::fromUtf8(Boxbeschriftungen[box]);
        captions_[std::size_t(box)] = new QLabel(designCaptions_[std::size_t(box)], this);
        captions_[std::size_t(box)]->setBuddy(widget);
    }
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
    connect(text3_, &QLineEdit::textChanged, this, [this] { ui::runTrapped([this] { schnellsuche(); }); });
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
    for (int i = 1; i < reihenfolge.size(); ++i) {
        setTabOrder(boxes_[std::size_t(reihenfolge[i - 1])], boxes_[std::size_t(reihenfolge[i])]);
    }
    setTabOrder(boxes_[kunden::Bemerkung], check1_);
}

void KundenMaske::buildLayout()
{
    auto* haupt = new QVBoxLayout(this);
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addWidget(saveButton_);
    knopfzeile->addWidget(cancelButton_);
    knopfzeile->addStretch();
    knopfzeile->addWidget(emailButton_);
    haupt->addLayout(knopfzeile);

    auto zeile = [this](QGridLayout* grid, int row, std::initializer_list<int> boxen) {
        int spalte = 0;
        for (int box : boxen) {
            if (!designCaptions_[std::size_t(box)].isEmpty() || spalte == 0) {
                grid->addWidget(captions_[std::size_t(box)], row, spalte++);
            }
            grid->addWidget(boxes_[std::size_t(box)], row, spalte++);
        }
    };
    auto* anschriften = new QHBoxLayout;
    auto* liefer = new QGroupBox(QStringLiteral("Lieferanschrift / Postanschrift"), this);
    auto* lieferGrid = new QGridLayout(liefer);
    zeile(lieferGrid, 0, {kunden::Kundennummer});
    zeile(lieferGrid, 1, {kunden::Name_Firma});
    zeile(lieferGrid, 2, {kunden::Vorname});
    zeile(lieferGrid, 3, {kunden::Zusatz});
    zeile(lieferGrid, 4, {kunden::Strasse});
    zeile(lieferGrid, 5, {kunden::Land, kunden::Plz});
    zeile(lieferGrid, 6, {kunden::Ort});
    auto* rechnung = new QGroupBox(QStringLiteral("Rechnungsanschrift (wenn abw. v. Lieferanschr.)"), this);
    auto* rechnungGrid = new QGridLayout(rechnung);
    zeile(rechnungGrid, 0, {kunden::R_Name_Firma});
    zeile(rechnungGrid, 1, {kunden::R_Vorname});
    zeile(rechnungGrid, 2, {kunden::R_Zusatz});
    zeile(rechnungGrid, 3, {kunden::R_Strasse});
    zeile(rechnungGrid, 4, {kunden::R_Land, kunden::R_Plz});
    zeile(rechnungGrid, 5, {kunden::R_Ort});
    anschriften->addWidget(liefer);
    anschriften->addWidget(rechnung);
    haupt->addLayout(anschriften);

    auto* weitere = new QGridLayout;
    int row = 0;
    for (int box : {kunden::Telefon, kunden::Telefax, kunden::E_Mail, kunden::Anrede, kunden::Briefanrede,
                    kunden::Bundesland, kunden::LBestellung, kunden::Gruppe, kunden::Stichwort}) {
        zeile(weitere, row++, {box});
    }
    row = 0;
    for (int box : {kunden::Freifeld1, kunden::Freifeld2, kunden::Freifeld3, kunden::Datum,
                    kunden::Preisgruppe, kunden::Kontoinhaber, kunden::BIC, kunden::Bank, kunden::IBAN}) {
        weitere->addWidget(captions_[std::size_t(box)], row, 2);
        weitere->addWidget(boxes_[std::size_t(box)], row, 3);
        if (box == kunden::Preisgruppe) {
            auto* rabatte = new QHBoxLayout;
            rabatte->addWidget(new QLabel(QStringLiteral("(1-3)"), this));
            rabatte->addWidget(captions_[kunden::Rabatt1]);
            for (int r : {kunden::Rabatt1, kunden::Rabatt2, kunden::Rabatt3}) {
                rabatte->addWidget(boxes_[std::size_t(r)]);
            }
            weitere->addLayout(rabatte, row, 4);
        }
        if (box == kunden::BIC) {
            weitere->addWidget(image2_1_, row, 4);
        }
        if (box == kunden::IBAN) {
            weitere->addWidget(image2_0_, row, 4);
        }
        ++row;
    }
    for (int box : {kunden::Rabatt2, kunden::Rabatt3}) {
        captions_[std::size_t(box)]->hide();
    }
    captions_[kunden::Plz]->hide();
    captions_[kunden::R_Plz]->hide();
    weitere->addWidget(bankInfoLabel_, 9, 0, 1, 2);
    haupt->addLayout(weitere);
    haupt->addWidget(captions_[kunden::Bemerkung]);
    haupt->addWidget(boxes_[kunden::Bemerkung]);
    haupt->addWidget(check1_);

    elasticOne3_ = new QWidget(this);
    auto* suche = new QHBoxLayout(elasticOne3_);
    suche->addWidget(new QLabel(QStringLiteral("Suchen in Feld"), elasticOne3_));
    suche->addWidget(combo2_);
    suche->addWidget(new QLabel(QStringLiteral("nach"), elasticOne3_));
    suche->addWidget(text3_);
    suche->addWidget(label4_);
    suche->addStretch();
    suche->addWidget(label3_0_);
    suche->addWidget(label3_1_);
    haupt->addWidget(elasticOne3_);
}

// ---- Display ----

QString KundenMaske::boxText(int box) const
{
    QWidget* widget = boxes_.at(std::size_t(box));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->isEditable() ? combo->currentText()
                                   : (combo->currentIndex() < 0 ? QString() : combo->currentText());
    }
    return qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
}

void KundenMaske::setBoxText(int box, const QString& text)
{
    // A box is only touched when its text changes: showing record after record stays cheap.
    QWidget* widget = boxes_.at(std::size_t(box));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != text) {
            edit->setText(text);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable()) {
            if (combo->currentText() != text) {
                combo->setEditText(text);
            }
        } else {
            // Only an entry that equals the value exactly (case-sensitive) is chosen.
            int index = -1;
            for (int i = 0; i < combo->count() && !text.isEmpty(); ++i) {
                if (combo->itemText(i) == text) {
                    index = i;
                    break;
                }
            }
            if (combo->currentIndex() != index) {
                combo->setCurrentIndex(index);
            }
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        if (memo->document()->isEmpty() ? !text.isEmpty() : memo->toPlainText() != text) {
            memo->setPlainText(text);
        }
    }
}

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
    // The bank line and the check marks belong to the entry of one customer.
    bankInfoLabel_->clear();
    zeigeBild(image2_0_, kunden::Pruefbild::Keins, bildIban_);
    zeigeBild(image2_1_, kunden::Pruefbild::Keins, bildBic_);
}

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

bool KundenMaske::hatAktuellenDatensatz() const
{
    return session_ && session_->hasCurrentRow();
}

void KundenMaske::ShowCurrent_Kunden_Record()
{
    ui::runTrapped([this] {
        if (!hatAktuellenDatensatz()) {
            Clear_Kunden_DataFields();
            return;
        }
        leereBankzeilen();
        db::Recordset& rs = session_->recordset();
        for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
            const QVariant wert = rs.field(box);
            if (!wert.isValid() || wert.isNull()) {
                setBoxText(box, {});
            } else if (kunden::istDatumsbox(box)) {
                setBoxText(box, format::Format(wert.toDateTime().date(), QStringLiteral("dd.mm.yyyy")));
            } else {
                setBoxText(box, wert.toString());
            }
        }
        // A Null mark (a row not written by this window) reads as not blocked.
        check1_->setChecked(rs.field(Feld_Kunde_Sperren).toInt() == 1);
        label3_0_->setText(
            kunden::datumsLabel(QStringLiteral("erfasst am "), rs.field(Feld_Erfassungsdatum)));
        label3_1_->setText(
            kunden::datumsLabel(QStringLiteral("geändert am "), rs.field(Feld_Letzte_Aenderung)));
    });
}

void KundenMaske::zeigeAnzahl()
{
    dsatzText_ = QStringLiteral("Datensätze: ") + QString::number(session_ ? session_->count() : 0);
    Q_EMIT recordCountTextChanged(dsatzText_);
}

// ---- Per firm database ----

void KundenMaske::InitDaten_Kunden()
{
    ui::runTrapped([this] {
        Lade_Liste(kunden::Anrede);
        Lade_Liste(kunden::Briefanrede);
        Lade_Liste(kunden::Gruppe);
        Lade_Liste(kunden::Stichwort);
        Lade_Banken();
        Lade_Freifeldnamen();
        Lade_Ausblendungen();
    });
}

void KundenMaske::Lade_Liste(int box)
{
    struct Quelle {
        int box;
        const char* tabelle;
        const char* index;
    };
    static const Quelle quellen[] = {{kunden::Anrede, "Anrede_Tabelle", "Anrede_Index"},
                                     {kunden::Briefanrede, "Briefanr_Tabelle", "BriefAnr_Index"},
                                     {kunden::Gruppe, "K_Grname_Tabelle", "K_Grname_Index"},
                                     {kunden::Stichwort, "K_Stichw_Tabelle", "K_Stichw_Index"}};
    for (const Quelle& quelle : quellen) {
        if (quelle.box != box) {
            continue;
        }
        auto* combo = qobject_cast<QComboBox*>(boxes_.at(std::size_t(box)));
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(kunden::leseListe(firmenDB(), QString::fromLatin1(quelle.tabelle),
                                          QString::fromLatin1(quelle.index)));
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            combo->setCurrentIndex(-1);
        }
    }
}

void KundenMaske::Lade_Banken()
{
    auto* combo = qobject_cast<QComboBox*>(boxes_[kunden::Bank]);
    for (Bankverbindung& bank : G().Firmenbanken) {
        bank = {};
    }
    combo->clear();
    G().Firmenbanken = kunden::leseFirmenbanken(firmenDB());
    for (const Bankverbindung& bank : G().Firmenbanken) {
        if (!bank.Bankname.isEmpty()) {
            combo->addItem(bank.Bankname);
        }
    }
}

void KundenMaske::Banken_Neu_Laden()
{
    ui::runTrapped([this] { Lade_Banken(); });
    ShowCurrent_Kunden_Record();
}

void KundenMaske::Lade_Freifeldnamen()
{
    const QStringList texte = kunden::leseFreifelder(firmenDB(), QStringLiteral("Freifeld_Tabelle1"));
    for (int k = 0; k < texte.size(); ++k) {
        G().Freifelder_Kunden[std::size_t(k)] = texte[k];
    }
    const std::vector<int>& positionen = customerKind().renameablePositions;
    for (std::size_t k = 0; k < positionen.size(); ++k) {
        if (!G().Freifelder_Kunden[k].isEmpty()) {
            captions_[std::size_t(positionen[k])]->setText(G().Freifelder_Kunden[k]);
        }
    }
}

void KundenMaske::Lade_Ausblendungen()
{
    G().Kunden_Ausblenden = kunden::leseAusblendungen(firmenDB(), G().Kunden_Ausblenden);
}

void KundenMaske::Oeffne_Kunden()
{
    ui::runTrapped([this] {
        session_.reset();
        G().Sortierung_Kunden = 0;
        session_ = std::make_unique<record::RecordSession>(
            firmenDB(),
            record::RecordSource{.table = QStringLiteral("Kunden_Tabelle"),
                                 .sort = customerKind().defaultSort},
            regeln_, record::SessionRules{.addAgainAfterSave = true},
            record::EditFlags{.adding = &G().Neu_Modus,
                              .editing = &G().Edit_Modus,
                              .bookmark = &G().Bookmark_Merker,
                              .searchMode = &G().Suchmodus_Kunden});
        session_->setSearchModeObserver([this](bool aktiv) { suchmodusGeaendert(aktiv); });
        try {
            session_->open();
        } catch (...) {
            session_.reset();
            throw;
        }
        zeigeAnzahl();
        ShowCurrent_Kunden_Record();
    });
}

void KundenMaske::Schliesse_Kunden()
{
    session_.reset();
    Clear_Kunden_DataFields();
}

// ---- Search mode ----

void KundenMaske::suchmodusGeaendert(bool aktiv)
{
    Q_EMIT searchModeChanged(aktiv, aktiv ? Suchhinweis : QString());
}

void KundenMaske::beendeSuchmodus()
{
    if (session_) {
        session_->endSearch();
        return;
    }
    G().Suchmodus_Kunden = false;
    suchmodusGeaendert(false);
}

void KundenMaske::Suche_Beenden()
{
    beendeSuchmodus();
}

// ---- Browse ----

void KundenMaske::FirstDaten()
{
    zumEnde(true);
}

void KundenMaske::LastDaten()
{
    zumEnde(false);
}

void KundenMaske::NextDaten()
{
    schritt(true);
}

void KundenMaske::PrevDaten()
{
    schritt(false);
}

void KundenMaske::zumEnde(bool erster)
{
    ui::runTrapped([this, erster] {
        if (!session_) {
            ui::showOutcome(record::Outcome::NoRecords);
            return;
        }
        const record::Outcome ergebnis = erster ? session_->first() : session_->last();
        if (!ui::showOutcome(ergebnis)) {
            ShowCurrent_Kunden_Record();
        }
    });
}

void KundenMaske::schritt(bool vorwaerts)
{
    ui::runTrapped([this, vorwaerts] {
        if (!session_) {
            ui::showOutcome(record::Outcome::AtEnd);
            return;
        }
        const record::Outcome ergebnis = vorwaerts ? session_->next() : session_->previous();
        ui::showOutcome(ergebnis);
        if (ergebnis != record::Outcome::AtEnd) {
            ShowCurrent_Kunden_Record();
        }
    });
}

// ---- Add, edit, save, cancel, delete ----

void KundenMaske::zeigeModus()
{
    const record::Mode modus = session_ ? session_->mode() : record::Mode::Browse;
    for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
        boxes_[std::size_t(box)]->setEnabled(
            modus != record::Mode::Browse &&
            !kunden::istAusgeblendet(G().Kunden_Ausblenden[std::size_t(box)]));
    }
    // A new customer is never blocked; the mark opens only to change one.
    check1_->setEnabled(modus == record::Mode::Editing);
    setEditLock(modus != record::Mode::Browse);
}

void KundenMaske::setEditLock(bool locked)
{
    elasticOne3_->setVisible(!locked);
    emailButton_->setVisible(!locked);
    saveButton_->setVisible(locked);
    cancelButton_->setVisible(locked);
    Q_EMIT windowLockChanged(locked);
}

void KundenMaske::AddDaten()
{
    ui::runTrapped([this] {
        if (!session_) {
            return;
        }
        const std::optional<qint64> nummer = kunden::naechsteKundennummer(firmenDB());
        if (session_->add() != record::Outcome::Done) {
            return;
        }
        Clear_Kunden_DataFields();
        if (nummer) {
            setBoxText(kunden::Kundennummer, QString::number(*nummer));
        }
        zeigeModus();
        boxes_[kunden::Kundennummer]->setFocus();
    });
}

void KundenMaske::EditDaten()
{
    ui::runTrapped([this] {
        if (!hatAktuellenDatensatz()) {
            ui::showOutcome(record::Outcome::NoCurrentRecord);
            return;
        }
        regeln_.bearbeitungBeginnt(boxText(kunden::Kundennummer));
        if (session_->edit() != record::Outcome::Done) {
            return;
        }
        zeigeModus();
        boxes_[kunden::Kundennummer]->setFocus();
    });
}

void KundenMaske::SaveDaten()
{
    ui::runTrapped([this] {
        if (!session_) {
            return;
        }
        const record::Outcome ergebnis = session_->save();
        if (ergebnis == record::Outcome::DuplicateKey) {
            ui::showOutcome(ergebnis, {.duplicateKey = customerKind().keyTaken});
            boxes_[kunden::Kundennummer]->setFocus();
            return;
        }
        if (ergebnis == record::Outcome::WriteFailed) {
            Fehler_Anzeigen(*session_->lastError());
            session_->settleFailedSave();
            return;
        }
        if (ergebnis != record::Outcome::Done) {
            return;
        }
        if (session_->lastSaveAdded()) {
            setEditLock(false);
            AddDaten(); // the next new customer at once
            return;
        }
        zeigeModus();
        zeigeAnzahl();
        ShowCurrent_Kunden_Record();
    });
}

void KundenMaske::CancelDaten()
{
    ui::runTrapped([this] {
        if (!session_) {
            G().Neu_Modus = false;
            G().Edit_Modus = false;
            zeigeModus();
            return;
        }
        const auto zeigen = qScopeGuard([this] { zeigeModus(); });
        session_->cancel();
        zeigeAnzahl();
        ShowCurrent_Kunden_Record();
    });
}

void KundenMaske::DelDaten()
{
    ui::runTrapped([this] {
        if (!hatAktuellenDatensatz()) {
            ui::showOutcome(record::Outcome::NoCurrentRecord);
            return;
        }
        if (ui::showMessage({.text = QStringLiteral("Aktuellen Datensatz löschen?"),
                             .buttons = ui::MessageButtons::YesNo}) != ui::MessageButton::Yes) {
            return;
        }
        session_->remove();
        zeigeAnzahl();
        ShowCurrent_Kunden_Record();
    });
}

} // namespace zv
