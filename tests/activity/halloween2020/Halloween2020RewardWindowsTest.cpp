// The Halloween 2020 hub's token store, reward, gift, badge, help, notice,
// shortage and album puzzle windows on their shipped layouts, driven by the
// engine's frame step.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <tuple>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Halloween2020Fixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020PuzzleBuy.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020TokenStore.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCookActivity.h"
#include "support/engine/WorldTest.h"
#include "ui/UIManager.h"
#include "ui/widgets/PagingScrollRect.h"

namespace halloween2020test {
namespace {

// Bundles 11 to 14 (shop rows 911 to 914; 914 is not in the shop): 12 has no
// counts, 13 a sale text, 14 a blank one.
Json StoreConfig() {
  // Only the tokenbundle list is replaced. The shop rows are not part of this JSON: a test adds
  // them with AddShop, which is how bundle 14 can name a shop item that does not exist.
  Json config = SampleConfig();
  config["tokenbundle"] = Json::parse(R"([
    {"id": 11, "shopItemId": 911, "rewardItemList": [15], "rewardItemCountList": [100], "discount": ""},
    {"id": 12, "shopItemId": 912, "rewardItemList": [15], "rewardItemCountList": []},
    {"id": 13, "shopItemId": 913, "rewardItemList": [15], "rewardItemCountList": [300], "discount": "+50%"},
    {"id": 14, "shopItemId": 914, "rewardItemList": [15], "rewardItemCountList": [900], "discount": "  "}])");
  return config;
}

// The main window's side of the store: the coin icon and the level-up.
struct MainWindow : Corvane::Halloween2020MainWindowLink {
  // Registers itself as the main window link for as long as the object lives, and the destructor
  // sets the link back to null. A test that needs the link declares it as a local before opening
  // the store, so it outlasts the calls made on it.
  MainWindow() : icon(engine::GameObject::Create("Halloween2020Icon")) { Set(this); }
  ~MainWindow() override { Set(nullptr); }
  engine::Transform* Halloween2020Icon() override { return icon->transform(); }
  void PlayProgressAndLevelUp(std::function<void()> onComplete) override {
    ++levelUps;
    // Keeps the completion callback instead of running it, so the test decides when the level-up
    // animation ends. Until pending is called, the store is still waiting.
    pending = std::move(onComplete);
  }
  // Stores true for a canvas and false for null, so the vector tells the order in which the level
  // group was raised and put back, such as {true, false} for one opening and closing.
  void SetLevelGroupLayer(engine::Canvas* canvas) override { layers.push_back(canvas != nullptr); }
  engine::GameObject* icon;
  int levelUps = 0;
  // Empty until the first level-up. Check it before calling, since invoking an empty std::function
  // throws.
  std::function<void()> pending;
  std::vector<bool> layers;
};

class Halloween2020RewardWindowsTest : public Halloween2020Fixture {
 protected:
  // The base fixture goes first, and the windows are installed on top of what it sets up.
  void SetUp() override {
    Halloween2020Fixture::SetUp();
    Halloween2020WindowsInstall::Install();
  }
  void TearDown() override {
    // The listeners write into the events member through a reference, so they have to be gone
    // before the fixture is destroyed. An event sent later would otherwise write into freed
    // memory.
    for (const auto& [name, token] : listeners) EventDispatcher::Instance()->RemoveEventListener(name, token);
    Halloween2020Fixture::TearDown();
  }
  // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame where the
  // cast alone would cut off, so 1.7 s steps 102 frames and 0.5 s steps 30.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Steps frames until `done` holds; false after ten seconds of frames.
  static bool StepUntilCondition(const std::function<bool()>& done) {
    // The condition is tested before each step, so one that already holds costs no frame. The
    // limit is 600 frames, and the check after the loop covers the state left by the last of them.
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  static engine::GameObject* Find(UIWindow* w, const std::string& path) { return w->gameObject()->Find(path); }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Looks at the whole parent chain, so an active node under a hidden group counts as not shown. A
  // path that does not exist gives false too.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    return node && node->ActiveInHierarchy();
  }
  // Invokes the click event directly, without a pointer or a frame step, so two taps in a row land
  // in the same frame. The ASSERT leaves this helper and marks the test failed, but the calling
  // test goes on.
  static void Tap(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    ASSERT_NE(node, nullptr) << path;
    node->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // Records the data of every bus event of that name.
  std::vector<std::vector<std::any>>& Listen(const std::string& name) {
    // References to std::map values stay valid when other names are added, which lets both the
    // callback and the caller keep this one. Listening twice to the same name would record each
    // event twice in the same vector.
    auto& seen = events[name];
    listeners.emplace_back(name, EventDispatcher::Instance()->AddEventListener(
                                     name, [&seen](BaseEvent& e) { seen.push_back(e.datas); }));
    return seen;
  }
  // Puts a shop row straight into the configuration dictionary, replacing a row of the same id.
  // The price matters to the store page, whose price text comes out empty when the row is missing.
  static void AddShop(int id) {
    auto shop = std::make_shared<Config::ShopConfig>();
    shop->Id = id;
    shop->Price = 1.99f;
    GameConfigManager::Instance()->ShopConfigsDic[id] = shop;
  }

  // Recorded event data by event name, one inner vector per event. Its entries must stay in place
  // while the listeners are registered.
  std::map<std::string, std::vector<std::vector<std::any>>> events;
  // Name and token of each listener added through Listen, which TearDown uses to remove them.
  std::vector<std::pair<std::string, EventListenerToken>> listeners;
};

// ---- token store -------------------------------------------------------------------------------

TEST_F(Halloween2020RewardWindowsTest, TheStoreMakesOnePagePerBundleNamedByIdAndShowsTheLastFirst) {
  for (int id : {911, 912, 913}) AddShop(id);
  List(StoreConfig(), "hw-store");
  // ShowHide is a toggle: it returns the window when it opens one and null when the call closed
  // the open one.
  auto* store = Halloween2020LevelUpBuyController::ShowHide(nullptr, true, {});
  ASSERT_NE(store, nullptr);
  Step(3);
  engine::Transform* content = store->Content();
  ASSERT_NE(content, nullptr);
  ASSERT_EQ(content->ChildCount(), 4);
  struct Page {
    const char* name;
    const char* count;
    bool sale;
    const char* title;
  };
  // The title follows the position in the list, not the id or the amount: first small, second
  // medium, third and later large, so pages 13 and 14 share one. The empty count list of 12 reads
  // "0", and the two spaces of 14 count as no sale text, which leaves the tag hidden.
  const Page pages[] = {{"11", "100", false, "UI_tokentbundle_small_title"},
                        {"12", "0", false, "UI_tokentbundle_medium_title"},
                        {"13", "300", true, "UI_tokentbundle_large_title"},
                        {"14", "900", false, "UI_tokentbundle_large_title"}};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* page = content->GetChild(i)->gameObject();
    SCOPED_TRACE(pages[i].name);
    EXPECT_EQ(page->Name(), pages[i].name);
    EXPECT_EQ(TextOf(page, "Root/QuantityText"), pages[i].count);
    EXPECT_EQ(Shown(page, "Root/SaleTag"), pages[i].sale);
    EXPECT_EQ(TextOf(page, "Root/DescriptionText"), easter2020ui::Localized(std::string("&key.") + pages[i].title));
    engine::GameObject* buy = page->Find("Root/BuyButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GetComponent<engine::Button>()->onClick.Count(), 1u) << "a tap buys this page's bundle only";
  }
  EXPECT_EQ(TextOf(content->GetChild(2)->gameObject(), "Root/SaleTag/SaleText"), "+50%");
  EXPECT_NE(TextOf(content->GetChild(0)->gameObject(), "Root/BuyButton/PriceText"), "");
  EXPECT_EQ(TextOf(content->GetChild(3)->gameObject(), "Root/BuyButton/PriceText"), "") << "no shop item: no price";
  // Pages are numbered from 0, so the last of four is page 3.
  EXPECT_EQ(store->Pages()->CurrentPage(), 3) << "the last bundle shows first";
  EXPECT_EQ(store->PageOf(13), content->GetChild(2));
  EXPECT_EQ(store->PageOf(99), content->GetChild(0)) << "an unknown bundle flies from the first page";

  // A shorter list on the next opening drops the extra pages.
  Halloween2020LevelUpBuyController::ShowHide(nullptr, true, {});
  // The window needs time to finish closing. Get has to return null first, as a ShowHide call is a
  // toggle and the next one is meant to open a new window.
  Seconds(1);
  ASSERT_EQ(Halloween2020LevelUpBuyController::Get(), nullptr);
  // Loads the fixture's default list, which has a single bundle with id 1. The four pages of the
  // first opening must not survive into this one.
  List();
  store = Halloween2020LevelUpBuyController::ShowHide(nullptr, true, {});
  ASSERT_NE(store, nullptr);
  Step(3);
  ASSERT_EQ(store->Content()->ChildCount(), 1);
  EXPECT_EQ(store->Content()->GetChild(0)->gameObject()->Name(), "1");
}

TEST_F(Halloween2020RewardWindowsTest, ClosingTheStoreRunsTheOpenersActionOnlyWhenThePlayerClosedIt) {
  MainWindow main;
  engine::GameObject* arrow = engine::GameObject::Create("Arrow");
  // Hidden beforehand, so that finding it active after the opening proves the store showed it.
  arrow->SetActive(false);
  int openerClosed = 0, closed = 0;
  // The level-up buy button: toggles, the opener's action runs.
  auto* store = Halloween2020LevelUpBuyController::ShowHide(arrow, true, [&] { ++openerClosed; });
  ASSERT_NE(store, nullptr);
  // The window has two separate callbacks: the opener's action handed to ShowHide and the public
  // onClose set on the window itself. The two counters tell them apart.
  store->onClose = [&] { ++closed; };
  EXPECT_TRUE(arrow->ActiveSelf());
  // A refresh shows the arrow while the track level is at most the top level, hidden or not.
  arrow->SetActive(false);
  store->RefreshArrow();
  EXPECT_TRUE(arrow->ActiveSelf());
  EXPECT_EQ(main.layers, std::vector<bool>{true});
  // This second call passes an empty action, yet openerClosed rises to 1 below: the action that
  // runs is the one kept from the opening, not the one of the closing call.
  EXPECT_EQ(Halloween2020LevelUpBuyController::ShowHide(arrow, true, {}), nullptr);
  Seconds(1);
  EXPECT_EQ(Halloween2020LevelUpBuyController::Get(), nullptr);
  EXPECT_EQ(openerClosed, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(arrow->ActiveSelf());
  // Opening handed the main window a canvas and closing handed it null, once each.
  EXPECT_EQ(main.layers, (std::vector<bool>{true, false}));

  // Its own close button does the same.
  store = Halloween2020LevelUpBuyController::ShowHide(arrow, true, [&] { ++openerClosed; });
  ASSERT_NE(store, nullptr);
  Tap(store->gameObject(), "Root/TopGroup/CloseButton");
  Seconds(1);
  EXPECT_EQ(openerClosed, 2);

  // Closed by the help (no close event): only the public action.
  store = Halloween2020LevelUpBuyController::ShowHide(arrow, false, [&] { ++openerClosed; });
  ASSERT_NE(store, nullptr);
  store->onClose = [&] { ++closed; };
  // With false in both calls the opener's action is skipped and openerClosed stays at 2, while
  // onClose still runs and brings closed from 1 to 2.
  Halloween2020LevelUpBuyController::ShowHide(arrow, false, {});
  Seconds(1);
  EXPECT_EQ(openerClosed, 2);
  EXPECT_EQ(closed, 2);
}

TEST_F(Halloween2020RewardWindowsTest, ABundleDeliveredByTheStoreFliesItsCoinsAndLevelsTheMainWindowUpOnce) {
  MainWindow main;
  auto* store = Halloween2020LevelUpBuyController::ShowHide(nullptr, true, {});
  ASSERT_NE(store, nullptr);
  Seconds(1);
  // The window must have finished appearing and accept input before the purchase. Otherwise the
  // check for blocked input further down would prove nothing.
  ASSERT_TRUE(store->inputState());
  const int before = M().currentLevel();
  const int coins = M().totalCoins();
  // The store delivers the paid bundle (product type 13) to the model, twice by mistake.
  Shop(902).ProductType = static_cast<int>(StoreUIModel::ProductType::ActivityToken);
  // Both deliveries carry the same order id, and the second has no effect: the total rises by 300,
  // not by 600.
  StoreUIModel::Instance()->GetIPAReward(Shop(902), "bundle-1");
  StoreUIModel::Instance()->GetIPAReward(Shop(902), "bundle-1");
  EXPECT_EQ(M().totalCoins(), coins + 300) << "the model grants the coins once, not the store window";
  EXPECT_GT(M().currentLevel(), before);
  // Two frames are enough for the store to notice the purchase and switch input off. The level-up
  // has not started yet, as the coins have to land first.
  Step(2);
  EXPECT_FALSE(store->inputState()) << "no input while the coins fly";
  EXPECT_EQ(main.levelUps, 0);
  // The flight time is not fixed here, so the test steps until the main window is asked to level
  // up, for ten seconds at most.
  ASSERT_TRUE(StepUntilCondition([&] { return main.levelUps > 0; }));
  EXPECT_FALSE(store->inputState()) << "nor during the level-up";
  Seconds(2);
  ASSERT_TRUE(main.pending);
  // Completing the level-up is what gives input back. The two seconds before it are spent waiting
  // without a callback.
  main.pending();
  EXPECT_TRUE(store->inputState());
  // Three more seconds give a second level-up from the repeated delivery time to appear. The count
  // must stay at 1 and the store must stay open.
  Seconds(3);
  EXPECT_EQ(main.levelUps, 1);
  EXPECT_NE(Halloween2020LevelUpBuyController::Get(), nullptr);
}

TEST_F(Halloween2020RewardWindowsTest, ABundleThatReachesTheTopLevelClosesTheStoreWithoutTheLevelUp) {
  MainWindow main;
  // Lowers the top level to 2 so that the one bundle bought below reaches it. It is set before the
  // opening, so the store works with this limit from the start.
  M().maxLevel(2);
  int openerClosed = 0;
  auto* store = Halloween2020LevelUpBuyController::ShowHide(nullptr, true, [&] { ++openerClosed; });
  ASSERT_NE(store, nullptr);
  Step(3);
  // Goes to the model directly instead of through the store model, and the open store reacts to it
  // all the same. The model must accept the purchase and have reached level 2 before the closing
  // is awaited.
  ASSERT_TRUE(M().OnBuyLevelBundle(Shop(902), "bundle-top"));
  ASSERT_GE(M().currentLevel(), 2);
  ASSERT_TRUE(StepUntilCondition([] { return Halloween2020LevelUpBuyController::Get() == nullptr; }));
  // The main window link is present, so a level-up would have been counted. Zero means the store
  // closed without asking for one.
  EXPECT_EQ(main.levelUps, 0);
  EXPECT_EQ(openerClosed, 1) << "the purchase flow's close counts as the player's";
}

TEST_F(Halloween2020RewardWindowsTest, TheStoreClosesAtTheFirstTickAfterItsPeriodEndedOnceInputIsBack) {
  MainWindow main;
  auto* store = Halloween2020LevelUpBuyController::ShowHide(nullptr, true, {});
  ASSERT_NE(store, nullptr);
  Step(3);
  // Buying first puts the store into the state in which input is off, waiting for the main
  // window's callback. The end of the period is then made to fall into that wait.
  ASSERT_TRUE(M().OnBuyLevelBundle(Shop(902), "bundle-2"));
  ASSERT_TRUE(StepUntilCondition([&] { return main.levelUps > 0; }));
  // Set only after the level-up has begun. Lowered before the purchase, the limit would have sent
  // the store down the path that closes it right after buying.
  M().maxLevel(1);  // the store period is over
  Seconds(3);
  EXPECT_NE(Halloween2020LevelUpBuyController::Get(), nullptr) << "the countdown runs on while input is off";
  // Nothing but this callback changes between the two checks: the store was still open after three
  // seconds of waiting, and it is gone within two seconds once the callback has run.
  main.pending();
  Seconds(2);
  EXPECT_EQ(Halloween2020LevelUpBuyController::Get(), nullptr);
}

// ---- get reward --------------------------------------------------------------------------------

TEST_F(Halloween2020RewardWindowsTest, TheNormalRewardListsTheGrantedItemsAndItsCloseEndsTheRewardWindow) {
  // The close event carries three values: the form of the window, the track level and whether the
  // reward is from the gold track. They match the first three arguments of Open.
  auto& closes = Listen(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI);
  // Opened with level 2 and gold so that its close event can be told from that of the second
  // window, which has level 3 and is free.
  auto* first = Halloween2020GetRewardController::Open(0, 2, true, 2, {{1, 3}});
  ASSERT_NE(first, nullptr);
  // Opening again replaces the window that is still up. The earlier one sends its own close event,
  // with its own level and track, within two frames.
  auto* window = Halloween2020GetRewardController::Open(0, 3, false, 2, {{1, 5}, {2, 50}});
  ASSERT_NE(window, nullptr);
  Step(2);
  ASSERT_EQ(closes.size(), 1u) << "the earlier window closed at once";
  EXPECT_EQ(std::any_cast<int>(closes[0][1]), 2);
  EXPECT_TRUE(std::any_cast<bool>(closes[0][2]));
  engine::GameObject* content = Find(window, "Content");
  ASSERT_TRUE(content && content->ActiveSelf());
  // One cell per granted item, in the order of the map's keys: item 1 with "x5", then item 2 with
  // "x50".
  ASSERT_EQ(content->transform()->ChildCount(), 2);
  EXPECT_EQ(TextOf(content->transform()->GetChild(0)->gameObject(), "QuantityText"), "x5");
  EXPECT_EQ(TextOf(content->transform()->GetChild(1)->gameObject(), "QuantityText"), "x50");
  EXPECT_EQ(window->canvasNode(), "ConfirmButton");

  Tap(window->gameObject(), "ConfirmButton");
  Seconds(1);
  EXPECT_EQ(Halloween2020GetRewardController::Get(), nullptr);
  ASSERT_EQ(closes.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(closes[1][0]), 0);
  EXPECT_EQ(std::any_cast<int>(closes[1][1]), 3);
  EXPECT_FALSE(std::any_cast<bool>(closes[1][2]));

  // Form 0 is the item list and form 1 the chest. Another number gives null instead of a window,
  // so callers have to check the result.
  EXPECT_EQ(Halloween2020GetRewardController::Open(2, 1, false, 1, {}), nullptr) << "no such form";
}

// A chest is named by a negative reward id: -1 means the chest row with id 1. Its type then picks
// the group: type 2 the random one, type 1 FixedRewardGroup2. The unknown type 7 of chest 3 and
// the id -9, which has no row, both fall back to FixedRewardGroup1.
TEST_F(Halloween2020RewardWindowsTest, AChestShowsTheGroupOfItsTypeAndAsManyRewardsAsItHasSlots) {
  Json config = SampleConfig();
  config["chests"] = Json::parse(R"([{"id": 1, "rewards": [1], "rewardCount": [2], "type": 2},
                                      {"id": 2, "rewards": [1], "rewardCount": [2], "type": 1},
                                      {"id": 3, "rewards": [1], "rewardCount": [2], "type": 7}])");
  List(config, "hw-chests");
  struct Case {
    int rewardId;
    const char* group;
  };
  for (const Case& c : {Case{-1, "RandomRewardGroup"}, Case{-2, "FixedRewardGroup2"}, Case{-3, "FixedRewardGroup1"},
                        Case{-9, "FixedRewardGroup1"}}) {
    SCOPED_TRACE(c.rewardId);
    // Six rewards are more than the slots of any of the groups. The window has to fill what the
    // layout offers and drop the rest, without adding slots.
    const std::map<int, int> rewards{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    auto* window = Halloween2020GetRewardController::Open(1, 4, true, c.rewardId, rewards);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ChestGroup(), c.group);
    for (const char* g : {"FixedRewardGroup1", "FixedRewardGroup2", "RandomRewardGroup"})
      EXPECT_EQ(Shown(window->gameObject(), g), std::string(g) == c.group) << g;
    EXPECT_FALSE(Shown(window->gameObject(), "QuitButton")) << "quit waits for the chest";
    // The quit button appears with a delay, and it has to be there before the tap at the end of
    // the pass.
    Seconds(1.5);
    EXPECT_TRUE(Shown(window->gameObject(), "QuitButton"));
    engine::Transform* content = Find(window, "Content")->transform();
    int shown = 0;
    for (int i = 0; i < content->ChildCount(); ++i) shown += content->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, content->ChildCount()) << "six rewards, every slot used, none made";
    EXPECT_LT(content->ChildCount(), 6);
    Tap(window->gameObject(), "QuitButton");
    // Each pass must end with the window closed, so that the next chest starts from a new one.
    Seconds(1);
    EXPECT_EQ(Halloween2020GetRewardController::Get(), nullptr);
  }
}

// ---- stage gift --------------------------------------------------------------------------------

TEST_F(Halloween2020RewardWindowsTest, TheGiftClaimsAsItOpensAndFinishesTheClaimAsItClosesAfterTheBoxOpened) {
  auto album = M().GetGalleryActivityModel();
  ASSERT_TRUE(album);
  // Owning this card is what makes stage 1 claimable, so it is saved before the gift window opens.
  GalleryActivityModelManager::Instance()->SaveCard(30001, false);
  ASSERT_TRUE(M().CanStageBeClaimed(1));
  auto* gift = Halloween2020GiftRewardController::Open(1);
  ASSERT_NE(gift, nullptr);
  // A static flag that describes the latest opening: true when that opening claimed the stage,
  // false for a stage claimed before. It is read again after the second opening below.
  EXPECT_TRUE(Halloween2020GiftRewardController::isStageReward);
  // The stage counts as claimed as soon as the window is open, before the player has tapped
  // anything.
  EXPECT_TRUE(M().IsStageClaimed(1));
  EXPECT_TRUE(Shown(gift->gameObject(), "ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell1"));
  EXPECT_FALSE(Shown(gift->gameObject(), "ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell2"));
  EXPECT_TRUE(Shown(gift->gameObject(), "ROOT/MiddleGroup/RewardGroup/**Reward1"));
  // The stage has one reward of 30, so the first reward cell shows the amount and the second stays
  // hidden.
  EXPECT_EQ(TextOf(gift->gameObject(), "ROOT/MiddleGroup/RewardGroup/**Reward1/__Text"), "30");
  EXPECT_FALSE(Shown(gift->gameObject(), "ROOT/MiddleGroup/RewardGroup/**Reward2"));
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_REWARD).size(), 1u);
  // Every reward cell is bound through its own view, and the first one was filled through it.
  for (const auto& cell : gift->view().RewardCells) EXPECT_TRUE(cell.MissingPaths().empty());
  const auto& first = gift->view().RewardCells[0];
  ASSERT_TRUE(first.Text);
  EXPECT_EQ(first.gameObject.Get(), gift->gameObject()->Find("ROOT/MiddleGroup/RewardGroup/**Reward1"));
  EXPECT_EQ(first.Text->text(), "30");

  // The first tap comes in the frame of the opening and is dropped. After 0.5 s the window is
  // still there, and the second tap, at 1.5 s, closes it.
  gift->OnClick();
  Seconds(0.5);
  EXPECT_NE(UIManager::Instance()->GetUIWindow<Halloween2020GiftRewardController>(), nullptr)
      << "taps before the box opened do nothing";
  Seconds(1);
  gift->OnClick();
  Seconds(1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Halloween2020/Halloween2020GiftReward"));

  // A stage claimed already opens again and grants nothing.
  gift = Halloween2020GiftRewardController::Open(1);
  ASSERT_NE(gift, nullptr);
  EXPECT_FALSE(Halloween2020GiftRewardController::isStageReward);
}

