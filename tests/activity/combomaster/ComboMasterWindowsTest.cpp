// The combo master's windows and widgets on their shipped layouts: the sign's
// two states, the display's end, the reward window's animations, the
// progress widget's fill and the description's chest flags.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "../list/ActivityListFixture.h"
#include "activity/combomaster/ComboMasterActivityModel.h"
#include "activity/combomaster/ComboMasterInstall.h"
#include "activity/combomaster/ComboMasterWindows.h"
#include "activity/streak/StreakUi.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "sdk/DeviceHelper.h"
#include "support/engine/WindowBind.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace {

using activitytest::Reply;
namespace sui = StreakUi;

// Each test gets one running activity in which level 1031 asks for a combo of 12 and three chests
// stand at 5, 10 and 20 spoons. The tests move it on either by writing the stored count directly
// or by SaveSpoonCount, then open a window and step frames to see what it shows.
class ComboMasterWindowsTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    // The tests build the real layouts, so the resource root has to point at them before a test
    // creates a window or widget.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    InstallComboMaster();
    // The player stands at the same level 1031 that the configuration lists and that the tests
    // pass to the windows and widgets.
    ClientMgr::Instance()->SetMaxLevel(1031);
    // All three ComboCount entries are 12, so the target is 12 whichever of them applies. Only
    // chest 1 has rewards: ids 1 and 2, with counts 5 and 100.
    Model().ParseActivityServerData(Reply({{.id = "cm-1", .type = "17", .config = R"({
      "map1config": [{"LevelId": 1031, "ComboCount": [12, 12, 12]}],
      "chestconfig": [{"Id": 1, "SpoonTarget": 5, "RewardType": [1, 2], "RewardCount": [5, 100]},
                      {"Id": 2, "SpoonTarget": 10}, {"Id": 3, "SpoonTarget": 20}]})"}}));
    // Chest 1's RewardType values are ids into this table, so both rows must be there for its
    // cells to find a picture. Row 1 names icon_reward_1, row 2 icon_reward_2.
    Config::Rows<Config::RewardsConfig> rows;
    for (int id : {1, 2}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = id;
      row->Image = "icon_reward_" + std::to_string(id);
      rows.push_back(row);
    }
    GameConfigManager::Instance()->RewardsConfigs = rows;
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the activity goes before the fixture it was
    // installed on.
    UninstallComboMaster();
    ActivityListFixture::TearDown();
  }
  static ComboMasterActivityModel* M() { return ComboMasterActivityModel::Instance(); }
  // Writes the stored count without a level result, so no chest is opened on the way. A test that
  // needs a chest opened adds its id to ChestIdList or calls SaveSpoonCount.
  static void SetSpoons(uint32_t n) { M()->GetStorageActivityData().SpoonCount.Set(n); }
  // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, since a
  // product just under a whole number would lose one in the cast: 0.15 s is 9 frames, 0.7 s is 42.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // A missing child or text component comes back as a marker holding the path, so the failed
  // comparison says which path was wrong instead of crashing on a null pointer. The root itself
  // must not be null.
  static std::string TextOf(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
};

TEST_F(ComboMasterWindowsTest, TheSignLightsUpAtTheComboThatReachesTheTargetAndStaysLit) {
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  engine::GameObject* sign = ComboMasterInGameSignController::Create(hud, 1031, nullptr);
  ASSERT_NE(sign, nullptr);
  auto* controller = sign->GetComponent<ComboMasterInGameSignController>();
  // Comparing with an empty list, rather than asking for empty(), makes a failure print the paths
  // that the view did not find.
  EXPECT_EQ(controller->View().MissingPaths(), std::vector<std::string>{});
  EXPECT_EQ(controller->Target(), 12);
  // One controller takes the whole sequence, so its state carries over from step to step. 11 is
  // the last value below the target, 12 the first that lights the sign, and the second 12 and the
  // 30 must leave it lit.
  for (int longest : {0, 1, 11, 12, 12, 30}) {
    controller->OnAddCombo(longest, true);
    EXPECT_EQ(sui::Shown(sign->transform(), "__ComboEnabledState"), longest >= 12) << longest;
    // Both states are checked at every step, because a sign that showed the two together, or
    // neither, would pass a check of one alone.
    EXPECT_EQ(sui::Shown(sign->transform(), "__ComboDisabledState"), longest < 12) << longest;
  }
}

TEST_F(ComboMasterWindowsTest, TheDisplayHandsThePlayBackOnceItsAnimationEnds) {
  // A counter rather than a flag, so a callback that ran twice would fail the test as well.
  int resumed = 0;
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  engine::GameObject* display = ComboMasterBeforeGameDisplayController::Create(hud, 1031, [&] { ++resumed; });
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->GetComponent<ComboMasterBeforeGameDisplayController>()->View().MissingPaths(),
            std::vector<std::string>{});
  // The display has to show the level's own target from the configuration, without a frame being
  // stepped first.
  EXPECT_EQ(TextOf(display->transform(), "ComboMasterBeforeGameDisplay/MiddleGroup/ComboLayoutGroup/ComboGroup/"
                                         "ComboIconImage/__TargetComboQuantityText"),
            "12");
  // Brackets the end of the animation: after 60 frames, 1 s, the play is still held, and after 180
  // frames, 3 s, it has been handed back exactly once.
  Step(60);
  EXPECT_EQ(resumed, 0);
  Step(120);
  EXPECT_EQ(resumed, 1) << "the appear animation's last event";
}

