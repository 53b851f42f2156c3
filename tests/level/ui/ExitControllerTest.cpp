// The quit window and the in-level big-food store over a real level in the
// Game state: leaving reports the quit, returns to the world map with the
// one-shot flags and records the level as not won; staying closes only the
// quit window; the store prices the boost by its row, sells it for exactly
// its price and resumes the level, and sends a player short of diamonds to
// the store's purchase tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "../driver/LevelDriverTest.h"
#include "app/SceneFsm.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/BattleStateModel.h"
#include "level/ui/BigMagicPuddingStoreController.h"
#include "level/ui/ExitController.h"
#include "level/ui/PauseController.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace leveldrivertest {
namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
constexpr int kBigFood = static_cast<int>(BoostTypeEnum::E_BigFood);

class ExitControllerTest : public LevelDriverTest {
 protected:
  // The scene machine exists before the level is entered, since leaving later asks it for a new
  // scene. OnEnterGame comes last; the battle record's level id then reads 0 until a quit writes
  // it, which the staying test relies on.
  void SetUp() override {
    LevelDriverTest::SetUp();
    fsm = engine::GameObject::Create("GameMain")->AddComponent<SceneFsm>();
    EnterLevel(1011);
    BattleStateModel::Instance()->OnEnterGame();
  }
  static bool IsOpen(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // The manager keeps a quit window that was closed by staying, so a second call returns the same
  // object and runs Init on it again. With the default argument the callback is empty.
  ExitController* OpenExit(std::function<void()> onClose = {}) {
    auto* exit = UIManager::Instance()->OpenWindow<ExitController>(ExitController::kPath, UIWindowType::Normal);
    if (exit) exit->Init(Level(), std::move(onClose));
    return exit;
  }
  BigMagicPuddingStoreController* OpenStore() {
    auto* store = UIManager::Instance()->OpenWindow<BigMagicPuddingStoreController>(
        BigMagicPuddingStoreController::kPath, UIWindowType::Normal);
    if (store) store->Init(Level());
    return store;
  }
  // Sets the balance to an absolute number instead of adding to it, so a test can state the exact
  // amount left after a click.
  static void SetDiamonds(int count) {
    DiamondModel::Instance()->SetDiamondNumber(count, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  }
  static int Diamonds() { return DiamondModel::Instance()->DiamondNumber(); }
  // The level's big-food row replaced by one with this price.
  void PriceBigFood(int costDiamond, int buyCount) {
    for (auto& row : Level()->BoostConfigs) {
      if (row && row->Id() == kBigFood) {
        // The list holds shared pointers, so the row is copied before its price changes. Writing
        // through the old pointer would change the row for every other holder of it as well.
        row = std::make_shared<Config::BoostConfig>(*row);
        row->CostDiamond = costDiamond;
        row->BuyCount = buyCount;
      }
    }
  }
  // A click only requests the scene change. Three rounds of an engine frame followed by a scene
  // machine update let it take effect, so the current scene type is read only after this.
  void Frames2Scene() {
    for (int i = 0; i < 3; ++i) {
      Step();
      fsm->UpdateCurrFSM(kFrame);
    }
  }
  // Ten frames of 0.05 s give a closing window half a second to go before a test asks whether it
  // is open.
  void Settle() { Frames(10, 0.05f); }

  testsupport::RecordingLevelUi ui;
  SceneFsm* fsm = nullptr;
};

TEST_F(ExitControllerTest, LeavingReturnsToTheWorldMapWithTheLevelFinishedJustNowAndNotWon) {
  auto* pause = UIManager::Instance()->OpenWindow<PauseController>(PauseController::kPath, UIWindowType::PopupTip);
  ASSERT_NE(pause, nullptr);
  pause->Init(Level(), false);
  // The quit window is reached through the pause window's own exit button here, so it gets its
  // level from that path and not from OpenExit.
  pause->OnClickExit();
  auto* exit = UIManager::Instance()->GetUIWindow<ExitController>(ExitController::kPath);
  ASSERT_NE(exit, nullptr);
  EXPECT_NE(exit->TitleText->text().find(Level()->CopyConfig->DisplayID()), std::string::npos);

  exit->OnClickExit();
  EXPECT_FALSE(IsOpen(ExitController::kPath));
  EXPECT_EQ(ui.guides.resets, 1);
  EXPECT_TRUE(ui.ads.ReturnChooseSceneState());
  const BattleState& battle = BattleStateModel::Instance()->BattleStateData;
  EXPECT_EQ(battle.LevelId, 1011);
  EXPECT_FALSE(battle.IsSuccess);
  Frames2Scene();
  EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::Loading);
  EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->WorldId, ClientMgr::Instance()->CurrWorldId);
  // What the world map reads when it opens.
  EXPECT_TRUE(ClientMgr::Instance()->IsFinishLevelJustNow());
  EXPECT_FALSE(ClientMgr::Instance()->IsLastLevelSuccess());
  // Leaving removes the window object from the manager, whereas staying only closes it and keeps
  // the object for the next opening.
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ExitController>(ExitController::kPath), nullptr) << "destroyed";
}

