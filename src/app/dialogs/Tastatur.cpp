#include "app/dialogs/Tastatur.h"

#include "app/state/global_state.h"
#include "platform/ui/window_placement.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{
namespace
{

QFont Festbreite()
{
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    return schrift;
}

} // namespace

const QStringList& Tastatur::gemeinsameZeilen()
{
    static const QStringList zeilen = {
        QStringLiteral("<Esc>:   Auswahl abbrechen/zurück"),
        QStringLiteral("<Enter>: Bestätigen"),
        QStringLiteral("<Pos1>:       Zum ersten Datensatz"),
        QStringLiteral("<Bild oben>:  Zum vorherigen Datensatz"),
        QStringLiteral("<Bild unten>: Zum nächsten Datensatz"),
        QStringLiteral("<Ende>:       Zum letzten Datensatz"),
        QStringLiteral("<Alt> + <unterstrichener Buchstabe>: Button aktivieren"),
        QStringLiteral("Beispiel: Alt+S = Vendrak speichern)"),
        QStringLiteral("Im Eingabemodus:"),
        QStringLiteral("<Enter>:      Position weiter"),
        QStringLiteral("<Esc>:        Eingabe abbrechen"),
        QStringLiteral("<Bild oben>:  Poition zurück"),
        QStringLiteral("<Bild unten>: Position weiter"),
    };
    return zeilen;
}

const QStringList& Tastatur::Zeilen()
{
    static const QStringList zeilen =
        QStringList{
            QStringLiteral("<F1>: Handbuch einblenden"),
            QStringLiteral("<F2>: Kunde neu hinzufügen"),
            QStringLiteral("<F3>: Kundendaten ändern (aktueller Kunde)"),
            QStringLiteral("<F4>: Kunden-Überblick"),
            QStringLiteral("<F5>: Bestellung (aktueller Kunde)"),
            QStringLiteral("<F6>: Artikel"),
            QStringLiteral("<F7>: Lieferanten"),
            QString(),
        } +
        gemeinsameZeilen();
    return zeilen;
}

Tastatur::Tastatur(QWidget* parent)
    : Tastatur({.titel = QStringLiteral("Tastaturbelegung"),
                .zeilen = Zeilen(),
                .ueberschrift = 17,
                .lueckenNach = {10, 14, 16}},
               parent)
{
    setObjectName(QStringLiteral("Tastatur"));
}

Tastatur::Tastatur(const Tastenhilfe& hilfe, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(hilfe.titel);

    Frame3 = new QGroupBox(QStringLiteral("Tastaturbelegung"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    const GlobalState& g = G();
    Frame3->setAutoFillBackground(true);
    QPalette palette = Frame3->palette();
    palette.setColor(QPalette::Window, QColor(g.Farbe_Dialog_R, g.Farbe_Dialog_G, g.Farbe_Dialog_B));
    Frame3->setPalette(palette);

    auto* zeilenLayout = new QVBoxLayout(Frame3);
    zeilenLayout->setSpacing(2);
    for (int nummer = 1; nummer <= hilfe.zeilen.size(); ++nummer) {
        auto* label = new QLabel(hilfe.zeilen.at(nummer - 1), Frame3);
        label->setObjectName(QStringLiteral("Zeile%1").arg(nummer));
        if (nummer != hilfe.ueberschrift)
            label->setFont(Festbreite());
        zeilenLayout->addWidget(label);
        if (hilfe.lueckenNach.contains(nummer))
            zeilenLayout->addSpacing(10);
    }

    Command1 = new QPushButton(QStringLiteral("&Schliessen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame3);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    ui::centreOnScreen(this);
}

} // namespace zv
