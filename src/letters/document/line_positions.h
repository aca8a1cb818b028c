#pragma once

#include <QHash>
#include <QString>
#include <QTextLine>

#include <optional>
#include <utility>
#include <vector>

class QTextBlock;

namespace zv::briefe
{

class KeptFieldSizes;

// The advances of runs of plain text between two caret positions of a laid-out copy of a letter's
// text, learnt from its layout (in the layout's units of 1/64) and kept with the copy while its text
// stays: a run's glyphs are shaped alike in every layout, whatever its fields show.
class RunAdvances
{
  public:
    std::optional<qint64> advance(int from, int to) const;
    void learn(int from, int to, qint64 advance);

  private:
    static qint64 key(int from, int to) { return (qint64(from) << 32) | quint32(to); }
    QHash<qint64, qint64> advances_;
};

// A laid-out paragraph of a letter's text as far as the caret positions of its lines depend on it.
class LaidOutParagraph
{
  public:
    // `fields` (may be null) holds the sizes the layout took for the text's data fields, `runs` (may
    // be null) the advances of runs learnt from the text's layouts.
    LaidOutParagraph(const QTextBlock& block, const KeptFieldSizes* fields, RunAdvances* runs);

    // The paragraph's characters, object characters and line separators included.
    const QString& text() const { return text_; }

  private:
    friend class LinePositions;
    // Whether a caret at the position stays there, with no cluster around it.
    bool clusterEdge(int position) const;
    // Whether the text from..to has the same advance in every layout: no tab, field or picture in
    // it, cluster edges at both ends, not stretched by justification.
    bool plainRun(int from, int to) const;

    int position_ = 0;
    QString text_;
    // All of the paragraph runs left to right in the order of its characters.
    bool leftToRight_ = false;
    // The layout holds a caret at the line's right end.
    bool wraps_ = false;
    // Each line starts where the layout put it: left aligned or justified, left to right.
    bool startsAtLineX_ = false;
    bool justified_ = false;
    const KeptFieldSizes* fields_ = nullptr;
    RunAdvances* runs_ = nullptr;
};

// The x of caret positions (in the paragraph) on one line, as QTextLine::cursorToX gives them, each
// found once: every cursorToX walks the line and asks each field on it for its size. A line of a
// left-aligned paragraph starts at the line's x. The caret after a data field is the caret before it
// moved by the field's width, counted as the layout counts (in 1/64 of a unit, the rest dropped,
// held to the line's end); the caret after a run of plain text the caret before it moved by the
// run's advance learnt from an earlier layout. Positions are asked in ascending order.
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
    // The nearest known position before the position, with its x.
    std::optional<std::pair<int, double>> knownBefore(int position) const;
    std::optional<double> afterField(int position) const;
    std::optional<double> afterRun(int position) const;
    void learnRun(int position, double x);
    // The x of a caret moved by an advance from the caret at `x`, held to the line's end.
    double moved(double x, qint64 advance) const;

    const LaidOutParagraph& paragraph_;
    const QTextLine& line_;
    std::vector<std::pair<int, double>> known_;
};

} // namespace zv::briefe
