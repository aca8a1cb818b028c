#pragma once

#include <QFont>
#include <QHeaderView>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// The column header of a bound grid. The table view asks the header for its height whenever it
// lays itself out, and the header then measures every caption anew once a column was resized,
// moved or renamed (a text layout per caption: 91 of them for the articles). This header keeps the
// measured size of each plain caption (a text without icon, font or size of its own) while its
// text, the header's font and style and the sort indicator stay the same, so the height is the
// same as measured afresh.
namespace zv::ui
{

class BoundGridHeader : public QHeaderView
{
    Q_OBJECT

  public:
    using QHeaderView::QHeaderView;

  protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

  private:
    struct Measured {
        QString caption;
        QFont font;
        const QStyle* style = nullptr;
        bool sortIndicator = false;
        QSize size;
        bool operator==(const Measured& other) const
        {
            return caption == other.caption && font == other.font && style == other.style &&
                   sortIndicator == other.sortIndicator;
        }
    };
    bool hasPlainCaption(int logicalIndex) const;

    mutable std::vector<std::optional<Measured>> measured_; // by logical section
};

} // namespace zv::ui
