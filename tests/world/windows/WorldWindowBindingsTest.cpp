// The world windows reach their children through their view bindings: each
// binds its whole layout with the root moved to its local zero, and a child
// the layout lacks fails the bind naming the layout and the path.
#include <gtest/gtest.h>

#include <vector>

#include "WindowsFixture.h"
#include "support/engine/WindowBind.h"
#include "world/windows/ChooseTheWorldRewardUIController.h"
#include "world/windows/Fragment1Controller.h"
#include "world/windows/RewardNWInfinityEnergyController.h"
#include "world/windows/UINewWorldController.h"

namespace worldtest {
namespace world_window_bindings_test {

using namespace Corvane;
using testsupport::WindowOn;

class WorldWindowBindingsTest : public WindowsFixture {};

TEST_F(WorldWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::vector<testsupport::WindowCase> cases = {
      {"Fragment1Window", WindowOn<Fragment1Controller>("UI/Common/Fragment1"), "Fragment1/Button/Image",
       {"Fragment1/Button/Image"}},
      // A box goes with the reward list under it.
      {"ChooseTheWorldRewardUI", WindowOn<ChooseTheWorldRewardUIController>("UI/ChooseTheWorld/ChooseTheWorldRewardUI"),
       "Box2", {"Box2", "Box2/goods/Content"}},
      {"RewardNWInfinityEnergy", WindowOn<RewardNWInfinityEnergyController>("UI/Common/RewardNWInfinityEnergy"),
       "RewardNWInfinityEnergy/close", {"RewardNWInfinityEnergy/close"}},
      {"UINewWorld", WindowOn<UINewWorldController>("UI/Common/UINewWorld"), "Root/GoButton", {"Root/GoButton"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace world_window_bindings_test
}  // namespace worldtest
