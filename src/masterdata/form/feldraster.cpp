/*
 * Builds the grids of a record window and fills them from a table of places. rasterIn and
 * feldraster create a grid with the same settings, one as the layout of a frame, the other to be
 * nested; legeFelderAus then places boxes, labels and neighbours, fetching each widget by number
 * through the callbacks in Feldwidgets.
 */
#include "masterdata/form/feldraster.h"

#include "platform/ui/editing/group_frame_picture.h"
#include "platform/ui/editing/record_editor_fields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace zv
{

namespace
{
// A width of 0 or less leaves the box as it is. With festBis 10, a box of 8 characters gets its
// minimum width as its maximum too, while one of 12 may still grow.
void setzeBreite(QWidget* box, int zeichen, int festBis)
{
    if (zeichen <= 0) {
        return;
    }
    ui::widenForCharacters(box, zeichen);
    if (zeichen <= festBis) {
        box->setMaximumWidth(box->minimumWidth());
    }
}

// A negative distance keeps the grid's default; 0 is a real value and closes the gap.
void richteEin(QGridLayout& raster, int zeilenabstand, int spaltenabstand, std::initializer_list<int> dehnen)
{
    if (zeilenabstand >= 0) {
        raster.setVerticalSpacing(zeilenabstand);
    }
    if (spaltenabstand >= 0) {
        raster.setHorizontalSpacing(spaltenabstand);
    }
    for (int spalte : dehnen) {
        raster.setColumnStretch(spalte, 1);
    }
}
} // namespace

QGridLayout* rasterIn(QWidget& rahmen, int zeilenabstand, int spaltenabstand,
                      std::initializer_list<int> dehnen)
{
    auto* raster = new QGridLayout(&rahmen);
    richteEin(*raster, zeilenabstand, spaltenabstand, dehnen);
    // The frame of a group of boxes is drawn again beneath every box written in it.
    ui::drawFrameFromPicture(qobject_cast<QGroupBox*>(&rahmen));
    return raster;
}

QGridLayout* feldraster(int zeilenabstand, int spaltenabstand, std::initializer_list<int> dehnen)
{
    // Created without a parent, so the caller has to add it to a layout, which then takes it over.
    auto* raster = new QGridLayout;
    richteEin(*raster, zeilenabstand, spaltenabstand, dehnen);
    return raster;
}

void legeFelderAus(QGridLayout& raster, std::span<const Feldplatz> plaetze, const Feldwidgets& widgets)
{
    using Art = Feldplatz::Art;
    for (const Feldplatz& platz : plaetze) {
        QWidget* box = widgets.box(platz.box);
        // The label goes one column to the left, so a labelled box needs a column of 1 or more.
        if (platz.beschriftet) {
            raster.addWidget(widgets.label(platz.box), platz.zeile, platz.spalte - 1);
        }
        setzeBreite(box, platz.zeichen, widgets.festBis);
        // These two kinds put the box straight into the grid. Only here does spanne count, and the
        // fields about neighbours are not looked at.
        if (platz.art == Art::Dehnen || platz.art == Art::Links) {
            raster.addWidget(box, platz.zeile, platz.spalte, 1, platz.spanne,
                             platz.art == Art::Links ? Qt::AlignLeft : Qt::Alignment());
            continue;
        }
        auto* reihe = new QHBoxLayout;
        reihe->addWidget(box, platz.art == Art::Breit ? 1 : 0);
        // Needs a valid neben, because the label is fetched without testing for -1.
        if (platz.nebenBeschriftet) {
            reihe->addWidget(widgets.label(platz.neben));
        }
        // With neben at -1 the count becomes 0 and the loop does not run, although nebenAnzahl
        // defaults to 1. With neben 7 and nebenAnzahl 3 it adds the boxes 7, 8 and 9.
        const int nebenAnzahl = platz.neben < 0 ? 0 : platz.nebenAnzahl;
        for (int n = platz.neben; n < platz.neben + nebenAnzahl; ++n) {
            QWidget* neben = widgets.box(n);
            setzeBreite(neben, platz.nebenZeichen, widgets.festBis);
            reihe->addWidget(neben);
        }
        if (platz.art == Art::Reihe) {
            reihe->addStretch();
        }
        raster.addLayout(reihe, platz.zeile, platz.spalte);
    }
}

} // namespace zv
