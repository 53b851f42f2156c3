// The pause window over a real level in the Game state: it pauses the level,
// draws the four start boosts from the level's start model, takes exactly the
// ticked boosts on continue and resumes, sends a boost it cannot tick to the
// store or to its unlock notice, redraws (and drops the ticks) on a store
// refresh, and leads to the quit window through the event warnings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../driver/LevelDriverTest.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelResult.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/ExitController.h"
#include "level/ui/PauseController.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/Notice3Controller.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/SetModel.h"

namespace leveldrivertest {
namespace {

using Boost = BoostTypeEnum;

// The HUD as far as the pause window calls it: its quit warnings (one opens
// when `warn`) and its boost icons.
class WarningHud : public RecordingHud {
 public:
  using RecordingHud::RecordingHud;
  struct Warning {
    std::function<void()> stay, leave;
    std::string failOrQuit;
  };
  bool TryWaringBeforeFailing(std::function<void()> stay, std::function<void()> leave,
                              const std::string& failOrQuit) override {
    asked.push_back({stay, leave, failOrQuit});
    return warn;
  }
  void RefreshBoostIconVisible() override { ++iconRedraws; }
  bool warn = false;
  std::vector<Warning> asked;
  int iconRedraws = 0;
};

class PauseControllerTest : public LevelDriverTest {
 protected:
  void SetUp() override {
    LevelDriverTest::SetUp();
    EnterLevel(1011);
    Level()->GameUICtr = &warningHud;
    ClientMgr::Instance()->EnterWorld(1);  // the world model knows level 1011
    Level()->CurrentUnlockLevelId = 1040;   // all four start boosts unlocked
  }

  PauseController* Pause() {
    auto* window = UIManager::Instance()->OpenWindow<PauseController>(PauseController::kPath, UIWindowType::PopupTip);
    if (window) window->Init(Level(), false);
    return window;
  }
  static int Owned(Boost type) { return StoreUIModel::Instance()->BoostCount(static_cast<int>(type)); }
  static bool Shown(engine::Transform* node, const char* child) {
    engine::Transform* t = node ? node->Find(child) : nullptr;
    return t && t->gameObject()->ActiveSelf();
  }
  static bool IsOpen(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // The frames of the close tween.
  void Settle() { Frames(10, 0.05f); }

  testsupport::RecordingLevelUi ui;
  WarningHud warningHud{&log};
};

TEST_F(PauseControllerTest, ContinueTakesExactlyTheTickedBoostsAndResumesTheLevel) {
  HoldBoost(Boost::E_SupperCook, 2);
  HoldBoost(Boost::E_DoubleProfit, 3);
  HoldBoost(Boost::E_InstantCook, 1);
  HoldBoost(Boost::E_AddComboTime, 1);
  BoostBuffModel::Instance()->CreateBoostBuff(static_cast<int>(Boost::E_DoubleProfit), 30);
  BoostBuffModel::Instance()->CreateBoostBuff(static_cast<int>(Boost::E_SupperCook), 30);

  PauseController* pause = Pause();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(state->IsPause);
  pause->OnClickDoubleCoin();
  pause->OnClickInstantCook();
  pause->OnClickComboTime();
  pause->OnClickComboTime();  // ticked and unticked again
  EXPECT_TRUE(Shown(pause->DoubleCoinTS.Get(), "checked"));
  EXPECT_FALSE(Shown(pause->DoubleCoinTS.Get(), "number"));
  EXPECT_TRUE(Shown(pause->DoubleCoinTS.Get(), "markChecked"));
  EXPECT_FALSE(Shown(pause->ComboTimeTS.Get(), "checked"));
  EXPECT_EQ(Owned(Boost::E_DoubleProfit), 3) << "a tick takes nothing yet";

  pause->OnClickContinue();
  EXPECT_FALSE(state->IsPause);
  EXPECT_EQ(warningHud.iconRedraws, 1);
  EXPECT_EQ(Owned(Boost::E_SupperCook), 2);
  EXPECT_EQ(Owned(Boost::E_DoubleProfit), 2);
  EXPECT_EQ(Owned(Boost::E_InstantCook), 0);
  EXPECT_EQ(Owned(Boost::E_AddComboTime), 1);
  const LevelResult& result = *Level()->LevelResult;
  EXPECT_FALSE(result.UseSuperCookBoost);
  EXPECT_TRUE(result.UseDoubleCoinBoost);
  EXPECT_TRUE(result.UseInstantBoost);
  EXPECT_FALSE(result.UseAddComboTimeBoost);
  // The timed buffs of the boosts taken go; the others stay.
  EXPECT_FALSE(BoostBuffModel::Instance()->HasBoostBuff(Boost::E_DoubleProfit));
  EXPECT_TRUE(BoostBuffModel::Instance()->HasBoostBuff(Boost::E_SupperCook));
  Settle();
  EXPECT_FALSE(IsOpen(PauseController::kPath));
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<PauseController>(PauseController::kPath), pause) << "kept";

