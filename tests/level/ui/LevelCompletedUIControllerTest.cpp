// The window of a won level on the real layout, driven by its buttons and the
// engine's frame step: the coin and double-profit texts and their count-up,
// the double-coins video, one grant per Next or Close with its reasons, the
// buttons locked until the post-level chain ends (also when a pop-up of the
// chain goes away without running its step), and a video whose refresh fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../driver/LevelDriverTest.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/MapTables.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/KeyModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/BattleStateModel.h"
#include "level/core/LevelResult.h"
#include "level/ui/LevelAdPlacements.h"
#include "level/ui/LevelCompletedSeams.h"
#include "level/ui/LevelCompletedUIController.h"
#include "sdk/Ciphers.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace leveldrivertest {
namespace {

using Pos = RewardedVideoPositionEnum;
using CorvaneKit::BIManager;
using namespace CorvaneKit::Network::API::Protocol;

// The event pop-ups of the chain: each one opens when asked to and keeps the
// step it is handed, so a test can run it or drop it.
class RecordingCompletedEvents final : public ILevelCompletedEvents {
 public:
  bool comboMasterOpens = false, piggyBankOpens = false;
  std::function<void()> comboMasterNext, piggyBankNext;
  int comboMasterAsked = 0, piggyBankAsked = 0;
  int expressScore = 0;
  int rushPassed = 0;

  bool OpenComboMasterReward(std::function<void()> next, LevelCollection*, int) override {
    ++comboMasterAsked;
    if (!comboMasterOpens) return false;
    comboMasterNext = std::move(next);
    return true;
  }
  bool OpenPiggyBankReward(std::function<void()> next, LevelCollection*) override {
    ++piggyBankAsked;
    if (!piggyBankOpens) return false;
    piggyBankNext = std::move(next);
    return true;
  }
  int ExpressCompetePlayerScore(LevelCollection*) override { return expressScore; }
  bool IsSmileCollectionRank() override { return false; }
  void CollectionRankAddScore(int) override {}
  void ShowLeaderBoardTag(engine::GameObject*, int) override {}
  void LevelRushPassed() override { ++rushPassed; }
  bool LevelRushAddStarAndClaim(std::function<void()>) override { return false; }
};

// Pendants that keep the rest of the chain until the test lets them go.
class HoldingPendants final : public ILevelUiEvents {
 public:
  std::function<void()> done;
  int saved = 0;
  bool WinStreakHasBuff(BoostTypeEnum) override { return false; }
  bool MysteryBoxHasBuff(BoostTypeEnum) override { return false; }
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return {}; }
  std::vector<BoostTypeEnum> MysteryBoxActivedBuffs() override { return {}; }
  bool TryEventWarning(LevelCollection*, std::function<void()>, std::function<void()>, const std::string&) override {
    return false;
  }
  bool OnClickPause(LevelCollection*) override { return false; }
  bool OnClickExit(LevelCollection*) override { return false; }
  void SaveResult(LevelCollection*) override { ++saved; }
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    steps.push_back({LevelWindowPendant::WinStreak, [this, call](int order, std::function<void()> next) {
                       done = std::move(next);
                       sortingOrder = order;
                       pointsCell = call.pointsCell;
                       return true;
                     }});
  }
  int sortingOrder = -1;
  engine::GameObject* pointsCell = nullptr;
};

struct CoinChange {
  int reason;
  int64_t amount;
  std::string data1, data2;
};

class LevelCompletedUIControllerTest : public LevelDriverTest {
 protected:
  void SetUp() override {
    LevelDriverTest::SetUp();
    ui.reset();
    ui = std::make_unique<testsupport::RecordingLevelUi>();
    events = RecordingCompletedEvents{};
    LevelCompletedServices::ClearEvents();
    LevelCompletedServices::AddEvents(&events);
    window = nullptr;
    skippedBi_ = BiEvents().size();
  }
  void TearDown() override {
    LevelCompletedServices::ClearEvents();
    ui.reset();
    LevelDriverTest::TearDown();
  }
  // A fresh world for the next case of a table.
  void Restart() {
    TearDown();
    SetUp();
  }

