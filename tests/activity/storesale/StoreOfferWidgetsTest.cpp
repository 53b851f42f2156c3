// The store offers' smaller pieces: the new-player marks on a pack cell and
// the shop button's reminder, the store sale notices' info tip, the
// operations events of the sale windows and buttons, and the host that
// empties itself after store-sale refreshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../offers/OfferTestSupport.h"
#include "activity/storesale/StoreSaleNoticeWindows.h"
#include "activity/storesale/StoreSaleWindows.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "app/AtlasUtils.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/store/cells/StoreCellText.h"
#include "economy/store/cells/StorePurchaseItemNewController.h"
#include "ui/views/StorePurchaseItemNewView.h"
#include "config/WorldConfig.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "protocol/shop.proto.h"
#include "support/engine/WorldTest.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/widgets/RedPointController.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

namespace StoreOfferWidgetsTest {
namespace {

using namespace offertest;
using Corvane::StoreSaleModel;
namespace Protocol = CorvaneKit::Network::API::Protocol;

// Fixture for the tests below. The game's singletons are driven directly and their results read
// back from live windows, layouts and the analytics queue. Time has two separate parts: the clocks
// `device` and `server`, in milliseconds, which a test moves by hand, and the frames run by Step,
// which advance tweens, timers and the event bus. A test about time left therefore usually needs
// both: move the clock, then step so the text is written again.
class WidgetsTest : public OfferTest {
 protected:
  // The base set-up runs first, then what these tests add to it. Without the configs, expectations
  // on literal words, such as "Buy 2 packs and get 3 spins.", have no text to match, and the red
  // point center is initialised before a badge registers its key.
  void SetUp() override {
    OfferTest::SetUp();
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();  // the English texts
    RedPointCenter::Instance()->Init();
  }
  // One frame is 1/60 s, so Step(60) is one second of tweens and Step(30) half of one. A single
  // frame is enough for the bus to deliver what was queued and for destroyed objects to go.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Step(1.0 / 60);
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    auto* t = root ? root->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The root must not be null and the child must carry a Button; callers assert their window
  // first. The ASSERT here returns from this helper alone, so after a missing path the calling
  // test runs on with nothing pressed.
  static void Press(engine::Transform* root, const std::string& path) {
    auto* t = root->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::Button>()->Press();
  }
  // The new-player offer running: the starter pack timed out, nothing paid.
  void StartNewChef() {
    // The end time is zeroed because a test may have left a past one: the shop button test sets it
    // to `device - 1` before it calls this. The starter pack has to be timed out first, as
    // CheckIfCanOpen is asked right after.
    TimeOutStarterPack();
    Cook().NewChefEndTime = 0;
    ASSERT_TRUE(Corvane::NewChefModel::Instance().CheckIfCanOpen());
  }
  // Feeds the model a reply holding one sale, "ins-7" on shop item 2. d1 and d2 are the kind's two
  // numbers: for BUY_GET_SPIN, 2 and 3 read as buy 2, get 3. The sale began 1000 ms before the
  // server's now and ends `endOffset` ms after it, a full day by default. The sum is made in
  // signed arithmetic, so a negative offset gives an end already past.
  void ApplySale(const std::string& type, int d1, int d2, int64_t endOffset = kDayMs) {
    Protocol::SGetShopConfig reply;
    auto* r = reply.add_shop_sale_configs();
    r->set_shop_item_id(2);
    r->set_shop_sale_ins_id("ins-7");
    r->set_shop_sale_type(type);
    r->set_shop_sale_data1(d1);
    r->set_shop_sale_data2(d2);
    r->set_start_time(server - 1000);
    r->set_end_time(static_cast<uint64_t>(static_cast<int64_t>(server) + endOffset));
    r->set_display_style(1);
    StoreSaleModel::Instance().ParseActivityServerData(reply);
  }
  // The store-sale operations events sent so far: action and data2 by event id.
  static std::vector<std::string> StoreSaleOps() {
    // Entries keep the queue's order and read id:action:data1:data2, for example
    // "ins-7:30:lobby:BuyGetFree". Other operations events are filtered out by their type, so a
    // caller can compare the whole vector, which checks order and count together.
    std::vector<std::string> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 19)
        out.push_back(m.ops_event().event_id() + ":" + std::to_string(m.ops_event().event_action()) + ":" +
                      m.ops_event().data1() + ":" + m.ops_event().data2());
    return out;
  }
};

// Data1 of the last game event of that type sent, "<none>" when none was.
std::string LastGameEventData1(int type) {
  std::string data1 = "<none>";
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_game_event() && static_cast<int>(m.game_event().game_event_type()) == type) data1 = m.game_event().data1();
  return data1;
}

