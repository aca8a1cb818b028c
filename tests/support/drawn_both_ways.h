#pragma once

#include <QImage>
#include <QRegion>
#include <utility>
#include <vector>

class QStyle;
class QWidget;

namespace zv::test
{

// The window drawn with its children over `region` (all of it when empty) onto the window's colour.
QImage drawnOnWindowColour(QWidget& window, const QRegion& region = {});

// The window as shown, and as drawn with `parts` behind a proxy of Qt's Fusion style, which makes
// them draw themselves as the style does (code that draws a part of them from a kept picture holds
// back behind another style); then `parts` have `usual` again.
std::pair<QImage, QImage> drawnBothWays(QWidget& window, const std::vector<QWidget*>& parts, QStyle* usual,
                                        const QRegion& region = {});

} // namespace zv::test
