#include "platform/report/layout_file.h"

#include "platform/format/stored_numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cctype>

namespace zv::report
{
namespace
{

const QString FormatName = QStringLiteral("zorbel-vendrak-layout");

// A description of what is wrong with the file; thrown inside the reader only.
struct FormatError {
    QString what;
};

template <typename E> struct EnumNames {
    E value;
    const char* name;
};

const EnumNames<ProjectKind> KindNames[] = {
    {ProjectKind::List, "list"}, {ProjectKind::Label, "label"}, {ProjectKind::Card, "card"}};
const EnumNames<ObjectType> TypeNames[] = {{ObjectType::Text, "text"},
                                           {ObjectType::Line, "line"},
                                           {ObjectType::Rectangle, "rectangle"},
                                           {ObjectType::Picture, "picture"},
                                           {ObjectType::Table, "table"}};
const EnumNames<HAlign> HAlignNames[] = {
    {HAlign::Left, "left"}, {HAlign::Center, "center"}, {HAlign::Right, "right"}};
const EnumNames<VAlign> VAlignNames[] = {
    {VAlign::Top, "top"}, {VAlign::Middle, "middle"}, {VAlign::Bottom, "bottom"}};
const EnumNames<PageCondition> PageNames[] = {{PageCondition::Always, "always"},
                                              {PageCondition::FirstPage, "first"},
                                              {PageCondition::NotFirstPage, "notFirst"},
                                              {PageCondition::LastPage, "last"},
                                              {PageCondition::NotLastPage, "notLast"}};

template <typename E, std::size_t N> QString enumName(const EnumNames<E> (&names)[N], E value)
{
    for (const auto& n : names)
        if (n.value == value)
            return QString::fromLatin1(n.name);
    return {};
}

template <typename E, std::size_t N>
E enumValue(const EnumNames<E> (&names)[N], const QJsonValue& v, E fallback, const char* what)
{
    if (v.isUndefined())
        return fallback;
    const QString s = v.toString();
    for (const auto& n : names)
        if (s == QLatin1String(n.name))
            return n.value;
    throw FormatError{QStringLiteral("unbekannter Wert \"%1\" für %2").arg(s, QString::fromLatin1(what))};
}

// The ranges of the numbers of a layout: lengths in millimetres, line widths, font sizes.
constexpr double MaxLength = 5000.0;
constexpr double MaxLineWidth = 100.0;
constexpr double MaxFontSize = 500.0;
constexpr int MaxSheetItems = 1000; // rows or columns of a sheet

FormatError outOfRange(const char* key, double least, double most)
{
    return FormatError{
        QStringLiteral("\"%1\" ist keine Zahl von %2 bis %3").arg(QLatin1String(key)).arg(least).arg(most)};
}

// The number under `key` read by `read`, or `fallback` when there is none; a number outside
// least..most (or a value that is no number) is an error.
template <typename N, typename Read>
N numberWithin(const QJsonObject& o, const char* key, N fallback, N least, N most, Read read)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return fallback;
    const std::optional<N> n = read(v, least, most);
    if (!n)
        throw outOfRange(key, least, most);
    return *n;
}

double number(const QJsonObject& o, const char* key, double fallback, double least, double most)
{
    return numberWithin(o, key, fallback, least, most, zv::format::jsonNumberWithin);
}

// A length in millimetres: a position may lie left of or above its origin, a size not.
double position(const QJsonObject& o, const char* key, double fallback)
{
    return number(o, key, fallback, -MaxLength, MaxLength);
}
double size(const QJsonObject& o, const char* key, double fallback)
{
    return number(o, key, fallback, 0.0, MaxLength);
}
double lineWidth(const QJsonObject& o, const char* key, double fallback)
{
    return number(o, key, fallback, 0.0, MaxLineWidth);
}

// The whole number under `key`, or `fallback`; checked before it becomes an int.
int wholeNumber(const QJsonObject& o, const char* key, int fallback, int least, int most)
{
    return numberWithin(o, key, fallback, least, most, zv::format::jsonWholeNumberWithin);
}

QString text(const QJsonObject& o, const char* key, const QString& fallback = {})
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

bool flag(const QJsonObject& o, const char* key, bool fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : fallback;
}

// "#aaaarrrrggggbbbb": a colour of 16 bits a channel with alpha, which Qt's colour names lack.
constexpr int DeepArgbLength = 17;

QColor deepArgb(const QString& name)
{
    const auto isHexDigit = [](QChar ch) { return ch.unicode() < 128 && std::isxdigit(ch.unicode()); };
    if (!std::all_of(name.begin() + 1, name.end(), isHexDigit))
        return {};
    bool ok = true;
    quint16 channel[4] = {};
    for (int k = 0; k < 4 && ok; ++k)
        channel[k] = name.mid(1 + 4 * k, 4).toUShort(&ok, 16);
    return ok ? QColor::fromRgba64(channel[1], channel[2], channel[3], channel[0]) : QColor();
}

QColor color(const QJsonObject& o, const char* key, const QColor& fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return fallback;
    const QString name = v.toString();
    const QColor c = name.size() == DeepArgbLength && name.startsWith(QLatin1Char('#'))
                         ? deepArgb(name)
                         : QColor::fromString(name);
    if (!c.isValid())
        throw FormatError{QStringLiteral("ungültige Farbe \"%1\"").arg(name)};
    return c;
}

// "#rrggbb" or "#aarrggbb" while every channel fits 8 bits; else 16 bits a channel,
// "#rrrrggggbbbb" or "#aaaarrrrggggbbbb", so that no colour changes on its way through the file.
QString colorText(const QColor& c)
{
    const QRgba64 deep = c.rgba64();
    const bool eightBits = deep == QRgba64::fromArgb32(deep.toArgb32());
    const bool opaque = deep.alpha() == 0xffff;
    if (eightBits)
        return c.name(opaque ? QColor::HexRgb : QColor::HexArgb);
    const auto hex = [](quint16 channel) {
        return QStringLiteral("%1").arg(channel, 4, 16, QLatin1Char('0'));
    };
    return QLatin1Char('#') + (opaque ? QString() : hex(deep.alpha())) + hex(deep.red()) + hex(deep.green()) +
           hex(deep.blue());
}

QJsonObject fontToJson(const FontSpec& f)
{
    return QJsonObject{{"family", f.family},
                       {"size", f.pointSize},
                       {"bold", f.bold},
                       {"italic", f.italic},
                       {"underline", f.underline}};
}

FontSpec fontFromJson(const QJsonValue& v, const FontSpec& fallback = {})
{
    if (!v.isObject())
        return fallback;
    const QJsonObject o = v.toObject();
    FontSpec f = fallback;
    f.family = text(o, "family", f.family);
    f.pointSize = number(o, "size", f.pointSize, 0.0, MaxFontSize);
    if (f.pointSize <= 0)
        throw FormatError{QStringLiteral("ungültige Schriftgröße")};
    f.bold = flag(o, "bold", f.bold);
    f.italic = flag(o, "italic", f.italic);
    f.underline = flag(o, "underline", f.underline);
    return f;
}

QJsonArray linesToJson(const QVector<TableLine>& lines)
{
    QJsonArray array;
    for (const TableLine& l : lines) {
        QJsonObject o{{"cells", QJsonArray::fromStringList(l.cells)}, {"bold", l.bold}};
        if (std::any_of(l.spans.begin(), l.spans.end(), [](int n) { return n > 1; })) {
            QJsonArray spans;
            for (int n : l.spans)
                spans.append(std::max(1, n));
            o.insert("spans", spans);
        }
        if (!l.condition.isEmpty())
            o.insert("condition", l.condition);
        if (l.dropIfEmpty)
            o.insert("dropIfEmpty", true);
        if (!l.forEach.isEmpty())
            o.insert("forEach", l.forEach);
        array.append(o);
    }
    return array;
}

constexpr int MaxSpan = 1000; // columns a cell may cover

QVector<TableLine> linesFromJson(const QJsonValue& v)
{
    QVector<TableLine> lines;
    for (const QJsonValue& item : v.toArray()) {
        const QJsonObject f = item.toObject();
        TableLine line;
        for (const QJsonValue& cell : f.value("cells").toArray())
            line.cells.append(cell.toString());
        for (const QJsonValue& span : f.value("spans").toArray()) {
            const std::optional<int> n = zv::format::jsonWholeNumberWithin(span, 1, MaxSpan);
            if (!n)
                throw outOfRange("spans", 1, MaxSpan);
            line.spans.append(*n);
        }
        line.bold = flag(f, "bold", true);
        line.condition = text(f, "condition");
        line.dropIfEmpty = flag(f, "dropIfEmpty", false);
        line.forEach = text(f, "forEach").trimmed();
        lines.append(line);
    }
    return lines;
}

QJsonObject tableToJson(const TableSpec& t)
{
    QJsonArray columns;
    for (const TableColumn& c : t.columns)
        columns.append(QJsonObject{{"title", c.title},
                                   {"width", c.width},
                                   {"content", c.content},
                                   {"align", enumName(HAlignNames, c.align)},
                                   {"mask", c.mask}});
    return QJsonObject{{"columns", columns},
                       {"headerLines", linesToJson(t.headerLines)},
                       {"footer", linesToJson(t.footer)},
                       {"carryBottom", linesToJson(t.carryBottom)},
                       {"carryTop", linesToJson(t.carryTop)},
                       {"rowStyle", QJsonObject{{"condition", t.rowStyle.condition},
                                                {"bold", t.rowStyle.bold},
                                                {"fillColor", colorText(t.rowStyle.fillColor)}}},
                       {"rowCondition", t.rowCondition},
                       {"headerFont", fontToJson(t.headerFont)},
                       {"rowFont", fontToJson(t.rowFont)},
                       {"headerHeight", t.headerHeight},
                       {"rowHeight", t.rowHeight},
                       {"headerOnEveryPage", t.headerOnEveryPage},
                       {"nextPagesTop", t.nextPagesTop},
                       {"wrapText", t.wrapText},
                       {"gridLines", t.gridLines},
                       {"lineWidth", t.lineWidth},
                       {"headerBackground", colorText(t.headerBackground)}};
}

TableSpec tableFromJson(const QJsonObject& o)
{
    TableSpec t;
    for (const QJsonValue& v : o.value("columns").toArray()) {
        const QJsonObject c = v.toObject();
        TableColumn col;
        col.title = text(c, "title");
        col.width = size(c, "width", col.width);
        if (col.width <= 0)
            throw FormatError{QStringLiteral("Spaltenbreite muss größer als 0 sein")};
        col.content = text(c, "content");
        col.align = enumValue(HAlignNames, c.value("align"), HAlign::Left, "align");
        col.mask = text(c, "mask");
        t.columns.append(col);
    }
    t.headerLines = linesFromJson(o.value("headerLines"));
    t.footer = linesFromJson(o.value("footer"));
    t.carryBottom = linesFromJson(o.value("carryBottom"));
    t.carryTop = linesFromJson(o.value("carryTop"));
    const QJsonObject style = o.value("rowStyle").toObject();
    t.rowStyle.condition = text(style, "condition");
    t.rowCondition = text(o, "rowCondition");
    t.rowStyle.bold = flag(style, "bold", false);
    t.rowStyle.fillColor = color(style, "fillColor", t.rowStyle.fillColor);
    t.headerFont = fontFromJson(o.value("headerFont"), t.headerFont);
    t.rowFont = fontFromJson(o.value("rowFont"), t.rowFont);
    t.headerHeight = size(o, "headerHeight", t.headerHeight);
    t.rowHeight = size(o, "rowHeight", t.rowHeight);
    if (t.rowHeight <= 0 || t.headerHeight < 0)
        throw FormatError{QStringLiteral("Zeilenhöhe muss größer als 0 sein")};
    t.headerOnEveryPage = flag(o, "headerOnEveryPage", t.headerOnEveryPage);
    t.nextPagesTop = size(o, "nextPagesTop", t.nextPagesTop);
    t.wrapText = flag(o, "wrapText", t.wrapText);
    t.gridLines = flag(o, "gridLines", t.gridLines);
    t.lineWidth = lineWidth(o, "lineWidth", t.lineWidth);
    t.headerBackground = color(o, "headerBackground", t.headerBackground);
    return t;
}

QJsonObject objectToJson(const LayoutObject& ob)
{
    QJsonObject o{{"type", enumName(TypeNames, ob.type)},
                  {"name", ob.name},
                  {"x", ob.rect.x()},
                  {"y", ob.rect.y()},
                  {"width", ob.rect.width()},
                  {"height", ob.rect.height()}};
    if (ob.condition != Condition{})
        o.insert("condition", QJsonObject{{"page", enumName(PageNames, ob.condition.page)},
                                          {"requires", ob.condition.requiresValue},
                                          {"expression", ob.condition.expression}});
    switch (ob.type) {
    case ObjectType::Text:
        o.insert("text", ob.text);
        o.insert("mask", ob.mask);
        o.insert("font", fontToJson(ob.font));
        o.insert("align", enumName(HAlignNames, ob.align));
        o.insert("valign", enumName(VAlignNames, ob.valign));
        o.insert("wordWrap", ob.wordWrap);
        o.insert("textColor", colorText(ob.textColor));
        o.insert("frameWidth", ob.frameWidth);
        o.insert("lineColor", colorText(ob.lineColor));
        o.insert("fillColor", colorText(ob.fillColor));
        o.insert("dropEmptyLines", ob.dropEmptyLines);
        if (ob.followsTable) {
            o.insert("followsTable", true);
            o.insert("spaceAbove", ob.spaceAbove);
        }
        break;
    case ObjectType::Line:
        o.insert("lineWidth", ob.lineWidth);
        o.insert("lineColor", colorText(ob.lineColor));
        break;
    case ObjectType::Rectangle:
        o.insert("frameWidth", ob.frameWidth);
        o.insert("lineColor", colorText(ob.lineColor));
        o.insert("fillColor", colorText(ob.fillColor));
        break;
    case ObjectType::Picture:
        o.insert("file", ob.pictureFile);
        o.insert("variable", ob.pictureVariable);
        o.insert("keepAspectRatio", ob.keepAspectRatio);
        break;
    case ObjectType::Table:
        o.insert("table", tableToJson(ob.table));
        break;
    }
    return o;
}

LayoutObject objectFromJson(const QJsonObject& o)
{
    LayoutObject ob;
    ob.type = enumValue(TypeNames, o.value("type"), ObjectType::Text, "type");
    if (o.value("type").isUndefined())
        throw FormatError{QStringLiteral("Objekt ohne \"type\"")};
    ob.name = text(o, "name");
    // a line runs from (x, y) by (width, height), either way
    ob.rect =
        QRectF(position(o, "x", 0), position(o, "y", 0), position(o, "width", 0), position(o, "height", 0));
    if (ob.type != ObjectType::Line && (ob.rect.width() < 0 || ob.rect.height() < 0))
        throw FormatError{QStringLiteral("Objekt \"%1\" hat eine negative Größe").arg(ob.name)};
    const QJsonObject cond = o.value("condition").toObject();
    ob.condition.page = enumValue(PageNames, cond.value("page"), PageCondition::Always, "condition.page");
    ob.condition.requiresValue = text(cond, "requires");
    ob.condition.expression = text(cond, "expression");
    ob.text = text(o, "text");
    ob.mask = text(o, "mask");
    ob.font = fontFromJson(o.value("font"));
    ob.align = enumValue(HAlignNames, o.value("align"), HAlign::Left, "align");
    ob.valign = enumValue(VAlignNames, o.value("valign"), VAlign::Top, "valign");
    ob.wordWrap = flag(o, "wordWrap", true);
    ob.textColor = color(o, "textColor", ob.textColor);
    ob.frameWidth = lineWidth(o, "frameWidth", ob.type == ObjectType::Rectangle ? 0.3 : 0.0);
    ob.lineWidth = lineWidth(o, "lineWidth", ob.lineWidth);
    ob.lineColor = color(o, "lineColor", ob.lineColor);
    ob.fillColor = color(o, "fillColor", ob.fillColor);
    ob.pictureFile = text(o, "file");
    ob.pictureVariable = text(o, "variable");
    ob.keepAspectRatio = flag(o, "keepAspectRatio", true);
    ob.dropEmptyLines = flag(o, "dropEmptyLines", false);
    ob.followsTable = ob.type == ObjectType::Text && flag(o, "followsTable", false);
    ob.spaceAbove = size(o, "spaceAbove", ob.spaceAbove);
    if (ob.type == ObjectType::Table)
        ob.table = tableFromJson(o.value("table").toObject());
    return ob;
}

QJsonArray sumsToJson(const QVector<SumSpec>& sums)
{
    QJsonArray array;
    for (const SumSpec& s : sums) {
        QJsonObject o{{"name", s.name}, {"condition", s.condition}};
        if (s.counter)
            o.insert("counter", true);
        else
            o.insert("value", s.value);
        if (!s.groupBy.isEmpty())
            o.insert("groupBy", s.groupBy);
        array.append(o);
    }
    return array;
}

QVector<SumSpec> sumsFromJson(const QJsonValue& v)
{
    QVector<SumSpec> sums;
    for (const QJsonValue& item : v.toArray()) {
        const QJsonObject o = item.toObject();
        SumSpec s{text(o, "name").trimmed(), text(o, "value"), text(o, "condition"),
                  flag(o, "counter", false), text(o, "groupBy").trimmed()};
        if (s.name.isEmpty())
            throw FormatError{QStringLiteral("Summe ohne Namen")};
        sums.append(s);
    }
    return sums;
}

QJsonObject sheetToJson(const SheetSetup& s)
{
    return QJsonObject{{"rows", s.rows},
                       {"columns", s.columns},
                       {"itemWidth", s.itemWidth},
                       {"itemHeight", s.itemHeight},
                       {"left", s.left},
                       {"top", s.top},
                       {"horizontalGap", s.horizontalGap},
                       {"verticalGap", s.verticalGap}};
}

SheetSetup sheetFromJson(const QJsonObject& o, const SheetSetup& fallback)
{
    SheetSetup s = fallback;
    try {
        s.rows = wholeNumber(o, "rows", s.rows, 1, MaxSheetItems);
        s.columns = wholeNumber(o, "columns", s.columns, 1, MaxSheetItems);
        s.itemWidth = size(o, "itemWidth", s.itemWidth);
        s.itemHeight = size(o, "itemHeight", s.itemHeight);
        s.left = position(o, "left", s.left);
        s.top = position(o, "top", s.top);
        s.horizontalGap = position(o, "horizontalGap", s.horizontalGap);
        s.verticalGap = position(o, "verticalGap", s.verticalGap);
    } catch (const FormatError& e) {
        throw FormatError{QStringLiteral("ungültige Bogen-Einteilung: ") + e.what};
    }
    if (s.itemWidth <= 0 || s.itemHeight <= 0)
        throw FormatError{QStringLiteral("ungültige Bogen-Einteilung")};
    return s;
}

Layout layoutFromJson(const QJsonObject& root)
{
    if (root.value("format").toString() != FormatName)
        throw FormatError{QStringLiteral("keine Layout-Datei dieses Programms")};
    const int version = root.value("version").toInt(0);
    if (version < 1)
        throw FormatError{QStringLiteral("Versionsangabe fehlt")};
    if (version > Layout::CurrentVersion)
        throw FormatError{
            QStringLiteral("mit einer neueren Programmversion erstellt (Format-Version %1)").arg(version)};
    const ProjectKind kind = enumValue(KindNames, root.value("kind"), ProjectKind::List, "kind");
    Layout layout = newLayout(kind);
    layout.objects.clear();
    layout.description = text(root, "description");
    const QJsonObject page = root.value("page").toObject();
    layout.page.width = size(page, "width", layout.page.width);
    layout.page.height = size(page, "height", layout.page.height);
    if (layout.page.width < 10 || layout.page.height < 10)
        throw FormatError{QStringLiteral("ungültige Seitengröße")};
    if (kind != ProjectKind::List)
        layout.sheet = sheetFromJson(root.value("sheet").toObject(), layout.sheet);
    for (const QJsonValue& v : root.value("objects").toArray()) {
        if (!v.isObject())
            throw FormatError{QStringLiteral("Objektliste enthält kein Objekt")};
        layout.objects.append(objectFromJson(v.toObject()));
    }
    if (kind == ProjectKind::List)
        layout.sums = sumsFromJson(root.value("sums"));
    return layout;
}

} // namespace

