/*
 * Runs the print dialogs for labels, lists and forms of the master data with one class, driven by
 * a table with one description per window. The constructor builds just the frames and modes its
 * description asks for, and lade() then fills them; controls a window lacks stay null and are
 * tested as such later. Each list on screen is backed by a vector in the same order, so a row
 * number is an index into it. drucken() turns mode, preset, order and filter into a RowSelection,
 * and druckeMit() passes it to the printing function for the kind of layout. Printing and designer
 * share one report job, while the current record and the talk with the marking window go through
 * the global state.
 */
#include "masterdata/prints/Druckdialog.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/selection/SortInp.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/report/layout_file.h"
#include "platform/report/ui/job.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace zv
{

using report::ProjectKind;

namespace
{

// The texts that follow from the kind of layout.
struct Layouttexte {
    const char* rahmen;        // the preset frame
    const char* liste;         // the preset list's object name
    const char* beschreibung;  // the description label's object name
    const char* designer;      // the designer button
    const char* designerTipp;  // Command4's tool tip
    const char* ohneLayout;    // no preset chosen
    const char* designerTitel; // the designer's title
    const char* dateiTitel;    // the file dialog before the designer
    const char* falscheDatei;  // the file dialog failed
};

// The three sets are static, so the returned reference stays valid for the whole run. They hold
// UTF-8 bytes, which is why the users of these texts go through QString::fromUtf8. Cards leave the
// switch and get the form texts.
const Layouttexte& texte(ProjectKind projekt)
{
    static const Layouttexte etiketten{"Etiketten",
                                       "EtikettenList1",
                                       "EtikettBeschreibungLabel",
                                       "&Etikettendesigner",
                                       "Designer für ausgewähltes Etikett aufrufen",
                                       "Zuerst ein Etikett in der Etiketten-Liste auswählen",
                                       "Etikett bearbeiten",
                                       "Etikett auswählen oder neuen Namen eingeben",
                                       "Kein Etikett ausgewählt oder falsches Etikett"};
    static const Layouttexte listen{"Listen",
                                    "List1",
                                    "ListenBeschreibungLabel",
                                    "&Listendesigner",
                                    "Designer für ausgewählte Liste aufrufen",
                                    "Zuerst eine Liste in der Auswahl-Liste auswählen",
                                    "Liste bearbeiten",
                                    "Liste auswählen oder neuen Namen eingeben",
                                    "Keine Liste ausgewählt oder falsche Liste"};
    static const Layouttexte formulare{"Formulare",
                                       "FormularList1",
                                       "FormularBeschreibungLabel",
                                       "&Formulardesigner",
                                       "Designer für ausgewähltes Formular aufrufen",
                                       "Zuerst ein Formular in der Formular-Liste auswählen",
                                       "Formular bearbeiten",
                                       "Formular auswählen oder neuen Namen eingeben",
                                       "Kein Formular ausgewählt oder falsches Formular"};
    switch (projekt) {
    case ProjectKind::Label:
        return etiketten;
    case ProjectKind::List:
        return listen;
    case ProjectKind::Card:
        break;
    }
    return formulare;
}

QLabel* beschreibungsfeld(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // A label leaves its background unpainted by default; without this the white set in the
    // palette would not show. The minimum height further down keeps the box visible while no
    // description is chosen.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumHeight(26);
    label->setMargin(3);
    label->setWordWrap(true);
    return label;
}

QPushButton* knopf(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

using Modi = std::vector<std::pair<Druckmodus, QString>>;

// The order of the entries is the order of the radio buttons, and the first entry is what
// drucken() falls back to. druckdialogarten() copies these lists on its first call, so that call
// has to come after the static objects of this file have been initialised.
const Modi adressetiketten{{Druckmodus::Datensatz, "Etikett für ausgewählte Adresse drucken"},
                           {Druckmodus::Serie, "Serien-Etiketten drucken (ausgewählter Filter)"},
                           {Druckmodus::Markiert, "Adressen markieren/Etiketten drucken"},
                           {Druckmodus::OhneDaten, "Etikett ohne Adresse drucken"}};
const Modi listen{{Druckmodus::Serie, "Liste drucken (ausgewählter Filter)"},
                  {Druckmodus::Markiert, "Adressen markieren/Liste drucken"}};

using Sortierungen = Druckdialogart::FesteSortierung[2];

} // namespace

// Built on the first call and constant from then on, so references to its entries stay valid until
// the program ends. A new print window needs an entry here; the dialog reads its differences from
// the entry, apart from a few tests for the article kind, the customer labels' window name and the
// kind of layout.
const std::vector<Druckdialogart>& druckdialogarten()
{
    static const std::vector<Druckdialogart> arten = [] {
        // The three texts are the radio button's caption, the description shown once it is chosen,
        // and the column list used as sort order. The column names have to exist in the table of
        // the kind that uses the entry, which is why employees sort by [Name] and customers by
        // [Name_Firma].
        const Druckdialogart::FesteSortierung kundenName{"Name/Firma, Vorname, Ort, Strasse",
                                                         "Sortierung nach Name/Vorname/Ort/Strasse",
                                                         "[Name_Firma],[Vorname],[Ort],[Strasse]"};
        const Druckdialogart::FesteSortierung kundenOrt{"Ort/Strasse", "Sortierung nach Ort/Strasse",
                                                        "[Ort],[Strasse]"};
        const Druckdialogart::FesteSortierung mitarbeiterName{
            "Name, Vorname, Ort, Strasse", "Sortierung nach Name/Firma,Vorname,Ort,Strasse",
            "[Name],[Vorname],[Ort],[Strasse]"};
        const Druckdialogart::FesteSortierung mitarbeiterNummer{
            "Mitarbeiternummer", "Sortierung nach Mitarbeiternummer", "[Mitarbeiternummer]"};
        const Druckdialogart::FesteSortierung lieferantName{"Name/Firma, Vorname, Ort, Strasse",
                                                            "Sortierung nach Name/Firma,Vorname,Ort,Strasse",
                                                            "[Name_Firma],[Vorname],[Ort],[Strasse]"};
        const Druckdialogart::FesteSortierung lieferantNummer{
            "Lieferantennummer", "Sortierung nach Lieferantennummer", "[Lieferantennummer]"};
        const Stammdatenwerte artikelwerte{
            .firmendaten = false, .bildfeld = "Bildpfad", .namenOhneDaten = false};

        std::vector<Druckdialogart> a;
        // The values are positional: window name, title, kind, layout kind, then the windows for
        // presets, marking and filters, the two fixed orders, minusAbsteigend, the values, and the
        // modes. The three window names share a type, so two of them swapped still build but open
        // the wrong window. The flag is true for the two customer entries alone; it makes lade()
        // take over the customer window's order.
        a.push_back({"Etiketten",
                     "Etiketten drucken/erstellen",
                     &customerKind(),
                     ProjectKind::Label,
                     "EtikettenAusw",
                     "PrintAusw3",
                     "Filter_Kunden",
                     {kundenName, kundenOrt},
                     true,
                     {},
                     adressetiketten});
        a.push_back({"Verk_Etiketten",
                     "Etiketten drucken/erstellen (Mitarbeiter/Verkäufer)",
                     &employeeKind(),
                     ProjectKind::Label,
                     "Verk_EtikettenAusw",
                     "PrintAusw6",
                     "Filter_Mitarbeiter",
                     {mitarbeiterName, mitarbeiterNummer},
                     false,
                     {},
                     adressetiketten});
        a.push_back({"LftEtiketten",
                     "Etiketten drucken/erstellen (Lieferanten)",
                     &supplierKind(),
                     ProjectKind::Label,
                     "LftEtikettenAusw",
                     "PrintAusw5",
                     "Filter_Lieferanten",
                     {lieferantName, lieferantNummer},
                     false,
                     {},
                     adressetiketten});
        // The empty filter window and empty orders leave out both frames, so this dialog stays
        // small. gewaehlteSortierung() then uses the article window's order and gewaehlterFilter()
        // gives no filter. There is no series mode either, so without a current record lade()
        // preselects marking.
        a.push_back({"ArtEtiketten",
                     "Artikel-Etiketten drucken/erstellen",
                     &articleKind(),
                     ProjectKind::Label,
                     "ArtEtikettenAusw",
                     "PrintAusw4",
                     {},
                     {},
                     false,
                     artikelwerte,
                     {{Druckmodus::Datensatz, "Etikett für ausgewählten Artikel drucken"},
                      {Druckmodus::Markiert, "Artikel markieren/Etiketten drucken"},
                      {Druckmodus::OhneDaten, "Etikett ohne Artikeldaten drucken"}}});
        Druckdialogart kundenliste{"Listen",
                                   "Listen drucken/erstellen",
                                   &customerKind(),
                                   ProjectKind::List,
                                   "ListenAusw",
                                   "PrintAusw3",
                                   "Filter_Kunden",
                                   {kundenName, kundenOrt},
                                   true,
                                   {},
                                   listen};
        // Changes only the descriptions in this copy; captions and sort columns stay those shared
        // with the label window.
        kundenliste.sortierung[0].beschreibung = "Sortierung nach Firma/Name/Vorname/Wohnort";
        kundenliste.sortierung[1].beschreibung = "Sortierung nach Wohnort/Strasse";
        a.push_back(kundenliste);
        a.push_back({"Verk_Listen",
                     "Listen drucken/erstellen (Mitarbeiter/Verkäufer)",
                     &employeeKind(),
                     ProjectKind::List,
                     "Verk_ListenAusw",
                     "PrintAusw6",
                     "Filter_Mitarbeiter",
                     {mitarbeiterName, mitarbeiterNummer},
                     false,
                     {},
                     listen});
        a.push_back({"LftListen",
                     "Listen drucken/erstellen (Lieferanten)",
                     &supplierKind(),
                     ProjectKind::List,
                     "LftListenAusw",
                     "PrintAusw5",
                     "Filter_Lieferanten",
                     {lieferantName, lieferantNummer},
                     false,
                     {},
                     listen});
        // The closing true sets sortfelder: five boxes with column names take the place of the two
        // fixed orders, which are therefore left empty.
        Druckdialogart artikelliste{"ArtListen",
                                    "Artikel-Listen drucken/erstellen",
                                    &articleKind(),
                                    ProjectKind::List,
                                    "ArtListenAusw",
                                    "PrintAusw4",
                                    "Filter_Artikel",
                                    {},
                                    false,
                                    artikelwerte,
                                    {{Druckmodus::Serie, "Liste drucken (ausgewählter Filter)"},
                                     {Druckmodus::Markiert, "Artikel markieren/Liste drucken"}},
                                    true};
        // The filter frame otherwise uses the default wording of Druckdialogart, so these three
        // texts are replaced before the entry is copied into the table.
        artikelliste.filterTitel = "Artikel-Filter (Daten auf bestimmte Artikel beschränken)";
        artikelliste.keinFilter = "Kein Filter/Alle Artikel";
        artikelliste.keinFilterText = "Kein Filter/Alle Artikel";
        a.push_back(artikelliste);
        const Modi formulare{{Druckmodus::Datensatz, "Formular für ausgewählte Adresse drucken"},
                             {Druckmodus::Serie, "Serien-Formulare drucken (ausgew. Filter)"},
                             {Druckmodus::Markiert, "Adressen markieren/Formulare drucken"},
                             {Druckmodus::OhneDaten, "Formular ohne Adresse drucken"}};
        Druckdialogart mitarbeiterkarten{"Verk_Formulare",
                                         "Formulare drucken/erstellen",
                                         &employeeKind(),
                                         ProjectKind::Card,
                                         "Verk_FormulareAusw",
                                         "PrintAusw6",
                                         "Filter_Mitarbeiter",
                                         {mitarbeiterName, mitarbeiterNummer},
                                         false,
                                         {},
                                         formulare};
        mitarbeiterkarten.sortierung[0].beschreibung = "Sortierung nach Name,Vorname,Ort/Strasse";
        a.push_back(mitarbeiterkarten);
        Druckdialogart lieferantenkarten{"LftFormulare",
                                         "Formulare drucken/erstellen",
                                         &supplierKind(),
                                         ProjectKind::Card,
                                         "LftFormulareAusw",
                                         "PrintAusw5",
                                         "Filter_Lieferanten",
                                         {lieferantName, lieferantNummer},
                                         false,
                                         {},
                                         formulare};
        lieferantenkarten.sortierung[0].beschreibung = "Sortierung nach Name/Firma,Vorname,Ort/Strasse";
        a.push_back(lieferantenkarten);
        return a;
    }();
    return arten;
}

// Matches the window name exactly, including case. An unknown name throws instead of giving a
// default, so a misspelt name shows as soon as the window is asked for.
const Druckdialogart& druckdialogart(const QString& fenster)
{
    for (const Druckdialogart& art : druckdialogarten()) {
        if (art.fenster == fenster)
            return art;
    }
    throw std::out_of_range("no print dialog " + fenster.toStdString());
}

Druckdialog::Druckdialog(const Druckdialogart& art, QWidget* parent)
    : QDialog(parent), art_(art), job_(std::make_unique<report::Job>())
{
    setObjectName(art.fenster);
    setWindowTitle(art.titel);
    const Layouttexte& t = texte(art.projekt);
    // Kinds are compared by address, so articleKind() has to hand out the same object each time; a
    // copy with equal contents would count as another kind.
    const bool artikel = art.art == &articleKind();
    // Decides whether the box with the current record is built. The list windows offer no such
    // mode, so they have no Label1.
    const bool mitDatensatz = std::any_of(art.modi.begin(), art.modi.end(),
                                          [](const auto& m) { return m.first == Druckmodus::Datensatz; });

    // The modes, the record and the main buttons.
    auto* links = new QGroupBox(this);
    links->setObjectName(QStringLiteral("Frame4"));
    auto* linksLayout = new QVBoxLayout(links);
    QGroupBox* adresse = nullptr;
    if (mitDatensatz) {
        adresse = new QGroupBox(
            artikel ? QStringLiteral("Ausgewählter Artikel") : QStringLiteral("Ausgewählte Adresse"), links);
        adresse->setObjectName(QStringLiteral("Frame5"));
        auto* adresseLayout = new QVBoxLayout(adresse);
        Label1 = new QLabel(adresse);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setMinimumSize(270, artikel ? 112 : 72);
        Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label1->setAutoFillBackground(true);
        QPalette weiss = Label1->palette();
        weiss.setColor(QPalette::Window, Qt::white);
        Label1->setPalette(weiss);
        Label1->setMargin(6);
        adresseLayout->addWidget(Label1);
    }
    // The buttons are numbered by their place in the entry, so the same mode can have another
    // number in another window: marking is Option1_2 for customer labels but Option1_1 for article
    // labels. Code that needs a mode looks it up in modi_ and does not rely on the number.
    int index = 0;
    for (const auto& [modus, text] : art.modi) {
        auto* knopfModus = new QRadioButton(text, links);
        knopfModus->setObjectName(QStringLiteral("Option1_%1").arg(index++));
        modi_.emplace_back(modus, knopfModus);
        linksLayout->addWidget(knopfModus);
        // In the customer label window the record box stands directly under the mode it belongs
        // to; in the other windows it is added below the last mode.
        if (adresse && modus == Druckmodus::Datensatz && art.fenster == QLatin1String("Etiketten"))
            linksLayout->addWidget(adresse);
    }
    if (adresse && art.fenster != QLatin1String("Etiketten"))
        linksLayout->addWidget(adresse);
    linksLayout->addStretch();
    PrintButton = knopf(QStringLiteral("&Drucken"), "PrintButton", links);
    DesignerButton = knopf(QString::fromUtf8(t.designer), "DesignerButton", links);
    EndButton = knopf(QStringLiteral("&Beenden"), "EndButton", links);
    PrintButton->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(PrintButton);
    knoepfe->addWidget(DesignerButton);
    knoepfe->addWidget(EndButton);
    linksLayout->addLayout(knoepfe);

    // The presets.
    auto* vorgaben = new QGroupBox(QString::fromUtf8(t.rahmen), this);
    vorgaben->setObjectName(QStringLiteral("Frame3"));
    auto* vorgabenLayout = new QVBoxLayout(vorgaben);
    List1 = new QListWidget(vorgaben);
    List1->setObjectName(QString::fromUtf8(t.liste));
    BeschreibungLabel = beschreibungsfeld(vorgaben, QString::fromUtf8(t.beschreibung));
    Command3 = knopf(QStringLiteral("Hinzufügen/Löschen"), "Command3", vorgaben);
    Command4 = knopf(QStringLiteral("Designer"), "Command4", vorgaben);
    Command4->setToolTip(QString::fromUtf8(t.designerTipp));
    vorgabenLayout->addWidget(List1, 1);
    vorgabenLayout->addWidget(BeschreibungLabel);
    auto* vorgabenKnoepfe = new QHBoxLayout;
    vorgabenKnoepfe->addWidget(Command3);
    vorgabenKnoepfe->addWidget(Command4);
    vorgabenLayout->addLayout(vorgabenKnoepfe);

    auto* raster = new QGridLayout(this);
    raster->addWidget(links, 0, 0);
    raster->addWidget(vorgaben, 0, 1);
    baueAuswahl(raster);
    raster->setColumnStretch(1, 1);
    if (raster->itemAtPosition(0, 2))
        raster->setColumnStretch(2, 1); // no empty column where a kind has no order to choose

    // itemClicked comes from the user's click and not from setCurrentRow(), so code that selects a
    // preset itself has to set the description too, as ladeVorgaben() does.
    connect(List1, &QListWidget::itemClicked, this, [this] {
        const int zeile = List1->currentRow();
        if (zeile >= 0)
            BeschreibungLabel->setText(vorgaben_.at(std::size_t(zeile)).beschreibung);
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        ui::runTrapped([this] {
            // The list is read again straight after this call, which counts on openWindow()
            // returning when the preset window has closed. With false no preset is selected
            // afterwards, even if just one is left, so the user chooses again.
            openWindow(art_.vorgaben, this);
            ladeVorgaben(false);
        });
    });
    connect(PrintButton, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { drucken(); }); });
    connect(Command4, &QPushButton::clicked, this,
            [this] { ui::runTrapped([this] { designerAufGewaehltem(); }); });
    connect(DesignerButton, &QPushButton::clicked, this,
            [this] { ui::runTrapped([this] { designerAufDatei(); }); });
    connect(EndButton, &QPushButton::clicked, this, &QDialog::close);

    // Comes after the connections, since lade() clicks buttons and emits itemClicked and relies on
    // the handlers to set descriptions and clear the competing choice. The controls must exist by
    // then as well.
    ui::runTrapped([this] { lade(); });
    // Either control stands for an order frame in the third column, which needs the wider window.
    // The article labels have neither.
    const bool breit = SortList || Combo1[0];
    resize(breit ? QSize(1040, 580) : QSize(780, 430));
    ui::centreOnScreen(this);
}

