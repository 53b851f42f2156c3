// The express race's windows on their layouts: the standings on the lanes,
// the score rewards claimed on opening, the guide's saved steps, the tips
// bubble, the offline form, the lobby button and the view bindings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../ui/ActivityUiTestSupport.h"
#include "activity/express/ExpressCompeteInstall.h"
#include "activity/express/ExpressCompeteLevelWidgets.h"
#include "activity/express/ExpressCompeteModel.h"
#include "activity/express/ExpressCompeteViews.h"
#include "activity/express/ExpressCompeteWindows.h"
#include "activity/level/ActivityUtils.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/LocaleConfigManager.h"
#include "config/MapConfig.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Threads.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideMaskMaterial.h"
#include "guide/widgets/GuideNpcSay.h"
#include "level/core/LevelCollection.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WindowBind.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectFly.h"
#include "world/ClientMgr.h"

namespace activitytest {
namespace {

using ExJson = nlohmann::json;
using Corvane::ExpressCompete2021ActivityModel;
using Corvane::UIManager;

// Rivals that never gain (a random part of 0 and no speed factor).
ExJson ExConfig() {
  // Rivals without gains keep the scores that a test gives them with SetRobotScore, however far
  // the clock is moved.
  ExJson rivals = ExJson::array();
  for (int npc = 1; npc <= 4; ++npc)
    rivals.push_back({{"Npc_id", npc}, {"Change_times", 24}, {"Change_intervals", 0},
                      {"Independent_variable", {0, 0}}, {"Dependent_variable", 0}});
  // The rank rows take the ids 101 to 105, apart from the score rows' 2 to 5. The amount falls by
  // 10 a place, from 50 for the first to 10 for the fifth, so an amount seen in a window tells
  // which place was paid.
  ExJson rewards = ExJson::array();
  for (int r = 1; r <= 5; ++r)
    rewards.push_back({{"Id", 100 + r}, {"RewardType", 1}, {"RewardLevel", r}, {"RewardIdList", {1}},
                       {"RewardCountList", {10 * (6 - r)}}});
  // Score rows hold two items, rank rows one. The tests tell the two kinds apart by the number of
  // lines shown.
  for (auto [id, level] : std::vector<std::pair<int, int>>{{2, 50}, {3, 80}, {4, 150}, {5, 250}})
    rewards.push_back({{"Id", id}, {"RewardType", 2}, {"RewardLevel", level}, {"RewardIdList", {1, 3}},
                       {"RewardCountList", {5, 1}}});
  // Each row's hole has its own size, 100 x 50 for row 1 and 200 x 100 for row 2, so the mask's
  // extent tells which row is showing. Only even rows show the hand, and row 4 differs from the
  // rest in both text and hole type.
  ExJson guide = ExJson::array();
  for (int i = 1; i <= 4; ++i)
    guide.push_back({{"Id", i}, {"MaskNodeName", "LanesTarget"}, {"HandNodeName", "GiftsTarget"},
                     {"HeadNodeName", "PlayTarget"}, {"ShowHand", i % 2 == 0},
                     {"TextKey", i == 4 ? "" : "UI_expresscompete_2021_guide_1"}, {"MaskType", i == 4 ? 0 : 1},
                     {"MaskParm1", 100 * i}, {"MaskParm2", 50 * i}, {"NpcScale", 1.5}});
  return {{"activityconfig", {{{"Id", 1}, {"OpenType", ExJson::array()}, {"OpenTypeParam", ExJson::array()},
                               {"Attenuation", {30, 20, 10}}}}},
          {"npcconfig", rivals},
          {"rewardconfig", rewards},
          {"guide", guide}};
}

class ExpressCompeteWindowsTest : public ActivityUiTest {
 protected:
  void SetUp() override {
    // The base set-up goes first. Storages, tables and the locale follow before the race is
    // installed, because its windows read all of them.
    ActivityUiTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Corvane::GameConfigManager::Instance()->InitConfigs();
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Corvane::InstallExpressCompete();
    // The clock reads the static `pinned` at every call, so a test moves the server's time just by
    // assigning it.
    Corvane::ActivityEntity::SetServerClock([] { return pinned; });
    // The value is static and outlives a test, so it has to go back for the next one.
    pinned = kNow;
  }
  void TearDown() override {
    // The race is taken out while the base fixture's world still stands.
    Corvane::UninstallExpressCompete();
    ActivityUiTest::TearDown();
  }
  // The race began an hour ago, runs to `end` and pays rewards for one more day. With the default
  // end, the reward period is the third day after kNow.
  static void StartRace(uint64_t end = kNow + 2 * kDay) {
    ApplyEntry("46", "race-w", kNow - kHour, end, end + kDay, ExConfig().dump());
    Step();
  }
  static ExpressCompete2021ActivityModel& Race() { return *ExpressCompete2021ActivityModel::Instance(); }
  static Corvane::ExpressCompeteRankingListMainUIController* Ranking() {
    return UIManager::Instance()->GetUIWindow<Corvane::ExpressCompeteRankingListMainUIController>();
  }
  template <class W>
  static bool IsOpen() {
    auto* w = UIManager::Instance()->GetUIWindow<W>();
    // The manager can still return a window that has been closed, so finding one is not enough.
    return w && w->mIsOpen;
  }
  // Takes a null window and gives null for it, which lets callers pass the result of a lookup
  // directly.
  static engine::Transform* Find(Corvane::UIWindow* w, const std::string& path) {
    return w ? w->transform()->Find(path) : nullptr;
  }
  // The amounts shown by the reward lines under `content`, in order.
  static std::vector<std::string> LineAmounts(Corvane::UIWindow* w, const std::string& content) {
    // A line without its label adds "(none)" and so shows up in the comparison. A missing group
    // gives an empty list.
    std::vector<std::string> amounts;
    engine::Transform* group = Find(w, content);
    for (int i = 0; group && i < group->ChildCount(); ++i) {
      engine::Transform* label = group->GetChild(i)->Find("__QuantityText");
      auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
      amounts.push_back(text ? text->text() : "(none)");
    }
    return amounts;
  }
  static inline uint64_t pinned = kNow;
};

TEST_F(ExpressCompeteWindowsTest, EqualPointsShareAPlaceAndRunnersStandInProportionToTheLeader) {
  StartRace();
  // Any earlier step would start the guide when the window opens, on top of the standings.
  Race().SetGuideStep(6);  // the guide is done
  Race().AddPlayerScore(50);
  // 50 points reach reward 2. Taken here, it cannot open the reward window over the ranking
  // window.
  Race().GetScoreReward(2);  // nothing left to claim on opening
  // Positions 1 to 4 are the rivals. They appear in m_PlayerOthers one index lower, so position 1
  // is element 0.
  for (auto [position, score] : std::vector<std::pair<int, uint64_t>>{{1, 80}, {2, 80}, {3, 20}, {4, 0}})
    Race().SetRobotScore(position, score);
  ASSERT_NE(Corvane::ExpressCompete2021ActivityController::OpenMainUI(false), nullptr);
  auto* window = Ranking();
  ASSERT_NE(window, nullptr);
  std::vector<int> ranks;
  for (const auto& entry : window->m_playerEntrylist) ranks.push_back(entry.m_RankIndex);
  // In racer order with the player first: 50 points stand behind both 80s, so the player is third
  // and second place stays empty.
  EXPECT_EQ(ranks, (std::vector<int>{3, 1, 1, 4, 5}));
  EXPECT_EQ(Race().GetCurRank(), 3) << "the player's cell stores its place";
  ASSERT_TRUE(window->m_PlayerSelf);
  ASSERT_EQ(window->m_PlayerOthers.size(), 4u);
  // 50 of the leader's 80 points: -180 + 480 x 50 / 80 = 120.
  EXPECT_FLOAT_EQ(window->m_PlayerSelf->RunnerTargetX(), 120.0f);
  EXPECT_FLOAT_EQ(window->m_PlayerOthers[0]->RunnerTargetX(), 300.0f);
  EXPECT_FLOAT_EQ(window->m_PlayerOthers[1]->RunnerTargetX(), 300.0f);
  EXPECT_FLOAT_EQ(window->m_PlayerOthers[3]->RunnerTargetX(), -180.0f);
  EXPECT_TRUE(window->m_PlayerSelf->ShowsBox()) << "a rank-3 reward row exists";
  // 90 frames are a second and a half, enough for the one-second move to finish so that the
  // positions must equal the targets.
  Step(90);  // the runners' one-second move
  EXPECT_FLOAT_EQ(window->m_PlayerSelf->transform()->Find("PlayerGroup")->LocalPosition().x, 120.0f);
  EXPECT_FLOAT_EQ(window->m_PlayerOthers[0]->transform()->Find("PlayerGroup")->LocalPosition().x, 300.0f);
}

TEST_F(ExpressCompeteWindowsTest, ThePlayersLaneShowsTheFacebookNameWhenBoundElseThePlayerIdAndRivalsTheirOwn) {
  StartRace();
  Race().SetGuideStep(6);
  Race().GetScoreReward(2);
  auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  ASSERT_NE(common, nullptr);
  common->PlayerId = 123456789;
  // Gives a marker text when the label is missing, so a broken lane cannot be mistaken for one
  // that shows no name.
  auto laneName = [](Corvane::ExpressCompeteCellController* cell) {
    engine::Transform* label = cell ? cell->transform()->Find("PlayerGroup/PlayerHeadGroup/__PlayNameText") : nullptr;
    auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("(no name text)");
  };
  struct Case {
    std::string facebookId, facebookName, shown;
  };
  // The id comes from the model after the storage is filled, so the test does not fix how the
  // number is written out.
  const std::string id = Race().GetUserID();
  ASSERT_FALSE(id.empty());
  // A stored name counts only together with a bound account. In the last row the name has eighteen
  // characters and is cut to fifteen and a dot.
  const std::vector<Case> cases{{"", "", id},
                                {"", "Ann Lee", id},  // a name left from an unbound account
                                {"fb-1", "Ann Lee", "Ann Lee"},
                                {"fb-1", "Annabelle Leighton", "Annabelle Leigh."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facebookId + "/" + c.facebookName);
    // Both fields are set before the window opens, since the lanes take their names while it sets
    // up.
    common->FacebookId = c.facebookId;
    common->FacebookName = c.facebookName;
    ASSERT_NE(Corvane::ExpressCompete2021ActivityController::OpenMainUI(false), nullptr);
    auto* window = Ranking();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->m_PlayerSelf);
    EXPECT_EQ(laneName(window->m_PlayerSelf.Get()), c.shown);
    for (const auto& rival : window->m_PlayerOthers) {
      EXPECT_NE(laneName(rival.Get()), c.shown);
      EXPECT_NE(laneName(rival.Get()), "");
    }
    // Every case needs lanes that are newly set up, so the window is closed and a frame passes
    // before the next one.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(ExpressCompeteWindowsTest, RunnersEaseOutAlongTheLaneOnWholeUnitsAndPointsCountUpToTheScore) {
  StartRace();
  Race().SetGuideStep(6);
  // 40 points stay below the first score reward at 50, so no claim comes between the window and
  // the run.
  Race().AddPlayerScore(40);
  Race().GetScoreReward(2);
  // 77 makes this rival the leader, with the whole lane from -180 to 300 to run.
  Race().SetRobotScore(1, 77);
  ASSERT_NE(Corvane::ExpressCompete2021ActivityController::OpenMainUI(false), nullptr);
  auto* window = Ranking();
  ASSERT_NE(window, nullptr);
  Corvane::ExpressCompeteCellController* rival = window->m_PlayerOthers[0].Get();
  ASSERT_NE(rival, nullptr);
  engine::Transform* runner = rival->transform()->Find("PlayerGroup");
  auto* points = rival->transform()->Find("PlayerGroup/BG/__IntegralNumText")->gameObject()->GetComponent<engine::Text>();
  ASSERT_NE(points, nullptr);
  EXPECT_FLOAT_EQ(runner->LocalPosition().x, -180.0f) << "from the lane start";
  std::vector<int> shown;
  // Every frame is sampled, since whole units and rising points have to hold all along the way and
  // not just at the end.
  for (int frame = 0; frame < 30; ++frame) {  // half a second
    Step();
    const float x = runner->LocalPosition().x;
    EXPECT_EQ(x, std::round(x)) << "whole units";
    shown.push_back(std::stoi(points->text()));
  }
  // Half way through an eased move the runner is past the linear half (60).
  EXPECT_GT(runner->LocalPosition().x, 60.0f + 40.0f);
  // At half time a linear run would stand at 60. The bounds ask for more than 100 but less than
  // 300: ahead of linear, yet still moving.
  EXPECT_LT(runner->LocalPosition().x, 300.0f);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the points count up";
  // The first frame must not show the final score already, otherwise the count-up would have been
  // skipped.
  EXPECT_LT(shown.front(), 77);
  // With the 30 frames before, this makes a second and a half, past the end of the one-second run.
  Step(60);
  EXPECT_FLOAT_EQ(runner->LocalPosition().x, 300.0f) << "the leader ends at the lane end";
  EXPECT_EQ(points->text(), "77") << "exactly the points at the last step";
}

TEST_F(ExpressCompeteWindowsTest, AllRacersAtZeroStayAtTheStartWithoutRewardBoxes) {
  StartRace();
  Race().SetGuideStep(6);
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  auto* window = Ranking();
  ASSERT_NE(window, nullptr);
  // Nobody has more points than anybody else, so all five share first place.
  for (const auto& entry : window->m_playerEntrylist) EXPECT_EQ(entry.m_RankIndex, 1);
  // A reward row for place 1 does exist, so it is the zero scores that hide the box and not a
  // missing row.
  EXPECT_FALSE(window->m_PlayerSelf->ShowsBox()) << "no box while every racer is at 0";
  EXPECT_FLOAT_EQ(window->m_PlayerSelf->RunnerTargetX(), -180.0f);
}

TEST_F(ExpressCompeteWindowsTest, OpeningClaimsEveryReachedScoreRewardAndShowsTheLatest) {
  StartRace();
  // 90 points reach the rows at 50 and 80. The guide is left undone on purpose, to see that the
  // claim keeps it from starting.
  Race().AddPlayerScore(90);
  const int step = Race().GetGuideStep();
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  EXPECT_EQ(Race().GetScoreRewardIDs(), (std::vector<int>{2, 3}));
  EXPECT_EQ(Race().GetGuideStep(), step) << "no guide while a reward is claimed";
  // The reward window comes up only after the ranking window's opening clip, so more than one
  // second has to pass.
  Step(90);  // the opening clip (1 s without one)
  auto* reward = UIManager::Instance()->GetUIWindow<Corvane::ExpressCompeteGetRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->mIsOpen);
  // Both rewards are paid, but the window lists only the later one. With reward 2 as well there
  // would be four lines.
  EXPECT_EQ(reward->CellCount(), 2) << "the two items of reward 3";
  EXPECT_EQ(LineAmounts(reward, "Root/ContentsGroup"), (std::vector<std::string>{"5", "1"}))
      << "the amounts as the rewards' own texts, without a prefix";
  // Two presses in a row, as from a double tap: the second meets a window that is already closing
  // and must do no harm.
  reward->OnBtnClaim();
  reward->OnBtnClaim();
  EXPECT_FALSE(reward->mIsOpen);
}

TEST_F(ExpressCompeteWindowsTest, TheGuideGoesRowByRowSavesItsStepAndEndsInTheGuideWindow) {
  StartRace();
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  // Opening the window with the guide undone starts it and saves step 1 at once.
  EXPECT_EQ(Race().GetGuideStep(), 1);
  // One guide serves every window; it holds the open window's guide group.
  auto guideOf = [](Corvane::UIWindow* w) -> Corvane::ExpressCompeteGuideController* {
    // The guide is a singleton and always exists. It counts as belonging to a window only while it
    // holds that window's own group, so this gives null for any other.
    auto& guide = Corvane::ExpressCompeteGuideController::Instance();
    engine::Transform* group = Find(w, "Root/GuideGroup");
    return group && guide.guideTransform.Get() == group ? &guide : nullptr;
  };
  auto* guide = guideOf(Ranking());
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->GuideMaskComponent && guide->m_GuideHand && guide->GuideNpcSayComponent);
  Corvane::GuideMask* mask = guide->GuideMaskComponent.Get();
  // The hole is drawn through one shared material. Reading its values back shows which guide row
  // was applied last.
  const Corvane::GuideMaskMaterial& shape = Corvane::GuideMaskMaterial::Shared();
  auto shows = [](engine::Component* widget) { return widget->gameObject()->ActiveSelf(); };
  // Calls the mask's own event with a touch outside the hole, which is what moves the guide on.
  auto press = [&] { mask->OnTouchMaskEvent()(Corvane::GGTouchMaskEnum::Outside, {}, {}); };

