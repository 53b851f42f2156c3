// The idle hint's window reaches its children through its view binding: it
// binds its whole layout with the root moved to its local zero, and a child
// the layout lacks fails the bind naming the layout and the path.
#include <gtest/gtest.h>

#include <vector>

#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "guide/idle/IdleGuideController.h"
#include "support/engine/WindowBind.h"
#include "support/engine/WorldTest.h"
#include "ui/views/IdleGuideView.h"

namespace idle_guide_bindings_test {
namespace {

using namespace Corvane;
using testsupport::WindowOn;

class IdleGuideBindingsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
};

TEST_F(IdleGuideBindingsTest, TheWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::vector<testsupport::WindowCase> cases = {
      // The bobbing group goes with the hand under it.
      {"IdleGuide", WindowOn<IdleGuideController>(IdleGuideView::AssetPath4Component), "Root",
       {"Root", "Root/__IconImage", "Root/__IconImage", "Root/__IconImage"}},
      {"IdleGuide", WindowOn<IdleGuideController>(IdleGuideView::AssetPath4Component), "Root/__IconImage",
       {"Root/__IconImage", "Root/__IconImage", "Root/__IconImage"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace idle_guide_bindings_test
