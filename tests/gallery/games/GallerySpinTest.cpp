// The spin wheel: the charge, the offer for a short balance and the ad-paid
// spin, the grants of item and card-pack slots, the wheel's turn toward the
// drawn slot, and the windows: the wheel's lock, the result window's late
// close, the information panel's distinct icons.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/spin/GallerySpinController.h"
#include "gallery/games/spin/GallerySpinDraw.h"
#include "gallery/games/spin/GallerySpinPopups.h"
#include "gallery/games/spin/GallerySpinRewardController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "support/engine/WindowBind.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"

namespace GallerySpinTest_ns {
namespace {

using namespace gallerytest;
using Cfg = std::shared_ptr<Config::RotaryTableConfig>;
using BiEventRM9 = RMBI::BiEventRM9;
using ST = Config::Gallery::GalleryShopType;

// A wheel from its JSON row.
Cfg Wheel(const std::string& price, std::vector<int> types, std::vector<int> ids, std::vector<int> nums,
          std::vector<int> weights) {
  auto cfg = std::make_shared<Config::RotaryTableConfig>();
  // One picture name per slot, so the picture list keeps the length of the type list even for a
  // wheel of no slots.
  std::vector<std::string> pictures(types.size(), "icon_gem");
  // The four vectors are parallel: entry k of types, ids, nums and weights describes slot k, so a
  // caller passes lists of equal length. The price goes in as text, which lets a case use "0" or
  // "-5".
  cfg->FromJson(Config::Json{{"RotaryTableId", 9},
                             {"RotaryTablePrice", price},
                             {"RotaryTableType", types},
                             {"RotaryTableRewardId", ids},
                             {"RotaryTableRewardNum", nums},
                             {"RotaryTableProbability", weights},
                             {"RotaryTablePicture", pictures}});
  return cfg;
}

int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
int Coins() { return CoinModel::Instance()->CoinNumber(); }

// Keeps the matches in the order the queue returns them, so a caller can read the last one with
// back().
std::vector<BiEventRM9::GameEvent> GameEvents(BiEventRM9::GameEventType type) {
  std::vector<BiEventRM9::GameEvent> out;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_game_event() && m.game_event().game_event_type() == type) out.push_back(m.game_event());
  return out;
}

// Catches both ways a press can end. A spin that goes ahead lands in shown; a short balance lands
// in offers, with its continuation kept in pending and not run. A case therefore plays the watched
// video by calling pending(), or leaves the offer unanswered.
class GallerySpinDrawTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    // A fixed moment: every spin of a case draws the same way.
    GallerySpinDraw::SetLocalClock([] { return 1798761600LL * 1000000; });
    GallerySpinDraw::SetOfferOpener([this](std::function<void()> continuation, int price) {
      offers.push_back(price);
      pending = std::move(continuation);
    });
  }
  // The clock and the opener are set through static calls and would outlive the case. The opener
  // captures this fixture, so it has to be cleared before the fixture is gone.
  void TearDown() override {
    GallerySpinDraw::SetOfferOpener({});
    GallerySpinDraw::SetLocalClock({});
    GalleryFixture::TearDown();
  }
  // Returns the model of a spin made at once, or null when nothing was spun. After an offer the
  // return value stays null, and the model arrives only through shown, once pending has run.
  std::shared_ptr<GallerySpinModel> Press(const Cfg& cfg) {
    return GallerySpinDraw::CheckSpinResult(cfg, [this](std::shared_ptr<GallerySpinModel> m) { shown.push_back(m); });
  }
  std::vector<int> offers;
  std::function<void()> pending;
  std::vector<std::shared_ptr<GallerySpinModel>> shown;
};