  // The dark layer covers the whole screen.
  auto* layer = dynamic_cast<engine::RectTransform*>(mask->transform()->Parent());
  ASSERT_NE(layer, nullptr);
  auto* screen = dynamic_cast<engine::RectTransform*>(Corvane::UIRoot::Instance()->mRoot->transform());
  ASSERT_NE(screen, nullptr);
  // The layer hangs below the window's group, so its size is compared with the root's to show that
  // no edge of the screen stays uncovered.
  EXPECT_FLOAT_EQ(layer->GetRect().width, screen->GetRect().width);
  EXPECT_FLOAT_EQ(layer->GetRect().height, screen->GetRect().height);
  // Row 1: a rectangular hole of 100 x 50, the text at 1.5 times, no hand.
  EXPECT_TRUE(shows(mask));
  EXPECT_EQ(shape.GetFloat("_Rect"), 1.0f);
  EXPECT_EQ(shape.GetVector("_Extend").x, 100.0f);
  EXPECT_EQ(shape.GetVector("_Extend").y, 50.0f);
  EXPECT_TRUE(shows(guide->GuideNpcSayComponent.Get())) << "row 1 speaks";
  EXPECT_EQ(guide->GuideNpcSayComponent->DialogText(),
            Corvane::LocalizationManager::Instance().GetLocalizedString("UI_expresscompete_2021_guide_1"));
  EXPECT_FLOAT_EQ(guide->GuideNpcSayComponent->transform()->LocalScale().x, 1.5f);
  EXPECT_FALSE(shows(guide->m_GuideHand.Get())) << "row 1 has no hand";

