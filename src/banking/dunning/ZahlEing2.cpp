#include "banking/dunning/ZahlEing2.h"

#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "banking/dunning/zahlungseingang.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/belegsperre.h"
#include "platform/db/core/db_error.h"
#include "platform/report/ui/preview_viewer.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "printing/beleg_vorschau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace zv::zahlung
{
namespace
{

// The columns shown, by field: heading and width in twips (the date as wide as "Zahlungsziel", so
// that it shows whole).
struct Spalte {
    const char* feld;
    const char* titel;
    int breite;
};
constexpr Spalte GezeigteSpalten[] = {
    {"Rechnungsdatum", "Re.-Datum", 1200},
    {"Rechnungsnummer", "Re.-Nr.", 1300},
    {"Zahlungsziel", "Zahlungsziel", 1200},
    {"Kundennummer", "Kunden-Nr.", 1100},
    {"Anschrift1", "Name/Firma", 2800},
    {"Anschrift3", "Strasse", 2500},
    {"Anschrift4", "PLZ/Ort", 2500},
    {"SummeBrutto", "Offen brutto", 1500}, // the gross total less the partial payments
};

db::Database& firmenDB()
{
    return *G().FirmenDB;
}

} // namespace

ZahlEing2::ZahlEing2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZahlEing2"));
    ListLabel1 = new report::ReportControl(this);
    baueFenster();
    setWindowState(windowState() | Qt::WindowMaximized);
    LLViewer->setButtonState(report::PreviewViewer::SaveAs, -1);
    LLViewer->setButtonState(report::PreviewViewer::Close, -1);
    ui::runTrapped([this] {
        ZwCombo->addItems(zahlungswege(firmenDB()));
        ZwCombo->setCurrentIndex(-1);
        RefreshGrid();
        belege::richteArbeitstabelleEin(firmenDB());
        belege::leereArbeitstabelle(firmenDB());
        if (sevgrid1->currentRecordRow() < 0) {
            ui::information(QStringLiteral("Zuerst eine Rechnung auswählen"));
            return;
        }
        setWindowTitle(QStringLiteral("Offene Rechnungen / Zahlungseingang"));
        for (const Rechnungsformular& formular : rechnungsformulare(firmenDB())) {
            List1->addItem(formular.beschreibung);
            layoutDateien_ << formular.dateiname;
        }
        zeileGewechselt(sevgrid1->currentRecordRow());
    });
}

ZahlEing2::~ZahlEing2() = default;

