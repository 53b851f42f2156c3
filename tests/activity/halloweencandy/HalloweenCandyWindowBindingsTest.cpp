// The candy event's windows reach their children through their view
// bindings: each binds its whole layout with the root moved to its local
// zero, and a child the layout lacks fails the bind naming the layout and the
// path while the window carries on.
#include <gtest/gtest.h>

#include <vector>

#include "HalloweenCandyFixture.h"
#include "activity/halloweencandy/HalloweenCandyWindows.h"
#include "support/engine/WindowBind.h"

namespace halloweencandytest {
namespace {

using testsupport::WindowOn;

class HalloweenCandyWindowBindingsTest : public HalloweenCandyFixture {};

TEST_F(HalloweenCandyWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::vector<testsupport::WindowCase> cases = {
      // The pumpkin's water text goes with its bar.
      {"HalloweenCandyCollectMain",
       WindowOn<HalloweenCandyCollectMainController>("UI/HalloweenCandy/HalloweenCandyCollectMain"),
       "HalloweenCandyCollectMain/Background/MiddleGroup/GetWaterScheduleGroup",
       {"HalloweenCandyCollectMain/Background/MiddleGroup/GetWaterScheduleGroup",
        "HalloweenCandyCollectMain/Background/MiddleGroup/GetWaterScheduleGroup/ScheduleText"}},
      {"HalloweenCandyReward", WindowOn<HalloweenCandyRewardController>("UI/HalloweenCandy/HalloweenCandyReward"),
       "HalloweenCandyReward/Background/GetButton", {"HalloweenCandyReward/Background/GetButton"}},
      {"HalloweenCandyHelp", WindowOn<HalloweenCandyHelpController>("UI/HalloweenCandy/HalloweenCandyHelp"),
       "HalloweenCandyHelp/ConfirmButton", {"HalloweenCandyHelp/ConfirmButton"}},
      {"HalloweenCandyDiscontinueWarning",
       WindowOn<HalloweenCandyDiscontinueWarningController>("UI/HalloweenCandy/HalloweenCandyDiscontinueWarning"),
       "HalloweenCandyDiscontinueWarning/BottomGroup/WarningButton",
       {"HalloweenCandyDiscontinueWarning/BottomGroup/WarningButton"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace halloweencandytest
