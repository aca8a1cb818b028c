// The article window: its boxes, panes, menus, toolbar and status bar, its load and the display of
// the current article.
#include "masterdata/ArtikelInp.h"

#include "app/Tastatur.h"
#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/settings_files.h"
#include "app/window_registry.h"
#include "masterdata/TastaturArtikel.h"
#include "masterdata/artikel_daten.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/feldraster.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/record_window_spec.h"
#include "platform/db/database.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/error_box.h"
#include "platform/ui/memo_laid_out_when_drawn.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"
#include "platform/ui/record_editor_fields.h"
#include "platform/ui/standard_icon.h"
#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace zv
{

namespace
{
// The design captions of the boxes: the field's name, but for the boxes with a caption of their
// own and the price steps, which have none.
QString entwurfsBeschriftung(int box)
{
    using namespace artikel;
    const char* const lieferant[] = {
        "Lieferant:", "Lieferanten-Nr.:", "Bestell-Nr.:", "Bestellmenge:", "Lieferzeit:", "Einkaufspreis:"};
    if (box >= Lieferant1) {
        return QString::fromUtf8(lieferant[(box - Lieferant1) % std::size(lieferant)]);
    }
    if (box == Einkaufspreis || box == AktBestand) {
        return box == AktBestand ? QStringLiteral("Aktueller Bestand:") : QStringLiteral("Einkaufspreis:");
    }
    return box >= Erste_Preisbox ? QString() : articleKind().fieldName(box) + QLatin1Char(':');
}

// The pane that shows a box: the article, the prices or the suppliers.
int seiteDerBox(int box)
{
    if (box < artikel::Einkaufspreis) {
        return 0;
    }
    return box < artikel::Lieferant1 ? 1 : 2;
}

// The boxes of a pane, as a range [erste, ende).
std::pair<int, int> boxenDerSeite(int seite)
{
    const int grenzen[] = {0, artikel::Einkaufspreis, artikel::Lieferant1, artikel::Anzahl_Boxen};
    return {grenzen[seite], grenzen[seite + 1]};
}

bool istListe(int box)
{
    const artikel::Boxart art = artikel::boxart(box);
    return art == artikel::Boxart::EditierbareListe || art == artikel::Boxart::Auswahlliste;
}
} // namespace

ArtikelInp::ArtikelInp(QWidget* parent)
    : Stammdatenfenster(
          parent, articleKind(),
          {.anzahl = artikel::Anzahl_Boxen,
           .ersteBox = artikel::Bestellnummer,
           .memoBox = artikel::Zusatz,
           .istListe = istListe,
           .istEditierbareListe =
               [](int box) { return artikel::boxart(box) == artikel::Boxart::EditierbareListe; },
           .maximaleLaenge = artikel::maximaleLaenge,
           .textBeimBetretenMarkiert = true,
           .menues = {QStringLiteral("mnuArtikel"), QStringLiteral("mnuStamm"), QStringLiteral("mnuForm"),
                      QStringLiteral("mnuImport"), QStringLiteral("mnuExport"),
                      QStringLiteral("mnuTastatur")},
           .enterBeimLoslassen = true,
           .seitentastenVonJederBox = true,
           .entfEndetInListe = true,
           .regelnBeimFensterwechsel = true,
           .auswahl =
               [this](int box) {
                   if (box == artikel::Lieferant1 || box == artikel::Lieferanten_Nr1) {
                       lieferantWaehlen(0);
                   } else if (box == artikel::Lieferant2 || box == artikel::Lieferanten_Nr2) {
                       lieferantWaehlen(1);
                   }
               },
           .eigeneBox = [this](int box, QWidget* eltern) { return besondereBox(box, eltern); },
           .nurAnzeige = [](int box) { return box == artikel::AktBestand; }}),
      regeln_([this] { return eingabe(); })
{
    setObjectName(QStringLiteral("ArtikelInp"));
    setWindowTitle(QStringLiteral("Artikelverwaltung"));
    buildBoxes();
    buildLayout();
    qApp->installEventFilter(this);
    laden();
}

QMenu* ArtikelInp::menu(const QString& name) const
{
    return menuBar_->findChild<QMenu*>(name);
}

QWidget* ArtikelInp::Text1(int box) const
{
    const_cast<ArtikelInp*>(this)->baueSeite(seiteDerBox(box));
    return boxes_.at(std::size_t(box));
}

QLineEdit* ArtikelInp::lineEdit(int box) const
{
    return qobject_cast<QLineEdit*>(Text1(box));
}

QComboBox* ArtikelInp::Combo1(int box) const
{
    return qobject_cast<QComboBox*>(Text1(box));
}

QLabel* ArtikelInp::Label1(int box) const
{
    const_cast<ArtikelInp*>(this)->baueSeite(seiteDerBox(box));
    return captions_.at(std::size_t(box));
}

QWidget* ArtikelInp::pane(int i) const
{
    const_cast<ArtikelInp*>(this)->baueSeite(i);
    return panes_.at(std::size_t(i));
}

QLabel* ArtikelInp::Label2_0() const
{
    const_cast<ArtikelInp*>(this)->baueSeite(1);
    return label2_0_;
}

QPushButton* ArtikelInp::LftAuswButton(int i) const
{
    const_cast<ArtikelInp*>(this)->baueSeite(2);
    return lftAuswButton_.at(std::size_t(i));
}

// ---- Construction ----

QWidget* ArtikelInp::besondereBox(int box, QWidget* eltern)
{
    if (artikel::boxart(box) == artikel::Boxart::Mehrzeilig || box == artikel::Lagerort) {
        auto* memo = new QPlainTextEdit(eltern);
        ui::layOutMemoWhenDrawn(memo);
        memo->setTabChangesFocus(true);
        memo->setFixedHeight(3 * fontMetrics().lineSpacing() + 10);
        return memo;
    }
    if (artikel::boxart(box) == artikel::Boxart::Haken) {
        check1_ = new QCheckBox(QStringLiteral("Lagerartikel"), eltern);
        return check1_;
    }
    return nullptr;
}

void ArtikelInp::beschrifte(int box, QWidget* widget)
{
    captions_[std::size_t(box)] = new QLabel(entwurfsBeschriftung(box), widget->parentWidget());
    captions_[std::size_t(box)]->setBuddy(widget);
}

void ArtikelInp::buildBoxes()
{
    const auto [erste, ende] = boxenDerSeite(0);
    baueBoxen(erste, ende, this, rowInHand(), [this](int box, QWidget* widget) { beschrifte(box, widget); });

    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setMaxLength(artikel::maximaleLaenge(artikel::Bewegungsbox));
    ui::selectTextOnEntry(text2_);
    connect(text2_, &QLineEdit::textChanged, this, [this] { bewegungGeaendert(); });
    nimmBoxOhneFeld(artikel::Bewegungsbox, text2_);
    neuerBestand_ = new QLineEdit(this);
    neuerBestand_->setObjectName(QStringLiteral("Text3"));
    neuerBestand_->setMaxLength(12);
    text4_ = new QLineEdit(this);
    text4_->setObjectName(QStringLiteral("Text4"));
    ui::selectTextOnEntry(text4_);
    connect(text4_, &QLineEdit::textChanged, this, [this] { schnellsuche(); });
    combo2_ = new QComboBox(this);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));

    picVorschau_ = new QLabel(this);
    picVorschau_->setObjectName(QStringLiteral("picVorschau"));
    picVorschau_->setFrameShape(QFrame::StyledPanel);
    picVorschau_->setAlignment(Qt::AlignCenter);
    picVorschau_->setFixedSize(kVorschau);
    picVorschau_->installEventFilter(this);
    bildLabel_ = new QLabel(this);
    bildLabel_->setObjectName(QStringLiteral("BildLabel"));
    bildLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bildAuswButton_ = new QPushButton(QStringLiteral("Aus&wählen"), this);
    bildAuswButton_->setToolTip(QStringLiteral("Bild-Datei auswählen"));
    bildDelButton_ = new QPushButton(QStringLiteral("Löschen"), this);
    bildDelButton_->setToolTip(QStringLiteral("Bild aus Liste entfernen"));
    connect(bildAuswButton_, &QPushButton::clicked, this, [this] { bildWaehlen(); });
    connect(bildDelButton_, &QPushButton::clicked, this, [this] { bildEntfernen(); });
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(saveButton_, &QPushButton::clicked, this, [this] { SaveDaten(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelDaten(); });
    for (QPushButton* knopf : findChildren<QPushButton*>()) {
        knopf->setAutoDefault(false);
    }

    const char* const seiten[] = {"Arti&kel", "&Preise", "&Lieferanten"};
    for (int i = 0; i < 3; ++i) {
        option1_[std::size_t(i)] = new QRadioButton(QString::fromUtf8(seiten[i]), this);
        option1_[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        connect(option1_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { waehleSeite(i); });
    }
}

void ArtikelInp::buildArticlePane(QWidget* seite)
{
    using namespace artikel;
    using A = Feldplatz::Art;
    // The widgets beside and below the boxes, numbered after them.
    enum { Masse = Anzahl_Boxen, JaNein, Bewegung, NeuerBestand };
    const std::array<QWidget*, 4> dabei{new QLabel(QStringLiteral("B x T x H (mm)"), seite),
                                        new QLabel(QStringLiteral("(J/N)"), seite), text2_, neuerBestand_};
    const std::array<QLabel*, 4> dabeiLabels{nullptr, nullptr,
                                             new QLabel(QStringLiteral("Zugang/Abgang:"), seite),
                                             new QLabel(QStringLiteral("Neuer Bestand:"), seite)};
    const Feldwidgets widgets{
        .box =
            [&](int n) {
                return n < Anzahl_Boxen ? boxes_[std::size_t(n)] : dabei.at(std::size_t(n - Masse));
            },
        .label =
            [&](int n) {
                return n < Anzahl_Boxen ? captions_[std::size_t(n)] : dabeiLabels.at(std::size_t(n - Masse));
            }};
    const Feldplatz links[] = {{Bestellnummer, 0, 1, 25},
                               {Bezeichnung, 1, 1, 40},
                               {Zusatz, 2, 1, 0},
                               {Einheit, 3, 1, 0},
                               {Abmessungen, 4, 1, 25, A::Reihe, Masse},
                               {Groesse, 5, 1, 0},
                               {Farbe, 6, 1, 0},
                               {Freifeld1, 7, 1, 25},
                               {Freifeld1 + 1, 8, 1, 25},
                               {Freifeld3, 9, 1, 25},
                               {Umsatzsteuergruppe, 10, 1, 0},
                               {Artikelgruppe, 11, 1, 0},
                               {Untergruppe, 12, 1, 0},
                               {Provision, 13, 1, 0, A::Reihe, JaNein}};
    const Feldplatz rechts[] = {
        {AktBestand, 0, 1, 0},
        {Bewegung, 1, 1, 0},
        {NeuerBestand, 2, 1, 0},
        {Mindestbestand, 3, 1, 0},
        {.box = Lagerartikel, .zeile = 5, .spalte = 1, .zeichen = 0, .beschriftet = false},
        {Lagerort, 6, 1, 0}};
    auto* hinweis = new QLabel(QStringLiteral("Abgänge sind mit (-) zu erfassen. Bsp.: -10)"), seite);
    auto* grid = new QGridLayout(seite);
    grid->setVerticalSpacing(3);
    legeFelderAus(*grid, links, widgets);
    lineEdit(Provision)->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    const int zeilen = int(std::size(links));

    auto* rechtsRaster = new QGridLayout;
    rechtsRaster->setVerticalSpacing(3);
    legeFelderAus(*rechtsRaster, rechts, widgets);
    rechtsRaster->addWidget(hinweis, 4, 0, 1, 2);
    captions_[Lagerartikel]->hide(); // the check box carries its caption
    auto* bild = new QGridLayout;
    bild->addWidget(picVorschau_, 0, 0, 2, 1);
    bild->addWidget(bildAuswButton_, 0, 1, Qt::AlignTop);
    bild->addWidget(bildDelButton_, 1, 1, Qt::AlignTop);
    rechtsRaster->addLayout(bild, 7, 1);
    rechtsRaster->setRowStretch(8, 1);
    grid->addLayout(rechtsRaster, 0, 2, zeilen, 1);
    grid->setColumnMinimumWidth(2, 380);
    grid->setColumnStretch(1, 1);
    grid->addWidget(bildLabel_, zeilen, 0, 1, 3);
    grid->setRowStretch(zeilen + 1, 1);
}

void ArtikelInp::buildPricePane(QWidget* seite)
{
    using namespace artikel;
    const auto [erste, ende] = boxenDerSeite(1);
    baueBoxen(erste, ende, seite, rowInHand(), [this](int box, QWidget* widget) { beschrifte(box, widget); });
    label2_0_ = new QLabel(preisHinweis_, seite);
    label2_0_->setObjectName(QStringLiteral("Label2_0"));
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(label2_0_);
    auto* einkauf = new QHBoxLayout;
    einkauf->addWidget(captions_[Einkaufspreis]);
    einkauf->addWidget(boxes_[Einkaufspreis]);
    einkauf->addStretch();
    spalte->addLayout(einkauf);
    auto* bloecke = new QHBoxLayout;
    for (int gruppe = 1; gruppe <= Anzahl_Preisgruppen; ++gruppe) {
        auto* block = new QGroupBox(QStringLiteral("Preisgruppe%1").arg(gruppe), seite);
        auto* grid = new QGridLayout(block);
        grid->setVerticalSpacing(3);
        grid->addWidget(new QLabel(QStringLiteral("ab Einheit:"), block), 0, 0);
        waehrungsLabels_[std::size_t(gruppe + 1)] = new QLabel(G().Homewaehrung, block);
        grid->addWidget(waehrungsLabels_[std::size_t(gruppe + 1)], 0, 1);
        for (int stufe = 1; stufe <= Anzahl_Mengenstufen; ++stufe) {
            for (int seiteDerStufe = 0; seiteDerStufe < 2; ++seiteDerStufe) {
                QWidget* box = boxes_[std::size_t(mengenstufePosition(stufe, gruppe) + seiteDerStufe)];
                ui::widenForCharacters(box, 10);
                grid->addWidget(box, stufe, seiteDerStufe);
                captions_[std::size_t(mengenstufePosition(stufe, gruppe) + seiteDerStufe)]->hide();
            }
        }
        bloecke->addWidget(block);
    }
    spalte->addLayout(bloecke);
    spalte->addStretch();
}

void ArtikelInp::buildSupplierPane(QWidget* seite)
{
    using namespace artikel;
    const auto [erste, ende] = boxenDerSeite(2);
    baueBoxen(erste, ende, seite, rowInHand(), [this](int box, QWidget* widget) { beschrifte(box, widget); });
    for (int i = 0; i < 2; ++i) {
        auto* knopf = new QPushButton(QStringLiteral("..."), seite);
        knopf->setObjectName(QStringLiteral("LftAuswButton_%1").arg(i));
        knopf->setToolTip(QStringLiteral("Lieferant suchen (F4)"));
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setAutoDefault(false);
        connect(knopf, &QPushButton::clicked, this, [this, i] { lieferantWaehlen(i); });
        lftAuswButton_[std::size_t(i)] = knopf;
    }
    // A block's rows from its first box on; beside them the picker, the days and the currency.
    enum { Knopf = Anzahl_Boxen, Tage, Waehrung };
    const auto zeile = [](int i, int zeichen, int neben = -1) {
        return Feldplatz{.box = i,
                         .zeile = i,
                         .spalte = 1,
                         .zeichen = zeichen,
                         .art = Feldplatz::Art::Reihe,
                         .neben = neben,
                         .nebenAnzahl = neben < 0 ? 0 : 1};
    };
    const Feldplatz zeilen[] = {zeile(0, 40), zeile(1, 15, Knopf), zeile(2, 25),
                                zeile(3, 8),  zeile(4, 4, Tage),   zeile(5, 10, Waehrung)};
    auto* spalte = new QVBoxLayout(seite);
    for (int block = 0; block < 2; ++block) {
        auto* rahmen = new QGroupBox(QStringLiteral("Lieferant %1").arg(block + 1), seite);
        auto* tage = new QLabel(QStringLiteral("Tage"), rahmen);
        waehrungsLabels_[std::size_t(block)] = new QLabel(G().Homewaehrung, rahmen);
        const std::array<QWidget*, 3> dabei{lftAuswButton_[std::size_t(block)], tage,
                                            waehrungsLabels_[std::size_t(block)]};
        const int versatz = block == 0 ? Lieferant1 : Lieferant2;
        std::vector<Feldplatz> plaetze(std::begin(zeilen), std::end(zeilen));
        for (Feldplatz& platz : plaetze) {
            platz.box += versatz;
        }
        auto* grid = new QGridLayout(rahmen);
        grid->setVerticalSpacing(3);
        legeFelderAus(*grid, plaetze,
                      {.box =
                           [&](int n) {
                               return n < Anzahl_Boxen ? boxes_[std::size_t(n)]
                                                       : dabei.at(std::size_t(n - Knopf));
                           },
                       .label = [this](int box) { return captions_.at(std::size_t(box)); }});
        grid->setColumnStretch(1, 1);
        spalte->addWidget(rahmen);
    }
    spalte->addStretch();
}

void ArtikelInp::baueSeite(int seite)
{
    if (seiteGebaut_.at(std::size_t(seite))) {
        return;
    }
    seiteGebaut_[std::size_t(seite)] = true;
    QWidget* flaeche = panes_[std::size_t(seite)];
    if (seite == 0) {
        buildArticlePane(flaeche);
    } else if (seite == 1) {
        buildPricePane(flaeche);
    } else {
        buildSupplierPane(flaeche);
    }
    if (seite == 2) {
        for (QPushButton* knopf : lftAuswButton_) {
            knopf->setVisible(rowInHand());
        }
    }
    if (seite != 0) {
        zeigeFreifeldnamen(); // the article pane is built before the captions are read
    }
    ordneTabfolge();
}

void ArtikelInp::buildMenus()
{
    QMenuBar* bar = menuBar_;
    ui::CommandTable& befehle = commands();
    befehle.setRunner([this](const QString& name, const std::function<void()>& befehl) {
        befehl();
        if (name != QLatin1String("EndKey") && name != QLatin1String("mnuTastaturArtikel")) {
            activateWindow();
        }
    });
    const auto punkt = [this](const char* name, const char* titel, void (ArtikelInp::*befehl)()) {
        return ui::CommandEntry{QString::fromLatin1(name), QString::fromUtf8(titel),
                                [this, befehl] { (this->*befehl)(); }};
    };
    befehle.addMenu(*bar, QStringLiteral("mnuArtikel"), QStringLiteral("&Artikel"),
                    {punkt("mnuArtikelAdd", "&Hinzufügen", &ArtikelInp::AddDaten),
                     punkt("mnuArtikelEdit", "Ä&ndern", &ArtikelInp::EditDaten),
                     punkt("mnuArtikelDel", "&Löschen", &ArtikelInp::DelDaten),
                     punkt("mnuArtikelDelAll", "Alle Artikel löschen", &ArtikelInp::DelAlleDaten),
                     punkt("mnuArtikelSort", "Sortieren", &ArtikelInp::SortDaten),
                     punkt("mnuartikelSeek", "Suchen", &ArtikelInp::SeekDaten),
                     punkt("mnuArtikelView", "Überblick", &ArtikelInp::ViewDaten),
                     punkt("mnuArtikelFirst", "Erster Artikel", &ArtikelInp::FirstDaten),
                     punkt("mnuArtikelPrev", "Vorheriger Artikel", &ArtikelInp::PrevDaten),
                     punkt("mnuArtikelNext", "Nächster Artikel", &ArtikelInp::NextDaten),
                     punkt("mnuArtikelLast", "Letzter Artikel", &ArtikelInp::LastDaten)},
                    2);
    // Items that pass their name to one command; an item without a name is a separator.
    using Punkte = std::initializer_list<std::pair<const char*, const char*>>;
    const auto punkte = [](Punkte liste, const std::function<void(const QString&)>& befehl) {
        std::vector<ui::CommandEntry> eintraege;
        for (const auto& [name, titel] : liste) {
            const QString schluessel = QString::fromLatin1(name);
            eintraege.push_back(schluessel.isEmpty()
                                    ? ui::CommandEntry{}
                                    : ui::CommandEntry{schluessel, QString::fromUtf8(titel),
                                                       [befehl, schluessel] { befehl(schluessel); }});
        }
        return eintraege;
    };
    befehle.addMenu(*bar, QStringLiteral("mnuStamm"), QStringLiteral("&Stammdaten"),
                    punkte({{"mnuStammEinheit", "Maßeinheit"},
                            {"mnuStammGroesse", "Grösse"},
                            {"mnuStammFarben", "Farben"},
                            {"mnuStammUstGruppe", "Umsatzsteuergruppe"},
                            {"mnuStammArtGruppe", "Artikelgruppe"},
                            {"mnuStammUnterGruppe", "Untergruppe"},
                            {"mnuStammFreifeld", "Freifeld-Namen"},
                            {"mnuStammNachkomma", "Nachkomma-Stellen"}},
                           [this](const QString& befehl) { stammdatenBefehl(befehl); }),
                    2);
    befehle.addMenu(*bar, QStringLiteral("mnuForm"), QStringLiteral("&Formulare"),
                    {{QStringLiteral("mnuFormPrint1"), QStringLiteral("Artikel-Etiketten"),
                      [this] { druckdialog(QStringLiteral("ArtEtiketten")); }},
                     {QStringLiteral("mnuFormPrint2"), QStringLiteral("Artikel-Listen"),
                      [this] { druckdialog(QStringLiteral("ArtListen")); }},
                     punkt("mnuFormMindest", "Mindestliste", &ArtikelInp::mindestliste)},
                    2);
    // The import items carry the supplier window's item names; their windows are registered as
    // "ArtikelImport1" ... so that an article item never opens the supplier import.
    befehle.addMenu(*bar, QStringLiteral("mnuImport"), QStringLiteral("&Import"),
                    punkte({{"mnuImport1", "MS-Access"},
                            {"", ""},
                            {"mnuImport2", "dBase III"},
                            {"mnuImport3", "dBase IV"},
                            {"mnuImport4", "dBase 5.0"},
                            {"", ""},
                            {"mnuImport5", "Excel 3.0"},
                            {"mnuImport6", "Excel 4.0"},
                            {"mnuImport7", "Excel 5.0"},
                            {"mnuImport8", "Excel 97"},
                            {"", ""},
                            {"mnuImport12", "Textdatei (;)"}},
                           [this](const QString& befehl) { importieren(befehl); }));
    befehle.addMenu(
        *bar, QStringLiteral("mnuExport"), QStringLiteral("&Export"),
        {{QStringLiteral("mnuExp1"), QStringLiteral("Textdatei (;)"), [this] { exportieren(1); }},
         {QStringLiteral("mnuExp2"), QStringLiteral("Textdatei (Tab)"), [this] { exportieren(2); }}});
    befehle.setKeyboardHelp(
        QStringLiteral("mnuTastaturArtikel"),
        {.objectName = QStringLiteral("TastaturArtikel"),
         .title = QStringLiteral("Tastaturbelegung"),
         .lines =
             QStringList{QStringLiteral("<F1>: Handbuch einblenden"),
                         QStringLiteral("<F2>: Artikel neu hinzufügen"),
                         QStringLiteral("<F3>: Artikeldaten ändern (aktueller Artikel)"),
                         QStringLiteral("<F4>: Artikel löschen"), QStringLiteral("<F5>: Artikel-Überblick")} +
             Tastatur::gemeinsameZeilen() +
             QStringList{QStringLiteral("<F4>: Lieferant aus Stammdaten auswählen")},
         .heading = 14,
         .gapsAfter = {5, 11, 13}},
        [](QWidget* parent, const ui::KeyboardHelp& hilfe) {
            TastaturArtikel fenster(hilfe, parent);
            ui::execModal(fenster);
        });
    befehle.addMenu(*bar, QStringLiteral("mnuTastatur"), QStringLiteral("&Tastaturbelegung"),
                    {{QStringLiteral("mnuTastaturArtikel"), QStringLiteral("&Tastaturbelegung"), {}}});
    befehle.addCommand(QStringLiteral("Handbuch"), [this] { ReadHandbuch(); });
    const std::pair<int, const char*> tasten[] = {
        {Qt::Key_F1, "Handbuch"},           {Qt::Key_F2, "mnuArtikelAdd"},
        {Qt::Key_F3, "mnuArtikelEdit"},     {Qt::Key_F4, "mnuArtikelDel"},
        {Qt::Key_F5, "mnuArtikelView"},     {Qt::Key_Home, "mnuArtikelFirst"},
        {Qt::Key_PageUp, "mnuArtikelPrev"}, {Qt::Key_PageDown, "mnuArtikelNext"},
        {Qt::Key_End, "mnuArtikelLast"}};
    for (const auto& [taste, befehl] : tasten) {
        befehle.bindKey(taste, QString::fromLatin1(befehl));
    }
}

void ArtikelInp::buildToolbar()
{
    toolbar_->setIconSize(QSize(20, 20));
    const auto knopf = [](const char* name, const char* tipp, QStyle::StandardPixmap bild,
                          std::function<void()> befehl) {
        return ui::CommandEntry{QString::fromLatin1(name), QString::fromUtf8(tipp), std::move(befehl),
                                ui::standardIcon(bild)};
    };
    commands().fillToolbar(
        *toolbar_,
        {knopf("SaveKey", "Daten abspeichern", QStyle::SP_DialogSaveButton, {}),
         {},
         knopf("AddKey", "Datensatz hinzufügen", QStyle::SP_FileIcon, [this] { AddDaten(); }),
         knopf("EditKey", "Datensatz ändern", QStyle::SP_FileDialogDetailedView, [this] { EditDaten(); }),
         knopf("DelKey", "Datensatz löschen", QStyle::SP_TrashIcon, [this] { DelDaten(); }),
         {},
         knopf("FirstKey", "Erster Datensatz", QStyle::SP_MediaSkipBackward, [this] { FirstDaten(); }),
         knopf("PrevKey", "Vorheriger Datensatz", QStyle::SP_MediaSeekBackward, [this] { PrevDaten(); }),
         knopf("NextKey", "Nächster Datensatz", QStyle::SP_MediaSeekForward, [this] { NextDaten(); }),
         knopf("LastKey", "Letzter Datensatz", QStyle::SP_MediaSkipForward, [this] { LastDaten(); }),
         {},
         knopf("EndKey", "Zurück zum Hauptmenü", QStyle::SP_DialogCloseButton, [this] { close(); })});
}

void ArtikelInp::buildLayout()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(4);
    baueLeisten();
    buildMenus();
    haupt->setMenuBar(menuBar_);
    buildToolbar();
    haupt->addWidget(toolbar_);
    QSizePolicy bleibtStehen = toolbar_->sizePolicy(); // the panes keep their place in every mode
    bleibtStehen.setRetainSizeWhenHidden(true);
    toolbar_->setSizePolicy(bleibtStehen);

    auto* hintergrund = new QWidget(this);
    hintergrund->setObjectName(QStringLiteral("ElasticOne1"));
    auto* innen = new QVBoxLayout(hintergrund);
    auto* optionen = new QHBoxLayout;
    for (QRadioButton* option : option1_) {
        optionen->addWidget(option);
    }
    optionen->addStretch();
    innen->addLayout(optionen);
    stapel_ = new QStackedWidget(hintergrund);
    const char* const flaechen[] = {"ElasticOne2", "ElasticOne3", "ElasticOne4"};
    for (int i = 0; i < 3; ++i) {
        panes_[std::size_t(i)] = new QWidget(this);
        panes_[std::size_t(i)]->setObjectName(QString::fromLatin1(flaechen[i]));
    }
    baueSeite(0); // the others when first shown
    for (QWidget* seite : panes_) {
        seite->setAutoFillBackground(true);
        QPalette farbe = seite->palette();
        farbe.setColor(QPalette::Window, dialogFarbe());
        seite->setPalette(farbe);
        stapel_->addWidget(seite);
    }
    innen->addWidget(stapel_, 1);

    elasticOne6_ = new QWidget(hintergrund);
    elasticOne6_->setObjectName(QStringLiteral("ElasticOne7"));
    QHBoxLayout* suche = ui::layOutQuickSearch(elasticOne6_, combo2_, text4_);
    suche->addStretch();
    QSizePolicy bleibt = elasticOne6_->sizePolicy();
    bleibt.setRetainSizeWhenHidden(true);
    elasticOne6_->setSizePolicy(bleibt);
    combo2_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Bestellnummer")) + 40);
    text4_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(20, QLatin1Char('0'))));
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(elasticOne6_);
    leiste->addWidget(label4_, 1);
    leiste->addWidget(saveButton_);
    leiste->addWidget(cancelButton_);
    label4_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    innen->addLayout(leiste);
    haupt->addWidget(hintergrund, 1);

    auto* statusleiste = new QStatusBar(this);
    statusleiste->setSizeGripEnabled(false);
    dsatzPanel_ = new QLabel(statusleiste);
    dsatzPanel_->setObjectName(QStringLiteral("DSatzPanel"));
    dsatzPanel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Datensätze: 0000000")) + 8);
    auto* wochentag = new QLabel(statusleiste);
    wochentag->setObjectName(QStringLiteral("WochentagPanel"));
    auto* datum = new QLabel(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), statusleiste);
    auto* zeit = new QLabel(QTime::currentTime().toString(QStringLiteral("HH:mm")), statusleiste);
    infoPanel_ = new QLabel(statusleiste);
    infoPanel_->setObjectName(QStringLiteral("InfoPanel"));
    statusleiste->addWidget(dsatzPanel_);
    statusleiste->addWidget(wochentag);
    statusleiste->addWidget(infoPanel_, 1);
    statusleiste->addPermanentWidget(datum);
    statusleiste->addPermanentWidget(zeit);
    haupt->addWidget(statusleiste);

    resize(900, 640);
}

