// The battle pass's prize wheel on the engine's frame step: a spin's cost is
// taken once (by the model), the wheel's cells after the prize, a table of
// too few prizes, the reward window, the self-close; and the tip box that
// closes on a press outside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "activity/halloween2021/Halloween2021Spin.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Application.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace halloween2021passspintest {
namespace {

using namespace halloween2021test;
using Spin = Halloween2021SpinController;

// A pass whose track is complete after 10 experience, with `prizes` prizes
// (ids 1..n, reward 2 = coins, amount 10 x id) of which only `winner` can be
// drawn; a spin costs 100.
Json SpinPass(int prizes, int winner) {
  Json pass = PassConfig();
  pass["rewardline"] = {{{"Level", 0}, {"Coins", 10}, {"FreeReward", 2}, {"FreeRewardCount", 5},
                         {"GoldenReward", 1}, {"GoldenRewardCount", 1}},
                        {{"Level", 1}, {"Coins", 10}, {"FreeReward", 2}, {"FreeRewardCount", 5},
                         {"GoldenReward", 1}, {"GoldenRewardCount", 1}}};
  Json spin = Json::array();
  for (int id = 1; id <= prizes; ++id)
    spin.push_back({{"Id", id}, {"Type", 2}, {"Value", 10 * id}, {"Weight", {id == winner ? 1 : 0}}});
  pass["spin"] = spin;
  pass["spinweight"] = {{{"Id", 999}, {"WeightId", 1}}};
  return pass;
}

class Halloween2021PassSpinTest : public Halloween2021Fixture {
 protected:
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // The track completed with `exp` experience left over.
  static void CompleteTrack(int prizes, int winner, int exp) {
    Reload(EventConfig(), SpinPass(prizes, winner));
    PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
    Pass().AddExp(10 + exp);
    Pass().LevelUpList().clear();
  }
  static Spin* OpenSpin() {
    Spin* w = Spin::Open(Pass().Config().GetSpinDic(), [] {});
    Step(2);
    return w;
  }
  static std::vector<int> Cells(const Spin* w) {
    std::vector<int> ids;
    for (int k = 1; k <= Spin::kCells; ++k) ids.push_back(w->CellPrize(k));
    return ids;
  }
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    return node && node->ActiveInHierarchy();
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
};

TEST_F(Halloween2021PassSpinTest, ASpinTakesItsCostOnceAndTheWheelShowsThePrizeThenTheEightAfterIt) {
  CompleteTrack(10, 7, 150);
  ASSERT_TRUE(Pass().IsCanPlaySpin());
  int currencyUpdates = 0;
  auto token = EventDispatcher::Instance()->AddEventListener(
      Halloween2021BattlePassMainUIController::kUpdateCurrencyEvent, [&](BaseEvent&) { ++currencyUpdates; });
  Spin* w = OpenSpin();
  ASSERT_NE(w, nullptr);
  // The first layout starts somewhere in 1..n - 1 and wraps once.
  const std::vector<int> first = Cells(w);
  ASSERT_GE(first[0], 1);
  ASSERT_LE(first[0], 9);
  for (int k = 1; k < Spin::kCells; ++k) EXPECT_EQ(first[k], first[k - 1] % 10 + 1) << k;
  w->OnClickSpinButton();
  EXPECT_EQ(PassRecord().Exp(), 50) << "the model took one spin's cost; the window takes none";
  EXPECT_TRUE(w->IsRunning());
  w->OnClickSpinButton();  // a second tap during the spin
  w->OnCloseClick();       // and a close: both do nothing
  EXPECT_EQ(PassRecord().Exp(), 50);
  EXPECT_EQ(PassRecord().SpinPlayNumber(), 1);
  Step();
  EXPECT_EQ(currencyUpdates, 1);
  // The animation changes the icons under the wheel: prize 7 in cell 1, then 8, 9, 10, 1, 2, 3, 4.
  Seconds(2.1);
  EXPECT_EQ(Cells(w), (std::vector<int>{7, 8, 9, 10, 1, 2, 3, 4}));
  EXPECT_EQ(TextOf(w->gameObject(), "Root/__MainGroup/CellGroup/**Cell1/__QuantityText"), "70");
  Seconds(1);
  auto* reward = UIManager::Instance()->GetUIWindow<CommonGetRewardController>();
  ASSERT_NE(reward, nullptr) << "the turn's end shows the prize";
  EXPECT_EQ(reward->Rewards, (CommonGetRewardController::RewardDic{{2, 70}}));
  ASSERT_NE(UIManager::Instance()->GetUIWindow<Spin>(), nullptr);
  // Closing it ends the spin; 50 left buys no other: the grey button covers the spin button.
  reward->OnCloseClick();
  Seconds(1);
  EXPECT_FALSE(w->IsRunning());
  EXPECT_TRUE(Shown(w->gameObject(), "Root/ButtonGroup/SpinButtonGray"));
  w->OnClickSpinButton();
  EXPECT_EQ(PassRecord().Exp(), 50);
  EXPECT_EQ(PassRecord().SpinPlayNumber(), 1);
  EventDispatcher::Instance()->RemoveEventListener(Halloween2021BattlePassMainUIController::kUpdateCurrencyEvent, token);
}

TEST_F(Halloween2021PassSpinTest, CellsAfterAPrizeWrapOnceAmongSevenOrMorePrizes) {
  struct Case {
    int start, n;
    std::vector<int> cells;
  };
  for (const Case& c : {Case{7, 10, {7, 8, 9, 10, 1, 2, 3, 4}}, Case{1, 10, {1, 2, 3, 4, 5, 6, 7, 8}},
                        Case{6, 7, {6, 7, 1, 2, 3, 4, 5, 6}}, Case{3, 3, {3, 1, 2, 3, 1, 2, 3, 1}},
                        Case{1, 1, {1, 1, 1, 1, 1, 1, 1, 1}}}) {
    std::vector<int> got;
    for (int k = 1; k <= Spin::kCells; ++k) got.push_back(Spin::GetAddRandomIndex(c.start, k, c.n));
    EXPECT_EQ(got, c.cells) << "start " << c.start << " of " << c.n;
  }
}

TEST_F(Halloween2021PassSpinTest, FewerThanSevenPrizesIsALoggedConfigurationErrorAndTheCellsRepeatThem) {
  CompleteTrack(3, 2, 100);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  Spin* w = OpenSpin();
  engine::Debug::SetHandler(saved);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(log->Contains("configuration error"));
  for (int id : Cells(w)) {
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 3);
  }
  w->OnClickSpinButton();
  Seconds(3.2);
  EXPECT_EQ(Cells(w)[0], 2);
  EXPECT_EQ(PassRecord().Exp(), 0) << "a spin with the cost exactly held leaves nothing";
}

