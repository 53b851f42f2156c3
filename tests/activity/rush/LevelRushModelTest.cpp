// The level rush with its switch closed: the 04:00 boundary, the group
// choice, the red timer, and a round held in a save playing out (its cards
// play, an expired round fails once, no new round starts).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "activity/rush/LevelRushModel.h"
#include "activity/rush/RushInstall.h"
#include "activity/rush/LevelRushWindows.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/AssetConfigController.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/tips/TipRewardController.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "storage/StorageCook.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "storage/StorageRushRecords.h"
#include "support/engine/WorldTest.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

namespace Corvane {
namespace {

constexpr int64_t kLevelRushHour = 3'600'000;
constexpr int64_t kLevelRushDay = LevelRushModel::kDayMs;

class LevelRushModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    LevelRushModel::SetClockForTests([this] { return now; });
    ASSERT_TRUE(LevelRushModel::Tables().InitFromText(R"({
      "mainconfig": [{"Id": 1, "UserGroupId": 1, "StarTarget": 5, "TimeLimit": 3600}],
      "usergroup": [{"Id": 1, "MinBank": -1, "MaxBank": -1, "MinLevel": -1, "MaxLevel": -1}],
      "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "BonusType": 1, "BonusCount": 5}],
      "extracard": [{"Id": 1, "ShopId": 161, "BonusType": [1,1,1,1], "BonusCount": [1,1,1,1], "BonusWeight": [1,1,1,1]}],
      "cardinfo": [{"Id": 1, "Type": 1}, {"Id": 2, "Type": 1}, {"Id": 3, "Type": 1}, {"Id": 4, "Type": 1},
                   {"Id": 5, "Type": 1}, {"Id": 6, "Type": 2}],
      "passlevelreward": [{"Id": 1, "RewardId": [2, 2, 3], "RewardCount": [10, 5]},
                          {"Id": 2, "RewardId": [4], "RewardCount": [99]}]})"));
  }
  void TearDown() override {
    LevelRushModel::SetClockForTests(nullptr);
    LevelRushModel::SetSwitchOpenForTests(false);
    WorldTest::TearDown();
  }
  static LevelRushModel* M() { return LevelRushModel::Instance(); }
  static LevelRushModel::Record& R() { return M()->GetStorageActivityData(); }
  // A saved round of config 1 that began at `start`.
  void SavedRound(uint64_t start, int stars, bool claimed) {
    R().LevelRushConfigId.Set(1);
    R().LevelRushActiveTime.Set(start);
    R().Stars.Set(stars);
    R().Claimed.Set(claimed);
  }
  uint64_t now = 1'700'000'000'000;
};

TEST_F(LevelRushModelTest, TheResetComesAtTheFirstFourOClockAfterTheRoundBegan) {
  const int64_t today = 1'700'000'000'000;  // "today 04:00"
  struct Case {
    const char* what;
    int64_t begin;
    int64_t expected;
  } cases[] = {
      {"no round: today's boundary", 0, today},
      {"began at 02:00 today: the same day", today - 2 * kLevelRushHour, today},
      {"began at 10:00 today: the next day", today + 6 * kLevelRushHour, today + kLevelRushDay},
      {"began three days ago at 10:00: the day after it, in the past", today - 3 * kLevelRushDay + 6 * kLevelRushHour,
       today - 2 * kLevelRushDay},
      {"began exactly at a boundary long ago", today - 5 * kLevelRushDay, today - 5 * kLevelRushDay},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelRushModel::NextResetAfter(static_cast<uint64_t>(c.begin), today), c.expected) << c.what;
}