// ---- lucky days, help, golden props ------------------------------------------------------------

TEST_F(Halloween2020RewardWindowsTest, TheLuckyDaysBadgeFollowsTheLuckyPeriodFrameByFrame) {
  for (int rate : {0, 1, 3}) {
    SCOPED_TRACE(rate);
    Json config = SampleConfig();
    // The badge never shows a factor below 1: the rates 0, 1 and 3 read "X1", "X1" and "X3".
    config["activityconfig"][0]["luckyDaysRewardsRate"] = rate;
    List(config, "hw-lucky-" + std::to_string(rate));
    engine::GameObject* node = engine::GameObject::Create("DoubleGroup");
    auto* badge = Halloween2020LuckyDaysIconController::Create(node->transform(), false, false);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(TextOf(badge->gameObject(), "BGImage/Text"), "X" + std::to_string(rate < 1 ? 1 : rate));
    // Visibility is read from the Canvas component's enabled flag, not from the active state of
    // the object.
    auto* canvas = badge->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->Enabled()) << "outside the lucky period";
    // The clock is moved by hand. Counted from kStart, 3'660'000 lies inside the lucky period and
    // 10'900'000 after it, and two frames are enough for the badge to follow either jump.
    now = kStart + 3'600'000 + 60'000;
    Step(2);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_NE(TextOf(badge->gameObject(), "__TimeText"), "");
    now = kStart + 3'600'000 + 7'300'000;
    Step(2);
    EXPECT_FALSE(canvas->Enabled());
    // Destroying the parent takes the badge with it. The clock goes back to just after the start,
    // so the next rate begins outside the lucky period again.
    engine::Destroy(node);
    now = kStart + 1;
    Step();
  }
}

