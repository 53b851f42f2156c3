// The Easter event in its levels: the level role on map 98, the bell counter,
// the leave warning, the completed window (result saved first, buttons locked
// until the egg counter and the piggy-bank step are done), the failed and
// retry windows ("GameReset" with each boost once) and the pause window.
#include <gtest/gtest.h>

#include "Easter2020Fixture.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/level/ActivityUtils.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/helpers/GameHelper.h"
#include "level/ui/PauseController.h"
#include "ui/UIManager.h"

namespace easter2020test {
namespace {

// An opened event of the kind that takes part in every level.
class JoinEveryLevel final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override {
    return static_cast<CorvaneKit::Storage::EActivityType>(18);
  }
  bool IsActivityOpened() const override { return true; }
  ActivityModelInterface* Model() override { return nullptr; }
  ActivityConfigManagerInterface* ConfigManager() override { return nullptr; }
};

class Easter2020LevelTest : public Easter2020Fixture {
 protected:
  void TearDown() override {
    level.reset();
    ActivityUtils::ResetForTests();
    Easter2020Fixture::TearDown();
  }
  // Event level `n` (map 98's level 9801n), prepared as the level hooks do.
  LevelCollection& Level(int n = 1) {
    level = std::make_unique<LevelCollection>(98010 + n, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, n,
                                              M().ActivityType, false);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    EXPECT_TRUE(ActivityUtils::PrepareActivity(level.get()));
    return *level;
  }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  template <class W>
  static W* Open() {
    return UIManager::Instance()->GetUIWindow<W>();
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Easter2020LevelTest, TheEventLevelIsPlayedOnMap98AndCollectsBells) {
  LevelCollection& lc = Level();
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_EASTER");
  EXPECT_TRUE(lc.IsCollectionActivity["OPS_EVENT_TYPE_EASTER"]);
  int mapId = 0;
  std::shared_ptr<const MapConfigSet> set;
  ASSERT_TRUE(ActivityUtils::InitMapIdAndMapConfig(&lc, mapId, set));
  EXPECT_EQ(mapId, 98);

  engine::GameObject* hud = engine::GameObject::Create("Xmas");
  engine::GameObject* widget = ActivityUtils::CreateGameUI(&lc, hud, M().ActivityType);
  ASSERT_NE(widget, nullptr);
  auto* counter = widget->GetComponent<Easter2020GameUIController>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->ShownCount(), "0");
  lc.AddCurrentActivityCount(M().ActivityType, 9);
  counter->SetData(9, {0, 0});
  Seconds(0.5);
  EXPECT_EQ(counter->ShownCount(), "0") << "the first icon lands after 0.7 s";
  Seconds(0.3);
  EXPECT_EQ(counter->ShownCount(), "9");
  for (auto [count, icons] : {std::pair{0, 2}, {1, 2}, {4, 4}, {9, 6}})
    EXPECT_EQ(Easter2020GameUIController::IconCount(count), icons);
  engine::Destroy(hud);
}

TEST_F(Easter2020LevelTest, QuittingWarnsOnlyWhenTheLevelCollectedBells) {
  LevelCollection& lc = Level();
  int left = 0, stayed = 0;
  EXPECT_FALSE(LevelUiServices::Events().TryEventWarning(&lc, [&] { ++stayed; }, [&] { ++left; }, "quit"));
  lc.LevelResult->CurrentActivityCount["OPS_EVENT_TYPE_EASTER"] = 3;
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, [&] { ++stayed; }, [&] { ++left; }, "quit"));
  auto* warning = Open<Easter2020DiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  for (const char* path : {"ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText",
                           "ROOT/TextGroup/__GetRewardDescriptionText"}) {
    engine::GameObject* text = warning->gameObject()->Find(path);
    ASSERT_TRUE(text && text->GetComponent<engine::Text>()) << path;
    EXPECT_FALSE(text->GetComponent<engine::Text>()->text().empty()) << path;
  }
  EXPECT_EQ(warning->gameObject()
                ->Find("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText")
                ->GetComponent<engine::Text>()
                ->text(),
            "3");
  warning->OnContinueClick();
  Seconds(1);
  EXPECT_EQ(stayed, 1);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP).size(), 1u);
}

