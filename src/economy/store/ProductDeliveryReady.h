#pragma once
// Whether the installed delivery of a product type takes a purchase now. A
// type with a check that answers false is not delivered: its payment stays
// open (kept in the save) and is delivered by a later delivery of undelivered
// payments, as for a type whose delivery is not installed. A type without a
// check always takes it. Process-wide, main thread only.
#include <cstdint>
#include <functional>

namespace Corvane {

// `productType` is the shop row's ProductType; null removes the check.
void SetProductDeliveryReady(int32_t productType, std::function<bool()> ready);
bool ProductDeliveryReady(int32_t productType);

}  // namespace Corvane