TEST_F(LevelRushModelTest, GroupsTryTheLaterRowsBeforeTheFirst) {
  using G = Config::LevelRush::UserGroup;
  const std::vector<G> groups = {{1, -1, -1, -1, -1}, {2, 0, 100, -1, -1}, {3, 100, -1, 1031, -1}};
  struct Case {
    int64_t value;
    int level;
    int group;
  } cases[] = {
      {50, 1011, 2},   // the second row, before the open first
      {100, 1011, 1},  // MaxBank is exclusive: only the first row matches
      {100, 1031, 3},  // the third row, though the first matches too
      {5000, 2000, 3},
  };
  for (const Case& c : cases) {
    const G* g = LevelRushModel::PickUserGroup(groups, c.value, c.level);
    ASSERT_NE(g, nullptr) << c.value;
    EXPECT_EQ(g->Id, c.group) << c.value << " " << c.level;
  }
  EXPECT_EQ(LevelRushModel::PickUserGroup({}, 1, 1), nullptr);
  EXPECT_EQ(LevelRushModel::PickUserGroup({{1, 10, -1, -1, -1}}, 1, 1), nullptr);
}

TEST_F(LevelRushModelTest, TheTimerTurnsRedAtHalfAnHourLessAMillisecond) {
  EXPECT_FALSE(LevelRushTimerIsRed(1'800'000));
  EXPECT_TRUE(LevelRushTimerIsRed(1'799'999));
  EXPECT_TRUE(LevelRushTimerIsRed(0));
}

TEST_F(LevelRushModelTest, NoRoundStartsWhileTheSwitchIsClosed) {
  M()->LevelPassed = true;
  M()->UpdateActivityState();
  EXPECT_EQ(R().LevelRushConfigId.Get(), 0);
  EXPECT_FALSE(M()->IsActivityOpened());
  EXPECT_FALSE(M()->ShouldNotice(false));
}

// With the switch open: a completed level starts a round for the player's
// group when the unpassed levels reach its target; too few wait an hour.
TEST_F(LevelRushModelTest, WithTheSwitchOpenACompletedLevelStartsARoundForThePlayersGroup) {
  LevelRushModel::SetSwitchOpenForTests(true);
  auto tables = [](int starTarget, int minBank) {
    ASSERT_TRUE(LevelRushModel::Tables().InitFromText(
        R"({"mainconfig": [{"Id": 7, "UserGroupId": 1, "StarTarget": )" + std::to_string(starTarget) +
        R"(, "TimeLimit": 3600}], "usergroup": [{"Id": 1, "MinBank": )" + std::to_string(minBank) +
        R"(, "MaxBank": -1, "MinLevel": -1, "MaxLevel": -1}]})"));
  };
  int updates = 0;
  auto* bus = EventDispatcher::Instance();
  const auto token = bus->AddEventListener(ActivityUpdateEvent::kName, [&](BaseEvent&) { ++updates; });
  // No unpassed levels are loaded here: the player can still get 0 stars.
  ASSERT_EQ(M()->GetUserCanGetStars(), 0);

  tables(0, -1);
  M()->UpdateActivityState();
  EXPECT_EQ(R().LevelRushConfigId.Get(), 0) << "no level completed yet";

  M()->LevelPassed = true;
  tables(0, 1'000'000);  // no group holds this player
  M()->UpdateActivityState();
  EXPECT_EQ(R().LevelRushConfigId.Get(), 0);
  EXPECT_EQ(M()->Tick(), 0.f) << "tried again a second later";
  EXPECT_EQ(M()->GetLevelRushUserGroupConfig(0, 1011), nullptr);

  tables(1, -1);  // one star more than the levels left
  EXPECT_FALSE(M()->IsUnlockByLevel());
  M()->UpdateActivityState();
  EXPECT_EQ(R().LevelRushConfigId.Get(), 0);
  EXPECT_EQ(M()->Tick(), LevelRushModel::kRetryTick);

  tables(0, -1);  // exactly the levels left: a round starts, the notice is not offered
  EXPECT_FALSE(M()->IsUnlockByLevel());
  R().Round.Set(3);
  R().Stars.Set(4);
  R().PopedFailed.Set(true);
  R().Rewards.Set(1, 2);
  M()->UpdateActivityState();
  EXPECT_EQ(R().LevelRushConfigId.Get(), 7);
  EXPECT_EQ(R().LevelRushActiveTime.Get(), now);
  EXPECT_EQ(R().Stars.Get(), 0);
  EXPECT_FALSE(R().Claimed.Get());
  EXPECT_FALSE(R().PopedFailed.Get());
  EXPECT_EQ(R().Round.Get(), 4);
  EXPECT_EQ(R().Rewards.Count(), 0);
  EXPECT_TRUE(M()->IsActivityOpened());
  Step();
  EXPECT_EQ(updates, 1);
  M()->UpdateActivityState();  // a running round starts nothing more
  EXPECT_EQ(R().Round.Get(), 4);
  bus->RemoveEventListener(ActivityUpdateEvent::kName, token);
}