TEST_F(Easter2020LevelTest, TheCompletedWindowSavesFirstAndKeepsItsButtonsLockedForASecond) {
  now = kStart + 3'600'001;  // the multiplier runs
  LevelCollection& lc = Level();
  lc.AddCurrentActivityCount(M().ActivityType, 4);
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  EXPECT_EQ(M().Bell(), 5 + 8) << "saved before anything is shown";
  EXPECT_TRUE(Record().LevelResult.ContainsKey("1"));
  auto* window = Open<EventLevelCompletedController>();
  ASSERT_NE(window, nullptr);
  auto* root = window->gameObject();
  EXPECT_EQ(root->Find("LevelCompletedUI/UI/MiddleBG/Target/TargetActivityCurrency/__Text")
                ->GetComponent<engine::Text>()->text(), "4") << "the level's bells, not multiplied";
  EXPECT_TRUE(root->Find("LevelCompletedUI/UI/MiddleBG/Target/TargetActivityCurrency/__MultipleState")->ActiveSelf());
  EXPECT_TRUE(window->ButtonsLocked());
  window->OnClickNext();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020LevelCompletedUI"))
      << "locked buttons do nothing";
  Seconds(0.9);
  EXPECT_TRUE(window->ButtonsLocked());
  Seconds(0.2);
  Step(3);
  EXPECT_FALSE(window->ButtonsLocked());
  auto counters = root->GetComponentsInChildren<Easter2020FloatingObjectController>(true);
  ASSERT_EQ(counters.size(), 1u);
  Seconds(1.6);
  EXPECT_EQ(counters.front()->ShownText(), "1/3") << "one won of the first egg's three";
}

// Records the level restarts.
struct ResetRecorder {
  ResetRecorder() { GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameReset, this, &ResetRecorder::On); }
  ~ResetRecorder() { GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameReset, this, &ResetRecorder::On); }
  void On(std::vector<BoostTypeEnum> b, std::vector<BoostTypeEnum> f) {
    used = std::move(b);
    free = std::move(f);
    ++count;
  }
  std::vector<BoostTypeEnum> used, free;
  int count = 0;
};

// A streak that grants super cook twice and combo time.
class StreakBuffs final : public ILevelUiEvents {
 public:
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override {
    return {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_AddComboTime, BoostTypeEnum::E_SupperCook};
  }
};

TEST_F(Easter2020LevelTest, ARetryRestartsTheLevelWithEachBoostOnce) {
  StreakBuffs streak;
  LevelUiServices::AddEvents(&streak);
  EnergyModel::Instance()->AddEnergy(1, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Free);
  LevelCollection& lc = Level();
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<EventLevelFailedController>();
  ASSERT_NE(failed, nullptr);
  failed->OnClickRetry();
  Step();
  auto* retry = Open<EventLevelRetryController>();
  ASSERT_NE(retry, nullptr);
  ResetRecorder reset;
  retry->OnPlayClick();
  LevelUiServices::RemoveEvents(&streak);
  EXPECT_EQ(reset.count, 1);
  EXPECT_EQ(reset.used, (std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_AddComboTime}));
  EXPECT_TRUE(reset.free.empty());
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020StartUI"));
}

TEST_F(Easter2020LevelTest, ARetryWithoutEnergyOffersEnergyAndStaysOpen) {
  LevelCollection& lc = Level();
  auto* retry = EventLevelRetryController::Open(Easter2020LevelWindows::Setup(), &lc);
  ASSERT_NE(retry, nullptr);
  ResetRecorder reset;
  retry->OnPlayClick();
  EXPECT_EQ(reset.count, 0);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020StartUI"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/BuyEnergy"));
}

TEST_F(Easter2020LevelTest, PauseUsesTheCommonPauseOnTheEventsLayoutAndExitAsksForTheMainWindow) {
  LevelCollection& lc = Level();
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Open<PauseController>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020Pause"));
  EXPECT_TRUE(Easter2020LevelWindows::Open(ActivityLevelWindow::Exit, &lc));
  EXPECT_TRUE(M().mNeedOpenEaster);
}

// Exit on the event's pause asks the quit warnings, then the quit window: with
// no bells collected nothing warns, so the quit window opens at once.
TEST_F(Easter2020LevelTest, ExitOnThePauseOpensTheQuitWindow) {
  LevelCollection& lc = Level();
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Open<PauseController>();
  ASSERT_NE(pause, nullptr);
  pause->OnClickExit();
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Exit"));
}

}  // namespace
}  // namespace easter2020test

namespace easter2020test {
namespace {

TEST_F(Easter2020LevelTest, AnEventThatJoinsEveryLevelLeavesTheEasterLevelToEaster) {
  auto joiner = std::make_shared<JoinEveryLevel>();
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Thanksgiving, joiner);
  Level();
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_EASTER");
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Thanksgiving, nullptr);
}

}  // namespace
}  // namespace easter2020test