TEST_F(ExitControllerTest, AnEventThatTakesTheExitOverKeepsThePlayerOffTheMapButTheLevelStillCountsAsLost) {
  // With this flag the event answers the exit in place of the map. The guide reset, the ad state
  // and the scene change are then all skipped, but the battle record is still written with level
  // 1011.
  ui.events.exitTaken = true;
  ExitController* exit = OpenExit();
  ASSERT_NE(exit, nullptr);
  exit->OnClickExit();
  EXPECT_EQ(ui.guides.resets, 0);
  EXPECT_FALSE(ui.ads.ReturnChooseSceneState());
  Frames2Scene();
  EXPECT_NE(fsm->GetCurrSceneType(), SceneType::Loading);
  EXPECT_FALSE(ClientMgr::Instance()->IsFinishLevelJustNow());
  EXPECT_EQ(BattleStateModel::Instance()->BattleStateData.LevelId, 1011);
}

TEST_F(ExitControllerTest, StayingClosesOnlyTheQuitWindowAndRunsItsCallbackOnce) {
  auto* pause = UIManager::Instance()->OpenWindow<PauseController>(PauseController::kPath, UIWindowType::PopupTip);
  ASSERT_NE(pause, nullptr);
  pause->Init(Level(), false);
  int closed = 0;
  ExitController* exit = OpenExit([&closed] { ++closed; });
  ASSERT_NE(exit, nullptr);
  exit->OnClickClose();
  EXPECT_EQ(closed, 1);
  Settle();
  EXPECT_FALSE(IsOpen(ExitController::kPath));
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ExitController>(ExitController::kPath), exit) << "kept";
  EXPECT_TRUE(IsOpen(PauseController::kPath));
  // The pause window underneath still holds the level, so closing the quit window must not resume
  // it.
  EXPECT_TRUE(state->IsPause);
  // The callback is spent; the level record is untouched.
  ASSERT_EQ(OpenExit(), exit);
  exit->OnClickClose();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(BattleStateModel::Instance()->BattleStateData.LevelId, 0);
}

TEST_F(ExitControllerTest, TheStoreSellsOneBigFoodForExactlyItsPriceAndResumesTheLevel) {
  PriceBigFood(10, 3);
  BigMagicPuddingStoreController* store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->price, 4) << "ceil(10 / 3)";
  EXPECT_EQ(store->PriceText->text(), "4");
  EXPECT_TRUE(state->IsPause);
  // Exactly the price is held. A balance of 0 after the click shows both that 4 was charged, not
  // the row's full 10, and that having just enough is sufficient.
  SetDiamonds(4);
  // Both counts come from shared models, so the test notes them before the purchase and checks the
  // difference instead of assuming they start at 0.
  const int owned = StoreUIModel::Instance()->BoostCount(kBigFood);
  const int bought = StoreUIModel::Instance()->BoostBuyCount(kBigFood);
  // The calls logged so far are taken and dropped, so a HUD refresh found in the next log can only
  // come from the purchase.
  Take();
  store->OnClickBuy();
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(kBigFood), owned + 1);
  EXPECT_EQ(StoreUIModel::Instance()->BoostBuyCount(kBigFood), bought + 1);
  const CallLog calls = Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "hud.RefreshFoodBoostUI"), calls.end());
  EXPECT_FALSE(state->IsPause);
  EXPECT_TRUE(ui.store.opened.empty());
  Settle();
  EXPECT_FALSE(IsOpen(BigMagicPuddingStoreController::kPath));
}

TEST_F(ExitControllerTest, ShortOfDiamondsOrWithoutAPriceTheStoreOpensThePurchaseTabAndStaysPaused) {
  PriceBigFood(10, 3);
  BigMagicPuddingStoreController* store = OpenStore();
  ASSERT_NE(store, nullptr);
  // One diamond short of the price of 4, the nearest balance that must still be refused.
  SetDiamonds(3);
  const int owned = StoreUIModel::Instance()->BoostCount(kBigFood);
  store->OnClickBuy();
  EXPECT_EQ(Diamonds(), 3);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(kBigFood), owned);
  ASSERT_EQ(ui.store.opened.size(), 1u);
  const auto& opened = ui.store.opened[0];
  EXPECT_EQ(opened.tab, ILevelUiStore::Tab::Purchase);
  EXPECT_FALSE(opened.popup);
  EXPECT_EQ(opened.position, ILevelUiStore::Position::lobby);
  // The request's own level field stays at -1; the level being played travels as text in the extra
  // data, "1011" here.
  EXPECT_EQ(opened.levelId, -1);
  EXPECT_EQ(opened.boostType, BoostTypeEnum::E_None);
  EXPECT_EQ(opened.extra.placement, BiEventRM9::PLACEMENT_LEVEL_BUY_BIG_FOOD);
  EXPECT_EQ(opened.extra.data1, "1011");
  Settle();
  EXPECT_TRUE(IsOpen(BigMagicPuddingStoreController::kPath));
  EXPECT_TRUE(state->IsPause);

  // A level without a big-food row cannot price it: nothing is sold, whatever is held.
  store->OnClickClose();
  Settle();
  // The row is erased while the store is closed, because the price is worked out when the window
  // is opened and set up again. OpenStore returns the same window object, now with a price below
  // 1.
  std::erase_if(Level()->BoostConfigs, [](const auto& row) { return row && row->Id() == kBigFood; });
  SetDiamonds(100);
  ASSERT_EQ(OpenStore(), store);
  EXPECT_LT(store->price, 1);
  store->OnClickBuy();
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(kBigFood), owned);
  // The list still holds the request from the first half, so the second refused purchase makes it
  // two. A price below 1 takes the same way as too few diamonds, even with 100 held.
  EXPECT_EQ(ui.store.opened.size(), 2u);
  EXPECT_TRUE(state->IsPause);
}

}  // namespace
}  // namespace leveldrivertest