TEST_F(LevelRushModelTest, AReachedTargetClaimsTheRoundWithAnEmptyRewardSet) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  SavedRound(now - 1000, 4, false);
  int closed = 0;
  EXPECT_FALSE(M()->CheckClaimReward([&] { ++closed; })) << "one star short";
  R().Stars.Set(5);
  ASSERT_TRUE(M()->CheckClaimReward([&] { ++closed; }));
  EXPECT_TRUE(R().Claimed.Get());
  EXPECT_TRUE(M()->IsCardsActived());
  EXPECT_TRUE(M()->GetRewards(*M()->GetActiveLevelRushConfig()).empty());
  EXPECT_NE(UIManager::Instance()->GetUIWindow<LevelRushRewardController>(LevelRushRewardController::kPath), nullptr);
  EXPECT_FALSE(M()->CheckClaimReward([&] { ++closed; })) << "claimed once";
}

// The lobby button binds its layout and shows the card group instead of the
// timer while the cards play; the notice keeps its time left and its gift box
// shows the pass-level reward as a tip.
TEST_F(LevelRushModelTest, TheButtonShowsTheCardsAndTheNoticesGiftBoxShowsItsReward) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  SavedRound(now - 1000, 5, true);
  engine::GameObject* list = engine::GameObject::Create("List");
  auto* button = LevelRushButtonController::Create(list->transform());
  ASSERT_NE(button, nullptr);
  const auto& v = button->view();
  EXPECT_TRUE(v.MissingPaths().empty());
  ASSERT_TRUE(v.__CardGroupTransform && v.__TimerGroupTransform && v.__ScratchCardIconImageImage);
  EXPECT_TRUE(v.__CardGroupTransform->gameObject()->ActiveSelf());
  EXPECT_TRUE(v.__ScratchCardIconImageImage->gameObject()->ActiveSelf());
  EXPECT_FALSE(v.__TimerGroupTransform->gameObject()->ActiveSelf());
  auto* icon = LevelRushIconController::Create(list);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->view().MissingPaths().empty());

  auto* notice = LevelRushNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  // Its timer text (in a group the layout hides) keeps the time left.
  ASSERT_TRUE(notice->view().__TimerTextTextMesh);
  Step();
  EXPECT_EQ(notice->view().__TimerTextTextMesh->text(), M()->GetLevelRushLeftTimeString());
  ASSERT_TRUE(notice->view().GiftBaseGroupButton);
  notice->view().GiftBaseGroupButton->onClick.Invoke();
  auto* tip = UIManager::Instance()->GetUIWindow<TipRewardController>(TipRewardController::kPath);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->mIsOpen);
  UIManager::Instance()->ClearAllWindows();
  engine::Destroy(list);
  Step();
}

