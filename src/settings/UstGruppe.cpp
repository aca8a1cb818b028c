#include "settings/UstGruppe.h"
#include "platform/ui/window_placement.h"

#include "app/state/firm_session.h"
#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "platform/format/format.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "schema/schema_tables.h"
#include "settings/vat_groups.h"
#include "settings/vat_rates.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zv
{
namespace
{

QString datumText(const QVariant& stored)
{
    if (stored.canConvert<QDateTime>() && stored.toDateTime().isValid())
        return format::dateText(stored.toDateTime().date());
    return stored.toString();
}

// A date box: shows a stored date as "dd.mm.yyyy", stores the typed date or Null.
class DatumFeld : public ui::TextField
{
  public:
    DatumFeld(int position, const QString& caption)
        : ui::TextField(position, caption, {}, ui::TextFieldOptions{.maxLength = 10, .display = datumText})
    {
    }
    QVariant value() const override
    {
        const QString text = edit()->text().trimmed();
        if (text.isEmpty())
            return {};
        return QDateTime(format::CDate(text), QTime(0, 0));
    }
};

} // namespace

UstGruppe::UstGruppe(QWidget* parent)
    : ui::RecordEditor(firmenDatenbank(),
                       {.caption = QStringLiteral("Umsatzsteuergruppen eingeben"),
                        .table = QStringLiteral("UstGruppe_Tabelle"),
                        .index = QStringLiteral("UstGruppe_Index"),
                        .fieldNames = schema::fieldNamesOf(QStringLiteral("UstGruppe_Tabelle")),
                        .editButton = true,
                        .rules = {.afterSave = record::SessionRules::AfterSave::RememberedRow,
                                  .failedSave = record::SessionRules::FailedSave::BackToBrowse}},
                       programmweiterEditZustand(), parent)
{
    auto& name = static_cast<ui::TextField&>(addUnplacedField(std::make_unique<ui::TextField>(
        0, QStringLiteral("Bezeichnung:"), QString(), ui::TextFieldOptions{.maxLength = 30})));
    auto& bis = addUnplacedField(std::make_unique<DatumFeld>(1, QStringLiteral("bis Datum:")));
    auto& bisSatz = addUnplacedField(std::make_unique<ui::NumberListField>(2, QString()));
    auto& ab = addUnplacedField(std::make_unique<DatumFeld>(3, QStringLiteral("ab Datum:")));
    auto& abSatz = addUnplacedField(std::make_unique<ui::NumberListField>(4, QString()));

    fieldLayout()->addRow(QStringLiteral("Bezeichnung:"), name.widget());
    auto* frame = new QGroupBox(QStringLiteral("Steuersatz"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("bis Datum:"), frame), 0, 0);
    grid->addWidget(bis.widget(), 0, 1);
    grid->addWidget(bisSatz.widget(), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("ab Datum:"), frame), 1, 0);
    grid->addWidget(ab.widget(), 1, 1);
    grid->addWidget(abSatz.widget(), 1, 2);
    fieldLayout()->addRow(frame);
    for (QLineEdit* edit : {text(0), text(1), text(3)})
        ui::selectTextOnEntry(edit);
    text(1)->installEventFilter(this);
    text(3)->installEventFilter(this);

    ui::runTrapped([this] {
        liesSteuersaetze(firmenDatenbank());
        fuelleSteuersatzListe(liste(2), G().Steuersaetze);
        fuelleSteuersatzListe(liste(4), G().Steuersaetze);
    });
    start();
    ui::centreOnScreen(this);
}

QLineEdit* UstGruppe::text(int n) const
{
    return static_cast<ui::TextField&>(const_cast<UstGruppe*>(this)->entryField(n)).edit();
}

QComboBox* UstGruppe::liste(int n) const
{
    return static_cast<ui::NumberListField&>(const_cast<UstGruppe*>(this)->entryField(n)).combo();
}

std::optional<record::Refusal> UstGruppe::checkFields()
{
    if (name()->text().trimmed().isEmpty()) {
        return record::Refusal{QStringLiteral("Zuerst Umsatzsteuergruppe eingeben")};
    }
    return std::nullopt;
}

void UstGruppe::copyFieldsToRow(db::Recordset& row)
{
    neuerName_ = name()->text().trimmed();
    row.setField(column(row, 0), neuerName_);
    row.setField(column(row, 1), entryField(1).value());
    row.setField(column(row, 3), entryField(3).value());
    const Gruppensaetze saetze = zuSpeicherndeGruppensaetze(
        entryField(2).value(), liste(2)->currentIndex() > 0, entryField(4).value(),
        liste(4)->currentIndex() > 0,
        !bisDatum()->text().trimmed().isEmpty() || !abDatum()->text().trimmed().isEmpty());
    row.setField(column(row, 2), saetze.Steuersatz1);
    row.setField(column(row, 4), saetze.Steuersatz2);
}

void UstGruppe::afterWrite()
{
    if (editing())
        CheckUstName(firmenDatenbank(), alterName_, neuerName_);
}

void UstGruppe::prepareNewRow()
{
    for (QComboBox* list : {liste(2), liste(4)})
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void UstGruppe::beforeEdit()
{
    alterName_ = name()->text();
}

bool UstGruppe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == bisDatum() || watched == abDatum())) {
        auto* box = static_cast<QLineEdit*>(watched);
        box->setText(normalisiertesGruppendatum(box->text()));
    }
    return ui::RecordEditor::eventFilter(watched, event);
}

} // namespace zv
