// The color and the dessert rush in the lobby against the loopback server:
// the lobby queue opens the color rush's main window, which catches up with
// the stages claimed since it last showed, claims the rest and unlocks the
// free card; its cells scratch through taps; the paid card bought on the
// local store reaches the color rush while the dessert rush offers its own
// (killed before the delivery, restarted: delivered once); its win ends the
// cards and removes the lobby button. The dessert rush opens its card at once
// on its last claim, and the exit warnings go dessert before color.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/RushCardWindows.h"
#include "activity/rush/RushInstall.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "app/EventDispatcher.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace color_dessert_rush_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "color-dessert-rush-e2e-secret";
constexpr const char* kColorId = "color-rush-e2e";
constexpr const char* kDessertId = "dessert-rush-e2e";

std::string SeasonalRushConfig(int rounds, int shopId) {
  std::string rows;
  for (int r = 1; r <= rounds; ++r)
    rows += (r > 1 ? "," : "") + std::string(R"({"Id": )") + std::to_string(r) +
            R"(, "Stage": [1, 2, 3], "RewardId": [[2], [2], [1]], "RewardNum": [[100], [150], [2]],
               "Image": ["p0", "p1", "p2"]})";
  return R"({"activityconfig": [{"Id": 1, "Round": )" + std::to_string(rounds) +
         R"(, "NormalCardId": 1, "ExtraCardId": 1}], "round": [)" + rows + R"(],
    "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "RewardType2": [2], "RewardCount2": [20],
                    "RewardType3": [2], "RewardCount3": [30], "RewardType4": [2], "RewardCount4": [40],
                    "RewardType5": [2], "RewardCount5": [50], "BonusType": 1, "BonusCount": 5}],
    "extracard": [{"Id": 1, "CurPrice": "$0.99", "ShopId": )" + std::to_string(shopId) +
         R"(, "RewardType1": [1], "RewardCount1": [10], "RewardType2": [1], "RewardCount2": [20],
                   "RewardType3": [1], "RewardCount3": [30], "RewardType4": [1], "RewardCount4": [40],
                   "BonusType": [1, 1, 1, 1], "BonusCount": [1, 2, 3, 4], "BonusWeight": [1, 1, 1, 1]}],
    "cardinfo": [{"Id": 1, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 2, "Type": 1, "Icon": "a", "IconGrey": "a"},
                 {"Id": 3, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 4, "Type": 1, "Icon": "a", "IconGrey": "a"},
                 {"Id": 5, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 6, "Type": 2, "Icon": "b", "IconGrey": "b"}]})";
}

bool TapAt(UIWindow* window, const std::string& path) {
  engine::Transform* t = !window ? nullptr : path.empty() ? window->transform() : window->transform()->Find(path);
  auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
  if (!b) return false;
  b->onClick.Invoke();
  return true;
}