TEST_F(ComboMasterWindowsTest, TheWidgetFillRunsFromATenthToJustUnderNineTenths) {
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  // The fill is 0.1 plus 0.79999995 times the share of the target. 0 spoons give 0.1. 9 spoons are
  // measured against the second chest's 10, so they give 0.1 + 0.72 = 0.82.
  for (auto [spoons, fill] : {std::pair{0u, 0.1f}, std::pair{9u, 0.1f + 0.79999995f * 9 / 10}}) {
    SetSpoons(spoons);
    engine::GameObject* widget = ComboMasterStartUiScheduleController::Open(group, 1031, nullptr, 3);
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(widget->GetComponent<ComboMasterStartUiScheduleController>()->GetProgress(false), fill) << spoons;
  }
  // Chest 1 is already opened and 10 spoons just reach chest 2, whose row is handed to Open. The
  // bar must then show that chest as full, about 0.9; measured against chest 3 it would be 10 of
  // 20, a fill of 0.5.
  M()->GetStorageActivityData().ChestIdList.Add(1);
  SetSpoons(10);
  engine::GameObject* full =
      ComboMasterStartUiScheduleController::Open(group, 1031, M()->GetChestConfigById(2), 3);
  EXPECT_FLOAT_EQ(full->GetComponent<ComboMasterStartUiScheduleController>()->GetProgress(false), 0.1f + 0.79999995f);
}

TEST_F(ComboMasterWindowsTest, TheRewardWindowOfAMissedSpoonClosesItselfAndTheWindowGoesOn) {
  SetSpoons(3);
  M()->SaveSpoonCount(1031, 5);  // below the target: no spoon
  int next = 0;
  // The chest argument is null because a combo of 5 opens none. That is the case in which the
  // window has to end by itself.
  auto* window = ComboMasterRewardController::Open([&] { ++next; }, 1031, 5, nullptr);
  ASSERT_NE(window, nullptr);
  Step(180);  // 3 s: the fail animation still shows the missed spoon
  EXPECT_EQ(next, 0);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(M()->GetResFolder() + "/ComboMasterReward"));
  // Another second brings the total to 4 s, so the window closes itself somewhere between 3 s and
  // 4 s.
  Step(60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(M()->GetResFolder() + "/ComboMasterReward"));
  // The callback gets two more frames after the close before it is counted, and it must have run
  // once.
  Step(2);
  EXPECT_EQ(next, 1);
}

