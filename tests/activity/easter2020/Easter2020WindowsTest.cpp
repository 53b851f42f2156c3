// The Easter windows outside its levels on a simulated clock: the entry
// button, the main window's card order and its opening stage check, the gift
// window (claims on open, finishes on close), card purchase with bells and
// with diamonds, the egg window and the golden coupon's delivery.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Easter2020Fixture.h"
#include "MissingChildCase.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/easter2020/Easter2020PauseWindow.h"
#include "activity/easter2020/Easter2020MainUICell.h"
#include "activity/easter2020/Easter2020Views.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/level/ActivityLevelConfig.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/ObjectPoolManager.h"
#include "config/ConfigSources.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Audio.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/WorldGuideManager.h"
#include "sdk/AudioManager.h"
#include "storage/StorageGalleryRecords.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"

namespace easter2020test::windowstest {
namespace {

// Drives the event's windows on a simulated clock, where `now` sets the date and Step runs frames
// at 60 to the second. A test usually writes the record, the albums and the diamond balance, opens
// a window through its static Open, taps it and steps frames. It then reads the same stores back,
// along with the open windows and the analytics events that Ops returns. State is mostly set
// before opening, and time is stepped after a close, because opening checks, guides and closing
// take frames to finish. Derived classes add a recorded store for the shortage window and a
// clean-up for the guides, while the main window's own tests use a separate class on the same
// base.
class Easter2020WindowsTest : public Easter2020Fixture {
 protected:
  void SetUp() override {
    Easter2020Fixture::SetUp();
    InstallEaster2020Windows();
  }
  static bool IsOpen(const std::string& layout) { return UIManager::Instance()->IsWindowOpen("Easter2020/" + layout); }
  // Turns seconds into whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
  // product such as 0.3 * 60 that lands just under 18 is not cut to 17.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Taps the button on the node at the path, or on the window's root when the path is empty. The
  // assertions return from this helper alone, so the calling test goes on after a failed press.
  static void Press(UIWindow* window, const std::string& path) {
    ASSERT_NE(window, nullptr);
    engine::GameObject* go = path.empty() ? window->gameObject() : window->gameObject()->Find(path);
    ASSERT_NE(go, nullptr) << path;
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
};

// The event's dates decide whether a button exists at all: CreateButton gives one while the event
// is open and null after it ends. The list object has to carry a RectTransform before it serves as
// the parent.
TEST_F(Easter2020WindowsTest, TheEntryButtonShowsWhileTheEventIsOpenAndOpensTheMainWindow) {
  engine::GameObject* list = engine::GameObject::Create("List");
  list->AddComponent<engine::RectTransform>();
  auto* button = Easter2020ButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  Step();
  // OpenedWindow is already set here, before any tap: the button being shown is enough, and the
  // main window has not been opened yet.
  EXPECT_TRUE(Record().OpenedWindow());
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON).size(), 1u);
  button->OnClick();
  EXPECT_TRUE(IsOpen("Easter2020MainUI"));
  // Moves the clock past the end of the event, so the next CreateButton has to refuse.
  now = kStart + 300'000'000;
  EXPECT_EQ(Easter2020ButtonController::CreateButton(list->transform()), nullptr);
  engine::Destroy(list);
}

TEST_F(Easter2020WindowsTest, TheMainWindowListsCardsByOrderWithClaimedGoldenRewardsLast) {
  Albums().SaveCard(20001, false);
  // The golden reward can be claimed once the card is owned and the coupon bought, so both are put
  // in place before the claim.
  Record().GoldenCouponState = true;
  M().ClaimGoldenReward(20001);
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  // Claiming puts 20001 behind 20002 and 20004, and the card with a negative order is left out of
  // the list altogether.
  EXPECT_EQ(main->CardOrder(), (std::vector<int>{20002, 20004, 20001})) << "20003 has a negative order";
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN).size(), 1u);
}

TEST_F(Easter2020WindowsTest, OpeningTheMainWindowMakesTheCardCellsPool) {
  int made = 0;
  // The hook is static and its lambda refers to a local counter. It is cleared right after the
  // opening, ahead of the assertion that could leave the test early.
  Easter2020ActivityModel::SetPoolSeam([&made] { ++made; });
  auto* main = Easter2020MainUIController::Open("lobby");
  Easter2020ActivityModel::SetPoolSeam({});
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(made, 1);
}

// Two owned cards make stages 2 and 3 claimable together, and one opening may claim just one of
// them. The claim happens when the gift window opens, while the completed event is expected once
// that window has closed.
TEST_F(Easter2020WindowsTest, TheOpeningStageCheckClaimsTheFirstClaimableStageAndFinishesItOnClose) {
  Albums().SaveCard(20001, false);
  Albums().SaveCard(20002, false);
  int completed = 0;
  // The listener refers to a local counter, so the token is kept and the listener removed before
  // that counter is read and goes out of scope.
  auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_STAGE_COMPLETED", [&](BaseEvent&) { ++completed; });
  Easter2020MainUIController::Open("lobby");
  Step(2);
  EXPECT_FALSE(IsOpen("Easter2020GiftReward")) << "two frames, then one more";
  Step(2);
  ASSERT_TRUE(IsOpen("Easter2020GiftReward"));
  auto* gift = UIManager::Instance()->GetUIWindow<Easter2020GiftRewardController>();
  ASSERT_NE(gift, nullptr);
  // Claimed already holds while the gift window is still open, so a player who never closes it
  // keeps the reward.
  EXPECT_TRUE(gift->Claimed());
  EXPECT_TRUE(M().IsStageClaimed(2)) << "stage 2 (one card) comes before stage 3 in the table";
  EXPECT_FALSE(M().IsStageClaimed(3));
  gift->OnCloseClick();
  // The window needs frames to close, and they run before the listener is removed so that the
  // event is counted.
  Seconds(1);
  EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_STAGE_COMPLETED", token);
  EXPECT_EQ(completed, 1);
}

