#include "bookkeeping/cashbook/KassenAuswahl.h"

#include "app/dialogs/datumsfeld.h"
#include "bookkeeping/store/kassen_zeitraum.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv::kasse
{

namespace
{

bool hatZeitraum(Auswahldialog d)
{
    return d == Auswahldialog::DatumAusw2 || d == Auswahldialog::DatumAusw3 || d == Auswahldialog::DatumAusw4;
}

bool hatKontoarten(Auswahldialog d)
{
    return d == Auswahldialog::DatumAusw3 || d == Auswahldialog::DatumAusw5;
}

// Every member but the journal of one place and the year-end bookings offers "Alle Kassen/Konten".
bool hatAlleKassen(Auswahldialog d)
{
    return d != Auswahldialog::DatumAusw3 && d != Auswahldialog::AuswForm1;
}

QString objektname(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace

KassenAuswahl::KassenAuswahl(const Auswahlanfrage& anfrage, QWidget* parent)
    : QDialog(parent), anfrage_(anfrage)
{
    setWindowTitle(QStringLiteral("Bitte auswählen..."));
    setObjectName(QStringLiteral("KassenAuswahl"));
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    if (hatZeitraum(anfrage.dialog))
        layout->addWidget(baueZeitraum(anfrage.dialog == Auswahldialog::DatumAusw2));

    auto* unten = new QHBoxLayout;
    unten->setSpacing(14);
    if (hatKontoarten(anfrage.dialog)) {
        unten->addWidget(baueKontoarten(), 0, Qt::AlignTop);
    } else if (anfrage.dialog == Auswahldialog::DatumAusw2) {
        Check1[0] = new QCheckBox(QStringLiteral("für Privatkonten"), this);
        Check1[0]->setObjectName(objektname("Check1", 0));
        Check1[0]->setVisible(anfrage.mitPrivatkontenFeld);
        unten->addWidget(Check1[0], 0, Qt::AlignTop);
    }
    unten->addWidget(baueKassen(hatAlleKassen(anfrage.dialog)), 1);
    layout->addLayout(unten);

    EndButton = new QPushButton(QStringLiteral("&OK"), this);
    EndButton->setObjectName(QStringLiteral("EndButton"));
    CancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    EndButton->setDefault(true);
    CancelButton->setAutoDefault(false);
    for (QPushButton* knopf : {EndButton, CancelButton})
        knopf->setMinimumWidth(100);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(EndButton);
    knoepfe->addWidget(CancelButton);
    knoepfe->addStretch();
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ui::installKeyNavigation(this);
    connect(EndButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* KassenAuswahl::baueZeitraum(bool mitIntervall)
{
    auto* rahmen = new QGroupBox(QStringLiteral("Zeitraum"), this);
    auto* raster = new QGridLayout(rahmen);
    raster->setHorizontalSpacing(24);
    raster->setVerticalSpacing(6);
    zeitraeume_ = new QButtonGroup(this);
    const int anzahl = mitIntervall ? kZeitintervall + 1 : kGanzesJahr + 1;
    for (int k = 0; k < anzahl; ++k) {
        Option1[k] = new QRadioButton(zeitraumBeschriftung(k), rahmen);
        Option1[k]->setObjectName(objektname("Option1", k));
        zeitraeume_->addButton(Option1[k], k);
        if (k < kErsterQuartal)
            raster->addWidget(Option1[k], k % 6, k / 6);
        else if (k <= kGanzesJahr)
            raster->addWidget(Option1[k], k - kErsterQuartal, 2);
    }
    Option1[kGanzesJahr]->setChecked(true);
    if (!mitIntervall)
        return rahmen;

    auto* intervall = new QGridLayout;
    intervall->setVerticalSpacing(6);
    intervall->addWidget(Option1[kZeitintervall], 0, 0, 1, 2);
    const std::array<QString, 2> beschriftungen{QStringLiteral("ab Datum:"), QStringLiteral("bis Datum:")};
    for (int k = 0; k < 2; ++k) {
        Text1[k] = new QLineEdit(rahmen);
        Text1[k]->setObjectName(objektname("Text1", k));
        Text1[k]->setMaxLength(10);
        Text1[k]->setMinimumWidth(Text1[k]->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                                  16);
        richteDatumsfeldEin(Text1[k], anfrage_.kassenjahr);
        auto* beschriftung = new QLabel(beschriftungen[k], rahmen);
        beschriftung->setBuddy(Text1[k]);
        intervall->addWidget(beschriftung, k + 1, 0);
        intervall->addWidget(Text1[k], k + 1, 1);
        connect(Text1[k], &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!text.isEmpty())
                Option1[kZeitintervall]->setChecked(true);
        });
    }
    intervall->setRowStretch(3, 1);
    raster->addLayout(intervall, 0, 3, 6, 1);
    raster->setColumnMinimumWidth(3, 0);
    return rahmen;
}

QWidget* KassenAuswahl::baueKontoarten()
{
    auto* rahmen = new QGroupBox(QStringLiteral("Konto-Arten"), this);
    auto* spalte = new QVBoxLayout(rahmen);
    const std::array<QString, 3> beschriftungen{QStringLiteral("E/A-Konten"), QStringLiteral("Anlage-Konten"),
                                                QStringLiteral("Privat-Konten")};
    for (int k = 0; k < 3; ++k) {
        Check1[k] = new QCheckBox(beschriftungen[k], rahmen);
        Check1[k]->setObjectName(objektname("Check1", k));
        spalte->addWidget(Check1[k]);
    }
    Check1[0]->setChecked(true);
    spalte->addStretch();
    return rahmen;
}

QWidget* KassenAuswahl::baueKassen(bool mitAllen)
{
    auto* rahmen = new QGroupBox(QStringLiteral("Kasse/Bank"), this);
    auto* raster = new QGridLayout(rahmen);
    raster->setHorizontalSpacing(24);
    raster->setVerticalSpacing(6);
    kassen_ = new QButtonGroup(this);
    const int anzahl = mitAllen ? kAlleKassen + 1 : kSonstiges + 1;
    for (int k = 0; k < anzahl; ++k) {
        Option2[k] = new QRadioButton(rahmen);
        Option2[k]->setObjectName(objektname("Option2", k));
        kassen_->addButton(Option2[k], k);
    }
    // A bank without a name is no place to choose: its option stays empty, disabled and out of sight.
    int zeile = 0;
    for (int k = 0; k < 5; ++k) {
        const QString& name = anfrage_.banken[static_cast<std::size_t>(k)].Bankname;
        Option2[k]->setEnabled(!name.isNull());
        Option2[k]->setVisible(!name.isNull());
        if (name.isNull())
            continue;
        Option2[k]->setText(name);
        raster->addWidget(Option2[k], zeile++, 0);
    }
    Option2[kKasse]->setText(QStringLiteral("Kasse"));
    Option2[kSonstiges]->setText(QStringLiteral("Sonstiges"));
    raster->addWidget(Option2[kKasse], 0, 1);
    raster->addWidget(Option2[kSonstiges], 1, 1);
    if (mitAllen) {
        Option2[kAlleKassen]->setText(QStringLiteral("Alle Kassen/Konten"));
        raster->addWidget(Option2[kAlleKassen], 2, 1);
        Option2[kAlleKassen]->setChecked(true);
    } else if (anfrage_.dialog == Auswahldialog::DatumAusw3) {
        Option2[kKasse]->setChecked(true);
    } else {
        // AuswForm1 opens with no place chosen.
        kassen_->setExclusive(false);
        kassen_->setExclusive(true);
    }
    raster->setRowStretch(std::max(zeile, 3), 1);
    return rahmen;
}

void KassenAuswahl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::centreOnScreen(this);
}

bool KassenAuswahl::nimmIntervall(Auswahlergebnis& ergebnis)
{
    // A box still holding the focus (OK pressed by its access key) is taken as if it had been left.
    for (QLineEdit* feld : Text1)
        normalisiereDatumsfeld(feld, anfrage_.kassenjahr);
    for (QLineEdit* feld : Text1) {
        if (feld->text().isEmpty()) {
            ui::showMessage({.text = QStringLiteral("Zuerst ein Datum eingeben")});
            feld->setFocus();
            return false;
        }
    }
    ergebnis.datumVon = Text1[0]->text();
    ergebnis.datumBis = Text1[1]->text();
    return true;
}

void KassenAuswahl::ok()
{
    Auswahlergebnis ergebnis;
    if (hatKontoarten(anfrage_.dialog)) {
        if (!Check1[0]->isChecked() && !Check1[1]->isChecked() && !Check1[2]->isChecked()) {
            ui::information(QStringLiteral("Zumindest eine Konto-Art muß ausgewählt sein"));
            return;
        }
        ergebnis.mitEAKonten = Check1[0]->isChecked();
        ergebnis.mitAnlagekonten = Check1[1]->isChecked();
        ergebnis.mitPrivatkonten = Check1[2]->isChecked();
    }
    if (zeitraeume_) {
        const int wahl = zeitraeume_->checkedId();
        if (wahl == kZeitintervall) {
            if (!nimmIntervall(ergebnis))
                return;
        } else {
            const Zeitraumtexte zeitraum = festerZeitraum(wahl, anfrage_.kassenjahr);
            ergebnis.datumVon = zeitraum.von;
            ergebnis.datumBis = zeitraum.bis;
        }
    }
    if (anfrage_.dialog == Auswahldialog::DatumAusw2)
        ergebnis.mitPrivatkonten = Check1[0]->isChecked();
    // Every booking written after the choice gets a real place, so OK needs one.
    if (kassen_->checkedId() < 0) {
        ui::information(QStringLiteral("Zuerst eine Kasse/Bank auswählen"));
        return;
    }
    ergebnis.kasseBank = kassen_->checkedId();
    ergebnis_ = ergebnis;
    accept();
}

std::optional<Auswahlergebnis> waehleZeitraum(const Auswahlanfrage& anfrage, QWidget* parent)
{
    KassenAuswahl dialog(anfrage, parent);
    if (ui::execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.ergebnis();
}

Auswahlanfrage auswahlanfrage(Auswahldialog dialog, bool mitPrivatkontenFeld)
{
    return {.dialog = dialog,
            .kassenjahr = G().Kassenjahr,
            .banken = G().Firmenbanken,
            .mitPrivatkontenFeld = mitPrivatkontenFeld};
}

} // namespace zv::kasse