// Follows a purchase from the pop to the reward: the dialog opens and reports the level, its
// button fills the purchase's analytics fields, and the reward then closes the window, sends the
// sale update and queues the monetization events.
TEST_F(WidgetsTest, StarterPackWindowPopsBuysAndClosesBeforeTheSaleUpdate) {
  using Corvane::StarterPackController;
  auto* ui = Corvane::UIManager::Instance();
  // A world of one map with no rounds (its recommended next level is -1).
  auto worldRow = std::make_shared<Corvane::Config::WorldConfig>();
  // The id has to match the EnterWorld(1) call below, which comes after the rows are swapped so
  // that the world is entered against this single row.
  worldRow->WorldId = 1;
  auto& worlds = *Corvane::WorldConfigManager::Instance();
  // A copy of the shared rows, since the config manager is a singleton and outlives this test.
  const auto keptWorlds = worlds.WorldConfigs;
  worlds.WorldConfigs = Corvane::Config::Rows<Corvane::Config::WorldConfig>{worldRow};
  // Scope guard: its destructor puts the rows back even when an ASSERT returns early. It is
  // declared after the locals its lambda captures by reference, so it is destroyed before them.
  struct Restore {
    std::function<void()> run;
    ~Restore() { run(); }
  } restore{[&] { worlds.WorldConfigs = keptWorlds; }};
  ClientMgr::Instance()->EnterWorld(1);
  auto world = ClientMgr::Instance()->WorldModel();
  ASSERT_TRUE(world);
  // Set before the dialog opens, because the pop event reads the current level at that moment.
  ClientMgr::Instance()->CurrLevelId = 1042;
  ASSERT_TRUE(Corvane::StarterPackModel::Instance().TryOpenDialog(false));
  EXPECT_EQ(LastGameEventData1(154), "1042") << "the pop tells the current level";
  auto* window = ui->GetUIWindow<StarterPackController>(StarterPackController::kPath);
  ASSERT_NE(window, nullptr);
  engine::Transform* panel = window->transform()->Find("SpecialOffer");
  ASSERT_NE(panel, nullptr);
  // Taken before the first frame, while the panel still has the tween's starting scale; after a
  // second of frames it must be larger.
  const float opening = panel->LocalScale().x;
  Step(60);
  EXPECT_LT(opening, panel->LocalScale().x) << "the panel grows in with the open tween";

  // Ten seconds on the device clock. The purchase's data2 is the seconds left of the pack's
  // 172800, so it must read 172790; the 60 frames stepped above add nothing to that.
  device += 10'000;
  Press(window->transform(), "SpecialOffer/Button");
  EXPECT_EQ(Corvane::StoreUIModel::Instance()->IAPBIPara().data1, std::to_string(world->GetRecommendedNextLevel()))
      << "the purchase names the recommended next level";
  EXPECT_EQ(Corvane::StoreUIModel::Instance()->IAPBIPara().data2, std::to_string(172800 - 10));

  // The bought pack: the window is closed but kept, before the offers hear of the sale's change.
  bool openAtUpdate = true;
  // The flag starts as true, so the check below fails both when the window is still open at the
  // update and when the update never arrives. The listener captures locals by reference and is
  // therefore removed by its token once the event has been delivered.
  auto token = EventDispatcher::Instance()->AddEventListener(
      "SALE_UPDATE", [&](BaseEvent&) { openAtUpdate = ui->IsWindowOpen(StarterPackController::kPath); });
  // The queue still holds the events of the pop and the button press; remembering its length lets
  // the loop below look at what the reward adds.
  const std::size_t before = testsupport::QueuedRm9Events().size();
  auto row = Corvane::StoreUIModel::GetShopConfigById(7);
  ASSERT_TRUE(row);
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "starter-9");
  Step();  // the bus delivers its queue
  EventDispatcher::Instance()->RemoveEventListener("SALE_UPDATE", token);
  EXPECT_FALSE(openAtUpdate);
  // The same pointer as before the purchase: buying hides the window for later use, while the
  // close button, tested next, destroys it.
  EXPECT_EQ(ui->GetUIWindow<StarterPackController>(StarterPackController::kPath), window) << "kept, not destroyed";
  // One monetization event per entry after the diamonds (group 0: 500 coins, 2 of item 11).
  std::vector<uint32_t> amounts;
  const auto queued = testsupport::QueuedRm9Events();
  // Filtered by the transaction id as well as by position, so other events queued by the reward
  // don't count. Comparing the vectors checks the number of entries and their order too.
  for (std::size_t i = before; i < queued.size(); ++i)
    if (queued[i].has_monetization_i_a_p_event() && queued[i].monetization_i_a_p_event().transction_id() == "starter-9")
      amounts.push_back(static_cast<uint32_t>(queued[i].monetization_i_a_p_event().reward_amount()));
  EXPECT_EQ(amounts, (std::vector<uint32_t>{500, 2}));
}

// The close button's path, in contrast to the purchase's: a tween runs first, and then the window
// is gone from the UI manager altogether, not just closed.
TEST_F(WidgetsTest, StarterPackCloseButtonTweensOutThenDestroysTheWindow) {
  using Corvane::StarterPackController;
  auto* ui = Corvane::UIManager::Instance();
  ASSERT_TRUE(Corvane::StarterPackModel::Instance().TryOpenDialog(false));
  // A second of frames lets the open tween finish before the close button is pressed.
  Step(60);
  auto* window = ui->GetUIWindow<StarterPackController>(StarterPackController::kPath);
  ASSERT_NE(window, nullptr);
  Press(window->transform(), "SpecialOffer/close");
  EXPECT_TRUE(ui->IsWindowOpen(StarterPackController::kPath)) << "open while the close tween runs";
  Step(120);
  EXPECT_FALSE(ui->IsWindowOpen(StarterPackController::kPath));
  EXPECT_EQ(ui->GetUIWindow<StarterPackController>(StarterPackController::kPath), nullptr);
}

// The lobby button counts from the begin that GetPackBeginTime stamps: a
// pack chosen but not begun begins when the button first shows it.
TEST_F(WidgetsTest, TheStarterPackButtonBeginsAChosenPackAndShowsItsTimeLeft) {
  // A selected id with a begin time of 0 is the state of a pack that is chosen but not begun.
  // Creating the button is what stamps the begin, from the device clock and stored as ticks.
  Cook().StarterPackSelectId = 1;
  ASSERT_EQ(Cook().StarterPackBeginTime(), 0);
  auto* button = Corvane::StarterPackButtonController::Create(engine::GameObject::Create("List")->transform());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Cook().StarterPackBeginTime(), Corvane::Offers::TicksOfMs(device));
  ASSERT_NE(button->view.Text.Get(), nullptr) << "the time text is a localized text";
  EXPECT_EQ(button->view.Text->GetText(), "00:00:00") << "no second elapsed yet: the left time is the elapsed one";
  // One hour passes on the device clock: 172800 - 3600 = 169200 seconds, which is 47:00:00. The 70
  // frames after it are about 1.17 s, so a text rewritten once a second has had its turn.
  device += 3600 * 1000;
  Step(70);
  EXPECT_EQ(button->view.Text->GetText(), "47:00:00") << "the shipped record's 172800 seconds less an hour";
}

