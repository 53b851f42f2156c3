// The Easter windows outside its levels on a simulated clock: the entry
// button, the main window's card order and its opening stage check, the gift
// window (claims on open, finishes on close), card purchase with bells and
// with diamonds, the egg window and the golden coupon's delivery.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Easter2020Fixture.h"
#include "MissingChildCase.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/easter2020/Easter2020Views.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/level/ActivityLevelConfig.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageGalleryRecords.h"
#include "ui/UIManager.h"

namespace easter2020test {
namespace {

class Easter2020WindowsTest : public Easter2020Fixture {
 protected:
  void SetUp() override {
    Easter2020Fixture::SetUp();
    InstallEaster2020Windows();
  }
  static bool IsOpen(const std::string& layout) { return UIManager::Instance()->IsWindowOpen("Easter2020/" + layout); }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static void Press(UIWindow* window, const std::string& path) {
    ASSERT_NE(window, nullptr);
    engine::GameObject* go = path.empty() ? window->gameObject() : window->gameObject()->Find(path);
    ASSERT_NE(go, nullptr) << path;
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
};

TEST_F(Easter2020WindowsTest, TheEntryButtonShowsWhileTheEventIsOpenAndOpensTheMainWindow) {
  engine::GameObject* list = engine::GameObject::Create("List");
  list->AddComponent<engine::RectTransform>();
  auto* button = Easter2020ButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  Step();
  EXPECT_TRUE(Record().OpenedWindow());
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON).size(), 1u);
  button->OnClick();
  EXPECT_TRUE(IsOpen("Easter2020MainUI"));
  now = kStart + 300'000'000;
  EXPECT_EQ(Easter2020ButtonController::CreateButton(list->transform()), nullptr);
  engine::Destroy(list);
}

TEST_F(Easter2020WindowsTest, TheMainWindowListsCardsByOrderWithClaimedGoldenRewardsLast) {
  Albums().SaveCard(20001, false);
  Record().GoldenCouponState = true;
  M().ClaimGoldenReward(20001);
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->CardOrder(), (std::vector<int>{20002, 20004, 20001})) << "20003 has a negative order";
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN).size(), 1u);
}

TEST_F(Easter2020WindowsTest, ACardCellShowsItsAlbumNameAndOnlyANamelessCardItsNumber) {
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  engine::GameObject* content = main->gameObject()->Find("ROOT/CardList/Viewport/Content");
  ASSERT_NE(content, nullptr);
  std::vector<std::string> shown;
  for (const auto& cell : content->Children())
    if (auto* label = cell->Find("CardButton/__CardIdText"))
      if (auto* text = label->GetComponent<engine::Text>()) shown.push_back(text->text());
  const std::string name = LocalizationManager::Instance().GetLocalizedString("UI_Easter_2020_card_1");
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(shown, (std::vector<std::string>{name, "20002", "20004"})) << "20001 has a name in the album table";
}

TEST_F(Easter2020WindowsTest, TheOpeningStageCheckClaimsTheFirstClaimableStageAndFinishesItOnClose) {
  Albums().SaveCard(20001, false);
  Albums().SaveCard(20002, false);
  int completed = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_STAGE_COMPLETED", [&](BaseEvent&) { ++completed; });
  Easter2020MainUIController::Open("lobby");
  Step(2);
  EXPECT_FALSE(IsOpen("Easter2020GiftReward")) << "two frames, then one more";
  Step(2);
  ASSERT_TRUE(IsOpen("Easter2020GiftReward"));
  auto* gift = UIManager::Instance()->GetUIWindow<Easter2020GiftRewardController>();
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->Claimed());
  EXPECT_TRUE(M().IsStageClaimed(2)) << "stage 2 (one card) comes before stage 3 in the table";
  EXPECT_FALSE(M().IsStageClaimed(3));
  gift->OnCloseClick();
  Seconds(1);
  EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_STAGE_COMPLETED", token);
  EXPECT_EQ(completed, 1);
}