// Follows both ways to pay. With enough bells the purchase window buys at once, and with too few
// it hands over to the shortage window, which takes the remaining bells and fills the gap with
// diamonds.
TEST_F(Easter2020WindowsTest, ACardIsRedeemedWithBellsOrWithDiamondsForTheShortfall) {
  // The record starts with 5 bells, so adding 15 gives exactly the price of 20 and leaves 0 after
  // the purchase.
  M().ChangeBell(15, Easter2020ActivityBI::PassLevelItemChangeReason(1));  // 20 bells
  auto* buy = Easter2020PuzzleBuyController::Open(20002);  // price 20
  ASSERT_NE(buy, nullptr);
  buy->OnClickBuy();
  EXPECT_TRUE(Albums().IsMyCard(20002));
  EXPECT_EQ(M().Bell(), 0);
  Seconds(1);

  // The balance is 0 here, so 30 bells against a price of 50 leave 20 missing. At 0.25 diamonds a
  // bell that costs 5 diamonds, the exact amount added next.
  M().ChangeBell(30, Easter2020ActivityBI::PassLevelItemChangeReason(1));
  DiamondModel::Instance()->AddDiamond(5, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Free,
                                       false);
  buy = Easter2020PuzzleBuyController::Open(20001);  // price 50
  buy->OnClickBuy();
  // The purchase window spends nothing when the bells fall short; the card is still missing and
  // the shortage window is now open.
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

// Stands in for the store and keeps every OpenStore call, so a test can check which tab opened,
// where from, and with which analytics data. The other methods have no effect: a purchase does
// nothing, there is no price, and the network is always up.
class RecordingStore final : public ILevelUiStore {
 public:
  // The last two arguments are dropped, so tests can check the tab, the popup flag, the position
  // and the extra data.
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
  // Calls pile up until a test clears the list, which is why the loops below empty it before each
  // case.
  std::vector<Open> opened;
};

class Easter2020LackWindowTest : public Easter2020WindowsTest {
 protected:
  // The services keep a pointer to the fixture's own store member. The locale is set to English so
  // that the compared texts come from one known language.
  void SetUp() override {
    Easter2020WindowsTest::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    LevelUiServices::SetStore(&store);
  }
  // The pointer is withdrawn before the fixture and its store are destroyed. The unlock check is
  // reset here as well, since one of the tests below installs its own.
  void TearDown() override {
    LevelUiServices::SetStore(nullptr);
    Config::SetLevelUnlockedCheck({});
    Easter2020WindowsTest::TearDown();
  }
  // Sets the balance to an exact number instead of adding to it, so a case does not depend on what
  // the one before left over.
  static void SetDiamonds(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
  // Gives a default colour for a text that is not bound, so the comparison runs without following
  // a null reference.
  static engine::Color Colour(const engine::Ref<engine::Text>& text) { return text ? text->color : engine::Color{}; }
  RecordingStore store;
};

// Card 20001 costs 50 bells; the rate is 0.25 diamonds a bell, so 30 bells
// leave 20 missing for 5 diamonds.
TEST_F(Easter2020LackWindowTest, ShowsThePriceTheBellsAndTheDiamondsWithTheShortOnesInTheShortageColour) {
  // With no bells the whole 50 is missing, and 50 * 0.25 = 12.5 is shown as 13. The price counts
  // as short whenever the bells do not cover it, the diamond cost only when fewer diamonds are
  // held than it asks: 4 against 5 is short, 5 against 5 is not.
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
    // Bells and diamonds are written before the window opens, since the numbers are checked
    // straight after Open without a refresh.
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
    // The number of bells held keeps its normal colour in every case, even at 0; the shortage is
    // marked on the price.
    EXPECT_EQ(Colour(v.QuantityText2Text) == shortColour, false);
    EXPECT_EQ(v.TitleText->text(), LocalizationManager::Instance().GetLocalizedString("UI_Easter_2020_card_1"));
    for (const auto* text : {v.QuantityText1TextMesh.Get(), v.QuantityText2TextMesh.Get(),
                             v.QuantityText3TextMesh.Get(), v.TitleTextMesh.Get()})
      EXPECT_TRUE(text && text->GetTerm().empty()) << "the window's own texts keep no term";
    // Each case closes its window and waits for it to go, so the next Open starts from the new
    // balances.
    lack->OnCloseClick();
    Seconds(1);
    EXPECT_FALSE(IsOpen("Easter2020LackOfResources"));
  }
  // One shortage event is sent for each opening, so three cases give three, each opened for card
  // 20001.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_REDEEM_SHORTAGE).size(), 3u);
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_REDEEM_SHORTAGE)[0].data1(), "20001");
}

TEST_F(Easter2020LackWindowTest, BuyingPaysTheShortfallInDiamondsOrOpensTheStoreWhenTheyAreTooFew) {
  // In the last row 10 bells leave 40 missing, which cost 40 * 0.25 = 10 diamonds, so 50 drop to
  // 40. One diamond too few leaves both balances untouched and opens the store instead.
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
    // The card bought in the case before is taken away again; an owned card would not be bought a
    // second time.
    Cook().Gallery.Get().ActivityCardsDict.Remove(20001);
    Record().Bell = c.bells;
    SetDiamonds(c.diamonds);
    store.opened.clear();
    auto* lack = Easter2020LackOfResourcesController::Open(20001);
    ASSERT_NE(lack, nullptr);
    lack->OnClickBuy();
    ASSERT_TRUE(lack->View().ButtonBuyButton);
    EXPECT_FALSE(lack->View().ButtonBuyButton->interactable) << "no second press while it closes";
    // The second call goes straight to the handler, past the disabled button. The balances and the
    // single store entry below prove that the handler itself ignores it.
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
      // Missing diamonds lead to the Purchase tab, unlike a missing boost, which opens the Boost
      // tab. The extra data names the event and the card that the player wanted.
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
  // The balance changes after the window has opened, so the purchase has to read it again at the
  // tap. Of 70 bells the price of 50 is taken, which leaves 20, and no diamonds are needed.
  Record().Bell = 70;
  lack->OnClickBuy();
  Seconds(1);
  EXPECT_TRUE(Albums().IsMyCard(20001));
  EXPECT_EQ(M().Bell(), 20);
}

