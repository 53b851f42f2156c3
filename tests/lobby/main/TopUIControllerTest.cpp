// The lobby top bar: its counters follow the currency events, the energy
// shows the refill and unlimited countdowns, and its three taps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "MainUIFixture.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/currency/EconomyClock.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/energy/BuyEnergyController.h"
#include "lobby/main/MainUIServices.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/main/TopUIController.h"
#include "ui/NoticeController.h"
#include "ui/views/TopUIView.h"

namespace mainuitest {
namespace {

using CorvaneKit::Storage::StorageCook;
// Every countdown is measured from this fixed instant. Time moves only when a test changes now_,
// so stepping frames alone never shortens a countdown.
constexpr int64_t kStart = 1'700'000'000'000;  // ms
constexpr int64_t kSecond = 1000;

// Replaces the two things the energy display depends on, the economy's clock and the global
// config, with values the tests control, then opens the real lobby window to get at its top bar.
class TopUIControllerTest : public MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    now_ = kStart;
    // The lambda reads now_ on each call, so a test advances time with a plain assignment. It also
    // holds a pointer to this fixture, which is why TearDown must take it out again.
    Economy::SetClock([this] { return now_; });
    // Five energy at most, one back every 90 minutes.
    auto global = std::make_shared<Config::GlobalConfig>();
    global->MaxUserEnergy = 5;
    global->EnergyRefillTime = 90 * 60;
    global->EnergyRefillAmount = 1;
    global->EnergyGemPrice = 12;
    GameConfigManager::Instance()->GlobalConfig = global;
  }
  void TearDown() override {
    // Has to happen while the fixture still exists; a clock left in place would read now_ of a
    // destroyed object in the next test.
    Economy::SetClock(nullptr);
    MainUIFixture::TearDown();
  }
  // Exchanged and paid energy are zeroed so that the given total is exactly what the bar counts.
  // Call it before OpenBar, which already lets the first values through.
  static void SetEnergy(int total, int64_t lastRefill) {
    Cook().Energy = total;
    Cook().EnergyExchanged = 0;
    Cook().EnergyPaid = 0;
    Cook().LastAddEnergyTime = lastRefill;
  }
  // Returns null if the window did not open or its top bar has another type. EXPECT_NE only
  // records that and goes on, so each caller asserts on the result before using it.
  WorldTopUIController* OpenBar() {
    MainUIController* window = OpenMainUI();
    auto* bar = window ? dynamic_cast<WorldTopUIController*>(window->TopUIController.Get()) : nullptr;
    EXPECT_NE(bar, nullptr);
    Step(2);  // the first values arrive through the bus
    return bar;
  }
  // The extra frame lets the bar's text and animators take up the event before the test looks at
  // them.
  static void Raise(std::shared_ptr<BaseEvent> e) {
    EventDispatcher::Instance()->DispatchEvent(std::move(e));
    Step();
  }
  static std::string StateOf(engine::Animator* animator) { return animator ? animator->CurrentState() : "<none>"; }
  static bool MarkShown(WorldTopUIController* bar) {
    return bar->ImageEnergyUnlimitedMark && bar->ImageEnergyUnlimitedMark->gameObject()->ActiveSelf();
  }

  int64_t now_ = kStart;
};