void ArtikelInp::ordneTabfolge()
{
    QList<QWidget*> reihenfolge;
    for (int box = 0; box <= artikel::AktBestand; ++box) {
        reihenfolge << boxes_[std::size_t(box)];
    }
    reihenfolge << text2_ << neuerBestand_ << boxes_[artikel::Mindestbestand] << check1_
                << boxes_[artikel::Lagerort];
    for (int box = artikel::Einkaufspreis; box < artikel::Anzahl_Boxen; ++box) {
        reihenfolge << boxes_[std::size_t(box)];
    }
    reihenfolge.removeAll(nullptr);
    for (int i = 1; i < reihenfolge.size(); ++i) {
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
    }
}

// ---- Load ----

void ArtikelInp::laden()
{
    ui::runTrapped([this] {
        GlobalState& g = G();
        g.Neu_Modus = false;
        g.Edit_Modus = false;
        showMode();
        db::Database& firma = firmenDatenbank();
        artikel::liesFreifelderArtikel(firma);
        zeigeFreifeldnamen();
        ladeListen();
        preisHinweis_ = artikel::preisHinweis(firma);
        if (label2_0_) {
            label2_0_->setText(preisHinweis_);
        }
        for (QLabel* label : waehrungsLabels_) {
            if (label) {
                label->setText(g.Homewaehrung);
            }
        }
        g.Sortfolge_Artikel = articleKind().defaultSort;
        Load_SortConf();
        label4_->setText(QStringLiteral("Sortierung: ") + g.Sortfolge_Artikel);
        fuelleSchnellsuche();
        option1_[0]->setChecked(true);
        waehleSeite(0);
        oeffneArtikel();
    });
    ui::centreOnScreen(this);
}