// Defined here, where report::Job is a complete type, because destroying job_ deletes the job.
Druckdialog::~Druckdialog() = default;

// The order and filter frames, where the kind has them.
void Druckdialog::baueAuswahl(QGridLayout* raster)
{
    // The boxes with column names win over fixed orders, and an entry with neither gets no order
    // frame. Later code tells the variants apart by Combo1[0] and SortList, so just one of them
    // may be created.
    if (art_.sortfelder) {
        auto* sortierung = new QGroupBox(QStringLiteral("Sortierung"), this);
        sortierung->setObjectName(QStringLiteral("Frame1"));
        auto* felder = new QFormLayout(sortierung);
        // The leading empty name means no field; it is index 0, to which the clear button sets
        // each box.
        QStringList namen{QString()};
        const auto tabelle = firmenDatenbank().tableFields(art_.art->table);
        // Leaves out the last three columns of the table: of 10 columns the first 7 are offered.
        // Written as i + 3 because size() - 3 would wrap around for a table with fewer than three
        // columns; this way such a table offers just the empty name.
        for (std::size_t i = 0; i + 3 < tabelle.size(); ++i)
            namen << tabelle[i].name;
        for (int i = 0; i < 5; ++i) {
            Combo1[i] = new QComboBox(sortierung);
            Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
            Combo1[i]->addItems(namen);
            felder->addRow(QStringLiteral("%1. Sortierfeld:").arg(i + 1), Combo1[i]);
        }
        Command1 = knopf(QStringLiteral("Sortierung löschen"), "Command1", sortierung);
        felder->addRow(Command1);
        connect(Command1, &QPushButton::clicked, this, [this] {
            for (QComboBox* box : Combo1)
                box->setCurrentIndex(0);
        });
        raster->addWidget(sortierung, 0, 2);
    } else if (!art_.sortierung[0].text.isEmpty()) {
        auto* sortierung = new QGroupBox(QStringLiteral("Sortierung"), this);
        sortierung->setObjectName(QStringLiteral("Frame1"));
        auto* sortLayout = new QVBoxLayout(sortierung);
        sortGruppe_ = new QButtonGroup(this);
        for (int i = 0; i < 2; ++i) {
            SortOption[i] = new QRadioButton(art_.sortierung[i].text, sortierung);
            SortOption[i]->setObjectName(QStringLiteral("SortOption_%1").arg(i));
            sortGruppe_->addButton(SortOption[i], i);
            sortLayout->addWidget(SortOption[i]);
            // clicked is sent for the user's click and for click(), but not for setChecked().
            // lade() therefore calls click() when it wants the description set along with the
            // button.
            connect(SortOption[i], &QRadioButton::clicked, this, [this, i] { waehleFesteSortierung(i); });
        }
        auto* weitere = new QLabel(QStringLiteral("Weitere Sortierungen"), sortierung);
        weitere->setObjectName(QStringLiteral("Label3"));
        sortLayout->addWidget(weitere);
        SortList = new QListWidget(sortierung);
        SortList->setObjectName(QStringLiteral("SortList"));
        sortLayout->addWidget(SortList, 1);
        SortBeschreibungLabel = beschreibungsfeld(sortierung, QStringLiteral("SortBeschreibungLabel"));
        sortLayout->addWidget(SortBeschreibungLabel);
        Command1 = knopf(QStringLiteral("&Neue Sortierung/Sortierung löschen"), "Command1", sortierung);
        sortLayout->addWidget(Command1);
        raster->addWidget(sortierung, 0, 2);
        connect(SortList, &QListWidget::itemClicked, this, [this] {
            const int zeile = SortList->currentRow();
            if (zeile < 0)
                return;
            // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted
            // while both fixed orders are switched off. If one stayed checked,
            // gewaehlteSortierung() would return it before looking at the list.
            sortGruppe_->setExclusive(false);
            SortOption[0]->setChecked(false);
            SortOption[1]->setChecked(false);
            sortGruppe_->setExclusive(true);
            SortBeschreibungLabel->setText(reihenfolgen_.at(std::size_t(zeile)).beschreibung);
        });
        connect(Command1, &QPushButton::clicked, this, [this] {
            ui::runTrapped([this] {
                // The order list is read again however the editor was closed. A saved order chosen
                // before is then no longer selected, while a fixed order that was checked stays in
                // force.
                SortInp editor(*art_.art, this);
                ui::execModal(editor);
                ladeSortierungen();
            });
        });
    }
    // Without a filter editor the filter controls stay null, which lade() and gewaehlterFilter()
    // test before using them.
    if (art_.filtereditor.isEmpty())
        return;
    auto* filter = new QGroupBox(art_.filterTitel, this);
    filter->setObjectName(QStringLiteral("Frame2"));
    auto* filterLayout = new QGridLayout(filter);
    FilterOption = new QRadioButton(art_.keinFilter, filter);
    FilterOption->setObjectName(QStringLiteral("FilterOption"));
    FilterOption->setAutoExclusive(false);
    FilterList1 = new QListWidget(filter);
    FilterList1->setObjectName(QStringLiteral("FilterList1"));
    FilterList1->setMaximumHeight(96);
    FilterBeschreibungLabel = beschreibungsfeld(filter, QStringLiteral("FilterBeschreibungLabel"));
    Command2 = knopf(QStringLiteral("Neuer &Filter/Filter löschen"), "Command2", filter);
    filterLayout->addWidget(FilterOption, 0, 0);
    filterLayout->addWidget(FilterBeschreibungLabel, 1, 0);
    filterLayout->addWidget(Command2, 2, 0);
    filterLayout->addWidget(FilterList1, 0, 1, 3, 1);
    filterLayout->setColumnStretch(1, 1);
    filterLayout->setColumnMinimumWidth(0, 300);
    // The filter frame lies across the three columns below the other frames, so it needs the same
    // place whether or not the third column is filled.
    raster->addWidget(filter, 1, 0, 1, 3);
    connect(FilterList1, &QListWidget::itemClicked, this, [this] {
        const int zeile = FilterList1->currentRow();
        if (zeile < 0)
            return;
        // List and button exclude each other by hand, as they share no group. gewaehlterFilter()
        // asks the button first, so a filter chosen in the list counts only once the button is
        // off.
        FilterOption->setChecked(false);
        FilterBeschreibungLabel->setText(filter_.at(std::size_t(zeile)).beschreibung);
    });
    connect(FilterOption, &QRadioButton::clicked, this, [this] {
        // Without auto-exclusion a click on the checked button switches it off. Setting it again
        // keeps no filter chosen on a second click, and setChecked() does not send clicked, so the
        // handler does not call itself.
        FilterOption->setChecked(true);
        FilterList1->setCurrentRow(-1);
        FilterList1->clearSelection();
        FilterBeschreibungLabel->setText(art_.keinFilterText);
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        ui::runTrapped([this] {
            openWindow(art_.filtereditor, this);
            ladeFilter();
            // After the editor the filters may have changed, so the choice goes back to no filter
            // instead of keeping a row that could now stand for another condition.
            FilterOption->click();
        });
    });
}