TEST_F(GallerySpinDrawTest, PaidAndFreeSpinsGrantThenChargeAndAShortBalanceOpensTheOffer) {
  struct Case {
    const char* price;
    int coins;
    bool spins;
    int coinsAfter;
  };
  // The edge is the price itself: 100 coins pay for a spin at 100 and leave 0, while 99 do not. A
  // negative price counts as free and pays nothing back, so "-5" with no coins ends at 0 and not
  // at 5.
  for (const Case& c : {Case{"100", 150, true, 50}, Case{"100", 100, true, 0}, Case{"100", 99, false, 99},
                        Case{"0", 0, true, 0}, Case{"-5", 0, true, 0}}) {
    SCOPED_TRACE(std::string(c.price) + " with " + std::to_string(c.coins));
    offers.clear();
    shown.clear();
    SetCoins(c.coins);
    // Gems are not reset between the cases and grow with each spin, so every case compares with
    // its own starting count.
    const int gems = Gems();
    // A single slot with weight 1 makes the draw certain: index 0, three of item 1, which is paid
    // in gems.
    auto model = Press(Wheel(c.price, {1}, {1}, {3}, {1}));
    EXPECT_EQ(Coins(), c.coinsAfter);
    if (c.spins) {
      ASSERT_TRUE(model);
      EXPECT_EQ(shown.size(), 1u);
      EXPECT_EQ(model->Index, 0);
      EXPECT_EQ(model->ItemId, 1);
      EXPECT_EQ(model->ItemNum, 3);
      // An item slot leaves the card list unset. A card-pack slot sets it, even when the list
      // holds no cards.
      EXPECT_FALSE(model->GalleryLotteryModels);
      EXPECT_EQ(Gems(), gems + 3);
      EXPECT_TRUE(offers.empty());
    } else {
      EXPECT_FALSE(model);
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(Gems(), gems) << "nothing is drawn before the video";
      // The offer is given the full price of 100, not the single coin that is missing.
      EXPECT_EQ(offers, std::vector<int>{100});
    }
  }
}

TEST_F(GallerySpinDrawTest, TheAdPaidSpinTakesTheWholeBalanceAndReportsTheShortfallAndThePrize) {
  struct Case {
    int coins;
    std::vector<int> types, ids, nums;
    const char* shortfall;
    const char* prize;
  };
  // The first text is the price less the coins held, 100 - 30 = 70. The second joins item id and
  // count as "1 _3", with a space before the underscore. A card-pack slot has no item to report
  // and sends "0 _0".
  for (const Case& c : {Case{30, {1}, {1}, {3}, "70", "1 _3"}, Case{0, {1}, {2}, {12}, "100", "2 _12"},
                        Case{30, {2}, {1}, {1}, "70", "0 _0"}}) {
    SCOPED_TRACE(c.prize);
    // Emptied for each case, so that a continuation left by the previous one cannot satisfy the
    // check after the press.
    pending = nullptr;
    shown.clear();
    testsupport::QueuedRm9Events();
    SetCoins(c.coins);
    // This count travels with the event and is expected back unchanged as data3.
    Cook().SpinAdsTimes.Set(4);
    EXPECT_FALSE(Press(Wheel("100", c.types, c.ids, c.nums, {1})));
    ASSERT_TRUE(pending);
    // Opening the offer takes nothing yet: the balance goes only when the continuation runs.
    EXPECT_EQ(Coins(), c.coins);
    // Counted after the press and before the continuation, so the one extra event must come from
    // the paid spin and not from the offer.
    const auto before = GameEvents(BiEventRM9::GAME_EVENT_SPIN_SUB_TAPBUTTON_AD).size();
    pending();
    ASSERT_EQ(shown.size(), 1u);
    // What is left is the prize alone. 30 coins with a gem prize end at 0, and no coins with a
    // prize of 12 coins end at 12. Id 2 means coins only in a type 1 slot; in a type 2 slot the id
    // names a card pack, hence the check of both.
    EXPECT_EQ(Coins(), c.ids[0] == 2 && c.types[0] == 1 ? c.nums[0] : 0);
    auto events = GameEvents(BiEventRM9::GAME_EVENT_SPIN_SUB_TAPBUTTON_AD);
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().data1(), c.shortfall);
    EXPECT_EQ(events.back().data2(), c.prize);
    EXPECT_EQ(events.back().data3(), "4");
  }
}