TEST_F(Halloween2020RewardWindowsTest, TheHelpOpenedAgainWhileOpenKeepsOneTapOnItsRoot) {
  auto* help = Halloween2020MainHelpController::Open(UIWindowType::PopupTip);
  ASSERT_NE(help, nullptr);
  // Lets the first appearance finish, since the click handler in question is wired as the window
  // appears. The wait after the second Open serves the same end.
  Seconds(1);
  ASSERT_EQ(Halloween2020MainHelpController::Open(UIWindowType::PopupTip), help) << "the open window is reused";
  Seconds(1);
  auto* root = help->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->onClick.Count(), 1u) << "a second appear wires no second hide";
}

TEST_F(Halloween2020RewardWindowsTest, TheHelpRunsItsCloseActionOnceAndTheGoldenNoticeTellsTheMainWindowOnce) {
  int closed = 0;
  auto* help = Halloween2020MainHelpController::Open(UIWindowType::PopupTip);
  ASSERT_NE(help, nullptr);
  // Set on the window after Open returned, which is early enough because it is read when the
  // window closes.
  help->onClose = [&] { ++closed; };
  // The description is hidden at first and appears within a second, while the open event is
  // already logged at this point.
  EXPECT_FALSE(Shown(help->gameObject(), "ROOT/BottomGroup/DescriptionText"));
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_HELP).size(), 1u);
  Seconds(1);
  EXPECT_TRUE(Shown(help->gameObject(), "ROOT/BottomGroup/DescriptionText"));
  help->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  Seconds(1);
  EXPECT_EQ(Halloween2020MainHelpController::Get(), nullptr);
  EXPECT_EQ(closed, 1);

  auto& tickets = Listen(Halloween2020ActivityModel::EVENT_BUY_GOLDEN_TICKET);
  // Nothing here opens the notice by hand. The model's purchase handling leads to it, within two
  // frames.
  M().OnBuyGoldenTicket(Shop(901), "ticket-1");
  Step(2);
  auto* notice = Halloween2020GoldenPropsGetNoticeController::Get();
  ASSERT_NE(notice, nullptr) << "the delivered ticket opens the notice";
  ASSERT_EQ(tickets.size(), 1u);
  // The same event is sent twice, and its flag tells the listener which moment it is: false when
  // the notice opens, true once it has been confirmed and closed.
  EXPECT_FALSE(std::any_cast<bool>(tickets[0][0])) << "the notice opened";
  Seconds(1);
  Tap(notice->gameObject(), "ROOT/BottomGroup/ConfirmButton");
  Seconds(1);
  EXPECT_EQ(Halloween2020GoldenPropsGetNoticeController::Get(), nullptr);
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_TRUE(std::any_cast<bool>(tickets[1][0]));
}

