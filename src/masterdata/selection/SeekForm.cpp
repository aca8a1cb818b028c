/*
 * Provides the search and filter dialogs built on two criteria rows, and the condition text made
 * from their shared search state. KriterienDialog holds the common flow: OK hands the rows over
 * through schreibeSuchUebergabe and accepts, cancel rejects, and Such_Abbruch records the outcome
 * where the variant asks for it. The derived dialogs contribute kind, captions and options, while
 * gesuchtesKriterium later reads the Such_ values from the global state.
 */
#include "masterdata/selection/SeekForm.h"

#include "app/state/dialog_colour.h"
#include "app/state/global_state.h"
#include "masterdata/kinds/jet_criteria.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

// Copies the captions read into Freifelder_Kunden, then offers the whole array, so slots without a
// new text keep their old one. The array must have at least as many slots as captions are read,
// since the loop checks only the latter.
QStringList kundenBeschriftungen()
{
    const QStringList texte = leseBeschriftungen(customerKind());
    for (int k = 0; k < texte.size(); ++k) {
        G().Freifelder_Kunden[std::size_t(k)] = texte[k];
    }
    QStringList frei;
    for (const QString& text : G().Freifelder_Kunden) {
        frei << text;
    }
    return offeredCaptions(customerKind(), frei);
}

KriterienDialog::KriterienDialog(const MasterDataKind& kind, const QStringList& beschriftungen,
                                 const KriterienDialogArt& art, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(art.titel);
    zeilen_ = new KriterienZeilen(kind, beschriftungen, art.optionen, this);
    okButton_ = new QPushButton(art.okText, this);
    cancelButton_ = new QPushButton(art.abbrechenText, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zeilen_);
    if (art.hinweis) {
        layout->addWidget(new QLabel(QStringLiteral("Nach einem leeren Feld suchen Sie mit IS NULL"), this));
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(okButton_);
    knoepfe->addWidget(cancelButton_);
    layout->addLayout(knoepfe);
    // Copied because the button handlers run long after art, a temporary in the derived
    // constructors, is gone.
    const bool melden = art.abbruchMelden;
    connect(okButton_, &QPushButton::clicked, this, [this, melden] {
        if (melden) {
            G().Such_Abbruch = false;
        }
        // The rows are handed over before accept(), so an opener that resumes after the dialog
        // closes finds them in place.
        zeilen_->schreibeSuchUebergabe();
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this, melden] {
        // Set again although the constructor already did: an earlier OK on the same dialog object
        // has turned it to false.
        if (melden) {
            G().Such_Abbruch = true;
        }
        reject();
    });
    if (melden) {
        G().Such_Abbruch = true; // closing by the frame counts as cancelled
    }
    ui::centreOnScreen(this);
}

namespace
{
// The comparison operators without IS, for the supplier dialogs.
const QStringList Ohne_IS = {"=", "<>", ">", ">=", "<", "<=", "Like"};

QStringList lieferantenBeschriftungen()
{
    return offeredCaptions(supplierKind(), {});
}

// The position must be a valid index into the supplier fields; it is not checked.
bool istOrtOderTelefon(int position)
{
    const QString& name = supplierKind().fields[std::size_t(position)].Feldname;
    return name == QLatin1String("L_Ort") || name == QLatin1String("L_Telefon");
}
} // namespace

SeekForm::SeekForm(QWidget* parent)
    : KriterienDialog(customerKind(), kundenBeschriftungen(),
                      {.titel = QStringLiteral("Feld auswählen und Suchdaten eingeben"),
                       .okText = QStringLiteral("&Suchen"),
                       .abbrechenText = QStringLiteral("&Abbrechen"),
                       .optionen = {.datumNormalisieren = true}},
                      parent)
{
    setzeDialogFarbe(this);
}

// Operators and input length depend on the field: L_Ort and L_Telefon allow only Like and 10
// characters, other fields get the list without IS and their own size.
SeekForm2::SeekForm2(QWidget* parent)
    : KriterienDialog(supplierKind(), lieferantenBeschriftungen(),
                      {.titel = QStringLiteral("Feld auswählen und Suchdaten eingeben"),
                       .okText = QStringLiteral("&Suchen"),
                       .abbrechenText = QStringLiteral("&Abbrechen"),
                       .optionen = {.operatorenFuerFeld =
                                        [](int position) {
                                            return istOrtOderTelefon(position)
                                                       ? QStringList{QStringLiteral("Like")}
                                                       : Ohne_IS;
                                        },
                                    .laengeFuerFeld =
                                        [](int position) {
                                            return istOrtOderTelefon(position)
                                                       ? 10
                                                       : supplierKind().fields[std::size_t(position)].Groesse;
                                        }}},
                      parent)
{
}

// With abbruchMelden off, Such_Abbruch keeps whatever value it had; openers must go by the
// dialog's result instead. The IS NULL hint is dropped because IS is not among the operators
// offered here.
FilterInp2::FilterInp2(QWidget* parent)
    : KriterienDialog(supplierKind(), lieferantenBeschriftungen(),
                      {.titel = QStringLiteral("Feld auswählen und Filterdaten eingeben"),
                       .okText = QStringLiteral("Datensätze &filtern"),
                       .abbrechenText = QStringLiteral("&Kein Filter"),
                       .hinweis = false,
                       .abbruchMelden = false,
                       .optionen = {.operatoren = Ohne_IS,
                                    .anzahlFelder = Anzahl_Felder_Lieferanten - 1,
                                    .wertLaengeNachFeld = true}},
                      parent)
{
}

// Evaluates the shared search state at the time of the call, so it must run before another search
// overwrites it. An empty second field name means one criterion: the second is passed as nullopt,
// whatever operator or value is still stored for it.
QString gesuchtesKriterium(const std::function<bool(const QString& feld)>& istDatumsfeld)
{
    const GlobalState& g = G();
    const std::optional<KriteriumZeile> zweite =
        g.Such_Feldname[1].isEmpty()
            ? std::nullopt
            : std::optional(KriteriumZeile{g.Such_Feldname[1], g.Such_Operator[1], g.Such_Wert[1]});
    return kriteriumText({g.Such_Feldname[0], g.Such_Operator[0], g.Such_Wert[0]}, g.Such_Verknuepfung,
                         zweite, istDatumsfeld);
}

} // namespace zv