// The lobby button's timer: the time left in __TimerText, in __TimerTextEnd
// under half an hour, through the texts' localized text components; while
// the cards play it runs no timer at all (and no check of the round).
TEST_F(LevelRushModelTest, TheButtonsTimerSwitchesTextsUnderHalfAnHourAndRunsNotWhileTheCardsPlay) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  LevelRushModel::SetSwitchOpenForTests(true);
  SavedRound(now - 1000, 2, false);
  R().ClaimedPassLevelReward.Set(true);  // no notice due
  ASSERT_TRUE(M()->IsActivityOpened());
  ASSERT_FALSE(M()->ShouldNotice(false));
  engine::GameObject* list = engine::GameObject::Create("List");
  auto* button = LevelRushButtonController::Create(list->transform());
  ASSERT_NE(button, nullptr);
  const auto& v = button->view();
  ASSERT_TRUE(v.__TimerTextTextMesh && v.__TimerTextEndTextMesh);
  EXPECT_TRUE(v.__TimerGroupTransform->gameObject()->ActiveSelf());
  EXPECT_TRUE(v.__TimerTextTransform->gameObject()->ActiveSelf());
  EXPECT_EQ(v.__TimerTextTextMesh->cachedText(), M()->GetLevelRushLeftTimeString());
  // Half an hour less a millisecond left: the next second's call shows the end text.
  now += 3600 * 1000 - 1000 - 1'799'999;
  Step(70);
  EXPECT_FALSE(v.__TimerTextTransform->gameObject()->ActiveSelf());
  EXPECT_TRUE(v.__TimerTextEndTransform->gameObject()->ActiveSelf());
  EXPECT_EQ(v.__TimerTextEndTextMesh->cachedText(), M()->GetLevelRushLeftTimeString());
  engine::Destroy(button->gameObject());

  R().Stars.Set(5);
  R().Claimed.Set(true);
  ASSERT_TRUE(M()->IsCardsActived());
  auto* cards = LevelRushButtonController::Create(list->transform());
  ASSERT_NE(cards, nullptr);
  const std::string before = cards->view().__TimerTextEndTextMesh->text();
  Step(130);
  EXPECT_EQ(cards->view().__TimerTextEndTextMesh->text(), before) << "no timer while the cards play";
  EXPECT_TRUE(cards->view().__TimerTextEndTextMesh->cachedText().empty());
  // Nor does it check the round: it stays in the list when the round is gone.
  R().LevelRushConfigId.Set(0);
  ASSERT_FALSE(M()->IsActivityOpened() || M()->ShouldNotice(false));
  Step(130);
  EXPECT_TRUE(cards->gameObject()->ActiveSelf());
  engine::Destroy(list);
  Step();
}

// The help and the failed window report their opening once, when the window
// is there (a window that cannot open reports nothing); the failure carries
// the round's stars.
TEST_F(LevelRushModelTest, TheHelpAndTheFailedWindowReportTheirOpeningOnceWithTheRoundsStars) {
  using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
  SavedRound(now - 1000, 3, false);
  auto count = [](int action) {
    int n = 0;
    for (const auto& e : testsupport::QueuedRm9Events())
      if (e.has_ops_event() && e.ops_event().event_action() == action) ++n;
    return n;
  };
  engine::Resources::SetBuiltInRoot(std::string(build_paths::ResourcesDir()) + "/no-such-folder");
  EXPECT_EQ(LevelRushHelpController::Open(), nullptr);
  EXPECT_EQ(LevelRushFailedController::Open(), nullptr);
  EXPECT_EQ(count(BI::OPS_EVENT_ACTION_POP_HELP), 0);
  EXPECT_EQ(count(BI::OPS_EVENT_ACTION_LEVEL_RUSH_FAILURE), 0);

  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  ASSERT_NE(LevelRushHelpController::Open(), nullptr);
  ASSERT_NE(LevelRushFailedController::Open(), nullptr);
  Step();
  EXPECT_EQ(count(BI::OPS_EVENT_ACTION_POP_HELP), 1);
  ASSERT_EQ(count(BI::OPS_EVENT_ACTION_LEVEL_RUSH_FAILURE), 1);
  for (const auto& e : testsupport::QueuedRm9Events()) {
    if (!e.has_ops_event() || e.ops_event().event_action() != BI::OPS_EVENT_ACTION_LEVEL_RUSH_FAILURE) continue;
    EXPECT_EQ(e.ops_event().event_type(), BI::OPS_EVENT_TYPE_LEVEL_RUSH);
    EXPECT_EQ(e.ops_event().data2(), "3");
  }
  UIManager::Instance()->ClearAllWindows();
  Step();
}

