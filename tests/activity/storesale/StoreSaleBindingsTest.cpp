// The store sale windows reach their children through their view bindings:
// each binds its whole layout with the root moved to its local zero, and a
// child the layout lacks fails the bind naming the layout and the path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../offers/OfferTestSupport.h"
#include "activity/storesale/NewChefWindows.h"
#include "activity/storesale/PushBundleWindows.h"
#include "activity/storesale/SaleSpecialOfferWindows.h"
#include "activity/storesale/StoreSaleNoticeWindows.h"
#include "activity/storesale/StoreSaleSpinWindows.h"
#include "activity/storesale/StoreSaleWindows.h"
#include "engine/GameObject.h"
#include "support/engine/WindowBind.h"

namespace storesale_bindings_test {
namespace {

using namespace Corvane;
using testsupport::WindowBind;
using testsupport::WindowCase;

// As testsupport::WindowOn, for the windows that hold their view as the
// field `view`.
template <class W>
std::function<WindowBind(const std::string&)> On(std::string layout) {
  // The layout path is captured by value, because the returned function is stored in the case
  // table and runs long after this call has ended. Its argument is the path of the child to take
  // out, which goes to BindLayout together with the layout, so one stored function can serve more
  // than one bind.
  return [layout](const std::string& removed) {
    return testsupport::BindLayout(layout, removed, true, [](engine::GameObject* go, WindowBind& out) {
      // The order matters here: the window is added to the object, SetUpWindow runs, and only then
      // is the view recorded. What Record sees is therefore the view as the window's own set-up
      // left it, not one the test filled in.
      W* window = go->AddComponent<W>();
      window->SetUpWindow();
      testsupport::Record(window->view, out);
    });
  };
}

// It adds nothing to OfferTest and only gives these tests their own suite name. Set-up is whatever
// OfferTest does; the model and wheel fixtures differ by also calling EndChain.
class StoreSaleBindingsTest : public offertest::OfferTest {};

TEST_F(StoreSaleBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  // Named because the case uses the path twice, once as the child to remove and once as the path
  // expected to be reported. The two must stay identical, character for character.
  const std::string timer = "HolidaySale/TopGroup/TimerGroup/__TimerText";
  const std::string half2Cell6 =
      "HolidaySale/MiddelGroup/ShowGroupLayout/ShowGroup2/ExhibitionVerticalGroup/__ExhibitionHorizontalGroup3/"
      "__ExhibitionCell6/ExhibitionNumberText";
  // A common prefix for the coupon windows whose chosen child sits inside the scroll view. The
  // closing slash is needed: coupon + "__descText" ends in "Content/__descText", while without it
  // the two names would run together. The BuyGetFree coupon case does not use it, since its button
  // lies higher, directly under Mail_content.
  const std::string coupon = "Floor/Image/Mail_content/Content/Scroll View/Viewport/Content/";
  // Each row holds a layout name, the bind function, the child to remove and the paths expected to
  // go missing with it. A row removes a single child, so a window with two children worth
  // checking, such as SpecialOffer1 or SaleReward, takes two rows. The last list is longer than
  // one where the removed object has bound children of its own: taking out SpecialOffer/Button
  // also loses SpecialOffer/Button/Text. A new window needs a row here to be covered.
  const std::vector<WindowCase> cases = {
      {"SpecialOffer1", On<SpecialOffer1Controller>("UI/Common/SpecialOffer1"), timer, {timer}},
      {"SpecialOffer1", On<SpecialOffer1Controller>("UI/Common/SpecialOffer1"),
       "HolidaySale/MiddelGroup/ShowGroup/ExhibitionGroup/__ExhibitionGroup1/__ExhibitionCell2/ExhibitionNumberText",
       {"HolidaySale/MiddelGroup/ShowGroup/ExhibitionGroup/__ExhibitionGroup1/__ExhibitionCell2/"
        "ExhibitionNumberText"}},
      {"SpecialOffer2", On<SpecialOffer2Controller>("UI/Common/SpecialOffer2"), half2Cell6, {half2Cell6}},
      {"NewChefDoubleNotice", On<NewChefDoubleNoticeController>("UI/NewChef/NewChefDoubleNotice"),
       "Root/BottomGroup/CheckButton", {"Root/BottomGroup/CheckButton"}},
      {"NewChefRandomNotice", On<NewChefRandomNoticeController>("UI/NewChef/NewChefRandomNotice"),
       "Root/TopGroup/__CloseButton", {"Root/TopGroup/__CloseButton"}},
      {"PushBundle", On<PushBundleController>("UI/PushBundle/PushBundle"), "Root/__BuyButton/__Label",
       {"Root/__BuyButton/__Label"}},
      {"StoreSaleHandselMultiplesNotice",
       On<StoreSaleHandselMultiplesNoticeController>("UI/Common/StoreSaleHandselMultiplesNotice"),
       "Root/CloseButton", {"Root/CloseButton"}},
      {"StoreSaleSecondDiscountNotice",
       On<StoreSaleSecondDiscountNoticeController>("UI/Common/StoreSaleSecondDiscountNotice"),
       "Root/__secondDiscountRoot/Background/__secondDiscountNum",
       {"Root/__secondDiscountRoot/Background/__secondDiscountNum"}},
      {"StoreSaleBuyGetFreeNotice", On<StoreSaleBuyGetFreeNoticeController>("UI/Common/StoreSaleBuyGetFreeNotice"),
       "Root/MainGroup/__saleRoot/__GetText", {"Root/MainGroup/__saleRoot/__GetText"}},
      {"StoreSaleBuyGetSpinNotice", On<StoreSaleBuyGetSpinNoticeController>("UI/Common/StoreSaleBuyGetSpinNotice"),
       "Root/BottomGroup/InfoButton", {"Root/BottomGroup/InfoButton"}},
      {"StoreSaleSecondDiscountGetCoupon",
       On<StoreSaleSecondDiscountGetCouponController>("UI/Common/StoreSaleSecondDiscountGetCoupon"),
       coupon + "__descText", {coupon + "__descText"}},
      {"StoreSaleBuyGetFreeGetCoupon",
       On<StoreSaleBuyGetFreeGetCouponController>("UI/Common/StoreSaleBuyGetFreeGetCoupon"),
       "Floor/Image/Mail_content/Button", {"Floor/Image/Mail_content/Button"}},
      {"StoreSaleBuyGetSpinGetCoupon",
       On<StoreSaleBuyGetSpinGetCouponController>("UI/Common/StoreSaleBuyGetSpinGetCoupon"),
       coupon + "Activity/Timer/__TimerText", {coupon + "Activity/Timer/__TimerText"}},
      {"StoreSaleBuyGetSpinSpin", On<StoreSaleBuyGetSpinSpinController>("UI/Common/StoreSaleBuyGetSpinSpin"),
       "Root/__MainGroup/SpinButton", {"Root/__MainGroup/SpinButton"}},
      {"StoreSaleBuyGetSpinReward", On<StoreSaleBuyGetSpinRewardController>("UI/Common/StoreSaleBuyGetSpinReward"),
       "Root/CloseButton", {"Root/CloseButton"}},
      {"SaleReward", On<SaleRewardController>(SaleRewardView::AssetPath), "Button", {"Button"}},
      {"SaleReward", On<SaleRewardController>(SaleRewardView::AssetPath), "Content", {"Content"}},
      // A reward slot goes with its picture and count.
      {"StarterPack", On<StarterPackController>(StarterPackView::AssetPath), "SpecialOffer/goods/reward3",
       {"SpecialOffer/goods/reward3", "SpecialOffer/goods/reward3/Image", "SpecialOffer/goods/reward3/Text"}},
      {"StarterPack", On<StarterPackController>(StarterPackView::AssetPath), "SpecialOffer/Button",
       {"SpecialOffer/Button/Text", "SpecialOffer/Button"}},
  };
  // The case is taken by reference, which spares copying its function and path list. Nothing is
  // carried from row to row by this loop, so rows can be added or reordered freely.
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace storesale_bindings_test