// The record, the mode, the presets, the orders and the filters.
void Druckdialog::lade()
{
    // The key of the record the print was called for. An empty key means no current record, which
    // decides the preselected mode below.
    const QString schluessel = G().Druck_Datensatz;
    if (Label1)
        Label1->setText(adresszeilen(firmenDatenbank(), *art_.art, schluessel));
    // The first mode is the default for windows without a record mode. With one, it is preselected
    // if there is a key; otherwise customer labels start with the series and article labels, which
    // have none, with marking. An entry offering the record mode must therefore offer the series
    // or marking too, or there is no button left to check.
    QRadioButton* erster = modi_.front().second;
    if (QRadioButton* datensatz = option(Druckmodus::Datensatz)) {
        if (schluessel.isEmpty())
            erster = option(Druckmodus::Serie) ? option(Druckmodus::Serie) : option(Druckmodus::Markiert);
        else
            erster = datensatz;
    }
    erster->setChecked(true);
    ladeVorgaben(true);
    if (SortList) {
        ladeSortierungen();
        // The first fixed order is the starting point and stays if nothing below matches. It has
        // to be clicked first, because the later clicks replace it.
        SortOption[0]->click();
        if (art_.minusAbsteigend) {
            const QString folge = G().Sortfolge_Kunden;
            // Text comparison, so the order must be written exactly alike: [Ort],[Strasse] picks
            // the second button, while the same columns with a blank after the comma would not.
            // Other texts are looked for among the saved orders; if several are equal, the last
            // one stays selected.
            if (folge == art_.sortierung[1].sortierung) {
                SortOption[1]->click();
            } else {
                for (std::size_t i = 0; i < reihenfolgen_.size(); ++i) {
                    if (!folge.isEmpty() && reihenfolgen_[i].sortierung == folge) {
                        SortList->setCurrentRow(int(i));
                        // Selecting the row alone would leave the first fixed order checked.
                        // Sending the signal runs the same handler as a user's click, which
                        // switches off the fixed orders and shows the description.
                        Q_EMIT SortList->itemClicked(SortList->item(int(i)));
                    }
                }
            }
        }
    }
    if (FilterList1) {
        ladeFilter();
        FilterOption->click();
    }
}