TEST_F(GallerySpinDrawTest, ACardPackSlotSavesItsCardsAndADuplicateTurnsIntoFragments) {
  SetCoins(1000);
  // In a type 2 slot the id picks the pack and the number is how many cards are drawn, here 12
  // from pack 1.
  auto model = Press(Wheel("100", {2}, {1}, {12}, {1}));
  ASSERT_TRUE(model);
  ASSERT_TRUE(model->GalleryLotteryModels);
  const auto& cards = *model->GalleryLotteryModels;
  EXPECT_EQ(cards.size(), 12u);
  // Ids already met in this spin. The cards are walked in draw order, so the first copy has to be
  // new and a later copy owned, which also needs a collection that held none of them before the
  // spin.
  std::vector<int> seen;
  bool duplicate = false;
  for (const auto& card : cards) {
    ASSERT_TRUE(card.CardConfig);
    const int id = card.CardConfig->CardId();
    const bool again = std::find(seen.begin(), seen.end(), id) != seen.end();
    duplicate = duplicate || again;
    // A repeat within the same spin counts as owned, so ownership is judged card by card as the
    // draws are saved and not once for the whole pack. Its fragments come from the card's own row.
    if (again) {
      EXPECT_TRUE(card.HaveBeenOwned);
      EXPECT_EQ(card.Debris, card.CardConfig->CardChipReward());
    } else {
      EXPECT_FALSE(card.HaveBeenOwned);
      EXPECT_EQ(card.Debris, 0);
    }
    EXPECT_TRUE(Model()->IsMyCard(id));
    seen.push_back(id);
  }
  EXPECT_TRUE(duplicate) << "twelve draws from the sample pack repeat a card";
  EXPECT_EQ(Coins(), 900);
  // No new-card events for spin cards.
  Deliver();
  EXPECT_TRUE(Heard("GALLERY_GET_NEW_CARD").empty());
  // An empty slot and a missing pack pay nothing, and are still charged.
  for (const auto& cfg : {Wheel("100", {2}, {1}, {0}, {1}), Wheel("100", {2}, {777}, {3}, {1})}) {
    auto none = Press(cfg);
    // The list is present but empty, which tells a card slot that paid nothing from an item slot,
    // where the list is unset.
    ASSERT_TRUE(none && none->GalleryLotteryModels);
    EXPECT_TRUE(none->GalleryLotteryModels->empty());
  }
  // Two more spins at 100 each: 900 - 200 = 700.
  EXPECT_EQ(Coins(), 700);
}

TEST_F(GallerySpinDrawTest, AWheelThatCannotBeDrawnChargesNothingAndAnUnknownPrizeIsStillCharged) {
  SetCoins(500);
  // Weights that add up to 0 and a wheel of no slots both leave nothing to draw. The press then
  // returns null, calls no callback and must not charge.
  for (const auto& cfg : {Wheel("100", {1, 1}, {1, 1}, {3, 3}, {0, 0}), Wheel("100", {}, {}, {}, {})})
    EXPECT_FALSE(Press(cfg));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Coins(), 500);
  const int gems = Gems();
  // Here the draw itself works and only the prize is unknown: item 9999 in the first wheel, slot
  // type 7 in the second. Both return a model and pay nothing, and the two charges take 500 down
  // to 300.
  for (const auto& cfg : {Wheel("100", {1}, {9999}, {3}, {1}), Wheel("100", {7}, {1}, {3}, {1})}) {
    auto model = Press(cfg);
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->GalleryLotteryModels);
  }
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Coins(), 300);
  // Weights 0, 5: slot 0 never comes.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(GallerySpinDraw::Spin(Wheel("0", {1, 1}, {1, 1}, {1, 1}, {0, 5}))->Index, 1);
}