TEST_F(Easter2020WindowsTest, ACardIsRedeemedWithBellsOrWithDiamondsForTheShortfall) {
  M().ChangeBell(15, Easter2020ActivityBI::PassLevelItemChangeReason(1));  // 20 bells
  auto* buy = Easter2020PuzzleBuyController::Open(20002);  // price 20
  ASSERT_NE(buy, nullptr);
  buy->OnBuyClick();
  EXPECT_TRUE(Albums().IsMyCard(20002));
  EXPECT_EQ(M().Bell(), 0);
  Seconds(1);

  M().ChangeBell(30, Easter2020ActivityBI::PassLevelItemChangeReason(1));
  DiamondModel::Instance()->AddDiamond(5, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Free,
                                       false);
  buy = Easter2020PuzzleBuyController::Open(20001);  // price 50
  buy->OnBuyClick();
  EXPECT_FALSE(Albums().IsMyCard(20001));
  auto* lack = UIManager::Instance()->GetUIWindow<Easter2020LackOfResourcesController>();
  ASSERT_NE(lack, nullptr);
  ASSERT_TRUE(IsOpen("Easter2020LackOfResources"));
  lack->OnClickBuy();
  Seconds(1);
  EXPECT_TRUE(Albums().IsMyCard(20001));
  EXPECT_EQ(M().Bell(), 0);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 0);
  EXPECT_FALSE(IsOpen("Easter2020LackOfResources"));
  EXPECT_TRUE(IsOpen("Easter2020PuzzleBuy")) << "the purchase window stays to show the bought card";
}

class RecordingStore final : public ILevelUiStore {
 public:
  void OpenStore(Tab tab, bool popup, const BIIAPExtra& extra, Position position, int, BoostTypeEnum) override {
    opened.push_back({tab, popup, position, extra});
  }
  void Purchase(int, const BIIAPExtra&) override {}
  std::optional<std::string> LocalizedPrice(int) override { return std::nullopt; }
  bool HasNetwork() override { return true; }
  struct Open {
    Tab tab;
    bool popup;
    Position position;
    BIIAPExtra extra;
  };
  std::vector<Open> opened;
};

class Easter2020LackWindowTest : public Easter2020WindowsTest {
 protected:
  void SetUp() override {
    Easter2020WindowsTest::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    LevelUiServices::SetStore(&store);
  }
  void TearDown() override {
    LevelUiServices::SetStore(nullptr);
    Easter2020WindowsTest::TearDown();
  }
  static void SetDiamonds(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
  static engine::Color Colour(const engine::Ref<engine::Text>& text) { return text ? text->color : engine::Color{}; }
  RecordingStore store;
};

// Card 20001 costs 50 bells; the rate is 0.25 diamonds a bell, so 30 bells
// leave 20 missing for 5 diamonds.
TEST_F(Easter2020LackWindowTest, ShowsThePriceTheBellsAndTheDiamondsWithTheShortOnesInTheShortageColour) {
  struct Case {
    int bells, diamonds;
    const char* price;
    const char* owned;
    const char* cost;
    bool priceShort, costShort;
  } cases[] = {{30, 4, "50", "30", "5", true, true}, {30, 5, "50", "30", "5", true, false},
               {0, 100, "50", "0", "13", true, false}};
  const engine::Color shortColour{1.0f, 101 / 255.0f, 101 / 255.0f, 1.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bells);
    Record().Bell = c.bells;
    SetDiamonds(c.diamonds);
    auto* lack = Easter2020LackOfResourcesController::Open(20001);
    ASSERT_NE(lack, nullptr);
    const auto& v = lack->View();
    EXPECT_TRUE(v.MissingPaths().empty());
    ASSERT_TRUE(v.QuantityText1Text && v.QuantityText2Text && v.QuantityText3Text && v.TitleText);
    EXPECT_EQ(v.QuantityText1Text->text(), c.price);
    EXPECT_EQ(v.QuantityText2Text->text(), c.owned);
    EXPECT_EQ(v.QuantityText3Text->text(), c.cost);
    EXPECT_EQ(Colour(v.QuantityText1Text) == shortColour, c.priceShort);
    EXPECT_EQ(Colour(v.QuantityText3Text) == shortColour, c.costShort);
    EXPECT_EQ(Colour(v.QuantityText2Text) == shortColour, false);
    EXPECT_EQ(v.TitleText->text(), LocalizationManager::Instance().GetLocalizedString("UI_Easter_2020_card_1"));
    for (const auto* text : {v.QuantityText1TextMesh.Get(), v.QuantityText2TextMesh.Get(),
                             v.QuantityText3TextMesh.Get(), v.TitleTextMesh.Get()})
      EXPECT_TRUE(text && text->GetTerm().empty()) << "the window's own texts keep no term";
    lack->OnCloseClick();
    Seconds(1);
    EXPECT_FALSE(IsOpen("Easter2020LackOfResources"));
  }
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_REDEEM_SHORTAGE).size(), 3u);
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_REDEEM_SHORTAGE)[0].data1(), "20001");
}