  press();
  EXPECT_TRUE(shows(guide->m_GuideHand.Get())) << "row 2 points";
  EXPECT_EQ(shape.GetVector("_Extend").x, 200.0f);
  press();
  // Two presses lead from step 1 to 3, and the step is saved each time. That is what lets the
  // reopened window go on from there.
  EXPECT_EQ(Race().GetGuideStep(), 3);
  // The reference turns false if the object is destroyed, so the check after closing tells a
  // hidden widget from a deleted one.
  const engine::Ref<Corvane::GuideMask> firstMask = guide->GuideMaskComponent;
  Ranking()->OnBtnClose();
  Step();
  ASSERT_TRUE(firstMask) << "the widgets stay for the next window";
  EXPECT_FALSE(shows(firstMask.Get())) << "hidden with the window gone";

  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  guide = guideOf(Ranking());
  ASSERT_NE(guide, nullptr);
  mask = guide->GuideMaskComponent.Get();
  EXPECT_EQ(mask, firstMask.Get()) << "made once, not on every opening";
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(Race().GetGuideStep(), 3) << "a reopened window resumes the saved step";
  EXPECT_EQ(shape.GetVector("_Extend").x, 300.0f);
  // Hidden by hand first, so the check after the press tells that row 4 does not bring the speaker
  // up again.
  guide->GuideNpcSayComponent->Hide();
  press();
  EXPECT_EQ(shape.GetFloat("_Rect"), 0.0f) << "row 4's hole is round";
  EXPECT_FALSE(shows(guide->GuideNpcSayComponent.Get())) << "row 4 is silent";
  press();
  // After the last row the step goes from 4 straight to 6, the value other tests set to mark the
  // guide as done.
  EXPECT_EQ(Race().GetGuideStep(), 6);
  EXPECT_FALSE(shows(mask));
  EXPECT_FALSE(shows(guide->m_GuideHand.Get()));
  EXPECT_TRUE(IsOpen<Corvane::ExpressCompeteGuideUIController>());
}

