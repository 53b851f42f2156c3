/*
 * Adapts the coupon window to the interface through which the new-restaurant window hands over its
 * rewards. OpenCoupon only opens and fills the window, and its result says whether that worked,
 * not whether the rewards were taken.
 */
#include "account/coupon/NewRestaurantCoupon.h"

#include <map>
#include <string>

#include "account/coupon/CouponController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/windows/NewRestaurantSeams.h"

namespace Corvane {
namespace {

class CouponWindow final : public INewRestaurantCoupon {
 public:
  bool OpenCoupon(const std::map<int, int>& rewardsByIndex, const RMBI::ItemChangeReasonArgs& reason,
                  const std::string& title, const std::string& text) override {
    auto* window = UIManager::Instance()->OpenWindow<CouponController>(CouponController::kPath, UIWindowType::Normal);
    if (!window) return false;
    window->SetData(rewardsByIndex, reason, UIRoot::LocalizePlainText(title), UIRoot::LocalizePlainText(text));
    return true;
  }
};

}  // namespace

void InstallNewRestaurantCoupon() {
  // Static because SetCoupon receives a bare pointer, so the object must outlive the call.
  static CouponWindow window;
  NewRestaurantServices::SetCoupon(&window);
}

}  // namespace Corvane