TEST_F(ComboMasterWindowsTest, TheRewardWindowOfAnOpenedChestStaysUntilClaimed) {
  // One spoon short of chest 1. The combo of 12 reaches the target and earns the fifth, which is
  // why SaveSpoonCount returns a chest here.
  SetSpoons(4);
  const auto* chest = M()->SaveSpoonCount(1031, 12);
  ASSERT_NE(chest, nullptr);
  int next = 0;
  auto* window = ComboMasterRewardController::Open([&] { ++next; }, 1031, 12, chest);
  ASSERT_NE(window, nullptr);
  auto* text = window->transform()->Find("ComboMasterReward/__Slider/Fill Area/__QuantityText")->gameObject()
                   ->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "4/5") << "the bar starts where it stood before the level";
  // 300 frames are 5 s, longer than the 4 s in which the window of a missed spoon has closed
  // itself. A window still open now is waiting for the claim.
  Step(300);
  EXPECT_EQ(text->text(), "5/5");
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(M()->GetResFolder() + "/ComboMasterReward"));
  // The claim button is what lets the flow go on: the callback is expected only after this click.
  window->transform()->Find("ButtonGroup/__ClaimButton")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  Step(2);
  EXPECT_EQ(next, 1);
}

TEST_F(ComboMasterWindowsTest, TheDescriptionsFlagsStandAtTheirSpoonTargetsAndOpenedChestsHaveNone) {
  const std::string flags = "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage";
  // Reads a flag's x by its number in the layout, counted from 1. The flag must exist and carry a
  // RectTransform, because the result of the cast is used unchecked.
  auto x = [&](engine::Transform* root, int n) {
    return dynamic_cast<engine::RectTransform*>(root->Find(flags + std::to_string(n)))->anchoredPosition.x;
  };
  auto* window = ComboMasterProgressDescriptionController::Open();
  ASSERT_NE(window, nullptr);
  // The layout's flags 1 and 3 stand at -310 and 310: 5, 10 and 20 of 20 spoons.
  EXPECT_FLOAT_EQ(x(window->transform(), 1), -155.f);
  // Each x is -310 + 620 * target / 20, with 20 the last chest's target: 5 gives -155, 10 gives 0
  // and 20 gives 310. The flags therefore follow the configuration and not their places in the
  // layout.
  EXPECT_FLOAT_EQ(x(window->transform(), 2), 0.f);
  EXPECT_FLOAT_EQ(x(window->transform(), 3), 310.f);
  // The window is closed before the stored progress changes, so the next Open has to build its
  // flags from the new state.
  UIManager::Instance()->CloseWindow(M()->GetResFolder() + "/ComboMasterProgressDescription", true);
  Step();

  // 12 spoons lie past the targets 5 and 10, and both of those chests are marked opened. Chest 3
  // is the one left, so its bubble counts 12 of 20.
  SetSpoons(12);
  M()->GetStorageActivityData().ChestIdList.Add(1);
  M()->GetStorageActivityData().ChestIdList.Add(2);
  window = ComboMasterProgressDescriptionController::Open();
  engine::Transform* root = window->transform();
  EXPECT_FALSE(sui::Shown(root, flags + "1"));
  EXPECT_FALSE(sui::Shown(root, flags + "2"));
  // An ASSERT, because the text under this flag is read through unchecked pointers next.
  ASSERT_TRUE(sui::Shown(root, flags + "3"));
  auto* text = root->Find(flags + "3/ComboMasterScheduleBubble/__BackgroundButton/ScheduleGroup/__ScheduleText")
                   ->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "12/20");
  EXPECT_FALSE(sui::Shown(root, "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__AllFinishedText"));
  UIManager::Instance()->CloseWindow(M()->GetResFolder() + "/ComboMasterProgressDescription", true);
  Step();

  // The spoon count stays at 12, below chest 3's target of 20. The finished text therefore goes by
  // the list of opened chests and not by the count.
  M()->GetStorageActivityData().ChestIdList.Add(3);
  root = ComboMasterProgressDescriptionController::Open()->transform();
  EXPECT_TRUE(sui::Shown(root, "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__AllFinishedText"));
}

