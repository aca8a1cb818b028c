#include "masterdata/form/feldraster.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

// A window of six boxes with their labels, laid out by a table of places.
struct Raster {
    QWidget fenster;
    std::array<QLineEdit*, 6> boxen{};
    std::array<QLabel*, 6> labels{};

    explicit Raster(std::span<const Feldplatz> plaetze)
    {
        auto* raster = new QGridLayout(&fenster);
        for (std::size_t i = 0; i < boxen.size(); ++i) {
            boxen[i] = new QLineEdit(&fenster);
            labels[i] = new QLabel(QStringLiteral("Box %1:").arg(i), &fenster);
        }
        legeFelderAus(*raster, plaetze,
                      {.box = [this](int box) -> QWidget* { return boxen.at(std::size_t(box)); },
                       .label = [this](int box) { return labels.at(std::size_t(box)); },
                       .festBis = 10});
        fenster.resize(800, 200);
        fenster.show();
        raster->activate();
    }
    QRect ort(int box) const { return boxen.at(std::size_t(box))->geometry(); }
};

TEST(Feldraster, ABoxSpansItsColumnsAndBoxesBesideOneStandInFieldOrderAtTheirWidths)
{
    using A = Feldplatz::Art;
    // Row 0: box 0 over both box columns. Row 1: box 1 with boxes 2 and 3 beside it, the rest of the
    // row empty. Row 2: box 4 in the first box column, box 5 in the second.
    const Feldplatz plaetze[] = {
        {.box = 0, .zeile = 0, .spalte = 1, .zeichen = 30, .spanne = 2},
        {.box = 1,
         .zeile = 1,
         .spalte = 1,
         .zeichen = 4,
         .art = A::Reihe,
         .neben = 2,
         .nebenZeichen = 4,
         .nebenAnzahl = 2},
        {4, 2, 1, 30},
        {.box = 5, .zeile = 2, .spalte = 2, .zeichen = 8, .art = A::Links, .beschriftet = false},
    };
    Raster raster(plaetze);

    // The spanning box reaches as far right as the row's widest cell, beyond the one-column box.
    EXPECT_EQ(raster.ort(0).left(), raster.ort(4).left());
    EXPECT_GT(raster.ort(0).right(), raster.ort(4).right());
    // The three short boxes side by side, left to right, each at its own fixed width.
    EXPECT_EQ(raster.ort(1).left(), raster.ort(0).left());
    EXPECT_LT(raster.ort(1).right(), raster.ort(2).left());
    EXPECT_LT(raster.ort(2).right(), raster.ort(3).left());
    for (int box : {1, 2, 3}) {
        EXPECT_EQ(raster.boxen[std::size_t(box)]->maximumWidth(),
                  raster.boxen[std::size_t(box)]->minimumWidth())
            << box;
        EXPECT_EQ(raster.ort(box).width(), raster.ort(1).width()) << box;
    }
    // The row's label stands in the column before it.
    EXPECT_LT(raster.labels[1]->geometry().right(), raster.ort(1).left());
}

} // namespace
} // namespace zv::test