// Card 20001 (50 bells) with 30 bells held: an owned card is not bought
// again once the diamonds suffice (short, the store still opens), and a
// shortfall without an exchange rate is not sold.
TEST_F(Easter2020LackWindowTest, AnOwnedCardOrAShortfallWithoutAnExchangeRateIsNotBought) {
  struct Case {
    const char* name;
    bool owned;
    double rate;
    int diamonds;
    bool store;
  } cases[] = {{"owned, diamonds enough", true, 0.25, 5, false},
               {"owned, diamonds short", true, 0.25, 4, true},
               {"no exchange rate", false, 0, 5, false}};
  // Each case publishes its config under a name of its own: easter-2, easter-3 and easter-4.
  int listing = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json config = SampleConfig();
    // Just the rate differs from the sample config. The config is listed before the card and the
    // balances are written, so the window opens on the finished state.
    config["activityconfig"][0]["ExchangeRate"] = c.rate;
    List(config, "easter-" + std::to_string(listing++));
    Cook().Gallery.Get().ActivityCardsDict.Remove(20001);
    if (c.owned) Albums().SaveCard(20001, false);
    Record().Bell = 30;
    SetDiamonds(c.diamonds);
    store.opened.clear();
    auto* lack = Easter2020LackOfResourcesController::Open(20001);
    ASSERT_NE(lack, nullptr);
    lack->OnClickBuy();
    Seconds(1);
    EXPECT_FALSE(IsOpen("Easter2020LackOfResources"));
    // In all three cases the card, the bells and the diamonds stay as they were before the tap.
    EXPECT_EQ(Albums().IsMyCard(20001), c.owned);
    EXPECT_EQ(M().Bell(), 30);
    EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), c.diamonds);
    // The diamonds are checked before the ownership: with 4 of the 5 needed the store opens even
    // for an owned card, and with 5 the tap just closes the window. Without a rate there is no
    // sale and no store either.
    EXPECT_EQ(store.opened.size(), c.store ? 1u : 0u);
  }
}

TEST_F(Easter2020LackWindowTest, TheStartWindowSendsABoostNotOwnedToTheBoostStoreAndMarksAtMostOneBoost) {
  // The four start boosts, every one unlocked: one none are owned of is one to buy.
  Config::Rows<Config::BoostConfig> rows;
  // The rows leave UnlockLevel at its default; the check installed below answers true for any
  // level, so no slot can be locked.
  for (int id : {1, 2, 3, 9}) {
    auto row = std::make_shared<Config::BoostConfig>();
    row->Id = id;
    rows.push_back(row);
  }
  GameConfigManager::Instance()->BoostConfigs = rows;
  Config::SetLevelUnlockedCheck([](int) { return true; });
  auto* start = Easter2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  // The event's current level has to exist, because its id is read again below as the data sent
  // with the store call.
  ASSERT_TRUE(M().GetLevel());
  const std::string prop = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";
  int marked = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    engine::GameObject* mark = start->gameObject()->Find(prop + std::to_string(slot) + "/recommend");
    ASSERT_NE(mark, nullptr) << slot;
    marked += mark->ActiveSelf() ? 1 : 0;
  }
  // Whether a slot is marked at all depends on the current level, so the test sets an upper bound
  // and does not name a slot.
  EXPECT_LE(marked, 1);
  store.opened.clear();
  start->OnClickBoost(0);  // none owned

  ASSERT_EQ(store.opened.size(), 1u);
  EXPECT_EQ(store.opened[0].tab, ILevelUiStore::Tab::Boost);
  EXPECT_TRUE(store.opened[0].popup);
  EXPECT_EQ(store.opened[0].position, ILevelUiStore::Position::lobby);
  EXPECT_EQ(store.opened[0].extra.placement, 4);
  // The store call carries the id of the level the start window was opened for.
  EXPECT_EQ(store.opened[0].extra.data1, std::to_string(M().GetLevel()->ActivityLevelId()));
  EXPECT_EQ(store.opened[0].extra.data2, "0");
}

// The play offer depends on whether a level is left to play. It is shown and used first, then
// every level is marked as won and the window is opened again without it.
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
  // The play event carries "buy" as its second value when the start comes from this window.
  EXPECT_EQ(plays[0].data2(), "buy");
  // Both windows are still open at this point. They are closed and a frame is run, so the next
  // Open makes a new window that looks at the levels again.
  UIManager::Instance()->CloseAllWindows(true);
  Step();

  // Each pass marks the current level as won, which makes GetLevel move on to the next, until it
  // returns null. The limit of 1000 ends the loop if that never happens, and the assertion after
  // it then fails.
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
  // The guide manager is a singleton, so a step still on screen is hidden before the base tears
  // down and does not run on into the next test.
  void TearDown() override {
    WorldGuideManager::Instance()->HideGuide();
    Easter2020WindowsTest::TearDown();
  }
  // Runs frames until the guide shows `step` (at most two seconds).
  static bool UntilGuide(int step) {
    // The check comes before the step, so a guide that already shows the wanted step returns at
    // once. 120 frames are two seconds, well over the 0.3 s that the main window waits.
    for (int i = 0; i < 120; ++i) {
      if (WorldGuideManager::Instance()->IsRunning && WorldGuideManager::Instance()->CurrentStep == step) return true;
      Step(1);
    }
    return false;
  }
  // Plays a touch inside the guide's mask by calling its handler, with zero positions, so no real
  // input or screen layout is involved.
  static void TouchInside() {
    WorldGuideManager::Instance()->OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0});
  }
};

// Reads the decision directly through GuideStepNow after each change, without waiting for a guide
// to appear. Opening the window starts its own guide, so that is hidden first.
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
  // Changes are never undone, so the order of the rows matters. Owning one card asks for the price
  // step, while a second card goes on to play; once play is done nothing is left until a level is
  // won, which brings the progress step.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A zero in a row means no change, so the row just repeats the question on the state so far.
    if (r.done) guide.SaveStep(r.done);
    if (r.card) Albums().SaveCard(r.card, false);
    if (r.wins) Win(r.wins);
    EXPECT_EQ(window->GuideStepNow(), r.expected);
  }
  now = kStart + 300'000'000;  // the event is over
  // The progress step is already done here and the answer was 0 before; this repeats it after the
  // event's end.
  EXPECT_EQ(window->GuideStepNow(), 0);
}

// Follows the chain across two windows: bells, first card, then the buy step inside the purchase
// window. Each touch has to finish its step and also trigger the tap on the thing that it points
// at.
TEST_F(Easter2020GuideTest, TheBellStepLeadsToTheFirstCardWhoseTouchOpensItsPurchaseWithTheBuyStep) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->CardOrder().empty());
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  EXPECT_FALSE(guide.IsRunning) << "it waits 0.3 s";
  // UntilGuide runs the frames the opening delay needs; reading IsRunning straight after Open
  // finds no guide yet.
  ASSERT_TRUE(UntilGuide(Easter2020Guides::kBells));
  TouchInside();
  ASSERT_TRUE(UntilGuide(Easter2020Guides::kFirstCard));
  EXPECT_TRUE(guide.IsFinished(Easter2020Guides::kBells));
  TouchInside();
  Step(2);
  EXPECT_TRUE(IsOpen("Easter2020PuzzleBuy")) << "the first card's tap";
  ASSERT_TRUE(UntilGuide(Easter2020Guides::kBuy)) << "no card owned yet";
  // The bells are raised just before the buy step's touch, enough for the first card whatever its
  // price in this config. With too few the touch would lead to the shortage window and not to a
  // card.
  Record().Bell = 1000;
  TouchInside();
  Step(2);
  EXPECT_TRUE(Albums().IsMyCard(window->CardOrder().front())) << "the buy step's touch buys the card";
}