// ---- shortage ----------------------------------------------------------------------------------

TEST_F(Halloween2020RewardWindowsTest, TheShortagePaysTheMissingTokensInDiamondsOrOpensTheStore) {
  Record().Bell = 2;  // price 5, rate 2.5: 3 missing, 8 diamonds
  auto* lack = Halloween2020LackOfResourcesController::Open(30001);
  ASSERT_NE(lack, nullptr);
  Step();
  // The price of 5 less the 2 owned leaves 3 missing. At 2.5 diamonds each that is 7.5, which is
  // charged as 8 whole diamonds.
  EXPECT_EQ(lack->Missing(), 3);
  EXPECT_EQ(lack->Diamonds(), 8);
  const std::string group = "ROOT/MiddleGroup/ToShop/ContentGroup/";
  EXPECT_EQ(TextOf(lack->gameObject(), group + "__QuantityText1"), "5");
  EXPECT_EQ(TextOf(lack->gameObject(), group + "__QuantityText2"), "2");
  EXPECT_EQ(TextOf(lack->gameObject(), group + "__QuantityText3"), "8");
  EXPECT_TRUE(Shown(lack->gameObject(), "ROOT/MiddleGroup/__ToLevel")) << "the event runs";
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_REDEEM_SHORTAGE).size(), 1u);

  // One diamond short: the store opens, nothing is spent.
  auto* gems = DiamondModel::Instance();
  // Seven is one below the 8 needed. The tap must not take a part payment: diamonds, tokens and
  // the card stay as they were, and this window closes.
  gems->SetDiamondNumber(7, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  Tap(lack->gameObject(), "ROOT/MiddleGroup/ToShop/ButtonBuy");
  Seconds(1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Halloween2020/Halloween2020LackOfResources"));
  EXPECT_EQ(gems->DiamondNumber(), 7);
  EXPECT_EQ(M().Bell(), 2);
  EXPECT_FALSE(GalleryActivityModelManager::Instance()->IsMyCard(30001));

  // Exactly enough: all tokens and the diamonds go, the card is owned.
  gems->SetDiamondNumber(8, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  // Opened anew because the first window closed on its way to the store. The balance is still 2
  // tokens, so the sum is again 3 missing for 8 diamonds.
  lack = Halloween2020LackOfResourcesController::Open(30001);
  ASSERT_NE(lack, nullptr);
  Step();
  Tap(lack->gameObject(), "ROOT/MiddleGroup/ToShop/ButtonBuy");
  Seconds(1);
  EXPECT_EQ(gems->DiamondNumber(), 0);
  EXPECT_EQ(M().Bell(), 0);
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(30001));
  const auto tokens = Items(BiEventRM9::ITEM_EVENT_TOKEN);
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.back().item_sub_type(), "Easter");
}

