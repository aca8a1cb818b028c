#pragma once

#include <QString>

namespace zv
{

// A number box checked when it is left: too large for its field, or the text it shows from now on.
struct Zahlpruefung {
    bool zuGross = false;
    QString text; // the box's new text when not too large
};

} // namespace zv