class ColorDessertRushTest : public e2e::LoopbackLobbyFixture {
 protected:
  ColorDessertRushTest() : LoopbackLobbyFixture("colordessertrush", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    InstallRushEvents();
    Login();
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }));
    ClientMgr::Instance()->SetMaxLevel(1012);
    OpenMainUI();
    P::SGetResActivities reply;
    for (auto [id, type, rounds, shop] : {std::tuple{kColorId, "40", 3, 162}, std::tuple{kDessertId, "38", 1, 163}}) {
      P::ResActivity* e = reply.add_activities();
      e->set_activity_id(id);
      e->set_activity_type(type);
      e->set_start_time(1);
      e->set_end_time(UINT64_C(4102444800000));
      e->set_reward_end_time(UINT64_C(4102531200000));
      e->set_config(SeasonalRushConfig(rounds, shop));
    }
    ActivityModel::Instance()->ParseActivityServerData(reply);
    removed = EventDispatcher::Instance()->AddEventListener(RemoveButtonFromCommonListEvent::kName, [this](BaseEvent& e) {
      if (auto* r = dynamic_cast<RemoveButtonFromCommonListEvent*>(&e)) removedTypes.push_back(r->ButtonType);
    });
  }
  void TearDown() override {
    EventDispatcher::Instance()->RemoveEventListener(RemoveButtonFromCommonListEvent::kName, removed);
    engine::Time::SetTimeScale(1);
    UninstallRushEvents();
    LoopbackLobbyFixture::TearDown();
  }
  static ColorRushActivityModel* Color() { return ColorRushActivityModel::Instance(); }
  static DessertRushActivityModel* Dessert() { return DessertRushActivityModel::Instance(); }
  bool CloseRewardWindow() {
    if (!StepUntil([] { return UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath); })) return false;
    auto* w = UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath);
    if (!w || !w->ClaimButton) return false;
    w->ClaimButton->onClick.Invoke();
    return StepUntil([] { return !UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath); });
  }
  // Taps the sixteen cells in order while the card can be scratched; the taps made.
  static int ScratchUntilWon(UIWindow* window, RushKind kind) {
    int taps = 0;
    for (int cell = 1; cell <= 16 && RushCardAccess(kind).CanOpen(); ++cell, ++taps)
      EXPECT_TRUE(TapAt(window, "Root/UI/DrawGroup/DisplayGroup/DisplayCell" + std::to_string(cell)));
    return taps;
  }
  static bool CardRewardOpen(RushKind kind) {
    return UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(kind));
  }
  static bool CloseCardReward(RushKind kind) {
    if (!StepUntil([kind] { return CardRewardOpen(kind); })) return false;
    auto* w = UIManager::Instance()->GetUIWindow<RushScratchCardRewardController>(RushScratchCardRewardController::Path(kind));
    // The reward animation ends before the window can close.
    if (!w || !StepUntil([w] { return w->CanClose(); })) return false;
    return TapAt(w, "RootPay/Button");
  }

  int removed = 0;
  std::vector<int> removedTypes;
};

TEST_F(ColorDessertRushTest, TheQueueOpensTheColorWindowWhichCatchesUpClaimsAndUnlocksThenThePaidCardIsDeliveredOnce) {
  ASSERT_TRUE(Color()->IsActivityOpened());
  ASSERT_TRUE(Dessert()->IsActivityOpened());
  // The last round: two stages claimed that the window never showed, the third reached.
  auto& r = Color()->GetStorageActivityData();
  r.FinishedRound.Set(2);
  r.ClaimedState.Set(2);
  r.PassLevelNum.Set(3);
  r.LastShowPassLevelNum.Set(0);
  r.PopedHelp.Set(true);
  ASSERT_TRUE(LobbyFeatureChecks::Run("CheckColorRushReward"));
  auto* main = ColorRushMainUIController::Get();
  ASSERT_NE(main, nullptr);
  // The catch-up colours the finished rounds' six parts at once, then draws the two claimed stages.
  Step(2);
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(main->PartShown(k)) << k;
  // Shown at once, fully coloured: the part's "appear" stands at its end.
  ASSERT_NE(main->view().__LeftFootAnimator.Get(), nullptr);
  EXPECT_TRUE(main->view().__LeftFootAnimator->IsInState("appear"));
  EXPECT_GE(main->view().__LeftFootAnimator->NormalizedTime(), 1.f);
  EXPECT_FALSE(main->PartShown(8)) << "a part no stage coloured yet stays hidden";
  EXPECT_TRUE(main->Locked());
  ASSERT_TRUE(StepUntil([main] { return main->PartShown(6) && main->PartShown(7); }));
  // Then the completion claims the last stage: no reward pop-up, the free card 2 s after the bar.
  ASSERT_TRUE(StepUntil([] { return RushScratchCardNormalMainController::Get(RushKind::Color) != nullptr; }));
  EXPECT_TRUE(r.ClaimedCard.Get());
  EXPECT_EQ(r.LastShowPassLevelNum.Get(), 3);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath));
  EXPECT_EQ(RushScratchCardNormalMainController::Get(RushKind::Dessert), nullptr);

  // The free card's taps: a win by the twelfth, its reward window, then the paid card.
  const int taps = ScratchUntilWon(RushScratchCardNormalMainController::Get(RushKind::Color), RushKind::Color);
  EXPECT_GE(taps, 3);
  EXPECT_LE(taps, 12);
  ASSERT_TRUE(CloseCardReward(RushKind::Color));
  ASSERT_TRUE(StepUntil([] { return RushScratchCardPayMainController::Get(RushKind::Color) != nullptr; }));
  auto* pay = RushScratchCardPayMainController::Get(RushKind::Color);
  EXPECT_TRUE(pay->ClicksLocked()) << "the color rush's entrance holds taps back";
  ASSERT_TRUE(StepUntil([pay] { return !pay->ClicksLocked(); })) << "the entrance never ended";

  // The dessert rush offers its own paid card meanwhile.
  auto& d = Dessert()->GetStorageActivityData();
  d.ClaimedCard.Set(true);
  ASSERT_TRUE(Dessert()->Cards().GenerateCards(true));
  ASSERT_TRUE(Dessert()->ReadCards().IsCanPurchase());

  // Bought while nothing takes the delivery (the game dies before it): the payment stays open.
  const std::string product = StoreUIModel::GetShopConfigById(162)->Product_Id();
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::LevelRushCard, nullptr);
  ASSERT_TRUE(TapAt(pay, "Root/UI/__BuyButton"));
  ASSERT_TRUE(StepUntil([&] { return CorvaneKit::Purchase::LocalPurchaseStore::Instance()->PaidCount(product) == 1; }));
  Step(60);
  EXPECT_FALSE(r.PaidCards.Get());
  // The restart's delivery: to the color rush, whose shop row was bought, once.
  InstallRushEvents();
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  ASSERT_TRUE(StepUntil([&] { return r.PaidCards.Get(); })) << "the paid card was never delivered";
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  Step(60);
  EXPECT_EQ(r.PaidCount.Get(), 1);
  EXPECT_FALSE(d.PaidCards.Get()) << "the dessert rush did not sell it";
  EXPECT_EQ(d.PaidCount.Get(), 0);

  // Its win ends the cards: the windows close and the lobby button goes.
  ScratchUntilWon(pay, RushKind::Color);
  ASSERT_TRUE(CloseCardReward(RushKind::Color));
  ASSERT_TRUE(StepUntil([] { return RushScratchCardPayMainController::Get(RushKind::Color) == nullptr; }));
  EXPECT_TRUE(Color()->IsCardsEnd());
  EXPECT_EQ(r.FinishedRound.Get(), 3);
  EXPECT_FALSE(Color()->IsActivityOpened());
  EXPECT_EQ(ColorRushMainUIController::Get(), nullptr);
  EXPECT_TRUE(StepUntil([this] { return std::find(removedTypes.begin(), removedTypes.end(), 213) != removedTypes.end(); }));
}