  // The next pause shows the boosts taken as checked; they cannot be taken twice.
  ASSERT_EQ(Pause(), pause);
  EXPECT_TRUE(state->IsPause);
  for (engine::Transform* node : {pause->DoubleCoinTS.Get(), pause->InstantCookTS.Get()}) {
    EXPECT_TRUE(Shown(node, "checked"));
    EXPECT_FALSE(Shown(node, "number"));
    EXPECT_TRUE(Shown(node, "markChecked"));
    EXPECT_FALSE(Shown(node, "mark"));
  }
  pause->OnClickDoubleCoin();
  pause->OnClickContinue();
  EXPECT_EQ(Owned(Boost::E_DoubleProfit), 2);
  EXPECT_EQ(warningHud.iconRedraws, 1) << "nothing taken, nothing redrawn";
  EXPECT_FALSE(state->IsPause);
}

TEST_F(PauseControllerTest, UntickingTakesNothingAndAStoreRefreshDropsTheTicks) {
  HoldBoost(Boost::E_SupperCook, 1);
  HoldBoost(Boost::E_InstantCook, 1);
  PauseController* pause = Pause();
  ASSERT_NE(pause, nullptr);
  pause->OnClickSuperCook();
  pause->OnClickSuperCook();
  EXPECT_FALSE(pause->chooseSuperCook);
  pause->OnClickInstantCook();
  EXPECT_TRUE(pause->chooseInstantCook);
  // A purchase in the store redraws the buttons next frame and clears every tick.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshPurchaseStoreEvent>());
  Step();
  EXPECT_FALSE(pause->chooseInstantCook);
  EXPECT_FALSE(Shown(pause->InstantCookTS.Get(), "checked"));
  EXPECT_TRUE(Shown(pause->InstantCookTS.Get(), "number"));
  pause->OnClickContinue();
  EXPECT_EQ(Owned(Boost::E_SupperCook), 1);
  EXPECT_EQ(Owned(Boost::E_InstantCook), 1);
  EXPECT_FALSE(Level()->LevelResult->UseSuperCookBoost);
  EXPECT_FALSE(Level()->LevelResult->UseInstantBoost);
}

TEST_F(PauseControllerTest, ATickedBoostTheInventoryNoLongerHoldsIsNotApplied) {
  HoldBoost(Boost::E_SupperCook, 1);
  HoldBoost(Boost::E_DoubleProfit, 1);
  PauseController* pause = Pause();
  ASSERT_NE(pause, nullptr);
  pause->OnClickSuperCook();
  pause->OnClickDoubleCoin();
  HoldBoost(Boost::E_SupperCook, 0);  // spent elsewhere while the window was open
  pause->OnClickContinue();
  EXPECT_FALSE(Level()->LevelResult->UseSuperCookBoost);
  EXPECT_TRUE(Level()->LevelResult->UseDoubleCoinBoost);
  EXPECT_EQ(Owned(Boost::E_DoubleProfit), 0);
  EXPECT_FALSE(state->IsPause);
}

TEST_F(PauseControllerTest, TheButtonsFollowTheStartModelAndWithoutOneEveryBoostIsLocked) {
  HoldBoost(Boost::E_DoubleProfit, 7);
  PauseController* pause = Pause();
  ASSERT_NE(pause, nullptr);
  ASSERT_NE(pause->LevelStartModel, nullptr);
  engine::Transform* nodes[] = {pause->SuperCookTS.Get(), pause->DoubleCoinTS.Get(), pause->InstantCookTS.Get(),
                                pause->ComboTimeTS.Get()};
  for (engine::Transform* node : nodes) {
    EXPECT_FALSE(Shown(node, "boostLock"));
    EXPECT_TRUE(Shown(node, "number"));
    EXPECT_TRUE(Shown(node, "mark"));
    EXPECT_FALSE(Shown(node, "UnlimitedState"));
  }
  EXPECT_EQ(nodes[1]->Find("number/Text")->gameObject()->GetComponent<engine::Text>()->text(), "7");
  // Level 1011: a timed coin goal without a fail rule recommends the longer combo only.
  EXPECT_FALSE(Shown(nodes[0], "recommend"));
  EXPECT_FALSE(Shown(nodes[1], "recommend"));
  EXPECT_FALSE(Shown(nodes[2], "recommend"));
  EXPECT_TRUE(Shown(nodes[3], "recommend"));
  pause->OnClickContinue();
  Settle();

  // A level the current world model does not know: no start model, all locked.
  ClientMgr::Instance()->EnterWorld(99);
  ASSERT_EQ(Pause(), pause);
  EXPECT_EQ(pause->LevelStartModel, nullptr);
  for (engine::Transform* node : nodes) {
    EXPECT_TRUE(Shown(node, "boostLock"));
    for (const char* child : {"number", "checked", "recommend", "mark", "markChecked"})
      EXPECT_FALSE(Shown(node, child)) << child;
  }
}

TEST_F(PauseControllerTest, ABoostNotOwnedOpensTheBoostStoreAndALockedOneItsUnlockNotice) {
  PauseController* pause = Pause();
  ASSERT_NE(pause, nullptr);
  pause->OnClickDoubleCoin();
  ASSERT_EQ(ui.store.opened.size(), 1u);
  const auto& opened = ui.store.opened[0];
  EXPECT_EQ(opened.tab, ILevelUiStore::Tab::Boost);
  EXPECT_TRUE(opened.popup);
  EXPECT_EQ(opened.position, ILevelUiStore::Position::level);
  EXPECT_EQ(opened.levelId, 1011);
  EXPECT_EQ(opened.boostType, Boost::E_DoubleProfit);
  EXPECT_EQ(opened.extra.placement, CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_LEVEL_PAUSE);
  EXPECT_EQ(opened.extra.data1, "1011");
  EXPECT_FALSE(pause->chooseDoubleCoin);

  Level()->CurrentUnlockLevelId = 1011;  // super cook opens at 1013
  pause->OnClickSuperCook();
  EXPECT_TRUE(IsOpen(Notice3Controller::kPath));
  EXPECT_EQ(ui.store.opened.size(), 1u);
  EXPECT_FALSE(pause->chooseSuperCook);
}

TEST_F(PauseControllerTest, AStreakBoostShowsUnlimitedHidesEveryRecommendationAndNeedsNoSecondUse) {
  ui.events.winStreakBuffs = {Boost::E_InstantCook};
  Level()->LevelResult->UseInstantBoost = true;  // the streak's boost counts as used
  PauseController* pause = Pause();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(Shown(pause->InstantCookTS.Get(), "UnlimitedState"));
  EXPECT_FALSE(Shown(pause->SuperCookTS.Get(), "UnlimitedState"));
  for (engine::Transform* node :
       {pause->SuperCookTS.Get(), pause->DoubleCoinTS.Get(), pause->InstantCookTS.Get(), pause->ComboTimeTS.Get()})
    EXPECT_FALSE(Shown(node, "recommend"));
  pause->OnClickInstantCook();
  EXPECT_TRUE(IsOpen(NoticeController::kPath));
}

TEST_F(PauseControllerTest, ExitOpensTheQuitWindowAfterAnyEventWarningAndOnlyOnPlainLevels) {
  PauseController* pause = Pause();
  ASSERT_NE(pause, nullptr);
  // A warning of the HUD first: the quit window waits for its leave button.
  warningHud.warn = true;
  pause->OnClickExit();
  ASSERT_EQ(warningHud.asked.size(), 1u);
  EXPECT_EQ(warningHud.asked[0].failOrQuit, "quit");
  EXPECT_FALSE(warningHud.asked[0].stay);
  EXPECT_FALSE(IsOpen(ExitController::kPath));
  warningHud.asked[0].leave();
  EXPECT_TRUE(IsOpen(ExitController::kPath));
  EXPECT_TRUE(IsOpen(PauseController::kPath));
  EXPECT_TRUE(state->IsPause);
  auto* exit = UIManager::Instance()->GetUIWindow<ExitController>(ExitController::kPath);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->LevelCollection, Level());
  EXPECT_FALSE(exit->mCloseWinCallback);