  // Enters the level and sets the rewards of a win.
  void Win(int levelId, int coins, int combo, bool doubleProfit, int diamonds = 0, int keys = 0) {
    EnterLevel(levelId);
    LevelResult& result = *Level()->LevelResult;
    result.IsSuccess = true;
    result.RewardCoins = coins;
    result.ComboCoin = combo;
    result.UseDoubleCoinBoost = doubleProfit;
    result.RewardDiamond = diamonds;
    result.RewardFragment = keys;
  }
  LevelCompletedUIController* Open() {
    window = LevelCompletedUIController::Open(Level(), 0);
    EXPECT_NE(window, nullptr);
    return window;
  }
  // Engine frames of 1/60 s for `seconds`.
  void Run(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  engine::GameObject* At(const std::string& path) const {
    engine::Transform* t = window->gameObject()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  std::string TextAt(const std::string& path) const {
    engine::GameObject* node = At(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  bool Shown(const std::string& path) const {
    engine::GameObject* node = At(path);
    return node && node->ActiveSelf();
  }
  engine::Button* ButtonAt(const std::string& path) const {
    engine::GameObject* node = At(path);
    return node ? node->GetComponent<engine::Button>() : nullptr;
  }
  static constexpr const char* kCoin = "LevelCompletedUI/UI/MiddleBG/Target/TargetCoin";
  static constexpr const char* kVideoCoin = "LevelCompletedUI/UI/MiddleBG/Target/TargetCoinVideo";
  static constexpr const char* kNext = "LevelCompletedUI/Button/NextButton";
  static constexpr const char* kVideoNext = "LevelCompletedUI/Button/NextButtonVideo";
  static constexpr const char* kDouble = "LevelCompletedUI/Button/DoubleButton";

  // The analytics queue's backup, oldest first.
  static std::vector<BiEvent> BiEvents() {
    BIManager::Instance().LocalBackupImmediately();
    std::vector<BiEvent> events;
    if (!engine::Preferences::HasKey(BIManager::LOCAL_BI_LOG_KEY)) return events;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(BIManager::LOCAL_BI_LOG_KEY));
    CSendEvents backup;
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return events;
    for (const BiEvent& e : backup.bi_events()) events.push_back(e);
    return events;
  }
  // The changes of one item sent since SetUp.
  std::vector<CoinChange> Changes(BiEventRM9::Item item) const {
    std::vector<CoinChange> changes;
    const std::vector<BiEvent> all = BiEvents();
    for (std::size_t i = skippedBi_; i < all.size(); ++i) {
      if (all[i].payload_type() != "BiEventRM9") continue;
      BiEventRM9 event;
      if (!event.ParseFromString(all[i].payload()) || !event.has_item_change()) continue;
      const auto& c = event.item_change();
      if (c.item() == item) changes.push_back({c.reason(), c.amount(), c.data1(), c.data2()});
    }
    return changes;
  }

  std::unique_ptr<testsupport::RecordingLevelUi> ui;
  RecordingCompletedEvents events;
  LevelCompletedUIController* window = nullptr;
  std::size_t skippedBi_ = 0;
};

// ---- the coin texts, the video and the grant ----------------------------------

enum class Video { None, Finished, Unfinished };

struct CoinCase {
  const char* name;
  int coins, combo;
  bool doubleProfit, reunlock;
  Video video;
  std::string openText;     // the coin text when the window opens
  std::string settledText;  // after the reward animation
  bool comboShown;
  std::string videoText;  // "" when the video coins stay hidden
  int granted;            // coins booked on Next
  int reason;
  const char* placeId = "win_place_7";  // of the video's reward configuration; nullptr: none
};

TEST_F(LevelCompletedUIControllerTest, CoinTextsCountUpAndNextBooksTheCoinsOnceWithTheirReason) {
  const int pass = BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL, ads = BiEventRM9::ITEM_CHANGE_REASON_ADS;
  const CoinCase cases[] = {
      {"plain", 120, 0, false, false, Video::None, "120", "120", false, "", 120, pass},
      {"combo coins", 150, 30, false, false, Video::None, "150", "150", true, "", 150, pass},
      // (250 - 50) / 2 first, up to 250 - 50 for the double profit, then on to the total.
      {"double profit with combo", 250, 50, true, false, Video::None, "100", "250", true, "", 250, pass},
      {"double profit, odd", 91, 0, true, false, Video::None, "45", "91", false, "", 91, pass},
      {"re-unlocked level", 80, 0, false, true, Video::None, "80", "80", false, "", 80, pass},
      {"finished video", 120, 10, false, false, Video::Finished, "120", "120", true, "120", 240, ads},
      {"unfinished video", 120, 0, false, false, Video::Unfinished, "120", "120", false, "", 120, pass},
      {"finished video, no reward configuration", 60, 0, false, false, Video::Finished, "60", "60", false, "60", 120,
       ads, nullptr},
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) Restart();
    ui->ads.available = {Pos::E_GameWin};
    if (c.placeId) ui->ads.placeIds[Pos::E_GameWin] = c.placeId;
    if (c.reunlock) Cook().ReunlockLevelIds.Add("1012");
    Win(1012, c.coins, c.combo, c.doubleProfit);
    const int coinsBefore = CoinModel::Instance()->CoinNumber();
    Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextAt(std::string(kCoin) + "/Text"), c.openText);
    EXPECT_EQ(TextAt(std::string(kDouble) + "/__NumberText"), std::to_string(c.coins * 2));
    EXPECT_FALSE(Shown(kVideoCoin));
    EXPECT_EQ(TextAt("LevelCompletedUI/UI/MiddleBG/Target/TargetCookerExp/Text"),
              c.reunlock ? "2" : std::to_string(Level()->CopyConfig->CookerExp()));
    Run(6);
    EXPECT_EQ(TextAt(std::string(kCoin) + "/Text"), c.settledText);
    EXPECT_EQ(Shown(std::string(kCoin) + "/Combo"), c.comboShown);
    if (c.comboShown) {
      EXPECT_EQ(TextAt(std::string(kCoin) + "/Combo/Text"), "+" + std::to_string(c.combo));
    }
    ASSERT_TRUE(window->ButtonsInteractable());

    if (c.video != Video::None) {
      EXPECT_TRUE(Shown(kDouble));
      EXPECT_FALSE(Shown(kNext));
      ButtonAt(kDouble)->Press();
      ASSERT_EQ(ui->ads.shown.size(), 1u);
      ui->ads.Finish(c.video == Video::Finished);
      Run(2);
      // Either way the video is offered once: Next alone is left.
      EXPECT_TRUE(Shown(kNext));
      EXPECT_FALSE(Shown(kVideoNext));
      EXPECT_FALSE(Shown(kDouble));
    }
    EXPECT_EQ(Shown(kVideoCoin), !c.videoText.empty());
    if (!c.videoText.empty()) {
      EXPECT_EQ(TextAt(std::string(kVideoCoin) + "/Text"), c.videoText);
    }

    engine::Button* next = ButtonAt(Shown(kNext) ? kNext : kVideoNext);
    next->Press();
    next->Press();  // a second tap before the window is gone grants nothing more
    window->SaveResult({});
    EXPECT_EQ(CoinModel::Instance()->CoinNumber() - coinsBefore, c.granted);
    const auto coins = Changes(BiEventRM9::ITEM_COIN);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].reason, c.reason);
    EXPECT_EQ(coins[0].data1, c.reason == ads ? (c.placeId ? c.placeId : "") : "1012");
    EXPECT_EQ(coins[0].data2, c.reason == ads ? "1012" : "");
    EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->RecommendLevel, !c.reunlock);
    EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->RewardCoins, c.granted);
  }
}