// The slot map holds the layout's four slots; the chosen record's rewards
// (group 0's, replaced here) fill them in order, unlimited energy in minutes,
// and the slot past the rewards stays hidden.
TEST_F(WidgetsTest, StarterPackSlotMapShowsTheChosenRecordsRewards) {
  using Corvane::StarterPackController;
  auto& groups = *Corvane::GameConfigManager::Instance()->IAPUserGroupConfigs;
  // Items and counts pair up by index: 100 of item 1, 3600 of item 4 and 500 of item 2. Both lists
  // are replaced before the dialog opens, as the slots are filled from them. Item 4 is the
  // unlimited energy, whose count is in seconds: 3600 / 60 shows as 60 minutes.
  groups.front()->RewardItemList = std::vector<int>{1, 4, 2};
  groups.front()->RewardItemCountList = std::vector<int>{100, 3600, 500};
  ASSERT_TRUE(Corvane::StarterPackModel::Instance().TryOpenDialog(false));
  auto* window = Corvane::UIManager::Instance()->GetUIWindow<StarterPackController>(StarterPackController::kPath);
  ASSERT_NE(window, nullptr);
  // The map is keyed from 1, not 0, in step with the reward1 to reward4 names of the layout. The
  // size is asserted first because `at` throws on a missing key.
  ASSERT_EQ(window->Rewards.size(), 4u);
  // The unit's suffix comes from the text table, so the expected string follows the same
  // localization as the slot.
  const std::string minutes = Corvane::LocalizationManager::Instance().GetLocalizedString("&key.UI_common_time_m");
  struct Slot {
    int k;
    const char* path;
    bool shown;
    std::string text;
    const char* sprite;
  } slots[] = {{1, "SpecialOffer/reward1", true, "100", "icon_gem"},
               {2, "SpecialOffer/goods/reward2", true, "60" + minutes, "icon_infinity_energy"},
               {3, "SpecialOffer/goods/reward3", true, "500", "icon_coin_world1"},
               {4, "SpecialOffer/goods/reward4", false, "", ""}};
  for (const Slot& s : slots) {
    const auto& slot = window->Rewards.at(s.k);
    // Item1 is the slot's transform, Item2 its image and Item3 its text. A hidden slot must have
    // all three bound as well; only its contents go unchecked, since there is no reward to fill
    // it.
    ASSERT_TRUE(slot.Item1 && slot.Item2 && slot.Item3) << s.k;
    EXPECT_EQ(slot.Item1.Get(), window->transform()->Find(s.path)) << s.k;
    EXPECT_EQ(slot.Item1->gameObject()->ActiveSelf(), s.shown) << s.k;
    if (!s.shown) continue;
    EXPECT_EQ(slot.Item3->GetText(), s.text) << s.k;
    EXPECT_EQ(slot.Item2->SpriteName(), s.sprite) << s.k;
  }
}

// Each window and the lobby button bind their layout through a declared
// view: a layout lacking a child logs the layout and the path, and the
// window still opens with what it has.
TEST_F(WidgetsTest, StoreOfferWindowsNameTheLayoutAndPathTheyLack) {
  auto* ui = Corvane::UIManager::Instance();
  // Removes the child at `path` (names separated by "/") from a layout's JSON.
  auto without = [](const std::string& resource, const std::string& path) {
    // Parsed afresh from the resource's own text on each call, so the edit is made on a private
    // copy and reaches the game only through WriteResource.
    auto json = nlohmann::json::parse(*engine::Resources::ReadUncached(resource));
    // A cursor into `json`, not a copy: moving it down the tree and erasing there changes the
    // document that is returned. For "SpecialOffer/goods/reward4/Text" it steps down three levels
    // and erases Text from the children of reward4.
    nlohmann::json* node = &json;
    std::string rest = path;
    while (true) {
      const auto slash = rest.find('/');
      const std::string name = rest.substr(0, slash);
      // On a node without children this inserts a null entry, whose begin equals its end, so the
      // search below finds nothing.
      auto& children = (*node)["children"];
      auto it = std::find_if(children.begin(), children.end(),
                             [&](const nlohmann::json& c) { return c.value("name", "") == name; });
      // A null result means the path isn't in the layout. The caller asserts on it, since
      // otherwise a renamed child would leave the layout whole and the test would wait for a
      // message that cannot come.
      if (it == children.end()) return nlohmann::json();
      if (slash == std::string::npos) {
        children.erase(it);
        return json;
      }
      node = &*it;
      rest = rest.substr(slash + 1);
    }
  };
  struct Case {
    const char* resource;
    const char* lacking;
    const char* layoutName;
    std::function<engine::Component*()> open;
  } cases[] = {
      {"UI/Common/StarterPack", "SpecialOffer/goods/reward4/Text", "StarterPack",
       [&]() -> engine::Component* {
         Corvane::StarterPackModel::Instance().TryOpenDialog(false);
         return ui->GetUIWindow<Corvane::StarterPackController>(Corvane::StarterPackController::kPath);
       }},
      {"UI/Common/StarterPackButton", "Text", "StarterPackButton",
       [&]() -> engine::Component* {
         return Corvane::StarterPackButtonController::Create(engine::GameObject::Create("List")->transform());
       }},
      {"UI/Common/SaleReward", "Content", "SaleReward",
       [&]() -> engine::Component* {
         return ui->OpenWindow<Corvane::SaleRewardController>(Corvane::SaleRewardController::kPath,
                                                              Corvane::UIWindowType::Fixed);
       }},
      {"UI/Common/Promo", "Promotion/Play", "Promo",
       [&]() -> engine::Component* {
         return ui->OpenWindow<Corvane::PromoController>(Corvane::PromoController::kPath,
                                                         Corvane::UIWindowType::PopupTip);
       }},
  };
  for (const Case& c : cases) {
    auto broken = without(c.resource, c.lacking);
    ASSERT_FALSE(broken.is_null()) << c.resource << " has no " << c.lacking;
    // The broken layout has to be in place before the window is opened, because the binding
    // happens during the open.
    WriteResource(c.resource, broken);
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    auto previous = engine::Debug::Handler();
    // The capturing handler is installed for the open alone and the previous one is put back
    // before the checks, so the captured entries belong to this layout and later output goes where
    // it did before.
    engine::Debug::SetHandler(log);
    engine::Component* opened = c.open();
    engine::Debug::SetHandler(previous);
    EXPECT_NE(opened, nullptr) << c.resource;
    const std::string expected = std::string("layout \"") + c.layoutName + "\" lacks \"" + c.lacking + "\"";
    EXPECT_TRUE(log->Contains(expected)) << expected;
    // Counts the messages of this kind whatever path they name. Exactly one shows that the missing
    // child didn't make the binding give up on the children that are present.
    const auto named = std::count_if(log->entries.begin(), log->entries.end(),
                                     [](const auto& e) { return e.second.find(" lacks ") != std::string::npos; });
    EXPECT_EQ(named, 1) << c.resource << ": only the lacking child is named";
  }
}

