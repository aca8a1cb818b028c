#pragma once

class QLineEdit;

namespace zv::ui
{

// A line edit that is switched off (a record window browsing) keeps the text it is given and lays it
// out only when it is drawn: a record window writes a dozen boxes for every row it steps to, and
// laying a text out is most of what writing it costs, while the screen shows only the last row of a
// quick run of steps. The box's text, signals and look stay those of a line edit that is off; once it
// is switched on, or while assistive technology is active, it is a plain line edit again. Boxes with
// an input mask, a password echo or buttons of their own are left as they are.
void layOutTextWhenDrawn(QLineEdit* box);

} // namespace zv::ui