TEST_F(Easter2020GuideTest, TheLevelProgressStepShowsOnceALevelIsWonAndATapEndsIt) {
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  // The bell and play steps come earlier in the choice, so they are marked as done to let the
  // progress step be the one chosen.
  for (int step : {Easter2020Guides::kBells, Easter2020Guides::kPlay}) guide.SaveStep(step);
  Win(1);
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(UntilGuide(Easter2020Guides::kProgress)) << "the guide manager takes the step";
  TouchInside();
  Step(2);
  // The tap both ends the guide and saves the step, so asking again gives 0 and the step does not
  // come back.
  EXPECT_FALSE(guide.IsRunning);
  EXPECT_TRUE(guide.IsFinished(Easter2020Guides::kProgress));
  EXPECT_EQ(window->GuideStepNow(), 0);
}

// The step starts by itself once the button exists, and its touch acts as a tap on the button.
// Being saved as finished then keeps it from showing again.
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

// Claims through the badge on the card's own cell, then follows the reward window, which closes by
// itself without a tap.
TEST_F(Easter2020WindowsTest, ClaimingACardsGoldenRewardShowsItUntilTheAppearAnimationEnds) {
  Albums().SaveCard(20001, false);
  Record().GoldenCouponState = true;
  // Owning the card with the coupon bought gives state 2, which can be claimed; the press below
  // turns it into 3, claimed.
  ASSERT_EQ(M().GetGoldenCoupoRewardState(20001), 2);
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  // Opening the main window starts a guide step, and it is taken away so the test can use the cell
  // directly.
  WorldGuideManager::Instance()->HideGuide();
  Easter2020MainUICellController* cell = nullptr;
  for (const auto& c : window->CardsCells())
    if (c && c->CardId() == 20001) cell = c.Get();
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->view().RechargedAndAvailableState);
  cell->view().RechargedAndAvailableState->Press();
  EXPECT_EQ(M().GetGoldenCoupoRewardState(20001), 3);
  auto* reward = UIManager::Instance()->GetUIWindow<Easter2020GoldenPropsRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->CardId, 20001);
  // The asterisks and underscores are part of the node names in the layout and have to be written
  // exactly like this.
  engine::GameObject* text = reward->gameObject()->Find("ROOT/MiddleGroup/RewardGroup/**Reward1/__Text");
  ASSERT_TRUE(text && text->GetComponent<engine::Text>());
  EXPECT_EQ(text->GetComponent<engine::Text>()->text(), Config::RewardsConfig::ParseRewardNumTextByRewardId(2, 100))
      << "the first golden reward only";
  Seconds(1);
  // The window is still there after one second and gone after two, so the end of its animation
  // lies between the two checks.
  EXPECT_TRUE(IsOpen("Easter2020GoldenPropsReward"));
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020GoldenPropsReward")) << "closed at the end of its appear animation";
}

// Three wins make the first egg claimable. Confirm is called twice in a row, and the second call
// must not pay again.
TEST_F(Easter2020WindowsTest, TheEggWindowClaimsTheNextEggOnConfirm) {
  Win(3);
  auto* egg = Easter2020EggLevelRewardController::Open(1);
  ASSERT_NE(egg, nullptr);
  egg->OnConfirm();
  egg->OnConfirm();
  Seconds(1);
  EXPECT_EQ(Record().FinishLevelPassBound(), 1);
  // The record's 5 starting bells plus the egg's 4; a second payment would show up as 13.
  EXPECT_EQ(M().Bell(), 5 + 4);
}

// The delivery callback runs for shop items in general, so the event has to pick out its own
// coupon by id. Item 611 changes nothing, while 610 sets the coupon state and opens the notice.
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

// A tap anywhere on the help closes it, but not while it is still appearing. The first tap must
// have no delayed effect either, which is why the window is checked again after the wait.
TEST_F(Easter2020WindowsTest, TheHelpOpensFromTheMainWindowAndClosesOnlyAfterItsAppearAnimation) {
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Press(main, "ROOT/BackgroundImage/TextureGroup/InformationButton");
  ASSERT_TRUE(IsOpen("Easter2020Help"));
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_HELP).size(), 1u);
  auto* help = UIManager::Instance()->GetUIWindow<Easter2020HelpController>("Easter2020/Easter2020Help");
  ASSERT_NE(help, nullptr);
  // The empty path taps the button on the window's root object.
  Press(help, "");
  Seconds(0.4);
  EXPECT_TRUE(IsOpen("Easter2020Help")) << "a tap during the appear animation does nothing";
  Seconds(0.3);  // the animation's end enables the close
  Press(help, "");
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020Help"));
  EXPECT_TRUE(IsOpen("Easter2020MainUI"));
}

// The same window has two ways out: back closes just itself, and the album button closes the main
// window with it. It is opened from the main window's button first, then again through Open.
TEST_F(Easter2020WindowsTest, TheCompleteShowGoesBackOrOnToTheAlbumClosingTheWindowsBelow) {
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Press(main, "ROOT/BackgroundImage/TextureGroup/ReadingGlassButton");
  ASSERT_TRUE(IsOpen("Easter2020CompleteShow"));
  auto* show = UIManager::Instance()->GetUIWindow<Easter2020CompleteShowController>("Easter2020/Easter2020CompleteShow");
  Press(show, "ROOT/MiddleGroup/UIBG/UIBG/__BackButton");
  // The close takes time to play, so a second of frames runs before the open windows are checked.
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
}  // namespace easter2020test::windowstest

