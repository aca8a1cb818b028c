#include "settings/FirmaInp.h"
#include "platform/ui/window_placement.h"

#include "platform/ui/messages/error_box.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "settings/dialog_buttons.h"
#include "app/state/firm_session.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{
namespace
{

const std::array<const char*, Firmendaten_Felder> beschriftungen = {"Firma:",
                                                                    "Zusatz1:",
                                                                    "Zusatz2:",
                                                                    "Zusatz3:",
                                                                    "Strasse:",
                                                                    "Land -",
                                                                    "Postlz.:",
                                                                    "Wohnort:",
                                                                    "Postfach - Plz.:",
                                                                    "",
                                                                    "Telefon1:",
                                                                    "Telefon2:",
                                                                    "Telefax:",
                                                                    "E-Mail:",
                                                                    "Internet:",
                                                                    "Steuernummer:",
                                                                    "Finanzamt:",
                                                                    "Telefon:",
                                                                    "Telefax:",
                                                                    "Bankname:",
                                                                    "BIC:",
                                                                    "IBAN:",
                                                                    "Bankname:",
                                                                    "BIC:",
                                                                    "IBAN:",
                                                                    "AfA-Konto für Privatanteile",
                                                                    "AfA-Konto für nichtabziehbare Kosten",
                                                                    "USt-IdNr.:"};

} // namespace

FirmaInp::FirmaInp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Firmendaten"));
    setzeDialogFarbe(this);
    auto* layout = new QHBoxLayout(this);
    auto* links = new QFormLayout();
    auto* rechts = new QVBoxLayout();
    layout->addLayout(links, 2);
    layout->addLayout(rechts, 1);
    for (int i = 0; i < Firmendaten_Felder; ++i) {
        if (i == Firmendaten_Afa_Privat || i == Firmendaten_Afa_NichtAb) {
            combo1_[i] = new QComboBox(this);
            combo1_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
            combo1_[i]->installEventFilter(this);
            ui::keepOwnKeys(combo1_[i]);
            continue;
        }
        text1_[i] = new QLineEdit(this);
        text1_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        text1_[i]->setMaxLength(firmenfeldLaenge(i));
        if (firmenfeldGross(i))
            ui::markAsUpperCaseField(text1_[i]);
    }
    for (int i = 0; i < 19; ++i) {
        if (i == 6 || i == 9 || i == 18)
            continue; // the second box of a row
        auto* zeile = new QHBoxLayout();
        zeile->addWidget(text1_[i], 1);
        if (i == 5 || i == 8 || i == 17)
            zeile->addWidget(text1_[i + 1], 2);
        links->addRow(QString::fromUtf8(beschriftungen[i]), zeile);
    }
    auto* banken = new QGridLayout();
    banken->addWidget(new QLabel(QStringLiteral("Bankname:"), this), 0, 0);
    banken->addWidget(new QLabel(QStringLiteral("BIC:"), this), 0, 1);
    banken->addWidget(new QLabel(QStringLiteral("IBAN:"), this), 0, 2);
    for (int i = 19; i < 25; ++i)
        banken->addWidget(text1_[i], 1 + (i - 19) / 3, (i - 19) % 3);
    links->addRow(banken);

    rechts->addWidget(new QLabel(QStringLiteral("Abschlußkonten"), this));
    for (int i : {Firmendaten_Afa_Privat, Firmendaten_Afa_NichtAb}) {
        rechts->addWidget(new QLabel(QString::fromUtf8(beschriftungen[i]), this));
        rechts->addWidget(combo1_[i]);
    }
    rechts->addWidget(new QLabel(QStringLiteral("USt-IdNr.:"), this));
    rechts->addWidget(text1_[Firmendaten_UstIdNr]);
    rechts->addStretch();
    saveButton_ = speichernUndAbbrechen(this, rechts);
    connect(saveButton_, &QPushButton::clicked, this, &FirmaInp::Speichern);

    QWidget* vorher = nullptr;
    for (int i = 0; i < Firmendaten_Felder; ++i) {
        QWidget* feld = text1_[i] ? static_cast<QWidget*>(text1_[i]) : combo1_[i];
        if (vorher)
            setTabOrder(vorher, feld);
        vorher = feld;
    }
    setTabOrder(vorher, saveButton_);
    setTabOrder(saveButton_, findChild<QPushButton*>(QStringLiteral("CancelButton")));
    ui::installKeyNavigation(this);
    laden();
    ui::centreOnScreen(this);
}

void FirmaInp::laden()
{
    try {
        db::Database& db = firmenDatenbank();
        for (const AfaKonto& konto : ladeAfaKonten(db)) {
            for (int i : {Firmendaten_Afa_Privat, Firmendaten_Afa_NichtAb})
                combo1_[i]->addItem(konto.text, konto.nummer);
        }
        for (int i : {Firmendaten_Afa_Privat, Firmendaten_Afa_NichtAb})
            combo1_[i]->setCurrentIndex(-1);
        const std::optional<Firmendaten> werte = ladeFirmendaten(db);
        if (!werte)
            return;
        for (int i = 0; i < Firmendaten_Felder; ++i) {
            const QVariant& wert = (*werte)[i];
            if (!wert.isValid())
                continue;
            if (text1_[i])
                text1_[i]->setText(wert.toString());
            else
                combo1_[i]->setCurrentIndex(combo1_[i]->findData(wert.toInt()));
        }
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
        // Data that could not be shown must not be replaced by empty boxes.
        saveButton_->setEnabled(false);
    }
}

void FirmaInp::Speichern()
{
    Firmendaten werte;
    for (int i = 0; i < Firmendaten_Felder; ++i) {
        if (text1_[i])
            werte[i] = firmenfeldWert(text1_[i]->text());
        else if (combo1_[i]->currentIndex() >= 0)
            werte[i] = combo1_[i]->currentData().toInt();
    }
    speichereUndSchliesse(this, [&] { speichereFirmendaten(firmenDatenbank(), werte); });
}

bool FirmaInp::eventFilter(QObject* watched, QEvent* event)
{
    // Delete clears the choice of an account list: the account is then stored as Null.
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            combo->setCurrentIndex(-1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zv
