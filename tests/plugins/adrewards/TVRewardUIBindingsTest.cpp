// The video reward chain window reaches its children through its view
// binding: it binds its whole layout with the root moved to its local zero,
// and a child the layout lacks fails the bind naming the layout and the path.
#include <gtest/gtest.h>

#include <vector>

#include "AdRewardsFixture.h"
#include "plugins/adrewards/TVRewardUIController.h"
#include "plugins/adrewards/views/TVRewardUIView.h"
#include "support/engine/WindowBind.h"

namespace adrewardstest {
namespace {

using testsupport::WindowOn;

class TVRewardUIBindingsTest : public AdRewardsFixture {};

TEST_F(TVRewardUIBindingsTest, TheWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::vector<testsupport::WindowCase> cases = {
      {"TVRewardUI", WindowOn<TVRewardUIController>("UI/TVReward/TVRewardUI"),
       "Root/BottomGroup/WatchButton/__NormalState",
       {"Root/BottomGroup/WatchButton/__NormalState", "Root/BottomGroup/WatchButton/__NormalState"}},
      {"TVRewardUI", WindowOn<TVRewardUIController>("UI/TVReward/TVRewardUI"), "Root/CloseButton",
       {"Root/CloseButton", "Root/CloseButton"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace adrewardstest
