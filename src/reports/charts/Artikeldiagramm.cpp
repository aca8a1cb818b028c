#include "reports/charts/Artikeldiagramm.h"

#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace zv::charts
{

Artikeldiagramm::Artikeldiagramm(Diagrammfensterart art, db::Database& firma, Artikelauswahl auswahl,
                                 QWidget* parent)
    : Diagrammfenster(
          std::move(art),
          [this, auswahl] {
              return std::optional<Diagrammdaten>(
                  artikelStatistik(firma_, auswahl, Text1[0]->text(), Text1[1]->text()));
          },
          parent),
      firma_(firma)
{
    auto* rahmen = new QGroupBox(QStringLiteral("Artikel"), this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    auto* felder = new QGridLayout(rahmen);
    const char* beschriftungen[] = {"Artikel-Nr.:", "Bezeichnung:"};
    for (std::size_t k = 0; k < Text1.size(); ++k) {
        Text1[k] = new QLineEdit(rahmen);
        Text1[k]->setObjectName(QStringLiteral("Text1_%1").arg(k));
        Text1[k]->setReadOnly(true);
        felder->addWidget(new QLabel(QString::fromUtf8(beschriftungen[k]), rahmen), int(k), 0);
        felder->addWidget(Text1[k], int(k), 1);
    }
    Text1[0]->setMaximumWidth(220);
    const auto knopf = [this, rahmen](const char* name, QStyle::StandardPixmap bild, const char* tipp) {
        auto* b = new QPushButton(rahmen);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(bild));
        b->setToolTip(QString::fromUtf8(tipp));
        b->setAutoDefault(false);
        return b;
    };
    FirstButton = knopf("FirstButton", QStyle::SP_MediaSkipBackward, "Erster Datensatz");
    PrevButton = knopf("PrevButton", QStyle::SP_MediaSeekBackward, "Vorheriger Datensatz");
    NextButton = knopf("NextButton", QStyle::SP_MediaSeekForward, "Nächster Datensatz");
    LastButton = knopf("LastButton", QStyle::SP_MediaSkipForward, "Letzter Datensatz");
    auto* leiste = new QHBoxLayout();
    for (QPushButton* b : {FirstButton, PrevButton, NextButton, LastButton})
        leiste->addWidget(b);
    leiste->addStretch();
    felder->addLayout(leiste, 0, 2, 2, 1);
    felder->setColumnStretch(1, 1);
    inhalt()->addWidget(rahmen);

    connect(FirstButton, &QPushButton::clicked, this, &Artikeldiagramm::FirstDaten);
    connect(PrevButton, &QPushButton::clicked, this, &Artikeldiagramm::PrevDaten);
    connect(NextButton, &QPushButton::clicked, this, &Artikeldiagramm::NextDaten);
    connect(LastButton, &QPushButton::clicked, this, &Artikeldiagramm::LastDaten);
    qApp->installEventFilter(this);
}

Artikeldiagramm::~Artikeldiagramm()
{
    qApp->removeEventFilter(this);
    artikel_.reset(); // before the database it belongs to
}

void Artikeldiagramm::load()
{
    ui::centreOnScreen(this);
    try {
        artikel_ = firma_.openDynaset(QStringLiteral("Artikel_Tabelle"), {}, QStringLiteral("[Bezeichnung]"));
        if (!leer())
            artikel_->MoveFirst();
        ShowCurrentRecord();
        if (leer())
            berechne(); // the chart of no article: every column 0
    } catch (...) {
        Fehler_Anzeigen();
    }
}

bool Artikeldiagramm::leer() const
{
    return !artikel_ || artikel_->RecordCount() == 0;
}

void Artikeldiagramm::ShowCurrentRecord()
{
    for (QLineEdit* feld : Text1)
        feld->clear();
    if (leer() || artikel_->AtBOF() || artikel_->AtEOF())
        return;
    Text1[0]->setText(artikel_->field(QStringLiteral("Bestellnummer")).toString());
    Text1[1]->setText(artikel_->field(QStringLiteral("Bezeichnung")).toString());
    berechne();
}

void Artikeldiagramm::schritt(void (Artikeldiagramm::*bewegung)())
{
    try {
        (this->*bewegung)();
    } catch (...) {
        Fehler_Anzeigen();
    }
}

void Artikeldiagramm::FirstDaten()
{
    schritt(&Artikeldiagramm::erster);
}
void Artikeldiagramm::PrevDaten()
{
    schritt(&Artikeldiagramm::voriger);
}
void Artikeldiagramm::NextDaten()
{
    schritt(&Artikeldiagramm::naechster);
}
void Artikeldiagramm::LastDaten()
{
    schritt(&Artikeldiagramm::letzter);
}

void Artikeldiagramm::erster()
{
    if (leer()) {
        ui::warning(QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt"));
        return;
    }
    artikel_->MoveFirst();
    ShowCurrentRecord();
}

void Artikeldiagramm::letzter()
{
    if (leer()) {
        ui::warning(QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt"));
        return;
    }
    artikel_->MoveLast();
    ShowCurrentRecord();
}

void Artikeldiagramm::naechster()
{
    if (leer() || artikel_->AtEOF()) {
        ui::showMessage({.text = QStringLiteral("Kein weiterer Datensatz")});
        return;
    }
    artikel_->MoveNext();
    ShowCurrentRecord();
}

void Artikeldiagramm::voriger()
{
    if (leer() || artikel_->AtBOF()) {
        ui::showMessage({.text = QStringLiteral("Kein weiterer Datensatz")});
        return;
    }
    artikel_->MovePrevious();
    ShowCurrentRecord();
}

bool Artikeldiagramm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return Diagrammfenster::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const QWidget* oben = QApplication::activeModalWidget();
    if (!widget || widget->window() != this || (oben && oben != this))
        return false;
    auto* taste = static_cast<QKeyEvent*>(event);
    void (Artikeldiagramm::*befehl)() = nullptr;
    switch (taste->key()) {
    case Qt::Key_PageDown:
        befehl = &Artikeldiagramm::NextDaten;
        break;
    case Qt::Key_PageUp:
        befehl = &Artikeldiagramm::PrevDaten;
        break;
    case Qt::Key_Home:
        befehl = &Artikeldiagramm::FirstDaten;
        break;
    case Qt::Key_End:
        befehl = &Artikeldiagramm::LastDaten;
        break;
    default:
        return false;
    }
    if (G().Neu_Modus || G().Edit_Modus)
        return false;
    if (event->type() == QEvent::KeyRelease && !taste->isAutoRepeat())
        (this->*befehl)();
    return true;
}

} // namespace zv::charts