TEST_F(ColorDessertRushTest, TheDessertRushClaimsItsStagesAndOpensItsCardAtOnceOnTheLastClaim) {
  auto& d = Dessert()->GetStorageActivityData();
  d.PassLevelNum.Set(3);
  d.PopedHelp.Set(true);
  ASSERT_TRUE(LobbyFeatureChecks::Run("CheckDessertRushReward"));
  ASSERT_NE(DessertRushMainUIController::Get(), nullptr);
  for (int stage = 1; stage <= 2; ++stage) ASSERT_TRUE(CloseRewardWindow()) << "stage " << stage;
  ASSERT_TRUE(StepUntil([] { return RushScratchCardNormalMainController::Get(RushKind::Dessert) != nullptr; }));
  EXPECT_TRUE(d.ClaimedCard.Get());
  EXPECT_EQ(RushScratchCardNormalMainController::Get(RushKind::Level), nullptr) << "the level rush's card stays shut";
  const int taps = ScratchUntilWon(RushScratchCardNormalMainController::Get(RushKind::Dessert), RushKind::Dessert);
  EXPECT_LE(taps, 12);
  ASSERT_TRUE(CloseCardReward(RushKind::Dessert));
  ASSERT_TRUE(StepUntil([] { return RushScratchCardPayMainController::Get(RushKind::Dessert) != nullptr; }));
  EXPECT_TRUE(Dessert()->ReadCards().IsCanPurchase());
}

