#include "documents/editor/FormAusw.h"

#include "app/state/firm_session.h"
#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "documents/store/formular_vorgaben.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"
#include "schema/schema_tables.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zv
{

FormAusw::FormAusw(QWidget* parent, Vorgaben vorgaben)
    : ui::RecordEditor(
          firmenDatenbank(),
          {.caption = QStringLiteral("Formulare-Voreinstellungen"),
           .table = vorgaben == Vorgaben::Dokumente ? QStringLiteral("Formular_Tabelle")
                                                    : QStringLiteral("Lft_Formular_Tabelle"),
           .index = QStringLiteral("Formular_Index"),
           .fieldNames = schema::fieldNamesOf(QStringLiteral("Formular_Tabelle")), // both of one shape
           .editButton = true},
          programmweiterEditZustand(), parent),
      vorgaben_(vorgaben)
{
    auto& typ = static_cast<ui::NumberListField&>(addUnplacedField(std::make_unique<ui::NumberListField>(
        0, QStringLiteral("Formulartyp:"), QStringLiteral("Zuerst ein Formulartyp auswählen"))));
    auto& beschreibung = addUnplacedField(std::make_unique<ui::TextField>(
        1, QStringLiteral("Formularbeschreibung:"),
        QStringLiteral("Zuerst eine Formularbeschreibung eingeben"),
        ui::TextFieldOptions{.maxLength = 30, .storeTrimmed = true, .blanksAreEmpty = true}));
    auto& kopien = addUnplacedField(std::make_unique<ui::NumberField>(
        2, QStringLiteral("Anzahl Kopien:"), QStringLiteral("Zuerst Anzahl Kopien eingeben"), 2));
    auto& datei = addUnplacedField(std::make_unique<ui::TextField>(
        3, QStringLiteral("Formular-Dateiname:"), QStringLiteral("Zuerst ein Formularname auswählen"),
        ui::TextFieldOptions{.maxLength = 25, .storeTrimmed = true, .blanksAreEmpty = true}));
    if (vorgaben == Vorgaben::Dokumente) {
        for (std::size_t i = 0; i < 8; ++i) {
            const Formulartyp& t = G().Formulartypen[i];
            typ.combo()->addItem(t.Bezeichnung, t.Code);
        }
    } else {
        int code = 1;
        for (const char* art : {"Bestell-Formular", "Sonstiges Formular", "Adressen-Etikett"})
            typ.combo()->addItem(QString::fromUtf8(art), code++);
    }
    fieldLayout()->addRow(QStringLiteral("Formulartyp:"), typ.widget());
    fieldLayout()->addRow(QStringLiteral("Formularbeschreibung:"), beschreibung.widget());
    fieldLayout()->addRow(QStringLiteral("Anzahl Kopien:"), kopien.widget());
    auto* zeile = new QHBoxLayout();
    zeile->addWidget(datei.widget());
    AuswButton = new QPushButton(QStringLiteral("..."), this);
    AuswButton->setObjectName(QStringLiteral("AuswButton"));
    AuswButton->setToolTip(QStringLiteral("Formular auswählen"));
    zeile->addWidget(AuswButton);
    fieldLayout()->addRow(QStringLiteral("Formular-Dateiname:"), zeile);
    connect(AuswButton, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { waehleDatei(); }); });
    start();
    ui::centreOnScreen(this);
}

QComboBox* FormAusw::formulartyp() const
{
    return static_cast<ui::NumberListField&>(const_cast<FormAusw*>(this)->entryField(0)).combo();
}

QLineEdit* FormAusw::text(int n) const
{
    auto& feld = const_cast<FormAusw*>(this)->entryField(n);
    if (n == 2)
        return static_cast<ui::NumberField&>(feld).edit();
    return static_cast<ui::TextField&>(feld).edit();
}

std::optional<record::Refusal> FormAusw::checkFields()
{
    if (!istBloesserDateiname(text(3)->text())) {
        return record::Refusal{QStringLiteral("Nur der Name einer Datei im Programmordner ist erlaubt, ohne "
                                              "Ordner und ohne \"..\"."),
                               3};
    }
    return std::nullopt;
}

void FormAusw::prepareNewRow()
{
    formulartyp()->setCurrentIndex(0);
    text(2)->setText(QStringLiteral("1"));
}

// The file choice of the select button by the selected type: AuswFormulare, AuswGutBankFormulare,
// AuswEtiketten and AuswBriefe in one, the title and file pattern taken from the type.
void FormAusw::waehleDatei()
{
    const int code = formulartyp()->currentData().toInt();
    if (formulartyp()->currentIndex() < 0)
        return;
    const belege::Formularauswahl auswahl =
        vorgaben_ == Vorgaben::Dokumente ? belege::formularauswahl(code) : belege::lftFormularauswahl(code);
    const std::optional<QString> pfad = dateiDialog(this, auswahl.titel, auswahl.muster, false);
    if (!pfad)
        return;
    const std::optional<QString> name = layoutnameImProgrammordner(*pfad, G().AppPfad);
    if (!name) {
        ui::showMessage({.text = QString::fromUtf8(NurImProgrammordner)});
        return;
    }
    text(3)->setText(*name);
}

} // namespace zv
