#include "bookkeeping/KonNrInp.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/firm_settings.h"
#include "app/global_state.h"
#include "bookkeeping/konten_felder.h"
#include "bookkeeping/konten_regeln.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_placement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zv
{

using namespace konten;

namespace
{

// Field positions in Konten_Tabelle.
constexpr int kKontonummer = 0;
constexpr int kBezeichnung = 1;
constexpr int kSteuersatz = 2;
constexpr int kEaKonto = 6;
constexpr int kErsteKategorie = 7;
constexpr int kFelder = 25;

ui::RecordEditorSpec kontenSpec()
{
    return {.caption = QStringLiteral("Konten eingeben"),
            .table = QStringLiteral("Konten_Tabelle"),
            .index = QStringLiteral("Kontonummer_Index"),
            .duplicateMessage = QStringLiteral("Kontonummer existiert schon"),
            .editButton = true,
            .entryFieldKeys = true,
            .rules = {.afterSave = record::SessionRules::AfterSave::RememberedRow, .addAgainAfterSave = true},
            .nextAtEndIcon = ui::MessageIcon::Warning,
            .background = dialogFarbe()};
}

} // namespace

KonNrInp::KonNrInp(QWidget* parent)
    : ui::RecordEditor(firmenDatenbank(), kontenSpec(), programmweiterEditZustand(), parent)
{
    setObjectName(QStringLiteral("KonNrInp"));
    ui::runTrapped([] { liesSteuersaetze(firmenDatenbank()); });

    addUnplacedField(std::make_unique<KontonummerFeld>(kKontonummer, QStringLiteral("Kontonummer:"),
                                                       QStringLiteral("Zuerst eine Kontonummer eingeben")));
    addUnplacedField(std::make_unique<ui::TextField>(
        kBezeichnung, QStringLiteral("Bezeichnung:"), QStringLiteral("Zuerst eine Bezeichnung eingeben"),
        ui::TextFieldOptions{.maxLength = 30, .blanksAreEmpty = true}));
    auto& steuer = static_cast<ui::NumberListField&>(addUnplacedField(std::make_unique<ui::NumberListField>(
        kSteuersatz, QStringLiteral("Steuersatz:"), QStringLiteral("Zuerst einen Steuersatz auswählen"))));
    for (const auto& [zeile, text] : ustEintraege(G().Steuersaetze))
        steuer.combo()->addItem(text, zeile);
    addUnplacedField(std::make_unique<ui::TextField>(3, QStringLiteral("Buchungstext:"), QString(),
                                                     ui::TextFieldOptions{.maxLength = 30}));
    addUnplacedField(std::make_unique<ProzentFeld>(4, QStringLiteral("Privatanteil:")));
    addUnplacedField(std::make_unique<ProzentFeld>(5, QStringLiteral("Nicht abziehbar:")));
    for (int k = 0; k < 10; ++k)
        addUnplacedField(std::make_unique<ui::TextField>(kErsteKategorie + k, QString(), QString(),
                                                         ui::TextFieldOptions{.maxLength = 30}));
    art_ = static_cast<KontoArtFeld*>(&addUnplacedField(std::make_unique<KontoArtFeld>(kEaKonto)));

    for (int box : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        ui::selectTextOnEntry(Text1(box));
    for (int box = 0; box < entryFieldCount(); ++box)
        ui::readableWhenDisabled(entryField(box).widget());
    for (int box : {BoxPrivatanteil, BoxNichtAbziehbar}) {
        QLineEdit* feld = Text1(box);
        connect(feld, &QLineEdit::editingFinished, this, [this, feld] { prozentVerlassen(feld); });
    }

    buildLayout();
    start();
    WriteGrid();
    resize(980, 720);
    ui::centreOnScreen(this);
}

KonNrInp::~KonNrInp() = default;

QLineEdit* KonNrInp::Text1(int box) const
{
    // Boxes 0 .. 15 are the fields in the order of the window; box 2 is the VAT list.
    auto* self = const_cast<KonNrInp*>(this);
    return qobject_cast<QLineEdit*>(self->entryField(box).widget());
}

QComboBox* KonNrInp::Combo1() const
{
    return qobject_cast<QComboBox*>(const_cast<KonNrInp*>(this)->entryField(BoxSteuersatz).widget());
}

QRadioButton* KonNrInp::Option1(int kind) const
{
    return art_->knopf(kind);
}

void KonNrInp::buildLayout()
{
    auto* bereich = new QWidget(this);
    auto* raster = new QGridLayout(bereich);
    raster->setContentsMargins(0, 6, 0, 0);
    raster->setHorizontalSpacing(18);

    auto* felder = new QFormLayout();
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->setHorizontalSpacing(10);
    for (int box = 0; box <= BoxNichtAbziehbar; ++box)
        felder->addRow(entryField(box).caption(), entryField(box).widget());
    ui::widenForCharacters(Text1(BoxKontonummer), 10);
    for (int box : {BoxBezeichnung, BoxBuchungstext})
        ui::widenForCharacters(Text1(box), 32);
    Combo1()->setMinimumContentsLength(12);
    for (int box : {BoxPrivatanteil, BoxNichtAbziehbar})
        ui::widenForCharacters(Text1(box), 8);
    for (int box : {BoxKontonummer, BoxPrivatanteil, BoxNichtAbziehbar, BoxSteuersatz})
        felder->itemAt(box, QFormLayout::FieldRole)->setAlignment(Qt::AlignLeft);
    raster->addLayout(felder, 0, 0, Qt::AlignTop);
    raster->addWidget(art_->widget(), 0, 1, Qt::AlignTop);

    sortFrame_ = new QGroupBox(QStringLiteral("Sortieren nach"), bereich);
    sortFrame_->setObjectName(QStringLiteral("SortFrame"));
    auto* sortSpalte = new QVBoxLayout(sortFrame_);
    sortName_ = new QRadioButton(QStringLiteral("Bezeichnung"), sortFrame_);
    sortName_->setObjectName(QStringLiteral("Option2_0"));
    sortNumber_ = new QRadioButton(QStringLiteral("Nummer"), sortFrame_);
    sortNumber_->setObjectName(QStringLiteral("Option2_1"));
    sortNumber_->setChecked(true);
    sortSpalte->addWidget(sortName_);
    sortSpalte->addWidget(sortNumber_);
    connect(sortName_, &QRadioButton::clicked, this, [this] { sortiere(); });
    connect(sortNumber_, &QRadioButton::clicked, this, [this] { sortiere(); });
    raster->addWidget(sortFrame_, 0, 3, Qt::AlignTop | Qt::AlignRight);
    raster->setColumnStretch(2, 1);

    auto* kategorien = new QGroupBox(QStringLiteral("Kategorien"), bereich);
    kategorien->setObjectName(QStringLiteral("Frame2"));
    auto* kategorienRaster = new QGridLayout(kategorien);
    kategorienRaster->setHorizontalSpacing(18);
    for (int k = 0; k < 10; ++k) {
        QLineEdit* feld = Text1(BoxKategorie1 + k);
        feld->setPlaceholderText(QStringLiteral("Kategorie %1").arg(k + 1));
        kategorienRaster->addWidget(feld, k % 5, k / 5);
    }
    raster->addWidget(kategorien, 1, 0, 1, 4);
    fieldLayout()->addRow(bereich);

    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    connect(grid_, &ui::BoundGrid::rowClicked, this, [this](int row) { zeigeKontoDerZeile(row); });
    auto* spalte = static_cast<QVBoxLayout*>(layout());
    spalte->insertWidget(spalte->indexOf(fieldLayout()->parentWidget()) + 1, grid_, 1);

    // Save and delete change the rows: the grid shows them again afterwards.
    for (const char* knopf : {"SaveButton", "DelButton"})
        connect(findChild<QPushButton*>(QString::fromLatin1(knopf)), &QPushButton::clicked, this,
                [this] { ui::runTrapped([this] { WriteGrid(); }); });
}

void KonNrInp::WriteGrid()
{
    // The grid always shows the table as it is, an empty one after the last account went.
    grid_->setUpdatesEnabled(false);
    grid_->bind(firmenDatenbank(), {.tableOrSelect = QStringLiteral("Konten_Tabelle"),
                                    .jetSort = sortName_->isChecked() ? QStringLiteral("Bezeichnung")
                                                                      : QStringLiteral("Kontonummer")});
    struct Spalte {
        int twips;
        const char* kopf;
    };
    const Spalte spalten[] = {{1200, "Konto"}, {3500, nullptr}, {1500, "St.-Satz"}, {3500, nullptr},
                              {900, "PA"},     {900, "na"},     {600, "Art"}};
    for (int c = 0; c < kFelder; ++c) {
        if (c >= int(std::size(spalten))) {
            grid_->setColumnWidthTwips(c, 0);
            continue;
        }
        grid_->setColumnWidthTwips(c, spalten[c].twips);
        if (spalten[c].kopf)
            grid_->setColumnCaption(c, QString::fromUtf8(spalten[c].kopf));
    }
    for (int c : {4, 5}) {
        grid_->setColumnMask(c, QStringLiteral("#,##0.00"));
        grid_->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    grid_->setColumnAlignment(kSteuersatz, Qt::AlignLeft | Qt::AlignVCenter);
    grid_->setColumnText(kSteuersatz, [](const QVariant& zeile) { return ustText(zeile, G().Steuersaetze); });
    grid_->setCurrentRecordRow(-1);
    grid_->setUpdatesEnabled(true);
}

void KonNrInp::sortiere()
{
    ui::runTrapped([this] {
        db::Recordset& konten = rs();
        konten.setIndex(sortName_->isChecked() ? QStringLiteral("Bezeichnung_Index")
                                               : QStringLiteral("Kontonummer_Index"));
        if (konten.RecordCount() > 0)
            konten.MoveFirst();
        ShowCurrentRecord();
        WriteGrid();
    });
}

// The account of a clicked row is sought through the index of the order shown: by its number, or by
// its name and then among the accounts of that name.
void KonNrInp::zeigeKontoDerZeile(int row)
{
    if (row < 0 || !session()->browsing())
        return;
    ui::runTrapped([this, row] {
        const QVariant nummer = grid_->gridModel().value(row, kKontonummer);
        db::Recordset& konten = rs();
        if (sortNumber_->isChecked()) {
            konten.Seek(QStringLiteral("="), {nummer});
        } else {
            const QVariant name = grid_->gridModel().value(row, kBezeichnung);
            konten.Seek(QStringLiteral(">="), {name});
            while (!konten.NoMatch() && !konten.AtEOF() && konten.field(kKontonummer) != nummer &&
                   konten.field(kBezeichnung) == name)
                konten.MoveNext();
        }
        const bool gefunden = !konten.NoMatch() && !konten.AtEOF() && konten.field(kKontonummer) == nummer;
        if (!gefunden && konten.RecordCount() > 0) {
            konten.MoveLast();
            konten.MoveNext(); // the empty form
        }
        ShowCurrentRecord();
    });
}

void KonNrInp::prozentVerlassen(QLineEdit* box)
{
    if (!box->isEnabled())
        return;
    const VerlassenerProzentwert verlassen = verlasseProzent(box->text());
    box->setText(verlassen.text);
    if (verlassen.meldung.isEmpty())
        return;
    ui::showMessage({.text = verlassen.meldung});
    box->setFocus();
}

void KonNrInp::prepareNewRow()
{
    if (Combo1()->count() > 0)
        Combo1()->setCurrentIndex(0);
    art_->waehle(QStringLiteral("A"));
    Text1(BoxPrivatanteil)->setText(QStringLiteral("0,00"));
    Text1(BoxNichtAbziehbar)->setText(QStringLiteral("0,00"));
}

void KonNrInp::setFieldsEnabled(bool enabled)
{
    ui::RecordEditor::setFieldsEnabled(enabled);
    // The number of an account is given once: it cannot be changed.
    if (session()->editing())
        Text1(BoxKontonummer)->setEnabled(false);
    if (sortFrame_)
        sortFrame_->setVisible(!enabled);
    if (grid_)
        grid_->setEnabled(!enabled);
}

} // namespace zv