TEST_F(GallerySpinDrawTest, EachSpinDrawsFromAGeneratorSeededByTheLocalClock) {
  // The low 32 bits of the 100 ns ticks since 1 January of year 1.
  EXPECT_EQ(GallerySpinDraw::SpinSeed(0), 4155867136u);
  // The argument is in microseconds since 1970, and one microsecond is ten ticks, so the 123456 at
  // the end adds 1234560 ticks before the value is cut to 32 bits.
  EXPECT_EQ(GallerySpinDraw::SpinSeed(1798761600LL * 1000000 + 123456), 768710272u);
  // Ten equal weights let the index follow the seed; a wheel with one likely slot would hide a
  // wrong seed.
  const std::vector<int> weights(10, 1);
  auto wheel = Wheel("0", std::vector<int>(10, 1), std::vector<int>(10, 1), std::vector<int>(10, 1), weights);
  std::int64_t now = 1798761600LL * 1000000;
  // The clock reads now by reference, so assigning now below moves the time for the next spin. It
  // is cleared after the loop, before the local goes out of scope.
  GallerySpinDraw::SetLocalClock([&now] { return now; });
  // What a generator seeded at each moment draws first.
  std::vector<int> expected, drawn;
  // This loop finishes before the spins start because both use the one shared generator. A step of
  // 7919 microseconds is 79190 ticks, so every k has a seed of its own.
  for (int k = 0; k < 30; ++k) {
    GalleryUtils::SeedRandom(GallerySpinDraw::SpinSeed(now + k * 7919));
    expected.push_back(GalleryUtils::GetRandomIndex(weights));
  }
  for (int k = 0; k < 30; ++k) {
    // Whatever the generator held before, the spin's own seed decides.
    GalleryUtils::SeedRandom(static_cast<std::uint32_t>(1000 + k));
    now = 1798761600LL * 1000000 + k * 7919;
    drawn.push_back(GallerySpinDraw::Spin(wheel)->Index);
  }
  GallerySpinDraw::SetLocalClock({});
  EXPECT_EQ(drawn, expected);
  // Equal lists would also come out if the seed had no effect and one slot always won, so the
  // draws must cover more than three slots.
  EXPECT_GT(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
}

TEST(GallerySpinWheelTurn, TheWheelTurnsOneWayToTheDrawnSlotAndStopsOnIt) {
  struct Case {
    int slot;
    float target, speed;
  };
  // From slot 1 under the pointer (-36 degrees).
  for (const Case& c : {Case{0, -3960, -2474}, Case{2, -3672, -2186}, Case{1, -3996, -2510}}) {
    SCOPED_TRACE(c.slot);
    SpinWheelTurn turn;
    turn.rotation = -36;
    // PlayGo counts slots from 1, while the drawn index counts from 0.
    turn.PlayGo(c.slot + 1);
    // Slot k rests at k times -36 degrees, and ten full turns are added. Slot 2 lies ahead, so -72
    // - 3600 = -3672. Slot 0 is already passed and is reached at -360, giving -3960. Slot 1 is
    // under the pointer and goes once more round, -396 - 3600 = -3996.
    EXPECT_FLOAT_EQ(turn.targetRotation, c.target);
    EXPECT_FLOAT_EQ(turn.speed, c.speed);
    float last = turn.rotation;
    int frames = 0;
    bool ended = false;
    // The cap makes a turn that never ends fail on the check after the loop instead of hanging the
    // run.
    while (!ended && frames < 1000) {
      ended = turn.Step(1.0f / 60);
      // The angle may only fall, whichever slot was drawn; the small slack takes up float
      // rounding.
      EXPECT_LE(turn.rotation, last + 1e-3f);
      last = turn.rotation;
      ++frames;
    }
    EXPECT_TRUE(ended);
    // The turn takes five seconds at 60 frames a second for near and far slots alike, so the
    // starting speed has to grow with the distance.
    EXPECT_NEAR(frames, 300, 1);
    EXPECT_FLOAT_EQ(turn.rotation, c.target);
  }
  // The next spin starts from the resting angle, modulo 360.
  SpinWheelTurn turn;
  // -3960 is eleven whole turns, so the wheel rests at 0. PlayGo(3) means slot 2, 72 degrees on,
  // plus the ten turns. Without the modulo the old turns would be carried into the new target.
  turn.rotation = -3960;
  turn.PlayGo(3);
  EXPECT_FLOAT_EQ(turn.targetRotation, -72 - 3600);
}

// ---- the windows ----

class GallerySpinWindowsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
  }
  void TearDown() override {
    GallerySpinDraw::SetOfferOpener({});
    GalleryFixture::TearDown();
  }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // The panel on its wheel tab.
  GallerySpinController* OpenWheel() {
    // The wheel is reached as a player reaches it, through the list panel and its tab, because the
    // tests also check the panel's lock and selected row. Callers must check the result for null.
    auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
    EXPECT_TRUE(panel);
    if (!panel) return nullptr;
    Step(2);
    panel->SetSelectedShopType(ST::RotaryTable, 1);
    Step();
    return GallerySpinController::Get();
  }
  // Goes through the button in the layout, so the click wiring is tested along with the handler. A
  // failed ASSERT here ends only this helper, and the calling test goes on.
  static void Press(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    ASSERT_TRUE(t) << path;
    auto* button = t->gameObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(button) << path;
    button->Press();
  }
  // A path that finds no child also gives false, so a false alone does not show that the child
  // exists. The tests pair it with a true for the same path at another moment.
  static bool Active(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveInHierarchy();
  }
  // The first spin group, the one bound as SpinGroups[0]. The closing slash lets a child's path be
  // added directly.
  static constexpr const char* kGroup = "Root/MiddelGroup/SpinGroup1/";
};

