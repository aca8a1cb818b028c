/*
 * Lets a user maintain one table of layout presets, each a description and the bare name of a
 * layout file. The constructor hands table, index and caption to the record editor base, adds the
 * two text fields and a file button, then starts the editor. On saving, checkFields refuses a path
 * that yields no usable name, and copyFieldsToRow reduces the path to that name and writes it to
 * two columns. The file button only fills the path field, so a picked file takes the same way into
 * the row as a typed one.
 */
#include "masterdata/prints/Vorgabeneditor.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "platform/report/ui/job.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zv
{

namespace
{
// Limits what may be typed, not what is stored: a whole path fits in the field and vorgabenname
// cuts it down on saving.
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
    // The numbers 0 and 1 given to the fields are the ones text(n) looks up; checkFields and
    // copyFieldsToRow rely on 1 being the path.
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
    start();
    ui::centreOnScreen(this);
}

QLineEdit* Vorgabeneditor::text(int n) const
{
    // The cast holds because both entry fields are created as ui::TextField; a field of another
    // type would need its own accessor.
    return static_cast<ui::TextField&>(const_cast<Vorgabeneditor*>(this)->entryField(n)).edit();
}

// A layout file is named by its bare name; a full path (typed, or shown from an older database) is
// taken by its file name.
std::optional<record::Refusal> Vorgabeneditor::checkFields()
{
    // The base's refusal comes first, so the path is only judged once the general field checks
    // have passed.
    if (std::optional<record::Refusal> fehlt = ui::RecordEditor::checkFields())
        return fehlt;
    if (!vorgabenname(text(1)->text()))
        return record::Refusal{QString::fromUtf8(NurImProgrammordner), 1};
    return std::nullopt;
}

void Vorgabeneditor::copyFieldsToRow(db::Recordset& row)
{
    // Has to run before the two setField calls: the base copies the path as typed, and the bare
    // name then replaces it in column 1 and is repeated in column 2.
    ui::RecordEditor::copyFieldsToRow(row);
    const QString name = vorgabenname(text(1)->text()).value_or(QString());
    row.setField(1, name);
    row.setField(2, name);
}

// The file button is there only while a preset is added or changed.
void Vorgabeneditor::setFieldsEnabled(bool enabled)
{
    ui::RecordEditor::setFieldsEnabled(enabled);
    // The pointer is null until the constructor has made the button, so an earlier call is
    // harmless.
    if (AuswButton)
        AuswButton->setVisible(enabled);
}

// The project-file dialog starts without a chosen file; a cancel leaves the name as it was. Only a
// file of the program folder can be chosen.
void Vorgabeneditor::waehleDatei()
{
    report::Job job;
    QString pfad;
    // A negative result ends the choice with the path field untouched.
    if (job.selectProjectFile(this, dateiauswahlTitel(art_.projekt), art_.projekt,
                              art_.projekt == report::ProjectKind::List, pfad) < 0)
        return;
    const std::optional<QString> name =
        layoutnameImProgrammordner(pfad.trimmed(), G().AppPfad, kLaengsterVorgabenname);
    if (!name) {
        ui::showMessage({.text = QString::fromUtf8(NurImProgrammordner)});
        return;
    }
    text(1)->setText(*name);
}

} // namespace zv