// Price 5. Diamonds short, the store model's window opens for the card. Once
// buy is tapped the window's buttons do nothing; the buy takes the whole
// balance, even one that grew past the price, and an owned card is never
// bought again, not even through the store.
TEST_F(Halloween2020RewardWindowsTest, TheShortageBuysOnceWithTheWholeBalanceAndNeverAnOwnedCard) {
  auto* gems = DiamondModel::Instance();
  const RMBI::ItemChangeReasonArgs free(BiEventRM9::ITEM_CHANGE_REASON_IAP);
  gems->SetDiamondNumber(0, GetWay::Free, free);
  Record().Bell = 2;
  auto* lack = Halloween2020LackOfResourcesController::Open(30001);
  ASSERT_NE(lack, nullptr);
  Step();
  Tap(lack->gameObject(), "ROOT/MiddleGroup/ToShop/ButtonBuy");
  Seconds(1);
  // The store model's purchase parameters show that the store was opened for this event and this
  // card, even though the window itself is not examined.
  EXPECT_EQ(StoreUIModel::Instance()->IAPBIPara().data1, "OPS_EVENT_TYPE_HALLOWEEN2020");
  EXPECT_EQ(StoreUIModel::Instance()->IAPBIPara().data2, "30001");
  // Clears away the store window that the failed purchase opened, so the next part starts without
  // it.
  UIManager::Instance()->CloseAllWindows(true);
  Step();

  gems->SetDiamondNumber(8, GetWay::Free, free);
  lack = Halloween2020LackOfResourcesController::Open(30001);
  ASSERT_NE(lack, nullptr);
  Step();
  // Raised after the window was built with 2 tokens and 3 missing. The tap has to work with the
  // balance of that moment: 9 covers the price of 5, so no diamonds are charged and all 9 tokens
  // go.
  Record().Bell = 9;
  // Three taps without a frame between them. The first one counts; if the second got through, the
  // start window would be open at the end.
  Tap(lack->gameObject(), "ROOT/MiddleGroup/ToShop/ButtonBuy");
  Tap(lack->gameObject(), "ROOT/MiddleGroup/__ToLevel/ButtonLevel");
  Tap(lack->gameObject(), "ROOT/MiddleGroup/ToShop/ButtonBuy");
  Seconds(1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Halloween2020/Halloween2020StartUI")) << "play came after buy";
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(30001));
  EXPECT_EQ(M().Bell(), 0) << "the whole balance";
  EXPECT_EQ(gems->DiamondNumber(), 8) << "nothing was missing";

  // The parameters still hold card 30001 from the first part. Without this reset the last check
  // could not tell an old store opening from a new one.
  StoreUIModel::Instance()->IAPBIPara() = {};
  gems->SetDiamondNumber(0, GetWay::Free, free);
  // One token and no diamonds would send the player to the store if the card were not owned yet.
  // The token is kept and the purchase parameters stay empty.
  Record().Bell = 1;
  lack = Halloween2020LackOfResourcesController::Open(30001);
  ASSERT_NE(lack, nullptr);
  Step();
  Tap(lack->gameObject(), "ROOT/MiddleGroup/ToShop/ButtonBuy");
  Seconds(1);
  EXPECT_EQ(M().Bell(), 1);
  EXPECT_EQ(StoreUIModel::Instance()->IAPBIPara().data2, "") << "no store for an owned card";
}

