#include "app/state/customer_panel_hook.h"

#include <utility>

namespace zv
{

CustomerRecordHalf::~CustomerRecordHalf() = default;

namespace
{
CustomerRecordHalfFactory& factorySlot()
{
    static CustomerRecordHalfFactory factory;
    return factory;
}
} // namespace

void registerCustomerRecordHalfFactory(CustomerRecordHalfFactory factory)
{
    factorySlot() = std::move(factory);
}

CustomerRecordHalf* createCustomerRecordHalf(QWidget* parent)
{
    return factorySlot() ? factorySlot()(parent) : nullptr;
}

} // namespace zv
