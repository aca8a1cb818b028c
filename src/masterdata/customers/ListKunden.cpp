#include "masterdata/customers/ListKunden.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "app/state/system_services.h"
#include "masterdata/customers/datei_auswahl.h"
#include "masterdata/kinds/jet_criteria.h"
#include "masterdata/kinds/kunden_daten.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

namespace
{
const QString Layoutschluessel = QStringLiteral("sevDataGrid");

QString layoutDatei()
{
    return ProgrammDatei(QStringLiteral("grid1.cnf"));
}

// A tip with a bold title line above its text.
QString tippMitTitel(const QString& titel, const QString& text)
{
    return QStringLiteral("<b>") + titel.toHtmlEscaped() + QStringLiteral("</b><br>") +
           text.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}
} // namespace

ListKunden::ListKunden(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ausgewählte Adressen..."));
    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    grid_->horizontalHeader()->setToolTip(
        tippMitTitel(QStringLiteral("Info zur Autosort-Funktion"),
                     QStringLiteral("Klicken Sie auf einen Spaltenbezeicher, um den Inhalt "
                                    "des DataGrids nach dieser Spalte zu sortieren.\r\n"
                                    "Drücken Sie gleichzeitig die Strg-Taste, um die Spalte der "
                                    "der aktuellen Sortierfolge hinzuzufügen.")));
    txtSearch_ = new QLineEdit(this);
    cmdNext_ = new QPushButton(QStringLiteral(">>"), this);
    cmdNext_->setToolTip(QStringLiteral("Weitersuchen"));
    cmdNext_->setEnabled(false);
    check1_ = new QCheckBox(QStringLiteral("Name u. Vorname fest"), this);
    cmdSaveColWidth_ = new QPushButton(QStringLiteral("Spaltenbreiten speichern"), this);
    cmdExport_ = new QPushButton(QStringLiteral("Export"), this);
    cmdExport_->setToolTip(
        tippMitTitel(QStringLiteral("Hinweis"),
                     QStringLiteral("Klicken Sie auf den kleinen Pfeil, um das PopUp-Menü zu öffnen.")));
    auto* menu = new QMenu(cmdExport_);
    menu->addAction(QStringLiteral("ASCII-Export"), this, [this] { Exportieren(QStringLiteral("txt")); });
    menu->addAction(QStringLiteral("XML-Export"), this, [this] { Exportieren(QStringLiteral("xml")); });
    menu->addAction(QStringLiteral("Excel-Export"), this, [this] { Exportieren(QStringLiteral("xlsx")); });
    cmdExport_->setMenu(menu);
    cmdSchliessen_ = new QPushButton(QStringLiteral("&Schliessen"), this);

    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QStringLiteral("Gehe zu Name:"), this));
    oben->addWidget(txtSearch_);
    oben->addWidget(cmdNext_);
    oben->addWidget(check1_);
    oben->addStretch();
    oben->addWidget(cmdSaveColWidth_);
    oben->addWidget(cmdExport_);
    oben->addWidget(cmdSchliessen_);
    layout->addLayout(oben);
    layout->addWidget(grid_);
    layout->addWidget(new QLabel(
        QStringLiteral("Wenn Sie auf einen Datensatz doppelklicken wird dieser ausgewählt."), this));
    resize(900, 600);

    connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) {
        try {
            grid_->findFirst(QStringLiteral("Name_Firma LIKE ") +
                             jetTextLiteral(QLatin1Char('*') + text + QLatin1Char('*')));
        } catch (...) {
        }
        cmdNext_->setEnabled(!text.isEmpty());
    });
    connect(cmdNext_, &QPushButton::clicked, this, [this] {
        try {
            grid_->findNext();
        } catch (...) {
        }
    });
    connect(check1_, &QCheckBox::toggled, this, &ListKunden::fixieren);
    connect(cmdSaveColWidth_, &QPushButton::clicked, this, &ListKunden::Spaltenbreiten_Speichern);
    connect(cmdSchliessen_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &ui::BoundGrid::rowDoubleClicked, this, &ListKunden::Zeile_Gewaehlt);
    laden();
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
}