void ZahlEing2::baueFenster()
{
    sevgrid1 = new ui::BoundGrid(this);
    sevgrid1->setObjectName(QStringLiteral("sevgrid1"));

    Check1 = new QCheckBox(QStringLiteral("Bezahlt"), this);
    ZdText = new QLineEdit(this);
    ZdText->setObjectName(QStringLiteral("ZdText"));
    ZwCombo = new QComboBox(this);
    ZwCombo->setObjectName(QStringLiteral("ZwCombo"));
    ZwCombo->setEditable(true);
    ZwCombo->setInsertPolicy(QComboBox::NoInsert);
    ZwCombo->lineEdit()->setMaxLength(MaxZahlungsweg);
    Command1 = new QPushButton(QStringLiteral("Über&nehmen"), this);
    EndButton = new QPushButton(QStringLiteral("&Beenden"), this);
    for (QWidget* w :
         {static_cast<QWidget*>(ZdText), static_cast<QWidget*>(ZwCombo), static_cast<QWidget*>(Command1)})
        w->setEnabled(false);

    auto* eingabe = new QGridLayout;
    eingabe->addWidget(Check1, 0, 0, 1, 2);
    eingabe->addWidget(new QLabel(QStringLiteral("Zahlungsdatum:"), this), 1, 0);
    eingabe->addWidget(ZdText, 1, 1);
    eingabe->addWidget(new QLabel(QStringLiteral("Zahlungsweg:"), this), 2, 0);
    eingabe->addWidget(ZwCombo, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Command1);
    knoepfe->addStretch();
    knoepfe->addWidget(EndButton);

    auto* anschrift = new QVBoxLayout;
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        anschrift->addWidget(Label1[i]);
    }
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(200);

    // The panes go into the splitter while still empty: it measures what it is given, and measuring
    // the filled grid and preview once more before the window is shown costs the opening.
    auto* teiler = new QSplitter(Qt::Horizontal, this);
    auto* links = new QWidget(this);
    Frame1 = new QFrame(this);
    teiler->addWidget(links);
    teiler->addWidget(Frame1);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->addWidget(sevgrid1, 1);
    auto* unten = new QHBoxLayout;
    unten->addLayout(eingabe);
    unten->addSpacing(24);
    unten->addLayout(anschrift);
    unten->addSpacing(24);
    unten->addWidget(List1);
    linksLayout->addLayout(unten);
    linksLayout->addLayout(knoepfe);

    Frame1->setFrameShape(QFrame::StyledPanel);
    LLViewer = new report::PreviewViewer(Frame1);
    LLViewer->setObjectName(QStringLiteral("LLViewer"));
    auto* rahmen = new QVBoxLayout(Frame1);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(LLViewer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teiler);

    connect(sevgrid1, &ui::BoundGrid::currentRecordChanged, this, [this](int zeile) {
        if (!gridLaedt_)
            zeileGewechselt(zeile);
    });
    connect(Check1, &QCheckBox::toggled, this, &ZahlEing2::eingabeOeffnen);
    connect(ZdText, &QLineEdit::editingFinished, this, &ZahlEing2::datumVerlassen);
    connect(Command1, &QPushButton::clicked, this, &ZahlEing2::buchen);
    connect(EndButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(List1, &QListWidget::currentRowChanged, this, &ZahlEing2::layoutGeklickt);
}

QString ZahlEing2::layoutDatei(int index) const
{
    return layoutDateien_.value(index);
}

void ZahlEing2::RefreshGrid()
{
    gridLaedt_ = true;
    try {
        sevgrid1->bind(firmenDB(), {QStringLiteral("Rechnung_Tabelle"), G().Rechnungsfilter,
                                    offeneRechnungenSortierung()});
        richteSpaltenEin();
        sevgrid1->setCurrentRecordRow(0);
    } catch (...) {
        gridLaedt_ = false;
        throw;
    }
    gridLaedt_ = false;
}

void ZahlEing2::richteSpaltenEin()
{
    sevgrid1->setUpdatesEnabled(false);
    const ui::BoundGridModel& modell = sevgrid1->gridModel();
    for (int spalte = 0; spalte < modell.columnCount(); ++spalte)
        sevgrid1->setColumnWidthTwips(spalte, 0);
    for (const Spalte& s : GezeigteSpalten) {
        const int spalte = modell.columnOfField(QString::fromUtf8(s.feld));
        sevgrid1->setColumnWidthTwips(spalte, s.breite);
        sevgrid1->setColumnCaption(spalte, QString::fromUtf8(s.titel));
        if (modell.fieldType(spalte) == db::FieldType::Date)
            sevgrid1->setColumnMask(spalte, QStringLiteral("dd.mm.yyyy"));
    }
    sevgrid1->setUpdatesEnabled(true);
}

QString ZahlEing2::zelle(int zeile, const QString& feld) const
{
    return sevgrid1->cellText(zeile, sevgrid1->gridModel().columnOfField(feld));
}

void ZahlEing2::zeileGewechselt(int zeile)
{
    if (zeile < 0) {
        for (QLabel* zeileDerAnschrift : Label1)
            zeileDerAnschrift->clear();
        LLViewer->setFile({});
        return;
    }
    ui::runTrapped([&] {
        G().Akt_Belegnummer = zelle(zeile, QStringLiteral("Rechnungsnummer"));
        belege::ladeGespeichertePositionen(firmenDB(), G().Akt_Belegnummer);
        for (std::size_t i = 0; i < Label1.size(); ++i)
            Label1[i]->setText(zelle(zeile, QStringLiteral("Anschrift%1").arg(i + 1)));
        Check1->setChecked(zelle(zeile, QStringLiteral("Bezahlt")).toInt() == 1);
        ZdText->setText(zelle(zeile, QStringLiteral("Zahlungsdatum")));
        ZwCombo->setEditText(zelle(zeile, QStringLiteral("Zahlungsweg")));
    });
    // The preview of the new invoice on the layout chosen (the first one when none is).
    LLViewer->setFile({});
    if (List1->count() == 0)
        return;
    const int gewaehlt = List1->currentRow();
    List1->blockSignals(true);
    List1->setCurrentRow(gewaehlt >= 0 && gewaehlt < List1->count() ? gewaehlt : 0);
    List1->blockSignals(false);
    layoutGeklickt();
}