namespace easter2020test::windowstest {
namespace {

// Uses the plain base fixture, since the analytics calls need no window. The count sent is the
// number of cards owned, 2 here.
TEST_F(Easter2020Fixture, TheShareAndFinalRewardEventsAndTheCouponPurchaseAnalyticsCarryTheOwnedCards) {
  Albums().SaveCard(20002, false);
  Albums().SaveCard(20004, false);
  Easter2020ActivityBI::Share();
  Easter2020ActivityBI::PopFinalReward();
  const auto share = Ops(BiEventRM9::OPS_EVENT_ACTION_REWARD_SHARE);
  ASSERT_EQ(share.size(), 1u);
  EXPECT_EQ(share[0].data1(), "2");
  // Sharing is reported as the player's own action and the final reward's popup as automatic. The
  // popup also leaves its first value empty where the share sends the count.
  EXPECT_FALSE(share[0].is_auto());
  const auto final = Ops(BiEventRM9::OPS_EVENT_ACTION_POP_FINAL_REWARD);
  ASSERT_EQ(final.size(), 1u);
  EXPECT_TRUE(final[0].is_auto());
  EXPECT_EQ(final[0].data1(), "");
  const BIIAPExtra extra = Easter2020ActivityBI::ClickBuyGoldenCouponMonetization();
  EXPECT_EQ(extra.placement, 31);
  // The purchase data for the coupon carries the number of owned cards, as the share event does.
  EXPECT_EQ(extra.data1, "2");
}

TEST_F(Easter2020WindowsTest, EveryWindowBindsItsLayoutAndAMissingChildFailsTheBindNamingIt) {
  using windowbindtest::Attach;
  // Each row names a layout, one child to leave out, and a function that adds the controller to
  // the layout's root and returns its view. A layout can appear more than once: the start layout
  // serves both the start and the retry window, and each binds children of its own.
  const windowbindtest::MissingChildCase cases[] = {
      {"Easter2020/Easter2020Notice", "ROOT/BottomGroup/PlayButton", Attach<Easter2020NoticeController>},
      {"Easter2020/Easter2020DoubleRewardNotice", "ROOT/UI_BOTTOM/ConfirmButton",
       Attach<Easter2020DoubleRewardNoticeController>},
      {"Easter2020/Easter2020MainUI", "ROOT/BackgroundImage/ScheduleGroup/__GiftGroup/**GiftCell3",
       Attach<Easter2020MainUIController>},
      {"Easter2020/Easter2020StartUI", "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target2",
       Attach<Easter2020StartUIController>},
      {"Easter2020/Easter2020PuzzleBuy", "ROOT/BottomGroup/CostButton", Attach<Easter2020PuzzleBuyController>},
      {"Easter2020/Easter2020PuzzleBuy", "SnowflakeView", Attach<Easter2020PuzzleBuyController>},
      {"Easter2020/Easter2020LackOfResources", "ROOT/MiddleGroup/__ToLevel",
       [](engine::GameObject* root) -> const CodeGenView* {
         // This window is set up by hand so that its view can be returned. The view belongs to the
         // component, so the pointer is good for as long as the root object exists.
         auto* w = root->AddComponent<Easter2020LackOfResourcesController>();
         w->SetUpWindow();
         return &w->View();
       }},
      // The reward windows: Easter2020RewardWindowsTest.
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
      {"Easter2020/Easter2020StartUI", "ROOT/BgImage/MainGroup/GameModeGroup", Attach<Easter2020LevelRetryController>},
      {"Easter2020/Easter2020Pause", "Pause/Button/ExitButton", Attach<Easter2020PauseController>},
      {"Easter2020/Easter2020StartUI", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop1",
       Attach<Easter2020StartUIController>},
      {"Easter2020/Easter2020MainUI", "TipRewardCloseButton", Attach<Easter2020MainUIController>},
      {"Easter2020/Easter2020MainUI", "ROOT/BackgroundImage/SubBackground/CardsGroup/Viewport/Content",
       Attach<Easter2020MainUIController>},
  };
  for (const auto& c : cases) windowbindtest::ExpectTheBindFailsWithoutTheChild(c);
}

}  // namespace
}  // namespace easter2020test::windowstest

