// The scratch-card windows over the level rush's record (the windows are one
// code for every rush): a tap scratches through the cell, the rows show each
// symbol's rewards and stars, the bonus panel lights, the hand hint comes and
// goes, the paid card's entrance holds no taps back on this rush, and the
// reward window lists the symbol's rewards with the bonuses added in, pops
// each bonus into its own cell and closes once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/LevelRushModel.h"
#include "activity/rush/RushCardWindows.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageRushRecords.h"
#include "support/engine/WorldTest.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"

namespace rush_card_windows_test {
namespace {

using namespace Corvane;

std::shared_ptr<Config::RewardsConfig> Reward(int id, int type, const std::string& image) {
  auto row = std::make_shared<Config::RewardsConfig>();
  row->Id = id;
  row->Type = type;
  row->Image = image;
  row->AtlasPath = "UICommon/UICommon";
  return row;
}

// Opens rush K's own reward window with what a card paid (rewards 101 x 50
// and 2 x 2, one bonus of 2 x 1) and checks that it and its cells are that
// rush's own classes made from that rush's layouts.
template <class Window, class ItemCell, class BonusCell>
void ExpectOwnRewardWindow(RushKind kind, const std::string& layout) {
  SCOPED_TRACE(layout);
  int closed = 0;
  Window* w = Window::Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Window::Path(kind), layout);
  w->Init(2, {2}, {1}, {{2, 2}, {101, 50}}, [&] { ++closed; });
  engine::Transform* items = w->transform()->Find("RootPay/BonusContent");
  ASSERT_NE(items, nullptr);
  std::vector<std::pair<int, int>> listed;
  for (int i = 0; i < items->ChildCount(); ++i) {
    auto* cell = items->GetChild(i)->gameObject()->GetComponent<ItemCell>();
    ASSERT_NE(cell, nullptr) << "the rush's own reward item cell";
    listed.emplace_back(cell->RewardId(), cell->Num());
  }
  EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{101, 50}, {2, 3}}));
  for (int f = 0; f < 6000 && !w->CanClose(); ++f) engine::World::Step(1.0 / 60);
  ASSERT_TRUE(w->CanClose());
  engine::Transform* bonuses = w->transform()->Find("RootPay/ScratchCardGroup/BonusGiftGroup");
  ASSERT_NE(bonuses, nullptr);
  ASSERT_EQ(bonuses->ChildCount(), 1);
  auto* bonus = bonuses->GetChild(0)->gameObject()->GetComponent<BonusCell>();
  ASSERT_NE(bonus, nullptr) << "the rush's own bonus cell";
  EXPECT_EQ(std::make_pair(bonus->RewardId(), bonus->Num()), std::make_pair(2, 1));
  w->view().ButtonButton->onClick.Invoke();
  EXPECT_EQ(closed, 1);
}

class RushCardWindowsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    auto& table = GameConfigManager::Instance()->RewardsConfigs;
    table.emplace();
    table->push_back(Reward(1, 1, "rw_gem"));
    table->push_back(Reward(2, 2, "rw_coin"));
    table->push_back(Reward(101, 2, "rw_coin_big"));
    // Symbol 1 pays two rewards, symbol 2 one; the free card's bonus is 5 gems.
    ASSERT_TRUE(LevelRushModel::Tables().InitFromText(R"({
      "mainconfig": [{"Id": 1, "UserGroupId": 1, "StarTarget": 5, "TimeLimit": 3600}],
      "usergroup": [{"Id": 1, "MinBank": -1, "MaxBank": -1, "MinLevel": -1, "MaxLevel": -1}],
      "normalcard": [{"Id": 1, "RewardType1": [2, 1], "RewardCount1": [1500, 3], "RewardType2": [2],
                      "RewardCount2": [20], "RewardType3": [2], "RewardCount3": [30], "RewardType4": [2],
                      "RewardCount4": [40], "RewardType5": [2], "RewardCount5": [50], "BonusType": 1, "BonusCount": 5}],
      "extracard": [{"Id": 1, "ShopId": 161, "CurPrice": "$1.99", "RewardType1": [2], "RewardCount1": [10],
                     "RewardType2": [2], "RewardCount2": [20], "RewardType3": [2], "RewardCount3": [30],
                     "RewardType4": [2], "RewardCount4": [40],
                     "BonusType": [1, 2, 1], "BonusCount": [1, 2, 3], "BonusWeight": [1, 1, 1]}],
      "cardinfo": [{"Id": 1, "Type": 1, "Icon": "s1", "IconGrey": "g1"}, {"Id": 2, "Type": 1, "Icon": "s2", "IconGrey": "g2"},
                   {"Id": 3, "Type": 1, "Icon": "s3", "IconGrey": "g3"}, {"Id": 4, "Type": 1, "Icon": "s4", "IconGrey": "g4"},
                   {"Id": 5, "Type": 1, "Icon": "s5", "IconGrey": "g5"}, {"Id": 6, "Type": 2, "Icon": "f", "IconGrey": "fg"}]})"));
    R().Claimed.Set(true);
    R().LevelRushConfigId.Set(1);
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    GameConfigManager::Instance()->RewardsConfigs.reset();
    WorldTest::TearDown();
  }
  static LevelRushModel* M() { return LevelRushModel::Instance(); }
  static LevelRushModel::Record& R() { return M()->GetStorageActivityData(); }
  // Deals `order` as the free card, nothing scratched.
  static void DealFree(const std::vector<int>& order) {
    ASSERT_TRUE(M()->Cards().GenerateCards(false));
    R().CardsInfo.Clear();
    R().CardsInfo.AddRange(order);
  }
  static engine::GameObject* At(UIWindow* w, const std::string& path) {
    engine::Transform* t = w->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  static bool Shown(UIWindow* w, const std::string& path) {
    auto* go = At(w, path);
    return go && go->ActiveSelf();
  }
  static bool Tap(UIWindow* w, const std::string& path) {
    auto* go = At(w, path);
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!b) return false;
    b->onClick.Invoke();
    return true;
  }
  static std::string Cell(int cell) { return "Root/UI/DrawGroup/DisplayGroup/DisplayCell" + std::to_string(cell + 1); }
  static std::string Row(int row) {
    return "Root/UI/IllustrateGroup/ExplainGroup/ExplainScratchCardNormalCell" + std::to_string(row + 1);
  }
  static std::string TextAt(UIWindow* w, const std::string& path) {
    auto* go = At(w, path);
    auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  static int Stars(UIWindow* w, int row) {
    int n = 0;
    for (int s = 1; s <= 3; ++s)
      n += Shown(w, Row(row) + "/TargetGroup/StarGroup/__Star" + std::to_string(s) + "/__StarIconImage");
    return n;
  }
  static constexpr const char* kBonus = "Root/UI/BounsGroup/BounsRewardGroup/BounsRewardScratchCardNormalCell/";
};