TEST_F(ComboMasterWindowsTest, TheWarningsButtonsCloseWithTheTweenThenRunTheirOneAction) {
  // leaves tells which of the two callbacks the button must run: true for the second one given to
  // Open, which counts left, false for the first, which counts stayed.
  struct Case {
    const char* button;
    bool leaves;
  };
  const std::string path = M()->GetResFolder() + "/ComboMasterDiscontinueWarning";
  // The title's close button counts as leaving, just like the exit button. Only the warning button
  // keeps the player in the level.
  for (const Case& c : {Case{"TitleGroup/__close", true}, Case{"BottomGroup/__ExitButton", true},
                        Case{"BottomGroup/__WarningButton", false}}) {
    SCOPED_TRACE(c.button);
    // Declared inside the loop so that each button starts from zero and the counts below belong to
    // it alone.
    int stayed = 0, left = 0;
    auto* warning = ComboMasterDiscontinueWarningController::Open([&] { ++stayed; }, [&] { ++left; }, nullptr, "quit");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->View().MissingPaths(), std::vector<std::string>{});
    Step();
    auto* button = warning->transform()->Find(std::string("ComboMasterDiscontinueWarning/") + c.button)->gameObject()
                       ->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    button->onClick.Invoke();  // a second tap while it closes answers nothing more
    // Two frames after the taps neither callback may have run: the action waits for the close
    // tween.
    Step(2);
    EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(path)) << "the close tween still plays";
    EXPECT_EQ(stayed + left, 0);
    // Half a second is 30 frames, enough for the tween to end. The window must then be gone and
    // one callback must have run once, in spite of the two taps.
    Seconds(0.5);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(path));
    EXPECT_EQ(left, c.leaves ? 1 : 0);
    EXPECT_EQ(stayed, c.leaves ? 0 : 1);
  }
}

TEST_F(ComboMasterWindowsTest, OnANotchedIPhoneTheDisplayLaysItselfOutOnceAfterItsFirstFrame) {
  // The pass without a notch is the control: the same steps must send no orientation event at all.
  for (bool notched : {false, true}) {
    SCOPED_TRACE(notched);
    CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(notched);
    int layouts = 0;
    // The display asks for a new layout by sending this event, so counting the event counts the
    // layouts.
    const auto token =
        EventDispatcher::Instance()->AddEventListener("SCREEN_ORIENTATION_CHANGED", [&](BaseEvent&) { ++layouts; });
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    ASSERT_NE(ComboMasterBeforeGameDisplayController::Create(hud, 1031, [] {}), nullptr);
    // Three frames are 0.05 s, still inside the 0.1 s delay, so both passes must read zero here.
    Step(3);
    EXPECT_EQ(layouts, 0) << "not before the end of the frame plus 0.1 s";
    // 12 more frames bring the total to 0.25 s, past the delay, and the notched pass must have
    // sent its one event.
    Seconds(0.2);
    EXPECT_EQ(layouts, notched ? 1 : 0);
    // A further second shows that the event is not sent again, on each frame or on a timer.
    Seconds(1);
    EXPECT_EQ(layouts, notched ? 1 : 0);
    // The listener holds a reference to this pass's counter, so it has to come off before the
    // counter goes out of scope.
    EventDispatcher::Instance()->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", token);
    engine::Destroy(hud);
    Step();
  }
  // The override is static and outlives the test, so it is put back for the tests that follow.
  CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(false);
}

