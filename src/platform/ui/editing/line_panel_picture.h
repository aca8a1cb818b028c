#pragma once

class QLineEdit;
class QPainter;
class QRegion;

namespace zv::ui
{

// Draws a line edit's frame and background (what the style draws under its text) from a picture kept
// of it. Under Qt's Fusion style the frame is a rounded outline stroked anew at every paint, which
// costs more than laying out and drawing the box's text: a record window draws a dozen boxes at every
// step. Where the outline's rounded corners leave the box partly see-through, what lies beneath
// shows: the picture is kept for the look (size, state, colours, style) and for the one colour found
// beneath those pixels, drawn over that colour as the style draws it, so the box shows the same
// pixels as when the style draws it. False, and nothing drawn, when the style is another, the painter
// would scale or fade the picture, the box has no frame or stands in a list or spin box, or the
// pixels beneath its corners are not of one colour: the box is then drawn as before.
bool drawLinePanelFromPicture(QPainter& painter, const QLineEdit& box, const QRegion& region);

} // namespace zv::ui
