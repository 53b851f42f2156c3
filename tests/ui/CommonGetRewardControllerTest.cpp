// The "you got" window: rows by count, the claim, the automatic claim, and
// the flights and announcements of the rows after the window went.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WorldTest.h"
#include "ui/CommonGetRewardController.h"
#include "ui/CommonGetRewardItemController.h"
#include "ui/FlyMainController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/views/CommonGetRewardItemView.h"
#include "ui/effects/EffectManager.h"

namespace common_get_reward_controller_test {

using Corvane::UIManager;

// Opens the reward window through its different `Open` forms and follows the rewards from the rows
// to the flight and the "COIN_CHANGED" event. Setup supplies what the rows depend on: the configs,
// a text localizer and a lobby with coin and diamond targets. A claim closes the window and runs
// the callback at once, while the announcements come some frames later, so tests step on after
// closing. The localizer, the target source and the time scale are global and are put back after
// each test.
class CommonGetRewardControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
    Corvane::GameConfigManager::Instance()->InitConfigs();
    // Puts the key in brackets, so localized text can be told from plain text.
    Corvane::UIRoot::SetTextLocalizer([](const std::string& key) { return "[" + key + "]"; });
    // The lobby's counters the rows fly to.
    engine::GameObject* lobby = engine::GameObject::Create("Lobby");
    lobbyTargets.hasTopBar = true;
    lobbyTargets.CoinImage = engine::GameObject::Create("CoinImage", lobby)->transform();
    lobbyTargets.DiamondIcon = engine::GameObject::Create("DiamondIcon", lobby)->transform();
    ui::EffectManager::SetLobbyTargetsSource([this]() -> std::optional<ui::LobbyFlyTargets> { return lobbyTargets; });
  }
  void TearDown() override {
    // The source captures this fixture and must not stay behind once it is destroyed.
    ui::EffectManager::SetLobbyTargetsSource(nullptr);
    // The automatic claim test stops scaled time, which would freeze the tests after it.
    engine::Time::SetTimeScale(1);
    Corvane::UIRoot::SetTextLocalizer(nullptr);
    WorldTest::TearDown();
  }
  static bool Open() { return UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath); }
  ui::LobbyFlyTargets lobbyTargets;
  // Counts the rows on show. Rows that were replaced can still hang under the parent until they
  // are destroyed, so those marked for destruction are skipped.
  static int Rows(engine::Transform* parent) {
    int n = 0;
    for (int i = 0; i < parent->ChildCount(); ++i)
      if (!parent->GetChild(i)->gameObject()->IsDestroyPending()) ++n;
    return n;
  }
};

TEST_F(CommonGetRewardControllerTest, FewerThanFourRewardsGoUnderTheSmallRowParent) {
  struct Case {
    CommonGetRewardController::RewardDic rewards;
    int small, large;
  };
  // Three rewards stay under the small parent; a fourth moves all of them to the large one and
  // leaves the small one empty.
  const std::vector<Case> cases{{{{1, 20}, {2, 500}, {3, 5}}, 3, 0}, {{{1, 20}, {2, 500}, {3, 5}, {11, 1}}, 0, 4}};
  for (const Case& c : cases) {
    auto* window = CommonGetRewardController::Open(c.rewards);
    ASSERT_NE(window, nullptr);
    Step();
    EXPECT_EQ(Rows(window->ContentLessThan4.Get()), c.small);
    EXPECT_EQ(Rows(window->ContentTransform.Get()), c.large);
    EXPECT_TRUE(window->ClaimButton->gameObject()->ActiveSelf());
    ASSERT_EQ(window->mRewardItems.size(), c.rewards.size());
    // The count shows through the row's localized text component.
    ASSERT_NE(window->mRewardItems[1]->_view.Text.Get(), nullptr);
    EXPECT_NE(window->mRewardItems[1]->_view.Text->UiText(), nullptr);
    // Index 1 is the second row, reward 2 with a count of 500.
    EXPECT_EQ(window->mRewardItems[1]->_view.Text->text(), "500");
    UIManager::Instance()->CloseWindow(CommonGetRewardController::kPath, true);
    // Sixty frames, about a second, let the closed window and its rows finish before the next case
    // opens the same path.
    Step(60);
  }
}

// The ids go in as 3, 2, 1, so a container sorted by key would show them the other way round and
// fail.
TEST_F(CommonGetRewardControllerTest, TheRowsFollowTheOrderTheIdsWerePutIn) {
  CommonGetRewardController::RewardDic rewards;
  rewards[3] = 5;
  rewards[2] = 500;
  rewards[1] = 20;
  rewards[3] = 7;  // a repeated id keeps its first place and takes the later count
  auto* window = CommonGetRewardController::Open(rewards);
  ASSERT_NE(window, nullptr);
  Step();
  ASSERT_EQ(window->mRewardItems.size(), 3u);
  const std::vector<std::pair<int, int>> shown{{3, 7}, {2, 500}, {1, 20}};
  // The expected text comes from the same config function the game uses for counts, because how a
  // count is written depends on the reward.
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(window->mRewardItems[i]->_view.Text->text(),
              Corvane::Config::RewardsConfig::ParseRewardNumTextByRewardId(shown[i].first,
                                                                           static_cast<uint32_t>(shown[i].second)))
        << i;
  UIManager::Instance()->CloseWindow(CommonGetRewardController::kPath, true);
  Step(60);
}

