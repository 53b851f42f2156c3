// The remove-ads offer, the older store's diamond-pack cell and the purchase
// result's reward line reach their children through declared view bindings:
// each binds its whole shipped layout, and a child the layout lacks fails the
// bind naming the layout and the path while the rest stays bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LocalizedText.h"
#include "economy/store/cells/StoreItemControllers.h"
#include "economy/store/removeads/RemoveAdsViews.h"
#include "economy/store/removeads/RemoveAdsWindows.h"
#include "economy/store/result/shopPurchaseController.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "model/StoreFixture.h"
#include "support/engine/WindowBind.h"

namespace storetest {
namespace {

using testsupport::BindLayout;
using testsupport::Record;
using testsupport::WindowBind;

// Instantiates shipped store layouts and checks that the views declared for them find their
// children. The first test runs a table of cases, each naming a layout, a function that binds it
// with a given child taken away, and the paths the bind must then report. The second binds whole
// layouts directly, checks the individual members, and follows one reward line from Init to its
// text.
class StoreViewBindingsTest : public StoreFixture {};

// Builds a case for the notice window. The returned function receives the path to take away as its
// argument, so the same function can serve the bind of the whole layout and the one without the
// child; removed only says which child that is.
testsupport::WindowCase NoticeCase(std::string removed, std::vector<std::string> missing) {
  return {"RemoveAdsNotice",
          [](const std::string& gone) {
            return BindLayout("UI/RemoveAds/RemoveAdsNotice", gone, true, [](engine::GameObject* go, WindowBind& out) {
              auto* window = go->AddComponent<Corvane::RemoveAdsNoticeController>();
              // The set-up has to come before Record, which then sees the view as the window's own
              // binding left it.
              window->SetUpWindow();
              Record(window->view, out);
            });
          },
          std::move(removed), std::move(missing)};
}

TEST_F(StoreViewBindingsTest, EachViewBindsItsLayoutAndAMissingChildFailsTheBind) {
  const std::string sale = "Root/CommodityGroup/RemoveAdsPackageCell/BottomGroup/SaleTag/__SaleText";
  // A path stands in the expected list once for each binding that loses its child. The sale text
  // is bound twice and is listed twice, while the close button and the reward cell's __Text are
  // listed once.
  const std::vector<testsupport::WindowCase> cases = {
      NoticeCase("Root/TopGroup/CloseButton", {"Root/TopGroup/CloseButton"}),
      // A "__" child binds its component and its rect transform.
      NoticeCase(sale, {sale, sale}),
      {"StorePurchaseItem",
       [](const std::string& gone) {
         return BindLayout("UI/Common/StorePurchaseItem", gone, false, [](engine::GameObject* go, WindowBind& out) {
           Record(go->AddComponent<Corvane::StorePurchaseItemController>()->View(), out);
         });
       },
       "__noads",
       {"__noads", "__noads"}},
      {"shopPurchaseRewardCell",
       [](const std::string& gone) {
         return BindLayout("UI/Common/shopPurchaseRewardCell", gone, false, [](engine::GameObject* go, WindowBind& out) {
           Record(go->AddComponent<shopPurchaseRewardCellController>()->view, out);
         });
       },
       "__Text",
       {"__Text"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(StoreViewBindingsTest, TheBoundComponentsAreTheOnesTheWindowsUse) {
  engine::GameObject* notice = engine::Resources::InstantiateLayout("UI/RemoveAds/RemoveAdsNotice", nullptr);
  ASSERT_NE(notice, nullptr);
  Corvane::RemoveAdsNoticeView view;
  // Asserted rather than expected, because the member checks below mean nothing after a failed
  // bind.
  ASSERT_TRUE(view.FindChildren(notice->transform(), true));
  EXPECT_TRUE(view.RectTransform && view.Image && view.Animator && view.Canvas);
  // Both offer cells inside the notice have a child of the same name, so each nested view is
  // checked separately.
  EXPECT_TRUE(view.RemoveAdsCell.__SaleText && view.RemoveAdsPackageCell.__SaleText) << "localized sale texts";
  EXPECT_TRUE(view.__ExtraQuantityText && view.__LowerGroupRectTransform);

  engine::GameObject* button = engine::Resources::InstantiateLayout("UI/RemoveAds/RemoveAdsButton", nullptr);
  ASSERT_NE(button, nullptr);
  Corvane::RemoveAdsButtonView buttonView;
  ASSERT_TRUE(buttonView.FindChildren(button->transform(), false));
  EXPECT_TRUE(buttonView.RectTransform && buttonView.Button && buttonView.Animator);

  engine::GameObject* extra = engine::Resources::InstantiateLayout("UI/RemoveAds/ExtraRewardCell", nullptr);
  ASSERT_NE(extra, nullptr);
  Corvane::RemoveAdsExtraRewardCellView extraView;
  ASSERT_TRUE(extraView.FindChildren(extra->transform(), false));
  EXPECT_TRUE(extraView.__Icon && extraView.__QuantityText);

  // The reward line writes its amount through the localized text.
  engine::GameObject* content = engine::GameObject::Create("Content");
  auto* line = shopPurchaseRewardCellController::Create(content->transform());
  ASSERT_NE(line, nullptr);
  line->Init("x 9", nullptr);
  // Stops the test before the next line would dereference an unbound text.
  ASSERT_TRUE(line->view.__Text);
  EXPECT_EQ(line->view.__Text->GetText(), "x 9");
}

}  // namespace
}  // namespace storetest
