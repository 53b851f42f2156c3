#pragma once
// What the new-restaurant window asks of services built later: sharing a
// restaurant, and the coupon window "Common/Coupon" that hands out the unlock
// bonus. NewRestaurantServices hands out the installed provider, or a default
// that logs one warning the first time it is asked and answers "no such
// service". Main thread only.
#include <map>
#include <string>

#include "analytics/RMBI.h"

namespace Corvane {

class INewRestaurantShare {
 public:
  virtual ~INewRestaurantShare() = default;
  // Shares an unlocked restaurant (its picture, texts and link).
  virtual void ShareRestaurant(int mapId) = 0;
};

class INewRestaurantCoupon {
 public:
  virtual ~INewRestaurantCoupon() = default;
  // Opens the coupon window (Normal) with reward index -> amount; it grants
  // them when the player takes them. False when no coupon window opened.
  virtual bool OpenCoupon(const std::map<int, int>& rewardsByIndex, const RMBI::ItemChangeReasonArgs& reason,
                          const std::string& title, const std::string& text) = 0;
};

// Set* keeps the pointer (not owned; null restores the default).
struct NewRestaurantServices {
  static INewRestaurantShare& Share();
  static INewRestaurantCoupon& Coupon();
  static void SetShare(INewRestaurantShare* share);
  static void SetCoupon(INewRestaurantCoupon* coupon);
};

}  // namespace Corvane