TEST_F(Halloween2020RewardWindowsTest, TheShortageTextsKeepTheWindowsNumbersThroughALanguageChange) {
  Record().Bell = 2;
  auto* lack = Halloween2020LackOfResourcesController::Open(30001);
  ASSERT_NE(lack, nullptr);
  Step();
  ASSERT_TRUE(lack->ActivityCard());
  ASSERT_TRUE(lack->GalleryCard());
  EXPECT_EQ(lack->ActivityCard()->RedeemPrice(), 5);
  EXPECT_EQ(lack->GalleryCard()->CardId(), 30001);
  const auto& v = lack->view();
  struct Case {
    LocalizeText* mesh;
    engine::Text* text;
    std::string shown;
  } cases[] = {{v.QuantityText1TextMesh.Get(), v.QuantityText1Text.Get(), "5"},
               {v.QuantityText2TextMesh.Get(), v.QuantityText2Text.Get(), "2"},
               {v.QuantityText3TextMesh.Get(), v.QuantityText3Text.Get(), "8"},
               {v.TitleTextMesh.Get(), v.TitleText.Get(), v.TitleText ? v.TitleText->text() : ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ASSERT_NE(c.mesh, nullptr);
    ASSERT_NE(c.text, nullptr);
    // An empty term leaves the localizer nothing to look up. With a term left over from the
    // layout, a language change would overwrite the number the window wrote.
    EXPECT_EQ(c.mesh->GetTerm(), "") << "the window writes this text";
    c.mesh->Localize();  // what a language change does
    EXPECT_EQ(c.text->text(), c.shown);
  }
  EXPECT_TRUE(v.LackOfQuantityText1Text && v.LackOfQuantityText2Text && v.LackOfQuantityText3Text);
}

TEST_F(Halloween2020RewardWindowsTest, TheShortageOffersPlayOnlyWhileTheEventRuns) {
  // The clock moves past the end before the window opens, and one frame lets the change take
  // effect. The shortage window can still be opened then, but without the way to a level.
  now = kEnd + 10;  // the reward period
  Step();
  auto* lack = Halloween2020LackOfResourcesController::Open(30001);
  ASSERT_NE(lack, nullptr);
  Step();
  EXPECT_FALSE(Shown(lack->gameObject(), "ROOT/MiddleGroup/__ToLevel"));
}

// ---- album puzzle ------------------------------------------------------------------------------

TEST_F(Halloween2020RewardWindowsTest, ATrackCardIsRevealedOnItsPieceAndTheCloseTellsBothMainWindows) {
  auto& refreshes = Listen("GALLERY_REFRESH_ACTIVITY_MAIN_UI");
  auto& closes = Listen(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI);
  struct Case {
    int level;
    bool gold;
    bool special;
  };
  for (const Case& c : {Case{1, false, true}, Case{1, true, false}, Case{2, false, false}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.gold ? " gold" : " free"));
    refreshes.clear();
    closes.clear();
    // The free reward of level 1 is card 30001, and the other two cases use 30002. The third pass
    // therefore meets a card that the second one already saved.
    const int cardId = c.level == 1 && !c.gold ? 30001 : 30002;
    auto* puzzle = Halloween2020PuzzleBuyController::Open(cardId, true, c.level, c.gold);
    ASSERT_NE(puzzle, nullptr);
    Step();
    EXPECT_FALSE(Shown(puzzle->gameObject(), Halloween2020PuzzleBuyController::kCost)) << "a granted card has no price";
    GalleryThanksgivingCell* piece = puzzle->CellOf(cardId);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->selectedState->ActiveSelf());
    // The piece's normal state depends on ownership at opening: off in the first two passes, on in
    // the third, where the card is owned already.
    EXPECT_EQ(piece->normalState->ActiveSelf(), GalleryActivityModelManager::Instance()->IsMyCard(cardId));
    EXPECT_EQ(puzzle->Cells().size(), 2u) << "one piece per album card";
    EXPECT_FALSE(Shown(puzzle->gameObject(), "ROOT/__ContentGroup/ThanksgivingGalleryCell3/__SelectedState"));

    // The model saves the card and says so; the piece completes.
    if (!GalleryActivityModelManager::Instance()->IsMyCard(cardId))
      GalleryActivityModelManager::Instance()->SaveCard(cardId, true);
    // Sent by hand in the third pass too, where nothing is saved. The window reacts to this event,
    // not to the save alone.
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, true));
    Step(2);
    // The event sent above was recorded as well. Clearing here makes the count after the close
    // stand for the close alone.
    refreshes.clear();
    EXPECT_FALSE(Shown(puzzle->gameObject(), Halloween2020PuzzleBuyController::kPaths.mask));
    // Gives the reveal 102 frames to finish. The piece must then have left its disabled state, and
    // the share button is on offer.
    Seconds(1.7);
    EXPECT_TRUE(piece->normalState->ActiveSelf());
    EXPECT_FALSE(piece->disabledState->ActiveSelf());
    EXPECT_TRUE(Shown(puzzle->gameObject(), Halloween2020PuzzleBuyController::kPaths.share));

    Tap(puzzle->gameObject(), Halloween2020PuzzleBuyController::kPaths.ret);
    Seconds(1);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Halloween2020/Halloween2020PuzzleBuy"));
    // The close sends one refresh for the album's main window and one close event for the reward
    // window, the latter with form 0 and the level and track given to Open.
    ASSERT_EQ(refreshes.size(), 1u);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(closes[0][0]), 0);
    EXPECT_EQ(std::any_cast<int>(closes[0][1]), c.level);
    EXPECT_EQ(std::any_cast<bool>(closes[0][2]), c.gold);
  }
}