// Opened in a level (not the world map): OK alone, the level being played
// counted as one more star, and one main-window report with the round's stars.
TEST_F(LevelRushModelTest, TheMainWindowInALevelShowsOKAloneAndCountsThisLevelsStar) {
  using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  SavedRound(now - 1000, 2, false);
  auto* main = LevelRushMainController::Open();
  ASSERT_NE(main, nullptr);
  Step();
  const auto& v = main->view();
  ASSERT_TRUE(v.OKButtonTransform && v.PlayButtonTransform && v.InformationButtonTransform);
  EXPECT_TRUE(v.OKButtonTransform->gameObject()->ActiveSelf());
  EXPECT_FALSE(v.PlayButtonTransform->gameObject()->ActiveSelf());
  EXPECT_FALSE(v.InformationButtonTransform->gameObject()->ActiveSelf());
  ASSERT_TRUE(v.__ProgressTextTextMesh && v.ProgressBarSlider);
  EXPECT_EQ(v.__ProgressTextTextMesh->cachedText(), "3/5");
  EXPECT_FLOAT_EQ(v.ProgressBarSlider->Value(), 0.6f);
  EXPECT_EQ(v.__TimerTextTextMesh->cachedText(), M()->GetLevelRushLeftTimeString());
  int reports = 0;
  for (const auto& e : testsupport::QueuedRm9Events()) {
    if (!e.has_ops_event() || e.ops_event().event_action() != BI::OPS_EVENT_ACTION_POP_MAIN) continue;
    ++reports;
    EXPECT_EQ(e.ops_event().data2(), "2");
  }
  EXPECT_EQ(reports, 1);
  UIManager::Instance()->ClearAllWindows();
  Step();
}

// Every screen's texts come from the locale table through their localized
// text components: the lobby button (made by the list, not a window) and
// each window show their labels in the language, no key (a hidden label
// takes its text when it shows).
TEST_F(LevelRushModelTest, TheScreensShowTheirLabelsFromTheLocaleTable) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  LocalizationManager::Instance().SetCurrentLocale("en");
  Config::LocaleConfigManager::Instance()->InitConfigs();
  SavedRound(now - 1000, 5, true);
  auto key = [](const char* k) { return LocalizationManager::Instance().GetLocalizedString(k); };
  ASSERT_NE(key("UI_levelrush_title"), "UI_levelrush_title");
  engine::GameObject* list = engine::GameObject::Create("List");
  auto* button = LevelRushButtonController::Create(list->transform());
  ASSERT_NE(button, nullptr);
  struct Case {
    engine::GameObject* root;
    std::string path, key;
  } cases[] = {
      {button->gameObject(), "Root/Label", "UI_levelrush_button"},
      {button->gameObject(), "Root/__CardGroup/__DescribeText", "UI_levelrush_cards_ready"},
      {LevelRushNoticeController::Open()->gameObject(), "Root/Background/TopGroup/Title", "UI_levelrush_title"},
      {LevelRushFailedController::Open()->gameObject(), "Root/Background/Desc", "UI_levelrush_failed_desc"},
      {LevelRushHelpController::Open()->gameObject(), "Root/Rules", "UI_levelrush_help_rules"},
      {LevelRushMainController::Open()->gameObject(), "Root/Background/MainGroup/Desc", "UI_levelrush_desc"},
  };
  Step();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* go = c.root->Find(c.path);
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->GetComponent<LocalizeText>(), nullptr);
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), key(c.key.c_str()));
    for (engine::Text* text : c.root->GetComponentsInChildren<engine::Text>(false))
      EXPECT_EQ(text->text().find("&key"), std::string::npos) << text->gameObject()->Name();
  }
  UIManager::Instance()->ClearAllWindows();
  engine::Destroy(list);
  Step();
}