TEST_F(ExpressCompeteWindowsTest, TipsListTheBoxRewardsAndThePressAfterClosesThemAtTheEndOfTheFrame) {
  StartRace();
  Race().SetGuideStep(6);
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  auto* window = Ranking();
  ASSERT_EQ(window->m_giftsBox.size(), 4u);
  // The boxes follow the score rows: box 0 stands for row 2, so row 4 belongs to index 2.
  window->OnScoreBoxClick(4, window->m_giftsBox[2]->transform());
  auto* tips = UIManager::Instance()->GetUIWindow<Corvane::ExpressCompeteTipsController>();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->CellCount(), 2);
  EXPECT_EQ(LineAmounts(tips, "Root/RewardsContent"), (std::vector<std::string>{"5", "1"}));
  window->OnScoreBoxClick(5, window->m_giftsBox[3]->transform());
  EXPECT_EQ(tips->CellCount(), 2) << "no second bubble while one is open";
  EXPECT_FALSE(tips->IsRaycastLocationValid({5, 5}, nullptr)) << "the bubble never takes a press";
  // The touch lasts two frames and is then released. The bubble lets the press through to whatever
  // lies below and closes itself at the end of a frame.
  engine::Input::InjectPointerDown(0, {5, 5});
  Step(2);
  engine::Input::InjectPointerUp(0, {5, 5});
  Step();
  EXPECT_FALSE(IsOpen<Corvane::ExpressCompeteTipsController>());
  Corvane::ExpressCompeteTipsController::Open(0, 2, window->m_giftsBox[0]->transform(), 0, 10);
  // Place 2 has a rank row with a single item. The score rows carry two, so one line shows that
  // the rank table was read.
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Corvane::ExpressCompeteTipsController>()->CellCount(), 1);
  Corvane::ExpressCompeteTipsController::Open(0, 9, window->m_giftsBox[0]->transform(), 0, 10);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Corvane::ExpressCompeteTipsController>()->CellCount(), 0)
      << "a place without a rank row: an empty bubble";
}

TEST_F(ExpressCompeteWindowsTest, OfflineTheWindowShowsNoLanesButStillClaimsScoreRewards) {
  StartRace();
  // 60 points reach only the row at 50, so reward 2 is the one claim to expect.
  Race().AddPlayerScore(60);
  // The network goes away after the race has started, so the window opens with a valid race and
  // only the connection missing.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  auto* window = Ranking();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->m_PlayerSelf);
  EXPECT_TRUE(window->m_PlayerOthers.empty());
  EXPECT_TRUE(Find(window, "Root/ShowGroup/__NoNetworkGroup")->gameObject()->ActiveSelf());
  EXPECT_FALSE(Find(window, "Root/ShowGroup/__RankContent")->gameObject()->ActiveSelf());
  // Score rewards depend on local points alone, so opening the window pays them without a
  // connection as well.
  EXPECT_EQ(Race().GetScoreRewardIDs(), (std::vector<int>{2}));
}

TEST_F(ExpressCompeteWindowsTest, InTheRewardPeriodTheWindowPaysTheRankOnceHidesTheScheduleAndClosesWhenThePeriodEnds) {
  StartRace();
  Race().SetGuideStep(6);
  Race().AddPlayerScore(40);  // below every score reward
  // 100 and 60 stand above the player's 40, which gives place 3 once the ranks are worked out on
  // opening.
  Race().SetRobotScore(1, 100);
  Race().SetRobotScore(2, 60);
  // The race ends at kNow + 2 days and pays until kNow + 3 days, so this is one hour into the
  // reward period.
  pinned = kNow + 2 * kDay + kHour;  // the reward period
  Step();
  ASSERT_TRUE(Race().IsActivityInReward());
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  auto* window = Ranking();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Race().GetCurRank(), 3) << "two rivals ahead";
  // Opening the window is what claims the rank reward. The test makes no call of its own for it.
  EXPECT_TRUE(Race().HaveGetRankReward());
  auto* reward = UIManager::Instance()->GetUIWindow<Corvane::ExpressCompeteGetRewardController>();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reward->mIsOpen);
  // Place 3 pays 10 x (6 - 3) = 30.
  EXPECT_EQ(LineAmounts(reward, "Root/ContentsGroup"), (std::vector<std::string>{"30"})) << "the place-3 row";
  EXPECT_FALSE(Find(window, "Root/ShowGroup/ScheduleGroup")->gameObject()->ActiveSelf());
  EXPECT_FALSE(Find(window, "Root/ShowGroup/ButtomdGroup")->gameObject()->ActiveSelf());
  EXPECT_TRUE(Find(window, "Root/ShowGroup/__NotTimeText")->gameObject()->ActiveSelf());

  // The windows are closed and opened again within the same period, so that only the stored mark
  // can prevent a second payment.
  UIManager::Instance()->CloseAllWindows(true);
  Step();
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  ASSERT_NE(Ranking(), nullptr);
  EXPECT_FALSE(IsOpen<Corvane::ExpressCompeteGetRewardController>()) << "the rank pays once";

  // The reward period ends while the window is open: it closes within a second.
  pinned = kNow + 3 * kDay + kHour;
  // 70 frames are slightly more than a second, enough for the window to look at the time once.
  Step(70);
  EXPECT_FALSE(IsOpen<Corvane::ExpressCompeteRankingListMainUIController>());
}