void ArtikelInp::ladeListen()
{
    for (const artikel::Codeliste& liste : artikel::Codelisten) {
        ladeListe(liste, QString::fromUtf8(liste.index));
    }
}

void ArtikelInp::ladeListe(const artikel::Codeliste& liste, const QString& index)
{
    QComboBox* combo = Combo1(liste.box);
    combo->clear();
    combo->addItems(artikel::ersteSpalte(firmenDatenbank(), QString::fromUtf8(liste.tabelle), index));
    combo->setCurrentIndex(-1);
}

void ArtikelInp::zeigeFreifeldnamen()
{
    const GlobalState& g = G();
    for (int n = 0; n < int(g.Freifelder_Artikel.size()); ++n) {
        const int box = articleKind().renameablePositions.at(std::size_t(n));
        if (!captions_[std::size_t(box)]) {
            continue; // relabelled when its pane is built
        }
        captions_[std::size_t(box)]->setText(artikel::freieBeschriftung(g.Freifelder_Artikel[std::size_t(n)],
                                                                        captions_[std::size_t(box)]->text()));
    }
}

void ArtikelInp::importieren(const QString& befehl)
{
    const QString fenster = QStringLiteral("ArtikelImport") + befehl.mid(QStringLiteral("mnuImport").size());
    if (!hasWindow(fenster)) {
        ui::information(QStringLiteral("Der Datenimport ist noch nicht verfügbar."));
        return;
    }
    if (!openWindow(fenster, this) || !G().DB_Offen)
        return;
    // The window shows the articles anew in its own order, the imported ones included.
    ui::runTrapped([this] { oeffneArtikel(); });
    activateWindow();
}