TEST_F(LevelRushModelTest, ASavedRoundShortOfItsTargetIsNotOpenAndFailsOnceWhenItsTimeRunsOut) {
  SavedRound(now - 1000, 2, false);
  EXPECT_FALSE(M()->IsActivityOpened());  // the switch is closed
  EXPECT_FALSE(M()->TryPopFailed());      // its time has not run out
  now += 3600 * 1000 - 1000;             // exactly the limit: still not over
  EXPECT_FALSE(M()->TryPopFailed());
  now += 1;
  EXPECT_TRUE(M()->TryPopFailed());
  EXPECT_FALSE(M()->TryPopFailed());
  EXPECT_TRUE(R().PopedFailed.Get());
}

// The lobby's two level-rush turns: the failed notice pops only from its own
// turn; the rush's notice-or-main turn leaves it alone.
TEST_F(LevelRushModelTest, OnlyTheFailedTurnOfTheLobbyPopsAnExpiredRound) {
  InstallRushEvents();
  SavedRound(now - 3600 * 1000 - 1, 2, false);
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckLevelRush"));
  EXPECT_FALSE(R().PopedFailed.Get());
  EXPECT_TRUE(LobbyFeatureChecks::Run("CheckLevelRushPopFailed"));
  EXPECT_TRUE(R().PopedFailed.Get());
  UninstallRushEvents();
}

// Every answer but a claimed round's leaves one line in the log saying why.
TEST_F(LevelRushModelTest, EachAnswerOfTheOpenTestButTheClaimedOneLogsWhy) {
  struct Case {
    const char* name;
    int configId;
    bool claimed;
    bool switchOpen;
    int64_t sinceStart;
    bool opened;
    const char* line;  // null: nothing is logged
  };
  const Case cases[] = {
      {"no round", 0, false, false, 0, false, "LevelRush 没有激活合适的配置"},
      {"a config that is gone", 9, false, false, 0, false, "LevelRush 没有激活合适的配置"},
      {"claimed", 1, true, false, 0, true, nullptr},
      {"the switch closed", 1, false, false, 0, false, "LevelRush 被服务器关闭"},
      {"past the limit", 1, false, true, 3600 * 1000 + 1, false, "LevelRush 当前轮次已经超时"},
      {"at the limit", 1, false, true, 3600 * 1000, true, "LevelRush 处于激活状态"},
  };
  const char* const lines[] = {"LevelRush 没有激活合适的配置", "LevelRush 被服务器关闭", "LevelRush 当前轮次已经超时",
                               "LevelRush 处于激活状态"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavedRound(now - static_cast<uint64_t>(c.sinceStart), 0, c.claimed);
    R().LevelRushConfigId.Set(c.configId);
    LevelRushModel::SetSwitchOpenForTests(c.switchOpen);
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    EXPECT_EQ(M()->IsActivityOpened(), c.opened);
    engine::Debug::SetHandler(nullptr);
    int said = 0;
    for (const char* line : lines) said += log->Contains(line);
    if (c.line) {
      EXPECT_TRUE(log->Contains(c.line));
      EXPECT_EQ(said, 1);
    } else {
      EXPECT_EQ(said, 0);
    }
  }
}