// Engine objects are cloned by copying their components: a copied lane or
// lobby button binds the clone's own children, not the original's.
TEST_F(ExpressCompeteWindowsTest, ACopiedLaneOrButtonBindsTheChildrenOfItsOwnObject) {
  // The lanes are made by the open window and the button by CreateButton, so the originals are
  // fully bound before they are copied.
  StartRace();
  Race().SetGuideStep(6);
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  ASSERT_NE(Ranking(), nullptr);
  ASSERT_FALSE(Ranking()->m_PlayerOthers.empty());
  engine::GameObject* lane = Ranking()->m_PlayerOthers[0]->gameObject();
  engine::GameObject* list = engine::GameObject::Create("List", nullptr, true);
  auto* button =
      dynamic_cast<Corvane::ExpressCompeteButtonController*>(
          Corvane::ExpressCompete2021ActivityController::CreateButton(list->transform()));
  ASSERT_NE(button, nullptr);

  // Copying the components also copies references that point into the original. The clone goes
  // under the same parent, where a label still bound to the original would be hard to notice.
  engine::GameObject* laneCopy = engine::Instantiate(lane, lane->Parent());
  engine::GameObject* buttonCopy = engine::Instantiate(button->gameObject(), list);
  // The copies get a frame to set themselves up before their bindings are checked.
  Step();
  auto* copiedLane = laneCopy->GetComponent<Corvane::ExpressCompeteCellOtherController>();
  auto* copiedButton = buttonCopy->GetComponent<Corvane::ExpressCompeteButtonController>();
  ASSERT_NE(copiedLane, nullptr) << "a lane is copied with its controller";
  ASSERT_NE(copiedButton, nullptr) << "a button is copied with its controller";
  ASSERT_TRUE(copiedLane->view().PlayNameText);
  // A reference that is set is not enough, since the original's label would pass that too. It has
  // to lie inside the clone.
  EXPECT_TRUE(copiedLane->view().PlayNameText->gameObject()->IsChildOf(laneCopy));
  ASSERT_TRUE(copiedLane->playerGrop);
  EXPECT_TRUE(copiedLane->playerGrop->gameObject()->IsChildOf(laneCopy));
  ASSERT_TRUE(copiedButton->view().TimerText);
  EXPECT_TRUE(copiedButton->view().TimerText->gameObject()->IsChildOf(buttonCopy));
}

TEST_F(ExpressCompeteWindowsTest, TheButtonJoinsARunningRaceAndIsMadeInTheRewardPeriodOnlyForAJoinedPlayer) {
  StartRace();
  engine::GameObject* parent = engine::GameObject::Create("List", nullptr, true);
  auto* button = Corvane::ExpressCompete2021ActivityController::CreateButton(parent->transform());
  ASSERT_NE(button, nullptr);
  // Nothing else in the test joins the race: making the button while it runs is what records the
  // player as having joined.
  EXPECT_TRUE(Race().GetInvolvedActivity());

  auto* controller = dynamic_cast<Corvane::ExpressCompeteButtonController*>(button);
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->view().TimerText->text().empty()) << "the time left";

  pinned = kNow + 2 * kDay + kHour;  // the reward period
  Step();
  // The same race is now in its reward period. The button is still made because the player joined
  // it earlier.
  EXPECT_NE(Corvane::ExpressCompete2021ActivityController::CreateButton(parent->transform()), nullptr);
  // Past the reward period the button hides, and shows again once a race runs.
  pinned = kNow + 4 * kDay;
  // The button looks at the time about once a second, and 70 frames are a little more than that.
  Step(70);
  EXPECT_FALSE(controller->gameObject()->ActiveSelf());
  pinned = kNow;
  // The clock is back inside the race, and one direct call is enough to show the hidden button
  // again.
  controller->Refresh();
  EXPECT_TRUE(controller->gameObject()->ActiveSelf());
  pinned = kNow + 2 * kDay + kHour;
  // Another id, whose race ended at kNow + 1 day and pays until kNow + 4 days. At this clock it is
  // in its reward period, and joining the first race does not count for it.
  ApplyEntry("46", "race-other", kNow - kHour, kNow + kDay, kNow + 4 * kDay, ExConfig().dump());
  Step();
  EXPECT_EQ(Corvane::ExpressCompete2021ActivityController::CreateButton(parent->transform()), nullptr)
      << "never joined this instance";
}

TEST_F(ExpressCompeteWindowsTest, TheNoticeMarksItselfOpenedAndBothItsButtonsLeadToTheRaceWindow) {
  StartRace();
  Race().SetGuideStep(6);
  for (bool play : {false, true}) {
    SCOPED_TRACE(play ? "play" : "close");
    // The flag is static and still set from the round before, so the check below would pass
    // without the notice doing anything.
    Corvane::ExpressCompete2021ActivityController::Opened = false;
    ASSERT_NE(Corvane::ExpressCompete2021ActivityController::OpenNoticeUI(true), nullptr);
    EXPECT_TRUE(Corvane::ExpressCompete2021ActivityController::Opened);
    auto* notice = UIManager::Instance()->GetUIWindow<Corvane::ExpressCompeteIllustratetUIController>();
    ASSERT_NE(notice, nullptr);
    Step();
    EXPECT_FALSE(notice->view().TimeText->text().empty()) << "the time left, from the first frame";
    if (play) notice->OnPlayBtnClick();
    else notice->OnBtnClose();
    // The notice closes and the race window opens by the following frame, whichever button was
    // used.
    Step();
    EXPECT_FALSE(IsOpen<Corvane::ExpressCompeteIllustratetUIController>());
    EXPECT_TRUE(IsOpen<Corvane::ExpressCompeteRankingListMainUIController>());
    // The second round must start without the race window, otherwise its last check would find the
    // one opened by the first.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(ExpressCompeteWindowsTest, HelpWithoutAnAppearClipClosesFromTheNextFrameOn) {
  StartRace();
  Race().SetGuideStep(6);
  Corvane::ExpressCompete2021ActivityController::OpenMainUI(false);
  ASSERT_NE(Ranking(), nullptr);
  Ranking()->OnHelpBtn();
  auto* help = UIManager::Instance()->GetUIWindow<Corvane::ExpressCompeteHelpController>();
  ASSERT_NE(help, nullptr);
  // No appear clip means a wait of 0 seconds, but the permission to close still comes a frame
  // later. The tap that opened the window therefore cannot close it too.
  EXPECT_EQ(help->m_AnimAppearDuration, 0.0f);
  help->OnCloseBtnClick();
  EXPECT_TRUE(help->mIsOpen) << "not in the frame it opened";
  Step();
  help->OnCloseBtnClick();
  EXPECT_FALSE(help->mIsOpen);
}

TEST_F(ExpressCompeteWindowsTest, HelpWithAnAppearClipIgnoresItsCloseButtonUntilTheClipHasPlayed) {
  StartRace();
  engine::GameObject* object = engine::GameObject::Create("ExpressCompeteHelp", nullptr, true);
  object->AddComponent<engine::Button>();
  // The object is built by hand with a clip of half a second, because the window opened from its
  // layout has a duration of 0. The animator is in place before SetUpWindow, which reads the
  // length.
  object->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Parse(
      ExJson::parse(R"({"clips": [{"name": "appear", "length": 0.5}], "defaultState": "appear",
                        "states": [{"name": "appear"}]})"),
      "help"));
  auto* help = object->AddComponent<Corvane::ExpressCompeteHelpController>();
  help->SetUpWindow();
  EXPECT_FLOAT_EQ(help->m_AnimAppearDuration, 0.5f);
  // 27 frames of 1/60 s are 0.45 s. The six after them bring it to 0.55 s, so the switch is caught
  // on both sides of 0.5 s.
  Step(27, 1.0 / 60);  // 0.45 s
  EXPECT_FALSE(help->isCanClose) << "still appearing";
  Step(6, 1.0 / 60);  // past 0.5 s
  EXPECT_TRUE(help->isCanClose);
}