TEST_F(Easter2020LackWindowTest, BuyingPaysTheShortfallInDiamondsOrOpensTheStoreWhenTheyAreTooFew) {
  struct Case {
    const char* name;
    int bells, diamonds;
    bool bought;
    int bellsAfter, diamondsAfter;
  } cases[] = {{"exactly the diamonds", 30, 5, true, 0, 0},
               {"one diamond fewer", 30, 4, false, 30, 4},
               {"more diamonds", 10, 50, true, 0, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cook().Gallery.Get().ActivityCardsDict.Remove(20001);
    Record().Bell = c.bells;
    SetDiamonds(c.diamonds);
    store.opened.clear();
    auto* lack = Easter2020LackOfResourcesController::Open(20001);
    ASSERT_NE(lack, nullptr);
    lack->OnClickBuy();
    ASSERT_TRUE(lack->View().ButtonBuyButton);
    EXPECT_FALSE(lack->View().ButtonBuyButton->interactable) << "no second press while it closes";
    lack->OnClickBuy();
    Seconds(1);
    EXPECT_FALSE(IsOpen("Easter2020LackOfResources"));
    EXPECT_EQ(Albums().IsMyCard(20001), c.bought);
    EXPECT_EQ(M().Bell(), c.bellsAfter);
    EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), c.diamondsAfter);
    if (c.bought) {
      EXPECT_TRUE(store.opened.empty());
    } else {
      ASSERT_EQ(store.opened.size(), 1u);
      EXPECT_EQ(store.opened[0].tab, ILevelUiStore::Tab::Purchase);
      EXPECT_TRUE(store.opened[0].popup);
      EXPECT_EQ(store.opened[0].position, ILevelUiStore::Position::lobby);
      EXPECT_EQ(store.opened[0].extra.placement, 9);
      EXPECT_EQ(store.opened[0].extra.data1, "OPS_EVENT_TYPE_EASTER");
      EXPECT_EQ(store.opened[0].extra.data2, "20001");
    }
  }
  // A balance that grew past the price while the window was open pays the price only.
  Cook().Gallery.Get().ActivityCardsDict.Remove(20001);
  Record().Bell = 10;
  SetDiamonds(0);
  auto* lack = Easter2020LackOfResourcesController::Open(20001);
  Record().Bell = 70;
  lack->OnClickBuy();
  Seconds(1);
  EXPECT_TRUE(Albums().IsMyCard(20001));
  EXPECT_EQ(M().Bell(), 20);
}