void ListKunden::laden()
{
    ui::BusyGuard beschaeftigt(parentWidget() ? parentWidget()->window() : this);
    ui::runTrapped([this] {
        const QStringList frei = kunden::leseFreifelder(firmenDatenbank(), customerKind().captionTable);
        for (int k = 0; k < frei.size(); ++k) {
            G().Freifelder_Kunden[std::size_t(k)] = frei[k];
        }
        grid_->bind(
            firmenDatenbank(),
            {QStringLiteral("Kunden_Tabelle"), {}, QStringLiteral("[Name_Firma],[Vorname],[Ort],[Strasse]")});
        const int spalten = grid_->gridModel().columnCount();
        const std::vector<int>& breiten = customerKind().overviewWidths;
        for (int spalte = 0; spalte < spalten && spalte < int(breiten.size()); ++spalte) {
            grid_->setColumnWidthTwips(spalte, breiten[std::size_t(spalte)]);
        }
        const std::vector<int>& positionen = customerKind().renameablePositions;
        for (std::size_t k = 0; k < positionen.size(); ++k) {
            if (!G().Freifelder_Kunden[k].isEmpty()) {
                grid_->setColumnCaption(positionen[k], G().Freifelder_Kunden[k]);
            }
        }
        grid_->loadLayout(layoutDatei(), Layoutschluessel);
        if (grid_->gridModel().rowCount() > 0) {
            grid_->setCurrentRecordRow(0);
        }
    });
}

void ListKunden::fixieren(bool an)
{
    try {
        if (an) {
            grid_->setColumnCaption(1, QStringLiteral("Name/Firma"));
            grid_->setColumnCaption(2, QStringLiteral("Vorname"));
            grid_->freezeColumns({1, 2});
        } else {
            grid_->releaseFrozenColumns();
            grid_->setColumnCaption(1, {});
            grid_->setColumnCaption(2, {});
        }
    } catch (...) {
    }
}

void ListKunden::Spaltenbreiten_Speichern()
{
    ui::runTrapped([this] {
        {
            ui::BusyGuard beschaeftigt(this);
            grid_->saveLayout(layoutDatei(), Layoutschluessel);
        }
        ui::showMessage({.text = QStringLiteral("Die aktuellen Spalteneinstellungen wurden gespeichert.")});
    });
}

QString ListKunden::Verzeichnis_Auswaehlen(const QString& art)
{
    const std::optional<QString> pfad =
        waehleDatei(this, {.titel = QStringLiteral("Daten speichern unter"),
                           .filter = QStringLiteral("*.") + art,
                           .speichern = true,
                           .vorgabe = ProgrammDatei(QStringLiteral("export.") + art)});
    if (!pfad || pfad->trimmed().isEmpty()) {
        return {};
    }
    const QFileInfo datei(*pfad);
    return QDir(datei.absolutePath()).filePath(datei.completeBaseName() + QLatin1Char('.') + art);
}

void ListKunden::Exportieren(const QString& art)
{
    ui::runTrapped([this, &art] {
        const QString pfad = Verzeichnis_Auswaehlen(art).trimmed();
        if (pfad.isEmpty()) {
            return;
        }
        const ui::GridExportFormat format = art == QLatin1String("xml")    ? ui::GridExportFormat::Xml
                                            : art == QLatin1String("xlsx") ? ui::GridExportFormat::Excel
                                                                           : ui::GridExportFormat::Text;
        try {
            ui::BusyGuard beschaeftigt(this);
            grid_->exportRows(pfad, format);
        } catch (const ui::GridExportError& fehler) {
            ui::showMessage({.text = QStringLiteral("Fehler beim Exportieren der Daten!\r\nRow%1\r\n%2, %3")
                                         .arg(fehler.row())
                                         .arg(fehler.number())
                                         .arg(fehler.text())});
            return;
        }
        if (ui::showMessage({.text = QStringLiteral("Export-Datei erfolgreich erstellt:\r\n") + pfad +
                                     QStringLiteral("\r\n\r\nExport-Datei jetzt öffnen?"),
                             .icon = ui::MessageIcon::Question,
                             .buttons = ui::MessageButtons::YesNo,
                             .defaultButton = ui::MessageButton::No}) == ui::MessageButton::Yes) {
            zeigeMitDesktop(pfad);
        }
    });
}

void ListKunden::Zeile_Gewaehlt(int row)
{
    if (row < 0) {
        return;
    }
    ui::runTrapped([this, row] {
        G().Auswahl_Nummer = grid_->gridModel().value(row, 0).toString();
        G().Dialog_Ergebnis = 1;
        accept();
    });
}

} // namespace zv