TEST_F(ComboMasterWindowsTest, TheWidgetOfANewChestChangesItsTextAsTheFillStartsAndExchangesAt1point6Seconds) {
  // The fifth spoon opens chest 1, so the widget is given a chest to celebrate and starts from the
  // count before it, 4 of 5.
  SetSpoons(4);
  const auto* chest = M()->SaveSpoonCount(1031, 12);
  ASSERT_NE(chest, nullptr);
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  engine::GameObject* widget = ComboMasterStartUiScheduleController::Open(group, 1031, chest, 3);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->GetComponent<ComboMasterStartUiScheduleController>()->View().MissingPaths(),
            std::vector<std::string>{});
  const std::string text = "ComboMasterStartUiSchedule/ProgressGroup/__ProgressText";
  auto* animator = widget->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  Step();
  EXPECT_EQ(TextOf(widget->transform(), text), "4/5");
  // Now 43 frames in, about 0.72 s: the fill has not started and the old text must still stand.
  Seconds(0.7);
  EXPECT_EQ(TextOf(widget->transform(), text), "4/5");
  // 52 frames, about 0.87 s. The text must have changed by now, which places the start of the fill
  // between 0.72 s and 0.87 s.
  Seconds(0.15);
  EXPECT_EQ(TextOf(widget->transform(), text), "5/5") << "the text changes when the fill starts";
  // 91 frames, about 1.52 s, just short of the routine's end. The exchange animation must not have
  // begun.
  Seconds(0.65);
  EXPECT_FALSE(animator->IsInState("Schedule_exchange"));
  // 100 frames, about 1.67 s, so the two checks close in on 1.6 s from both sides. A change to the
  // routine's timing has to keep the text and the exchange within these gaps.
  Seconds(0.15);
  EXPECT_TRUE(animator->IsInState("Schedule_exchange")) << "the routine ends at 1.6 s";
}

TEST_F(ComboMasterWindowsTest, TheRewardWindowCarriesTheSignAndItsRewardIconsTakeTheirNativeSize) {
  SetSpoons(4);
  const auto* chest = M()->SaveSpoonCount(1031, 12);
  ASSERT_NE(chest, nullptr);
  auto* window = ComboMasterRewardController::Open([] {}, 1031, 12, chest);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->View().MissingPaths(), std::vector<std::string>{});
  // The sign has a view of its own inside the window's view, and its misses are checked separately
  // from the window's.
  EXPECT_EQ(window->View().Sign.MissingPaths(), std::vector<std::string>{});
  engine::Transform* root = window->transform();
  auto* sign = root->Find("ComboMasterInGameSign")->gameObject()->GetComponent<ComboMasterInGameSignController>();
  ASSERT_NE(sign, nullptr) << "the window adds the sign component";
  EXPECT_EQ(sign->View().MissingPaths(), std::vector<std::string>{});
  EXPECT_EQ(sign->Target(), 12);
  // The level's combo of 12 equals the target, so the sign has to be lit as soon as the window
  // opens, with no frame stepped.
  EXPECT_TRUE(sui::Shown(root, "ComboMasterInGameSign/__ComboEnabledState"));
  EXPECT_FALSE(sui::Shown(root, "ComboMasterInGameSign/__ComboDisabledState"));
  EXPECT_EQ(TextOf(root, "ComboMasterInGameSign/__ComboEnabledState/ComboIconImage/__TargetComboQuantityText"), "12");
  // Cells 1 and 2 carry chest 1's two rewards. Each image must have taken the size of the sprite
  // it now shows, not the size the layout gave it.
  for (int cell : {1, 2}) {
    const std::string image = "ComboMasterReward/__RewardGroup/__Reward" + std::to_string(cell) + "/__Image";
    auto* rect = dynamic_cast<engine::RectTransform*>(root->Find(image));
    ASSERT_NE(rect, nullptr);
    auto* picture = rect->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    const engine::Vector2 size = rect->sizeDelta;
    EXPECT_FLOAT_EQ(size.x, picture->sprite()->size.x) << cell;
    EXPECT_FLOAT_EQ(size.y, picture->sprite()->size.y) << cell;
  }
  // Chest 1 has two rewards, so the third cell has nothing to show and must be hidden.
  EXPECT_FALSE(sui::Shown(root, "ComboMasterReward/__RewardGroup/__Reward3"));
}

