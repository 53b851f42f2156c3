#pragma once
// Connects the store window and the buy-energy window to the store model:
// the delivery of the energy bundle (product type BuyEnergy) and the hook
// that opens the store's diamond tab when a boost purchase is short of
// diamonds. Run once at start, after the store model's Init, before any
// purchase can be delivered. Main thread only.
namespace Corvane::StoreWindowSetup {

void Init();

}  // namespace Corvane::StoreWindowSetup