// The ranking window's play button from a lobby that shows another world
// (world 1 holds maps 1 and 2, world 2 map 3): with keys enough for world 2
// it leads into world 1 toward its way out (a max ending in 1 or 2 aims one
// level higher); one key short, it stays with world 1's recommended level.
TEST_F(ExpressCompeteWindowsTest, ThePlayButtonEntersTheHighestWorldWithTheLevelToLeadTo) {
  Corvane::WorldConfigManager::Instance()->InitConfigs();
  Corvane::MapConfigManager::Instance()->InitConfigs(1, true);
  // A check on the shipped tables: the level numbers in the cases only make sense while 2031 is
  // the last one-star level before world 3.
  ASSERT_EQ(CommonUtils::GetNextOneStarLevel(2031), 3011);
  ClientMgr* client = ClientMgr::Instance();
  auto& cook = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  // Taken from the tables and not written as a number, so `needed` and `needed - 1` stay exactly
  // on either side of the limit.
  const int needed = CommonUtils::KeysProducedBeforeWorld(2);
  ASSERT_GT(needed, 0);
  struct Case {
    int max, keys, navigate;
    bool recommended;
  };
  // 2031 ends in 1 and aims at 2032, while 2033 is kept as it is. One key short there is no level
  // to navigate to, and a level to open by itself is given instead.
  for (const Case& c : {Case{2031, needed, 2032, false}, Case{2033, needed, 2033, false},
                        Case{2031, needed - 1, -1, true}}) {
    SCOPED_TRACE(c.max);
    client->SetWorldIdMax(1);
    // The lobby shows world 2 while the highest world is 1, so the button has to change worlds and
    // cannot simply open a level where the player stands.
    client->CurrWorldId = 2;
    client->SetMaxLevel(c.max);
    cook.TotalFragmentCount = c.keys;
    // Cleared for every case, so that values from the previous one cannot satisfy the checks.
    client->EnterWorldParm = ::EnterWorldParm{};
    Corvane::ExpressCompete2021ActivityController::Instance().TryGoToRecommendLevel();
    EXPECT_EQ(client->EnterWorldParm->WorldId, 1);
    EXPECT_EQ(client->EnterWorldParm->NavigateRecommendLevelID, c.navigate);
    if (c.recommended) {
      std::map<int32_t, CommonUtils::RoundRows> rounds;
      const int rec = CommonUtils::GetExpressCompeteRecommendedNextLevelByWorldID(1, rounds);
      // The expected level follows the same choice: the race's own recommendation if there is one,
      // otherwise the next one-star level after the highest reached.
      EXPECT_EQ(client->EnterWorldParm->AutoOpenLevelId, rec >= 1 ? rec : CommonUtils::GetNextOneStarLevel(c.max));
    } else {
      EXPECT_EQ(client->EnterWorldParm->AutoOpenLevelId, -1);
    }
  }
  // ClientMgr is a singleton, so the changed world would still be there for later tests.
  client->CurrWorldId = 1;
}

// ---- in levels ----

class ExpressCompeteLevelWidgetsTest : public ExpressCompeteWindowsTest {
 protected:
  static constexpr int kRaceLevel = 1015;
  void SetUp() override {
    ExpressCompeteWindowsTest::SetUp();
    StartRace();
    // The widgets ask for the points of the level being played. These are 0 for every level but
    // the remembered one, and the leave warning would not open.
    Corvane::ActivityUtils::SetActivtiyRecommendLevelID(kRaceLevel);
  }
  // The caller owns the level. The widgets get a plain pointer to it, so it has to outlive every
  // window opened with it.
  static std::unique_ptr<Corvane::LevelCollection> Level(int levelId) {
    return std::make_unique<Corvane::LevelCollection>(levelId, std::vector<Corvane::BoostTypeEnum>{},
                                                      std::vector<Corvane::BoostTypeEnum>{}, 0,
                                                      Corvane::EActivityType{}, false);
  }
  static std::string TextAt(Corvane::UIWindow* w, const std::string& path) {
    engine::Transform* t = Find(w, path);
    return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "(none)";
  }
};

TEST_F(ExpressCompeteLevelWidgetsTest, TheCounterAndTheLeaveWarningShowWhatAWinGivesNowAndAfterOneMoreEntry) {
  using Corvane::ExpressCompeteCandyDiscontinueWarningController;
  auto level = Level(kRaceLevel);
  // The enabled half of the window shows what a win gives now, and the disabled half what is left
  // after one more entry.
  const char* now = "ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText";
  const char* next = "ROOT/UltraCookerGroup/DisabledState/ComboGroup/IconImage/__TargetQuantityText";
  // The list is 30, 20, 10. After one entry a win gives 30 and the next one 20, and from the third
  // entry on both values stay at 10.
  const struct {
    int entries;
    const char* shown;
    const char* after;
  } cases[] = {{1, "30", "20"}, {3, "10", "10"}};
  int entered = 0;
  for (const auto& c : cases) {
    // Entries add up in the record across the cases, so the second case adds only the two that are
    // missing from its three.
    while (entered < c.entries) {
      Race().AddEnterGameTimes(kRaceLevel);
      ++entered;
    }
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    auto* counter = hud->AddComponent<Corvane::ExpressCompeteGameUIController>();
    counter->SetLevelCollection(level.get());
    EXPECT_EQ(counter->rewardCount(), std::stoull(c.shown)) << "entry " << c.entries;
    engine::Destroy(hud);

    int back = 0, leave = 0;
    ASSERT_TRUE(ExpressCompeteCandyDiscontinueWarningController::Open([&] { ++back; }, [&] { ++leave; }, level.get(),
                                                                      "quit"));
    auto* warning = UIManager::Instance()->GetUIWindow<ExpressCompeteCandyDiscontinueWarningController>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(TextAt(warning, now), c.shown);
    EXPECT_EQ(TextAt(warning, next), c.after);
    // The words around the number are part of the search, so a matching digit elsewhere in the
    // text does not count.
    EXPECT_NE(TextAt(warning, "ROOT/TextGroup/DescriptionText").find(std::string("only ") + c.after + " points"),
              std::string::npos)
        << TextAt(warning, "ROOT/TextGroup/DescriptionText");
    // Keep playing takes the player back; the callback of the leave never runs.
    warning->OnWarningClick();
    // The callback comes after the window has closed, so the frames of the closing have to pass
    // first.
    Step(60);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(leave, 0);
    EXPECT_FALSE(IsOpen<ExpressCompeteCandyDiscontinueWarningController>());
  }

  int leave = 0;
  // The callback for going back is left empty here, since this path only ever runs the one for
  // leaving.
  ASSERT_TRUE(ExpressCompeteCandyDiscontinueWarningController::Open({}, [&] { ++leave; }, level.get(), "fail"));
  UIManager::Instance()->GetUIWindow<ExpressCompeteCandyDiscontinueWarningController>()->OnExitClick();
  Step(60);
  EXPECT_EQ(leave, 1) << "leaving lets the fail go on";

  // Another level gives no points: no warning.
  auto other = Level(kRaceLevel + 1);
  EXPECT_FALSE(ExpressCompeteCandyDiscontinueWarningController::Open({}, {}, other.get(), "quit"));
}