// The events are made up and the stored balances stay as they were, so the numbers checked after
// each one come from the event itself: energy is stored as 3 while the bar goes on to show 4/5.
TEST_F(TopUIControllerTest, CountersFollowTheThreeEventsAndAnimateOnlyOnGains) {
  SetEnergy(3, now_);
  WorldTopUIController* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->View().MissingPaths().empty());
  // The opening values: the totals, no animation.
  EXPECT_EQ(bar->CoinText->GetText(), std::to_string(Cook().GetCoinBalance()));
  EXPECT_EQ(bar->EnergyNumText->GetText(), "3/5");
  EXPECT_EQ(StateOf(bar->AnimatorCoin.Get()), "Idle");
  EXPECT_EQ(StateOf(bar->AnimatorDiamond.Get()), "Idle");

  Raise(std::make_shared<CoinChangedEvent>(120, 20, true, true));
  EXPECT_EQ(bar->CoinText->GetText(), "120");
  EXPECT_EQ(StateOf(bar->AnimatorCoin.Get()), "MainUI_Top_coin");
  // 999 after a gain of 879 continues correctly from the 120 on display, so the false third
  // argument is the only reason for the counter to stay.
  Raise(std::make_shared<CoinChangedEvent>(999, 879, false, true));
  EXPECT_EQ(bar->CoinText->GetText(), "120") << "a coin event without the display flag leaves the counter";

  Raise(std::make_shared<DiamondChangeEvent>(45, 5));
  EXPECT_EQ(bar->DiamondText->GetText(), "45");
  EXPECT_EQ(StateOf(bar->AnimatorDiamond.Get()), "MainUI_Top_diamond");

  Raise(std::make_shared<EnergyChangedEvent>(false, 4, 1));
  EXPECT_EQ(bar->EnergyNumText->GetText(), "4/5");
  EXPECT_EQ(StateOf(bar->AnimatorEnergy.Get()), "MainUI_Top_energy");
  Raise(std::make_shared<EnergyChangedEvent>(true, 2, 0));
  EXPECT_EQ(bar->EnergyNumText->GetText(), "4/5") << "an unlimited-energy event is left to the countdown";
}

TEST_F(TopUIControllerTest, EmptyEnergyShowsTheRefillCountdownAndItCountsDown) {
  // The last step was 14:57 ago: 75:03 to the next one.
  SetEnergy(0, now_ - (14 * 60 + 57) * kSecond);
  WorldTopUIController* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  // 90 minutes are 5400 s, and 14:57 are 897 s, which leaves 4503 s or 75 min 3 s. Minutes run
  // past 59 and are not split into hours.
  EXPECT_EQ(bar->EnergyNumText->GetText(), "75:03");

  now_ += kSecond;
  // Sixty frames pass, but the clock has moved by a single second, so the text may drop by one
  // only.
  Step(60);
  EXPECT_EQ(bar->EnergyNumText->GetText(), "75:02");
  now_ += 10 * kSecond;
  Step(60);
  EXPECT_EQ(bar->EnergyNumText->GetText(), "74:52");

  // A gain that leaves the energy at 0 animates but keeps the countdown.
  Raise(std::make_shared<EnergyChangedEvent>(false, 0, 1));
  EXPECT_EQ(StateOf(bar->AnimatorEnergy.Get()), "MainUI_Top_energy");
  EXPECT_EQ(bar->EnergyNumText->GetText(), "74:52");
}

TEST_F(TopUIControllerTest, UnlimitedEnergyShowsItsMarkAndCountdownThenTheCount) {
  SetEnergy(2, now_);
  WorldTopUIController* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(MarkShown(bar));

  // Takes a duration in milliseconds counted from now: 125,000 ms shows as 02:05.
  EnergyModel::Instance()->SetEnergyUnlimitedTimeDirectly(2 * 60 * kSecond + 5 * kSecond);
  Step();
  EXPECT_TRUE(MarkShown(bar));
  EXPECT_TRUE(bar->IsUnlimitedEnergy);
  EXPECT_EQ(bar->EnergyNumText->GetText(), "02:05");

  // Lands exactly on the end, so a remaining time of zero must already count as over. Just 125 s
  // of the 90-minute refill have passed, so the stored 2 is still the count.
  now_ += 2 * 60 * kSecond + 5 * kSecond;
  Step(3);
  EXPECT_FALSE(MarkShown(bar));
  EXPECT_FALSE(bar->IsUnlimitedEnergy);
  EXPECT_EQ(bar->EnergyNumText->GetText(), "2/5") << "the bar asks for the count once unlimited energy ends";
}