TEST_F(ColorDessertRushTest, ExitWarningsGoDessertBeforeColorAndTheColorHelpClosesWhilePaused) {
  auto ask = [] { return LevelUiServices::Events().TryEventWarning(nullptr, [] {}, [] {}, "quit"); };
  Color()->IsActivedLevel = true;
  Dessert()->IsActivedLevel = true;
  ASSERT_TRUE(ask());
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(DessertRushFailUIController::kPath));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(ColorRushFailUIController::kPath));
  UIManager::Instance()->CloseWindow(DessertRushFailUIController::kPath, true);
  Step(2);
  Dessert()->IsActivedLevel = false;
  ASSERT_TRUE(ask());
  ASSERT_NE(ColorRushFailUIController::Get(), nullptr);
  Color()->IsActivedLevel = false;

  // The rules stay 3 s of game time; a paused game does not keep them for ever.
  auto* help = ColorRushHelpUIController::Open();
  ASSERT_NE(help, nullptr);
  Step(2);
  EXPECT_FALSE(help->Closable());
  ASSERT_TRUE(TapAt(help, ""));
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(ColorRushHelpUIController::kPath)) << "a tap in the first 3 s is ignored";
  engine::Time::SetTimeScale(0);
  EXPECT_TRUE(StepUntil([help] { return help->Closable(); }));
  ASSERT_TRUE(TapAt(help, ""));
  EXPECT_TRUE(StepUntil([] { return !UIManager::Instance()->IsWindowOpen(ColorRushHelpUIController::kPath); }));
}

TEST_F(ColorDessertRushTest, TheColorExitWarningsCardCheckOpensTheCardOnlyOnceTheCardsAreUnlocked) {
  Color()->IsActivedLevel = true;
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(nullptr, [] {}, [] {}, "quit"));
  Color()->IsActivedLevel = false;
  auto* warning = ColorRushFailUIController::Get();
  ASSERT_NE(warning, nullptr);
  warning->CheckCard();
  Step(2);
  EXPECT_EQ(RushScratchCardNormalMainController::Get(RushKind::Color), nullptr) << "the cards are locked";
  Color()->GetStorageActivityData().ClaimedCard.Set(true);
  warning->CheckCard();
  EXPECT_TRUE(StepUntil([] { return RushScratchCardNormalMainController::Get(RushKind::Color) != nullptr; }));
}

// The fail notices close destroyed and leave the lobby pop-up queue broken off.
TEST_F(ColorDessertRushTest, TheFailNoticesCloseWithoutResumingTheLobbyQueue) {
  int resumed = 0;
  UIManager::SetWorldCheckHooks([&] { ++resumed; }, [] {});
  for (const char* button : {"Root/Background/TopGroup/CloseButton", "Root/Background/BottomGroup/PlayButton"}) {
    SCOPED_TRACE(button);
    UIWindow* notices[] = {ColorRushFailNoticeController::Open(), DessertRushFailNoticeController::Open()};
    for (UIWindow* notice : notices) {
      ASSERT_NE(notice, nullptr);
      ASSERT_TRUE(TapAt(notice, button));
    }
    EXPECT_TRUE(StepUntil([] {
      return !UIManager::Instance()->IsWindowOpen(ColorRushFailNoticeController::kPath) &&
             !UIManager::Instance()->IsWindowOpen(DessertRushFailNoticeController::kPath);
    }));
  }
  UIManager::SetWorldCheckHooks(nullptr, nullptr);
  EXPECT_EQ(resumed, 0);
}

// Each exit of both exit warnings closes it and runs its own action: close
// and no go back (reopen), yes goes on with the quit or the fail.
TEST_F(ColorDessertRushTest, TheExitWarningsExitsCloseAndRunTheirActions) {
  struct Rush {
    const char* name;
    std::function<UIWindow*(std::function<void()>, std::function<void()>)> open;
    const char* path;
    const char* close;
    const char* no;
    const char* yes;
  };
  const Rush rushes[] = {
      {"color",
       [](auto reopen, auto go) {
         auto* w = ColorRushFailUIController::Open(std::move(reopen), std::move(go), nullptr, "fail");
         if (w) {
           EXPECT_EQ(w->FailOrQuit, "fail");
         }
         return w;
       },
       ColorRushFailUIController::kPath, "Root/DrawingBoardGroup/QuitButton", "Root/PlayButton", "Root/ExitButton"},
      {"dessert",
       [](auto reopen, auto go) {
         auto* w = DessertRushFailUIController::Open(std::move(reopen), std::move(go), nullptr, "fail");
         if (w) {
           EXPECT_EQ(w->FailOrQuit, "fail");
         }
         return w;
       },
       DessertRushFailUIController::kPath, "Root/UI_TOP/CloseButton", "Root/ButtonGroup/PlayButton",
       "Root/ButtonGroup/ExitButton"},
  };
  Color()->IsActivedLevel = true;
  Dessert()->IsActivedLevel = true;
  for (const Rush& rush : rushes) {
    for (auto [button, reopens, goesOn] : {std::tuple{rush.close, 1, 0}, {rush.no, 1, 0}, {rush.yes, 0, 1}}) {
      SCOPED_TRACE(std::string(rush.name) + " " + button);
      int reopened = 0, wentOn = 0;
      UIWindow* w = rush.open([&] { ++reopened; }, [&] { ++wentOn; });
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(TapAt(w, button));
      EXPECT_EQ(reopened, reopens);
      EXPECT_EQ(wentOn, goesOn);
      const char* path = rush.path;
      EXPECT_TRUE(StepUntil([path] { return !UIManager::Instance()->IsWindowOpen(path); }));
    }
  }
  EXPECT_EQ(DessertRushFailUIController::Get(), nullptr);
  // Not a banked target level: nothing opens.
  Color()->IsActivedLevel = false;
  Dessert()->IsActivedLevel = false;
  EXPECT_EQ(ColorRushFailUIController::Open(nullptr, nullptr, nullptr, "quit"), nullptr);
  EXPECT_EQ(DessertRushFailUIController::Open(nullptr, nullptr, nullptr, "quit"), nullptr);
}