// Gives null for a mode the window does not offer; lade() uses that to find out which modes there
// are.
QRadioButton* Druckdialog::option(Druckmodus modus) const
{
    for (const auto& [m, knopfModus] : modi_) {
        if (m == modus)
            return knopfModus;
    }
    return nullptr;
}

void Druckdialog::ladeVorgaben(bool einzigeWaehlen)
{
    // List and vector are replaced together and in the same order, so row n shows vorgaben_[n].
    // Filling them separately or sorting the list on screen would make the handlers read the wrong
    // preset.
    List1->clear();
    vorgaben_ = leseVorgaben(firmenDatenbank(), vorgabenart(art_.vorgaben).tabelle);
    for (const Vorgabe& v : vorgaben_)
        List1->addItem(v.dateiname);
    // A lone preset is selected when the dialog opens, so the user can print at once. With none or
    // several, drucken() asks for a choice first.
    if (einzigeWaehlen && vorgaben_.size() == 1) {
        List1->setCurrentRow(0);
        BeschreibungLabel->setText(vorgaben_.front().beschreibung);
    }
}

void Druckdialog::ladeSortierungen()
{
    SortList->clear();
    reihenfolgen_ = leseDruckreihenfolgen(firmenDatenbank(), *art_.art, art_.minusAbsteigend);
    for (const Druckreihenfolge& r : reihenfolgen_)
        SortList->addItem(r.anzeige);
    // No row is current after loading, so a saved order takes effect only after a click or through
    // lade().
    SortList->setCurrentRow(-1);
}