// The main window's stage gift boxes and their reward tips, its card cells
// (price, golden prop badges, new-card overlay, pooling), its stage check
// after a new card, and the puzzle buy window.
namespace easter2020test::windowstest {
namespace {

// Tests the main window through its view, its stage cells and its card cells, with all guide steps
// marked as done so that no mask gets between a test and a button. Unlike the tests above,
// visibility here is read through the whole hierarchy.
class Easter2020MainWindowTest : public Easter2020Fixture {
 protected:
  // English is set because tips and texts are compared with localized strings. The guide steps are
  // saved before any window opens, as the opening is what chooses a step.
  void SetUp() override {
    Easter2020Fixture::SetUp();
    InstallEaster2020Windows();
    LocalizationManager::Instance().SetCurrentLocale("en");
    // Every guide step done: the tests tap the window themselves.
    for (int step = 41001; step <= 41009; ++step) WorldGuideManager::Instance()->SaveStep(step);
  }
  void TearDown() override {
    WorldGuideManager::Instance()->HideGuide();
    Easter2020Fixture::TearDown();
  }
  static bool IsOpen(const std::string& layout) { return UIManager::Instance()->IsWindowOpen("Easter2020/" + layout); }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Takes a button straight from the view, so a test depends on the binding and not on a path. The
  // assertion stops this helper on an unbound button, but not the calling test.
  static void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->Press();
  }
  // True only if the object and all its parents are active. A child with its own flag on under a
  // hidden parent reads as hidden, and so does null.
  static bool Active(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  template <class C>
  static bool Active(const engine::Ref<C>& c) {
    // A reference to a GameObject is asked directly, while a component has to go through the
    // object it sits on. The choice is made at compile time, so the branch that does not fit the
    // type is not built.
    if constexpr (std::is_same_v<C, engine::GameObject>) return c && c->ActiveInHierarchy();
    else return c && c->gameObject()->ActiveInHierarchy();
  }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
  // Finds the cell by its card, since the position in the list changes when a reward is claimed.
  // Returns null if no cell shows the card; after the window closes a cell has to be looked up
  // again.
  static Easter2020MainUICellController* CellOf(Easter2020MainUIController* window, int cardId) {
    for (const auto& cell : window->CardsCells())
      if (cell && cell->CardId() == cardId) return cell.Get();
    return nullptr;
  }
  // Cuts the five characters of "&key." before the lookup. The key must start with that prefix, or
  // the first letters of the real name would be lost.
  static std::string Localized(const std::string& key) {
    return LocalizationManager::Instance().GetLocalizedString(key.substr(std::string("&key.").size()));
  }
};

// ---- stage gift boxes ----

TEST_F(Easter2020MainWindowTest, AStageTapShowsItsRewardTipWithPicturesAndHidesTheOtherTips) {
  Albums().SaveCard(20002, false);  // stage 2 (one card) is claimable
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  const auto& v = window->view();
  // Stage 3 (index 2): gems x10 and the card 20004.
  Press(v.Gift[2].Button);
  // StageCell and the view's Gift array count from 0, so index 2 is stage 3.
  Easter2020StageCell* third = window->StageCell(2);
  ASSERT_NE(third, nullptr);
  // The reward view does not exist until a box is tapped for the first time; later taps show and
  // hide the same one.
  ASSERT_NE(third->RewardView(), nullptr) << "made on the first tap";
  EXPECT_TRUE(third->TipShown());
  EXPECT_EQ(third->RewardView()->transform()->Parent(), v.Gift[2].Tip.Get()) << "under the box's tip anchor";
  EXPECT_TRUE(v.Gift[2].Animator->IsInState(Easter2020StageCell::kClick));
  const auto& tip = third->RewardView()->view();
  EXPECT_TRUE(Active(tip.Tip[0]));
  // The text is expected in the game's own reward format, for reward id 1 with a count of 10.
  EXPECT_EQ(TextOf(tip.Tips[0].QuantityText), Config::RewardsConfig::ParseRewardNumTextByRewardId(1, 10));
  EXPECT_FALSE(Active(tip.Tips[0].MultipleState));
  EXPECT_TRUE(Active(tip.Tip[1])) << "the stage's card";
  EXPECT_EQ(TextOf(tip.Tips[1].QuantityText), "1");
  {
    // The card's picture is fitted into 81x61 by its sprite's size, not its box's.
    engine::Image* card = tip.Tips[1].IconImage.Get();
    ASSERT_TRUE(card && card->sprite());
    const auto size = card->sprite()->size;
    ASSERT_GT(size.x, 0);
    ASSERT_GT(size.y, 0);
    const auto* box = dynamic_cast<const engine::RectTransform*>(card->transform());
    ASSERT_NE(box, nullptr);
    // If the box were as wide as the sprite, a scale worked out from the wrong one would pass as
    // well, so the test insists that they differ.
    ASSERT_NE(box->Size().x, size.x) << "the fixture tells the two sizes apart";
    // The smaller ratio keeps the whole picture inside the limits. A sprite of 162x61, for
    // example, gives min(0.5, 1) = 0.5.
    EXPECT_FLOAT_EQ(card->transform()->LocalScale().x, std::min(81.0f / size.x, 61.0f / size.y));
  }
  EXPECT_FALSE(Active(tip.Tip[2]));
  // Counted before any other box is tapped, so the one event belongs to the tap on stage 3.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_VIEW_REWARD).size(), 1u);

  // A claimable stage's tap shows its tip; the gift window is the opening check's.
  Press(v.Gift[1].Button);
  EXPECT_FALSE(IsOpen("Easter2020GiftReward"));
  ASSERT_NE(window->StageCell(1)->RewardView(), nullptr);
  // Stage 2 can be claimed at this point, yet the tap just shows its tip, like any other stage's.
  EXPECT_TRUE(window->StageCell(1)->TipShown());
  EXPECT_FALSE(third->TipShown()) << "one tip at a time";

  // Stage 1: gems x7 and an unknown reward, whose slot stays hidden.
  Press(v.Gift[0].Button);
  const auto& first = window->StageCell(0)->RewardView()->view();
  EXPECT_TRUE(Active(first.Tip[0]));
  EXPECT_FALSE(Active(first.Tip[1]));
  EXPECT_FALSE(Active(first.Tip[2]));
  Press(v.Gift[0].Button);
  EXPECT_FALSE(window->StageCell(0)->TipShown()) << "a second tap hides it";

  Press(v.Gift[2].Button);
  ASSERT_TRUE(third->TipShown());
  // The three boxes have been tapped by now, so each has a reward view that the close button might
  // have left open.
  Press(v.TipRewardCloseButton);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(window->StageCell(i)->TipShown()) << i;
}

// Stage 2 is claimed directly in the model before the opening, so the window has to hide its box
// from the start. The sample has three stages for a layout with more boxes, and the one at index 3
// shows what an unused box does.
TEST_F(Easter2020MainWindowTest, AClaimedStageShowsNoBoxAndABoxBeyondTheStagesDoesNothing) {
  Albums().SaveCard(20002, false);
  M().ClaimStage(2);
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  const auto& v = window->view();
  EXPECT_FALSE(Active(v.GiftCell[1])) << "claimed";
  EXPECT_TRUE(Active(v.GiftCell[3])) << "no fourth stage: the box stays as laid out";
  Press(v.Gift[3].Button);
  // A box without a stage makes no reward view when it is tapped, and no view event is sent.
  EXPECT_EQ(window->StageCell(3)->RewardView(), nullptr);
  EXPECT_TRUE(Ops(BiEventRM9::OPS_EVENT_ACTION_VIEW_REWARD).empty());
}

// ---- the opening and after a new card ----

TEST_F(Easter2020MainWindowTest, OpeningWithNothingToClaimMarksTheFirstOpenBoxAndTheListStillsForAMoment) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  const auto& v = window->view();
  ASSERT_TRUE(v.CardsGroup);
  // Inertia is off from the moment the window opens and comes back on a timer, so it is read
  // before any frame runs.
  EXPECT_FALSE(v.CardsGroup->inertia);
  Step(3);
  // With no stage to claim, the opening check plays the click state on the first box instead of
  // opening the gift window.
  EXPECT_TRUE(v.Gift[0].Animator->IsInState(Easter2020StageCell::kClick));
  EXPECT_FALSE(IsOpen("Easter2020GiftReward"));
  Seconds(0.4);
  EXPECT_TRUE(v.CardsGroup->inertia) << "on again after 0.3 s";
}

// The same event is sent for two purchases that differ in the flag. Both move the bar, but the
// gift window has to follow just the one without diamonds, even though a stage could be claimed
// after the first.
TEST_F(Easter2020MainWindowTest, ANewCardGrowsTheBarThenOpensTheFirstClaimableGiftUnlessItCameWithDiamonds) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  // Lets the opening check and its delay pass first, so what happens later is the answer to the
  // events alone.
  Seconds(0.5);
  ASSERT_TRUE(window->view().ProgressSlider);
  EXPECT_FLOAT_EQ(window->view().ProgressSlider->Value(), 0.0f);

  // Bought in the shortage window: the bar and the bells only.
  Albums().SaveCard(20002, false);
  // The second argument is true for a card paid for with diamonds in the shortage window.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20002, true));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(window->view().ProgressSlider->Value(), 0.25f) << "1 of 4";
  EXPECT_FALSE(IsOpen("Easter2020GiftReward"));