TEST_F(Easter2020LackWindowTest, TheStartWindowSendsABoostNotOwnedToTheBoostStoreAndMarksAtMostOneBoost) {
  auto* start = Easter2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(M().GetLevel());
  const std::string prop = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";
  int marked = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    engine::GameObject* mark = start->gameObject()->Find(prop + std::to_string(slot) + "/recommend");
    ASSERT_NE(mark, nullptr) << slot;
    marked += mark->ActiveSelf() ? 1 : 0;
  }
  EXPECT_LE(marked, 1);
  store.opened.clear();
  start->OnClickBoost(0);  // none owned
  ASSERT_EQ(store.opened.size(), 1u);
  EXPECT_EQ(store.opened[0].tab, ILevelUiStore::Tab::Boost);
  EXPECT_TRUE(store.opened[0].popup);
  EXPECT_EQ(store.opened[0].position, ILevelUiStore::Position::lobby);
  EXPECT_EQ(store.opened[0].extra.placement, 4);
  EXPECT_EQ(store.opened[0].extra.data1, std::to_string(M().GetLevel()->ActivityLevelId()));
  EXPECT_EQ(store.opened[0].extra.data2, "0");
}

TEST_F(Easter2020LackWindowTest, PlayOpensTheStartWindowOverItAndThePlayOfferNeedsALevelToPlay) {
  auto* lack = Easter2020LackOfResourcesController::Open(20001);
  ASSERT_NE(lack, nullptr);
  ASSERT_TRUE(lack->View().ToLevelGameObject);
  EXPECT_TRUE(lack->View().ToLevelGameObject->ActiveSelf());
  lack->OnClickPlay();
  Seconds(1);
  EXPECT_TRUE(IsOpen("Easter2020StartUI"));
  EXPECT_TRUE(IsOpen("Easter2020LackOfResources")) << "it stays beneath the start window";
  const auto plays = Ops(BiEventRM9::OPS_EVENT_ACTION_PLAY);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].data2(), "buy");
  UIManager::Instance()->CloseAllWindows(true);
  Step();

  for (int i = 0; i < 1000 && M().GetLevel(); ++i)  // every event level won: nothing to play
    Record().LevelResult.Set(std::to_string(M().GetLevel()->ActivityLevelId()), true);
  ASSERT_EQ(M().GetLevel(), nullptr);
  lack = Easter2020LackOfResourcesController::Open(20001);
  ASSERT_NE(lack, nullptr);
  EXPECT_FALSE(lack->View().ToLevelGameObject->ActiveSelf());
}

// ---- guides ------------------------------------------------------------------------------------

class Easter2020GuideTest : public Easter2020WindowsTest {
 protected:
  void TearDown() override {
    WorldGuideManager::Instance()->HideGuide();
    Easter2020WindowsTest::TearDown();
  }
  // Runs frames until the guide shows `step` (at most two seconds).
  static bool UntilGuide(int step) {
    for (int i = 0; i < 120; ++i) {
      if (WorldGuideManager::Instance()->IsRunning && WorldGuideManager::Instance()->CurrentStep == step) return true;
      Step(1);
    }
    return false;
  }
  static void TouchInside() {
    WorldGuideManager::Instance()->OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0});
  }
};

TEST_F(Easter2020GuideTest, TheMainWindowChoosesItsStepFromTheDoneStepsTheCardsAndTheWins) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  EXPECT_TRUE(guide.IsFinished(Easter2020Guides::kEnter)) << "saved whenever the window opens";
  WorldGuideManager::Instance()->HideGuide();
  // Each row adds to the one before: the steps done, the cards owned, the levels won.
  struct Row {
    const char* what;
    int done;   // a step marked done before the check (0: none)
    int card;   // a card saved before the check (0: none)
    int wins;   // levels won
    int expected;
  } rows[] = {
      {"nothing done", 0, 0, 0, Easter2020Guides::kBells},
      {"bells done, no card", Easter2020Guides::kBells, 0, 0, Easter2020Guides::kPlay},
      {"the first card", 0, 20002, 0, Easter2020Guides::kPrice},
      {"price done", Easter2020Guides::kPrice, 0, 0, Easter2020Guides::kPlay},
      {"a second card", 0, 20004, 0, Easter2020Guides::kPlay},
      {"play done, nothing won", Easter2020Guides::kPlay, 0, 0, 0},
      {"one level won", 0, 0, 1, Easter2020Guides::kProgress},
      {"progress done", Easter2020Guides::kProgress, 0, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.done) guide.SaveStep(r.done);
    if (r.card) Albums().SaveCard(r.card, false);
    if (r.wins) Win(r.wins);
    EXPECT_EQ(window->GuideStepNow(), r.expected);
  }
  now = kStart + 300'000'000;  // the event is over
  EXPECT_EQ(window->GuideStepNow(), 0);
}