// The first fill has 100 coins and the second has 300 coins and another reward. One coin event at
// the end shows that the replaced row did not fly.
TEST_F(CommonGetRewardControllerTest, ARefillReplacesTheRowsAndOnlyTheLastOnesFly) {
  int coinEvents = 0;
  [[maybe_unused]] auto token = EventDispatcher::Instance()->AddEventListener("COIN_CHANGED", [&](BaseEvent&) { ++coinEvents; });
  auto* window = CommonGetRewardController::Open({{2, 100}});
  window->SetData({{2, 300}, {1, 5}}, {});
  Step();
  // Two, not three: the row from the first fill is gone or marked for destruction.
  EXPECT_EQ(Rows(window->ContentLessThan4.Get()), 2);
  window->OnCloseClick();
  Step(90);
  EXPECT_EQ(coinEvents, 1);
}

TEST_F(CommonGetRewardControllerTest, ClaimClosesRunsTheCallbackThenRowsFlyAndAnnounce) {
  std::vector<int> coinChanges;
  // Starts as true, so the final check for false only passes if an event really arrived and
  // carried false.
  bool realChange = true;
  [[maybe_unused]] auto token = EventDispatcher::Instance()->AddEventListener("COIN_CHANGED", [&](BaseEvent& e) {
    auto& coin = static_cast<CoinChangedEvent&>(e);
    coinChanges.push_back(coin.ChangedNumber);
    realChange = coin.DataRealChanged;
  });
  int called = 0;
  auto* window = CommonGetRewardController::Open({{2, 500}}, [&] { ++called; });
  Step();
  window->ClaimButton->onClick.Invoke();
  // The button click has already claimed, so this direct call must not run the callback again.
  // `called` is checked before any step, which shows that closing and the callback happen within
  // the click.
  window->OnCloseClick();  // a second claim does nothing
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Open());
  Step(2);
  EXPECT_TRUE(coinChanges.empty());  // the coins are still flying
  // Another second is enough for the flight to end. The event then carries the full reward of 500
  // in one piece, marked as not being a real change of the data.
  Step(60);
  EXPECT_EQ(coinChanges, std::vector<int>{500});
  EXPECT_FALSE(realChange);
}

TEST_F(CommonGetRewardControllerTest, AutoClaimHidesTheButtonAndClaimsAfterOneSecondEvenWhilePaused) {
  int called = 0;
  auto* window = CommonGetRewardController::OpenAutoClaim({{1, 10}}, [&] { ++called; });
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->ClaimButton->gameObject()->ActiveSelf());
  // With the scale at zero, scaled time stands still, so the claim can only come from a timer on
  // unscaled time.
  engine::Time::SetTimeScale(0);
  Step(50);  // 0.83 s
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(Open());
  // 65 frames in all, about 1.08 s, just past the one second delay.
  Step(15);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Open());
}

TEST_F(CommonGetRewardControllerTest, OverACanvasTheWindowSortsTenAboveInTheSameLayer) {
  engine::GameObject* bottom = engine::GameObject::Create("Bottom");
  auto* canvas = bottom->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 300;
  canvas->sortingLayerName = "Popup";
  auto* window = CommonGetRewardController::Open({{1, 1}}, canvas);
  ASSERT_NE(window, nullptr);
  const auto* own = window->gameObject()->GetComponent<engine::Canvas>();
  // The given canvas sorts at 300, and 300 + 10 = 310. The layer name is taken over as well, since
  // an order only compares within one layer.
  EXPECT_EQ(own->sortingOrder, 310);
  EXPECT_EQ(own->sortingLayerName, "Popup");
}

// Id 999 has no config record. The row is still made, with an empty text and a null config, and
// claiming it has to get through the flight step without a record to read.
TEST_F(CommonGetRewardControllerTest, AnUnknownRewardShowsARowWithoutTextAndFliesNothing) {
  auto* window = CommonGetRewardController::Open({{999, 5}});
  ASSERT_EQ(window->mRewardItems.size(), 1u);
  EXPECT_EQ(window->mRewardItems[0]->_view.Text->text(), "");
  EXPECT_EQ(window->mRewardItems[0]->_config, nullptr);
  window->OnCloseClick();
  Step(30);
  EXPECT_FALSE(Open());
}