TEST_F(ComboMasterWindowsTest, TheSharePictureHidesEmptySlotsAndLeavesFilledOnesAsTheLayoutHasThem) {
  // The picture is not opened through UIManager: the test builds the layout, adds the controller
  // and later destroys the object itself.
  engine::GameObject* picture = engine::Resources::InstantiateLayout("UI/" + M()->GetResFolder() + "/ComboMasterShare");
  ASSERT_NE(picture, nullptr);
  auto* share = picture->AddComponent<ComboMasterShareController>();
  EXPECT_EQ(share->View().MissingPaths(), std::vector<std::string>{});
  const std::string group = "ComboMasterShare/__RewardGroup/__Reward";
  // Slot 1 has a reward in chest 1, yet it is switched off by hand first. Refresh may hide a slot
  // that has no reward but must not switch a filled one on, so this slot has to stay hidden.
  picture->transform()->Find(group + "1")->gameObject()->SetActive(false);  // the layout's own choice
  share->Refresh(M()->GetChestConfigById(1));
  EXPECT_FALSE(sui::Shown(picture->transform(), group + "1"));
  EXPECT_TRUE(sui::Shown(picture->transform(), group + "2"));
  EXPECT_EQ(TextOf(picture->transform(), group + "2/__Text"), "100");
  // Chest 1 fills two of the six slots, so slots 3 to 6 must all be hidden.
  for (int slot = 3; slot <= 6; ++slot) EXPECT_FALSE(sui::Shown(picture->transform(), group + std::to_string(slot)));
  engine::Destroy(picture);
}

// Each cell shows its own reward's icon from the rewards table, whatever the
// kind; a row without a picture name does not keep the icon the cell showed.
TEST_F(ComboMasterWindowsTest, EachRewardCellShowsItsOwnRewardsIconFromTheRewardsTable) {
  struct Kind {
    int id;
    int type;
    const char* image;
  };
  const std::vector<Kind> kinds = {{1, 1, "icon_gem"},                  // currency
                                   {2, 2, "icon_coin_world1"},          // currency
                                   {11, 5, "icon_boost_supercook"},     // boost
                                   {5001, 7, "icon_album_card"},        // card
                                   {22, 9, "icon_unlimited_supercook"}, // timed item
                                   {30, 5, ""}};                        // a row without a picture
  Config::Rows<Config::RewardsConfig> rows;
  for (const Kind& k : kinds) {
    auto row = std::make_shared<Config::RewardsConfig>();
    row->Id = k.id;
    row->Type = k.type;
    row->Image = k.image;
    rows.push_back(row);
  }
  // Replaces the fixture's two rows, so the icons checked below can only come from the rows listed
  // here.
  GameConfigManager::Instance()->RewardsConfigs = rows;
  engine::GameObject* picture = engine::Resources::InstantiateLayout("UI/" + M()->GetResFolder() + "/ComboMasterShare");
  ASSERT_NE(picture, nullptr);
  auto* share = picture->AddComponent<ComboMasterShareController>();
  const std::string group = "ComboMasterShare/__RewardGroup/__Reward";
  // A slot without an image gives a marker text, which cannot be mistaken for the empty name
  // expected of the last slot.
  auto spriteOf = [&](int slot) {
    engine::Transform* t = picture->transform()->Find(group + std::to_string(slot) + "/__Image");
    auto* image = t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
    return image ? image->SpriteName() : "<no image in slot " + std::to_string(slot) + ">";
  };
  // First fills all six slots with reward 1, the gem, so that every slot holds a known icon before
  // the mixed chest arrives.
  Config::ComboMasterActivityChestConfig gems;
  gems.RewardType = std::vector<int>(6, 1);
  gems.RewardCount = std::vector<int>(6, 5);
  share->Refresh(&gems);
  // Proves that slot 6 really showed the gem. Without this, an empty slot at the end could mean
  // that it had never been filled.
  ASSERT_EQ(spriteOf(6), "icon_gem");
  Config::ComboMasterActivityChestConfig mixed;
  std::vector<int> ids;
  // The ids go in table order, so kinds[i] lands in slot i + 1; reward 30, the row without a
  // picture, comes last, in slot 6.
  for (const Kind& k : kinds) ids.push_back(k.id);
  mixed.RewardType = ids;
  mixed.RewardCount = std::vector<int>(ids.size(), 3);
  share->Refresh(&mixed);
  for (size_t i = 0; i < kinds.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    EXPECT_EQ(spriteOf(slot), kinds[i].image) << "slot " << slot << ", reward " << kinds[i].id;
  }
  engine::Destroy(picture);
}

