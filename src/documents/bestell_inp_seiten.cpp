// The layout of the document editor's two pages and the wiring of their controls.
#include "documents/BestellInp.h"

#include "platform/ui/bound_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace zv
{

namespace
{

QPushButton* knopf(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* zeile(QWidget* parent, int laenge)
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(laenge);
    return box;
}

QComboBox* liste(QWidget* parent, bool editierbar = true)
{
    auto* box = new QComboBox(parent);
    box->setEditable(editierbar);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QPlainTextEdit* mehrzeilig(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    box->setMaximumHeight(60);
    return box;
}

// The boxes of an article panel (master or manual) from its captions; a caption starting with "~"
// is a list, with "*" several lines.
template <std::size_t N>
void artikelboxen(QWidget* panel, QGridLayout* raster, const std::array<const char*, N>& beschriftungen,
                  const std::array<int, N>& laengen, std::array<QWidget*, N>& boxen,
                  std::array<QLabel*, N>& labels, const char* praefix)
{
    for (std::size_t i = 0; i < N; ++i) {
        QString beschriftung = QString::fromUtf8(beschriftungen[i]);
        QWidget* box = nullptr;
        if (beschriftung.startsWith('~')) {
            beschriftung.remove(0, 1);
            box = liste(panel);
        } else if (beschriftung.startsWith('*')) {
            beschriftung.remove(0, 1);
            box = mehrzeilig(panel);
        } else {
            box = zeile(panel, laengen[i]);
        }
        box->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(praefix)).arg(i));
        const int r = static_cast<int>(i % 7);
        const int c = static_cast<int>(i / 7) * 2;
        labels[i] = new QLabel(beschriftung, panel);
        raster->addWidget(labels[i], r, c);
        raster->addWidget(box, r, c + 1);
        boxen[i] = box;
    }
}

} // namespace