TEST_F(RushCardWindowsTest, TapsScratchTheFreeCardAndItsRowsStarsAndBonusFollowTheRecord) {
  // Reveal order: symbol 1, the filler, symbol 1 twice more (the win), the rest.
  DealFree({1, 6, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5});
  auto* w = RushScratchCardNormalMainController::Open(RushKind::Level);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Shown(w, "Root/UI/ButtomGroup/CloseButton")) << "the free card cannot be closed";
  for (int c = 0; c < 16; ++c) EXPECT_FALSE(Shown(w, Cell(c) + "/__SelectImage")) << c;
  // Row 1 is symbol 1: two rewards, amounts through the reward formatter, icons from the reward atlas.
  EXPECT_TRUE(Shown(w, Row(0) + "/RewardGroup/RewardBG/__PropGroup1"));
  EXPECT_TRUE(Shown(w, Row(0) + "/RewardGroup/RewardBG/__PropGroup2"));
  EXPECT_FALSE(Shown(w, Row(0) + "/RewardGroup/RewardBG/__PropGroup3"));
  EXPECT_EQ(TextAt(w, Row(0) + "/RewardGroup/RewardBG/__PropGroup1/__NumberText"),
            Config::RewardsConfig::ParseRewardNumText(GameConfigManager::Instance()->GetRewardConfig(2).get(), 1500));
  auto* propIcon = At(w, Row(0) + "/RewardGroup/RewardBG/__PropGroup2/__IconImage")->GetComponent<engine::Image>();
  ASSERT_NE(propIcon, nullptr);
  EXPECT_EQ(propIcon->SpriteName(), "rw_gem");
  EXPECT_TRUE(Shown(w, Row(1) + "/RewardGroup/RewardBG/__PropGroup1"));
  EXPECT_FALSE(Shown(w, Row(1) + "/RewardGroup/RewardBG/__PropGroup2")) << "one reward, one group";
  EXPECT_EQ(Stars(w, 0), 0);
  EXPECT_FALSE(Shown(w, std::string(kBonus) + "__SelectPropGroup"));
  EXPECT_TRUE(Shown(w, std::string(kBonus) + "__DisablePropGroup"));
  EXPECT_EQ(At(w, std::string(kBonus) + "__DisablePropGroup/__IconImage")->GetComponent<engine::Image>()->SpriteName(),
            "rw_gem");

  // The first tap on cell 9 shows the first stored face there.
  ASSERT_TRUE(Tap(w, Cell(9)));
  EXPECT_EQ(R().CardsState.Count(), 1);
  EXPECT_TRUE(Shown(w, Cell(9) + "/__SelectImage"));
  EXPECT_FALSE(Shown(w, Cell(9) + "/__SelectImage/__NumberText")) << "a symbol shows no number";
  EXPECT_EQ(Stars(w, 0), 1);
  // A second tap on it changes nothing.
  ASSERT_TRUE(Tap(w, Cell(9)));
  EXPECT_EQ(R().CardsState.Count(), 1);
  // The filler lights the bonus panel at once and shows its amount as a plain number.
  ASSERT_TRUE(Tap(w, Cell(0)));
  EXPECT_TRUE(Shown(w, std::string(kBonus) + "__SelectPropGroup"));
  EXPECT_FALSE(Shown(w, std::string(kBonus) + "__DisablePropGroup"));
  EXPECT_EQ(TextAt(w, Cell(0) + "/__SelectImage/__NumberText"), "5");
  ASSERT_TRUE(Tap(w, Cell(1)));
  EXPECT_EQ(Stars(w, 0), 2);
  // The third copy wins: three stars, and the reward window opens over the card.
  ASSERT_TRUE(Tap(w, Cell(2)));
  EXPECT_EQ(Stars(w, 0), 3);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(RushKind::Level)));
  EXPECT_TRUE(R().IsCardsForPaid.Get());
  // The won card can no longer be scratched from this window.
  ASSERT_TRUE(Tap(w, Cell(3)));
  EXPECT_EQ(R().CardsState.Count(), 0);
}

TEST_F(RushCardWindowsTest, AWindowReopenedOnACardInProgressShowsItAsRecorded) {
  DealFree({1, 6, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5});
  // Scratched while no window was open: symbol 1 at cells 4 and 7, the filler at 5.
  for (int cell : {4, 5, 7}) M()->Cards().OpenCardCell(cell);
  ASSERT_EQ(R().CardsState.Count(), 3);
  auto* w = RushScratchCardNormalMainController::Open(RushKind::Level);
  ASSERT_NE(w, nullptr);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(Shown(w, Cell(c) + "/__SelectImage"), c == 4 || c == 5 || c == 7) << c;
  EXPECT_EQ(Stars(w, 0), 2);
  EXPECT_TRUE(Shown(w, std::string(kBonus) + "__SelectPropGroup"));
  // The hint never shows on a card with scratched cells.
  Step(300);
  EXPECT_FALSE(Shown(w, "Root/UI/DrawGroup/CommonHandGuide"));
}