TEST_F(LevelRushModelTest, AClaimedSavedRoundPlaysItsCardsAndIsResetOnlyAfterThem) {
  SavedRound(now - 2 * kLevelRushDay, 5, true);
  EXPECT_TRUE(M()->IsActivityOpened());
  EXPECT_TRUE(M()->IsCardsActived());
  M()->UpdateActivityState();  // cards active: no reset though the boundary passed
  EXPECT_EQ(R().LevelRushConfigId.Get(), 1);
  M()->EnsureCardsDealt();
  ASSERT_EQ(R().CardsInfo.Count(), 16);
  for (int cell = 0; cell < 16 && M()->Cards().IsCanOpenCard(); ++cell) M()->Cards().OpenCardCell(cell);
  EXPECT_TRUE(R().IsCardsForPaid.Get());  // the free card was won
  EXPECT_TRUE(M()->OnPurchase());
  for (int cell = 0; cell < 16 && M()->Cards().IsCanOpenCard(); ++cell) M()->Cards().OpenCardCell(cell);
  EXPECT_TRUE(M()->IsCardsEnd());
  EXPECT_FALSE(M()->IsActivityOpened());
  M()->LevelPassed = true;
  M()->UpdateActivityState();
  EXPECT_EQ(R().LevelRushConfigId.Get(), 0);  // reset, and no new round
  EXPECT_EQ(R().PaidCount.Get(), 1);
}

TEST_F(LevelRushModelTest, NoLevelCountsWhileTheSwitchIsClosed) {
  struct Case {
    const char* what;
    int stars;
    bool claimed;
  } cases[] = {{"no round", -1, false}, {"a round short of its target", 2, false}, {"a claimed round", 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stars >= 0) SavedRound(now - 1000, c.stars, c.claimed);
    EXPECT_FALSE(M()->IsLevelCounted(1011));
  }
}

TEST_F(LevelRushModelTest, ThePassLevelRewardIsGrantedOnceAndShownAsGranted) {
  EXPECT_FALSE(M()->IsCanClaimPassLevelReward());
  int closed = 0;
  M()->ClaimPassLevelReward([&] { ++closed; });  // no open round: nothing
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<CommonGetRewardController>(), nullptr);
  EXPECT_FALSE(R().ClaimedPassLevelReward.Get());

  SavedRound(now - 1000, 5, true);  // its cards keep the round open
  ASSERT_TRUE(M()->IsCanClaimPassLevelReward());
  M()->ClaimPassLevelReward([&] { ++closed; });
  EXPECT_TRUE(R().ClaimedPassLevelReward.Get());
  EXPECT_FALSE(M()->IsCanClaimPassLevelReward());
  auto* window = UIManager::Instance()->GetUIWindow<CommonGetRewardController>();
  ASSERT_NE(window, nullptr);
  // The first row only; a repeated id adds up; a position without a count grants nothing.
  EXPECT_EQ(window->Rewards, (std::map<int, int>{{2, 15}}));
  M()->ClaimPassLevelReward([&] { ++closed; });  // a second claim does nothing
  EXPECT_EQ(closed, 0);
}

TEST_F(LevelRushModelTest, TheMinimumVersionReplyStoresWhetherThisClientIsOlder) {
  std::string& versionCode = CorvaneKit::Asset::AssetConfigController::Instance()->VersionCode;
  const std::string savedVersion = versionCode;
  versionCode = "120";
  struct Case {
    const char* reply;
    bool reads;
    bool closedAfter;
  } cases[] = {
      {R"({"android": 121})", true, true},
      {R"({"android": 120})", true, false},
      {R"({"ios": 200})", true, false},  // no key: kept
      {"not json", false, false},
      {R"({"android": "200"})", false, false},
      {R"({"android": 3000000000})", true, true},  // 64-bit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    EXPECT_EQ(M()->ApplyMinVersionReply(c.reply), c.reads);
    EXPECT_EQ(R().CloseFromServer.Get(), c.closedAfter);
    EXPECT_TRUE(M()->IsClosedFromServer());  // the switch does not read the stored flag
  }
  versionCode = savedVersion;
}

}  // namespace
}  // namespace Corvane
