// The level windows' event hooks are lists of providers: several events
// answer together, each for its own members.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelCompletedSeams.h"
#include "level/ui/LevelFailedUIController.h"
#include "support/engine/WorldTest.h"

namespace level_window_event_lists_test {
using namespace Corvane;

namespace {

// One piggy bank and the express compete event: a pop-up and points.
struct PiggyBank final : ILevelCompletedEvents {
  // The call is counted before the opens check, so a refusal still shows in asked. On refusal next
  // is dropped unrun; on acceptance it is kept for the test to call by hand.
  bool OpenPiggyBankReward(std::function<void()> next, LevelCollection*) override {
    ++asked;
    if (!opens) return false;
    kept = std::move(next);
    return true;
  }
  int ExpressCompetePlayerScore(LevelCollection*) override { return 4; }
  // Writes through log without a check, so a test must set log before it raises LevelRushPassed.
  void LevelRushPassed() override { log->push_back("piggy"); }
  bool opens = true;
  int asked = 0;
  std::function<void()> kept;
  std::vector<std::string>* log = nullptr;
};

// Overrides neither OpenPiggyBankReward nor OpenComboMasterReward, so it stands for a registered
// event that does not serve those questions. Its 10 points differ from the piggy bank's 4, so a
// sum tells which providers were counted.
struct Rush final : ILevelCompletedEvents {
  int ExpressCompetePlayerScore(LevelCollection*) override { return 10; }
  bool IsSmileCollectionRank() override { return true; }
  void LevelRushPassed() override { log->push_back("rush"); }
  std::vector<std::string>* log = nullptr;
};

// The three provider lists are reached through static calls and outlive a single test, so they are
// emptied on both sides of each one.
class LevelWindowEventListsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    LevelCompletedServices::ClearEvents();
    ILevelFailedEvents::Clear();
    HudEventWidgets::Clear();
    // Messages logged from here on land in logs, where Warnings can count them.
    engine::Debug::SetHandler(logs);
  }
  void TearDown() override {
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
    // The providers are locals of the test body and already destroyed here. Clearing drops their
    // addresses before another test could call through them.
    LevelCompletedServices::ClearEvents();
    ILevelFailedEvents::Clear();
    HudEventWidgets::Clear();
    WorldTest::TearDown();
  }
  // Counts log entries, not occurrences: an entry that holds the text twice still adds 1.
  int Warnings(std::string_view text) const {
    int count = 0;
    for (auto& [type, message] : logs->entries) count += message.find(text) != std::string::npos;
    return count;
  }
  // googletest builds a new fixture for each test, so the counts start from zero every time.
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(LevelWindowEventListsTest, TwoCompletedEventsAnswerTogether) {
  std::vector<std::string> log;
  PiggyBank first, second;
  Rush rush;
  first.log = second.log = rush.log = &log;
  LevelCompletedServices::AddEvents(&first);
  LevelCompletedServices::AddEvents(&rush);
  LevelCompletedServices::AddEvents(&second);
  LevelCompletedServices::AddEvents(&first);  // once only
  ILevelCompletedEvents& events = LevelCompletedServices::Events();

  // The sum is 18. If the repeated add of first had counted, it would be 22.
  EXPECT_EQ(events.ExpressCompetePlayerScore(nullptr), 4 + 10 + 4);
  // Rush sits between two providers that do not override this question, so one yes is enough
  // wherever it stands in the list.
  EXPECT_TRUE(events.IsSmileCollectionRank());
  events.LevelRushPassed();
  // Providers are told in the order they were added, and first appears a single time despite its
  // second add.
  EXPECT_EQ(log, (std::vector<std::string>{"piggy", "rush", "piggy"}));

  // The first piggy bank that opens owns the step; the second is not asked.
  int ran = 0;
  EXPECT_TRUE(events.OpenPiggyBankReward([&] { ++ran; }, nullptr));
  EXPECT_EQ(second.asked, 0);
  // Calling an empty std::function throws, so the test stops here if nothing was kept.
  ASSERT_TRUE(first.kept);
  first.kept();
  // The second call must do nothing. The bare lambda would bring ran to 2, so the provider has to
  // receive a continuation that runs the step at most once.
  first.kept();
  EXPECT_EQ(ran, 1);

  // A piggy bank that does not open passes the question on.
  first.opens = false;
  // first is asked again and declines, Rush does not serve the question, and second opens, which
  // takes second.asked from 0 to 1.
  EXPECT_TRUE(events.OpenPiggyBankReward([] {}, nullptr));
  EXPECT_EQ(second.asked, 1);

  LevelCompletedServices::RemoveEvents(&first);
  // The reference taken before the removal sees the changed list: 18 less the 4 of first is 14.
  EXPECT_EQ(events.ExpressCompetePlayerScore(nullptr), 10 + 4) << "the others stay";
  EXPECT_EQ(Warnings("LevelCompletedServices"), 0);
}

TEST_F(LevelWindowEventListsTest, AQuestionNoCompletedEventServesGetsTheDefaultAnswer) {
  ILevelCompletedEvents& events = LevelCompletedServices::Events();
  // No provider: nothing opens, no points; one warning per member.
  EXPECT_FALSE(events.OpenComboMasterReward([] {}, nullptr, 0));
  // Asked twice so that the count of 1 below tells a warning per member from a warning per call.
  EXPECT_FALSE(events.OpenComboMasterReward([] {}, nullptr, 0));
  EXPECT_EQ(events.ExpressCompetePlayerScore(nullptr), 0);
  EXPECT_EQ(Warnings("LevelCompletedServices.ComboMasterReward"), 1);
  EXPECT_EQ(Warnings("LevelCompletedServices.ExpressCompete"), 1);

  // A provider that serves only the rush leaves the combo master to the default.
  Rush rush;
  std::vector<std::string> log;
  rush.log = &log;
  LevelCompletedServices::AddEvents(&rush);
  int ran = 0;
  // Returning false must leave the continuation unrun. If it ran as well, the window's own step
  // would come on top of it.
  EXPECT_FALSE(events.OpenComboMasterReward([&] { ++ran; }, nullptr, 0));
  EXPECT_EQ(ran, 0) << "the window runs its own step when nothing opened";
  EXPECT_FALSE(events.LevelRushAddStarAndClaim([] {}));
}

struct ExpressCompete final : ILevelFailedEvents {
  bool IsExpressCompeteRunning() override { return true; }
  void ResetSaveWinCounts() override { ++resets; }
  int resets = 0;
};
// Leaves IsExpressCompeteRunning alone, so adding it first shows that a registered provider
// without an answer does not turn the result true.
struct StreakEvent final : ILevelFailedEvents {
  void ResetSaveWinCounts() override { ++resets; }
  int resets = 0;
};

TEST_F(LevelWindowEventListsTest, EveryFailedEventHearsTheLostLevel) {
  ILevelFailedEvents& events = ILevelFailedEvents::Get();
  EXPECT_FALSE(events.IsExpressCompeteRunning());
  StreakEvent streak;
  ExpressCompete compete;
  ILevelFailedEvents::Add(&streak);
  EXPECT_FALSE(events.IsExpressCompeteRunning());
  ILevelFailedEvents::Add(&compete);
  // The yes comes from the second provider in the list, so the question must get past the first.
  EXPECT_TRUE(events.IsExpressCompeteRunning());
  events.ResetSaveWinCounts();
  EXPECT_EQ(streak.resets, 1);
  EXPECT_EQ(compete.resets, 1);
  ILevelFailedEvents::Remove(&streak);
  // After the removal this reaches compete alone: streak stays at 1 while compete goes to 2.
  events.ResetSaveWinCounts();
  EXPECT_EQ(streak.resets, 1);
  EXPECT_EQ(compete.resets, 2);
  // Both resets had a provider. IsExpressCompeteRunning was also asked with an empty list, but
  // this text does not match that member.
  EXPECT_EQ(Warnings("ILevelFailedEvents.ResetSaveWinCounts"), 0);
}

// A streak widget maker and a warning window of two different events.
struct StreakWidgets final : IHudEventWidgets {
  bool IsStreakOpened(Streak streak) override { return streak == Streak::WinStreak; }
  std::string StreakActivityId(Streak streak) override { return streak == Streak::WinStreak ? "12" : ""; }
  engine::GameObject* CreateStreakWidget(Streak streak, BoostTypeEnum, LevelCollection*, engine::GameObject*,
                                         engine::GameObject*) override {
    // Null means no widget was made here, which lets the next event be asked.
    return streak == Streak::WinStreak ? widget : nullptr;
  }
  engine::GameObject* widget = nullptr;
};
struct BoxWidgets final : IHudEventWidgets {
  bool IsStreakOpened(Streak streak) override { return streak == Streak::MysteryBox; }
  std::string StreakActivityId(Streak streak) override { return streak == Streak::MysteryBox ? "26" : ""; }
  // Ignores the streak and hands out its widget for any of them, so a win streak request that
  // reached it would be answered wrongly and show in made.
  engine::GameObject* CreateStreakWidget(Streak, BoostTypeEnum, LevelCollection*, engine::GameObject*,
                                         engine::GameObject*) override {
    ++made;
    return widget;
  }
  bool OpenWarning(Warning, std::function<void()> stay, std::function<void()> leave, LevelCollection*,
                   const std::string&) override {
    // The order matters to the test: index 0 is stay, index 1 is leave.
    kept = {std::move(stay), std::move(leave)};
    return true;
  }
  engine::GameObject* widget = nullptr;
  int made = 0;
  std::vector<std::function<void()>> kept;
};

TEST_F(LevelWindowEventListsTest, HudWidgetsComeFromTheEventThatMakesThem) {
  StreakWidgets streak;
  BoxWidgets box;
  streak.widget = engine::GameObject::Create("streak");
  box.widget = engine::GameObject::Create("box");
  // The streak event has to come first, because BoxWidgets would also make a widget for WinStreak
  // if it were asked before.
  HudEventWidgets::Add(&streak);
  HudEventWidgets::Add(&box);
  IHudEventWidgets& hud = HudEventWidgets::Get();
  using S = IHudEventWidgets::Streak;

  EXPECT_TRUE(hud.IsStreakOpened(S::WinStreak));
  EXPECT_TRUE(hud.IsStreakOpened(S::MysteryBox));
  EXPECT_EQ(hud.StreakActivityId(S::WinStreak), "12");
  EXPECT_EQ(hud.StreakActivityId(S::MysteryBox), "26");
  EXPECT_EQ(hud.CreateStreakWidget(S::WinStreak, BoostTypeEnum::E_SmallFood, nullptr, nullptr, nullptr), streak.widget);
  EXPECT_EQ(box.made, 0) << "the first widget made is the one";
  EXPECT_EQ(hud.CreateStreakWidget(S::MysteryBox, BoostTypeEnum::E_SmallFood, nullptr, nullptr, nullptr), box.widget);

  int stayed = 0;
  EXPECT_TRUE(hud.OpenWarning(IHudEventWidgets::Warning::MysteryBoxEnabled, [&] { ++stayed; }, [] {}, nullptr,
                              "quit"));
  ASSERT_EQ(box.kept.size(), 2u);
  box.kept[0]();
  // As with the piggy bank, the repeated call must not run the step again, so stayed ends at 1.
  box.kept[0]();
  EXPECT_EQ(stayed, 1);

  // Members neither event serves answer as a game without them.
  EXPECT_FALSE(hud.ComboMasterApplies(1011));
  EXPECT_EQ(hud.CreateGameUITop(nullptr, nullptr), nullptr);
  // Two different members were asked without a provider, yet one entry is expected, unlike
  // LevelCompletedServices, which warns for each member.
  EXPECT_EQ(Warnings("HudEventWidgets is not connected"), 1) << "once, however many members";
}

}  // namespace

}  // namespace level_window_event_lists_test