TEST_F(Easter2020GuideTest, TheBellStepLeadsToTheFirstCardWhoseTouchOpensItsPurchaseWithTheBuyStep) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->CardOrder().empty());
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  EXPECT_FALSE(guide.IsRunning) << "it waits 0.3 s";
  ASSERT_TRUE(UntilGuide(Easter2020Guides::kBells));
  TouchInside();
  ASSERT_TRUE(UntilGuide(Easter2020Guides::kFirstCard));
  EXPECT_TRUE(guide.IsFinished(Easter2020Guides::kBells));
  TouchInside();
  Step(2);
  EXPECT_TRUE(IsOpen("Easter2020PuzzleBuy")) << "the first card's tap";
  ASSERT_TRUE(UntilGuide(Easter2020Guides::kBuy)) << "no card owned yet";
  Record().Bell = 1000;
  TouchInside();
  Step(2);
  EXPECT_TRUE(Albums().IsMyCard(window->CardOrder().front())) << "the buy step's touch buys the card";
}

TEST_F(Easter2020GuideTest, TheEntryButtonsStepRunsWhileTheEventIsOpenAndOpensTheMainWindow) {
  engine::GameObject* list = engine::GameObject::Create("List");
  list->AddComponent<engine::RectTransform>();
  auto* button = Easter2020ButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(UntilGuide(Easter2020Guides::kEnter));
  TouchInside();
  Step(2);
  EXPECT_TRUE(IsOpen("Easter2020MainUI"));
  EXPECT_TRUE(WorldGuideManager::Instance()->IsFinished(Easter2020Guides::kEnter));
  EXPECT_FALSE(button->TryShowGuide()) << "a finished step";
  engine::Destroy(list);
}

TEST_F(Easter2020WindowsTest, ClaimingACardsGoldenRewardShowsItUntilTheAppearAnimationEnds) {
  Albums().SaveCard(20001, false);
  Record().GoldenCouponState = true;
  ASSERT_EQ(M().GetGoldenCoupoRewardState(20001), 2);
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  WorldGuideManager::Instance()->HideGuide();
  const auto& order = window->CardOrder();
  const auto at = std::find(order.begin(), order.end(), 20001);
  ASSERT_NE(at, order.end());
  engine::GameObject* content = window->gameObject()->Find("ROOT/CardList/Viewport/Content");
  ASSERT_NE(content, nullptr);
  engine::Transform* cell = content->transform()->GetChild(static_cast<int>(at - order.begin()));
  ASSERT_NE(cell, nullptr);
  engine::GameObject* claim = cell->gameObject()->Find("CardButton");
  ASSERT_TRUE(claim && claim->GetComponent<engine::Button>());
  claim->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(M().GetGoldenCoupoRewardState(20001), 3);
  auto* reward = UIManager::Instance()->GetUIWindow<Easter2020GoldenPropsRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->CardId, 20001);
  engine::GameObject* text = reward->gameObject()->Find("ROOT/MiddleGroup/RewardGroup/Reward1/__Text");
  ASSERT_TRUE(text && text->GetComponent<engine::Text>());
  EXPECT_EQ(text->GetComponent<engine::Text>()->text(), Config::RewardsConfig::ParseRewardNumTextByRewardId(2, 100))
      << "the first golden reward only";
  Seconds(1);
  EXPECT_TRUE(IsOpen("Easter2020GoldenPropsReward"));
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020GoldenPropsReward")) << "closed at the end of its appear animation";
}

