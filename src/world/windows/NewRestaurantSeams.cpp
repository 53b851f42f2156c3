/*
 * Keeps one replaceable provider pointer for each service next to a static default object, and the
 * getters fall back to the default while the pointer is null. Callers therefore get a usable
 * reference whether or not anything was installed.
 */
#include "world/windows/NewRestaurantSeams.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

class NoShare final : public INewRestaurantShare {
 public:
  void ShareRestaurant(int) override {
    engine::WarnSeamUnfilled("NewRestaurantServices::SetShare", "the restaurant is not shared");
  }
};

class NoCoupon final : public INewRestaurantCoupon {
 public:
  bool OpenCoupon(const std::map<int, int>&, const RMBI::ItemChangeReasonArgs&, const std::string&,
                  const std::string&) override {
    engine::WarnSeamUnfilled("NewRestaurantServices::SetCoupon", "no coupon window; the bonus is granted at once");
    // False tells the caller that no window took the rewards, since nothing is granted here.
    return false;
  }
};

NoShare gNoShare;
NoCoupon gNoCoupon;
// Not owned: a provider has to be taken out with a null Set call before it is destroyed.
INewRestaurantShare* gShare = nullptr;
INewRestaurantCoupon* gCoupon = nullptr;

}  // namespace

INewRestaurantShare& NewRestaurantServices::Share() { return gShare ? *gShare : gNoShare; }
INewRestaurantCoupon& NewRestaurantServices::Coupon() { return gCoupon ? *gCoupon : gNoCoupon; }
void NewRestaurantServices::SetShare(INewRestaurantShare* share) { gShare = share; }
void NewRestaurantServices::SetCoupon(INewRestaurantCoupon* coupon) { gCoupon = coupon; }

}  // namespace Corvane