// Marks are children of the reminder root, one per display type: a repeated Show reuses the mark,
// hiding deactivates it, and a change of type hides the old mark and adds one of the other kind.
TEST_F(WidgetsTest, PackMarksFollowTheOfferAndItsDisplayType) {
  StartNewChef();
  auto* cell = engine::GameObject::Create("ReminderRoot")->transform();
  auto row = Corvane::GameConfigManager::Instance()->GetShopConfig(2);
  ASSERT_TRUE(row);
  Corvane::NewChefMarks::Show(cell, 2, true);
  Corvane::NewChefMarks::Show(cell, 2, true);  // kept, not made twice
  ASSERT_EQ(cell->ChildCount(), 1);
  auto* mark = cell->GetChild(0);
  EXPECT_NE(mark->gameObject()->GetComponent<Corvane::NewChefDoubleStorePurchaseItemRoot>(), nullptr);
  EXPECT_TRUE(mark->gameObject()->ActiveSelf());
  // The amount is widened before it is doubled, so a large pack can't overflow an int. The "now"
  // number is the doubled amount and the "original" number the plain one.
  EXPECT_EQ(TextAt(mark, "__PriceGroup/__nowGemNumber"), Corvane::StoreCellText::N0(int64_t{row->Amount()} * 2));
  EXPECT_EQ(TextAt(mark, "__PriceGroup/__originalGemNumber"), Corvane::StoreCellText::N0(row->Amount()));
  // Hiding keeps the object, which is why `mark` may still be read here and after the type
  // changes.
  Corvane::NewChefMarks::Show(cell, 2, false);
  EXPECT_FALSE(mark->gameObject()->ActiveSelf());

  // Different limits in the first row: the random type, whose button tells the pack's range.
  (*Corvane::GameConfigManager::Instance()->NewChefConfigs)[0]->UpLimit = 130;
  Corvane::NewChefMarks::Show(cell, 3, true);
  // Two children, as the double mark stays in place, inactive, beside the new random one.
  ASSERT_EQ(cell->ChildCount(), 2);
  EXPECT_FALSE(mark->gameObject()->ActiveSelf());
  auto* random = cell->GetChild(1);
  ASSERT_NE(random->gameObject()->GetComponent<Corvane::NewChefRandomStorePurchaseItemRoot>(), nullptr);
  Press(random, "Root/Button");
  auto* tip = Corvane::UIManager::Instance()->GetUIWindow<Corvane::TipBoxController>(
      Corvane::NewChefRandomStorePurchaseItemRoot::kTipPath);
  ASSERT_NE(tip, nullptr);
  EXPECT_NE(tip->MsgText->text().find("100 to 300"), std::string::npos) << tip->MsgText->text();

  // A cell's refresh destroys its marks and asks again in the same frame: a fresh mark.
  for (int i = 0; i < cell->ChildCount(); ++i) engine::Destroy(cell->GetChild(i)->gameObject());
  // Destroyed objects remain children until the frame ends, so Show meets marks that are about to
  // go. If it reused one of them, the step below would leave the cell with none; a count of 1
  // shows that it made a new one.
  Corvane::NewChefMarks::Show(cell, 3, true);
  Step();
  ASSERT_EQ(cell->ChildCount(), 1);
  EXPECT_NE(cell->GetChild(0)->gameObject()->GetComponent<Corvane::NewChefRandomStorePurchaseItemRoot>(), nullptr);
}

// Covers both sides of the condition on two separate buttons: an offer that has ended adds no
// child, and a running one adds a badge whose key is also raised to 1 in the red point center.
TEST_F(WidgetsTest, ShopButtonReminderOnlyWhileTheOfferIsOpen) {
  auto* closed = engine::GameObject::Create("ShopButton")->transform();
  // An end time one millisecond in the past is the nearest state to "just over". StartNewChef
  // below clears it again.
  Cook().NewChefEndTime = device - 1;
  TimeOutStarterPack();
  Corvane::NewChefMarks::TryAddRedPoint(closed);
  EXPECT_EQ(closed->ChildCount(), 0);

  StartNewChef();
  auto* button = engine::GameObject::Create("ShopButton")->transform();
  Corvane::NewChefMarks::TryAddRedPoint(button);
  ASSERT_EQ(button->ChildCount(), 1);
  auto* badge = button->GetChild(0)->gameObject()->GetComponent<RedPointController>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->RedPointKey, "storeNewChef");
  EXPECT_EQ(RedPointCenter::Instance()->Get("storeNewChef"), 1);
}

