#include "app/state/global_state.h"

namespace zv
{

GlobalState& G()
{
    static GlobalState state;
    return state;
}

void resetGlobalState()
{
    G() = GlobalState{};
}

} // namespace zv
