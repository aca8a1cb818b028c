#include "platform/ui/grid/bound_grid_layout.h"

#include "platform/format/stored_numbers.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zv::ui
{

QString gridLayoutText(const GridLayout& layout)
{
    QJsonArray columns;
    for (const GridColumnLayout& column : layout.columns) {
        columns.append(QJsonObject{{QStringLiteral("field"), column.field},
                                   {QStringLiteral("width"), column.widthTwips},
                                   {QStringLiteral("hidden"), column.hidden}});
    }
    const QJsonObject root{{QStringLiteral("key"), layout.key},
                           {QStringLiteral("frozenColumns"), layout.frozenColumns},
                           {QStringLiteral("columns"), columns}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

std::optional<GridLayout> parseGridLayout(const QString& text, const QString& key)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("key")).toString() != key ||
        !root.value(QStringLiteral("columns")).isArray())
        return std::nullopt;
    GridLayout layout;
    layout.key = key;
    for (const QJsonValue& value : root.value(QStringLiteral("columns")).toArray()) {
        const QJsonObject column = value.toObject();
        const QString field = column.value(QStringLiteral("field")).toString();
        const QJsonValue width = column.value(QStringLiteral("width"));
        const std::optional<int> widthTwips =
            width.isUndefined() ? 0 : zv::format::jsonWholeNumberWithin(width, 0, MaxColumnWidthTwips);
        if (field.isEmpty() || !widthTwips)
            return std::nullopt;
        layout.columns.append({field, *widthTwips, column.value(QStringLiteral("hidden")).toBool()});
    }
    const QJsonValue frozen = root.value(QStringLiteral("frozenColumns"));
    const std::optional<int> frozenColumns =
        frozen.isUndefined() ? 0 : zv::format::jsonWholeNumberWithin(frozen, 0, int(layout.columns.size()));
    if (!frozenColumns)
        return std::nullopt;
    layout.frozenColumns = *frozenColumns;
    return layout;
}

void writeGridLayout(const QString& path, const GridLayout& layout)
{
    runtime::writeTextFile(path, gridLayoutText(layout), runtime::TextEncoding::Utf8);
}

std::optional<GridLayout> readGridLayout(const QString& path, const QString& key)
{
    try {
        const std::optional<QString> text = runtime::readTextFile(path);
        return text ? parseGridLayout(*text, key) : std::nullopt;
    } catch (const runtime::RuntimeError&) {
        return std::nullopt;
    }
}

} // namespace zv::ui
