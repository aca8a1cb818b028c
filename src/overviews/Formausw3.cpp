#include "overviews/Formausw3.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "overviews/BelegFormularwahl.h"
#include "platform/format/date_text.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

Formausw3::Formausw3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Formausw3"));
    setWindowTitle(QStringLiteral("Drucken"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    formularwahl = new BelegFormularwahl(ueberblick::Fenster::NachSpeichern, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formularwahl);
    // Letters go to the document's customer as the opener handed it over.
    connect(formularwahl->PrintButton, &QPushButton::clicked, this,
            [this] { formularwahl->PrintDaten([] { return true; }); });
    connect(formularwahl->EndButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(formularwahl->EMailButton, &QPushButton::clicked, formularwahl, &BelegFormularwahl::mailen);
    lade();
}

void Formausw3::lade()
{
    ui::runTrapped([this] {
        const bool angebot = G().Beleg_Art == 1;
        formularwahl->versteckeOptionen(angebot ? std::vector<int>{druck::knopf::Bestaetigung,
                                                                   druck::knopf::Lieferschein,
                                                                   druck::knopf::Rechnung}
                                                : std::vector<int>{druck::knopf::Angebot});
        const std::vector<db::Row> belege = firmenDatenbank().query(
            QStringLiteral(
                "SELECT \"VendrakArt\", \"Angebotdatum\", \"Angebotnummer\", \"Rechnungsdatum\", "
                "\"Rechnungsnummer\" FROM \"Rechnung_Tabelle\" WHERE \"Rechnungsnummer\" = ? LIMIT 1"),
            {G().Akt_Belegnummer});
        if (belege.empty())
            return;
        const db::Row& beleg = belege.front();
        const bool alsAngebot = beleg.value(0).toInt() == 1;
        const int erstes = alsAngebot ? 1 : 3;
        formularwahl->Label3[0]->setText(format::dateText(beleg.value(erstes).toDate()));
        formularwahl->Label3[1]->setText(beleg.value(erstes + 1).toString());
        formularwahl->waehleOption(alsAngebot ? druck::knopf::Angebot : druck::knopf::Rechnung);
    });
}

} // namespace zv
