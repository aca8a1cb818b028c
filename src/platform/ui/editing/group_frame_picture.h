#pragma once

class QGroupBox;

namespace zv::ui
{

// Draws the frame of a group box from a picture of it, kept while its look (size, state, title,
// colours, font, style) stays the same, and the picture in bands of a few dozen lines. A record
// window's boxes stand in group boxes, and every box written while browsing has the group box draw
// its frame beneath it again (the box's rounded corners show it): under Qt's Fusion style the frame is
// a picture stretched over the whole group box, and Qt's raster painter hands a stretched picture of
// more than about a hundred lines to its worker threads and waits for them, a switch of threads for
// every step, which costs more than drawing the boxes themselves. The kept picture is drawn pixel for
// pixel where the style would draw; the title is drawn by the style as before. Under other styles,
// or where a painter would scale or fade the picture, the group box draws itself.
void drawFrameFromPicture(QGroupBox* box);

} // namespace zv::ui