TEST_F(RushCardWindowsTest, TheHandHintShowsAfterThreeSecondsOnAFreshCardAndTheFirstScratchEndsIt) {
  DealFree({1, 6, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5});
  auto* w = RushScratchCardNormalMainController::Open(RushKind::Level);
  ASSERT_NE(w, nullptr);
  const std::string guide = "Root/UI/DrawGroup/CommonHandGuide";
  Step(60, 1.0 / 30);  // two seconds
  EXPECT_FALSE(Shown(w, guide));
  Step(120, 1.0 / 30);
  EXPECT_TRUE(Shown(w, guide));
  ASSERT_TRUE(Tap(w, Cell(3)));
  EXPECT_FALSE(Shown(w, guide));
  Step(300, 1.0 / 30);
  EXPECT_FALSE(Shown(w, guide)) << "the hint does not return in this window";
}

TEST_F(RushCardWindowsTest, TheOfferedPaidCardFillsItsBonusSlotsAndThisRushsEntranceLetsTapsThrough) {
  ASSERT_TRUE(M()->Cards().GenerateCards(true));
  auto* w = RushScratchCardPayMainController::Open(RushKind::Level, true);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->ClicksLocked()) << "the level rush's entrance does not hold taps back";
  EXPECT_TRUE(Shown(w, "Root/UI/__BuyButton"));
  EXPECT_TRUE(Shown(w, "Root/UI/ButtomGroup/CloseButton"));
  EXPECT_EQ(TextAt(w, "Root/UI/__BuyButton/__Label"), "$1.99") << "the store knows no product: the record's price";
  const std::string slots = "Root/UI/BounsGroup/BounsRewardGroup/BounsRewardScratchCardPayCell";
  // Three bonuses fill slots 1 to 3; slot 4 keeps the layout's look.
  EXPECT_EQ(At(w, slots + "2/__DisablePropGroup/__IconImage")->GetComponent<engine::Image>()->SpriteName(), "rw_coin");
  EXPECT_EQ(TextAt(w, slots + "3/__SelectPropGroup/__NumberText"),
            Config::RewardsConfig::ParseRewardNumText(GameConfigManager::Instance()->GetRewardConfig(1).get(), 3));
  const std::string slot4 = At(w, slots + "4/__SelectPropGroup/__IconImage")->GetComponent<engine::Image>()->SpriteName();
  EXPECT_NE(slot4, "rw_gem");
  EXPECT_NE(slot4, "rw_coin");
  // Not bought: taps on cells do nothing and no hint shows.
  ASSERT_TRUE(Tap(w, Cell(0)));
  EXPECT_EQ(R().CardsState.Count(), 0);
  Step(300, 1.0 / 30);
  EXPECT_FALSE(Shown(w, "Root/UI/DrawGroup/CommonHandGuide"));
}