TEST_F(LevelCompletedUIControllerTest, AWinGrantsItsDiamondsAndKeysAndRecordsTheLevel) {
  struct Case {
    const char* name;
    bool reunlock;
    bool close;
  } cases[] = {{"next", false, false}, {"close", false, true}, {"re-unlocked", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) Restart();
    if (c.reunlock) Cook().ReunlockLevelIds.Add("1022");
    Win(1022, 60, 0, false, 3, 2);
    Cook().LevelFailTimes.Set(4);
    const int diamonds = DiamondModel::Instance()->DiamondNumber();
    const int keys = KeyModel::PlayerKeys();
    Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown("LevelCompletedUI/UI/close"));  // not the first sub-level of map 1
    EXPECT_EQ(TextAt("LevelCompletedUI/UI/MiddleBG/Target/TargetDiamond/Text"), "3");
    EXPECT_EQ(TextAt("LevelCompletedUI/UI/MiddleBG/Target/TargetKey/Text"), "2");
    Run(6);
    ButtonAt(c.close ? "LevelCompletedUI/UI/close" : kNext)->Press();
    EXPECT_TRUE(window->ResultSaved());
    EXPECT_FALSE(window->mIsOpen);
    EXPECT_EQ(DiamondModel::Instance()->DiamondNumber() - diamonds, c.reunlock ? 0 : 3);
    EXPECT_EQ(KeyModel::PlayerKeys() - keys, c.reunlock ? 0 : 2);
    if (!c.reunlock) {
      EXPECT_EQ(KeyModel::KeyFlyLevelIdx, Level()->CopyConfig->Idx());
      const auto gems = Changes(BiEventRM9::ITEM_DIAMOND);
      ASSERT_EQ(gems.size(), 1u);
      EXPECT_EQ(gems[0].reason, BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
      EXPECT_EQ(gems[0].data1, "1022");
    }
    EXPECT_EQ(Cook().LevelFailTimes.Get(), 0);
    EXPECT_EQ(ui->events.savedResults, 1);
    EXPECT_EQ(events.rushPassed, 1);
    EXPECT_TRUE(ClientMgr::Instance()->IsLastLevelSuccess());
    EXPECT_TRUE(ClientMgr::Instance()->IsFinishLevelJustNow());
    EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->RewardCompletedLevelId, 1022);
    EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->RecommendLevel, !c.close && !c.reunlock);
    EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->IsCompletedReunlockLevel, c.reunlock);
    EXPECT_EQ(ui->ads.returnChooseSceneState, !c.close);
  }
}