// The tip's text is built from the sale's own numbers, 2 and 3 here, and needs the sale to be open
// at the moment of the press, not merely when the notice was opened.
TEST_F(WidgetsTest, NoticeInfoTipShowsTheOpenSalesDescriptionOnly) {
  EndChain();
  ApplySale("BUY_GET_SPIN", 2, 3);
  // The coupon is claimed through the model here, before the notice is asked for; the operations
  // events test takes the longer way through the coupon window's button.
  StoreSaleModel::Instance().ClaimAllShopItemCoupon();
  ASSERT_TRUE(StoreSaleModel::Instance().TryOpenNoticeDialog(Corvane::StoreSaleGemType::BuyGetSpin, true));
  auto* notice = Corvane::UIManager::Instance()->GetUIWindow<Corvane::StoreSaleNoticeController>(
      "Common/StoreSaleBuyGetSpinNotice");
  ASSERT_NE(notice, nullptr);
  Press(notice->transform(), "Root/BottomGroup/InfoButton");
  auto* tip = Corvane::UIManager::Instance()->GetUIWindow<Corvane::TipBoxController>(Corvane::TipBoxController::kPath);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->MsgText->text(), "Buy 2 packs and get 3 spins.");
  // The first tip is closed before the second press; otherwise it would still be found open below
  // and be mistaken for a new one.
  Corvane::UIManager::Instance()->CloseWindow(Corvane::TipBoxController::kPath, true);
  Step();

  // The sale ends one day after its start here, so two days put the server clock well past the
  // end.
  server += 2 * kDayMs;  // the sale is over while its notice stays open
  Press(notice->transform(), "Root/BottomGroup/InfoButton");
  auto* later = Corvane::UIManager::Instance()->GetUIWindow<Corvane::TipBoxController>(Corvane::TipBoxController::kPath);
  // Accepts either outcome of a closed tip: a window that is gone or one that is kept but not
  // open.
  EXPECT_TRUE(!later || !later->mIsOpen);
}

// The steps run in the order a player meets them, and the order matters: the events are compared
// as one list, so a missing, repeated or extra store-sale event fails the test.
TEST_F(WidgetsTest, StoreSaleWindowsAndButtonSendTheirOperationsEvents) {
  EndChain();
  ApplySale("BUY_GET_FREE", 1, 1);
  auto& model = StoreSaleModel::Instance();
  // Coupon, then its claim; then the notice and its check button; then the lobby button.
  ASSERT_TRUE(model.TryOpenStoreGemDiscountGetCouponDialog(true));
  auto* coupon = Corvane::UIManager::Instance()->GetUIWindow<Corvane::StoreSaleGetCouponController>(
      "Common/StoreSaleBuyGetFreeGetCoupon");
  ASSERT_NE(coupon, nullptr);
  Press(coupon->transform(), "Floor/Image/Mail_content/Button");
  Step();
  ASSERT_TRUE(model.TryOpenNoticeDialog(Corvane::StoreSaleGemType::BuyGetFree, true));
  auto* notice = Corvane::UIManager::Instance()->GetUIWindow<Corvane::StoreSaleNoticeController>(
      "Common/StoreSaleBuyGetFreeNotice");
  ASSERT_NE(notice, nullptr);
  Press(notice->transform(), "Root/CheckButton");
  Step();
  auto* list = engine::GameObject::Create("List")->transform();
  ASSERT_NE(Corvane::StoreSaleButtonController::Create(list), nullptr);
  // In the order of the steps above: 30 for the coupon shown, 31 for its claim, 1 for the notice
  // shown, 2 for its check button and 0 for the lobby button.
  const std::vector<std::string> expected{"ins-7:30:lobby:BuyGetFree", "ins-7:31:lobby:BuyGetFree",
                                          "ins-7:1:lobby:BuyGetFree", "ins-7:2:lobby:BuyGetFree",
                                          "ins-7:0:lobby:BuyGetFree"};
  EXPECT_EQ(StoreSaleOps(), expected);
}

// A notice stays open while its close animation plays, so its window is checked twice: right after
// the press, with no frame run, and a second later.
TEST_F(WidgetsTest, NoticesDressTheirChefAndCloseAfterTheirCloseAnimation) {
  EndChain();
  ApplySale("BUY_GET_FREE", 1, 1);
  StoreSaleModel::Instance().ClaimAllShopItemCoupon();
  auto& ui = *Corvane::UIManager::Instance();
  const char* path = "Common/StoreSaleBuyGetFreeNotice";
  ASSERT_TRUE(StoreSaleModel::Instance().TryOpenNoticeDialog(Corvane::StoreSaleGemType::BuyGetFree, true));
  auto* notice = ui.GetUIWindow<Corvane::StoreSaleNoticeController>(path);
  ASSERT_NE(notice, nullptr);
  engine::Transform* chef = notice->transform()->Find("Root/Chef");
  ASSERT_NE(chef, nullptr);
  EXPECT_NE(chef->gameObject()->GetComponent<::ChefAvatar>(), nullptr) << "the chef wears the player's skin";
  Press(notice->transform(), "Root/CloseButton");
  Press(notice->transform(), "Root/CloseButton");  // a second tap while it closes does nothing more
  EXPECT_TRUE(ui.IsWindowOpen(path)) << "the close animation plays first";
  Step(60);
  EXPECT_FALSE(ui.IsWindowOpen(path));
}

