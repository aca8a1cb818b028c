#pragma once

#include <QString>
#include <vector>

class QBoxLayout;
class QLabel;
class QWidget;

namespace zv::ui
{

// A field of a window's status bar: a label named `name` (unnamed when empty) that takes `stretch`
// parts of the room on the left, or the date or the time at the bar's right end.
struct StatusField {
    enum class Shows { Text, Date, Time };
    const char* name = "";
    int stretch = 0;
    Shows shows = Shows::Text;
    QString widestText{}; // when given, the field is at least as wide as this text and a margin
};

struct StatusBarSpec {
    QString name{};                  // the bar's object name
    std::vector<StatusField> fields; // made in this order
    int refreshSeconds = 0;          // the date and the time are read again this often; 0: never
};

// A status bar of `window` without a size grip, added at the end of `column`; its fields' labels in
// the order of `fields`.
std::vector<QLabel*> buildStatusBar(QWidget& window, QBoxLayout& column, const StatusBarSpec& spec);

// The date field and the time field of a status bar.
inline StatusField dateField()
{
    return {.shows = StatusField::Shows::Date};
}
inline StatusField timeField()
{
    return {.shows = StatusField::Shows::Time};
}

} // namespace zv::ui
