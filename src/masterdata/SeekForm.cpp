#include "masterdata/SeekForm.h"

#include "app/global_state.h"
#include "masterdata/kriterien_zeilen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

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

SeekForm::SeekForm(const MasterDataKind& kind, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Feld auswählen und Suchdaten eingeben"));
    const QStringList beschriftungen =
        &kind == &customerKind() ? kundenBeschriftungen() : offeredCaptions(kind, leseBeschriftungen(kind));
    zeilen_ = new KriterienZeilen(kind, beschriftungen, {.datumNormalisieren = true}, this);
    seekButton_ = new QPushButton(QStringLiteral("&Suchen"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zeilen_);
    layout->addWidget(new QLabel(QStringLiteral("Nach einem leeren Feld suchen Sie mit IS NULL"), this));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(seekButton_);
    knoepfe->addWidget(cancelButton_);
    layout->addLayout(knoepfe);
    connect(seekButton_, &QPushButton::clicked, this, [this] {
        G().Such_Abbruch = false;
        zeilen_->schreibeSuchUebergabe();
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        G().Such_Abbruch = true;
        reject();
    });
    G().Such_Abbruch = true; // closing by the frame counts as cancelled
}

} // namespace zv
