/*
 * Gives the x of carets on a laid-out line while calling QTextLine::cursorToX as seldom as it can.
 * LinePositions::x() takes the first source that answers: a position already found, the line's
 * start, the field just before, a learnt run, and at last cursorToX. What cursorToX had to measure
 * goes into the RunAdvances of the laid-out copy, so the next layout of the same text finds it
 * there. LaidOutParagraph decides once per paragraph which of these shortcuts hold. Sums are made
 * in whole 1/64 units, so derived positions match the layout's own.
 */
#include "letters/document/line_positions.h"

#include "letters/document/kept_field_sizes.h"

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
    // Arabic numbers count too, as they are ordered right to left among their neighbours; European
    // digits and left-to-right embeddings do not.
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
    // Positions of the layout are multiples of 1/64, so rounding only removes noise of the double:
    // 12.25 gives 784.
    return std::llround(length * 64);
}

// Learnt runs kept per laid-out copy: a letter has some hundreds.
constexpr qsizetype kKeptRuns = 1 << 16;

} // namespace

std::optional<qint64> RunAdvances::advance(int from, int to) const
{
    const auto found = advances_.constFind(key(from, to));
    if (found == advances_.cend())
        return std::nullopt;
    return *found;
}

void RunAdvances::learn(int from, int to, qint64 advance)
{
    // A full table is emptied as a whole; the runs still in use are measured and learnt again.
    if (advances_.size() >= kKeptRuns)
        advances_.clear();
    advances_.insert(key(from, to), advance);
}

LaidOutParagraph::LaidOutParagraph(const QTextBlock& block, const KeptFieldSizes* fields, RunAdvances* runs)
    : position_(block.position()), text_(block.text()), fields_(fields), runs_(runs)
{
    const QTextLayout* layout = block.layout();
    // Without a layout the flags stay false: no line start or field is derived and no run is
    // learnt.
    if (!layout)
        return;
    const QTextOption& option = layout->textOption();
    wraps_ = option.wrapMode() != QTextOption::NoWrap;
    leftToRight_ = option.textDirection() == Qt::LeftToRight &&
                   std::none_of(text_.cbegin(), text_.cend(), mayRunRightToLeft);
    startsAtLineX_ = leftToRight_ && !(option.alignment() & (Qt::AlignRight | Qt::AlignHCenter));
    justified_ = option.alignment() & Qt::AlignJustify;
}

// Looks at the character on either side and is strict: in "e" followed by a combining accent
// neither position 1 nor position 2 counts as an edge, so both are left to cursorToX.
bool LaidOutParagraph::clusterEdge(int position) const
{
    return (position == 0 || !mayJoinCluster(text_.at(position - 1))) &&
           (position >= text_.size() || !mayJoinCluster(text_.at(position)));
}

bool LaidOutParagraph::plainRun(int from, int to) const
{
    if (!leftToRight_ || justified_ || from >= to || to > text_.size() || !clusterEdge(from) ||
        !clusterEdge(to))
        return false;
    // A tab's width depends on where it starts, and an object character stands for something whose
    // width may differ in the next layout.
    return std::none_of(text_.cbegin() + from, text_.cbegin() + to, [](QChar c) {
        return c == QLatin1Char('\t') || c == QChar::ObjectReplacementCharacter;
    });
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
    if (!derived)
        derived = afterRun(position);
    if (!derived) {
        derived = line_.cursorToX(position);
        learnRun(position, *derived);
    }
    // Derived positions are stored like measured ones, so the next caret can be built on this one.
    known_.emplace_back(position, *derived);
    return known_.back().second;
}

std::optional<double> LinePositions::known(int position) const
{
    for (const auto& [at, x] : known_)
        if (at == position)
            return x;
    return std::nullopt;
}

std::optional<std::pair<int, double>> LinePositions::knownBefore(int position) const
{
    std::optional<std::pair<int, double>> before;
    for (const auto& [at, x] : known_)
        if (at < position && (!before || at > before->first))
            before = {at, x};
    return before;
}

double LinePositions::moved(double x, qint64 advance) const
{
    // From x 10 an advance of 96 gives 640 + 96 = 736, which is 11.5; on a wrapping line that
    // starts at 0 and is 11 wide it is held at 704, which is 11.
    qint64 to = units(x) + advance;
    if (paragraph_.wraps_)
        to = std::min(to, units(line_.x()) + units(line_.width()));
    return double(to) / 64;
}

std::optional<double> LinePositions::afterRun(int position) const
{
    if (!paragraph_.runs_)
        return std::nullopt;
    const std::optional<std::pair<int, double>> before = knownBefore(position);
    if (!before)
        return std::nullopt;
    // Keys are positions in the document, not in the paragraph: carets 3 and 8 of a paragraph at
    // 100 are looked up as 103 and 108. No plainRun() is needed here, since learnRun() stores only
    // runs that passed it.
    const std::optional<qint64> advance =
        paragraph_.runs_->advance(paragraph_.position_ + before->first, paragraph_.position_ + position);
    if (!advance)
        return std::nullopt;
    return moved(before->second, *advance);
}

void LinePositions::learnRun(int position, double x)
{
    if (!paragraph_.runs_)
        return;
    const std::optional<std::pair<int, double>> before = knownBefore(position);
    // A caret held to the line's end tells nothing of the run.
    if (!before || !paragraph_.plainRun(before->first, position) ||
        (paragraph_.wraps_ && units(x) >= units(line_.x()) + units(line_.width())))
        return;
    paragraph_.runs_->learn(paragraph_.position_ + before->first, paragraph_.position_ + position,
                            units(x) - units(before->second));
}

std::optional<double> LinePositions::afterField(int position) const
{
    const LaidOutParagraph& paragraph = paragraph_;
    const int field = position - 1;
    if (!paragraph.leftToRight_ || !paragraph.fields_ || field < line_.textStart() ||
        position > line_.textStart() + line_.textLength() || position > paragraph.text_.size())
        return std::nullopt;
    // Works only if the caret before the field was asked for earlier on this line.
    const std::optional<double> before = known(field);
    if (!before)
        return std::nullopt;
    const std::optional<double> width = paragraph.fields_->width(paragraph.position_ + field);
    if (!width)
        return std::nullopt;
    if (!paragraph.clusterEdge(field) || !paragraph.clusterEdge(position))
        return std::nullopt;
    // Cut off, not rounded as in units(): a width of 10.51 is 672.64 and counts as 672, where
    // rounding would put the caret 1/64 too far right.
    return moved(*before, qint64(*width * 64));
}

} // namespace zv::briefe
