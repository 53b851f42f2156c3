// The layouts of the start targets, pause, quit, in-level store and failed
// windows open with their controllers and hold every node those controllers
// look up; each controller binds its layout through its view, and a child
// the layout lacks fails the bind naming the layout and the path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/ui/BigMagicPuddingStoreController.h"
#include "level/ui/ExitController.h"
#include "level/ui/LevelFailedUIController.h"
#include "level/ui/PauseController.h"
#include "level/ui/StartGameTargetUIController.h"
#include "support/engine/WindowBind.h"
#include "support/engine/WorldTest.h"
#include "ui/UIManager.h"

namespace level_window_layouts_test {
using namespace Corvane;

namespace {

// One node a layout must hold. The default kind, Node, asks only that the path exists; the others
// also ask for that component on the node.
struct Need {
  std::string path;
  enum Kind { Node, Text, Image, Button } kind = Node;
};

// Gives nine needs for one boost cell: the cell itself as a button, its seven children and the
// text under number. The children other than that text are checked for presence only.
std::vector<Need> BoostButton(const std::string& path) {
  std::vector<Need> needs{{path, Need::Button}};
  for (const char* child : {"boostLock", "number", "checked", "recommend", "mark", "markChecked", "UnlimitedState"})
    needs.push_back({path + "/" + child});
  needs.push_back({path + "/number/Text", Need::Text});
  return needs;
}

// Takes the path as a std::string so that == compares the characters and not the addresses of the
// kPath constants.
std::vector<Need> Needs(const std::string& window) {
  if (window == StartGameTargetUIController::kPath) {
    std::vector<Need> needs;
    const std::string layout = "Root/TargetGroup/TargetLayout/";
    // Targets 1 and 4 share one shape, a coin image with a quantity text, such as
    // Root/TargetGroup/TargetLayout/Target1/Coin. Targets 2 and 3 have children of their own and
    // are listed apart.
    for (const char* goal : {"Target1", "Target4"}) {
      needs.push_back({layout + goal + "/Coin", Need::Image});
      needs.push_back({layout + goal + "/QuantityText", Need::Text});
    }
    for (const char* mark : {"Angry", "Scorch", "Throw"}) needs.push_back({layout + "Target2/" + mark});
    needs.push_back({layout + "Target3/Time"});
    needs.push_back({layout + "Target3/Pepole"});
    return needs;
  }
  if (window == PauseController::kPath) {
    // Ends in a slash, since child names are appended to it directly.
    const std::string set = "Pause/CookingSetGroup/ContentGroup/";
    std::vector<Need> needs{{"Pause/Title/Title", Need::Text},
                            {"Pause/HelpButton", Need::Button},
                            {"Pause/UsePropGroup"},
                            {"Pause/Button/ContinueButton", Need::Button},
                            {"Pause/Button/ExitButton", Need::Button},
                            {set + "MusicButton", Need::Button},
                            {set + "MusicButton/sp1", Need::Image},
                            {set + "MusicButton/sp2", Need::Image},
                            {set + "SoundButton", Need::Button},
                            {set + "SoundButton/sp1", Need::Image},
                            {set + "SoundButton/sp2", Need::Image},
                            {set + "CookingDiscardButton", Need::Button},
                            {set + "CookingDiscardButton/__StepText", Need::Text}};
    // The cells are numbered from 1 to 4. With nine needs each they add 36 to the 13 above, 49 in
    // all.
    for (int i = 1; i <= 4; ++i)
      for (const Need& n : BoostButton("Pause/Boost/Boost" + std::to_string(i))) needs.push_back(n);
    return needs;
  }
  if (window == ExitController::kPath)
    return {{"Exit/TitleText", Need::Text}, {"Exit/close", Need::Button}, {"Exit/ExitButton", Need::Button},
            {"Exit/Button", Need::Button}};
  // Reached by any path not matched above, so a window added to the test's list needs its own
  // branch or it is checked against the store's nodes.
  return {{"BigMagicPuddingStore/close", Need::Button},
          {"BigMagicPuddingStore/Button", Need::Button},
          {"BigMagicPuddingStore/Button/NumberText", Need::Text}};
}

class LevelWindowLayoutsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The windows are opened by resource path, so the root has to be set before a test opens one.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
  }
};