  Albums().SaveCard(20004, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20004, false));
  Step(2);
  // Two owned cards out of 4 move the bar from 0.25 to 0.5. After two frames it must have left the
  // old end value or still stand on it, but not have jumped to the new one.
  EXPECT_GE(window->view().ProgressSlider->Value(), 0.25f) << "from (c-1)/n";
  EXPECT_LT(window->view().ProgressSlider->Value(), 0.4f);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(window->view().ProgressSlider->Value(), 0.5f) << "to c/n";
  Seconds(0.3);
  ASSERT_TRUE(IsOpen("Easter2020GiftReward"));
  // Stages 2 and 3 could both be claimed with two cards; a single gift window opens, for the
  // earlier one.
  EXPECT_TRUE(M().IsStageClaimed(2)) << "the first claimable stage only";
  EXPECT_FALSE(M().IsStageClaimed(3));
}

// ---- card cells ----

TEST_F(Easter2020MainWindowTest, ACellShowsItsPriceItsGoldenPropAndTheBadgeOfItsState) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  // The same cell is followed through four states. Each change is brought in a different way: a
  // direct Refresh, the coupon event, and the tap on the badge itself.
  auto* cell = CellOf(window, 20001);
  ASSERT_NE(cell, nullptr);
  const auto& v = cell->view();
  EXPECT_TRUE(Active(v.NormalState));
  EXPECT_EQ(TextOf(v.QuantityText), "50");
  EXPECT_FALSE(Active(v.FinishState));
  EXPECT_EQ(TextOf(v.GoldenPropQuantityText), Config::RewardsConfig::ParseRewardNumTextByRewardId(2, 100))
      << "the first golden reward";
  struct Row {
    const char* what;
    ActivityGoldenRewardState state;
    bool notCard, notPay, claim, claimed;
  };
  // Compares the state and all four badges at once, so a badge left over from the state before
  // fails along with a missing one.
  auto expect = [&](const Row& r) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(cell->GoldenRewardState, r.state);
    EXPECT_EQ(Active(v.NotAvailableState), r.notCard);
    EXPECT_EQ(Active(v.PickableButNotRechargedState), r.notPay);
    EXPECT_EQ(Active(v.RechargedAndAvailableState), r.claim);
    EXPECT_EQ(Active(v.ClaimedState), r.claimed);
  };
  expect({"missing", ActivityGoldenRewardState::NOTCARD, true, false, false, false});
  Press(v.NotAvailableState);
  auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->MsgText->text(), Localized("&key.UI_Easter_2020_album_notice1"));

  Albums().SaveCard(20001, false);
  // Saving the card in the album does not redraw an open cell here, so it is refreshed by hand.
  cell->Refresh(20001, false);
  expect({"owned, no coupon", ActivityGoldenRewardState::NOTALIPAY, false, true, false, false});
  EXPECT_FALSE(Active(v.NormalState));
  EXPECT_TRUE(Active(v.FinishState));
  Press(v.PickableButNotRechargedState);
  // The tip window found after the first press is read again: the second press changes its
  // message.
  EXPECT_EQ(tip->MsgText->text(), Localized("&key.UI_Easter_2020_album_notice2"));

  Record().GoldenCouponState = true;
  // The coupon state is written first and the event sent after it, because the cell works out its
  // badge anew when the event arrives.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
  Step();
  expect({"coupon bought", ActivityGoldenRewardState::CLAIM, false, false, true, false});
  Press(v.RechargedAndAvailableState);
  EXPECT_EQ(M().GetGoldenCoupoRewardState(20001), 3);
  auto* reward = UIManager::Instance()->GetUIWindow<Easter2020GoldenPropsRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->CardId, 20001);
  Step();
  expect({"claimed", ActivityGoldenRewardState::CLAIMED, false, false, false, true});
  // The order changes while the window stays open, not just the next time it is opened.
  EXPECT_EQ(window->CardOrder().back(), 20001) << "a claimed card's cell moves to the end at once";
}

// A tap on a missing card has two conditions, a price and a running event. The price is broken in
// the config before opening, and the dates by moving the clock under the open window.
TEST_F(Easter2020MainWindowTest, AMissingCardOpensItsPurchaseOnlyWithAPriceAndWhileTheEventRuns) {
  M().Config().GetCardConfig(20004)->RedeemPrice = -1;  // cannot be redeemed
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  auto* unpriced = CellOf(window, 20004);
  ASSERT_NE(unpriced, nullptr);
  // A card that cannot be redeemed and is not owned shows neither the price nor the finished mark.
  EXPECT_FALSE(Active(unpriced->view().NormalState));
  EXPECT_FALSE(Active(unpriced->view().FinishState));
  Press(unpriced->view().Card);
  EXPECT_FALSE(IsOpen("Easter2020PuzzleBuy"));

  auto* priced = CellOf(window, 20002);
  ASSERT_NE(priced, nullptr);
  now = kStart + 300'000'000;  // after the reward period
  Press(priced->view().Card);
  EXPECT_FALSE(IsOpen("Easter2020PuzzleBuy"));
  // The clock goes back under the same window, so the dates must be checked at each tap and not
  // once at opening.
  now = kStart + 150'000'000;  // in the reward period
  Press(priced->view().Card);
  // The reward period still allows a purchase; just the time after it does not.
  EXPECT_TRUE(IsOpen("Easter2020PuzzleBuy"));
}

// Runs one overlay to its end and cuts a second one short by closing the window. Cells go back to
// a pool and are used again, so anything left on them would show on another card.
TEST_F(Easter2020MainWindowTest, ABoughtCardPlaysTheOverlayThenShowsOwnedAndPooledCellsComeBackClean) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  auto* cell = CellOf(window, 20002);
  ASSERT_NE(cell, nullptr);
  Albums().SaveCard(20002, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20002, true));
  Step();
  EXPECT_EQ(cell->Overlay(), nullptr) << "a diamond purchase plays no overlay";
  EXPECT_TRUE(Active(cell->view().NormalState)) << "nor refreshes the cell";

  // The same card is announced again, this time without the diamond flag, and now the overlay has
  // to play.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20002, false));
  Step();
  ASSERT_NE(cell->Overlay(), nullptr);
  EXPECT_EQ(cell->Overlay()->transform()->Parent(), cell->view().anim->transform());
  EXPECT_FALSE(Active(cell->view().lockIcon));
  EXPECT_FALSE(Active(cell->view().NormalState));
  Seconds(1);
  EXPECT_EQ(cell->Overlay(), nullptr);
  // The overlay is made as a child of the cell's anim node, so no children left means that it has
  // been taken away again.
  EXPECT_EQ(cell->view().anim->transform()->ChildCount(), 0);
  EXPECT_TRUE(Active(cell->view().FinishState));

  // An overlay cut short by the close: the pooled cell comes back without it.
  Albums().SaveCard(20004, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20004, false));
  Step();
  ASSERT_NE(CellOf(window, 20004)->Overlay(), nullptr);
  // Remembers the cells' objects by address, to recognise them when the window is opened again.
  std::set<const engine::GameObject*> first;
  for (const auto& c : window->CardsCells()) first.insert(c->gameObject());
  window->CloseWindowWithinUIMgr(true, false);
  Step(2);
  window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  // Equal counts and known addresses together show that the second opening took its cells from the
  // pool and made no new ones.
  ASSERT_EQ(window->CardsCells().size(), first.size());
  for (const auto& c : window->CardsCells()) {
    EXPECT_TRUE(first.count(c->gameObject())) << "the pooled copy is reused";
    EXPECT_EQ(c->view().anim->transform()->ChildCount(), 0) << c->CardId();
  }
}