// The round's stages on the exit warnings: a claimed stage the streak has
// reached shows neither gift nor icon, an unclaimed one both; a two-stage
// round hides the third cell and fills the bar at its second count.
TEST_F(ColorDessertRushTest, TheExitWarningsShowTheRoundsStagesAndTheStreak) {
  auto& c = Color()->GetStorageActivityData();
  c.ClaimedState.Set(1);
  c.PassLevelNum.Set(2);
  Color()->IsActivedLevel = true;
  auto* color = ColorRushFailUIController::Open(nullptr, nullptr, nullptr, "quit");
  ASSERT_NE(color, nullptr);
  const auto& cv = color->view();
  const ColorRushFailPanelGiftCellView* cells[] = {&cv.xxGiftCell1View, &cv.xxGiftCell2View, &cv.xxGiftCell3View};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(cells[i]->gameObject->ActiveSelf());
    EXPECT_EQ(cells[i]->__NumTextTextMesh->text(), std::to_string(i + 1));
    EXPECT_EQ(cells[i]->GiftPackButtonTransform->gameObject()->ActiveSelf(), i >= 1);
    EXPECT_EQ(cells[i]->__IconTransform->gameObject()->ActiveSelf(), i >= 1);
  }
  EXPECT_FLOAT_EQ(cv.ProgressBarSlider->Value(), 2.f / 3.f);

  // A claimed stage the streak no longer reaches keeps its icon.
  c.PassLevelNum.Set(0);
  color->UpdateRound();
  EXPECT_TRUE(cells[0]->__IconTransform->gameObject()->ActiveSelf());
  EXPECT_FALSE(cells[0]->GiftPackButtonTransform->gameObject()->ActiveSelf());

  auto& d = Dessert()->GetStorageActivityData();
  d.ClaimedState.Set(1);
  d.PassLevelNum.Set(3);
  Dessert()->IsActivedLevel = true;
  auto* dessert = DessertRushFailUIController::Open(nullptr, nullptr, nullptr, "quit");
  ASSERT_NE(dessert, nullptr);
  const auto& dv = dessert->view();
  const DessertRushFailUILevelCellView* dcells[] = {&dv.xxLevelCell0View, &dv.xxLevelCell1View, &dv.xxLevelCell2View};
  float lastX = -1e9f;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dcells[i]->__NumTextTextMesh->text(), std::to_string(i + 1));
    EXPECT_EQ(dcells[i]->GiftCellTransform->gameObject()->ActiveSelf(), i >= 1);
    const float x = dcells[i]->RectTransform->anchoredPosition.x;
    EXPECT_GT(x, lastX) << "the cells sit along the bar by their counts";
    lastX = x;
  }
  EXPECT_FLOAT_EQ(dv.ProgressBarSlider->Value(), 1.f);
  EXPECT_EQ(dv.__TimerTextTextMesh->text(), Dessert()->GetActivityLeftTimeString()) << "the timer is set at once";
  EXPECT_EQ(DessertRushFailUIController::Get(), dessert);
  Color()->IsActivedLevel = false;
  Dessert()->IsActivedLevel = false;
}