TEST_F(LevelWindowLayoutsTest, EachLayoutOpensWithItsControllerAndHoldsEveryNodeItLooksUp) {
  // The failed window is not in this list; its layout is covered by the bind test at the end.
  for (const char* path : {StartGameTargetUIController::kPath, PauseController::kPath, ExitController::kPath,
                           BigMagicPuddingStoreController::kPath}) {
    // The messages below name just the node, so the trace adds which window it belongs to.
    SCOPED_TRACE(path);
    UIWindow* window = UIManager::Instance()->OpenWindow(path, UIWindowType::PopupTip);
    // The window is dereferenced next, so a failed open ends the test here.
    ASSERT_NE(window, nullptr);
    engine::Transform* root = window->transform();
    for (const Need& need : Needs(path)) {
      engine::Transform* t = root->Find(need.path);
      if (!t) {
        ADD_FAILURE() << "lacks \"" << need.path << "\"";
        // Goes on to the next need, so one run reports all the missing nodes of a window instead
        // of the first.
        continue;
      }
      engine::GameObject* go = t->gameObject();
      // A plain Node falls through to true, as finding its transform was the whole check.
      const bool has = need.kind == Need::Text     ? go->GetComponent<engine::Text>() != nullptr
                       : need.kind == Need::Image  ? go->GetComponent<engine::Image>() != nullptr
                       : need.kind == Need::Button ? go->GetComponent<engine::Button>() != nullptr
                                                   : true;
      EXPECT_TRUE(has) << need.path << " lacks its component";
    }
    // Each window is closed and a frame stepped before the next path opens, so the layouts are
    // checked one at a time.
    UIManager::Instance()->CloseWindow(path, true);
    Step();
  }
}

TEST_F(LevelWindowLayoutsTest, TheStartWindowIsOneTappableButtonWithAnAppearClipThatAllowsTaps) {
  auto* window = UIManager::Instance()->OpenWindow<StartGameTargetUIController>(StartGameTargetUIController::kPath);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->mAnimator, nullptr);
  // ClipLength gives an optional, and a value here shows that the animator knows the clip under
  // the name the controller uses.
  EXPECT_TRUE(window->mAnimator->ClipLength(StartGameTargetUIController::kAppearClip).has_value());
  // The button must be the component on the window's own object, not on a child.
  EXPECT_EQ(window->mRootButton.Get(), window->gameObject()->GetComponent<engine::Button>());
  // Checked before any step: a freshly opened window must refuse to close until the clip has
  // played far enough.
  EXPECT_FALSE(window->CanClose);
  // 40 steps of 0.025 s make the 1 s.
  Step(40, 0.025);  // 1 s of the clip
  EXPECT_TRUE(window->CanClose);
}

TEST_F(LevelWindowLayoutsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  using testsupport::WindowOn;
  // Each case gives a name, the window with its layout, the child to take away and the paths the
  // failed bind must report. A path bound twice is expected twice, and a removed parent takes its
  // children with it: without RetryButton, its __UpgradeNotice and __RedPoint are missing too.
  const std::vector<testsupport::WindowCase> cases = {
      {"ExitWindow", WindowOn<ExitController>("UI/Common/Exit"), "Exit/close", {"Exit/close"}},
      {"BigMagicPuddingStoreWindow", WindowOn<BigMagicPuddingStoreController>("UI/Common/BigMagicPuddingStore"),
       "BigMagicPuddingStore/Button/NumberText", {"BigMagicPuddingStore/Button/NumberText"}},
      // The boost cell is bound as a node and as its button.
      {"PauseWindow", WindowOn<PauseController>("UI/Common/Pause"), "Pause/Boost/Boost3",
       {"Pause/Boost/Boost3", "Pause/Boost/Boost3"}},
      {"StartGameTargetUI", WindowOn<StartGameTargetUIController>("UI/Common/StartGameTargetUI"),
       "Root/TargetGroup/TargetLayout/Target4", {"Root/TargetGroup/TargetLayout/Target4"}},
      {"LevelFailedUI", WindowOn<LevelFailedUIController>("UI/Common/LevelFailedUI"), "LevelFailedUI/Button/RetryButton",
       {"LevelFailedUI/Button/RetryButton", "LevelFailedUI/Button/RetryButton/__UpgradeNotice",
        "LevelFailedUI/Button/RetryButton/__RedPoint"}},
  };
  // Each case is tried both ways, with the layout whole and with its child gone, so a bind that
  // fails for some other reason does not pass as the expected failure.
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace

}  // namespace level_window_layouts_test
