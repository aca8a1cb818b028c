// The article window: its boxes, panes, menus, toolbar and status bar, its load and the display of
// the current article.
#include "masterdata/ArtikelInp.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/settings_files.h"
#include "masterdata/TastaturArtikel.h"
#include "masterdata/artikel_daten.h"
#include "masterdata/artikel_stammdaten.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/feldraster.h"
#include "masterdata/importmenue.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/record_window_spec.h"
#include "platform/db/database.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/error_box.h"
#include "platform/ui/memo_laid_out_when_drawn.h"
#include "platform/ui/modal_dialog.h"
#include "platform/ui/record_editor_fields.h"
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
#include <QToolBar>
#include <QVBoxLayout>

namespace zv
{

namespace
{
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
    captions_[std::size_t(box)] =
        new QLabel(articleKind().captions.at(std::size_t(box)), widget->parentWidget());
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
    baueSuchtext(QStringLiteral("Text4"));
    baueSuchfeldliste();
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));

    bild_ = new artikel::Bildfeld(*this, [this] { return hasCurrentRow(); });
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
    bild->addWidget(bild_->vorschau(), 0, 0, 2, 1);
    bild->addWidget(bild_->auswahlKnopf(), 0, 1, Qt::AlignTop);
    bild->addWidget(bild_->loeschKnopf(), 1, 1, Qt::AlignTop);
    rechtsRaster->addLayout(bild, 7, 1);
    rechtsRaster->setRowStretch(8, 1);
    grid->addLayout(rechtsRaster, 0, 2, zeilen, 1);
    grid->setColumnMinimumWidth(2, 380);
    grid->setColumnStretch(1, 1);
    grid->addWidget(bild_->pfadLabel(), zeilen, 0, 1, 3);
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
    using ui::item;
    kehreNachBefehlZurueck({.aktivieren = true, .ausser = QStringLiteral("mnuTastaturArtikel")});
    commands().addMenus(
        *menuBar_,
        {satzmenue(
             {.name = QStringLiteral("mnuArtikel"),
              .titel = QStringLiteral("&Artikel"),
              .sortieren = [this] { SortDaten(); },
              .ueberblick = [this] { ViewDaten(); },
              .satz = QStringLiteral("Artikel"),
              .alleLoeschen = item("mnuArtikelDelAll", "Alle Artikel löschen", [this] { DelAlleDaten(); }),
              .suchen = item("mnuartikelSeek", "Suchen", [this] { SeekDaten(); }),
              .trennerAlle = 2}),
         artikel::stammdatenmenue([this](const QString& punkt) { stammdatenBefehl(punkt); }),
         druckmenue({.vorsilbe = QStringLiteral("Art"),
                     .nummern = {1, 2},
                     .textVorsilbe = QStringLiteral("Artikel-"),
                     .weitere = {item("mnuFormMindest", "Mindestliste", [this] { mindestliste(); })},
                     .trennerAlle = 2}),
         // The articles anew in their own order, the imported ones included.
         importmenue(artikelImporte(),
                     {.eltern = this, .nachImport = [this] { ui::runTrapped([this] { oeffneArtikel(); }); }}),
         ui::menu("mnuExport", "&Export",
                  {item("mnuExp1", "Textdatei (;)", [this] { exportieren(1); }),
                   item("mnuExp2", "Textdatei (Tab)", [this] { exportieren(2); })}),
         ui::menu("mnuTastatur", "&Tastaturbelegung",
                  {item("mnuTastaturArtikel", "&Tastaturbelegung", {})})});
    setzeTastenhilfe(QStringLiteral("mnuTastaturArtikel"),
                     [](QWidget* parent, const ui::KeyboardHelp& hilfe) {
                         TastaturArtikel fenster(hilfe, parent);
                         ui::execModal(fenster);
                     });
    commands().addCommand(QStringLiteral("Handbuch"), [this] { ReadHandbuch(); });
}

void ArtikelInp::buildToolbar()
{
    fuelleWerkzeugleiste({.speichern = true,
                          .kalender = false,
                          .stilbilder = true,
                          .bildgroesse = 20,
                          .tasten = {{Qt::Key_F1, "Handbuch"},
                                     {Qt::Key_F2, "mnuArtikelAdd"},
                                     {Qt::Key_F3, "mnuArtikelEdit"},
                                     {Qt::Key_F4, "mnuArtikelDel"},
                                     {Qt::Key_F5, "mnuArtikelView"}}});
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

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(baueSuchleiste(QStringLiteral("Bestellnummer"), 40));
    elasticOne6_->setObjectName(QStringLiteral("ElasticOne7"));
    QSizePolicy bleibt = elasticOne6_->sizePolicy();
    bleibt.setRetainSizeWhenHidden(true);
    elasticOne6_->setSizePolicy(bleibt);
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
        ladeSortierung();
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
        bild_->leere();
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
        artikel::Artikelanzeige gelesen;
        try {
            db::Recordset& rs = session()->recordset();
            gelesen = artikel::liesAnzeige([&rs](const QString& feld) { return rs.field(feld); }, formate());
        } catch (...) {
            Clear_Artikel_DataFields();
            throw;
        }
        for (int box = 0; box < artikel::Anzahl_Boxen; ++box) {
            if (box == artikel::Lagerartikel) {
                check1_->setChecked(gelesen.lagerartikel);
            } else {
                setBoxText(box, gelesen.texte[std::size_t(box)]);
            }
        }
        const bool zeigte = zeigt_;
        zeigt_ = true;
        text2_->clear();
        neuerBestand_->clear();
        zeigt_ = zeigte;
        if (gelesen.bildpfad) {
            bild_->zeige(*gelesen.bildpfad);
        } else {
            bild_->leere();
        }
    });
}

void ArtikelInp::showCount()
{
    dsatzPanel_->setText(QStringLiteral("Datensätze: ") +
                         QString::number(session() ? session()->count() : 0));
}

void ArtikelInp::sortierungZeigen(const QString& text)
{
    label4_->setText(text);
}

void ArtikelInp::showMode()
{
    const bool eingabe = rowInHand();
    schalteBoxen(eingabe);
    text2_->setEnabled(eingabe);
    neuerBestand_->setEnabled(false);
    for (QPushButton* knopf : {saveButton_, cancelButton_, lftAuswButton_[0], lftAuswButton_[1]}) {
        if (knopf) {
            knopf->setVisible(eingabe);
        }
    }
    bild_->zeigeKnoepfe(eingabe);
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
    eingabe.bildpfad = bild_->pfad();
    return eingabe;
}

} // namespace zv