TEST_F(LevelCompletedUIControllerTest, TheLayoutHoldsEveryNodeTheWindowLooksUp) {
  Win(1012, 40, 0, false);
  Open();
  ASSERT_NE(window, nullptr);
  LevelCompletedUIController::Lookups lookups;
  lookups.FindChildren(window->gameObject()->transform(), false);
  EXPECT_GT(lookups.BoundPaths().size(), 30u);
  EXPECT_EQ(lookups.MissingPaths(), std::vector<std::string>{});
}

// The events put their pendants into the window's activity group one a frame;
// whatever their number and size, the layout's group lays them out in rows
// inside its panel's sides and above its buttons, without overlapping.
TEST_F(LevelCompletedUIControllerTest, EventPendantsStayInsideThePanelForAnyNumberOfEvents) {
  // Sizes of the shipped pendants: streak progress, combo master, magic box, express, rush.
  const engine::Vector2 sizes[] = {{736, 448}, {936, 474}, {300, 220}, {300, 150}, {260, 200}, {260, 200}, {736, 448}};
  for (int count = 1; count <= 7; ++count) {
    SCOPED_TRACE(std::to_string(count) + " pendants");
    if (count > 1) Restart();
    Win(1012, 40, 0, false);
    Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* group = window->ActivityGroup.Get();
    ASSERT_NE(group, nullptr);
    std::vector<engine::RectTransform*> pendants;
    for (int i = 0; i < count; ++i) {
      auto* pendant = engine::GameObject::Create("Pendant" + std::to_string(i), group, true);
      engine::RectTransform* rect = pendant->rectTransform();
      rect->sizeDelta = sizes[i];
      pendants.push_back(rect);
      Step();  // one a frame, as the events add them
    }
    Run(1);  // the panel's appear state has run
    // Horizontal and vertical extents of a rectangle in world space.
    struct Box {
      float left, right, low, high;
    };
    auto box = [](engine::RectTransform* rect) {
      const auto c = rect->GetWorldCorners();
      return Box{std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                 std::max(c[0].y, c[2].y)};
    };
    const Box panel = box(At("LevelCompletedUI")->rectTransform());
    const Box buttons = box(At("LevelCompletedUI/Button/NextButton")->rectTransform());
    for (std::size_t i = 0; i < pendants.size(); ++i) {
      const Box b = box(pendants[i]);
      const std::string name = pendants[i]->gameObject()->Name();
      EXPECT_GE(b.left, panel.left - 0.5f) << name;
      EXPECT_LE(b.right, panel.right + 0.5f) << name;
      EXPECT_TRUE(b.high <= buttons.low + 0.5f || b.low >= buttons.high - 0.5f) << name << " over the buttons";
      EXPECT_GT(b.right - b.left, 50) << name << " still to be seen";
      for (std::size_t j = 0; j < i; ++j) {
        const Box o = box(pendants[j]);
        const bool apart = b.left >= o.right - 0.5f || b.right <= o.left + 0.5f || b.low >= o.high - 0.5f ||
                           b.high <= o.low + 0.5f;
        EXPECT_TRUE(apart) << name << " over " << pendants[j]->gameObject()->Name();
      }
    }
  }
}

TEST_F(LevelCompletedUIControllerTest, TheFirstSubLevelOfMap1HasNoCloseButton) {
  Win(1011, 40, 0, false);
  Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown("LevelCompletedUI/UI/close"));
  EXPECT_TRUE(Shown(kNext));  // no video offered
  EXPECT_FALSE(Shown(kDouble));
}