// The host clears its children on its first frame and after either of two refresh events, but not
// on ordinary frames.
TEST_F(WidgetsTest, StoreSaleButtonHostEmptiesItselfAtTheEndOfARefreshFrame) {
  auto* host = engine::GameObject::Create("Host");
  // This child is there before the controller is added, so its disappearance shows that the first
  // reload clears what the host already held.
  engine::GameObject::Create("Old")->transform()->SetParent(host->transform());
  host->AddComponent<Corvane::StoreSaleButtonListController>();
  Step();
  EXPECT_EQ(host->transform()->ChildCount(), 0);  // its first reload
  for (const char* event : {"STORE_SALE_UPDATE", "REFRESH_PURCHASE_STORE"}) {
    engine::GameObject::Create("Button")->transform()->SetParent(host->transform());
    // A frame without an event comes first: the child must survive it, which shows that the
    // clearing below is caused by the event and doesn't happen each frame.
    Step();
    EXPECT_EQ(host->transform()->ChildCount(), 1) << event;
    if (std::string(event) == "STORE_SALE_UPDATE")
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<StoreSaleUpdateEvent>());
    else
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshPurchaseStoreEvent>());
    // One frame covers both the bus delivering the event and the host emptying itself at that
    // frame's end.
    Step();
    EXPECT_EQ(host->transform()->ChildCount(), 0) << event;
  }
  // The store window's layout carries one.
  engine::GameObject* store = engine::Resources::InstantiateLayout("UI/Common/StoreUINew", nullptr);
  ASSERT_NE(store, nullptr);
  engine::Transform* placed = store->transform()->Find("Store/StoreSaleButtonList");
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed->gameObject()->GetComponent<Corvane::StoreSaleButtonListController>(), nullptr);
}

// Each sale kind has its own notice and coupon controller on its own layout;
// the bonus-multiples sale has no coupon and an ordinary pack neither.
TEST_F(WidgetsTest, EachSaleKindOpensItsOwnNoticeAndCouponController) {
  using namespace Corvane;
  using Type = StoreSaleGemType;
  auto& ui = *UIManager::Instance();
  struct Case {
    Type type;
    const char* notice;
    const char* coupon;  // null: none
    std::function<bool()> noticeIsOwn, couponIsOwn;
  };
  const Case cases[] = {
      {Type::HandselMultiples, StoreSaleHandselMultiplesNoticeController::kPath, nullptr,
       [&] { return ui.GetUIWindow<StoreSaleHandselMultiplesNoticeController>(StoreSaleHandselMultiplesNoticeController::kPath); },
       {}},
      {Type::SecondDiscount, StoreSaleSecondDiscountNoticeController::kPath, StoreSaleSecondDiscountGetCouponController::kPath,
       [&] { return ui.GetUIWindow<StoreSaleSecondDiscountNoticeController>(StoreSaleSecondDiscountNoticeController::kPath); },
       [&] { return ui.GetUIWindow<StoreSaleSecondDiscountGetCouponController>(StoreSaleSecondDiscountGetCouponController::kPath); }},
      {Type::BuyGetFree, StoreSaleBuyGetFreeNoticeController::kPath, StoreSaleBuyGetFreeGetCouponController::kPath,
       [&] { return ui.GetUIWindow<StoreSaleBuyGetFreeNoticeController>(StoreSaleBuyGetFreeNoticeController::kPath); },
       [&] { return ui.GetUIWindow<StoreSaleBuyGetFreeGetCouponController>(StoreSaleBuyGetFreeGetCouponController::kPath); }},
      {Type::BuyGetSpin, StoreSaleBuyGetSpinNoticeController::kPath, StoreSaleBuyGetSpinGetCouponController::kPath,
       [&] { return ui.GetUIWindow<StoreSaleBuyGetSpinNoticeController>(StoreSaleBuyGetSpinNoticeController::kPath); },
       [&] { return ui.GetUIWindow<StoreSaleBuyGetSpinGetCouponController>(StoreSaleBuyGetSpinGetCouponController::kPath); }},
  };
  // Built by hand and passed straight to Open, so no server reply, claim or sale time is involved
  // and the kind alone decides which window appears.
  StoreSaleConfigModel entry;
  entry.StoreSaleInsId = "k";
  entry.ShopItemId = 2;
  for (const Case& c : cases) {
    entry.RawType = c.type;
    EXPECT_TRUE(StoreSaleNoticeController::Open(c.type, entry)) << c.notice;
    EXPECT_TRUE(c.noticeIsOwn()) << c.notice;
    // Open must return true exactly for the kinds that have a coupon. HandselMultiples has a null
    // path in the table, so false is expected there.
    EXPECT_EQ(StoreSaleGetCouponController::Open(c.type, entry), c.coupon != nullptr) << c.notice;
    // The guard is needed for the call too: the row without a coupon holds an empty std::function,
    // and calling that throws.
    if (c.coupon) {
      EXPECT_TRUE(c.couponIsOwn()) << c.coupon;
    }
  }
  EXPECT_FALSE(StoreSaleNoticeController::Open(Type::Normal, entry));
  EXPECT_FALSE(StoreSaleGetCouponController::Open(Type::Normal, entry));
}

