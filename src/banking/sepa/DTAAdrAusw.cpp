/*
 * Shows the dialog that selects which open invoices go into the payment list, and starts the
 * transfer. The constructor builds the fields and ties the date check to leaving a date box;
 * weiter() checks the entries again, puts the date range into the global state and then either
 * opens PrintAusw2 for marking single invoices or transfers the whole range at once. The positions
 * in option1_ and text1_ carry meaning, since weiter() reads the widgets by index.
 */
#include "banking/sepa/DTAAdrAusw.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "banking/sepa/PrintAusw2.h"
#include "banking/banks/feld_verlassen.h"
#include "banking/banks/fenster_teile.h"
#include "banking/transfers/gutschrift_pruefung.h"
#include "banking/sepa/rechnungsuebernahme.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv::banking
{
namespace
{

// "dd.mm.yyyy" as yyyymmdd; the empty text for an empty box.
QString sortdatum(const QString& datum)
{
    const QString t = datum.trimmed();
    if (t.isEmpty())
        return {};
    // Cuts at fixed positions: "05.03.2024" gives "2024", "03" and "05", so "20240305". The text
    // must therefore already have two-digit days and months and a four-digit year.
    return t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
}

} // namespace

DTAAdrAusw::DTAAdrAusw(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DTAAdrAusw"));
    setWindowTitle(QStringLiteral("Datensätze auswählen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* rahmen = new QGroupBox(this);
    rahmen->setObjectName(QStringLiteral("Frame3"));
    auto* raster = new QGridLayout(rahmen);
    raster->setHorizontalSpacing(10);
    // The order is fixed by weiter(), which tests index 1 for marking and index 2 for the delivery
    // condition. The index is also the grid row, which puts the third option beside its combo box.
    const char* optionen[] = {"Alle Datensätze", "Datensätze markieren", "Lieferbedingung="};
    for (int k = 0; k < 3; ++k) {
        option1_[std::size_t(k)] = new QRadioButton(QString::fromUtf8(optionen[k]), rahmen);
        option1_[std::size_t(k)]->setObjectName(QStringLiteral("Option1_%1").arg(k));
        raster->addWidget(option1_[std::size_t(k)], k, 0);
    }
    // Radio buttons of one parent exclude each other, so with one checked from the start there is
    // always a choice.
    option1_[0]->setChecked(true);
    combo2_ = new QComboBox(rahmen);
    combo2_->setObjectName(QStringLiteral("Combo2_0"));
    combo2_->setMinimumContentsLength(24);
    raster->addWidget(combo2_, 2, 1, 1, 2);

    auto* format = new QLabel(QStringLiteral("(TT.MM.JJJJ)"), rahmen);
    format->setObjectName(QStringLiteral("Label2"));
    raster->addWidget(format, 3, 1);
    const char* beschriftungen[] = {
        "ab Rechnungsdatum:", "bis Rechnungsdatum:", "Verwendungszweck:", "Noch Verwendungszweck:"};
    // The arrays run in step with the box index: 0 and 1 are the dates, 2 and 3 the purpose lines.
    // The label names follow their own numbering.
    const int labelNummer[] = {0, 1, 5, 6};
    const int laengen[] = {10, 10, 50, 50};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(beschriftungen[i]), rahmen);
        label->setObjectName(QStringLiteral("Label1_%1").arg(labelNummer[i]));
        auto* box = new QLineEdit(rahmen);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(laengen[i]);
        box->setMinimumWidth(fontMetrics().averageCharWidth() * (i < 2 ? 14 : 44));
        box->installEventFilter(this);
        const int zeile = i < 2 ? 4 + i : 7 + (i - 2);
        raster->addWidget(label, zeile, 0, Qt::AlignRight);
        raster->addWidget(box, zeile, 1, 1, i < 2 ? 1 : 2, Qt::AlignLeft);
        text1_[std::size_t(i)] = box;
    }
    auto* hinweis =
        new QLabel(QStringLiteral("Es werden nur offene Rechnungen und Kunden übernommen, bei denen eine "
                                  "komplette Bankverbindung eingegeben wurde"),
                   rahmen);
    hinweis->setObjectName(QStringLiteral("Label3"));
    hinweis->setWordWrap(true);
    raster->addWidget(hinweis, 6, 0, 1, 3);
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = text1_[std::size_t(i)];
        // pruefeDatum() returns an empty text for an invalid date, so such an entry is cleared
        // here, while a valid one is replaced by its checked form.
        beimVerlassen(box, [box] {
            if (!box->text().isEmpty())
                box->setText(gutschrift::pruefeDatum(box->text()));
        });
    }

    command1_ = befehlsknopf(this, QStringLiteral("Command1"), QStringLiteral("&Weiter"));
    command2_ = befehlsknopf(this, QStringLiteral("Command2"), QStringLiteral("&Abbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(command1_);
    knoepfe->addWidget(command2_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(rahmen);
    spalte->addLayout(knoepfe);
    for (int i = 1; i < 4; ++i)
        setTabOrder(text1_[std::size_t(i - 1)], text1_[std::size_t(i)]);

    connect(command1_, &QPushButton::clicked, this, [this] { weiter(); });
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);

    // A failed query leaves the combo box empty or partly filled, and the dialog still opens. The
    // other two options do not need the list.
    try {
        for (const db::Row& zeile : firmenDatenbank().query(
                 QStringLiteral("SELECT Lieferbedingung FROM Lieferbed_Tabelle ORDER BY Nummer")))
            combo2_->addItem(zeile.value(0).toString());
    } catch (...) {
    }
    // Adding the first item to an empty combo box selects it. Index -1 undoes that, so that
    // weiter() can tell whether the user has chosen.
    combo2_->setCurrentIndex(-1);
    ui::centreOnScreen(this);
}

bool DTAAdrAusw::eventFilter(QObject* watched, QEvent* event)
{
    // A typed comma becomes a full stop, in the purpose lines too.
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // insert() replaces a selection as typing would, and returning true keeps the comma itself
        // from the box. Pasted text does not pass this test and keeps its commas.
        if (box && static_cast<QKeyEvent*>(event)->text() == QLatin1String(",")) {
            box->insert(QStringLiteral("."));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DTAAdrAusw::weiter()
{
    // Checked again because Enter can trigger a button while the focus is still in a date box.
    // sortdatum() below depends on the checked form.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = text1_[std::size_t(i)];
        if (!box->text().isEmpty() && gutschrift::pruefeDatum(box->text()).isEmpty()) {
            ui::information(QStringLiteral("Zuerst ein gültiges Datum eingegeben"));
            box->setFocus();
            return;
        }
        if (!box->text().isEmpty())
            box->setText(gutschrift::pruefeDatum(box->text()));
    }
    if (option1_[2]->isChecked() && combo2_->currentIndex() < 0) {
        ui::information(QStringLiteral("Zuerst eine Lieferbedingung auswählen"));
        text1_[1]->setFocus();
        return;
    }
    GlobalState& g = G();
    // Set before the branch, since both ways use the range. An empty box gives an empty text,
    // which means no limit on that side.
    g.Datum_Von = sortdatum(text1_[0]->text());
    g.Datum_Bis = sortdatum(text1_[1]->text());
    const QString zweck1 = text1_[2]->text().trimmed();
    const QString zweck2 = text1_[3]->text().trimmed();
    if (option1_[1]->isChecked()) {
        PrintAusw2 auswahl(g.Datum_Von, g.Datum_Bis, zweck1, zweck2, this);
        ui::execModal(auswahl);
    } else {
        ui::runTrapped([&] {
            // The delivery condition stays unset unless its option is chosen, even if an entry is
            // selected in the combo box.
            uebernahme::Bereich bereich{g.Datum_Von, g.Datum_Bis, std::nullopt};
            if (option1_[2]->isChecked())
                bereich.lieferbedingung = combo2_->currentText();
            const uebernahme::Ergebnis ergebnis =
                uebernahme::uebertrageAlle(firmenDatenbank(), bereich, zweck1, zweck2);
            // Tests the invoices found, not those transferred: if three are found and all refused,
            // the report with its reasons still appears.
            if (ergebnis.gefunden == 0) {
                ui::information(QStringLiteral("Keine Datensätze gefunden"));
                return;
            }
            ui::information(uebernahme::meldung(ergebnis));
        });
    }
    // Also reached when nothing was found, as the return above leaves only the lambda, and after
    // the marking window however it was closed. Only the two failed entry checks keep the dialog
    // open.
    accept();
}

} // namespace zv::banking
