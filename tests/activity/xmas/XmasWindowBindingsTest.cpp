// The Christmas event's windows reach their children through their view
// bindings: each binds its whole layout with the root moved to its local
// zero, and a child the layout lacks fails the bind naming the layout and the
// path while the window carries on. The snow and bell editions of a window
// bind the same children on their own layouts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "XmasFixture.h"
#include "activity/xmas/XmasBellScene.h"
#include "activity/xmas/XmasLevelBoosts.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasNotices.h"
#include "activity/xmas/XmasPuzzleBuy.h"
#include "activity/xmas/XmasWarnings.h"
#include "support/engine/WindowBind.h"

namespace xmastest {
namespace {

using testsupport::WindowOn;

// The entry button is a plain component on its layout: it binds as it wakes.
testsupport::WindowBind BindButton(const std::string& removed) {
  return testsupport::BindLayout("UI/Xmas/UI/XmasButton", removed, true,
                                 [](engine::GameObject* go, testsupport::WindowBind& out) {
                                   testsupport::Record(go->AddComponent<XmasButtonController>()->view(), out);
                                 });
}

class XmasWindowBindingsTest : public XmasFixture {};

TEST_F(XmasWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string ui = "UI/Xmas/UI/";
  const std::string prop2 = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop2";
  const std::string target2 = "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target2";
  const std::string snowCell2 = "ROOT/BackgroundImage/ScheduleGroup/__GiftGroup/**GiftCell2";
  const std::string scene = "ScrollView/Viewport/Content/Scene/";
  const std::vector<testsupport::WindowCase> cases = {
      // The red dot goes with its rectangle; the time text keeps its trailing blank.
      {"XmasButton", BindButton, "XmasButton/__Reminder", {"XmasButton/__Reminder", "XmasButton/__Reminder"}},
      {"XmasButton", BindButton, "XmasButton/TimerGroup/__TimerText ",
       {"XmasButton/TimerGroup/__TimerText ", "XmasButton/TimerGroup/__TimerText ",
        "XmasButton/TimerGroup/__TimerText "}},
      {"XmasNotice", WindowOn<XmasNoticeController>(ui + "XmasNotice"), "ROOT/UI_BOTTOM/PlayButton",
       {"ROOT/UI_BOTTOM/PlayButton"}},
      {"XmasDoubleRewardNotice", WindowOn<XmasDoubleRewardNoticeController>(ui + "XmasDoubleRewardNotice"),
       "ROOT/UI_BOTTOM/PlayButton", {"ROOT/UI_BOTTOM/PlayButton"}},
      // The price goes with its button.
      {"XmasPuzzleBuy", WindowOn<XmasPuzzleBuyController>(ui + "XmasPuzzleBuy"), "ROOT/BottomGroup/CostButton",
       {"ROOT/BottomGroup/CostButton", "ROOT/BottomGroup/CostButton/__NumberText"}},
      {"XmasPuzzleCompleteShow", WindowOn<XmasPuzzleCompleteShowController>(ui + "XmasPuzzleCompleteShow"),
       "ROOT/BottomGroup/SwitchToGalleryButton", {"ROOT/BottomGroup/SwitchToGalleryButton"}},
      {"XmasLackOfResources", WindowOn<XmasLackOfResourcesController>(ui + "XmasLackOfResources"),
       "ROOT/MiddleGroup/__ToLevel",
       {"ROOT/MiddleGroup/__ToLevel", "ROOT/MiddleGroup/__ToLevel", "ROOT/MiddleGroup/__ToLevel/ButtonLevel",
        "ROOT/MiddleGroup/__ToLevel/ButtonLevel"}},
      {"XmasLackOfResources2", WindowOn<XmasLackOfResources2Controller>(ui + "XmasLackOfResources2"),
       "ROOT/MiddleGroup/ToShop/ButtonBuy", {"ROOT/MiddleGroup/ToShop/ButtonBuy", "ROOT/MiddleGroup/ToShop/ButtonBuy"}},
      {"XmasDiscontinueWarning", WindowOn<XmasDiscontinueWarningController>(ui + "XmasDiscontinueWarning"),
       "ROOT/BottomGroup/WarningButton",
       {"ROOT/BottomGroup/WarningButton", "ROOT/BottomGroup/WarningButton", "ROOT/BottomGroup/WarningButton/__WarningText",
        "ROOT/BottomGroup/WarningButton/__WarningText", "ROOT/BottomGroup/WarningButton/__WarningText"}},
      {"XmasDiscontinueWarning2", WindowOn<XmasDiscontinueWarning2Controller>(ui + "XmasDiscontinueWarning2"),
       "ROOT/BottomGroup/ExitButton",
       {"ROOT/BottomGroup/ExitButton", "ROOT/BottomGroup/ExitButton", "ROOT/BottomGroup/ExitButton/__ExitText",
        "ROOT/BottomGroup/ExitButton/__ExitText", "ROOT/BottomGroup/ExitButton/__ExitText"}},
      // The start and the retry windows share one layout.
      {"XmasLevelStart2", WindowOn<XmasLevelStart2Controller>(ui + "XmasLevelStart2"),
       "ROOT/BgImage/BottomGroup/__PlayButton", {"ROOT/BgImage/BottomGroup/__PlayButton"}},
      {"XmasLevelStart2", WindowOn<XmasLevelRetry2Controller>(ui + "XmasLevelStart2"),
       "ROOT/BgImage/TitleGroup/__CloseButton", {"ROOT/BgImage/TitleGroup/__CloseButton"}},
      {"XmasLevelCompletedUI2", WindowOn<XmasLevelCompletedUI2Controller>(ui + "XmasLevelCompletedUI2"),
       "ActivityGroup", {"ActivityGroup"}},
      {"XmasReward", WindowOn<XmasRewardController>(ui + "XmasReward"), "ROOT/MiddleGroup/RewardGroup/**Reward6",
       {"ROOT/MiddleGroup/RewardGroup/**Reward6"}},
      {"XmasHelp", WindowOn<XmasHelpController>(ui + "XmasHelp"), "ROOT", {"ROOT"}},
      {"XmasSceneCompleteShow2", WindowOn<XmasSceneCompleteShow2Controller>(ui + "XmasSceneCompleteShow2"),
       "CloseButton", {"CloseButton", "CloseButton"}},
      // A start window's boost slot goes with its button and its states.
      {"XmasLevelStart2", WindowOn<XmasLevelStart2Controller>(ui + "XmasLevelStart2"), prop2,
       {prop2, prop2, prop2 + "/Boost", prop2 + "/BoostLock", prop2 + "/Number/Image", prop2 + "/Number/Text",
        prop2 + "/checked", prop2 + "/recommend", prop2 + "/UnlimitedState"}},
      {"XmasLevelStart2", WindowOn<XmasLevelStart2Controller>(ui + "XmasLevelStart2"), target2 + "/Scorch",
       {target2 + "/Scorch"}},
      // The main windows: a gift box is its own binding below the window's.
      {"XmasMainUI", WindowOn<XmasMainUIController>(ui + "XmasMainUI"), snowCell2, {snowCell2}},
      {"XmasMainUI", WindowOn<XmasMainUIController>(ui + "XmasMainUI"), "Snowflake", {"Snowflake"}},
      {"XmasMainUI2", WindowOn<XmasMainUI2Controller>(ui + "XmasMainUI2"), "__BuildGroup/InformationGroup/BgImage/__NameText",
       {"__BuildGroup/InformationGroup/BgImage/__NameText", "__BuildGroup/InformationGroup/BgImage/__NameText",
        "__BuildGroup/InformationGroup/BgImage/__NameText"}},
      {"XmasMainUI2", WindowOn<XmasMainUI2Controller>(ui + "XmasMainUI2"), "TopUI/TopUILayout/__TopEnergyUI/TopEnergyBT",
       {"TopUI/TopUILayout/__TopEnergyUI/TopEnergyBT", "TopUI/TopUILayout/__TopEnergyUI/TopEnergyBT"}},
      {"XmasMainUI2", WindowOn<XmasMainUI2Controller>(ui + "XmasMainUI2"), "HourlyBonus/CakeBg",
       {"HourlyBonus/CakeBg", "HourlyBonus/CakeBg"}},
      {"XmasMainUI2", WindowOn<XmasMainUI2Controller>(ui + "XmasMainUI2"),
       "__LevelGroup/ScheduleGroup/BgImage/GiftGroup/**GiftCell3", {"__LevelGroup/ScheduleGroup/BgImage/GiftGroup/**GiftCell3"}},
      // The scene binds each decoration's build point by its node's name.
      {"XmasScene", WindowOn<XmasSceneController>(ui + "XmasScene"), scene + "Background",
       {scene + "Background", scene + "Background"}},
      {"XmasScene", WindowOn<XmasSceneController>(ui + "XmasScene"), scene + "Icesculpture/BuildPointButton",
       {scene + "Icesculpture/BuildPointButton", scene + "Icesculpture/BuildPointButton"}},
      // The common pause layout under the bell level's controller; a boost
      // slot goes with its button and its state marks.
      {"PauseWindow", WindowOn<XmasPauseController>(XmasPauseView::AssetPath), "Pause/Button/ExitButton",
       {"Pause/Button/ExitButton"}},
      {"PauseWindow", WindowOn<XmasPauseController>(XmasPauseView::AssetPath), "Pause/Boost/Boost3",
       {"Pause/Boost/Boost3", "Pause/Boost/Boost3", "Pause/Boost/Boost3/boostLock", "Pause/Boost/Boost3/number",
        "Pause/Boost/Boost3/number/Text", "Pause/Boost/Boost3/checked", "Pause/Boost/Boost3/recommend",
        "Pause/Boost/Boost3/mark", "Pause/Boost/Boost3/markChecked", "Pause/Boost/Boost3/UnlimitedState"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// The parts bound by their own small views log what they lack and leave the
// window's binding whole: a decoration of the scene, a gift box's tip and a
// phase stage of the event notice.
TEST_F(XmasWindowBindingsTest, ASceneDecorationAndAGiftTipBindTheirOwnChildren) {
  const std::string ui = "UI/Xmas/UI/";
  struct Case {
    std::function<testsupport::WindowBind(const std::string&)> setUp;
    std::string removed, lacked;
  };
  const Case cases[] = {
      {WindowOn<XmasSceneController>(ui + "XmasScene"), "ScrollView/Viewport/Content/Scene/Bridge/BuildGroup/BuildImage",
       "BuildGroup/BuildImage"},
      {WindowOn<XmasSceneController>(ui + "XmasScene"),
       "ScrollView/Viewport/Content/Scene/GuideTree/BuildGroupChristmastree", "BuildGroupChristmastree"},
      {WindowOn<XmasMainUI2Controller>(ui + "XmasMainUI2"),
       "__LevelGroup/ScheduleGroup/BgImage/GiftGroup/**GiftCell1/XmasMainUITipReward/Root/rewards/**Tip8",
       "Root/rewards/**Tip8"},
      {WindowOn<XmasMainUIController>(ui + "XmasMainUI"),
       "ROOT/BackgroundImage/ScheduleGroup/__GiftGroup/**GiftCell2/XmasMainUITipReward/Root/rewards/**Tip3/__Text",
       "__Text"},
      {WindowOn<XmasRewardController>(ui + "XmasReward"), "ROOT/MiddleGroup/RewardGroup/**Reward4/__Image", "__Image"},
      {WindowOn<XmasNoticeController>(ui + "XmasNotice"), "ROOT/BG/Image/**Stage2/__EnabledState", "__EnabledState"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    const testsupport::WindowBind whole = c.setUp("");
    EXPECT_FALSE(whole.log->Contains("lacks"));
    const testsupport::WindowBind broken = c.setUp(c.removed);
    EXPECT_EQ(broken.missing, std::vector<std::string>{}) << "the window's own binding is whole";
    EXPECT_TRUE(broken.log->Contains("lacks \"" + c.lacked + "\""));
  }
}

}  // namespace
}  // namespace xmastest