TEST_F(Halloween2020RewardWindowsTest, TheSpecialRefreshIsOnlyForTheFreeRewardOfLevelOne) {
  // Shared ownership keeps the vector alive for the listener, even if an ASSERT ends the test
  // before the listener is removed.
  auto special = std::make_shared<std::vector<bool>>();
  // Listen keeps the data list of an event, but the flag checked here is a field of the derived
  // event class, hence a listener of its own with a cast.
  const auto token = EventDispatcher::Instance()->AddEventListener(
      "GALLERY_REFRESH_ACTIVITY_MAIN_UI", [special](BaseEvent& e) {
        if (auto* g = dynamic_cast<GalleryRefreshMainUIEvent*>(&e)) special->push_back(g->SpecialValue);
      });
  // The card is owned before the loop, so each pass opens and closes the window without a card
  // being revealed.
  GalleryActivityModelManager::Instance()->SaveCard(30001, true);
  for (auto [level, gold, expected] : {std::tuple{1, false, true}, {1, true, false}, {3, false, false}}) {
    // Drops what the previous pass recorded, so the single entry after the close belongs to this
    // level and track.
    special->clear();
    auto* puzzle = Halloween2020PuzzleBuyController::Open(30001, true, level, gold);
    ASSERT_NE(puzzle, nullptr);
    Step();
    puzzle->OnCloseClick();
    Seconds(1);
    ASSERT_EQ(special->size(), 1u);
    EXPECT_EQ(special->front(), expected) << level << (gold ? " gold" : " free");
  }
  // This token is not in the fixture's list, so TearDown does not know about it.
  EventDispatcher::Instance()->RemoveEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", token);
}