TEST_F(Halloween2021PassSpinTest, TheSpinWindowClosesItselfWithinASecondOfThePassEnding) {
  CompleteTrack(10, 7, 150);
  OpenSpin();
  now = kEnd + 1;
  Seconds(1.05);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Spin>(), nullptr);
}

TEST_F(Halloween2021PassSpinTest, ThePassWindowOpensTheSpinOnlyWhenOneIsAffordable) {
  CompleteTrack(10, 7, 50);
  auto* pass = Halloween2021BattlePassMainUIController::Open(false);
  Step(2);
  pass->OpenSpin();
  Step(2);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Spin>(), nullptr);
  EXPECT_NE(UIManager::Instance()->GetUIWindow<NoticeController>(), nullptr) << "too little experience: the notice";
  Pass().AddExp(50);
  pass->OpenSpin();
  Step(2);
  EXPECT_NE(UIManager::Instance()->GetUIWindow<Spin>(), nullptr);
}

TEST_F(Halloween2021PassSpinTest, TheTipBoxClosesAtTheEndOfTheFrameOfAPressOutsideItsText) {
  engine::Screen::SetResolution(1080, 1920);
  auto* tip = Halloween2021SpinTipBoxController::Open();
  ASSERT_NE(tip, nullptr);
  Step();
  engine::GameObject* anchor = engine::GameObject::Create("Anchor", tip->gameObject(), true);
  tip->ShowTipMsg("a tip", anchor->transform(), 0, 0);
  EXPECT_EQ(TextOf(tip->gameObject(), "Input/Image/Text"), "a tip");
  // A press on the text keeps it.
  engine::Input::InjectPointerDown(0, {540, 960});
  Step();
  engine::Input::InjectPointerUp(0, {540, 960});
  Step();
  ASSERT_NE(UIManager::Instance()->GetUIWindow<Halloween2021SpinTipBoxController>(), nullptr);
  EXPECT_FALSE(tip->CloseScheduled());
  // A press outside: scheduled once, closed at the frame's end.
  engine::Input::InjectPointerDown(0, {40, 40});
  Step();
  EXPECT_TRUE(tip == nullptr || UIManager::Instance()->GetUIWindow<Halloween2021SpinTipBoxController>() == nullptr);
  engine::Input::InjectPointerUp(0, {40, 40});
  Step();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Halloween2021SpinTipBoxController>(), nullptr);
}

}  // namespace
}  // namespace halloween2021passspintest
