// The Christmas 2020 notices, the streak's help window and the leaf counter
// of its levels: the notices are the event's windows (opened under its
// folder, input off while they hide, gone after their close tween), the
// start notice's label and play follow how it was opened, the help window
// takes its tap only once it has appeared, the HUD's counter leaves its
// parent as it is and flies two to six leaves to its leaf, and the
// lack-of-resources window's amounts keep the texts it sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Christmas2020Fixture.h"
#include "activity/christmas2020/Christmas2020LackOfResources.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/level/ActivityUtils.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/FlyTransformEffect.h"

namespace christmas2020widgetstest {
namespace {

using namespace christmas2020test;

// Every test runs in English with the locale tables loaded, since several expectations compare a
// label with the localized string of a key. The base fixture is set up first and torn down last,
// around everything this class adds.
class Christmas2020LevelWidgetsTest : public Christmas2020Fixture {
 protected:
  void SetUp() override {
    Christmas2020Fixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // Only a string that starts with "&key" is looked up. Any other string passes through
    // unchanged, so "x10" or a number written by a window is not treated as a missing term.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
  }
  void TearDown() override {
    // The localizer is process-wide, so it is taken out again here. The open windows go while the
    // base fixture's event state still stands.
    UIRoot::SetTextLocalizer(nullptr);
    UIManager::Instance()->ClearAllWindows();
    ActivityUtils::ResetForTests();
    Christmas2020Fixture::TearDown();
  }
  static std::string TextOf(UIWindow* w, const std::string& path) {
    engine::GameObject* node = w ? w->gameObject()->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // ActiveInHierarchy also needs every parent to be active. A missing node reads as not shown, so
  // a false result covers both a hidden and an absent node.
  static bool Shown(UIWindow* w, const std::string& path) {
    engine::GameObject* node = w ? w->gameObject()->Find(path) : nullptr;
    return node && node->ActiveInHierarchy();
  }
  // The ASSERT leaves only this helper, not the test that called it; the path in its message tells
  // which press failed.
  static void Press(UIWindow* w, const std::string& path) {
    engine::GameObject* node = w ? w->gameObject()->Find(path) : nullptr;
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
  template <class W>
  static bool IsOpen() {
    return UIManager::Instance()->IsWindowOpen(W::kLayout);
  }
  // Turns seconds into steps at 60 to the second. Adding 0.5 rounds to the nearest step, so a
  // product just under a whole number does not lose a frame: 1.1 s gives 66 steps.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static std::string Text(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }
};

constexpr const char* kPlayLabel = "ROOT/BottomGroup/PlayButton/Label";

// The type is static and outlives a window, so both openings run in one test: the first must leave
// 0 behind. The recorded windows stay empty after the first press and hold one "main" after the
// second, which shows that only the second press led on.
TEST_F(Christmas2020LevelWidgetsTest, TheStartNoticesPlayFollowsHowItWasOpened) {
  // Opened by the floating object (1): "OK", and play only closes it; opened
  // by the lobby (0) afterwards: "Play", and play leads into the main window.
  auto* notice = Christmas2020StartNoticeController::Open(1);
  ASSERT_NE(notice, nullptr);
  Step();
  EXPECT_EQ(TextOf(notice, kPlayLabel), Text("&key.UI_button_ok"));
  Press(notice, "ROOT/BottomGroup/PlayButton");
  Seconds(1);
  EXPECT_FALSE(IsOpen<Christmas2020StartNoticeController>());
  EXPECT_TRUE(windows.empty());
  EXPECT_EQ(Christmas2020StartNoticeController::Type(), 0) << "closing resets the type";

  notice = Christmas2020StartNoticeController::Open(0);
  ASSERT_NE(notice, nullptr);
  Step();
  EXPECT_EQ(TextOf(notice, kPlayLabel), Text("&key.UI_button_play"));
  EXPECT_EQ(TextOf(notice, "ROOT/TimerGroup/UIBG/__TimerText"), M().GetStateLastTimeString());
  Press(notice, "ROOT/BottomGroup/PlayButton");
  Seconds(1);
  EXPECT_FALSE(IsOpen<Christmas2020StartNoticeController>());
  EXPECT_EQ(windows, std::vector<std::string>{"main"});
}

TEST_F(Christmas2020LevelWidgetsTest, TheNoticesAreTheEventsWindowsThatTurnTheirInputOffWhileTheyHide) {
  // Each notice opens from the event's folder and switches its own node's
  // input; a close takes the close tween's time, during which its input is off.
  struct Case {
    const char* name;
    // std::function gives the three openers one type, although their arguments and the window
    // classes they return differ.
    std::function<UIWindow*()> open;
    const char* inputNode;
    const char* close;
  } cases[] = {
      {"start", [] { return Christmas2020StartNoticeController::Open(0); }, "ROOT", "ROOT/TopGroup/__close"},
      {"lucky days", [] { return Christmas2020ChaseNoticeController::Open(UIWindowType::PopupTip); }, "ROOT",
       "ROOT/TopGroup/__close"},
      {"end", [] { return Christmas2020EndNoticeController::Open(1); }, "WinStreakNotice",
       "WinStreakNotice/UI_TOP/close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIWindow* notice = c.open();
    ASSERT_NE(notice, nullptr);
    // rfind with position 0 can match only at the start, so this is a prefix test for the event's
    // folder.
    EXPECT_EQ(notice->WindowName().rfind(M().resPath() + "/", 0), 0u) << notice->WindowName();
    Seconds(0.5);
    // The input switch may be a CanvasGroup or an Image, and one of them is enough. The node
    // itself has to exist, because the result of Find is used directly.
    auto* group = notice->gameObject()->Find(c.inputNode)->GetComponent<engine::CanvasGroup>();
    auto* image = notice->gameObject()->Find(c.inputNode)->GetComponent<engine::Image>();
    ASSERT_TRUE(group || image);
    // The name is copied before the close, because the window is gone when the last check asks for
    // it and the pointer may not be used then.
    const std::string name = notice->WindowName();
    Press(notice, c.close);
    Step();
    ASSERT_TRUE(UIManager::Instance()->IsWindowOpen(name)) << "the close tween plays first";
    if (image) {
      EXPECT_TRUE(image->raycastTarget) << "input off: the node's mask takes the touches";
    }
    Seconds(1);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(name));
  }
}

// The early tap is proved harmless in two ways: the continue text still appears afterwards, and
// the callback has run exactly once at the end. From opening to that text 1 + 6 + 30 = 37 frames
// pass.
TEST_F(Christmas2020LevelWidgetsTest, TheHelpTakesItsTapOnlyOnceItHasAppeared) {
  int closed = 0;
  // The callback holds a reference to the local counter, so the window has to finish closing
  // before the test returns.
  auto* help = Christmas2020WinStreaksHelpController::Open([&closed] { ++closed; });
  ASSERT_NE(help, nullptr);
  Step();
  EXPECT_FALSE(Shown(help, Christmas2020WinStreaksHelpController::kTapToContinue));
  EXPECT_NE(TextOf(help, Christmas2020WinStreaksHelpController::kDesc1).find('5'), std::string::npos);
  auto* root = help->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(root, nullptr);
  root->Press();
  Seconds(0.1);
  EXPECT_TRUE(IsOpen<Christmas2020WinStreaksHelpController>()) << "a tap during the appear clip does nothing";
  Seconds(0.5);
  EXPECT_TRUE(Shown(help, Christmas2020WinStreaksHelpController::kTapToContinue));
  root->Press();
  Step();
  EXPECT_TRUE(IsOpen<Christmas2020WinStreaksHelpController>()) << "the hide clip plays first";
  Seconds(1);
  EXPECT_FALSE(IsOpen<Christmas2020WinStreaksHelpController>());
  EXPECT_EQ(closed, 1);
}

TEST_F(Christmas2020LevelWidgetsTest, TheHudsCounterLeavesItsParentAsItIsAndFliesTwoToSixLeaves) {
  engine::GameObject* parent = engine::GameObject::Create("HudGroup");
  // The parent is switched off before the counter is made, so a creation that activated it would
  // be noticed. It is switched on afterwards for the leaves to fly.
  parent->SetActive(false);
  auto* counter = Christmas2020GameUIController::CreateForHud(Christmas2020GameUIView::AssetPath, parent);
  ASSERT_NE(counter, nullptr);
  EXPECT_FALSE(parent->ActiveSelf()) << "the HUD keeps its parent as it is";
  parent->SetActive(true);
  Step();
  ASSERT_NE(counter->view().__LeafTransform.Get(), nullptr);
  EXPECT_EQ(counter->ShownCount(), "0");
  ASSERT_NE(counter->FlyMapleleaves(), nullptr);

  struct Case {
    // The number of leaves is the count held between 2 and 6: 0 and 1 give 2, 4 gives 4, and 10
    // gives 6.
    int count, leaves;
  } cases[] = {{0, 2}, {1, 2}, {4, 4}, {10, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    counter->SetData(c.count, {0, 0});
    Step();
    EXPECT_EQ(static_cast<int>(counter->gameObject()->GetComponentsInChildren<FlyTransformEffect>().size()), c.leaves);
    // The last leaf lands 0.7 + 0.2 x (n - 1) seconds later, and then the count shows.
    Seconds(0.7 + 0.2 * (c.leaves - 1) + 0.2);
    // The wait adds 0.2 s to the last landing: six leaves take 0.7 + 1.0 + 0.2 = 1.9 s, or 114
    // frames. No leaf may remain, or the next case would count it among its own.
    EXPECT_TRUE(counter->gameObject()->GetComponentsInChildren<FlyTransformEffect>().empty());
    EXPECT_EQ(counter->ShownCount(), std::to_string(c.count));
  }
  engine::Destroy(parent);
  Step();
}

TEST_F(Christmas2020LevelWidgetsTest, TheGiftTipShowsEachGiftsCountAndAPlusBetweenThem) {
  engine::GameObject* anchor = engine::GameObject::Create("Anchor");
  // The two gifts fill Reward2 and Reward3 in the order given. The plus belongs to the cell before
  // it, so two gifts show one plus and the last cell has none.
  auto* tip = Christmas2020WinStreaksTipRewardsController::Create(anchor->transform(), {{2, 10}, {3, 5}});
  ASSERT_NE(tip, nullptr);
  struct Case {
    const char* cell;
    const char* count;
    bool plus;
  } cases[] = {{"Reward2", "x10", true}, {"Reward3", "x5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    engine::GameObject* cell = tip->gameObject()->Find(std::string("ContentGroup/PropsGroup/") + c.cell);
    ASSERT_NE(cell, nullptr);
    auto* count = cell->Find("PropsIcon/QuantityText")->GetComponent<engine::Text>();
    EXPECT_EQ(count->text(), c.count);
    EXPECT_EQ(cell->Find("PlusImage")->ActiveSelf(), c.plus);
  }
  engine::Destroy(anchor);
  Step();
}

TEST_F(Christmas2020LevelWidgetsTest, TheLackWindowsTitleKeepsTheCardsNameThroughALanguageChange) {
  auto* lack = Christmas2020LackOfResourcesController::Open(40001);
  ASSERT_NE(lack, nullptr);
  Step();
  engine::GameObject* title = lack->gameObject()->Find("ROOT/TitleGroup/__Title");
  ASSERT_NE(title, nullptr);
  auto* localize = title->GetComponent<LocalizeText>();
  ASSERT_NE(localize, nullptr) << "the layout gives the title a term";
  // With an empty term the component has nothing to write over the card's name. The text is
  // therefore kept and compared again after a forced localization.
  EXPECT_TRUE(localize->GetTerm().empty()) << "the window clears it and writes the card's name";
  const std::string shown = TextOf(lack, "ROOT/TitleGroup/__Title");
  // A re-localization (as on a language change) leaves the window's text.
  localize->Localize();
  EXPECT_EQ(TextOf(lack, "ROOT/TitleGroup/__Title"), shown);
  EXPECT_NE(shown, Text("&key.UI_Christmas_2020_lack_title"));
  const std::string content = "ROOT/MiddleGroup/ToShop/ContentGroup/";
  EXPECT_EQ(TextOf(lack, content + "__QuantityText1"), std::to_string(lack->Price()));
  EXPECT_EQ(TextOf(lack, content + "__QuantityText2"), std::to_string(lack->Balance()));
}

}  // namespace
}  // namespace christmas2020widgetstest