// The lobby buttons show the time left at once, open their main windows on a
// tap and ask to be removed once the event has nothing left to show.
TEST_F(ColorDessertRushTest, TheLobbyButtonsShowTheTimeAtOnceOpenTheMainWindowAndGoWhenTheCardsEnd) {
  Color()->GetStorageActivityData().PopedHelp.Set(true);
  Dessert()->GetStorageActivityData().PopedHelp.Set(true);
  auto* parent = engine::GameObject::Create("buttons");
  auto* color = ColorRushButtonController::Create(parent->transform());
  auto* dessert = DessertRushButtonController::Create(parent->transform());
  ASSERT_NE(color, nullptr);
  ASSERT_NE(dessert, nullptr);
  EXPECT_EQ(color->Key(), std::string("ColorRush") + kColorId);
  EXPECT_EQ(dessert->Key(), std::string("DessertRush") + kDessertId);
  EXPECT_EQ(color->view().__TimerTextTextMesh->text(), Color()->GetActivityLeftTimeString());
  EXPECT_EQ(dessert->view().__TimerTextTextMesh->text(), Dessert()->GetActivityLeftTimeString());

  color->view().ButtonButton->onClick.Invoke();
  EXPECT_TRUE(StepUntil([] { return ColorRushMainUIController::Get() != nullptr; }));
  dessert->view().__HolidaySaleButtonButton->onClick.Invoke();
  EXPECT_TRUE(StepUntil([] { return DessertRushMainUIController::Get() != nullptr; }));

  auto endCards = [](auto& r) {
    r.ClaimedCard.Set(true);
    r.GiveUpCards.Set(true);
  };
  endCards(Color()->GetStorageActivityData());
  endCards(Dessert()->GetStorageActivityData());
  auto removedBoth = [this] {
    return std::find(removedTypes.begin(), removedTypes.end(), 213) != removedTypes.end() &&
           std::find(removedTypes.begin(), removedTypes.end(), 211) != removedTypes.end();
  };
  EXPECT_TRUE(StepUntil(removedBoth));
  engine::Destroy(parent);
}

// The badges in the level-completed window: the streak over the round's goal
// (no higher than the goal, the bar full at once above it), the bar moving by
// the win just added; the dessert badge's tap opens its main window. None
// once the event stops running.
TEST_F(ColorDessertRushTest, TheBadgesShowTheStreakOverTheGoalAndOnlyTheDessertOneOpensItsWindow) {
  auto* parent = engine::GameObject::Create("badges", nullptr, true);
  for (auto [streak, text, bar] : {std::tuple{5, "3/3", 1.f}, {2, "2/3", 2.f / 3.f}}) {
    SCOPED_TRACE(text);
    Color()->GetStorageActivityData().PassLevelNum.Set(streak);
    Dessert()->GetStorageActivityData().PassLevelNum.Set(streak);
    auto* color = ColorRushFloatingObjectController::Create(parent->transform(), 7);
    auto* dessert = DessertRushFloatingObjectController::Create(parent->transform(), 8);
    ASSERT_NE(color, nullptr);
    ASSERT_NE(dessert, nullptr);
    EXPECT_EQ(color->view().Canvas->sortingOrder, 7);
    EXPECT_EQ(dessert->view().Canvas->sortingOrder, 8);
    Step(1);
    for (const ColorRushFloatingObjectView* v : {&color->view(), static_cast<const ColorRushFloatingObjectView*>(&dessert->view())}) {
      EXPECT_EQ(v->__ProgressTextTextMesh->text(), text);
      const float wanted = bar;
      EXPECT_TRUE(StepUntil([v, wanted] { return std::abs(v->ProgressBarSlider->Value() - wanted) < 1e-4f; }));
    }
  }
  Dessert()->GetStorageActivityData().PopedHelp.Set(true);
  auto* dessert = DessertRushFloatingObjectController::Create(parent->transform(), 1);
  ASSERT_NE(dessert, nullptr);
  dessert->view().TipButtonButton->onClick.Invoke();
  EXPECT_TRUE(StepUntil([] { return DessertRushMainUIController::Get() != nullptr; }));

  Color()->GetStorageActivityData().ClaimedCard.Set(true);
  Color()->GetStorageActivityData().GiveUpCards.Set(true);
  EXPECT_EQ(ColorRushFloatingObjectController::Create(parent->transform(), 1), nullptr);
  engine::Destroy(parent);
}

}  // namespace

}  // namespace color_dessert_rush_test
