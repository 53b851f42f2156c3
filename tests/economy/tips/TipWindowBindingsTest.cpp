// The reward tips reach their children through their view bindings: each
// binds its whole layout with the root moved to its local zero, and a child
// the layout lacks fails the bind naming the layout and the path. A reward
// row binds its own small view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/tips/TipRewardController.h"
#include "economy/tips/TipRewardRows.h"
#include "economy/tips/TipRewardWhiteController.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WindowBind.h"
#include "support/game/CommonUtilsGameTest.h"

namespace tip_window_bindings_test {
namespace {

using namespace Corvane;
using testsupport::WindowOn;

class TipWindowBindingsTest : public commonutilstest::CommonUtilsGameTest {
 protected:
  void SetUp() override {
    CommonUtilsGameTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
};

TEST_F(TipWindowBindingsTest, EachTipBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::vector<testsupport::WindowCase> cases = {
      // The bubble goes with the template row under it.
      {"TipReward", WindowOn<TipRewardController>("UI/Common/TipReward"), "TipPrompt/Input/Image",
       {"TipPrompt/Input/Image", "TipPrompt/Input/Image/EndlessReward"}},
      {"TipRewardWhite", WindowOn<TipRewardWhiteController>("UI/Common/TipRewardWhite"),
       "TipPrompt/Input/BG/RewardCell", {"TipPrompt/Input/BG/RewardCell"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(TipWindowBindingsTest, ARowLackingItsIconFillsItsTextAndNamesTheIcon) {
  engine::GameObject* tip = engine::Resources::InstantiateLayout("UI/Common/TipRewardWhite", nullptr);
  ASSERT_TRUE(tip);
  engine::Transform* row = tip->transform()->Find("TipPrompt/Input/BG/RewardCell");
  ASSERT_TRUE(row);
  engine::DestroyImmediate(row->Find("__IconImage")->gameObject());
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  tiprows::Fill(row, "__QuantityText", "__IconImage", "x5", "UICommon/UICommon", "gem");
  engine::Debug::SetHandler(previous);
  EXPECT_EQ(row->Find("__QuantityText")->gameObject()->GetComponent<engine::Text>()->text(), "x5");
  EXPECT_TRUE(log->Contains("lacks \"__IconImage\""));
}

}  // namespace
}  // namespace tip_window_bindings_test
