#include "platform/report/ui/designer/design_render.h"

#include "platform/report/compiled_layout.h"
#include "platform/report/page_composer.h"

namespace zv::report
{

Page renderDesignArea(const Layout& layout, const QString& layoutFolder, const ValueSet* samples)
{
    const CompiledLayout compiled(layout, layoutFolder);
    ValueSet values;
    if (samples) {
        values = *samples;
    } else {
        for (const QString& name : compiled.usedNames())
            values.setVariable(name, Value{QChar('{') + name + QChar('}'), ValueType::Text});
    }
    Page page;
    if (layout.kind == ProjectKind::List) {
        bool first = true;
        ListComposer composer(compiled, [&](Page&& p, int) {
            if (first)
                page = std::move(p);
            first = false;
            return true;
        });
        composer.print(values);
        for (int row = 0; row < 3 && composer.printRow(values) == result::Ok; ++row) {
        }
        composer.finish(values);
        for (PageItem& item : page.items) // one page is shown: it is page 1 of 1
            if (auto* t = std::get_if<TextItem>(&item))
                t->text.replace(pageCountMarker(), QStringLiteral("1"));
        return page;
    }
    page.width = layout.sheet.itemWidth;
    page.height = layout.sheet.itemHeight;
    values.setBuiltIn(QStringLiteral("@Seite"), QStringLiteral("1"));
    values.setBuiltIn(QStringLiteral("@Seiten"), QStringLiteral("1"));
    compiled.drawObjects(values, PagePosition{1, true, true}, QPointF(0, 0), page.items);
    return page;
}

} // namespace zv::report