TEST_F(Halloween2020RewardWindowsTest, ACardForSaleIsPaidInTokensOrLeadsToTheShortage) {
  auto& closes = Listen(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI);
  // One token below the price of 5. The buy leads to the shortage window, spends nothing and
  // leaves the puzzle window usable for the second try.
  Record().Bell = 4;
  auto* puzzle = Halloween2020PuzzleBuyController::Open(30002, false, 0, false);
  ASSERT_NE(puzzle, nullptr);
  Step();
  EXPECT_TRUE(Shown(puzzle->gameObject(), Halloween2020PuzzleBuyController::kCost));
  EXPECT_EQ(TextOf(puzzle->gameObject(), Halloween2020PuzzleBuyController::kPrice), "5");
  puzzle->OnClickBuy();
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Halloween2020/Halloween2020LackOfResources"));
  EXPECT_EQ(M().Bell(), 4);

  // The second try goes through the same window and reads the new balance. With exactly 5 the card
  // is bought, the balance drops to 0 and the price disappears.
  Record().Bell = 5;
  puzzle->OnClickBuy();
  Step();
  EXPECT_EQ(M().Bell(), 0) << "exactly the price";
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(30002));
  EXPECT_FALSE(Shown(puzzle->gameObject(), Halloween2020PuzzleBuyController::kCost));

  // Closing without a card still ends the reward window.
  auto* other = Halloween2020PuzzleBuyController::Open(30001, false, 0, false);
  ASSERT_NE(other, nullptr);
  Step();
  // Drops close events from before this point, so the one counted below comes from closing the
  // window of the unbought card.
  closes.clear();
  other->OnCloseClick();
  Seconds(1);
  EXPECT_EQ(closes.size(), 1u);
}

TEST_F(Halloween2020RewardWindowsTest, TapsAfterTheCloseBeganDoNothingAndTheAlbumTapClosesEveryWindow) {
  auto& closes = Listen(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI);
  GalleryActivityModelManager::Instance()->SaveCard(30001, true);
  auto* puzzle = Halloween2020PuzzleBuyController::Open(30001, true, 2, false);
  ASSERT_NE(puzzle, nullptr);
  Step();
  Tap(puzzle->gameObject(), Halloween2020PuzzleBuyController::kPaths.ret);
  // Sent in the same frame as the first tap, while the window still exists and its button can
  // still be invoked. The close must not be run a second time, or the main window would be told
  // twice.
  Tap(puzzle->gameObject(), Halloween2020PuzzleBuyController::kPaths.ret);
  Seconds(1);
  EXPECT_EQ(closes.size(), 1u) << "the second tap came while the window tweened out";
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Halloween2020/Halloween2020PuzzleBuy"));

  // A second window is opened beforehand so that there is something besides the puzzle for the
  // album tap to close.
  ASSERT_NE(Halloween2020LackOfResourcesController::Open(30002), nullptr);
  puzzle = Halloween2020PuzzleBuyController::Open(30001, true, 2, false);
  ASSERT_NE(puzzle, nullptr);
  Step();
  Tap(puzzle->gameObject(), Halloween2020PuzzleBuyController::kPaths.check);
  // One frame is enough here, unlike the full second after the return button: the album tap closes
  // the windows without waiting for them to tween out.
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Halloween2020/Halloween2020PuzzleBuy"));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Halloween2020/Halloween2020LackOfResources"));
}

}  // namespace
}  // namespace halloween2020test
