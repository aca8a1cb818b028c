#pragma once

#include <QString>
#include <QTextLine>

#include <optional>
#include <utility>
#include <vector>

class QTextBlock;

namespace zv::briefe
{

class KeptFieldSizes;

// A laid-out paragraph of a letter's text as far as the caret positions of its lines depend on it.
class LaidOutParagraph
{
  public:
    // `fields` (may be null) holds the sizes the layout took for the text's data fields.
    LaidOutParagraph(const QTextBlock& block, const KeptFieldSizes* fields);

  private:
    friend class LinePositions;
    // Whether a caret at the position stays there, with no cluster around it.
    bool clusterEdge(int position) const;

    int position_ = 0;
    QString text_;
    // All of the paragraph runs left to right in the order of its characters.
    bool leftToRight_ = false;
    // The layout holds a caret at the line's right end.
    bool wraps_ = false;
    // Each line starts where the layout put it: left aligned or justified, left to right.
    bool startsAtLineX_ = false;
    const KeptFieldSizes* fields_ = nullptr;
};

// The x of caret positions (in the paragraph) on one line, as QTextLine::cursorToX gives them, each
// found once: every cursorToX walks the line and asks each field on it for its size. A line of a
// left-aligned paragraph starts at the line's x. The caret after a data field is the caret before it
// moved by the field's width, counted as the layout counts (in 1/64 of a unit, the rest dropped,
// held to the line's end).
class LinePositions
{
  public:
    LinePositions(const LaidOutParagraph& paragraph, const QTextLine& line)
        : paragraph_(paragraph), line_(line)
    {
    }

    double x(int position);
    double height() const { return line_.height(); }

  private:
    std::optional<double> known(int position) const;
    std::optional<double> afterField(int position) const;

    const LaidOutParagraph& paragraph_;
    const QTextLine& line_;
    std::vector<std::pair<int, double>> known_;
};

} // namespace zv::briefe