void Druckdialog::ladeFilter()
{
    FilterList1->clear();
    filter_ = leseDruckfilter(firmenDatenbank(), *art_.art);
    for (const Druckfilter& f : filter_)
        FilterList1->addItem(f.bedingung);
}

void Druckdialog::waehleFesteSortierung(int index)
{
    // Current row and selection are separate states of the list, and gewaehlteSortierung() looks
    // at both, so both are reset.
    SortList->setCurrentRow(-1);
    SortList->clearSelection();
    SortBeschreibungLabel->setText(art_.sortierung[index].beschreibung);
}

// Three kinds of answer: a column list, an empty text for the table's own order, and nullopt when
// the chosen order was refused. On nullopt the message has already been shown and the caller just
// stops.
std::optional<QString> Druckdialog::gewaehlteSortierung() const
{
    if (Combo1[0]) {
        // The articles' sort fields; without a first one, the article window's order.
        if (Combo1[0]->currentText().isEmpty())
            return G().Sortfolge_Artikel;
        // Empty boxes are skipped and the rest keep their order: Ort in the first box and Name in
        // the third give [Ort],[Name]. This point is reached only with a field in the first box;
        // with that one empty, the other four are ignored.
        QStringList felder;
        for (const QComboBox* box : Combo1) {
            if (!box->currentText().isEmpty())
                felder << QLatin1Char('[') + box->currentText() + QLatin1Char(']');
        }
        return felder.join(QLatin1Char(','));
    }
    if (!SortList)
        return G().Sortfolge_Artikel;
    for (int i = 0; i < 2; ++i) {
        if (SortOption[i]->isChecked())
            return art_.sortierung[i].sortierung;
    }
    const int zeile = SortList->currentRow();
    if (zeile < 0 || !SortList->item(zeile)->isSelected())
        return QString(); // no order chosen: the table's own order
    const Druckreihenfolge& r = reihenfolgen_.at(std::size_t(zeile));
    // Saved orders are checked before use, fixed ones are not. The message tells the user what is
    // wrong, and printing ends without a fallback order.
    if (const auto meldung = sortierungPruefen(r)) {
        ui::information(*meldung);
        return std::nullopt;
    }
    return r.sortierung;
}