  // On an event level with a pause of its own the button only sounds.
  UIManager::Instance()->CloseWindow(ExitController::kPath, true);
  Step();
  warningHud.warn = false;
  pause->OnClickExit();
  EXPECT_TRUE(IsOpen(ExitController::kPath)) << "no warning: at once";
  UIManager::Instance()->CloseWindow(ExitController::kPath, true);
  Step();
  // A leaderboard level leaves as a plain one, its warning asked first.
  Level()->ActivityType = static_cast<EActivityType>(1);
  pause->OnClickExit();
  EXPECT_TRUE(IsOpen(ExitController::kPath));
  EXPECT_EQ(warningHud.asked.size(), 3u);
  UIManager::Instance()->CloseWindow(ExitController::kPath, true);
  Step();
  // Any other event type only sounds: a main level played for the collection
  // rank (13) as well.
  for (int type : {13, 36}) {
    Level()->ActivityType = static_cast<EActivityType>(type);
    pause->OnClickExit();
    EXPECT_FALSE(IsOpen(ExitController::kPath)) << type;
  }
  EXPECT_EQ(warningHud.asked.size(), 3u);
}

TEST_F(PauseControllerTest, MusicAndSoundSwitchTheSavedSettingsAndTheirPictures) {
  PauseController* pause = Pause();
  ASSERT_NE(pause, nullptr);
  ASSERT_FALSE(SetModel::MusicClose());
  pause->OnClickMusicButton();
  EXPECT_TRUE(SetModel::MusicClose());
  EXPECT_TRUE(Cook().MusicClose());
  EXPECT_FALSE(pause->MusicOpenSp->ActiveSelf());
  EXPECT_TRUE(pause->MusicCloseSp->ActiveSelf());
  EXPECT_EQ(pause->MusicButton->targetGraphic.Get(), pause->MusicCloseSp->GetComponent<engine::Image>());
  pause->OnClickSoundButton();
  EXPECT_TRUE(SetModel::SoundClose());
  EXPECT_TRUE(Cook().SoundEffectClose());
  EXPECT_TRUE(pause->SoundCloseSp->ActiveSelf());
  pause->OnClickSoundButton();
  EXPECT_FALSE(SetModel::SoundClose());
  EXPECT_TRUE(pause->SoundOpenSp->ActiveSelf());
  EXPECT_FALSE(pause->SoundCloseSp->ActiveSelf());

  // The discard button's count follows the triple-tap setting every frame.
  Frames(1);
  EXPECT_EQ(pause->ClickNumberText->text(), "2");
  SetModel::TripleClick(true);
  Frames(1);
  EXPECT_EQ(pause->ClickNumberText->text(), "3");
}

}  // namespace
}  // namespace leveldrivertest