// The coupon window fills its cards and description on its first frame, its
// timer then and once a second; its button claims, opens the store and
// leaves after its tween, the lobby queue stopped.
TEST_F(WidgetsTest, CouponFillsOnItsFirstFrameTicksEverySecondAndLeavesThroughItsButton) {
  EndChain();
  ApplySale("BUY_GET_FREE", 2, 3);
  auto& model = StoreSaleModel::Instance();
  ASSERT_TRUE(model.TryOpenStoreGemDiscountGetCouponDialog(true));
  auto& ui = *Corvane::UIManager::Instance();
  auto* coupon = ui.GetUIWindow<Corvane::StoreSaleBuyGetFreeGetCouponController>(
      Corvane::StoreSaleBuyGetFreeGetCouponController::kPath);
  ASSERT_NE(coupon, nullptr);
  auto& view = coupon->view;
  // The window has been opened but its texts are written on the first frame, so nothing is read
  // before this step.
  Step();
  const auto& texts = Corvane::LocalizationManager::Instance();
  // Both card groups show the same pair of numbers, data1 as the packs to buy and data2 as the
  // packs to get.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(view.CardGroup(i).__BuyText->text(), texts.Format("&key.UI_store_bogo_buy_n_text", 2)) << i;
    EXPECT_EQ(view.CardGroup(i).__GetText->text(), texts.Format("&key.UI_store_bogo_get_n_text", 3)) << i;
  }
  EXPECT_EQ(view.__descText->text(), texts.Format("&key.UI_store_bogo_email_BuyGetFree", 2, 3));
  const std::string first = view.__TimerText->text();
  EXPECT_EQ(first, CommonUtils::FormatLongToTimeStr(kDayMs));
  // The clock moves one second but the text follows the window's own timer: after 30 more frames
  // (0.5 s) it is unchanged, and after 70 (about 1.17 s) it shows a day less one second.
  server += 1000;
  Step(30);
  EXPECT_EQ(view.__TimerText->text(), first) << "once a second";
  Step(40);
  EXPECT_EQ(view.__TimerText->text(), CommonUtils::FormatLongToTimeStr(kDayMs - 1000));

  // Pressed twice, as a player may tap again while the window leaves. The claim and the store
  // opening happen at once, before any frame is run; the coupon window itself goes after its
  // tween.
  view.Button->Press();
  view.Button->Press();
  EXPECT_FALSE(model.TryOpenStoreGemDiscountGetCouponDialog(true)) << "claimed";
  EXPECT_TRUE(ui.IsWindowOpen(Corvane::StoreUIModel::kStoreWindowPath));
  Step(60);
  EXPECT_FALSE(ui.IsWindowOpen(Corvane::StoreSaleBuyGetFreeGetCouponController::kPath));
}

// A notice that frees the store's atlas does so only when the store is not
// open: leaving through the check button opens the store, which still draws it.
TEST_F(WidgetsTest, AClosedNoticeFreesTheStoreAtlasOnlyWhileTheStoreIsNotOpen) {
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  // Searches the manager's cached atlases by name, so it tells whether the atlas is held at that
  // moment and doesn't load it.
  auto atlasLoaded = [&] {
    for (const auto& name : resources->GetAllCachedAtlasName())
      if (name == "StoreAtlas") return true;
    return false;
  };
  auto& ui = *Corvane::UIManager::Instance();
  Corvane::StoreSaleConfigModel entry;
  entry.StoreSaleInsId = "ins-7";
  entry.ShopItemId = 2;
  entry.RawType = Corvane::StoreSaleGemType::BuyGetFree;
  // The close button goes first on purpose: the check button leaves the store open, and an open
  // store would keep the atlas in the other case as well.
  for (const bool viaCheck : {false, true}) {
    // Loaded anew in each round, since the first round ends with the atlas freed.
    ASSERT_TRUE(resources->LoadSpriteAtlas(AtlasUtils::store));
    ASSERT_TRUE(atlasLoaded());
    ASSERT_TRUE(Corvane::StoreSaleBuyGetFreeNoticeController::Open(entry));
    auto* notice = ui.GetUIWindow<Corvane::StoreSaleBuyGetFreeNoticeController>(
        Corvane::StoreSaleBuyGetFreeNoticeController::kPath);
    ASSERT_NE(notice, nullptr);
    (viaCheck ? notice->view.CheckButton : notice->view.CloseButton)->Press();
    Step(60);
    EXPECT_FALSE(ui.IsWindowOpen(Corvane::StoreSaleBuyGetFreeNoticeController::kPath));
    EXPECT_EQ(atlasLoaded(), viaCheck) << (viaCheck ? "the store is open" : "nothing draws it");
    EXPECT_EQ(ui.IsWindowOpen(Corvane::StoreUIModel::kStoreWindowPath), viaCheck);
  }
}

// The new-player notice's close button leaves through its close tween; its
// check button opens the store.
TEST_F(WidgetsTest, NewChefNoticesCloseAfterTheirTweenAndTheCheckOpensTheStore) {
  StartNewChef();
  auto& ui = *Corvane::UIManager::Instance();
  for (const bool viaCheck : {false, true}) {
    // Clears the time of the last pop, so the second round's TryOpenDialog isn't held back by the
    // notice shown in the first.
    Cook().NewChefPopWindowTime = 0;
    ASSERT_TRUE(Corvane::NewChefModel::Instance().TryOpenDialog());
    // The layout depends on the display type the model works out from its configs, so the path is
    // asked for and not assumed. The shared base controller then serves for either window.
    const bool isDouble = Corvane::NewChefModel::Instance().GetUiType() == Corvane::NewChefModel::UiType::Double;
    const char* path = isDouble ? Corvane::NewChefDoubleNoticeController::kPath : Corvane::NewChefRandomNoticeController::kPath;
    auto* notice = ui.GetUIWindow<Corvane::NewChefNoticeController>(path);
    ASSERT_NE(notice, nullptr);
    Press(notice->transform(), viaCheck ? "Root/BottomGroup/CheckButton" : "Root/TopGroup/__CloseButton");
    // The store, a normal window, takes the pop-up away at once.
    if (!viaCheck) {
      EXPECT_TRUE(ui.IsWindowOpen(path)) << "its tween first";
    }
    // Checked with no frame in between: the check button opens the store during the press itself,
    // while the close button must not open it at all.
    EXPECT_EQ(ui.IsWindowOpen(Corvane::StoreUIModel::kStoreWindowPath), viaCheck);
    Step(60);
    EXPECT_FALSE(ui.IsWindowOpen(path));
    if (viaCheck) ui.CloseWindow(Corvane::StoreUIModel::kStoreWindowPath, true);
    Step();
  }
}