TEST_F(LevelCompletedUIControllerTest, TheDoubleButtonGetsTheAdRulesMonitorOfTheWinPosition) {
  // The ad rules' binder, kept for this test only.
  struct Binder {
    Binder() {
      LevelAdPlacements::SetBinder([this](engine::GameObject* button, Pos pos) { bound.emplace_back(button, pos); });
    }
    ~Binder() { LevelAdPlacements::SetBinder(nullptr); }
    std::vector<std::pair<engine::GameObject*, Pos>> bound;
  } rules;
  Win(1012, 40, 0, false);
  Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(rules.bound.size(), 1u);
  EXPECT_EQ(rules.bound[0].first, At(kDouble));
  EXPECT_EQ(rules.bound[0].second, Pos::E_GameWin);
}

// ---- the post-level chain ---------------------------------------------------------

TEST_F(LevelCompletedUIControllerTest, TheButtonsWaitForEveryPopUpOfTheChain) {
  events.comboMasterOpens = true;
  events.piggyBankOpens = true;
  HoldingPendants pendants;
  LevelUiServices::RemoveEvents(&ui->events);
  LevelUiServices::AddEvents(&pendants);
  Win(1012, 50, 0, false);
  const int coinsBefore = CoinModel::Instance()->CoinNumber();
  Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->ButtonsInteractable());
  Run(5);
  ASSERT_EQ(events.comboMasterAsked, 1);
  EXPECT_FALSE(window->ButtonsInteractable());
  ButtonAt(kNext)->Press();  // not interactable: nothing is granted
  EXPECT_FALSE(window->ResultSaved());

  events.comboMasterNext();  // the reward pop-up is done
  Run(1);
  ASSERT_TRUE(pendants.done);
  // The first pendant takes the order seven above the window's; the race's
  // points fly from the window's points cell.
  EXPECT_EQ(pendants.sortingOrder, window->GetSortingOrder() + 7);
  EXPECT_EQ(pendants.pointsCell, At("LevelCompletedUI/UI/MiddleBG/Target/ActivityCoinCell"));
  EXPECT_FALSE(window->ButtonsInteractable());
  pendants.done();
  Run(1);
  ASSERT_EQ(events.piggyBankAsked, 1);
  EXPECT_FALSE(window->ButtonsInteractable());
  events.piggyBankNext();
  events.piggyBankNext();  // a second call runs nothing more
  Run(1);
  EXPECT_TRUE(window->ButtonsInteractable());
  ButtonAt(kNext)->Press();
  EXPECT_EQ(CoinModel::Instance()->CoinNumber() - coinsBefore, 50);
  LevelUiServices::RemoveEvents(&pendants);
  LevelUiServices::AddEvents(&ui->events);
}

TEST_F(LevelCompletedUIControllerTest, APopUpThatGoesWithoutRunningItsStepStillEndsTheChain) {
  for (int dropped = 0; dropped < 3; ++dropped) {
    SCOPED_TRACE(dropped == 0 ? "combo master reward" : dropped == 1 ? "pendants" : "piggy bank");
    if (dropped > 0) Restart();
    events.comboMasterOpens = dropped == 0;
    events.piggyBankOpens = dropped == 2;
    HoldingPendants pendants;
    if (dropped == 1) {
      LevelUiServices::RemoveEvents(&ui->events);
      LevelUiServices::AddEvents(&pendants);
    }
    Win(1012, 50, 0, false);
    Open();
    ASSERT_NE(window, nullptr);
    Run(5);
    EXPECT_FALSE(window->ButtonsInteractable());
    // The pop-up is destroyed and its handed step with it.
    if (dropped == 0) events.comboMasterNext = nullptr;
    if (dropped == 1) pendants.done = nullptr;
    if (dropped == 2) events.piggyBankNext = nullptr;
    Run(1);
    EXPECT_TRUE(window->ButtonsInteractable());
    LevelUiServices::RemoveEvents(&pendants);
    LevelUiServices::AddEvents(&ui->events);
  }
}

