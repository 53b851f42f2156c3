#pragma once
// The new-restaurant window's unlock bonus goes through the coupon window,
// which grants the rewards when the player takes them. The boot calls it once.
namespace Corvane {

void InstallNewRestaurantCoupon();

}  // namespace Corvane