// The notice, the rules and the progress reach their children through their views: each
// binds its whole layout with the root moved to its local zero; a child the
// layout lacks fails the bind naming the layout and the path.
TEST_F(ComboMasterWindowsTest, TheNoticeTheRulesAndTheProgressBindTheirLayoutsAndAMissingChildFailsTheBind) {
  using testsupport::WindowOn;
  const std::string tip5 =
      "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/"
      "__ComboMasterProgressTipReward/Root/__rewards/__Tip5";
  const std::string flag2 = "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2";
  // Each case gives the layout's name, how to bind it, the child to take out, and every path that
  // must then be missing. Taking out a parent loses the bound children below it too, so the help
  // panel also costs its timer text.
  const std::vector<testsupport::WindowCase> cases = {
      {"ComboMasterNotice", WindowOn<ComboMasterNoticeController>("UI/ComboMaster/ComboMasterNotice"),
       "ComboMasterNotice/UI_BOTTOM/__PlayButton", {"ComboMasterNotice/UI_BOTTOM/__PlayButton"}},
      // The panel goes with the timer under it.
      {"ComboMasterHelp", WindowOn<ComboMasterHelpController>("UI/ComboMaster/ComboMasterHelp"), "ComboMasterHelp",
       {"ComboMasterHelp", "ComboMasterHelp/TitleGroup/TimerGroup/__TimerText"}},
      // A chest's flag goes with its own view.
      {"ComboMasterProgressDescription",
       WindowOn<ComboMasterProgressDescriptionController>("UI/ComboMaster/ComboMasterProgressDescription"), flag2,
       {flag2}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);

  // The flags, their tips and the tips' cells bind where they stand, each
  // through its own view: what a flag's layout lacks is that view's miss.
  struct Nested {
    // removed is the child taken out of the window's layout and part picks the nested view that
    // should notice. layout is the name under which that view reports, and missing holds paths
    // relative to that view, not to the window.
    std::string removed;
    std::function<const CodeGenView&(const ComboMasterProgressDescriptionView&)> part;
    std::string layout;
    std::vector<std::string> missing;
  };
  const std::string bubble = "ComboMasterScheduleBubble/__BackgroundButton";
  const std::string flag3 = "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3";
  // One case for each depth: a flag, the flag's tip and a cell of the tip. The arrays count from 0
  // and the layout from 1, so Flags[1] is __percentFlagImage2 and Cells[4] is __Tip5.
  const std::vector<Nested> nested = {
      {flag2 + "/" + bubble, [](const auto& v) -> const CodeGenView& { return v.Flags[1]; }, "ComboMasterProgressDescription/" + flag2,
       {bubble, bubble + "/__BoxOpenState", bubble + "/__BoxCloseState", bubble + "/ScheduleGroup/__ScheduleText"}},
      {tip5, [](const auto& v) -> const CodeGenView& { return v.Flags[2].TipView; },
       "ComboMasterProgressDescription/" + flag3 + "/ComboMasterProgressTipReward",
       {"__ComboMasterProgressTipReward/Root/__rewards/__Tip5"}},
      {tip5 + "/__Text", [](const auto& v) -> const CodeGenView& { return v.Flags[2].TipView.Cells[4]; },
       "ComboMasterProgressDescription/" + tip5, {"__Text"}},
  };
  for (const Nested& c : nested) {
    SCOPED_TRACE(c.removed);
    testsupport::WindowBind out = testsupport::BindLayout(
        "UI/ComboMaster/ComboMasterProgressDescription", c.removed, true,
        [&c](engine::GameObject* go, testsupport::WindowBind& result) {
          auto* window = go->AddComponent<ComboMasterProgressDescriptionController>();
          // The controller is added straight to the layout and not opened, so the test has to set
          // the window up before it reads the view.
          window->SetUpWindow();
          // Records the misses of the nested view in place of the window's own. The check after it
          // shows that the window's view stays complete, so a miss is reported only where it
          // belongs.
          testsupport::Record(c.part(window->view()), result);
          EXPECT_EQ(window->view().MissingPaths(), std::vector<std::string>{}) << "the window's own children are all there";
        });
    EXPECT_EQ(out.missing, c.missing);
    // The log is searched for the first missing path only; the complete list is compared just
    // above.
    const std::string lacked = c.missing.front();
    EXPECT_TRUE(out.log->Contains(testsupport::WindowBind::Lacks(c.layout, lacked)));
  }
  // The counterpart to the cases above: every flag, tip and cell view must bind without a miss,
  // and the log must hold no line about a lacking child.
  const testsupport::WindowBind whole = testsupport::BindLayout(
      "UI/ComboMaster/ComboMasterProgressDescription", "", true, [](engine::GameObject* go, testsupport::WindowBind&) {
        auto* window = go->AddComponent<ComboMasterProgressDescriptionController>();
        window->SetUpWindow();
        for (const auto& flag : window->view().Flags) {
          EXPECT_EQ(flag.MissingPaths(), std::vector<std::string>{});
          EXPECT_EQ(flag.TipView.MissingPaths(), std::vector<std::string>{});
          for (const auto& cell : flag.TipView.Cells) EXPECT_EQ(cell.MissingPaths(), std::vector<std::string>{});
        }
      });
  EXPECT_FALSE(whole.log->Contains("lacks"));
}

TEST_F(ComboMasterWindowsTest, TheLobbyButtonBindsItsLayoutShowsTheTimeLeftAndOpensTheProgress) {
  const std::string b = "__ComboMasterButton";
  auto setUp = [](const std::string& removed) {
    return testsupport::BindLayout("UI/ComboMaster/ComboMasterButton", removed, false,
                                   [](engine::GameObject* go, testsupport::WindowBind& out) {
                                     // The view is read right after AddComponent, with no set-up
                                     // call between, so the button has to bind its children while
                                     // it is being added.
                                     testsupport::Record(go->AddComponent<ComboMasterButtonController>()->view(), out);
                                   });
  };
  // Taking out the normal group also loses the two description texts under it, so three paths are
  // expected to be missing.
  testsupport::ExpectBindsWholeAndFailsWithout(
      {"ComboMasterButton", setUp, b + "/StateGroup/__NormalGroup",
       {b + "/StateGroup/__NormalGroup", b + "/StateGroup/__NormalGroup/NormalImage/__DescriptionText1",
        b + "/StateGroup/__NormalGroup/NormalImage/__DescriptionText2"}});

  engine::GameObject* list = engine::GameObject::Create("ButtonList");
  ComboMasterButtonController* button = ComboMasterButtonController::Create(list->transform());
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->view().__TimerText);
  // No frame is stepped after Create, so the time left has to be written while the button is being
  // set up.
  EXPECT_EQ(button->view().__TimerText->text(), M()->GetActivityLeftTimeString());
  // A click on the bound button must open the progress window within one frame.
  button->view().__ComboMasterButton->onClick.Invoke();
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(M()->GetResFolder() + "/ComboMasterProgressDescription"));
  engine::Destroy(list);
}

}  // namespace
}  // namespace Corvane