TEST_F(GallerySpinWindowsTest, TheWheelAndItsPopUpsBindTheirLayoutsAndAMissingChildIsNamed) {
  // Less than the sample wheel's price of 300, so the spin click further down leads to the offer.
  SetCoins(100);
  auto* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  const GallerySpinView& view = wheel->View();
  EXPECT_TRUE(view.MissingPaths().empty());
  for (const auto& group : view.SpinGroups) {
    EXPECT_TRUE(group.__SpinTextText && group.__PointerGroupRectTransform && group.InfotmationButtonButton);
    EXPECT_TRUE(group.PreviousButtonButton && group.NextButtonButton && group.__FreeButtonButton);
    EXPECT_TRUE(group.__SpinButtonButton && group.__QuantityTextText && group.__SpinButtonSpinTextText);
    for (const auto& place : group.Places) EXPECT_TRUE(place.__TargetPrizeImage && place.__NumberTextText);
  }
  // The slot places and the price are what the bound fields show.
  EXPECT_EQ(view.SpinGroups[0].Places[0].__NumberTextText->text(), "200");
  EXPECT_EQ(view.SpinGroups[0].__QuantityTextText->text(), "300");
  // The information button of any group opens the panel; the bound close button closes the wheel.
  wheel->OnInfoClick();
  ASSERT_TRUE(Open(GallerySpinInformationPanelController::kPath));
  auto* info = UIManager::Instance()->GetUIWindow<GallerySpinInformationPanelController>(
      GallerySpinInformationPanelController::kPath);
  EXPECT_TRUE(info->View().MissingPaths().empty());
  EXPECT_EQ(info->IconsShown(), 3);
  info->View().CloseButtonButton->Press();
  EXPECT_FALSE(Open(GallerySpinInformationPanelController::kPath));
  // A short balance: the offer, whose video button hides without an ad row for its placement.
  wheel->OnSpinClick();
  Step();
  ASSERT_TRUE(Open(GallerySpinADSController::kPath));
  auto* offer = UIManager::Instance()->GetUIWindow<GallerySpinADSController>(GallerySpinADSController::kPath);
  EXPECT_TRUE(offer->View().MissingPaths().empty());
  ASSERT_TRUE(offer->View().ADSLevelButtonButton && offer->View().__NumTextText);
  EXPECT_FALSE(offer->VideoButtonShown());
  offer->View().CloseButtonButton->Press();
  // The offer needs some frames to go away, unlike the information panel and the wheel, which are
  // checked straight after their close.
  Step(30);
  EXPECT_FALSE(Open(GallerySpinADSController::kPath));
  wheel->View().__CloseButtonButton->Press();
  EXPECT_FALSE(Open(GallerySpinController::kPath));

  // A layout without a child fails the binding, naming the path.
  struct Case {
    // Each call binds a new view, so the paths missing from one bind cannot carry over to the
    // next.
    std::function<std::vector<std::string>(engine::Transform*)> bind;
    const char* layout;
    const char* drop;
  };
  const Case cases[] = {
      {[](engine::Transform* r) { GallerySpinView v; v.FindChildren(r, false); return v.MissingPaths(); },
       GallerySpinView::AssetPath4Component, "Root/MiddelGroup/SpinGroup3/RoundnessGroup/RoundnessGroup10"},
      {[](engine::Transform* r) { GallerySpinADSView v; v.FindChildren(r, false); return v.MissingPaths(); },
       GallerySpinADSView::AssetPath4Component, "ROOT/BttonGroup/ADSLevelButton/__NumText"},
      {[](engine::Transform* r) {
         GallerySpinInformationPanelView v;
         v.FindChildren(r, false);
         return v.MissingPaths();
       },
       GallerySpinInformationPanelView::AssetPath4Component, "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    engine::GameObject* copy = engine::Resources::InstantiateLayout(c.layout, nullptr);
    ASSERT_TRUE(copy);
    // Bound whole before the child is dropped, so that whatever is missing afterwards comes from
    // the drop.
    EXPECT_TRUE(c.bind(copy->transform()).empty());
    engine::Transform* dropped = copy->transform()->Find(c.drop);
    ASSERT_TRUE(dropped);
    engine::Destroy(dropped->gameObject());
    Step();
    const auto missing = c.bind(copy->transform());
    ASSERT_FALSE(missing.empty());
    // rfind from position 0 tests for a prefix. Dropping a slot such as RoundnessGroup10 takes its
    // children along, so several paths may be missing, and each must begin with the dropped one.
    for (const auto& path : missing) EXPECT_EQ(path.rfind(c.drop, 0), 0u) << path;
    engine::Destroy(copy);
  }
}

TEST_F(GallerySpinWindowsTest, TheWheelFillsItsSlotsSpinsLockedAndThenShowsTheResult) {
  SetCoins(1000);
  auto* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  engine::Transform* root = wheel->transform();
  // The sample wheel: ten slots, a price of 300.
  const auto* places = wheel->GetCurrentRoundnessGroup();
  ASSERT_TRUE(places && places->size() == 10u);
  EXPECT_EQ((*places)[0]->AmountText(), "200");
  EXPECT_EQ((*places)[7]->AmountText(), "1000");
  EXPECT_EQ((*places)[9]->AmountText(), "10");
  // A wheel of fewer slots leaves the places past its last as they are.
  wheel->Init(Wheel("300", {1, 1}, {2, 2}, {40, 50}, {1, 1}));
  EXPECT_EQ((*places)[0]->AmountText(), "40");
  EXPECT_EQ((*places)[9]->AmountText(), "10") << "places past the wheel are left as they are";
  // Puts the configured wheel back, since the spin below relies on its price of 300 and its
  // rewards.
  wheel->Init(GalleryConfigManager::Instance()->GetRotaryTableConfig(1));
  EXPECT_TRUE(Active(root, std::string(kGroup) + "ButtonGroup/__SpinButton"));
  EXPECT_FALSE(Active(root, std::string(kGroup) + "ButtonGroup/__FreeButton"));

  Press(root, std::string(kGroup) + "ButtonGroup/__SpinButton");
  ASSERT_TRUE(wheel->Result());
  // The prize is granted at the press, before the wheel turns. This fixture fixes no clock, so the
  // drawn slot varies: 1000 - 300 = 700, plus the amount if the prize was coins (item 2).
  EXPECT_EQ(Coins(), 700 + (wheel->Result()->ItemId == 2 ? wheel->Result()->ItemNum : 0));
  EXPECT_TRUE(wheel->IsLockState());
  // While it turns neither button shows, and the price keeps its text.
  EXPECT_FALSE(Active(root, std::string(kGroup) + "ButtonGroup/__SpinButton"));
  EXPECT_FALSE(Active(root, std::string(kGroup) + "ButtonGroup/__FreeButton"));
  EXPECT_EQ(wheel->View().SpinGroups[0].__QuantityTextText->text(), "300");
  auto* panel = GalleryFunctionsListPanelController::GetUIWindow();
  EXPECT_TRUE(panel->IsLockState()) << "the panel stays open while the wheel turns";
  // Both clicks must be ignored under the lock: the window stays open, and no second 300 is taken.
  wheel->OnCloseClick();
  wheel->OnSpinClick();
  EXPECT_TRUE(Open(GallerySpinController::kPath));
  EXPECT_EQ(Coins(), 700 + (wheel->Result()->ItemId == 2 ? wheel->Result()->ItemNum : 0)) << "one spin while locked";
  Step(60);
  {
    // A second in, the wheel has turned far; its amounts stay level (texts are drawn level).
    const std::string place = std::string(kGroup) + "RoundnessGroup/RoundnessGroup2/YellowCell/TargetPrizeGroup/";
    auto corners = [&](const std::string& path) {
      return root->Find(path)->gameObject()->rectTransform()->GetWorldCorners();
    };
    const auto amount = corners(place + "__NumberText");
    // On a level rectangle corners 0 and 1 share their x, and corners 0 and 3 their y. If the text
    // turned with the wheel, both pairs would drift apart.
    EXPECT_NEAR(amount[0].x, amount[1].x, 0.01f) << "the amount is level";
    EXPECT_NEAR(amount[0].y, amount[3].y, 0.01f);
  }
  Step(4 * 60);
  // 60 + 240 frames make up the five seconds of the turn, and the result must still wait for the
  // steps that follow it.
  EXPECT_FALSE(Open(GallerySpinRewardController::kPath));
  Step(90);  // the stop effect and the rewards step
  EXPECT_FALSE(wheel->IsLockState());
  ASSERT_TRUE(Open(GallerySpinRewardController::kPath));
  EXPECT_TRUE(Active(root, std::string(kGroup) + "ButtonGroup/__SpinButton")) << "shown again with the result";
  auto* result = UIManager::Instance()->GetUIWindow<GallerySpinRewardController>(GallerySpinRewardController::kPath);
  // The close counts only from 0.8 s after the result shows.
  heard.clear();
  EventDispatcher::Instance()->AddEventListener("GALLERY_SPIN_CLOSED", [this](BaseEvent& e) { heard.push_back(e.type); });
  // Half a second is still inside the 0.8 s, so this close is ignored. The next 30 frames bring it
  // to at least a full second, and the second close works. The event count of 1 shows that the
  // early click sent nothing.
  Step(30);
  result->OnBtnClose();
  EXPECT_TRUE(Open(GallerySpinRewardController::kPath));
  Step(30);
  result->OnBtnClose();
  Deliver();
  EXPECT_FALSE(Open(GallerySpinRewardController::kPath));
  EXPECT_EQ(Heard("GALLERY_SPIN_CLOSED").size(), 1u);
  // Closing the wheel leaves the panel on its first row.
  panel->SelectedIndex(1);
  wheel->OnCloseClick();
  EXPECT_FALSE(Open(GallerySpinController::kPath));
  // The row was moved to 1 just before, so a 0 here can only come from closing the wheel.
  EXPECT_EQ(panel->SelectedIndex(), 0);
}

TEST_F(GallerySpinWindowsTest, ASwitchLocksUntilTheNewWheelShowsAndItsEndLeavesASpinsLockAlone) {
  SetCoins(1000);
  auto* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  wheel->OnIncreaseSelectedIndex();
  EXPECT_TRUE(wheel->IsLockState());
  // Half a second into the switch: the lock taken by the switch must refuse the spin without
  // charging or opening an offer.
  Step(30);
  wheel->OnSpinClick();
  EXPECT_FALSE(wheel->Result()) << "no spin in the first second of a switch";
  EXPECT_EQ(Coins(), 1000);
  Step(40);  // past the panel's new selection: the new wheel's Init frees it
  EXPECT_FALSE(wheel->IsLockState());
  wheel->OnSpinClick();
  ASSERT_TRUE(wheel->Result());
  EXPECT_TRUE(wheel->IsLockState());
  // 30 + 40 + 80 frames are 2.5 s since the switch was pressed, past its end at 2.3 s. If that end
  // cleared the lock blindly, the wheel could be closed or spun again in mid-turn.
  Step(80);  // the switch ends (2.3 s after its press) while the wheel turns
  EXPECT_TRUE(wheel->IsLockState()) << "the spin keeps its lock";
  wheel->OnIncreaseSelectedIndex();
  wheel->OnCloseClick();
  EXPECT_TRUE(Open(GallerySpinController::kPath));
  // A switch would bring in a new wheel and lose the result, so the result still being there shows
  // that the click was ignored.
  ASSERT_TRUE(wheel->Result()) << "no switch while the wheel turns";
  Step(6 * 60);
  EXPECT_FALSE(wheel->IsLockState());
  EXPECT_TRUE(Open(GallerySpinRewardController::kPath)) << "the spin's result shows";
}

TEST_F(GallerySpinWindowsTest, TheWheelGoesIdleWhenItsOpeningClipEndsButNotWhileItTurns) {
  SetCoins(1000);
  auto* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  engine::Animator* animator = wheel->View().SpinGroups[0].Animator.Get();
  ASSERT_TRUE(animator);
  // The opening clip "GallerySpin" lasts 0.5 s; its end calls End.
  Step(40);
  EXPECT_EQ(animator->CurrentState(), "GallerySpin_loop");
  wheel->OnSpinClick();
  ASSERT_TRUE(wheel->IsLockState());
  EXPECT_EQ(animator->CurrentState(), "GallerySpin");
  Step(40);
  // 40 frames outlast the 0.5 s clip, so End has been called by now, but the five-second turn is
  // still running.
  EXPECT_EQ(animator->CurrentState(), "GallerySpin") << "locked: End leaves the turning wheel's clip";
  Step(6 * 60);
  EXPECT_EQ(animator->CurrentState(), "GallerySpin_loop") << "the rewards step";
}

TEST_F(GallerySpinWindowsTest, AShortBalanceOpensTheOfferWhoseCloseDropsTheSpin) {
  SetCoins(100);
  auto* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  wheel->OnSpinClick();
  Step();
  ASSERT_TRUE(Open(GallerySpinADSController::kPath));
  EXPECT_FALSE(wheel->Result());
  // The lock belongs to a turning wheel; an open offer does not take it.
  EXPECT_FALSE(wheel->IsLockState());
  auto* offer = UIManager::Instance()->GetUIWindow<GallerySpinADSController>(GallerySpinADSController::kPath);
  offer->OnCloseClick();
  Step(30);
  EXPECT_FALSE(Open(GallerySpinADSController::kPath));
  // Closing the offer runs no continuation, so the 100 coins, which the video spin would have
  // taken whole, stay.
  EXPECT_EQ(Coins(), 100);
  EXPECT_FALSE(wheel->Result());
}

TEST_F(GallerySpinWindowsTest, ResultCellsCountNewCardsAndFragmentsOrShowTheItem) {
  auto* window = GallerySpinRewardController::Open();
  ASSERT_TRUE(window);
  GallerySpinModel cards;
  auto card = Configs()->CardConfigs.front();
  // One card three times, as config, owned flag and fragments: two new copies and one owned copy
  // worth 5. Init must group by card and by owned flag, which gives two cells.
  cards.GalleryLotteryModels = std::vector<GalleryLotteryModel>{{card, false, 0}, {card, false, 0}, {card, true, 5}};
  window->Init(cards);
  engine::Transform* content = window->View().ContentTransform.Get();
  ASSERT_TRUE(content);
  ASSERT_EQ(content->ChildCount(), 2);
  auto text = [](engine::Transform* cell, const char* path) {
    return cell->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
  };
  engine::Transform* first = content->GetChild(0);
  engine::Transform* second = content->GetChild(1);
  EXPECT_TRUE(first->Find("__NewCard")->gameObject()->ActiveSelf());
  EXPECT_FALSE(first->Find("__OldCard")->gameObject()->ActiveSelf());
  EXPECT_EQ(text(first, "__NewCard/__cardText"), "X2");
  EXPECT_FALSE(second->Find("__NewCard")->gameObject()->ActiveSelf());
  // The owned cell shows the fragments, 5, and not the number of cards, which is 1.
  EXPECT_EQ(text(second, "__OldCard/__cardText"), "X5");
  window->CloseWindowWithinUIMgr(true, false);

  struct Case {
    int rewardId, num;
    const char* shown;
  };
  // Item 2 shows its plain count. Item 4 is a length of time in seconds: 3600 shows as 1 hour and
  // 1800 as 30 minutes. Only part of the text is compared, since the label may hold more than the
  // number.
  for (const Case& c : {Case{2, 500, "x500"}, Case{4, 3600, "1"}, Case{4, 1800, "30"}}) {
    SCOPED_TRACE(c.shown);
    auto* cell = GallerySpinRewardCellController::Create(UIRoot::Instance()->mRoot.Get()->transform(), "icon_coin",
                                                         c.rewardId, c.num);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->CellMode(), GallerySpinRewardCellController::Mode::Item);
    EXPECT_TRUE(cell->HasCloseAction());
    EXPECT_NE(text(cell->transform(), "__item/__itemText").find(c.shown), std::string::npos)
        << text(cell->transform(), "__item/__itemText");
    engine::Destroy(cell->gameObject());
  }
}