// All three maps are keyed by reward id: the record, the name of the field in it that holds the
// icon, and the atlas. For 7001 the field "Icon" leads to "candy_icon". Reward 2 is in none of
// them and is shown as a normal reward.
TEST_F(CommonGetRewardControllerTest, EventItemsTakeTheirIconFromTheirOwnRecord) {
  std::map<int, nlohmann::json> data{{7001, {{"Icon", "candy_icon"}}}};
  std::map<int, std::string> property{{7001, "Icon"}};
  std::map<int, std::string> atlas{{7001, "UIEvent/UIEvent"}};
  auto* window = CommonGetRewardController::Open({{2, 40}, {7001, 3}}, data, property, atlas, 0.5f, false);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->mRewardItems.empty());  // plain rows: no flight
  engine::Transform* parent = window->ContentLessThan4.Get();
  ASSERT_EQ(Rows(parent), 2);
  // This form leaves `mRewardItems` empty, so the test binds its own views to the two row objects
  // to read them.
  Corvane::CommonGetRewardItemView coin, item;
  coin.FindChildren(parent->GetChild(0), false);
  item.FindChildren(parent->GetChild(1), false);
  EXPECT_EQ(coin.Text->text(), "40");
  EXPECT_EQ(item.Image->SpriteName(), "candy_icon");
  // The 0.5 passed to `Open` ends up as the scale of the event item's icon.
  EXPECT_EQ(item.Image->transform()->LocalScale().x, 0.5f);
  // The count of 3 is not shown: an event item's text is switched off.
  EXPECT_FALSE(item.Text->gameObject()->ActiveSelf());
}

TEST_F(CommonGetRewardControllerTest, TheLayoutsHoldEveryBoundPath) {
  auto* window = CommonGetRewardController::Open({{1, 1}});
  ASSERT_NE(window, nullptr);
  // A separate set of bindings is filled by hand, so that the paths it could not find can be
  // listed.
  CommonGetRewardController::Bindings bindings;
  bindings.FindChildren(window->gameObject()->transform(), false);
  // The message after the arrows is only built when the check fails, so reading the first missing
  // path never touches an empty list.
  EXPECT_TRUE(bindings.MissingPaths().empty()) << "UI/Common/CommonGetReward lacks " << bindings.MissingPaths()[0];
  engine::GameObject* row = engine::Resources::InstantiateLayout(CommonGetRewardItemController::kLayout);
  ASSERT_NE(row, nullptr);
  Corvane::CommonGetRewardItemView rowView;
  rowView.FindChildren(row->transform(), false);
  EXPECT_TRUE(rowView.MissingPaths().empty()) << "UI/Common/CommonGetRewardItem lacks " << rowView.MissingPaths()[0];
  ASSERT_TRUE(rowView.RectTransform);
  // The view's rectangle must be that of the row object itself and not of some child.
  EXPECT_EQ(rowView.RectTransform.Get(), dynamic_cast<engine::RectTransform*>(row->transform())) << "the row's root";
}

TEST_F(CommonGetRewardControllerTest, TheEffectWindowPutsEveryCanvasOnTheEffectLayer) {
  engine::GameObject* root = engine::GameObject::Create("FlyMain", nullptr, true);
  root->AddComponent<engine::Canvas>()->sortingOrder = 3;
  engine::GameObject* hidden = engine::GameObject::Create("Hidden", root, true);
  hidden->SetActive(false);
  hidden->AddComponent<engine::Canvas>();
  // Added last, when both canvases are in place. The root starts at 3 and the child is inactive,
  // and both have to end at 8000.
  root->AddComponent<FlyMainController>();
  for (auto* c : root->GetComponentsInChildren<engine::Canvas>(true)) EXPECT_EQ(c->sortingOrder, 8000);
}

TEST_F(CommonGetRewardControllerTest, ARewardTextGivesRewardIdsAndSkipsWhatItCannotRead) {
  struct Case {
    std::string text;
    CommonGetRewardController::RewardDic expected;
  };
  // Entries are split by "#" and their fields by ",": the id, the count and an optional cap.
  // "2,500,300" gives the smaller of 500 and 300. In the fourth text "1" has one field, "2,x" has
  // no number, "3,1,2,3" has four fields and the next entry is empty, so only "11,2" is left. A
  // bad entry is dropped without spoiling the ones after it.
  const std::vector<Case> cases{
      {"1,20#2,500", {{1, 20}, {2, 500}}},
      {"2,500,300", {{2, 300}}},        // the cap is the smaller
      {"999,5#1,3", {{1, 3}}},          // unknown id
      {"1#2,x#3,1,2,3##11,2", {{11, 2}}},  // wrong shapes and numbers
      {"2,10#2,40", {{2, 40}}},         // the later entry wins
  };
  for (const Case& c : cases) EXPECT_EQ(CommonGetRewardController::ParseRewardText(c.text), c.expected) << c.text;
  // The `string_view` picks the form of `Open` that takes reward text. Two readable entries give
  // two rows.
  auto* window = CommonGetRewardController::Open(std::string_view("11,1#12,2"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mRewardItems.size(), 2u);
}

}  // namespace common_get_reward_controller_test