TEST_F(Easter2020WindowsTest, TheEggWindowClaimsTheNextEggOnConfirm) {
  Win(3);
  auto* egg = Easter2020EggLevelRewardController::Open(1);
  ASSERT_NE(egg, nullptr);
  egg->OnConfirm();
  egg->OnConfirm();
  Seconds(1);
  EXPECT_EQ(Record().FinishLevelPassBound(), 1);
  EXPECT_EQ(M().Bell(), 5 + 4);
}

TEST_F(Easter2020WindowsTest, OnlyThisEventsCouponIsTakenFromTheGoldenItemDelivery) {
  BIIAPExtra extra;
  Config::ShopConfig other;
  other.Id = 611;
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, 9, other, extra);
  EXPECT_FALSE(Record().GoldenCouponState());
  Config::ShopConfig coupon;
  coupon.Id = 610;
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, 9, coupon, extra);
  EXPECT_TRUE(Record().GoldenCouponState());
  EXPECT_TRUE(IsOpen("Easter2020GoldenPropsGetNotice"));
}

TEST_F(Easter2020WindowsTest, TheHelpOpensFromTheMainWindowAndClosesOnlyAfterItsAppearAnimation) {
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Press(main, "ROOT/BackgroundImage/TextureGroup/InformationButton");
  ASSERT_TRUE(IsOpen("Easter2020Help"));
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_HELP).size(), 1u);
  auto* help = UIManager::Instance()->GetUIWindow<Easter2020HelpController>("Easter2020/Easter2020Help");
  ASSERT_NE(help, nullptr);
  Press(help, "");
  Seconds(0.4);
  EXPECT_TRUE(IsOpen("Easter2020Help")) << "a tap during the appear animation does nothing";
  Seconds(0.3);  // the animation's end enables the close
  Press(help, "");
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020Help"));
  EXPECT_TRUE(IsOpen("Easter2020MainUI"));
}

TEST_F(Easter2020WindowsTest, TheCompleteShowGoesBackOrOnToTheAlbumClosingTheWindowsBelow) {
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Press(main, "ROOT/BackgroundImage/TextureGroup/ReadingGlassButton");
  ASSERT_TRUE(IsOpen("Easter2020CompleteShow"));
  auto* show = UIManager::Instance()->GetUIWindow<Easter2020CompleteShowController>("Easter2020/Easter2020CompleteShow");
  Press(show, "ROOT/MiddleGroup/UIBG/UIBG/__BackButton");
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020CompleteShow"));
  EXPECT_TRUE(IsOpen("Easter2020MainUI")) << "back leaves the main window";

  show = Easter2020CompleteShowController::Open();
  ASSERT_NE(show, nullptr);
  Press(show, "ROOT/BottomGroup/__SwitchToGalleryButton");
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020CompleteShow"));
  EXPECT_FALSE(IsOpen("Easter2020MainUI")) << "on to the album every window below closes";
}

}  // namespace
}  // namespace easter2020test