void ArtikelInp::oeffneArtikel()
{
    record::RecordSession& sitzung =
        makeSession(firmenDatenbank(),
                    recordWindowSpec(articleKind(), G().Sortfolge_Artikel,
                                     {.afterSave = record::SessionRules::AfterSave::RememberedRow,
                                      .addAgainAfterSave = true}),
                    regeln_);
    sitzung.open();
    if (sitzung.count() > 0) {
        showCount();
    }
    ShowCurrent_Artikel_Record();
}

void ArtikelInp::Load_SortConf()
{
    ui::runTrapped([] {
        if (const std::optional<QString> gelesen = liesErstesElement(Artikel_Sort_Datei)) {
            G().Sortfolge_Artikel = *gelesen;
        }
    });
}

// ---- Display ----

artikel::Zahlformate ArtikelInp::formate() const
{
    return {.menge = G().Format_Menge, .preis = G().Format_Preis};
}

void ArtikelInp::Clear_Artikel_DataFields()
{
    ui::runTrapped([this] {
        const bool zeigte = zeigt_;
        zeigt_ = true;
        leereBoxen();
        text2_->clear();
        neuerBestand_->clear();
        leereBild();
        zeigt_ = zeigte;
    });
}

void ArtikelInp::ShowCurrent_Artikel_Record()
{
    if (!hasCurrentRow()) {
        Clear_Artikel_DataFields();
        return;
    }
    ui::runTrapped([this] {
        // Every field is read before a box changes: an article that cannot be read leaves the
        // boxes empty. Each box is then written once, and only where its text changes.
        std::array<QVariant, artikel::Anzahl_Boxen> werte;
        QVariant pfad;
        try {
            db::Recordset& rs = session()->recordset();
            for (int box = 0; box < artikel::Anzahl_Boxen; ++box) {
                werte[std::size_t(box)] = rs.field(articleKind().fieldName(box));
            }
            pfad = rs.field(QStringLiteral("Bildpfad"));
        } catch (...) {
            Clear_Artikel_DataFields();
            throw;
        }
        const artikel::Zahlformate zahlformate = formate();
        for (int box = 0; box < artikel::Anzahl_Boxen; ++box) {
            const QVariant& wert = werte[std::size_t(box)];
            if (box == artikel::Lagerartikel) {
                check1_->setChecked(!wert.isNull() && wert.toInt() == 1);
                continue;
            }
            setBoxText(box, wert.isNull() ? QString() : artikel::anzeigeText(box, wert, zahlformate));
        }
        const bool zeigte = zeigt_;
        zeigt_ = true;
        text2_->clear();
        neuerBestand_->clear();
        zeigt_ = zeigte;
        if (pfad.isNull()) {
            leereBild();
        } else {
            zeigeBild(pfad.toString());
        }
    });
}

