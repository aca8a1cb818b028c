#include "platform/report/value_set.h"

namespace zv::report
{

const Value* ValueSet::find(const QString& name) const
{
    if (auto it = fields_.constFind(name); it != fields_.constEnd())
        return &it.value();
    if (auto it = variables_.constFind(name); it != variables_.constEnd())
        return &it.value();
    if (auto it = builtIns_.constFind(name); it != builtIns_.constEnd())
        return &it.value();
    return nullptr;
}

} // namespace zv::report