// The lobby button of a sale is the controller of its kind; it writes its
// timer on its first frame and, once its sale closed, asks to leave the list.
TEST_F(WidgetsTest, StoreSaleButtonIsTheControllerOfItsKind) {
  using namespace Corvane;
  EndChain();
  struct Case {
    const char* type;
    int d1, d2;
    std::function<bool(StoreSaleButtonController*)> isOwn;
  } cases[] = {
      {"HANDSEL_MULTIPLES", 1, 0, [](auto* b) { return dynamic_cast<StoreSaleHandselMultiplesButtonController*>(b); }},
      {"BUY_GET_FREE", 1, 1, [](auto* b) { return dynamic_cast<StoreSaleBuyGetFreeButtonController*>(b); }},
      {"BUY_GET_SPIN", 1, 1, [](auto* b) { return dynamic_cast<StoreSaleBuyGetSpinButtonController*>(b); }},
  };
  // Counts the requests to leave the list. One listener serves the three cases, so the count is
  // set back to 0 wherever a fresh reading begins.
  int removals = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("REMOVE_BUTTON_FROM_ACTIVITY_LIST", [&](BaseEvent&) { ++removals; });
  for (const Case& c : cases) {
    // The cases reuse the same sale id and shop item, so the model is emptied before each;
    // otherwise the claim made for one kind could carry over to the next.
    StoreSaleModel::Instance().ResetForTests();
    ApplySale(c.type, c.d1, c.d2);
    StoreSaleModel::Instance().ClaimAllShopItemCoupon();
    auto* list = engine::GameObject::Create("List")->transform();
    auto* button = StoreSaleButtonController::Create(list);
    ASSERT_NE(button, nullptr) << c.type;
    EXPECT_TRUE(c.isOwn(button)) << c.type;
    // Runs for the multiples button alone; a data1 of 1 is shown as "X2".
    if (auto* multiples = dynamic_cast<StoreSaleHandselMultiplesButtonController*>(button)) {
      EXPECT_EQ(multiples->view.__handselMultiplesNum->GetText(), "X2");
    }
    Step();
    EXPECT_EQ(TextAt(button->transform(), "__TimerText"), CommonUtils::FormatLongToTimeStr(kDayMs)) << c.type;
    EXPECT_NE(button->transform()->Find("__TimerText")->gameObject()->GetComponent<Corvane::LocalizeText>(), nullptr)
        << c.type << ": the time left is a localized text";
    removals = 0;  // the model's own refresh events
    // A frame with the sale still running must bring no request, which gives the count after the
    // end its meaning.
    Step();
    EXPECT_EQ(removals, 0) << c.type;
    server += 2 * kDayMs;  // the sale is over
    Step(2);  // the bus delivers on the frame after the ask
    // More than zero and not exactly one, as the button may ask again on a following frame while
    // it is still in the list.
    EXPECT_GT(removals, 0) << c.type;
    removals = 0;
    // The server clock goes back and the list is destroyed before the next case, so the old button
    // can't send requests into that case's count. The step lets the destruction take effect.
    server -= 2 * kDayMs;
    engine::Destroy(list->gameObject());
    Step();
  }
  EventDispatcher::Instance()->RemoveEventListener("REMOVE_BUTTON_FROM_ACTIVITY_LIST", token);
}

// Given a pack cell, the offer puts its mark under the cell's reminder root
// (the double mark hiding the cell's own price), only while the pack can
// still get the bonus.
TEST_F(WidgetsTest, ItemCellDisplayMarksTheCellOnlyWhileThePackCanGetTheBonus) {
  StartNewChef();
  auto* parent = engine::GameObject::Create("Cells")->transform();
  auto* cell = Corvane::StorePurchaseItemNewController::Create(parent);
  ASSERT_NE(cell, nullptr);
  // The cell is initialised with the pack before the offer dresses it, so the price group that the
  // double mark hides belongs to a filled cell.
  cell->Init(Corvane::GameConfigManager::Instance()->GetShopConfig(2));
  auto* reminder = cell->View().__ReminderRoot.Get();
  ASSERT_NE(reminder, nullptr);
  // Passing true counts inactive marks as well, so a hidden one would show up in the total. The
  // count taken before the call is the baseline for the checks below.
  auto marks = [&] {
    return reminder->gameObject()->GetComponentsInChildren<Corvane::NewChefDoubleStorePurchaseItemRoot>(true).size();
  };
  const size_t before = marks();
  Corvane::NewChefMarks::TryAddItemCellDisplay(cell, 2);
  EXPECT_EQ(marks(), before + 1);
  EXPECT_FALSE(cell->View().__PriceGroup->ActiveSelf());
  // Records pack 2 as bought, which uses up its bonus; asking again for the same cell must then
  // add nothing.
  Corvane::NewChefModel::Instance().SetBuyState(2);
  Corvane::NewChefMarks::TryAddItemCellDisplay(cell, 2);
  EXPECT_EQ(marks(), before + 1) << "bought with the bonus: no mark";
  Corvane::NewChefMarks::TryAddItemCellDisplay(nullptr, 3);  // no cell, nothing
}

}  // namespace
}  // namespace StoreOfferWidgetsTest