TEST_F(ExpressCompeteLevelWidgetsTest, TheLevelEndWidgetShowsOnARetryAndOnAWinWithPointsAndTakesNoTap) {
  using Corvane::ExpressCompeteRankingFloatingObjectCopyController;
  Race().AddEnterGameTimes(kRaceLevel);
  auto widgetsUnder = [](engine::GameObject* group) {
    return group->GetComponentsInChildren<ExpressCompeteRankingFloatingObjectCopyController>().size();
  };
  struct Case {
    int levelId;
    bool complete;
    // A won level shows the widget only if it scored. A retry shows it for any level, even one
    // that earns nothing.
    size_t widgets;
  } cases[] = {{kRaceLevel, true, 1}, {kRaceLevel + 1, true, 0}, {kRaceLevel + 1, false, 1}};
  for (const Case& c : cases) {
    engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
    int done = 0;
    // The last field is the points cell. Without one the chain still has to reach its end, which
    // `done` checks.
    Corvane::LevelWindowPendantCall call{group, c.levelId, c.complete, nullptr};
    EXPECT_EQ(Corvane::OpenExpressCompeteLevelEndWidget(call, 30, [&] { ++done; }), c.widgets > 0);
    Step(40, 1.0 / 30);  // past the points' flight on a win
    // When no widget opens, the callback is not called either. The false result is the caller's
    // sign to go on by itself.
    EXPECT_EQ(done, c.widgets > 0 ? 1 : 0);
    EXPECT_EQ(widgetsUnder(group), c.widgets) << c.levelId << (c.complete ? " won" : " retried");
    if (c.widgets) {
      auto* widget = group->GetComponentsInChildren<ExpressCompeteRankingFloatingObjectCopyController>().front();
      EXPECT_FALSE(widget->CanClick());
      // Called directly, past the button, so that the widget's own refusal is tested and not just
      // a disabled button.
      widget->OnClick();
      Step();
      EXPECT_FALSE(IsOpen<Corvane::ExpressCompeteRankingListMainUIController>()) << "the widget takes no tap here";
      EXPECT_FALSE(widget->QuantityText->text().empty()) << "the race's time left";
    }
    engine::Destroy(group);
  }
}

// A second after the widget shows, one icon a won point (as many as the
// effect draws) flies from the window's points cell into the widget; the
// window's chain goes on then.
TEST_F(ExpressCompeteLevelWidgetsTest, TheWonPointsFlyFromThePointsCellASecondAfterTheWidgetShows) {
  Race().AddEnterGameTimes(kRaceLevel);  // one entry: 30 points
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  engine::GameObject* cell = engine::GameObject::Create("ActivityCoinCell");
  // A place away from the origin, so that a flight starting at the default position would be
  // noticed.
  cell->transform()->SetPosition({-120, 40, 0});
  int done = 0;
  Corvane::LevelWindowPendantCall call{group, kRaceLevel, true, cell};
  ASSERT_TRUE(Corvane::OpenExpressCompeteLevelEndWidget(call, 30, [&] { ++done; }));
  auto flying = [] {
    int n = 0;
    for (engine::GameObject* root : engine::GameObject::Roots())
      for (auto* prop : root->GetComponentsInChildren<ui::EffectFlyProp>(true))
        if (!prop->gameObject()->IsDestroyPending()) ++n;
    return n;
  };
  // 0.9 s and then 1.1 s, on either side of the one-second wait.
  Step(27, 1.0 / 30);  // 0.9 s
  EXPECT_EQ(done, 0);
  EXPECT_EQ(flying(), 0);
  Step(6, 1.0 / 30);
  // The callback comes when the icons take off and not when they land: all ten are still in the
  // air, on a flight of 0.7 s.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(flying(), 10) << "30 points: as many icons as the effect draws";
  auto* prop = engine::FindObjectOfType<ui::EffectFlyProp>();
  ASSERT_NE(prop, nullptr);
  EXPECT_NEAR(prop->SrcPos.x, -120, 1);
  EXPECT_NEAR(prop->SrcPos.y, 40, 1);
  EXPECT_FLOAT_EQ(prop->TimeTotal, 0.7f);
  engine::Destroy(group);
  engine::Destroy(cell);
}

TEST_F(ExpressCompeteLevelWidgetsTest, TheTwinWidgetShowsItsIconOnlyWhenToldAndTheFlyIconPlaysItsAppearance) {
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  // The last argument makes this one clickable, unlike the widget at a level's end. The tap below
  // depends on it.
  auto* twin = Corvane::ExpressCompeteRankingFloatingObjectController::Open(group->transform(), 10, true);
  ASSERT_NE(twin, nullptr);
  ASSERT_NE(twin->imageIcon.Get(), nullptr);
  EXPECT_FALSE(twin->imageIcon->gameObject()->ActiveSelf()) << "hidden when made";
  twin->SetImage(true, nullptr);
  EXPECT_TRUE(twin->imageIcon->gameObject()->ActiveSelf());
  twin->SetImage(false, nullptr);
  EXPECT_FALSE(twin->imageIcon->gameObject()->ActiveSelf());
  twin->OnClick();
  Step();
  EXPECT_TRUE(IsOpen<Corvane::ExpressCompeteRankingListMainUIController>()) << "a clickable twin opens the race";

  engine::GameObject* fly = engine::Resources::InstantiateLayout(Corvane::ExpressCompete2021Define::PATH_FLY, group);
  ASSERT_NE(fly, nullptr);
  auto* icon = fly->AddComponent<Corvane::ExpressCompeteFlyController>();
  ASSERT_TRUE(icon->animator && icon->icon);
  // Stopping first puts the animator into a known state, so the check after PlyEffectAppear shows
  // a real change.
  icon->StopEffect();
  EXPECT_FALSE(icon->animator->Enabled());
  icon->PlyEffectAppear();
  EXPECT_TRUE(icon->animator->Enabled());
  engine::Destroy(group);
}