LayoutReadResult parseLayout(const QByteArray& json, const QString& origin)
{
    LayoutReadResult r;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    auto broken = [&](const QString& why) {
        r.code = result::LayoutBroken;
        r.message = QStringLiteral("Die Layout-Datei \"%1\" ist fehlerhaft: %2.").arg(origin, why);
        return r;
    };
    if (parseError.error != QJsonParseError::NoError)
        return broken(QStringLiteral("%1 an Stelle %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!doc.isObject())
        return broken(QStringLiteral("kein JSON-Objekt"));
    try {
        r.layout = layoutFromJson(doc.object());
    } catch (const FormatError& e) {
        return broken(e.what);
    }
    r.ok = true;
    return r;
}

QString layoutMissingText(const QString& path)
{
    return QStringLiteral("Die Layout-Datei \"%1\" wurde nicht gefunden.").arg(path);
}

LayoutReadResult readLayoutFile(const QString& path)
{
    QFile file(path);
    if (path.trimmed().isEmpty() || !file.exists()) {
        LayoutReadResult r;
        r.code = result::LayoutMissing;
        r.message = layoutMissingText(path);
        return r;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        LayoutReadResult r;
        r.code = result::LayoutMissing;
        r.message = QStringLiteral("Die Layout-Datei \"%1\" kann nicht gelesen werden: %2")
                        .arg(path, file.errorString());
        return r;
    }
    return parseLayout(file.readAll(), path);
}

QByteArray layoutToJson(const Layout& layout)
{
    QJsonObject root{{"format", FormatName},
                     {"version", Layout::CurrentVersion},
                     {"kind", enumName(KindNames, layout.kind)},
                     {"description", layout.description},
                     {"page", QJsonObject{{"width", layout.page.width}, {"height", layout.page.height}}}};
    if (layout.kind != ProjectKind::List)
        root.insert("sheet", sheetToJson(layout.sheet));
    QJsonArray objects;
    for (const LayoutObject& o : layout.objects)
        objects.append(objectToJson(o));
    root.insert("objects", objects);
    if (layout.kind == ProjectKind::List)
        root.insert("sums", sumsToJson(layout.sums));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool writeLayoutFile(const Layout& layout, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(layoutToJson(layout)) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("Die Layout-Datei \"%1\" konnte nicht gespeichert werden: %2")
                         .arg(path, file.errorString());
        return false;
    }
    return true;
}

ProjectKind kindOfFileName(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QStringLiteral("lbl"))
        return ProjectKind::Label;
    if (ext == QStringLiteral("crd"))
        return ProjectKind::Card;
    return ProjectKind::List;
}

QString layoutExtension(ProjectKind kind)
{
    switch (kind) {
    case ProjectKind::Label:
        return QStringLiteral("lbl");
    case ProjectKind::Card:
        return QStringLiteral("crd");
    case ProjectKind::List:
        break;
    }
    return QStringLiteral("lst");
}

} // namespace zv::report