// ---- puzzle buy ----

TEST_F(Easter2020MainWindowTest, BuyingWithExactlyThePriceKeepsTheWindowAndItsCloseAloneTellsTheMainWindow) {
  // The test looks for a real sound clip, so the sounds folder is set here and emptied again at
  // the end, as the setting is shared.
  engine::AudioClip::SetSoundsRoot(build_paths::SoundsDir());
  // Silences what is playing, so a sound found later was started by the purchase.
  CorvaneKit::Audio::AudioManager::StopAllSounds();
  Record().Bell = 20;
  int refreshes = 0;
  // Starts as true, so the false expected at the end can only come from the event itself.
  bool special = true;
  // The event's name tells its type, which is what the cast relies on. The listener writes to
  // locals and is removed before they go.
  auto token = EventDispatcher::Instance()->AddEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", [&](BaseEvent& e) {
    ++refreshes;
    special = static_cast<GalleryRefreshMainUIEvent&>(e).SpecialValue;
  });
  auto* buy = Easter2020PuzzleBuyController::Open(20002);
  ASSERT_NE(buy, nullptr);
  Step();
  const auto& v = buy->view();
  EXPECT_EQ(TextOf(v.PriceText), "20");
  EXPECT_EQ(TextOf(v.Snowflake.QuantityText), "20");
  EXPECT_TRUE(Active(v.CostButton));
  EXPECT_TRUE(Active(v.Mask));
  EXPECT_FALSE(Active(v.ShareButton));
  EXPECT_FALSE(Active(v.CheckButton));
  // The layout has 18 pieces for an album of four cards; a piece's index follows the album order,
  // so 20002 is at index 1.
  ASSERT_EQ(buy->Cells().size(), 18u);
  // Album order 20001..20004: piece 2 is the chosen one, above the mask.
  engine::GameObject* piece = buy->Cells()[1]->gameObject();
  EXPECT_TRUE(Active(piece));
  // Siblings that come later are drawn on top, so a higher index puts the chosen piece above the
  // mask while the others stay beneath.
  EXPECT_GT(piece->transform()->GetSiblingIndex(), v.Mask->transform()->GetSiblingIndex());
  EXPECT_TRUE(Active(buy->Cells()[1]->selectedState));
  EXPECT_FALSE(Active(buy->Cells()[0]->gameObject())) << "a missing card's piece is hidden";

  Press(v.CostButton);
  EXPECT_TRUE(Albums().IsMyCard(20002));
  // The bells equal the price, the edge at which the purchase must still go through here and not
  // lead to the shortage window.
  EXPECT_EQ(M().Bell(), 0);
  auto clip = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_snow_use");
  // A sound source is returned only for a clip that is playing, so a result other than null shows
  // that the purchase sound has started.
  EXPECT_TRUE(clip && CorvaneKit::Audio::AudioManager::GetSoundAudio(clip) != nullptr);
  EXPECT_FALSE(Active(v.CostButton));
  EXPECT_FALSE(Active(v.Mask));
  EXPECT_TRUE(piece->GetComponent<engine::Animator>()->IsInState("PuzzleBuy_complete"));
  Seconds(1.5);
  EXPECT_TRUE(IsOpen("Easter2020PuzzleBuy"));
  EXPECT_TRUE(Active(v.ShareButton)) << "shown at the end of the complete clip";
  EXPECT_TRUE(Active(v.CheckButton));
  EXPECT_EQ(refreshes, 0) << "nothing until the window closes";

  Press(v.ReturnButton);
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020PuzzleBuy"));
  // The main window hears of the purchase from the close alone, once, so its bar and overlay run
  // when the player can see them.
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(special);
  EventDispatcher::Instance()->RemoveEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", token);
  engine::AudioClip::SetSoundsRoot({});
}

TEST_F(Easter2020MainWindowTest, AfterTheFinalStageThePieceShowsCompleteWithoutPriceMaskOrBells) {
  // The final reward flag on its own makes AllStagesClaimed true; neither the single stages nor
  // any card have to be set.
  Record().ClaimedFinalReward = true;
  ASSERT_TRUE(M().AllStagesClaimed());
  auto* buy = Easter2020PuzzleBuyController::Open(20002);
  ASSERT_NE(buy, nullptr);
  Step();
  const auto& v = buy->view();
  EXPECT_FALSE(Active(v.CostButton));
  EXPECT_FALSE(Active(v.Mask));
  EXPECT_FALSE(Active(v.SnowflakeView));
  // Card 20002 is not owned in this test, yet its piece shows the complete state, because the
  // final stage alone decides.
  EXPECT_TRUE(buy->Cells()[1]->gameObject()->GetComponent<engine::Animator>()->IsInState("PuzzleBuy_complete"));
}

// One card is owned, so the share event reports 1, although the window is open for another card
// that is still missing.
TEST_F(Easter2020MainWindowTest, ShareSendsItsEventAndTheAlbumButtonClosesEverythingForTheEventsAlbum) {
  Albums().SaveCard(20002, false);
  Easter2020MainUIController::Open("lobby");
  auto* buy = Easter2020PuzzleBuyController::Open(20001);
  ASSERT_NE(buy, nullptr);
  Step();
  buy->OnClickShare();
  const auto share = Ops(BiEventRM9::OPS_EVENT_ACTION_REWARD_SHARE);
  ASSERT_EQ(share.size(), 1u);
  EXPECT_EQ(share[0].data1(), "1");
  buy->OnClickGallery();
  // Two frames are enough here, where other closes in these tests are given a full second.
  Step(2);
  EXPECT_FALSE(IsOpen("Easter2020PuzzleBuy"));
  EXPECT_FALSE(IsOpen("Easter2020MainUI"));
  EXPECT_TRUE(M().GetGalleryActivityModel()) << "the album the button opens (the fixture's names no window)";
}

}  // namespace
}  // namespace easter2020test::windowstest
