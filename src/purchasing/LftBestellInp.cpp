#include "purchasing/LftBestellInp.h"

#include "app/dialogs/datumsfeld.h"
#include "app/state/firm_session.h"
#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "app/state/nummernzaehler.h"
#include "documents/editor/editor_boxen.h"
#include "documents/store/steuersatz_nach_datum.h"
#include "masterdata/articles/Lft_ArtikelAusw.h"
#include "platform/format/date_text.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/editing/shown_number_label.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"
#include "purchasing/lft_artikel_uebernahme.h"
#include "purchasing/lft_bestellung_laden.h"
#include "purchasing/lft_bestellung_speichern.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv
{

namespace
{

Panelvarianten lieferantenbestellVarianten()
{
    Panelvarianten v;
    v.mitLager = false;
    v.textKnopf = QStringLiteral("&Textbaustein");
    v.artikelKnopf = QStringLiteral("...?");
    v.artikelKnopfTipp = QStringLiteral("Bestellnummer auswählen");
    v.freifeldLaenge = 20;
    v.manuelleMengeLaenge = 5;
    v.negativeMengen = false;
    v.bezeichnungPflicht = true;
    v.nebenBeschriftung = QStringLiteral("Textbaustein");
    v.abschlagErgebnis = 2;
    v.beideGesamtpreiseFormatiert = true;
    v.spaltenbreiten = {1600, 2500, 3600};
    return v;
}

constexpr int kMitteilungLaenge = 250;

} // namespace

LftBestellInp::LftBestellInp(QWidget* parent) : Positionseditor(lieferantenbestellVarianten(), parent)
{
    setObjectName(QStringLiteral("LftBestellInp"));
    setWindowTitle(QStringLiteral("Lieferanten-Bestellung"));
    buildHeaderPage(kopfSeite());
    ladeBestellung();
    ui::runTrapped([this] { initPositionen(); });
    Text1(0)->setFocus();
    ui::fillScreen(this);
}

LftBestellInp::~LftBestellInp() = default;

void LftBestellInp::buildHeaderPage(QWidget* page)
{
    auto* raster = new QGridLayout(page);
    struct Feld {
        const char* beschriftung;
        int laenge;
        bool liste;
    };
    const Feld felder[7] = {{"Bestelldatum:", 10, false},
                            {"Bestellnummer:", 15, false},
                            {"Lieferbedingung:", 30, true},
                            {"Versandart:", 30, true},
                            {"Zahlungsbedingung:", 40, true},
                            {"Name des Bestellers:", 20, true},
                            {"Mitteilung:", kMitteilungLaenge, false}};
    for (int i = 0; i < 7; ++i) {
        const Feld& f = felder[i];
        QWidget* box = nullptr;
        if (i == 6)
            box = belege::neuesMehrzeilig(page);
        else if (f.liste)
            box = belege::neueListe(page, f.laenge);
        else
            box = belege::neueZeile(page, f.laenge);
        box->setObjectName(QStringLiteral("Text5_%1").arg(i));
        text5_[static_cast<std::size_t>(i)] = box;
        raster->addWidget(new QLabel(QString::fromUtf8(f.beschriftung), page), i, 0);
        raster->addWidget(box, i, 1);
    }
    auto* rahmen = new QGroupBox(QStringLiteral("Anschrift"), page);
    rahmen->setObjectName(QStringLiteral("Frame3"));
    auto* rahmenLayout = new QVBoxLayout(rahmen);
    for (std::size_t i = 0; i < 4; ++i) {
        Text6[i] = belege::neueZeile(rahmen, 50);
        Text6[i]->setObjectName(QStringLiteral("Text6_%1").arg(i));
        // As wide as a line of the address's 50 characters, so that a supplier's name shows whole.
        Text6[i]->setMinimumWidth(Text6[i]->fontMetrics().averageCharWidth() * 50);
        rahmenLayout->addWidget(Text6[i]);
    }
    Option6[0] = new QRadioButton(QStringLiteral("Anschrift"), rahmen);
    Option6[1] = new QRadioButton(QStringLiteral("Alternative Anschrift"), rahmen);
    // As wide as their captions, where a click takes them.
    rahmenLayout->addWidget(Option6[0], 0, Qt::AlignLeft);
    rahmenLayout->addWidget(Option6[1], 0, Qt::AlignLeft);
    raster->addWidget(rahmen, 0, 2, 4, 3);
    const char* summen[3] = {"Nettobetrag:", "zzgl. Mwst.:", "Bruttobetrag:"};
    for (int i = 0; i < 3; ++i) {
        const auto n = static_cast<std::size_t>(i);
        Label10[n] = new QLabel(page);
        ui::setStoredLabelText(Label10[n], QStringLiteral("0,00"));
        Label10[n]->setObjectName(QStringLiteral("Label10_%1").arg(i));
        Label10[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* waehrung = new QLabel(G().Homewaehrung, page);
        waehrung->setObjectName(QStringLiteral("Label6_%1").arg(3 + i));
        raster->addWidget(new QLabel(QString::fromUtf8(summen[i]), page), 4 + i, 2);
        raster->addWidget(Label10[n], 4 + i, 3);
        raster->addWidget(waehrung, 4 + i, 4);
    }
    B_EndButton = belege::neuerKnopf(page, QStringLiteral("B_EndButton"), QStringLiteral("&Weiter"));
    B_CancelButton = belege::neuerKnopf(page, QStringLiteral("B_CancelButton"), QStringLiteral("&Zurück"));
    raster->addWidget(B_EndButton, 0, 5);
    raster->addWidget(B_CancelButton, 1, 5);

    auto* datum = static_cast<QLineEdit*>(Text5(0));
    connect(datum, &QLineEdit::editingFinished, this, [this] { datumVerlassen(); });
    auto* mitteilung = static_cast<QPlainTextEdit*>(Text5(6));
    connect(mitteilung, &QPlainTextEdit::textChanged, this, [mitteilung] {
        if (mitteilung->toPlainText().size() > kMitteilungLaenge)
            mitteilung->setPlainText(mitteilung->toPlainText().left(kMitteilungLaenge));
    });
    connect(Option6[0], &QRadioButton::clicked, this, [this] { anschriftGewaehlt(); });
    connect(Option6[1], &QRadioButton::clicked, this, [this] { anschriftGewaehlt(); });
    connect(B_EndButton, &QPushButton::clicked, this, [this] { speichereBestellung(); });
    connect(B_CancelButton, &QPushButton::clicked, this, [this] { zurueckZuPositionen(); });
}

// ---- The load ----

void LftBestellInp::ladeBestellung()
{
    const GlobalState& g = G();
    auftrag_ = {g.Beleg_Nummer, g.Beleg_Bearbeiten, g.Beleg_Duplizieren, g.Akt_Kundennummer};
    ui::runTrapped([&] {
        db::Database& db = firmenDatenbank();
        beginneEingabe(auftrag_.nummer.isEmpty());
        ladeFeldnamen();
        ladePanellisten();
        liesSteuersaetze(db);
        setTextOf(Text5(0), format::dateText(runtime::heute()));
        zeigeUebergebeneAnschrift(Text6, false);
        fuelleListe(
            static_cast<QComboBox*>(Text5(2)),
            QStringLiteral("SELECT \"Lieferbedingung\" FROM \"Lieferbed_Tabelle\" ORDER BY \"Nummer\""));
        fuelleListe(static_cast<QComboBox*>(Text5(5)),
                    QStringLiteral("SELECT \"Mitarbeiternummer\" FROM \"Mitarbeiter_Tabelle\" "
                                   "ORDER BY \"Mitarbeiternummer\""));
        fuelleListe(static_cast<QComboBox*>(Text5(3)),
                    QStringLiteral("SELECT \"Versandart\" FROM \"Versandart_Tabelle\" ORDER BY \"Nummer\""));
        fuelleListe(static_cast<QComboBox*>(Text5(4)),
                    QStringLiteral("SELECT \"Zahlungsbedingung\" FROM \"Zahlbed_Tabelle\" "
                                   "ORDER BY \"Zahlungsbedingung\""));
        if (!auftrag_.bearbeiten) {
            const std::optional<std::int64_t> naechste = zaehler::stand(db, zaehler::Zaehler::LftBestellung);
            setTextOf(Text5(1), naechste ? QString::number(*naechste) : QString());
        }
        if (auftrag_.nummer.isEmpty())
            return;
        const std::optional<einkauf::LftBestellkopf> k = einkauf::liesLftBestellkopf(db, auftrag_.nummer);
        if (!k) {
            Fehler_Anzeigen(error_numbers::database::NoCurrentRecord,
                            QStringLiteral("Kein aktueller Datensatz."));
            return;
        }
        const std::pair<int, QString> gespeichert[] = {
            {0, k->bestelldatum},      {1, k->nummer},    {2, k->lieferbedingung}, {3, k->versandart},
            {4, k->zahlungsbedingung}, {5, k->besteller}, {6, k->mitteilung}};
        for (const auto& [feld, wert] : gespeichert) {
            if (!wert.isEmpty())
                setTextOf(Text5(feld), wert);
        }
    });
}

// ---- Positions: the supplier's article ----

void LftBestellInp::artikelNachschlagen()
{
    const QString nummer = textOf(Text1(0)).trimmed();
    if (nummer.isEmpty())
        return;
    GlobalState& g = G();
    if (nummer != g.Auswahl_Artikel) {
        g.Auswahl_Preis.clear();
        return;
    }
    ui::runTrapped([&] {
        db::Database& db = firmenDatenbank();
        const std::optional<einkauf::LftArtikeluebernahme> artikel = einkauf::lftArtikelUebernahme(
            db, g.Auswahl_Bestellnummer, g.Auswahl_Artikel,
            g.Format_Menge.isEmpty() ? QStringLiteral("#,##0.00") : g.Format_Menge,
            belege::aktuellerPreismodus().formatPreis);
        if (!artikel)
            return;
        for (std::size_t i = 0; i < artikel->texte.size(); ++i)
            setTextOf(Text1(einkauf::kUebernahmeboxen[i]), artikel->texte[i]);
        akt_Umsatzsteuergruppe_ = artikel->umsatzsteuergruppe;
        setTextOf(Text1(12), QString());
        ui::runTrapped([&] {
            setTextOf(Text1(12), belege::steuersatzDerGruppe(db, akt_Umsatzsteuergruppe_, runtime::heute(),
                                                             g.Steuersaetze));
        });
        if (artikel->mitLieferantenblock) {
            setTextOf(Text1(3), artikel->menge);
            setTextOf(Text1(11), artikel->preis);
        }
    });
}

void LftBestellInp::zeigeArtikelauswahl()
{
    GlobalState& g = G();
    g.Auswahl_Bestellnummer.clear();
    g.Auswahl_Artikel.clear();
    g.Auswahl_Preis.clear();
    g.Akt_Kundennummer = auftrag_.lieferantennummer;
    ui::runTrapped([this] {
        Lft_ArtikelAusw picker(this);
        ui::execModal(picker);
    });
    if (!g.Auswahl_Artikel.isEmpty()) {
        setTextOf(Text1(0), g.Auswahl_Artikel);
        artikelNachschlagen();
    }
    Text1(3)->setFocus();
}

void LftBestellInp::zeigeSummen(const belege::Belegsummen& summen)
{
    ui::setStoredLabelText(Label10[0], belege::summenText(summen.netto));
    ui::setStoredLabelText(Label10[1], belege::summenText(summen.mwst));
    ui::setStoredLabelText(Label10[2], belege::summenText(summen.brutto));
}

// ---- Header ----

void LftBestellInp::datumVerlassen()
{
    verlasseDatumsbox(static_cast<QLineEdit*>(Text5(0)));
}

void LftBestellInp::anschriftGewaehlt()
{
    zeigeUebergebeneAnschrift(Text6, !Option6[0]->isChecked());
}

einkauf::LftBestellkopf LftBestellInp::kopfAusMaske() const
{
    einkauf::LftBestellkopf k;
    k.bestelldatum = textOf(Text5(0));
    k.nummer = textOf(Text5(1));
    k.lieferbedingung = textOf(Text5(2));
    k.versandart = textOf(Text5(3));
    k.zahlungsbedingung = textOf(Text5(4));
    k.besteller = textOf(Text5(5));
    k.mitteilung = textOf(Text5(6));
    for (std::size_t i = 0; i < 4; ++i)
        k.anschrift[i] = Text6[i]->text();
    return k;
}

// ---- Save and cancel ----

void LftBestellInp::speichereBestellung()
{
    ui::runTrapped([this] {
        const auto ergebnis =
            einkauf::speichereLftBestellung(firmenDatenbank(), auftrag_, kopfAusMaske(), G().Homewaehrung);
        if (const auto* ablehnung = std::get_if<belege::Ablehnung>(&ergebnis)) {
            ui::showOutcome(*ablehnung, ablehnung->field >= 0 ? Text5(ablehnung->field) : nullptr,
                            ui::MessageIcon::Information);
            return;
        }
        const QString nummer = std::get<belege::Gespeichert>(ergebnis).nummer;
        setTextOf(Text5(1), nummer);
        G().Akt_Belegnummer = nummer;
        if (!auftrag_.nummer.isEmpty() && !auftrag_.duplizieren)
            G().Beleg_Nummer = nummer;
        schliesse(1);
    });
}

void LftBestellInp::verwirfEingabe()
{
    einkauf::verwirfLftBestellung(firmenDatenbank(), auftrag_);
}

void zeigeLftBestellInp(QWidget* parent)
{
    LftBestellInp editor(parent);
    ui::execModal(editor);
}

} // namespace zv