void ArtikelInp::leereBild()
{
    picVorschau_->clear();
    bildLabel_->clear();
    vorschauPfad_.clear();
}

void ArtikelInp::zeigeBild(const QString& pfad)
{
    bildLabel_->setText(pfad);
    if (pfad == vorschauPfad_) {
        return;
    }
    picVorschau_->clear();
    vorschauPfad_.clear();
    if (stapel_->currentIndex() != 0) {
        return; // read when the article pane is shown
    }
    picVorschau_->setPixmap(vorschauen_.vorschau(pfad));
    vorschauPfad_ = pfad;
}

void ArtikelInp::zeigeGewaehltesBild(const QString& pfad, const QImage& bild)
{
    bildLabel_->setText(pfad);
    picVorschau_->setPixmap(vorschauen_.vorschau(pfad, bild));
    vorschauPfad_ = pfad;
}

void ArtikelInp::showCount()
{
    dsatzPanel_->setText(QStringLiteral("Datensätze: ") +
                         QString::number(session() ? session()->count() : 0));
}

void ArtikelInp::showMode()
{
    const bool eingabe = rowInHand();
    schalteBoxen(eingabe);
    text2_->setEnabled(eingabe);
    neuerBestand_->setEnabled(false);
    for (QPushButton* knopf : {saveButton_, cancelButton_, lftAuswButton_[0], lftAuswButton_[1],
                               bildAuswButton_, bildDelButton_}) {
        if (knopf) {
            knopf->setVisible(eingabe);
        }
    }
    for (const QString& menue : boxen_.menues) {
        commands().action(menue)->setEnabled(!eingabe);
    }
    toolbar_->setVisible(!eingabe);
    elasticOne6_->setVisible(!eingabe);
}

artikel::Artikeleingabe ArtikelInp::eingabe() const
{
    artikel::Artikeleingabe eingabe;
    for (int box = 0; box < artikel::Anzahl_Boxen; ++box) {
        eingabe.texte[std::size_t(box)] = boxText(box);
    }
    eingabe.lagerartikel = check1_->isChecked();
    eingabe.neuerBestand = neuerBestand_->text();
    eingabe.bildpfad = bildLabel_->text();
    return eingabe;
}

} // namespace zv
