// The flip-card windows reach their children through their view bindings:
// each binds its whole shipped layout with the root moved to its local zero,
// and a child the layout lacks fails the bind naming the layout and the path
// while the window carries on with what it found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlipCardFixture.h"
#include "activity/flipcard/FlipCardDialogs.h"
#include "activity/flipcard/FlipCardLobby.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "support/engine/WindowBind.h"

namespace flipcardtest {
namespace {

using testsupport::WindowOn;

class FlipCardWindowBindingsTest : public FlipCardFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    FlipCardFixture::SetUp();
  }
};

template <class W>
auto BindOn() {
  return WindowOn<W>(W::View::AssetPath);
}

TEST_F(FlipCardWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string kBoardCell3 = "__ROOT/BackgroundImage/CardsGroup/ThanksgivingMainUICell_FlipCard3";
  const std::vector<testsupport::WindowCase> cases = {
      // The shared panel goes with everything under it.
      {"FlipCardConfirmExit", BindOn<FlipCardConfirmExitController>(), "__ROOT/BottomGroup/__ExitButton",
       {"__ROOT/BottomGroup/__ExitButton", "__ROOT/BottomGroup/__ExitButton/__ExitText"}},
      {"ThanksgivingCompleteShow", BindOn<ThanksgivingCompleteShowController>(),
       "__ROOT/BottomGroup/__SwitchToGalleryButton", {"__ROOT/BottomGroup/__SwitchToGalleryButton"}},
      {"ThanksgivingLackOfResources", BindOn<ThanksgivingLackOfResourcesController>(), "__ROOT/MiddleGroup/__ToLevel",
       {"__ROOT/MiddleGroup/__ToLevel", "__ROOT/MiddleGroup/__ToLevel/__ButtonLevel"}},
      {"ThanksgivingReward", BindOn<ThanksgivingRewardController>(), "__ROOT/MiddleGroup/__RewardGroup/__Reward3",
       {"__ROOT/MiddleGroup/__RewardGroup/__Reward3", "__ROOT/MiddleGroup/__RewardGroup/__Reward3/__Image",
        "__ROOT/MiddleGroup/__RewardGroup/__Reward3/__Text"}},
      {"ThanksgivingMainUI", BindOn<ThanksgivingMainUIController>(), "__ROOT/BackgroundImage/TopGroup/__CloseButton",
       {"__ROOT/BackgroundImage/TopGroup/__CloseButton"}},
      {"ThanksgivingPuzzleBuy", BindOn<ThanksgivingPuzzleBuyController>(), "__Mapleleaves/AddButton",
       {"__Mapleleaves/AddButton"}},
      {"ThanksgivingNotice", BindOn<ThanksgivingNoticeController>(), "__ROOT/UI_BOTTOM/__ContinueButton",
       {"__ROOT/UI_BOTTOM/__ContinueButton"}},
      {"FlipCardRewardTipsGroup", BindOn<FlipCardRewardTipsGroupController>(), "Root/TipBackgroud2/PropGroup/Tip24",
       {"Root/TipBackgroud2/PropGroup/Tip24", "Root/TipBackgroud2/PropGroup/Tip24/Image",
        "Root/TipBackgroud2/PropGroup/Tip24/Text"}},
      // The board: its counter goes with the count and the add button; a card goes alone.
      {"ThanksgivingMainUI_FlipCard",
       WindowOn<ThanksgivingMainUI_FlipCardController>(ThanksgivingMainUI_FlipCardView::AssetPath), "Mapleleaves",
       {"Mapleleaves", "Mapleleaves/__QuantityText", "Mapleleaves/AddButton"}},
      {"ThanksgivingMainUI_FlipCard",
       WindowOn<ThanksgivingMainUI_FlipCardController>(ThanksgivingMainUI_FlipCardView::AssetPath), kBoardCell3,
       {kBoardCell3}},
      {"ThanksgivingHelp", BindOn<ThanksgivingHelpController>(), "__ROOT", {"__ROOT"}},
      {"FlipCardCommonGetReward", BindOn<FlipCardCommonGetRewardController>(),
       "Content/FlipCardCommonGetRewardItem02", {"Content/FlipCardCommonGetRewardItem02"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// Without its second slot the reward dialog fills the one it has, and the
// board without its counter still hooks its buttons and its cards.
TEST_F(FlipCardWindowBindingsTest, WindowsCarryOnWithWhatTheirLayoutHas) {
  testsupport::BindLayout(FlipCardCommonGetRewardController::View::AssetPath, "Content/FlipCardCommonGetRewardItem02",
                          true, [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = go->AddComponent<FlipCardCommonGetRewardController>();
                            w->SetUpWindow();
                            EXPECT_NE(w->Cell(0), nullptr);
                            EXPECT_EQ(w->Cell(1), nullptr);
                          });
  testsupport::BindLayout(ThanksgivingMainUI_FlipCardView::AssetPath, "Mapleleaves", true,
                          [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = go->AddComponent<ThanksgivingMainUI_FlipCardController>();
                            w->SetUpWindow();
                            EXPECT_EQ(w->CounterNode(), nullptr);
                            EXPECT_NE(w->PlayButtonNode(), nullptr);
                            EXPECT_NE(w->view().Cells[3].BackCrardImage.Get(), nullptr);
                          });
}

}  // namespace
}  // namespace flipcardtest