// An empty text means no filter, whether the window has no filter frame, the button is checked, or
// no row is current.
QString Druckdialog::gewaehlterFilter() const
{
    if (!FilterList1 || FilterOption->isChecked())
        return {};
    const int zeile = FilterList1->currentRow();
    return zeile < 0 ? QString() : filter_.at(std::size_t(zeile)).bedingung;
}

// Used by printing and by the designer. With no preset selected it shows the message for the kind
// of layout itself and returns nullopt, so callers leave without a message of their own.
std::optional<QString> Druckdialog::gewaehltesLayout() const
{
    const int zeile = List1->currentRow();
    if (zeile < 0 || !List1->item(zeile)->isSelected()) {
        ui::information(QString::fromUtf8(texte(art_.projekt).ohneLayout));
        return std::nullopt;
    }
    return layoutDatei(vorgaben_.at(std::size_t(zeile)).pfad, G().AppPfad);
}

void Druckdialog::drucken()
{
    // Takes the checked button; the first mode covers the case that none is checked.
    Druckmodus modus = modi_.front().first;
    for (const auto& [m, knopfModus] : modi_) {
        if (knopfModus->isChecked())
            modus = m;
    }
    db::Database& firma = firmenDatenbank();
    const MasterDataKind& kind = *art_.art;
    // The series and the marked records need records before anything is chosen.
    if ((modus == Druckmodus::Serie || modus == Druckmodus::Markiert) &&
        !firma.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\")").arg(kind.table)).toBool()) {
        ui::information(QStringLiteral("Noch kein Datensatz eingegeben"));
        return;
    }
    // The preset is settled before the order and the marking window, so a missing layout does not
    // cost the user a round of marking records.
    const std::optional<QString> layout = gewaehltesLayout();
    if (!layout)
        return;
    // A preset whose layout file is gone names the file it looked for.
    if (!layout->isEmpty() && !QFileInfo::exists(*layout)) {
        ui::showMessage({.text = report::layoutMissingText(*layout)});
        return;
    }
    // One record or none needs neither order nor filter, so the choices in those frames are left
    // unread. For a print without data, druckeMit() ignores the selection made here and uses just
    // the kind.
    if (modus == Druckmodus::Datensatz || modus == Druckmodus::OhneDaten) {
        druckeMit(modus, *layout, RowSelection::current(kind, G().Druck_Datensatz));
        return;
    }
    const std::optional<QString> sortierung = gewaehlteSortierung();
    if (!sortierung)
        return;
    // The series is the one mode in which the filter decides the printed rows directly. A table
    // with rows of which none meets the filter still gets this far, since the check above counts
    // the table without a filter.
    if (modus == Druckmodus::Serie) {
        druckeMit(modus, *layout, RowSelection::filtered(kind, gewaehlterFilter(), *sortierung));
        return;
    }
    // Only the customers' label grid is narrowed by the chosen filter; the marks then decide.
    GlobalState& g = G();
    // Hands order and filter to the marking window through the global state. The filter is set in
    // each case, empty if it does not apply, so that a value left by an earlier dialog does not
    // narrow the grid. For lists and forms a chosen filter thus has no effect when marking.
    g.Druck_Sortierung = *sortierung;
    g.Druck_Filter =
        art_.minusAbsteigend && art_.projekt == ProjectKind::Label ? gewaehlterFilter() : QString();
    // Reset before the window opens, since 0 afterwards is taken as cancelled. A result left over
    // from another dialog would otherwise start the print although nothing was confirmed.
    g.Dialog_Ergebnis = 0;
    openWindow(art_.markierung, this);
    if (g.Dialog_Ergebnis == 0)
        return;
    druckeMit(modus, *layout, RowSelection::marked(kind, *sortierung));
}

