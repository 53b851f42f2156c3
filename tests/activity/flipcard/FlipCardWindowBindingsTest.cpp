// The flip-card windows reach their children through their view bindings:
// each binds its whole shipped layout with the root moved to its local zero,
// and a child the layout lacks fails the bind naming the layout and the path
// while the window carries on with what it found.
#include <gtest/gtest.h>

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
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace flipcardtest
