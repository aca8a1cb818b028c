/*
 * Edits presets made of a description and a file path, on top of the general record editor, which
 * handles the table and the browsing. The constructor adds the two text fields and a button for
 * picking the file, then starts the editor. A picked path only goes into the path field;
 * copyFieldsToRow writes it to the row and derives the file name from it.
 */
#include "masterdata/Vorgabeneditor.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/path_helpers.h"
#include "platform/report/ui/job.h"
#include "platform/ui/error_box.h"
#include "platform/ui/window_placement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zv
{

namespace
{
// The one limit for both typed and picked paths.
constexpr int pfadLaenge = 255;
}

Vorgabeneditor::Vorgabeneditor(const Vorgabenart& art, QWidget* parent)
    : ui::RecordEditor(firmenDatenbank(),
                       {.caption = art.titel,
                        .table = art.tabelle,
                        .index = QStringLiteral("Beschreibung_Index"),
                        .editButton = true,
                        .nextAtEndIcon = art.weiterAmEnde},
                       programmweiterEditZustand(), parent),
      art_(art)
{
    setObjectName(art.fenster);
    const ui::TextFieldOptions getrimmt{.storeTrimmed = true, .blanksAreEmpty = true};
    auto beschreibungOptionen = getrimmt;
    beschreibungOptionen.maxLength = 30;
    auto pfadOptionen = getrimmt;
    pfadOptionen.maxLength = pfadLaenge;
    auto& beschreibung = addUnplacedField(std::make_unique<ui::TextField>(
        0, beschreibungText(art.projekt), QStringLiteral("Zuerst eine Beschreibung eingeben"),
        beschreibungOptionen));
    auto& pfad = addUnplacedField(
        std::make_unique<ui::TextField>(1, pfadText(art.projekt), ohnePfadText(art.projekt), pfadOptionen));
    beschreibung.widget()->setMinimumWidth(260);
    pfad.widget()->setMinimumWidth(520);
    fieldLayout()->addRow(beschreibungText(art.projekt), beschreibung.widget());
    auto* zeile = new QHBoxLayout();
    zeile->addWidget(pfad.widget(), 1);
    AuswButton = new QPushButton(QStringLiteral("..."), this);
    AuswButton->setObjectName(QStringLiteral("AuswButton"));
    AuswButton->setToolTip(dateiauswahlTitel(art.projekt));
    AuswButton->setFixedWidth(36);
    zeile->addWidget(AuswButton);
    fieldLayout()->addRow(pfadText(art.projekt), zeile);
    connect(AuswButton, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { waehleDatei(); }); });
    // The fields and the button must be in place before the editor starts.
    start();
    ui::centreOnScreen(this);
}

QLineEdit* Vorgabeneditor::text(int n) const
{
    // entryField is not const, hence the cast. The second cast is unchecked and holds because
    // fields 0 and 1 are both created as TextField.
    return static_cast<ui::TextField&>(const_cast<Vorgabeneditor*>(this)->entryField(n)).edit();
}

void Vorgabeneditor::copyFieldsToRow(db::Recordset& row)
{
    // The base class copies the entry fields first; column 2 has no field of its own and is filled
    // from the path on each save, so the two stay in step.
    ui::RecordEditor::copyFieldsToRow(row);
    const QString pfad = text(1)->text().trimmed();
    const QString name = Get_Dateiname(pfad);
    // Without a file name the column is set to Null, not to an empty text.
    row.setField(2, name.isEmpty() ? QVariant() : QVariant(name));
}

// The file button is there only while a preset is added or changed.
void Vorgabeneditor::setFieldsEnabled(bool enabled)
{
    ui::RecordEditor::setFieldsEnabled(enabled);
    // The test covers calls made before the constructor has created the button.
    if (AuswButton)
        AuswButton->setVisible(enabled);
}

// The project-file dialog starts without a chosen file; a cancel leaves the path as it was. A path
// longer than the table keeps is refused rather than cut, which would name another file.
void Vorgabeneditor::waehleDatei()
{
    report::Job job;
    QString pfad;
    // A negative result leaves the method before the field is touched.
    if (job.selectProjectFile(this, dateiauswahlTitel(art_.projekt), art_.projekt,
                              art_.projekt == report::ProjectKind::List, pfad) < 0)
        return;
    pfad = pfad.trimmed();
    // The length counts after trimming: 255 characters pass, 256 are refused.
    if (pfad.size() > pfadLaenge) {
        ui::showMessage(
            {.text = QStringLiteral("Der Pfad der gewählten Datei ist länger als %1 Zeichen. Bitte "
                                    "die Datei in einen Ordner mit kürzerem Pfad legen.")
                         .arg(pfadLaenge),
             .icon = ui::MessageIcon::Warning});
        return;
    }
    text(1)->setText(pfad);
}

} // namespace zv