namespace easter2020test {
namespace {

TEST_F(Easter2020Fixture, TheShareAndFinalRewardEventsAndTheCouponPurchaseAnalyticsCarryTheOwnedCards) {
  Albums().SaveCard(20002, false);
  Albums().SaveCard(20004, false);
  Easter2020ActivityBI::Share();
  Easter2020ActivityBI::PopFinalReward();
  const auto share = Ops(BiEventRM9::OPS_EVENT_ACTION_REWARD_SHARE);
  ASSERT_EQ(share.size(), 1u);
  EXPECT_EQ(share[0].data1(), "2");
  EXPECT_FALSE(share[0].is_auto());
  const auto final = Ops(BiEventRM9::OPS_EVENT_ACTION_POP_FINAL_REWARD);
  ASSERT_EQ(final.size(), 1u);
  EXPECT_TRUE(final[0].is_auto());
  EXPECT_EQ(final[0].data1(), "");
  const BIIAPExtra extra = Easter2020ActivityBI::ClickBuyGoldenCouponMonetization();
  EXPECT_EQ(extra.placement, 31);
  EXPECT_EQ(extra.data1, "2");
}

TEST_F(Easter2020WindowsTest, EveryWindowBindsItsLayoutAndAMissingChildFailsTheBindNamingIt) {
  using windowbindtest::Attach;
  const windowbindtest::MissingChildCase cases[] = {
      {"Easter2020/Easter2020Notice", "ROOT/BottomGroup/PlayButton", Attach<Easter2020NoticeController>},
      {"Easter2020/Easter2020DoubleRewardNotice", "ROOT/UI_BOTTOM/ConfirmButton",
       Attach<Easter2020DoubleRewardNoticeController>},
      {"Easter2020/Easter2020MainUI", "ROOT/StageGroup/GiftCell3", Attach<Easter2020MainUIController>},
      {"Easter2020/Easter2020StartUI", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop2/recommend",
       Attach<Easter2020StartUIController>},
      {"Easter2020/Easter2020PuzzleBuy", "ROOT/__BuyButton", Attach<Easter2020PuzzleBuyController>},
      {"Easter2020/Easter2020LackOfResources", "ROOT/MiddleGroup/__ToLevel",
       [](engine::GameObject* root) -> const CodeGenView* {
         auto* w = root->AddComponent<Easter2020LackOfResourcesController>();
         w->SetUpWindow();
         return &w->View();
       }},
      {"Easter2020/Easter2020GiftReward", "ROOT/__RewardText", Attach<Easter2020GiftRewardController>},
      {"Easter2020/Easter2020EggLevelReward", "ROOT/Bells/__BellText", Attach<Easter2020EggLevelRewardController>},
      {"Easter2020/Easter2020GoldenCouponActiveNotice", "ROOT/__ActiveText",
       Attach<Easter2020GoldenCouponActiveNoticeController>},
      {"Easter2020/Easter2020GoldenPropsGetNotice", "ROOT/__ConfirmButton",
       Attach<Easter2020GoldenPropsGetNoticeController>},
      {"Easter2020/Easter2020GoldenPropsReward", "ROOT/MiddleGroup/RewardGroup/Reward1/__Image",
       Attach<Easter2020GoldenPropsRewardController>},
      {"Easter2020/Easter2020CompleteShow", "ROOT/BottomGroup/__SwitchToGalleryButton",
       Attach<Easter2020CompleteShowController>},
      {"Easter2020/Easter2020Help", "ROOT", Attach<Easter2020HelpController>},
      {"Easter2020/Easter2020DiscontinueWarning", "ROOT/BottomGroup/WarningButton",
       Attach<Easter2020DiscontinueWarningController>},
      {"Easter2020/Easter2020LevelCompletedUI", "LevelCompletedUI/Button/NextButton",
       Attach<Easter2020LevelCompletedUIController>},
      {"Easter2020/Easter2020LevelFailedUI", "LevelFailedUI/ui/MiddleBG/Target/Target2",
       Attach<Easter2020LevelFailedUIController>},
      {"Easter2020/Easter2020StartUI", "ActivityGroup/Easter2020FloatingObject", Attach<Easter2020LevelRetryController>},
      // The retry window binds the targets; its boost panel finds the props row.
      {"Easter2020/Easter2020StartUI", "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target3/Pepole",
       Attach<Easter2020LevelRetryController>},
      {"Easter2020/Easter2020StartUI", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop1",
       Attach<Easter2020StartUIController>},
      {"Easter2020/Easter2020MainUI", "ROOT/StageGroup/GiftCell4/__Tip/Text", Attach<Easter2020MainUIController>},
  };
  for (const auto& c : cases) windowbindtest::ExpectTheBindFailsWithoutTheChild(c);
}

}  // namespace
}  // namespace easter2020test
