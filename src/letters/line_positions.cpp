#include "letters/line_positions.h"

#include "letters/kept_field_sizes.h"

#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace zv::briefe
{
namespace
{

// Whether a character may run right to left or turn the runs around it.
bool mayRunRightToLeft(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirFSI:
        return true;
    default:
        return false;
    }
}

// Whether a character may join its neighbour into one cluster (combining marks, joiners, prepended
// signs, halves of a surrogate pair): a caret between them moves on to the cluster's end.
bool mayJoinCluster(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        return c.unicode() == 0x0D4E; // the one prepended letter of the first plane
    }
}

// A length of the layout in its own units of 1/64.
qint64 units(double length)
{
    return std::llround(length * 64);
}

} // namespace

LaidOutParagraph::LaidOutParagraph(const QTextBlock& block, const KeptFieldSizes* fields)
    : position_(block.position()), text_(block.text()), fields_(fields)
{
    const QTextLayout* layout = block.layout();
    if (!layout)
        return;
    const QTextOption& option = layout->textOption();
    wraps_ = option.wrapMode() != QTextOption::NoWrap;
    leftToRight_ = option.textDirection() == Qt::LeftToRight &&
                   std::none_of(text_.cbegin(), text_.cend(), mayRunRightToLeft);
    startsAtLineX_ = leftToRight_ && !(option.alignment() & (Qt::AlignRight | Qt::AlignHCenter));
}

bool LaidOutParagraph::clusterEdge(int position) const
{
    return (position == 0 || !mayJoinCluster(text_.at(position - 1))) &&
           (position >= text_.size() || !mayJoinCluster(text_.at(position)));
}

double LinePositions::x(int position)
{
    if (const std::optional<double> x = known(position))
        return *x;
    std::optional<double> derived;
    if (position == line_.textStart() && paragraph_.startsAtLineX_ && paragraph_.clusterEdge(position))
        derived = line_.x();
    else
        derived = afterField(position);
    known_.emplace_back(position, derived ? *derived : line_.cursorToX(position));
    return known_.back().second;
}

std::optional<double> LinePositions::known(int position) const
{
    for (const auto& [at, x] : known_)
        if (at == position)
            return x;
    return std::nullopt;
}

std::optional<double> LinePositions::afterField(int position) const
{
    const LaidOutParagraph& paragraph = paragraph_;
    const int field = position - 1;
    if (!paragraph.leftToRight_ || !paragraph.fields_ || field < line_.textStart() ||
        position > line_.textStart() + line_.textLength() || position > paragraph.text_.size())
        return std::nullopt;
    const std::optional<double> before = known(field);
    if (!before)
        return std::nullopt;
    const std::optional<double> width = paragraph.fields_->width(paragraph.position_ + field);
    if (!width)
        return std::nullopt;
    if (!paragraph.clusterEdge(field) || !paragraph.clusterEdge(position))
        return std::nullopt;
    qint64 x = units(*before) + qint64(*width * 64);
    if (paragraph.wraps_)
        x = std::min(x, units(line_.x()) + units(line_.width()));
    return double(x) / 64;
}

} // namespace zv::briefe
