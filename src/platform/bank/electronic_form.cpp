#include "platform/bank/electronic_form.h"

namespace zv::bank
{

QString electronicForm(QStringView written)
{
    QString form;
    form.reserve(written.size());
    for (const QChar c : written) {
        if (!c.isSpace()) {
            form.append(c.toUpper());
        }
    }
    return form;
}

} // namespace zv::bank
