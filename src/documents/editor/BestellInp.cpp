#include "documents/editor/BestellInp.h"

#include "app/state/firm_session.h"
#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "app/state/nummernzaehler.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_abbrechen.h"
#include "documents/store/beleg_laden.h"
#include "documents/store/beleg_summen.h"
#include "documents/store/mitteilung_text.h"
#include "platform/format/date_text.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/editing/shown_number_label.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zv
{

namespace
{

Panelvarianten kundenbelegVarianten()
{
    Panelvarianten v;
    v.mitLager = true;
    v.textKnopf = QStringLiteral("&TextButton");
    v.mitVorschau = true;
    v.artikelKnopf = QStringLiteral("Artikel-Übersicht");
    v.nebenBeschriftung = QStringLiteral("Bezeichnung:");
    v.abschlagErgebnis = 1;
    v.spaltenbreiten = {1600, 2800, 3500};
    v.mitAufschlag = true;
    return v;
}

} // namespace

BestellInp::BestellInp(QWidget* parent) : Positionseditor(kundenbelegVarianten(), parent)
{
    setObjectName(QStringLiteral("BestellInp"));
    setWindowTitle(QStringLiteral("Bestellung/Vendrak"));
    buildHeaderPage(kopfSeite());
    ladeBeleg();
    ui::runTrapped([this] { InitDaten(); });
    ui::fillScreen(this);
}

BestellInp::~BestellInp() = default;

// ---- The load ----

void BestellInp::ladeBeleg()
{
    GlobalState& g = G();
    auftrag_ = {g.Beleg_Art,         g.Beleg_Nummer,         g.Beleg_Bearbeiten,
                g.Beleg_Duplizieren, g.Beleg_Sammelrechnung, g.Akt_Kundennummer,
                std::nullopt};
    for (QLabel* label : Label10)
        ui::setStoredLabelText(label, QStringLiteral("0,00"));
    ui::runTrapped([&] {
        db::Database& db = firmenDatenbank();
        beginneEingabe(auftrag_.nummer.isEmpty());
        ladeFeldnamen();
        ladeListen();
        liesSteuersaetze(db);
        setTextOf(Text5(1), format::dateText(runtime::heute()));
        zeigeUebergebeneAnschrift(Text6, false);
        const QVariant tage =
            db.scalar(QStringLiteral("SELECT \"Anz_Tage4\" FROM \"Mahntage_Tabelle\" LIMIT 1"));
        const int zahlungsfrist = tage.isNull() ? 0 : tage.toInt();
        if (auftrag_.art == 2 && zahlungsfrist > 0)
            setTextOf(Text5(3), format::dateText(runtime::heute().addDays(zahlungsfrist)));
        if (!g.Auswahl_Rabatt.isEmpty()) {
            setTextOf(Text1(13), g.Auswahl_Rabatt);
            setTextOf(Text2(12), g.Auswahl_Rabatt);
        }
        const std::optional<std::int64_t> zaehlerstand =
            zaehler::stand(db, auftrag_.art == 1 ? zaehler::Zaehler::Angebot : zaehler::Zaehler::Rechnung);
        const QString naechsteNummer = zaehlerstand ? QString::number(*zaehlerstand) : QString();
        if (!auftrag_.bearbeiten)
            setTextOf(Text5(2), naechsteNummer);
        if (!auftrag_.nummer.isEmpty()) {
            const std::optional<belege::Belegkopf> k = belege::liesBelegkopf(db, auftrag_.nummer);
            if (!k) {
                Fehler_Anzeigen(error_numbers::database::NoCurrentRecord,
                                QStringLiteral("Kein aktueller Datensatz."));
            } else {
                auftrag_.geladeneZahlung = belege::zahlungsangaben(*k);
                Check5->setChecked(k->bezahlt);
                const auto setzeWenn = [&](int feld, const QString& wert) {
                    if (!wert.isEmpty())
                        setTextOf(Text5(feld), wert);
                };
                setzeWenn(8, k->zahlungsdatum);
                setzeWenn(9, k->zahlungsweg);
                setzeWenn(0, k->bestelldatum);
                setzeWenn(1, k->rechnungsdatum);
                // A copy is offered the next number of the counter, never its model's (taken) number.
                setTextOf(Text5(2), auftrag_.duplizieren ? naechsteNummer : k->nummer);
                setzeWenn(3, k->zahlungsziel);
                setzeWenn(4, k->lieferbedingung);
                setzeWenn(5, k->versandart);
                setzeWenn(6, k->zahlungsbedingung);
                auto* verkaeufer = static_cast<QComboBox*>(Text5(7));
                const auto guid = std::find(List1.begin(), List1.end(), k->verkaeuferGuid);
                if (!k->verkaeuferGuid.isEmpty() && guid != List1.end())
                    verkaeufer->setCurrentIndex(static_cast<int>(guid - List1.begin()));
                else if (k->verkaeuferGuid.isEmpty() && !k->verkaeufer.isEmpty())
                    verkaeufer->setCurrentIndex(verkaeufer->findText(k->verkaeufer));
                setzeWenn(10, k->mitteilung);
                for (int i = 0; i < 3; ++i) {
                    setzeWenn(11 + 2 * i, k->teilzahlungBrutto[static_cast<std::size_t>(i)]);
                    setzeWenn(12 + 2 * i, k->teilzahlungText[static_cast<std::size_t>(i)]);
                }
            }
        }
    });
    if (textOf(Text5(10)).trimmed().isEmpty())
        Load_Mitteilung_Text();
    if (auftrag_.art == 1) {
        Label5Nummer[1]->setText(QStringLiteral("Angebotdatum:"));
        Label5Nummer[2]->setText(QStringLiteral("Angebotnummer:"));
    }
}

void BestellInp::ladeListen()
{
    ladePanellisten();
    fuelleListe(static_cast<QComboBox*>(Text5(4)),
                QStringLiteral("SELECT \"Lieferbedingung\" FROM \"Lieferbed_Tabelle\" ORDER BY \"Nummer\""));
    fuelleListe(static_cast<QComboBox*>(Text5(5)),
                QStringLiteral("SELECT \"Versandart\" FROM \"Versandart_Tabelle\" ORDER BY \"Nummer\""));
    fuelleListe(static_cast<QComboBox*>(Text5(6)),
                QStringLiteral(
                    "SELECT \"Zahlungsbedingung\" FROM \"Zahlbed_Tabelle\" ORDER BY \"Zahlungsbedingung\""));
    fuelleListe(
        static_cast<QComboBox*>(Text5(9)),
        QStringLiteral("SELECT \"Zahlungsweg\" FROM \"Zahlungsweg_Tabelle\" ORDER BY \"Zahlungsweg\""));
    auto* verkaeufer = static_cast<QComboBox*>(Text5(7));
    verkaeufer->clear();
    List1.clear();
    for (const db::Row& z :
         firmenDatenbank().query(QStringLiteral("SELECT \"Name\", \"Vorname\", \"GUID_IdentNr\" FROM "
                                                "\"Mitarbeiter_Tabelle\" ORDER BY \"Name\", \"Vorname\""))) {
        const QString vorname = z.value(1).toString();
        verkaeufer->addItem(vorname.isEmpty() ? z.value(0).toString()
                                              : z.value(0).toString() + ' ' + vorname);
        List1.push_back(z.value(2).toString());
    }
    verkaeufer->setCurrentIndex(-1);
}

void BestellInp::InitDaten()
{
    initPositionen();
}

std::array<QString, 3> BestellInp::teilzahlungen() const
{
    return {textOf(Text5(11)), textOf(Text5(13)), textOf(Text5(15))};
}

void BestellInp::zeigeSummen(const belege::Belegsummen& summen)
{
    ui::setStoredLabelText(Label10[0], belege::summenText(summen.netto));
    ui::setStoredLabelText(Label10[1], belege::summenText(summen.mwst));
    ui::setStoredLabelText(Label10[2], belege::summenText(summen.faellig));
}

// The customer's discount in every new position of either article panel.
void BestellInp::panelVorbelegen(int panel)
{
    const QString& rabatt = G().Auswahl_Rabatt;
    if (rabatt.isEmpty())
        return;
    if (panel == Manuell)
        setTextOf(Text2(12), rabatt);
    else if (panel == Stamm)
        setTextOf(Text1(13), rabatt);
}

// ---- Closing ----

// Delete in the seller list removes the choice, so the document is stored without a seller.
bool BestellInp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text5(7) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        static_cast<QComboBox*>(Text5(7))->setCurrentIndex(-1);
        return true;
    }
    return Positionseditor::eventFilter(watched, event);
}

void BestellInp::verwirfEingabe()
{
    belege::brichBelegAb(firmenDatenbank(), auftrag_);
}

void zeigeBestellInp(QWidget* parent)
{
    BestellInp editor(parent);
    ui::execModal(editor);
}

} // namespace zv