// Labels and cards have a separate function for printing without data, which gets the kind instead
// of a selection. Lists ignore the mode, and the list entries in the table offer no print without
// data; adding that mode to one would print its selection of rows.
void Druckdialog::druckeMit(Druckmodus modus, const QString& layout, const RowSelection& auswahl)
{
    db::Database& firma = firmenDatenbank();
    switch (art_.projekt) {
    case ProjectKind::Label:
        if (modus == Druckmodus::OhneDaten)
            druckeEtikettOhneDaten(*job_, firma, *art_.art, {layout, this, art_.werte});
        else
            druckeEtiketten(*job_, firma, auswahl, {layout, this, art_.werte});
        return;
    case ProjectKind::List:
        druckeListe(*job_, firma, auswahl, {layout, this, art_.werte});
        return;
    case ProjectKind::Card:
        if (modus == Druckmodus::OhneDaten)
            druckeKarteOhneDaten(*job_, firma, *art_.art, {layout, this, art_.werte});
        else
            druckeKarten(*job_, firma, auswahl, {layout, this, art_.werte});
        return;
    }
}

// The designer on a layout: the names of the record's fields (and of the firm data), each with its
// own name as sample.
void Druckdialog::designer(const QString& layout)
{
    // The names have to be announced between startDefinitions() and design(), so that they are
    // known to the job when the designer opens. Lists announce the record's columns by a different
    // call from labels and cards, matching the split in druckeMit(). The table is opened for its
    // columns and stays open until the designer returns.
    const Stammdatenvariablen variablen(firmenDatenbank(), *art_.art, art_.werte);
    auto felder = firmenDatenbank().openTable(art_.art->table);
    job_->startDefinitions();
    if (art_.projekt == ProjectKind::List)
        variablen.kuendigeFelderAn(*job_, *felder);
    else
        variablen.kuendigeLeerAn(*job_, *felder, true);
    job_->design(this, QString::fromUtf8(texte(art_.projekt).designerTitel), art_.projekt, layout);
}

// Works on the selected preset. Unlike drucken() it does not test whether the layout file exists
// but passes the path on to the designer.
void Druckdialog::designerAufGewaehltem()
{
    if (const std::optional<QString> layout = gewaehltesLayout())
        designer(*layout);
}

void Druckdialog::designerAufDatei()
{
    const Layouttexte& t = texte(art_.projekt);
    QString datei;
    const int wahl =
        job_->selectProjectFile(this, QString::fromUtf8(t.dateiTitel), art_.projekt, true, datei);
    // Cancelling is tested first because its result is negative as well; after the general test it
    // would bring up the message about a wrong file. On success datei holds the chosen path, which
    // need not belong to a preset.
    if (wahl == report::result::UserAbort)
        return;
    if (wahl < 0) {
        ui::showMessage({.text = QString::fromUtf8(t.falscheDatei)});
        return;
    }
    designer(datei);
}

} // namespace zv