TEST_F(TopUIControllerTest, TapsOpenTheStoreTheBuyEnergyWindowOrTheFullNoticeAndTheGalleryHelp) {
  SetEnergy(2, now_);
  WorldTopUIController* bar = OpenBar();
  ASSERT_NE(bar, nullptr);

  bar->DiamondButton->Press();
  ASSERT_EQ(store.opened.size(), 1u);
  EXPECT_EQ(store.opened[0].tab, ILevelUiStore::Tab::Purchase);
  EXPECT_FALSE(store.opened[0].popup);
  EXPECT_EQ(store.opened[0].levelId, -1);
  EXPECT_EQ(static_cast<int>(store.opened[0].position), 0) << "the store's hud position";
  EXPECT_EQ(static_cast<int>(store.opened[0].extra.placement), 11) << "the lobby's diamond counter";

  bar->View().TopEnergyBTButton->Press();
  EXPECT_EQ(features.buyEnergies, 1);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath), nullptr);

  // No frame is stepped between this write and the tap, so the choice between purchase and notice
  // rests on the stored energy at the moment of the press.
  SetEnergy(5, now_);
  bar->View().TopEnergyBTButton->Press();
  EXPECT_EQ(features.buyEnergies, 1) << "full energy needs no purchase";
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->mIsOpen);

  bar->_coinButton->Press();
  EXPECT_EQ(features.galleryHelps, 1);
}

TEST_F(TopUIControllerTest, TheRefillCountdownTakesANewSecondOnTheFirstFrameAfterIt) {
  // 75:03.05 to the next refill: 50 ms short of the next whole second.
  SetEnergy(0, now_ - (14 * 60 + 57) * kSecond + 50);
  WorldTopUIController* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->EnergyNumText->GetText(), "75:03");
  // The remaining 4503.05 s become 4502.95 s. The display rounds down, so 75:03 turns into 75:02
  // although only 0.1 s went by.
  now_ += 100;  // the clock passes the whole second between two frames
  Step();
  EXPECT_EQ(bar->EnergyNumText->GetText(), "75:02");
  // Three frames of 300 ms bring the rest to 4502.05 s, still within the same displayed second.
  // The next 100 ms cross into 4501.95 s and show 75:01.
  for (int i = 0; i < 3; ++i) {
    now_ += 300;
    Step();
  }
  EXPECT_EQ(bar->EnergyNumText->GetText(), "75:02");
  now_ += 100;
  Step();
  EXPECT_EQ(bar->EnergyNumText->GetText(), "75:01");

  // The same for the unlimited-energy countdown.
  // Its end is kept in whole seconds: 10.9 s from now.
  EnergyModel::Instance()->SetEnergyUnlimitedTimeDirectly(10 * kSecond + 900);
  Step();
  // The clock has moved 1100 ms since the start, and 1100 + 10,900 = 12,000, so the end falls on a
  // whole second and is read back without loss.
  ASSERT_EQ(EnergyModel::Instance()->EnergyUnlimitedLeftTime(), 10 * kSecond + 900);
  EXPECT_EQ(bar->EnergyNumText->GetText(), "00:10");
  now_ += 950;
  Step();
  EXPECT_EQ(bar->EnergyNumText->GetText(), "00:09");
}

TEST_F(TopUIControllerTest, TheEnergyTapOpensTheBuyEnergyWindowAsANormalWindow) {
  // The tap test above only reads the counters of the fixture's features. Without them the tap has
  // to open a real window, whose type can then be checked.
  MainUIServices::SetFeatures(nullptr);  // the game's own features
  SetEnergy(2, now_);
  WorldTopUIController* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  bar->View().TopEnergyBTButton->Press();
  Step();
  BuyEnergyController* window = BuyEnergyController::GetUIWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->m_WindowType, UIWindowType::Normal);
}

}  // namespace
}  // namespace mainuitest