TEST_F(GallerySpinWindowsTest, TheInformationPanelShowsOneIconPerDistinctReward) {
  auto wheel = Configs()->GetRotaryTableConfig(1);
  ASSERT_TRUE(wheel);
  auto* panel = UIManager::Instance()->OpenWindow<GallerySpinInformationPanelController>(
      GallerySpinInformationPanelController::kPath, UIWindowType::PopupTip, {std::any(wheel), std::any()});
  ASSERT_TRUE(panel);
  // Rewards 2, 21, 1 in the sample wheel's eight slots.
  EXPECT_EQ(panel->IconsShown(), 3);
  // Ten slots of the same item with amounts from 1 to 10: the icons are told apart by reward and
  // not by amount, so one is left.
  auto same = Wheel("0", std::vector<int>(10, 1), std::vector<int>(10, 2), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                    std::vector<int>(10, 1));
  // The first panel is closed before the same path is opened again, so that the second count comes
  // from the new wheel.
  panel->CloseWindowWithinUIMgr(true, false);
  panel = UIManager::Instance()->OpenWindow<GallerySpinInformationPanelController>(
      GallerySpinInformationPanelController::kPath, UIWindowType::PopupTip, {std::any(same)});
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->IconsShown(), 1);
}

TEST_F(GallerySpinWindowsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  using testsupport::WindowOn;
  // Each row holds a name, the window to open, the child to drop and the paths then expected as
  // missing. The offer's number text is listed twice because the comparison expects one entry for
  // each failed lookup of that path.
  const std::vector<testsupport::WindowCase> cases = {
      {"GallerySpin", WindowOn<GallerySpinController>("UI/GallerySpin/GallerySpin"), "Root/MiddelGroup/Effect",
       {"Root/MiddelGroup/Effect"}},
      {"GallerySpinADS", WindowOn<GallerySpinADSController>("UI/GallerySpin/GallerySpinADS"),
       "ROOT/BttonGroup/ADSLevelButton/__NumText",
       {"ROOT/BttonGroup/ADSLevelButton/__NumText", "ROOT/BttonGroup/ADSLevelButton/__NumText"}},
      {"GallerySpinInformationPanel",
       WindowOn<GallerySpinInformationPanelController>("UI/GallerySpin/GallerySpinInformationPanel"),
       "Root/BackgroundImage/InformationText", {"Root/BackgroundImage/InformationText"}},
      {"GallerySpinReward", WindowOn<GallerySpinRewardController>("UI/GallerySpin/GallerySpinReward"),
       "GallerySpinReward/RewardGroup/Viewport/Content", {"GallerySpinReward/RewardGroup/Viewport/Content"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace GallerySpinTest_ns