TEST_F(LevelCompletedUIControllerTest, StepsHandedOutForAnEarlierWinAreDropped) {
  events.comboMasterOpens = true;
  Win(1012, 50, 0, false);
  Open();
  ASSERT_NE(window, nullptr);
  Run(2);
  std::function<void()> stale = std::move(events.comboMasterNext);
  ASSERT_TRUE(stale);
  // The same window is filled again before the first chain ended.
  ASSERT_EQ(LevelCompletedUIController::Open(Level(), 0), window);
  Run(2);
  ASSERT_EQ(events.comboMasterAsked, 2);
  stale();
  Run(1);
  EXPECT_FALSE(window->ButtonsInteractable());  // still waiting for this win's pop-up
  events.comboMasterNext();
  Run(1);
  EXPECT_TRUE(window->ButtonsInteractable());
}

TEST_F(LevelCompletedUIControllerTest, AnEventDescriptionHidesTheWindowWhileItShows) {
  Win(1012, 50, 0, false);
  Open();
  ASSERT_NE(window, nullptr);
  auto* bus = EventDispatcher::Instance();
  for (const auto& [show, hide] : {std::pair{"WIN_STREAK_DES_UI_SHOW", "WIN_STREAK_DES_UI_HIDE"},
                                   std::pair{"COMBO_MASTER_DES_UI_SHOW", "COMBO_MASTER_DES_UI_HIDE"}}) {
    SCOPED_TRACE(show);
    bus->DispatchEventImmediate(std::make_shared<BaseEvent>(show));
    EXPECT_FALSE(Shown("LevelCompletedUI"));
    EXPECT_FALSE(Shown("ActivityGroup"));
    bus->DispatchEventImmediate(std::make_shared<BaseEvent>(hide));
    EXPECT_TRUE(Shown("LevelCompletedUI"));
    EXPECT_TRUE(Shown("ActivityGroup"));
  }
  // Closed, the window no longer listens.
  Run(6);
  ButtonAt(kNext)->Press();
  bus->DispatchEventImmediate(std::make_shared<BaseEvent>("WIN_STREAK_DES_UI_SHOW"));
  EXPECT_TRUE(Shown("LevelCompletedUI"));
}

// ---- a video whose refresh fails -----------------------------------------------------

TEST_F(LevelCompletedUIControllerTest, AVideoWhoseRefreshFailsGrantsTheDoubledCoinsThenFinishesTheLevel) {
  ui->ads.available = {Pos::E_GameWin};
  Win(1012, 70, 0, false, 2);
  const int coinsBefore = CoinModel::Instance()->CoinNumber();
  const int gemsBefore = DiamondModel::Instance()->DiamondNumber();
  Open();
  ASSERT_NE(window, nullptr);
  Run(6);
  // A broken layout: the video coins have no text to count up.
  engine::DestroyImmediate(At(std::string(kVideoCoin) + "/Text"));
  ButtonAt(kDouble)->Press();
  ui->ads.Finish(true);
  EXPECT_TRUE(window->ResultSaved());
  EXPECT_EQ(CoinModel::Instance()->CoinNumber() - coinsBefore, 140);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber() - gemsBefore, 2);
  const auto coins = Changes(BiEventRM9::ITEM_COIN);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0].reason, BiEventRM9::ITEM_CHANGE_REASON_ADS);
  EXPECT_TRUE(ClientMgr::Instance()->IsLastLevelSuccess());
  EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->RewardCompletedLevelId, 1012);
  EXPECT_TRUE(ClientMgr::Instance()->EnterWorldParm->RecommendLevel);
  // The window is closed; its buttons grant nothing more.
  window->OnClickNext();
  EXPECT_EQ(CoinModel::Instance()->CoinNumber() - coinsBefore, 140);
}

// ---- fireworks -------------------------------------------------------------------------

TEST_F(LevelCompletedUIControllerTest, StoppedFireworksKeepTheirTimingButHideEveryBurst) {
  Win(1012, 10, 0, false);
  Open();
  ASSERT_NE(window, nullptr);
  Run(0.5);
  ASSERT_EQ(window->PSObjs.size(), 4u);
  const int first = window->LastPSIndex;
  EXPECT_GE(first, 0);
  EXPECT_GE(window->PSLifeTime, 1.0f);
  EXPECT_LE(window->PSLifeTime, 1.5f);
  window->StopEffect(true);
  // Up to the next burst only: the one after it may pick the first firework again.
  for (int frame = 0; frame < 96 && window->LastPSIndex == first; ++frame) Step();
  EXPECT_NE(window->LastPSIndex, first);  // a new burst came, never the same firework twice
  for (const auto& fx : window->PSObjs) EXPECT_FALSE(fx->ActiveSelf());
}

}  // namespace
}  // namespace leveldrivertest
