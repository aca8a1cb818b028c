#include "platform/canvas/document.h"

namespace zv::canvas
{

QStringList Page::texts() const
{
    QStringList result;
    for (const auto& item : items) {
        if (const auto* text = std::get_if<print::TextItem>(&item)) {
            result.append(text->text);
        }
    }
    if (!footer.isEmpty()) {
        for (const auto& part : footer.split(QLatin1Char('|'))) {
            if (!part.isEmpty()) {
                result.append(part);
            }
        }
    }
    return result;
}

int Document::addFont(const QFont& font)
{
    fonts_.push_back(font);
    return static_cast<int>(fonts_.size()) - 1;
}

} // namespace zv::canvas