TEST_F(RushCardWindowsTest, TheRewardWindowAddsBonusesIntoTheSymbolsRewardsAndPopsEachAsItsOwnCell) {
  std::vector<std::pair<std::string, std::string>> sent;  // (data2, data3) of the reward window's analytics
  RushCardPayout payout;
  payout.cardInfoId = 2;
  payout.rewards = {{2, 2}, {101, 50}};
  payout.bonusIds = {2, 1};
  payout.bonusNums = {1, 4};
  int closed = 0;
  auto* w = RushScratchCardRewardController::Open(RushKind::Level, payout, [&] { ++closed; });
  ASSERT_NE(w, nullptr);
  engine::Transform* items = w->transform()->Find("RootPay/BonusContent");
  engine::Transform* bonuses = w->transform()->Find("RootPay/ScratchCardGroup/BonusGiftGroup");
  ASSERT_NE(items, nullptr);
  ASSERT_NE(bonuses, nullptr);
  // Reward 101 first; the coin bonus raised the coin reward to 3; the gem bonus only shows as a bonus.
  ASSERT_EQ(items->ChildCount(), 2);
  std::vector<std::pair<int, int>> listed;
  for (int i = 0; i < items->ChildCount(); ++i) {
    auto* cell = items->GetChild(i)->gameObject()->GetComponent<RushScratchCardBonusRewardCellController>();
    ASSERT_NE(cell, nullptr) << "a reward item cell";
    listed.emplace_back(cell->RewardId(), cell->Num());
    EXPECT_TRUE(cell->view().MissingPaths().empty());
  }
  EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{101, 50}, {2, 3}}));
  // Until the animation ends: the bonuses pop one by one and a close tap is lost.
  if (!w->CanClose()) {
    ASSERT_TRUE(Tap(w, "RootPay/Button"));
    EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(RushKind::Level)));
    for (int f = 0; f < 6000 && !w->CanClose(); ++f) Step();
    ASSERT_TRUE(w->CanClose());
  }
  ASSERT_EQ(bonuses->ChildCount(), 2);
  std::vector<std::pair<int, int>> popped;
  for (int i = 0; i < bonuses->ChildCount(); ++i) {
    auto* cell = bonuses->GetChild(i)->gameObject()->GetComponent<RushScratchCardRewardCellController>();
    ASSERT_NE(cell, nullptr) << "a bonus cell";
    popped.emplace_back(cell->RewardId(), cell->Num());
    EXPECT_TRUE(cell->view().MissingPaths().empty()) << "the bonus cell binds its own layout";
  }
  EXPECT_EQ(popped, (std::vector<std::pair<int, int>>{{2, 1}, {1, 4}}));
  // One tap closes it and runs the close action once; a later tap reaches nothing.
  ASSERT_TRUE(Tap(w, "RootPay/Button"));
  EXPECT_EQ(closed, 1);
  Step(2);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(RushKind::Level)));
  EXPECT_EQ(closed, 1);
}

// The window grants nothing: its cells fly what it showed to the counters when
// it closes, and each counter hears of its reward only once the flight lands;
// with no counter on screen nothing flies and nothing is told. The first
// flight of the session finds the effect manager by itself.
TEST_F(RushCardWindowsTest, AClosedRewardWindowsCellsFlyToTheirCounterWhichHearsOnlyOnceTheyLand) {
  ASSERT_FALSE(ui::EffectManager::HasInstance()) << "no flight before in this session";
  for (const bool counterShown : {true, false}) {
    SCOPED_TRACE(counterShown ? "the gem counter shows" : "no counter");
    ui::LobbyFlyTargets lobby;
    lobby.hasTopBar = true;
    lobby.DiamondIcon = engine::GameObject::Create("DiamondIcon")->transform();
    if (counterShown)
      ui::EffectManager::SetLobbyTargetsSource([lobby]() -> std::optional<ui::LobbyFlyTargets> { return lobby; });
    else
      ui::EffectManager::SetLobbyTargetsSource(nullptr);
    std::vector<int> changes;
    auto token = EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED", [&](BaseEvent& e) {
      if (auto* d = dynamic_cast<DiamondChangeEvent*>(&e)) changes.push_back(d->ChangedNumber);
    });
    RushCardPayout payout;
    payout.cardInfoId = 1;
    payout.rewards = {{1, 3}};
    auto* w = RushScratchCardRewardController::Open(RushKind::Level, payout, {});
    ASSERT_NE(w, nullptr);
    for (int f = 0; f < 6000 && !w->CanClose(); ++f) Step();
    ASSERT_TRUE(w->CanClose());
    ASSERT_TRUE(Tap(w, "RootPay/Button"));
    Step(6);  // 0.1 s: still on the way
    EXPECT_TRUE(changes.empty());
    Step(60);
    EXPECT_EQ(changes, counterShown ? std::vector<int>{3} : std::vector<int>{});
    EventDispatcher::Instance()->RemoveEventListener("DIAMOND_CHANGED", token);
    ui::EffectManager::SetLobbyTargetsSource(nullptr);
  }
}

