#include "platform/report/text_template.h"

#include "platform/report/value_format.h"

namespace zv::report
{

TextTemplate::TextTemplate(const QString& source) : source_(source)
{
    QString literal;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QChar('{') && i + 1 < source.size() && source[i + 1] == QChar('{')) {
            literal += c;
            ++i;
            continue;
        }
        if (c == QChar('}') && i + 1 < source.size() && source[i + 1] == QChar('}')) {
            literal += c;
            ++i;
            continue;
        }
        if (c == QChar('{')) {
            const qsizetype close = source.indexOf(QChar('}'), i + 1);
            if (close < 0) {
                literal += source.mid(i);
                break;
            }
            if (!literal.isEmpty())
                parts_.append(Part{literal, {}, false});
            literal.clear();
            const QString inner = source.mid(i + 1, close - i - 1);
            const qsizetype bar = inner.indexOf(QChar('|'));
            Part part;
            part.insertion = true;
            part.text = (bar < 0 ? inner : inner.left(bar)).trimmed();
            part.mask = bar < 0 ? QString() : inner.mid(bar + 1);
            parts_.append(part);
            hasInsertions_ = true;
            i = close;
            continue;
        }
        literal += c;
    }
    if (!literal.isEmpty())
        parts_.append(Part{literal, {}, false});
}

QString TextTemplate::evaluate(const ValueLookup& values, const QString& defaultMask) const
{
    if (parts_.size() == 1 && !parts_.front().insertion)
        return parts_.front().text;
    QString out;
    for (const Part& part : parts_) {
        if (!part.insertion) {
            out += part.text;
            continue;
        }
        const Value* v = values.find(part.text);
        if (!v)
            continue;
        const QString& mask = part.mask.isEmpty() ? defaultMask : part.mask;
        out += mask.isEmpty() ? v->text : formatValue(v->text, mask);
    }
    return out;
}

void TextTemplate::collectNames(QSet<QString>& names) const
{
    for (const Part& part : parts_)
        if (part.insertion)
            names.insert(part.text);
}

} // namespace zv::report