void BestellInp::buildPositionsPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* leiste = new QWidget(page);
    leiste->setObjectName(QStringLiteral("ElasticOne6"));
    auto* leistenLayout = new QHBoxLayout(leiste);
    StammButton = knopf(leiste, "StammButton", QStringLiteral("&Stammartikel"));
    ManuellButton = knopf(leiste, "ManuellButton", QStringLiteral("&Manueller Artikel"));
    TextButton = knopf(leiste, "TextButton", QStringLiteral("&TextButton"));
    NebenButton = knopf(leiste, "NebenButton", QStringLiteral("&Nebenkosten"));
    EditButton = knopf(leiste, "EditButton", QStringLiteral("Än&dern"));
    DelButton = knopf(leiste, "DelButton", QStringLiteral("&Löschen"));
    VorschauButton = knopf(leiste, "VorschauButton", QStringLiteral("Vorschau"));
    Command2 = knopf(leiste, "Command2", QStringLiteral("&Zahlungsbedingungen  Eingabe beenden"));
    CancelButton = knopf(leiste, "CancelButton", QStringLiteral("&Abbrechen"));
    for (QPushButton* b : {StammButton, ManuellButton, TextButton, NebenButton, EditButton, DelButton,
                           VorschauButton, Command2, CancelButton})
        leistenLayout->addWidget(b);
    auto* label7 = new QLabel(leiste);
    label7->setObjectName(QStringLiteral("Label7"));
    auto* label8 = new QLabel(leiste);
    label8->setObjectName(QStringLiteral("Label8"));
    leistenLayout->addWidget(label7);
    leistenLayout->addWidget(label8);
    layout->addWidget(leiste);

    panels_ = new QStackedWidget(page);
    const char* panelNamen[4] = {"ElasticOne1", "ElasticOne2", "ElasticOne3", "ElasticOne4"};
    const char* knopfPraefix[4] = {"Stamm", "Manuell", "Text", "Neben"};
    std::array<QGridLayout*, 4> raster{};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QWidget(panels_);
        panel->setObjectName(QString::fromLatin1(panelNamen[i]));
        auto* panelLayout = new QVBoxLayout(panel);
        raster[static_cast<std::size_t>(i)] = new QGridLayout();
        panelLayout->addLayout(raster[static_cast<std::size_t>(i)]);
        auto* knoepfe = new QHBoxLayout();
        SaveButtons[static_cast<std::size_t>(i)] =
            knopf(panel, QStringLiteral("%1_SaveButton").arg(knopfPraefix[i]).toLatin1().constData(),
                  QStringLiteral("Ü&bernehmen"));
        InsertButtons[static_cast<std::size_t>(i)] =
            knopf(panel, QStringLiteral("%1_InsertButton").arg(knopfPraefix[i]).toLatin1().constData(),
                  QStringLiteral("&Einfügen"));
        auto* loeschen =
            knopf(panel, QStringLiteral("%1_DeleteButton").arg(knopfPraefix[i]).toLatin1().constData(),
                  QStringLiteral("Lösc&hen"));
        knoepfe->addWidget(SaveButtons[static_cast<std::size_t>(i)]);
        knoepfe->addWidget(InsertButtons[static_cast<std::size_t>(i)]);
        knoepfe->addWidget(loeschen);
        panelLayout->addLayout(knoepfe);
        panels_->addWidget(panel);
        connect(SaveButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { speicherePanel(i, false); });
        connect(InsertButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { speicherePanel(i, true); });
        connect(loeschen, &QPushButton::clicked, this, [this, i] {
            leerePanel(i);
            if (i == Stamm)
                Text1(0)->setFocus();
            else if (i == Manuell)
                Text2(0)->setFocus();
        });
    }
    QWidget* stamm = panels_->widget(Stamm);
    artikelboxen<14>(
        stamm, raster[0],
        {"Bestellnummer:", "Bezeichnung:", "*Zusatz:", "Menge:", "~Einheit:", "Abmessungen:", "~Grösse:",
         "~Farbe:", "Freifeld1:", "Freifeld2:", "Freifeld3:", "Einzelpreis:", "Umsatzsteuer:", "Rabatt (%)"},
        {25, 50, 250, 10, 25, 25, 25, 25, 25, 25, 25, 10, 11, 12}, text1_, label1_, "Text1");
    artikelgruppeText_ = zeile(stamm, 30);
    artikelgruppeText_->hide();
    untergruppeText_ = zeile(stamm, 30);
    untergruppeText_->hide();
    Command1 = knopf(stamm, "Command1", QStringLiteral("Artikel-Übersicht"));
    raster[0]->addWidget(Command1, 0, 4);
    QWidget* manuell = panels_->widget(Manuell);
    artikelboxen<13>(
        manuell, raster[1],
        {"Bezeichnung:", "*Zusatz:", "Menge:", "~Einheit:", "Abmessungen:", "~Grösse:", "~Farbe:",
         "Freifeld1:", "Freifeld2:", "Freifeld3:", "Einzelpreis:", "Umsatzsteuer:", "Rabatt (%)"},
        {40, 250, 10, 25, 25, 25, 25, 25, 25, 25, 10, 11, 12}, text2_, label2_, "Text2");
    QWidget* textPanel = panels_->widget(TextPanel);
    Text3_0 = mehrzeilig(textPanel);
    Text3_0->setObjectName(QStringLiteral("Text3_0"));
    Text3[1] = zeile(textPanel, 10);
    Text3[2] = zeile(textPanel, 5);
    raster[2]->addWidget(new QLabel(QStringLiteral("Textbaustein"), textPanel), 0, 0);
    raster[2]->addWidget(Text3_0, 0, 1);
    raster[2]->addWidget(new QLabel(QStringLiteral("Preis:"), textPanel), 1, 0);
    raster[2]->addWidget(Text3[1], 1, 1);
    raster[2]->addWidget(new QLabel(QStringLiteral("Umsatzsteuer:"), textPanel), 2, 0);
    raster[2]->addWidget(Text3[2], 2, 1);
    AbschlagButton = knopf(textPanel, "AbschlagButton", QStringLiteral("Abschlagzahlung"));
    auto* letzterText = knopf(textPanel, "Command5", QStringLiteral(">>"));
    letzterText->setToolTip(QStringLiteral("Letzten Textbaustein übernehmen (F7)"));
    raster[2]->addWidget(letzterText, 0, 2);
    raster[2]->addWidget(AbschlagButton, 1, 2);
    QWidget* neben = panels_->widget(Neben);
    const char* nebenBeschriftung[3] = {"Bezeichnung:", "Preis:", "Umsatzsteuer:"};
    const int nebenLaenge[3] = {50, 10, 5};
    for (int i = 0; i < 3; ++i) {
        Text4[static_cast<std::size_t>(i)] = zeile(neben, nebenLaenge[i]);
        Text4[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Text4_%1").arg(i));
        raster[3]->addWidget(new QLabel(QString::fromUtf8(nebenBeschriftung[i]), neben), i, 0);
        raster[3]->addWidget(Text4[static_cast<std::size_t>(i)], i, 1);
    }
    sevGrid2 = new ui::BoundGrid(neben);
    sevGrid2->setObjectName(QStringLiteral("sevGrid2"));
    raster[3]->addWidget(sevGrid2, 0, 2, 4, 1);
    layout->addWidget(panels_);

    for (int i : {3, 11, 12, 13})
        ui::markAsNumberField(Text1(i), {.allowNegative = i == 3});
    for (int i : {2, 10, 11, 12})
        ui::markAsNumberField(Text2(i), {.allowNegative = i == 2});
    ui::markAsNumberField(Text3[1], {.allowNegative = true});
    ui::markAsNumberField(Text3[2]);
    ui::markAsNumberField(Text4[1]);
    ui::markAsNumberField(Text4[2]);

    connect(StammButton, &QPushButton::clicked, this, [this] { zeigePanel(Stamm); });
    connect(ManuellButton, &QPushButton::clicked, this, [this] { zeigePanel(Manuell); });
    connect(TextButton, &QPushButton::clicked, this, [this] { zeigePanel(TextPanel); });
    connect(NebenButton, &QPushButton::clicked, this, [this] { zeigePanel(Neben); });
    connect(EditButton, &QPushButton::clicked, this, [this] { aendereMarkiertePosition(); });
    connect(DelButton, &QPushButton::clicked, this, [this] { DelPosition(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { brichAb(); });
    connect(Command2, &QPushButton::clicked, this, [this] { zumKopf(); });
    connect(VorschauButton, &QPushButton::clicked, this, [this] { zeigeVorschau(); });
    connect(Command1, &QPushButton::clicked, this, [this] { zeigeArtikelauswahl(); });
    connect(AbschlagButton, &QPushButton::clicked, this, [this] { zeigeAbschlag(); });
    connect(letzterText, &QPushButton::clicked, this, [this] {
        if (!letzterText_.isEmpty()) {
            Text3_0->setPlainText(letzterText_);
            Text3[1]->setFocus();
        }
    });
    connect(static_cast<QLineEdit*>(Text1(0)), &QLineEdit::editingFinished, this,
            [this] { artikelNachschlagen(); });
    connect(static_cast<QLineEdit*>(Text1(3)), &QLineEdit::editingFinished, this,
            [this] { mengeVerlassen(); });
    connect(sevGrid2, &ui::BoundGrid::rowClicked, this, [this](int row) { nebenkostenVorgabe(row); });
}

void BestellInp::buildHeaderPage(QWidget* page)
{
    page->setObjectName(QStringLiteral("ElasticOne5"));
    auto* raster = new QGridLayout(page);
    struct Feld {
        int index;
        const char* beschriftung;
        int laenge; // 0: a list
    };
    const Feld felder[] = {
        {0, "Bestelldatum:", 10},     {1, "Rechnungsdatum:", 15}, {2, "Rechnungsnummer:", 15},
        {3, "Zahlungsziel:", 15},     {4, "Lieferbedingung:", 0}, {5, "Versandart:", 0},
        {6, "Zahlungsbedingung:", 0}, {7, "Verkäufer:", 0},       {8, "Zahlungsdatum:", 10},
        {9, "Zahlungsweg:", 0},       {10, "Mitteilung:", 250}};
    int reihe = 0;
    for (const Feld& f : felder) {
        auto* beschriftung = new QLabel(QString::fromUtf8(f.beschriftung), page);
        QWidget* box = nullptr;
        if (f.index == 10)
            box = mehrzeilig(page);
        else if (f.laenge == 0)
            box = liste(page, f.index != 7);
        else
            box = zeile(page, f.laenge);
        box->setObjectName(QStringLiteral("Text5_%1").arg(f.index));
        text5_[static_cast<std::size_t>(f.index)] = box;
        if (f.index == 1 || f.index == 2)
            Label5Nummer[static_cast<std::size_t>(f.index)] = beschriftung;
        raster->addWidget(beschriftung, reihe, 0);
        raster->addWidget(box, reihe, 1);
        ++reihe;
    }
    Check5 = new QCheckBox(QStringLiteral("&Bezahlt"), page);
    raster->addWidget(Check5, reihe++, 1);
    Command7 = knopf(page, "Command7", QStringLiteral("Text speichern"));
    Command8 = knopf(page, "Command8", QStringLiteral("Löschen"));
    raster->addWidget(Command7, reihe, 0);
    raster->addWidget(Command8, reihe++, 1);

    const char* summen[3] = {"Nettobetrag:", "zzgl. Mwst.:", "Bruttobetrag:"};
    for (int i = 0; i < 3; ++i) {
        Label10[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("0,00"), page);
        Label10[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Label10_%1").arg(i));
    }
    raster->addWidget(new QLabel(QString::fromUtf8(summen[0]), page), 0, 2);
    raster->addWidget(Label10[0], 0, 3);
    raster->addWidget(new QLabel(QString::fromUtf8(summen[1]), page), 1, 2);
    raster->addWidget(Label10[1], 1, 3);
    for (int i = 0; i < 3; ++i) {
        auto* betrag = zeile(page, 10);
        auto* text = zeile(page, 30);
        betrag->setObjectName(QStringLiteral("Text5_%1").arg(11 + 2 * i));
        text->setObjectName(QStringLiteral("Text5_%1").arg(12 + 2 * i));
        ui::markAsNumberField(betrag);
        text5_[static_cast<std::size_t>(11 + 2 * i)] = betrag;
        text5_[static_cast<std::size_t>(12 + 2 * i)] = text;
        raster->addWidget(new QLabel(QStringLiteral("Teilzahlung%1:").arg(i + 1), page), 2 + i, 2);
        raster->addWidget(betrag, 2 + i, 3);
        raster->addWidget(text, 2 + i, 4);
        connect(betrag, &QLineEdit::editingFinished, this, [this, i] { teilzahlungVerlassen(11 + 2 * i); });
    }
    raster->addWidget(new QLabel(QString::fromUtf8(summen[2]), page), 5, 2);
    raster->addWidget(Label10[2], 5, 3);
    auto* rahmen = new QGroupBox(QStringLiteral("Anschrift"), page);
    auto* rahmenLayout = new QVBoxLayout(rahmen);
    for (std::size_t i = 0; i < 4; ++i) {
        Text6[i] = zeile(rahmen, 50);
        Text6[i]->setObjectName(QStringLiteral("Text6_%1").arg(i));
        rahmenLayout->addWidget(Text6[i]);
    }
    Option6[0] = new QRadioButton(QStringLiteral("Lieferanschrift"), rahmen);
    Option6[1] = new QRadioButton(QStringLiteral("Rechnungsanschrift"), rahmen);
    rahmenLayout->addWidget(Option6[0]);
    rahmenLayout->addWidget(Option6[1]);
    raster->addWidget(rahmen, 6, 2, 5, 3);
    B_EndButton = knopf(page, "B_EndButton", QStringLiteral("&Weiter"));
    B_CancelButton = knopf(page, "B_CancelButton", QStringLiteral("&Zurück"));
    raster->addWidget(B_EndButton, 11, 3);
    raster->addWidget(B_CancelButton, 11, 4);
    Text5(7)->installEventFilter(this);
    Text5(8)->setEnabled(false);
    Text5(9)->setEnabled(false);

    for (int i : {0, 1, 3, 8})
        connect(static_cast<QLineEdit*>(Text5(i)), &QLineEdit::editingFinished, this,
                [this, i] { datumVerlassen(i); });
    connect(Check5, &QCheckBox::toggled, this, [this] { bezahltGeaendert(); });
    connect(Option6[0], &QRadioButton::clicked, this, [this] { anschriftGewaehlt(); });
    connect(Option6[1], &QRadioButton::clicked, this, [this] { anschriftGewaehlt(); });
    connect(B_EndButton, &QPushButton::clicked, this, [this] { speichereBeleg(); });
    connect(B_CancelButton, &QPushButton::clicked, this, [this] { zurueckZuPositionen(); });
    connect(Command7, &QPushButton::clicked, this, [this] { speichereMitteilungAlsVorgabe(); });
    connect(Command8, &QPushButton::clicked, this, [this] { loescheMitteilungsvorgabe(); });
}

} // namespace zv