TEST_F(RushCardWindowsTest, AWinGrantsWithoutCounterEventsWhichFollowWhenTheRewardsLand) {
  int coinEvents = 0;
  auto listener = EventDispatcher::Instance()->AddEventListener("COIN_CHANGED", [&](BaseEvent&) { ++coinEvents; });
  DealFree({2, 2, 2, 1, 1, 1, 6, 3, 3, 3, 4, 4, 4, 5, 5, 5});
  for (int cell = 0; cell < 3; ++cell) M()->Cards().OpenCardCell(cell);
  ASSERT_TRUE(R().IsCardsForPaid.Get()) << "the free card was won";
  Step(2);
  EXPECT_EQ(coinEvents, 0) << "granting raises no counter event; the reward window's cells do";
  EventDispatcher::Instance()->RemoveEventListener("COIN_CHANGED", listener);
}

TEST_F(RushCardWindowsTest, EachRushsOwnRewardWindowShowsWhatWasPaidWithItsOwnCells) {
  const size_t before = testsupport::QueuedRm9Events().size();
  ExpectOwnRewardWindow<LevelRushScratchCardRewardController, LevelRushScratchCardBonusRewardCellController,
                        LevelRushScratchCardRewardCellController>(RushKind::Level,
                                                                  "DessertRush/LevelRushScratchCardReward");
  ExpectOwnRewardWindow<ColorRushScratchCardRewardController, ColorRushScratchCardBonusRewardCellController,
                        ColorRushScratchCardRewardCellController>(RushKind::Color,
                                                                  "Activities/ColorRush/LevelRushScratchCardReward");
  ExpectOwnRewardWindow<DessertRushScratchCardRewardController, DessertRushScratchCardBonusRewardCellController,
                        DessertRushScratchCardRewardCellController>(RushKind::Dessert,
                                                                    "DessertRush/LevelRushScratchCardReward");
  // Each window told what it showed: the symbol, one bonus, and one added into a reward.
  std::vector<std::tuple<int, std::string, std::string>> told;
  const auto all = testsupport::QueuedRm9Events();
  for (size_t i = before; i < all.size(); ++i)
    if (all[i].has_ops_event() && (all[i].ops_event().event_action() == 4 || all[i].ops_event().event_action() == 5))
      told.emplace_back(all[i].ops_event().event_action(), all[i].ops_event().data2(), all[i].ops_event().data3());
  const std::tuple<int, std::string, std::string> pop{4, "S2", "1"}, claim{5, "S2", "1"};
  EXPECT_EQ(told, (std::vector<std::tuple<int, std::string, std::string>>{pop, claim, pop, claim, pop, claim}));
}

// The color and hamburger rush's path tables name the layouts their card
// windows and cells are made from.
template <class Define>
void ExpectDefineNamesTheCardLayouts(RushKind kind) {
  const std::string folder = RushCardAccess(kind).Folder();
  SCOPED_TRACE(folder);
  EXPECT_EQ(Define::ScratchCardHelp, folder + "/LevelRushScratchCardHelp");
  EXPECT_EQ(Define::ScratchCardNormalMain, folder + "/LevelRushScratchCardNormalMain");
  EXPECT_EQ(Define::ScratchCardPayMain, folder + "/LevelRushScratchCardPayMain");
  EXPECT_EQ(Define::ScratchCardReward, folder + "/LevelRushScratchCardReward");
  EXPECT_EQ(Define::ScratchCardBonusRewardCell, RushScratchCardBonusRewardCellController::Layout(kind));
  EXPECT_EQ(Define::ScratchCardRewardCell, RushScratchCardRewardCellController::Layout(kind));
}

TEST_F(RushCardWindowsTest, EachRushsPathTableNamesTheLayoutsItsCardWindowsOpen) {
  ExpectDefineNamesTheCardLayouts<ColorRushDefine>(RushKind::Color);
  EXPECT_STREQ(ColorRushDefine::ScratchCardBonusRewardCell, "UI/Activities/ColorRush/LevelRushScratchCardBonusRewardCell");
  ExpectDefineNamesTheCardLayouts<HamburgerRushDefine>(RushKind::Hamburger);
  EXPECT_STREQ(HamburgerRushDefine::ScratchCardHelp, "HamburgerRush/LevelRushScratchCardHelp");
}

}  // namespace
}  // namespace rush_card_windows_test
