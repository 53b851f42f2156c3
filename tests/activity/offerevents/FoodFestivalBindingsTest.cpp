// The food festival's window, pack panels and lobby button reach their
// children through their view bindings: each binds its whole layout (the
// window with its root moved to its local zero), and a child the layout
// lacks fails the bind naming the layout and the path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OfferEventFixture.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "engine/GameObject.h"
#include "support/engine/WindowBind.h"

namespace food_festival_bindings_test {
using namespace offereventtest;
using namespace Corvane;
using testsupport::WindowBind;
using testsupport::WindowCase;
using testsupport::WindowOn;

namespace {

// The lobby button, made at its list's zero, binds where it is.
WindowBind BindButton(const std::string& removed) {
  return testsupport::BindLayout(FoodFestivalButtonView::AssetPath, removed, false,
                                 [](engine::GameObject* go, WindowBind& out) {
                                   testsupport::Record(go->AddComponent<FoodFestivalButtonController>()->view(), out);
                                 });
}

class FoodFestivalBindingsTest : public OfferEventTest {};

TEST_F(FoodFestivalBindingsTest, EachPartBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string panel = "Root/BundleGroup/FoodFestivalBundle2";
  const std::vector<WindowCase> cases = {
      {"FoodFestivalMainUI", WindowOn<FoodFestivalMainUIController>(FoodFestivalMainUIView::AssetPath), "Root/Close",
       {"Root/Close"}},
      {"FoodFestivalMainUI", WindowOn<FoodFestivalMainUIController>(FoodFestivalMainUIView::AssetPath), panel,
       {panel}},
      {"FoodFestivalButton", BindButton, "TimerBG/__TimerText", {"TimerBG/__TimerText"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(FoodFestivalBindingsTest, APackPanelLackingAChildNamesItAndTheWindowMissesNothingOfItsOwn) {
  const std::string cell = "Root/BundleGroup/FoodFestivalBundle1/RewardContent/FoodFestivalRewardCell4/Text";
  const WindowBind broken = WindowOn<FoodFestivalMainUIController>(FoodFestivalMainUIView::AssetPath)(cell);
  ASSERT_TRUE(broken.made);
  EXPECT_EQ(broken.missing, std::vector<std::string>{}) << "the window's own children are all there";
  EXPECT_TRUE(broken.log->Contains("lacks \"RewardContent/FoodFestivalRewardCell4/Text\"")) << "the panel names it";
}

}  // namespace
}  // namespace food_festival_bindings_test