void ZahlEing2::layoutGeklickt()
{
    const int index = List1->currentRow();
    if (index < 0)
        return;
    const std::optional<QString> layout = gespeicherteProgrammDatei(layoutDatei(index));
    if (!layout) {
        LLViewer->setFile({});
        return;
    }
    const QString& layoutPfad = *layout;
    const QFileInfo info(layoutPfad);
    const QString vorschau = info.dir().filePath(info.completeBaseName() + QStringLiteral(".LL"));
    if (!LLViewer->file().isEmpty() && LLViewer->file() == vorschau)
        return;
    FormularPreview(layoutPfad);
}

// The invoice in hand on the chosen layout, rendered into the layout's preview file for LLViewer
// with the data and totals of its print; the viewer stays empty when nothing could be rendered.
void ZahlEing2::FormularPreview(const QString& layoutPfad)
{
    // No invoice in hand, or a layout file that is not there: an empty viewer, no message.
    if (G().Akt_Belegnummer.isEmpty() || sevgrid1->currentRecordRow() < 0 || !QFileInfo::exists(layoutPfad)) {
        LLViewer->setFile({});
        return;
    }
    const druck::Belegdruck druck{druck::Belegfenster::Rechnungen, druck::knopf::Rechnung,
                                  G().Akt_Belegnummer,
                                  druck::preisangabenFuer(druck::Belegfenster::Rechnungen)};
    druck::belegVorschau(*ListLabel1, firmenDB(), druck, layoutPfad, *LLViewer);
}

void ZahlEing2::eingabeOeffnen(bool offen)
{
    Command1->setEnabled(offen);
    ZdText->clear();
    ZwCombo->setEditText({});
    ZdText->setEnabled(offen);
    ZwCombo->setEnabled(offen);
    if (offen)
        ZdText->setFocus();
}

void ZahlEing2::datumVerlassen()
{
    ZdText->setText(normalisiertesZahlungsdatum(ZdText->text()));
}

void ZahlEing2::buchen()
{
    const int zeile = sevgrid1->currentRecordRow();
    if (zeile < 0) {
        ui::information(QStringLiteral("Zuerst eine Rechnung auswählen"));
        return;
    }
    datumVerlassen();
    bool gesperrt = false;
    const bool gebucht = ui::runTrapped([&] {
        G().Akt_Belegnummer = zelle(zeile, QStringLiteral("Rechnungsnummer"));
        try {
            bucheZahlung(firmenDB(), G().Akt_Belegnummer, {ZdText->text(), ZwCombo->currentText()});
        } catch (const belege::BelegGesperrt& sperre) {
            gesperrt = true;
            ui::information(sperre.meldung());
        }
    });
    if (!gebucht || gesperrt)
        return;
    ui::runTrapped([&] {
        gridLaedt_ = true;
        sevgrid1->gridModel().requery();
        gridLaedt_ = false;
        Check1->setChecked(false);
        const int naechste = zeileNachBuchung(zeile, sevgrid1->gridModel().rowCount());
        gridLaedt_ = true;
        sevgrid1->setCurrentRecordRow(naechste);
        gridLaedt_ = false;
        if (naechste >= 0)
            sevgrid1->scrollTo(sevgrid1->gridModel().index(naechste, 0), QAbstractItemView::PositionAtTop);
        zeileGewechselt(naechste);
    });
    gridLaedt_ = false;
}

void ZahlEing2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    sevgrid1->setFocus();
}

} // namespace zv::zahlung