// ---- bindings ----

// The windows, lane cells, reward lines and level widgets reach their
// children through their view bindings: each binds its whole layout (a window
// with its root moved to its local zero), and a child the layout lacks fails
// the bind naming the layout and the path.

// A cell or a widget, made at its parent's zero, binds where it is.
template <class C>
std::function<testsupport::WindowBind(const std::string&)> PartOn(std::string layout) {
  // The layout is captured by value, because the function returned is stored in the case list and
  // runs after this call has ended.
  return [layout](const std::string& removed) {
    return testsupport::BindLayout(layout, removed, false, [](engine::GameObject* go, testsupport::WindowBind& out) {
      // The controller binds its view while it is being added. The view is recorded straight away,
      // with no set-up call as a window would need.
      testsupport::Record(go->AddComponent<C>()->view(), out);
    });
  };
}

// The reward lines have no controller: the windows bind a view per line.
template <class V>
std::function<testsupport::WindowBind(const std::string&)> ViewOn(std::string layout) {
  return [layout](const std::string& removed) {
    return testsupport::BindLayout(layout, removed, false, [](engine::GameObject* go, testsupport::WindowBind& out) {
      // The view lives only inside this function, so its paths are copied to `out` before it goes.
      V view;
      view.FindChildren(go->transform(), false);
      testsupport::Record(view, out);
    });
  };
}

TEST_F(ExpressCompeteWindowsTest, EachWindowAndPartBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  using namespace Corvane;
  using testsupport::WindowOn;
  const std::string ui = "UI/Activities/ExpressCompete/";
  // Each case has a name, the binder, the child to remove and the paths that must then be
  // reported, in order. Removing a parent also loses what is bound below it, and a path bound
  // twice is reported twice, as with RewardBoxButton. The space at the end of the timer's path
  // belongs to the child's name and must stay.
  const std::vector<testsupport::WindowCase> cases = {
      // A lane target goes with the lane made under it.
      {"ExpressCompeteRankingListMainUI",
       WindowOn<ExpressCompeteRankingListMainUIController>(ui + "ExpressCompeteRankingListMainUI"),
       "Root/ShowGroup/__NoNetworkGroup", {"Root/ShowGroup/__NoNetworkGroup"}},
      {"ExpressCompeteRankingListMainUI",
       WindowOn<ExpressCompeteRankingListMainUIController>(ui + "ExpressCompeteRankingListMainUI"),
       "Root/ShowGroup/ScheduleGroup/GiftGroup", {"Root/ShowGroup/ScheduleGroup/GiftGroup"}},
      {"ExpressCompeteTips", WindowOn<ExpressCompeteTipsController>(ui + "ExpressCompeteTips"),
       "Root/RewardsContent", {"Root/RewardsContent"}},
      {"ExpressCompeteGetReward", WindowOn<ExpressCompeteGetRewardController>(ui + "ExpressCompeteGetReward"),
       "Root/BottomGroup/ClaimButton", {"Root/BottomGroup/ClaimButton"}},
      {"ExpressCompeteGetReward", WindowOn<ExpressCompeteGetRewardController>(ui + "ExpressCompeteGetReward"),
       "Root/BoxGroup/vfx_loop", {"Root/BoxGroup/vfx_loop"}},
      {"ExpressCompeteIllustratetUI",
       WindowOn<ExpressCompeteIllustratetUIController>(ui + "ExpressCompeteIllustratetUI"),
       "Root/BGGroup/PlayButton", {"Root/BGGroup/PlayButton"}},
      {"ExpressCompeteGuideUI", WindowOn<ExpressCompeteGuideUIController>(ui + "ExpressCompeteGuideUI"),
       "Root/BGGroup/TopGroup/CloseButton", {"Root/BGGroup/TopGroup/CloseButton"}},
      {"ExpressCompeteCandyDiscontinueWarning",
       WindowOn<ExpressCompeteCandyDiscontinueWarningController>(ui + "ExpressCompeteCandyDiscontinueWarning"),
       "ROOT/TextGroup/DescriptionText", {"ROOT/TextGroup/DescriptionText"}},
      {"ExpressCompeteButton", PartOn<ExpressCompeteButtonController>(ui + "ExpressCompeteButton"),
       "Root/TimerGroup/__TimerText ", {"Root/TimerGroup/__TimerText "}},
      {"ExpressCompeteButton", PartOn<ExpressCompeteButtonController>(ui + "ExpressCompeteButton"), "Root/__Reminder",
       {"Root/__Reminder"}},
      {"ExpressCompeteCelllSelf", PartOn<ExpressCompeteCelllSelfController>(ui + "ExpressCompeteCelllSelf"),
       "RewardBoxButton", {"RewardBoxButton", "RewardBoxButton", "RewardBoxButton/__TipGroup"}},
      {"ExpressCompeteCellOther", PartOn<ExpressCompeteCellOtherController>(ui + "ExpressCompeteCellOther"),
       "PlayerGroup/BG/__IntegralNumText", {"PlayerGroup/BG/__IntegralNumText"}},
      {"ExpressCompeteTipsCell", ViewOn<ExpressCompeteTipsCellView>(ui + "ExpressCompeteTipsCell"), "__HeadGroup",
       {"__HeadGroup", "__HeadGroup/__IconImage"}},
      {"ExpressCompeteGetRewardCell", ViewOn<ExpressCompeteGetRewardCellView>(ui + "ExpressCompeteGetRewardCell"),
       "__QuantityText", {"__QuantityText"}},
      {"ExpressCompeteGameUI", PartOn<ExpressCompeteGameUIController>(ui + "ExpressCompeteGameUI"), "__QuantityText",
       {"__QuantityText"}},
      {"ExpressCompeteRankingFloatingObjectCopy",
       PartOn<ExpressCompeteRankingFloatingObjectCopyController>(ui + "ExpressCompeteRankingFloatingObjectCopy"),
       "Root/BgImage/TipButton", {"Root/BgImage/TipButton"}},
      {"ExpressCompeteRankingFloatingObject",
       PartOn<ExpressCompeteRankingFloatingObjectController>(ui + "ExpressCompeteRankingFloatingObject"),
       "Root/FlyPos", {"Root/FlyPos"}},
      {"ExpressCompeteFly", PartOn<ExpressCompeteFlyController>(ui + "ExpressCompeteFly"), "Icon", {"Icon"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace activitytest
