// The rush windows reach their children through their view bindings: each
// binds its whole shipped layout with the root moved to its local zero, and a
// child the layout lacks fails the bind naming the layout and the path while
// the window still sets up. The card windows bind the same in every rush's
// folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/rush/HamburgerRushWindows.h"
#include "activity/rush/LevelRushWindows.h"
#include "activity/rush/RushCardWindows.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "support/engine/WindowBind.h"
#include "support/engine/WorldTest.h"
#include "ui/UIManager.h"

namespace rush_window_bindings_test {
namespace {

using namespace Corvane;
using testsupport::WindowCase;
using testsupport::WindowOn;

class RushWindowBindingsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    WorldTest::TearDown();
  }
};

// The card windows' layouts, one copy per rush folder.
const std::vector<std::string> kCardFolders = {"HamburgerRush", "DessertRush", "Activities/ColorRush"};

TEST_F(RushWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string cell7 = "Root/UI/DrawGroup/DisplayGroup/DisplayCell7";
  const std::string tail = "Root/ColoringMainGroup/ColoringGroup/__Tail";
  const std::string help = "Root/MiddleGroup/MGroup/LeverRushFloatingObject/Root/BgImage/";
  const std::vector<WindowCase> cases = {
      {"HamburgerRushMainUI", WindowOn<HamburgerRushMainUIController>("UI/HamburgerRush/HamburgerRushMainUI"),
       "Root/ButtonGroup/PlayButton",
       {"Root/ButtonGroup/PlayButton", "Root/ButtonGroup/PlayButton", "Root/ButtonGroup/PlayButton/__PlayText",
        "Root/ButtonGroup/PlayButton/__PlayText", "Root/ButtonGroup/PlayButton/__PlayText"}},
      {"HamburgerRushFailNotice",
       WindowOn<HamburgerRushFailNoticeController>("UI/HamburgerRush/HamburgerRushFailNotice"),
       "Root/Background/BottomGroup/PlayButton", {"Root/Background/BottomGroup/PlayButton"}},
      {"HamburgerRushFailUI", WindowOn<HamburgerRushFailUIController>("UI/HamburgerRush/HamburgerRushFailUI"),
       "Root/ButtonGroup/ExitButton", {"Root/ButtonGroup/ExitButton"}},
      {"HamburgerRushTipReward", WindowOn<HamburgerRushTipRewardController>("UI/HamburgerRush/HamburgerRushTipReward"),
       "TipPrompt/Input/Image", {"TipPrompt/Input/Image"}},
      {"LevelRushMain", WindowOn<LevelRushMainController>("UI/LevelRush/LevelRushMain"),
       "Root/Background/MainGroup/TimerGroup/__TimerText",
       {"Root/Background/MainGroup/TimerGroup/__TimerText", "Root/Background/MainGroup/TimerGroup/__TimerText",
        "Root/Background/MainGroup/TimerGroup/__TimerText"}},
      // The gift: its node, rect and image; the button under it; the two effects under that.
      {"LevelRushNotice", WindowOn<LevelRushNoticeController>("UI/LevelRush/LevelRushNotice"), "Root/__AimGiftGroup",
       {"Root/__AimGiftGroup", "Root/__AimGiftGroup", "Root/__AimGiftGroup", "Root/__AimGiftGroup/AimGiftBaseGroup",
        "Root/__AimGiftGroup/AimGiftBaseGroup", "Root/__AimGiftGroup/AimGiftBaseGroup/vfx_effect/vfx_glow",
        "Root/__AimGiftGroup/AimGiftBaseGroup/vfx_effect/vfx_loop"}},
      {"LevelRushFailed", WindowOn<LevelRushFailedController>("UI/LevelRush/LevelRushFailed"),
       "Root/Background/BottomGroup/ConfirmButton",
       {"Root/Background/BottomGroup/ConfirmButton", "Root/Background/BottomGroup/ConfirmButton"}},
      // The help binds its sample of the floating panel under the panel's names.
      {"LevelRushHelp", WindowOn<LevelRushHelpController>("UI/LevelRush/LevelRushHelp"), help + "TipButton",
       {help + "TipButton", help + "TipButton"}},
      {"LevelRushReward", WindowOn<LevelRushRewardController>("UI/LevelRush/LevelRushReward"), "Button",
       {"Button", "Button"}},
      {"LevelRushScratchCardNormalMain",
       WindowOn<RushScratchCardNormalMainController>("UI/HamburgerRush/LevelRushScratchCardNormalMain"), cell7,
       {cell7, cell7 + "/__NormalImage", cell7 + "/__SelectImage", cell7 + "/__SelectImage/__IconImage",
        cell7 + "/__SelectImage/__NumberText", cell7 + "/__SelectImage/__NumberText"}},
      {"LevelRushScratchCardPayMain",
       WindowOn<RushScratchCardPayMainController>("UI/DessertRush/LevelRushScratchCardPayMain"), "Root/UI/__BuyButton",
       {"Root/UI/__BuyButton", "Root/UI/__BuyButton", "Root/UI/__BuyButton/__Label"}},
      {"LevelRushScratchCardReward",
       WindowOn<RushScratchCardRewardController>("UI/Activities/ColorRush/LevelRushScratchCardReward"),
       "RootPay/Button", {"RootPay/Button"}},
      // A picture part is bound as its node, rect, image and animator.
      {"ColorRushMainPanel", WindowOn<ColorRushMainUIController>("UI/Activities/ColorRush/ColorRushMainPanel"), tail,
       {tail, tail, tail, tail}},
      // The leave button is bound as a node and as its button.
      {"ColorRushFailPanel", WindowOn<ColorRushFailUIController>("UI/Activities/ColorRush/ColorRushFailPanel"),
       "Root/ExitButton", {"Root/ExitButton", "Root/ExitButton"}},
      {"ColorRushFailNoticePanel",
       WindowOn<ColorRushFailNoticeController>("UI/Activities/ColorRush/ColorRushFailNoticePanel"),
       "Root/Background/TopGroup/CloseButton", {"Root/Background/TopGroup/CloseButton"}},
      {"ColorRushTipReward", WindowOn<ColorRushTipRewardController>("UI/Activities/ColorRush/ColorRushTipReward"),
       "TipPrompt", {"TipPrompt", "TipPrompt/Input/Image"}},
      {"DessertRushMainUI", WindowOn<DessertRushMainUIController>("UI/DessertRush/DessertRushMainUI"),
       "Root/TextGroup/__DescriptionText",
       {"Root/TextGroup/__DescriptionText", "Root/TextGroup/__DescriptionText", "Root/TextGroup/__DescriptionText"}},
      {"DessertRushFailUI", WindowOn<DessertRushFailUIController>("UI/DessertRush/DessertRushFailUI"),
       "Root/ButtonGroup/ExitButton", {"Root/ButtonGroup/ExitButton"}},
      {"DessertRushFailNotice", WindowOn<DessertRushFailNoticeController>("UI/DessertRush/DessertRushFailNotice"),
       "Root/Background/BottomGroup/PlayButton", {"Root/Background/BottomGroup/PlayButton"}},
      {"DessertRushTipReward", WindowOn<DessertRushTipRewardController>("UI/DessertRush/DessertRushTipReward"),
       "TipPrompt", {"TipPrompt", "TipPrompt/Input/Image"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// Windows whose only bound child is their root's button, and the card
// windows in the other folders: each binds its whole layout.
TEST_F(RushWindowBindingsTest, TheRootButtonWindowsAndEveryFoldersCardWindowsBindTheirWholeLayouts) {
  std::vector<std::pair<std::string, std::function<testsupport::WindowBind(const std::string&)>>> windows = {
      {"HamburgerRushHelpUI", WindowOn<HamburgerRushHelpUIController>("UI/HamburgerRush/HamburgerRushHelpUI")},
      {"ColorRushHelpPanel", WindowOn<ColorRushHelpUIController>("UI/Activities/ColorRush/ColorRushHelpPanel")},
      {"DessertRushHelpUI", WindowOn<DessertRushHelpUIController>("UI/DessertRush/DessertRushHelpUI")},
  };
  for (const std::string& folder : kCardFolders) {
    const std::string at = "UI/" + folder + "/";
    windows.push_back({folder + " help", WindowOn<RushScratchCardHelpController>(at + "LevelRushScratchCardHelp")});
    windows.push_back(
        {folder + " free card", WindowOn<RushScratchCardNormalMainController>(at + "LevelRushScratchCardNormalMain")});
    windows.push_back(
        {folder + " paid card", WindowOn<RushScratchCardPayMainController>(at + "LevelRushScratchCardPayMain")});
    windows.push_back(
        {folder + " card reward", WindowOn<RushScratchCardRewardController>(at + "LevelRushScratchCardReward")});
  }
  for (const auto& [name, setUp] : windows) {
    SCOPED_TRACE(name);
    const testsupport::WindowBind whole = setUp("");
    ASSERT_TRUE(whole.made);
    EXPECT_FALSE(whole.bound.empty());
    EXPECT_EQ(whole.missing, std::vector<std::string>{});
    EXPECT_TRUE(whole.atZero);
    EXPECT_FALSE(whole.log->Contains("lacks"));
  }
}

// The hamburger tip without its text back logs it and carries on: every
// press then counts as outside.
TEST_F(RushWindowBindingsTest, TheHamburgerTipWithoutItsTextBackHasNoRectToKeepItOpen) {
  engine::GameObject* go = engine::Resources::InstantiateLayout("UI/HamburgerRush/HamburgerRushTipReward", nullptr);
  ASSERT_TRUE(go);
  engine::DestroyImmediate(go->transform()->Find("TipPrompt/Input/Image")->gameObject());
  auto* tip = go->AddComponent<HamburgerRushTipRewardController>();
  tip->SetUpWindow();
  EXPECT_EQ(tip->GetTouchCheckRect(), nullptr);
  EXPECT_TRUE(tip->view().TipPrompt);
}

}  // namespace
}  // namespace rush_window_bindings_test
