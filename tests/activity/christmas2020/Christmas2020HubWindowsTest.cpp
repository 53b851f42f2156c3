// The Christmas 2020 hub's pop-ups on the engine's frame step: the golden
// ticket's delivery and the level-1 golden reward, the notice's follow-up at
// every close, the help window's 4 s, the level bundles' cells, the reward
// windows' forms, the puzzle's lifted piece, and the lobby button's guide.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Christmas2020Fixture.h"
#include "activity/christmas2020/Christmas2020LevelUpBuy.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/christmas2020/Christmas2020LobbyButton.h"
#include "activity/christmas2020/Christmas2020QuickPlayButton.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ui/Canvas.h"
#include "storage/StorageCookActivity.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectManager.h"

namespace christmas2020hubtest {
namespace {

using namespace christmas2020test;

// Drives the event's real pop-ups and its lobby button frame by frame and checks what the player
// would see and what the main window is told. The base fixture first fills the window hooks with
// recorders; Install() then puts the real pop-ups over them, while the main window stays a
// recorder and shows up as text in windows. A test opens a window through its controller or its
// hook, presses buttons by node path, lets animations run with Seconds(), and then looks at nodes,
// counters and dispatched events. Windows, listeners and guides live in singletons, so each test
// has to remove what it adds.
class Christmas2020HubWindowsTest : public Christmas2020Fixture {
 protected:
  void SetUp() override {
    Christmas2020Fixture::SetUp();
    // Titles and other texts are looked up in the locale, so it has to be chosen before a window
    // is opened.
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // The real pop-ups, not the fixture's recorder.
    Christmas2020HubWindows::Install();
    auto& w = Christmas2020Windows::Instance();
    w.mainTryStartGuide = [this] { ++guideAsks; };
    w.hideMain = [this] { windows.push_back("hide main"); };
    claims = EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_CLAIMED_REWARDS,
                                                           [this](BaseEvent&) { ++claimEvents; });
  }
  void TearDown() override {
    // The dispatcher outlives the test and the listener captures this fixture, so it must be gone
    // before the fixture is.
    EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_CLAIMED_REWARDS, claims);
    UIManager::Instance()->ClearAllWindows();
    Christmas2020Fixture::TearDown();
  }
  // Sixty frames make a second, and the added half rounds to the nearest frame: 3.9 s is 234
  // frames, 0.2 s is 12.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Steps frames until `done` holds; false after ten seconds of frames.
  static bool StepUntilCondition(const std::function<bool()>& done) {
    // The condition is tested before each frame, so one that already holds costs no frame; the
    // return below tests it once more after the last of the 600.
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  static bool Shown(UIWindow* w, const std::string& path) {
    engine::GameObject* node = w ? w->gameObject()->Find(path) : nullptr;
    // A null window, a missing node and a node under an inactive parent all count as not shown.
    return node && node->ActiveInHierarchy();
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    // The marker sets a missing node or text component apart from a text that is there but empty.
    return text ? text->text() : "<none>";
  }
  static void Press(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    // An empty path stands for the root itself. A missing button fails the test with the path in
    // the message, but the assertion returns from this helper only.
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }

  int guideAsks = 0;
  int claimEvents = 0;
  EventListenerToken claims = 0;
};

// ---- golden ticket ---------------------------------------------------------------------------

TEST_F(Christmas2020HubWindowsTest, ADeliveryInTheLobbyClaimsTheLevelOneGoldenRewardAsAFullWindowWithoutAClaimEvent) {
  // Being in the lobby is what makes the delivery claim the reward at once; the next test makes
  // the same purchase without it.
  EnterLobby();
  auto* notice = Christmas2020GoldenCouponActiveNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(Shown(notice, Christmas2020GoldenCouponActiveNoticeController::kCost));
  EXPECT_FALSE(Shown(notice, Christmas2020GoldenCouponActiveNoticeController::kOwned));
  // Calls the model's delivery directly, so no store or payment takes part.
  M().OnBuyGoldenTicket(Shop(911), "t-1");
  Step();
  auto* reward = UIManager::Instance()->GetUIWindow<Christmas2020GetRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->type(), 2);
  EXPECT_EQ(reward->level(), 1);
  EXPECT_TRUE(reward->gold());
  EXPECT_EQ(reward->m_WindowType, UIWindowType::Normal);
  EXPECT_EQ(claimEvents, 0) << "the golden reward of level 1 raises no claim event";
  // The claimed state; without the lobby the same reward stays at 2, ready to be claimed.
  EXPECT_EQ(M().GetRewardState(1, true), 3);
  EXPECT_TRUE(Shown(notice, Christmas2020GoldenCouponActiveNoticeController::kOwned)) << "the notice stays, owned";
  EXPECT_FALSE(Shown(notice, Christmas2020GoldenCouponActiveNoticeController::kCost));
}

TEST_F(Christmas2020HubWindowsTest, ADeliveryOutsideTheLobbyOnlySwitchesTheDisplay) {
  auto* notice = Christmas2020GoldenCouponActiveNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  // The notice still changes from cost to owned, because the ticket itself is delivered in either
  // place.
  M().OnBuyGoldenTicket(Shop(911), "t-1");
  Step();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Christmas2020GetRewardController>(), nullptr);
  EXPECT_EQ(M().GetRewardState(1, true), 2) << "left for the track";
  EXPECT_TRUE(Shown(notice, Christmas2020GoldenCouponActiveNoticeController::kOwned));
}

TEST_F(Christmas2020HubWindowsTest, TheNoticeRunsItsStoredFollowUpAtEveryCloseAndAlwaysAsksTheMainWindowsNextGuide) {
  int followUps = 0;
  // The hook takes the follow-up along with the opening, unlike openGoldenCouponNotice used at the
  // end of this test.
  const auto& openThen = Christmas2020Windows::Instance().openGoldenCouponNoticeThen;
  ASSERT_TRUE(openThen([&] { ++followUps; }));
  auto* notice = UIManager::Instance()->GetUIWindow<Christmas2020GoldenCouponActiveNoticeController>();
  ASSERT_NE(notice, nullptr);
  Press(notice->gameObject(), "Root/TopGroup/CloseButton");
  Step(2);
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(guideAsks, 1) << "the destroyed notice asks for the next guide step as well";

  // Closed by another path than its button.
  ASSERT_TRUE(openThen([&] { ++followUps; }));
  // Closes the window without its button, so a follow-up tied to the button's click alone would be
  // missed here.
  UIManager::Instance()->CloseAllWindows(true);
  Step(2);
  EXPECT_EQ(followUps, 2);
  EXPECT_EQ(guideAsks, 2);

  Christmas2020Windows::Instance().openGoldenCouponNotice();
  notice = UIManager::Instance()->GetUIWindow<Christmas2020GoldenCouponActiveNoticeController>();
  ASSERT_NE(notice, nullptr);
  notice->OnCloseClick();
  Step(2);
  // Opened without a follow-up, the notice must not run the one stored by an earlier opening: that
  // count stays at 2 while the guide is asked a third time.
  EXPECT_EQ(followUps, 2);
  EXPECT_EQ(guideAsks, 3);
}

TEST_F(Christmas2020HubWindowsTest, TheGoldenPropsNoticeConfirmsOnlyAfterItAppearedAndTellsThePurchaseWindowsOnce) {
  int told = 0;
  auto token = EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET,
                                                             [&](BaseEvent&) { ++told; });
  ASSERT_TRUE(Christmas2020Windows::Instance().openGoldenPropsNotice());
  auto* notice = Christmas2020GoldenPropsGetNoticeController::Get();
  ASSERT_NE(notice, nullptr);
  // Input is held back while the window appears, so an early tap cannot confirm it.
  EXPECT_FALSE(notice->inputState()) << "until the appear animation ends";
  Seconds(1.0);
  EXPECT_TRUE(notice->inputState());
  Press(notice->gameObject(), Christmas2020GoldenPropsGetNoticeController::kConfirm);
  // Gives the disappear animation time to end; the two frames after it let the window be
  // destroyed.
  Seconds(1.0);
  Step(2);
  EXPECT_EQ(Christmas2020GoldenPropsGetNoticeController::Get(), nullptr);
  EXPECT_EQ(told, 1);
  // The listener writes to a local of this test, so it has to be removed before the test returns.
  EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, token);
}

// ---- help --------------------------------------------------------------------------------------

TEST_F(Christmas2020HubWindowsTest, TheHelpWindowIgnoresTapsForFourSecondsThenClosesAndRunsItsCloseActionOnce) {
  int closed = 0;
  ASSERT_TRUE(Christmas2020Windows::Instance().openHelp([&] { ++closed; }));
  auto* help = UIManager::Instance()->GetUIWindow<Christmas2020MainHelpController>();
  ASSERT_NE(help, nullptr);
  // This is frame 234 of the 240 that make four seconds, so the tap just after it must be ignored.
  Seconds(3.9);
  help->gameObject()->GetComponent<engine::Button>()->Press();
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Christmas2020MainHelpController::AssetPath4UIWindow));
  EXPECT_EQ(closed, 0);
  // With the two frames stepped above this comes to 248 frames, about 4.13 s, just past the lock.
  Seconds(0.2);
  help->gameObject()->GetComponent<engine::Button>()->Press();
  Step(2);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Christmas2020MainHelpController::AssetPath4UIWindow));
  EXPECT_EQ(closed, 1);
}

// ---- level bundles -----------------------------------------------------------------------------

class Christmas2020LevelBundleTest : public Christmas2020HubWindowsTest {
 protected:
  void SetUp() override {
    Christmas2020HubWindowsTest::SetUp();
    // The sample configuration opens the bundles 600 s after the start, so 601 s is one second
    // inside.
    At(kStart + 601'000);  // the bundles are offered from ten minutes in
    ASSERT_TRUE(M().tokenStoreOpened());
  }
  // Keeps each logged message for a substring search and drops exceptions.
  struct Captured final : engine::LogHandler {
    void LogFormat(engine::LogType, std::string_view message) override { lines.emplace_back(message); }
    void LogException(const std::exception&, std::string_view) override {}
    bool Has(const std::string& part) const {
      for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
      return false;
    }
    std::vector<std::string> lines;
  };
  // A cell of the store's own template, filled with `bundle`.
  Christmas2020LevelUpBuyCellController* Cell(const Christmas2020TokenBundleConfig& bundle) {
    engine::GameObject* go = engine::Resources::InstantiateLayout(
        std::string("UI/Christmas2020/") + Christmas2020LevelUpBuyController::kCell);
    // A plain EXPECT, because the fatal form cannot be used in a function that returns a value;
    // the null return below stops the work instead.
    EXPECT_NE(go, nullptr);
    if (!go) return nullptr;
    // Stored before the controller is created, so TearDown destroys the node even when that
    // creation gives null.
    cells.push_back(go);
    auto* cell = Christmas2020LevelUpBuyCellController::CreateWithNode(go->transform(), true, true);
    if (cell) cell->Refresh(bundle, 1);
    return cell;
  }
  // A row built by hand with the shop item the fixture provides. The icon names are empty by
  // default, so a test passes them only when it is about the icon.
  static Christmas2020TokenBundleConfig Bundle(int id, std::string atlas = {}, std::string image = {}) {
    Christmas2020TokenBundleConfig row;
    row.id = id;
    row.shopItemId = 912;
    row.rewardItemCountList = std::vector<int>{250};
    row.atlasPath = std::move(atlas);
    row.Image = std::move(image);
    return row;
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    // The cells belong to no window, so clearing the window manager would leave them behind.
    for (engine::GameObject* go : cells) engine::Destroy(go);
    Christmas2020HubWindowsTest::TearDown();
  }
  std::vector<engine::GameObject*> cells;
};

TEST_F(Christmas2020LevelBundleTest, TitlesFollowTheBundleIdHeldBetweenSmallAndLarge) {
  const auto title = [](int i) { return LocalizationManager::Instance().GetLocalizedString(leveleventui::kBundleTitles[i]); };
  // If both titles read the same, the comparisons below could not tell a small bundle from a large
  // one.
  ASSERT_NE(title(0), title(2)) << "the locale is loaded";
  struct Case {
    int id, title;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto* cell = Cell(Bundle(c.id));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell->gameObject(), "Root/DescriptionText"), title(c.title));
    EXPECT_EQ(TextOf(cell->gameObject(), "Root/QuantityText"), "250");
  }
}

TEST_F(Christmas2020LevelBundleTest, AnIconNameFromTheServerIsLookedUpOnlyInsideTheResources) {
  struct Case {
    const char* atlas;
    const char* image;
    // Whether the name has to be turned down: those that start at the root or climb with ".." are,
    // the plain atlas and image names are not.
    bool refused;
  } cases[] = {{"../../../etc", "passwd", true},
               {"/etc", "passwd", true},
               {"Christmas2020Atlas/..", "../x", true},
               {"Christmas2020Atlas/Christmas2020Atlas", "bundle_small", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.atlas);
    auto log = std::make_shared<Captured>();
    // The handler is in place just while the cell is built, so the captured lines come from this
    // cell and no other.
    engine::Debug::SetHandler(log);
    auto* cell = Cell(Bundle(1, c.atlas, c.image));
    engine::Debug::SetHandler(nullptr);
    ASSERT_NE(cell, nullptr);
    // Compared in both directions: a refused name must be logged, and an accepted one must not be.
    EXPECT_EQ(log->Has("is no resource name"), c.refused);
    engine::GameObject* icon = cell->gameObject()->Find("Root/IconImage");
    ASSERT_NE(icon, nullptr);
    if (c.refused) {
      EXPECT_FALSE(icon->ActiveSelf()) << "no picture from outside the resources";
      EXPECT_FALSE(icon->GetComponent<engine::Image>()->sprite());
    }
  }
}

TEST_F(Christmas2020LevelBundleTest, TheWindowListsOneCellPerBundleAndATogglingCloseSkipsTheOpenersAction) {
  // Two different callbacks: opener is the action passed to ShowHide, every is the window's own
  // onClose.
  int opener = 0, every = 0;
  engine::GameObject* arrow = engine::GameObject::Create("Arrow");
  // Hidden beforehand, so that its being active below is the work of ShowHide.
  arrow->SetActive(false);
  auto* window = Christmas2020LevelUpBuyController::ShowHide(arrow->transform(), true, [&] { ++opener; });
  ASSERT_NE(window, nullptr);
  window->onClose = [&] { ++every; };
  EXPECT_TRUE(arrow->ActiveSelf());
  Step(2);
  ASSERT_NE(window->Content(), nullptr);
  // The sample configuration has one row in tokenbundle, hence one cell.
  ASSERT_EQ(window->Content()->ChildCount(), 1);
  EXPECT_EQ(window->Content()->GetChild(0)->gameObject()->Name(), "1");
  // ShowHide toggles: with the window open, a second call starts the closing and returns null.
  EXPECT_EQ(Christmas2020LevelUpBuyController::ShowHide(arrow->transform(), false, {}), nullptr);
  Seconds(1.0);
  EXPECT_EQ(Christmas2020LevelUpBuyController::Get(), nullptr);
  EXPECT_EQ(opener, 0) << "closed by a toggle without the close event";
  // onClose runs however the window closes, while the opener's action is skipped for a toggle.
  EXPECT_EQ(every, 1);
  EXPECT_FALSE(arrow->ActiveSelf());
  engine::Destroy(arrow);
}

TEST_F(Christmas2020LevelBundleTest, TheGuidesOpeningRunsItsFollowUpAtEveryCloseAndTheArrowFollowsTheLevel) {
  engine::GameObject* arrow = engine::GameObject::Create("Arrow");
  auto& w = Christmas2020Windows::Instance();
  ASSERT_TRUE(w.openLevelUpBuyThen);
  int followUps = 0;
  // This follow-up behaves unlike the opener's action of ShowHide in the test above: it must run
  // even when a toggle closes the window, or the guide would stop there.
  ASSERT_TRUE(w.openLevelUpBuyThen(arrow->transform(), [&] { ++followUps; }));
  auto* window = Christmas2020LevelUpBuyController::Get();
  ASSERT_NE(window, nullptr);
  Step(3);
  // Hidden by hand, so that only RefreshArrow can bring it back.
  arrow->SetActive(false);
  ASSERT_LE(M().currentLevel(), M().maxLevel());
  window->RefreshArrow();
  EXPECT_TRUE(arrow->ActiveSelf()) << "a hidden arrow shows again below the top level";
  // Closed by a toggle, not by the player's close: the guide goes on all the same.
  EXPECT_EQ(Christmas2020LevelUpBuyController::ShowHide(arrow->transform(), false, {}), nullptr);
  // The toggle starts a disappear animation; the window is still there until it ends, and the
  // follow-up is counted after that.
  Seconds(1.0);
  EXPECT_EQ(Christmas2020LevelUpBuyController::Get(), nullptr);
  EXPECT_EQ(followUps, 1);
  engine::Destroy(arrow);
}

// The main window's side of a purchase: its coin icon and its level-up.
struct MainWindowSide {
  // Fills three hooks of the main window for as long as this object lives. The hooks capture this,
  // so the object must stay in place, as a local of the test, and outlive the flights and
  // level-ups it serves.
  MainWindowSide() : icon(engine::GameObject::Create("Christmas2020Icon")) {
    auto& w = Christmas2020Windows::Instance();
    w.mainCurrencyIcon = [this] { return icon->transform(); };
    w.mainPlayProgressAndLevelUp = [this](std::function<void()> done) {
      ++levelUps;
      // Kept and not called, so the test itself decides when the level-up ends and can look at the
      // window in between.
      pending = std::move(done);
    };
    // A canvas means the level group is raised above it and null means it is put back; true and
    // false record the two in order.
    w.mainSetLevelGroupLayer = [this](engine::Canvas* canvas) { layers.push_back(canvas != nullptr); };
  }
  ~MainWindowSide() {
    auto& w = Christmas2020Windows::Instance();
    // The hooks are cleared before the icon is destroyed, since the first of them reads it.
    w.mainCurrencyIcon = nullptr;
    w.mainPlayProgressAndLevelUp = nullptr;
    w.mainSetLevelGroupLayer = nullptr;
    engine::Destroy(icon);
  }
  engine::GameObject* icon;
  int levelUps = 0;
  std::function<void()> pending;
  std::vector<bool> layers;
};

TEST_F(Christmas2020LevelBundleTest, ADeliveredBundleFliesItsCoinsThenLevelsTheMainWindowUpOnce) {
  // Must exist before the delivery, because the window asks its hooks for the icon to fly to and
  // for the level-up.
  MainWindowSide main;
  auto* window = Christmas2020LevelUpBuyController::ShowHide(nullptr, true, {});
  ASSERT_NE(window, nullptr);
  Step(3);
  ASSERT_TRUE(window->inputState());
  // The totals are read first, so the checks below measure the delivery and do not depend on where
  // the model starts.
  const int coins = M().totalCoins();
  const int before = M().currentLevel();
  // The store delivers the paid bundle (product type 13) to the model; the window grants nothing.
  Shop(912).ProductType = static_cast<int>(StoreUIModel::ProductType::ActivityToken);
  // Goes through the store's delivery and not straight to the model, so the product type has to
  // lead to the event.
  StoreUIModel::Instance()->GetIPAReward(Shop(912), "bundle-1");
  EXPECT_EQ(M().totalCoins(), coins + 250);
  EXPECT_GT(M().currentLevel(), before);
  Step(2);
  EXPECT_FALSE(window->inputState()) << "no input while the coins fly";
  // With the two frames above this is 62 frames, about 1.03 s, so the flight is not over yet.
  Seconds(1.0);
  EXPECT_EQ(main.levelUps, 0) << "the coins fly for 1.2 s";
  ASSERT_TRUE(StepUntilCondition([&] { return main.levelUps > 0; }));
  EXPECT_FALSE(window->inputState()) << "nor during the level-up";
  ASSERT_TRUE(main.pending);
  main.pending();
  // A second call must change nothing: the input stays open and the count below is still one.
  main.pending();
  EXPECT_TRUE(window->inputState());
  // Time enough for a second level-up to start, if one were going to.
  Seconds(2);
  EXPECT_EQ(main.levelUps, 1);
  EXPECT_NE(Christmas2020LevelUpBuyController::Get(), nullptr);
  EXPECT_EQ(main.layers.front(), true) << "the level group rose over the window";
}

TEST_F(Christmas2020LevelBundleTest, ABundleThatReachesTheTopLevelClosesTheWindowWithoutTheLevelUp) {
  MainWindowSide main;
  // Level 1 costs 100 coins, so the bundle's 250 are more than enough to reach a top level of 2.
  M().maxLevel(2);
  int openerClosed = 0;
  auto* window = Christmas2020LevelUpBuyController::ShowHide(nullptr, true, [&] { ++openerClosed; });
  ASSERT_NE(window, nullptr);
  Step(3);
  ASSERT_TRUE(M().OnBuyLevelBundle(Shop(912), "bundle-top"));
  ASSERT_GE(M().currentLevel(), 2);
  // The window closes by itself once the coins have flown; nothing here presses a button.
  ASSERT_TRUE(StepUntilCondition([] { return Christmas2020LevelUpBuyController::Get() == nullptr; }));
  // With the top level reached, the flow skips the main window's level-up and goes straight to
  // closing.
  EXPECT_EQ(main.levelUps, 0);
  EXPECT_EQ(openerClosed, 1) << "the purchase flow's close counts as the player's";
  EXPECT_EQ(main.layers.back(), false) << "the level group went back";
}

TEST_F(Christmas2020LevelBundleTest, TheMainWindowClosesThePopUpAnimatedAndTheGuideReplacesAnOpenOneAtOnce) {
  auto& w = Christmas2020Windows::Instance();
  ASSERT_TRUE(w.closeLevelUpBuy);
  ASSERT_TRUE(w.openLevelUpBuyThen);
  int every = 0;
  auto* window = Christmas2020LevelUpBuyController::ShowHide(nullptr, true, {});
  ASSERT_NE(window, nullptr);
  window->onClose = [&] { ++every; };
  Step(3);
  w.closeLevelUpBuy();
  // Still the same window right after the call, because this close is animated; the guide's
  // opening further down does not wait like this.
  EXPECT_EQ(Christmas2020LevelUpBuyController::Get(), window) << "its disappear animation plays first";
  Seconds(1.0);
  EXPECT_EQ(Christmas2020LevelUpBuyController::Get(), nullptr);
  EXPECT_EQ(every, 1);

  // The guide's opening: an open pop-up goes at once and a fresh one takes its place.
  window = Christmas2020LevelUpBuyController::ShowHide(nullptr, true, {});
  ASSERT_NE(window, nullptr);
  window->onClose = [&] { ++every; };
  Step(3);
  int followUps = 0;
  ASSERT_TRUE(w.openLevelUpBuyThen(nullptr, [&] { ++followUps; }));
  // Checked before any frame is stepped: the old window's onClose has already run when the hook
  // returns.
  EXPECT_EQ(every, 2) << "the open one closed at once";
  auto* fresh = Christmas2020LevelUpBuyController::Get();
  ASSERT_NE(fresh, nullptr);
  // The follow-up belongs to the fresh window, so the closing of the one it replaced must not run
  // it.
  EXPECT_EQ(followUps, 0);
  Step(3);
  EXPECT_EQ(Christmas2020LevelUpBuyController::ShowHide(nullptr, false, {}), nullptr);
  Seconds(1.0);
  EXPECT_EQ(followUps, 1);
}

TEST_F(Christmas2020HubWindowsTest, TheLuckyDaysIconShowsOnlyWhileLuckyDaysRunWithItsRate) {
  engine::GameObject* node = engine::GameObject::Create("DoubleGroup");
  auto* icon = Christmas2020LuckyDaysIconController::Create(node->transform(), false, false);
  ASSERT_NE(icon, nullptr);
  // The rate comes from luckyDaysRewardsRate and is written even while the icon is hidden.
  EXPECT_EQ(TextOf(icon->gameObject(), "BGImage/Text"), "X2");
  // The icon is shown and hidden through its canvas, so the node's active state would not tell.
  auto* canvas = icon->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_EQ(TextOf(icon->gameObject(), Christmas2020LuckyDaysIconController::kTimerPath), "") << "no timer while off";
  // One minute into the lucky period, which begins 3,600 s after the start.
  At(kStart + 3'600'000 + 60'000);
  Step();
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_NE(TextOf(icon->gameObject(), Christmas2020LuckyDaysIconController::kTimerPath), "");
  // The period lasts 7,200 s, so 7,300 s after its beginning it has been over for 100 s.
  At(kStart + 3'600'000 + 7'300'000);
  Step();
  EXPECT_FALSE(canvas->Enabled());
  engine::Destroy(node);
}

// ---- reward windows ----------------------------------------------------------------------------

TEST_F(Christmas2020HubWindowsTest, TheChestFormShowsOnlyItsTypesGroupAndOneSlotPerReward) {
  // The rows are read-only through the model; the cast lets the test vary the type of the one
  // chest without listing the event again.
  auto& chests = const_cast<Config::Rows<Christmas2020ChestsConfig>&>(M().config().chests);
  struct Case {
    int type;
    const char* group;
  } cases[] = {{0, "FixedRewardGroup1"}, {1, "FixedRewardGroup2"}, {2, "RandomRewardGroup"}, {5, "FixedRewardGroup1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    chests.front()->type = c.type;
    auto* w = Christmas2020GetRewardController::Open(1, 3, true, 1, {{1, 2}, {2, 7}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ChestGroup(), c.group);
    // Goes through all the chest groups, so a second group left visible fails as well as a missing
    // one.
    for (const char* group : leveleventui::kChestGroups) EXPECT_EQ(Shown(w, group), std::string(group) == c.group);
    EXPECT_TRUE(Shown(w, "Content/Slot0"));
    EXPECT_TRUE(Shown(w, "Content/Slot1"));
    // Two rewards fill slots 0 and 1; the slots after them must not show.
    EXPECT_FALSE(Shown(w, "Content/Slot2"));
    // The rewards are a map, so they come in order of their id: reward 2, with a count of 7, is
    // the second.
    EXPECT_EQ(TextOf(w->gameObject(), "Content/Slot1/QuantityText"), "x7");
  }
  EXPECT_EQ(Christmas2020GetRewardController::Open(3, 1, false, 0, {}), nullptr) << "an unknown form";
}

TEST_F(Christmas2020HubWindowsTest, ATimeRewardShowsItsDurationInTheItemsAndChestForms) {
  auto unlimited = std::make_shared<Config::RewardsConfig>();
  unlimited->Id = 4;
  unlimited->Type = static_cast<int>(Config::RewardType::InfinityEnergy);
  // Added to the table that the fixture replaces in SetUp, so the next test starts without it.
  GameConfigManager::Instance()->RewardsConfigs->push_back(unlimited);
  // The expected text comes from the config's own formatter, so the test does not depend on its
  // wording. The two checks after it make sure that it is neither empty nor the bare number.
  const std::string duration = Config::RewardsConfig::ParseRewardNumText(unlimited.get(), 1800);
  ASSERT_NE(duration, "");
  ASSERT_NE(duration, "1800");

  auto* items = Christmas2020GetRewardController::Open(0, 4, false, 2, {{2, 50}, {4, 1800}});
  ASSERT_NE(items, nullptr);
  engine::GameObject* content = items->gameObject()->Find("Content");
  ASSERT_TRUE(content && content->transform()->ChildCount() == 2);
  // The same window mixes both kinds: a counted reward gets "x" and its number, a timed one its
  // duration.
  EXPECT_EQ(TextOf(content->transform()->GetChild(0)->gameObject(), "QuantityText"), "x50");
  EXPECT_EQ(TextOf(content->transform()->GetChild(1)->gameObject(), "QuantityText"), duration);

  auto* chest = Christmas2020GetRewardController::Open(1, 3, true, 1, {{2, 7}, {4, 1800}});
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(TextOf(chest->gameObject(), "Content/Slot0/QuantityText"), "x7");
  EXPECT_EQ(TextOf(chest->gameObject(), "Content/Slot1/QuantityText"), duration);
}

TEST_F(Christmas2020HubWindowsTest, EveryCloseTellsTheMainWindowTheFormLevelAndSide) {
  std::vector<std::any> told;
  auto token = EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI,
                                                             [&](BaseEvent& e) { told = e.datas; });
  auto* w = Christmas2020GetRewardController::Open(0, 4, false, 2, {{2, 50}});
  ASSERT_NE(w, nullptr);
  engine::GameObject* content = w->gameObject()->Find("Content");
  ASSERT_TRUE(content && content->transform()->ChildCount() == 1);
  EXPECT_EQ(TextOf(content->transform()->GetChild(0)->gameObject(), "QuantityText"), "x50");
  Press(w->gameObject(), "ConfirmButton");
  Seconds(1.0);
  Step(2);
  EXPECT_EQ(Christmas2020GetRewardController::Get(), nullptr);
  // Checked before the values are indexed. The casts that follow also fix the types, since
  // any_cast throws when the stored type differs.
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(told[0]), 0);
  EXPECT_EQ(std::any_cast<int>(told[1]), 4);
  EXPECT_FALSE(std::any_cast<bool>(told[2]));
  EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI, token);
}

TEST_F(Christmas2020HubWindowsTest, TheGoldenFormTakesTwoTapsThenClosesAndReopensTheMainWindow) {
  auto* w = Christmas2020GetRewardController::Open(2, 1, true, 1, {}, UIWindowType::Normal);
  ASSERT_NE(w, nullptr);
  // The golden form covers the screen, so opening it asks the main window to hide.
  EXPECT_EQ(windows.back(), "hide main");
  EXPECT_NE(TextOf(w->gameObject(), "Root/TitleGroup/TitleIconText1"), "");
  EXPECT_EQ(w->Step(), 1);
  // The quit button comes half a second later, so a tap meant for the previous window cannot skip
  // the first step.
  EXPECT_FALSE(Shown(w, Christmas2020GetRewardController::kGoldenQuit));
  Seconds(0.5);
  ASSERT_TRUE(Shown(w, Christmas2020GetRewardController::kGoldenQuit));
  Press(w->gameObject(), Christmas2020GetRewardController::kGoldenQuit);
  EXPECT_EQ(w->Step(), 2);
  // Each step has its own animation; the next tap is sent once it has had 30 frames.
  Seconds(0.5);
  Press(w->gameObject(), Christmas2020GetRewardController::kGoldenQuit);
  EXPECT_EQ(w->Step(), 3);
  Seconds(0.5);
  Step(2);
  EXPECT_EQ(Christmas2020GetRewardController::Get(), nullptr);
  // The main window is opened again as an automatic opening, undoing the "hide main" from above.
  EXPECT_EQ(windows.back(), "main auto");
}

TEST_F(Christmas2020HubWindowsTest, TheStageGiftShowsItsBoxAndAtMostSixRewardsAndFinishesOnlyAfterAClaim) {
  auto& stages = const_cast<ActivityConfigManager::Rows<ActivityStage>&>(M().Sheets().Stages());
  ASSERT_GE(stages.size(), 2u);
  // Eight rewards against six reward cells, so the list is longer than the window can show.
  stages[1]->RewardType = std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2};
  stages[1]->RewardCount = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
  auto* gift = Christmas2020GiftRewardController::Open(2);
  ASSERT_NE(gift, nullptr);
  EXPECT_FALSE(Christmas2020GiftRewardController::isStageReward) << "stage 2 is not reached";
  // The second stage shows the second box, and the first box must stay hidden.
  EXPECT_FALSE(Shown(gift, "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell1"));
  EXPECT_TRUE(Shown(gift, "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell2"));
  for (int j = 1; j <= 6; ++j) EXPECT_TRUE(Shown(gift, "__ROOT/MiddleGroup/__RewardGroup/__Reward" + std::to_string(j)));
  // Tapped while the box is still opening: the window has to ignore it and stay.
  gift->OnClick();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Christmas2020/Christmas2020GiftReward")) << "until the box opened";
  // Long enough for the box to open, after which the same tap closes the window.
  Seconds(1.2);
  gift->OnClick();
  Seconds(1.0);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Christmas2020/Christmas2020GiftReward"));
}

TEST_F(Christmas2020HubWindowsTest, AStagePastTheFourthBoxShowsNeitherABoxNorItsRewards) {
  // The list is padded to four rows first, so the stage added below is the fifth and has no box
  // left.
  auto& stages = const_cast<ActivityConfigManager::Rows<ActivityStage>&>(M().Sheets().Stages());
  while (stages.size() < 4) stages.push_back(std::make_shared<ActivityStage>());
  auto fifth = std::make_shared<ActivityStage>();
  fifth->Id = 905;
  // It does have rewards, so the empty cells below come from the missing box and not from an empty
  // list.
  fifth->RewardType = std::vector<int>{1, 2};
  fifth->RewardCount = std::vector<int>{1, 2};
  stages.push_back(fifth);
  auto* gift = Christmas2020GiftRewardController::Open(905);
  ASSERT_NE(gift, nullptr);
  for (int i = 1; i <= 4; ++i)
    EXPECT_FALSE(Shown(gift, "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell" + std::to_string(i))) << i;
  for (int j = 1; j <= 6; ++j)
    EXPECT_FALSE(Shown(gift, "__ROOT/MiddleGroup/__RewardGroup/__Reward" + std::to_string(j))) << j;
  // Takes the fifth row off again, as the list belongs to the model and not to this test.
  stages.pop_back();
}

// ---- puzzle ------------------------------------------------------------------------------------

TEST_F(Christmas2020HubWindowsTest, TheShownPieceIsLiftedOverTheMaskAndOnlyOwnedPiecesShowBelowIt) {
  // One of the three pieces is owned beforehand, so the puzzle has an owned, a shown and a missing
  // piece to tell apart.
  GalleryActivityModelManager::Instance()->SaveCard(40001, true);
  auto* puzzle = Christmas2020PuzzleBuyController::Open(40002, 2, false);
  ASSERT_NE(puzzle, nullptr);
  engine::GameObject* content = puzzle->gameObject()->Find(Christmas2020PuzzleBuyController::kPaths.content);
  engine::GameObject* mask = puzzle->gameObject()->Find(Christmas2020PuzzleBuyController::kPaths.mask);
  ASSERT_TRUE(content && mask);
  GalleryChristmas2020Cell* shown = puzzle->CellOf(40002);
  ASSERT_NE(shown, nullptr);
  // The wanted indexes lie beyond the number of children, so the real end is what counts: with
  // five children the piece is at 4 and the mask at 3.
  const int last = content->transform()->ChildCount() - 1;
  EXPECT_EQ(shown->transform()->GetSiblingIndex(), last) << "sibling 999: the top";
  EXPECT_EQ(mask->transform()->GetSiblingIndex(), last - 1) << "sibling 998: right under it";
  EXPECT_TRUE(mask->ActiveSelf());
  EXPECT_TRUE(shown->selectedState && shown->selectedState->ActiveSelf());
  EXPECT_TRUE(puzzle->CellOf(40001)->gameObject()->ActiveSelf()) << "owned";
  EXPECT_FALSE(puzzle->CellOf(40003)->gameObject()->ActiveSelf()) << "not owned";
  // Sharing waits until the shown piece has been completed.
  EXPECT_FALSE(Shown(puzzle, Christmas2020PuzzleBuyController::kPaths.share));

  // The card arrives: the piece completes, the mask goes.
  GalleryActivityModelManager::Instance()->SaveCard(40002, true);
  // The card is saved before the event is sent, so the puzzle finds it owned when it refreshes.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(40002, false));
  Step(2);
  EXPECT_FALSE(mask->ActiveSelf());
  Seconds(1.5);
  EXPECT_TRUE(Shown(puzzle, Christmas2020PuzzleBuyController::kPaths.share)) << "the piece's animation ended";
  // The lift was temporary: the piece returns to the index it keeps for itself.
  EXPECT_EQ(shown->transform()->GetSiblingIndex(), shown->SlingIndex()) << "back in its place";
}

TEST_F(Christmas2020HubWindowsTest, TheReturnTellsTheMainWindowTypeZeroAndTheCheckTellsNothing) {
  std::vector<std::vector<std::any>> told;
  auto token = EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI,
                                                             [&](BaseEvent& e) { told.push_back(e.datas); });
  auto* puzzle = Christmas2020PuzzleBuyController::Open(40002, 5, true);
  ASSERT_NE(puzzle, nullptr);
  puzzle->OnReturnClick();
  Seconds(1.0);
  // The values are form 0, then the level and side the puzzle was opened with, here 5 and golden;
  // the main window can treat it like a closed reward window.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(told[0][0]), 0);
  EXPECT_EQ(std::any_cast<int>(told[0][1]), 5);
  EXPECT_TRUE(std::any_cast<bool>(told[0][2]));
  EXPECT_GE(guideAsks, 1) << "the main window is asked for its next guide";

  puzzle = Christmas2020PuzzleBuyController::Open(40002, 5, true);
  ASSERT_NE(puzzle, nullptr);
  puzzle->OnCheckClick();
  Seconds(1.0);
  // Still the one event from the return above: leaving through the check closes the puzzle but
  // reports nothing.
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(Christmas2020PuzzleBuyController::GetWindow(), nullptr);
  EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI, token);
}

TEST_F(Christmas2020HubWindowsTest, TheAlbumTapClosesOnlyThePuzzle) {
  // Opened first, so it lies under the puzzle when the puzzle closes.
  auto* notice = Christmas2020GoldenCouponActiveNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  auto* puzzle = Christmas2020PuzzleBuyController::Open(40002, 5, true);
  ASSERT_NE(puzzle, nullptr);
  Step();
  puzzle->OnCheckClick();
  Step();
  EXPECT_EQ(Christmas2020PuzzleBuyController::GetWindow(), nullptr);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Christmas2020GoldenCouponActiveNoticeController::AssetPath4UIWindow))
      << "the window under it stays";
}

// ---- pictures ----------------------------------------------------------------------------------

TEST_F(Christmas2020HubWindowsTest, ThePopUpsDrawOnTheScreen) {
  engine::Screen::SetResolution(1080, 1920);
  struct Case {
    const char* file;
    // Each opener returns its own controller type, brought to the common window type so one loop
    // can handle them all.
    std::function<UIWindow*()> open;
  } cases[] = {
      {"christmas2020_level_up_buy.png",
       [] { return Christmas2020LevelUpBuyController::ShowHide(nullptr, false, {}); }},
      {"christmas2020_golden_notice.png", [] { return Christmas2020GoldenCouponActiveNoticeController::Open(); }},
      {"christmas2020_get_reward.png",
       [] { return Christmas2020GetRewardController::Open(0, 2, false, 2, {{1, 5}, {2, 50}}); }},
      {"christmas2020_golden_rewards.png",
       [] { return Christmas2020GetRewardController::Open(2, 1, true, 1, {}, UIWindowType::Normal); }},
      {"christmas2020_puzzle.png", [] { return Christmas2020PuzzleBuyController::Open(40002, 2, false); }},
      {"christmas2020_help.png", [] { return Christmas2020MainHelpController::Open(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    UIWindow* window = c.open();
    ASSERT_NE(window, nullptr);
    // Half a second, so the picture is taken after the windows have had time to appear.
    Step(30);
    const auto file = engine::Application::PersistentDataPath() / c.file;
    ASSERT_TRUE(engine::Screen::CaptureToFile(file));
    // Rules out an empty or cut-off file; the picture's content is not compared.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    // Leaves the screen free for the next picture.
    UIManager::Instance()->ClearAllWindows();
    Step(2);
  }
}

// ---- lobby button ------------------------------------------------------------------------------

class Christmas2020ButtonTest : public Christmas2020HubWindowsTest {
 protected:
  void SetUp() override {
    Christmas2020HubWindowsTest::SetUp();
    list = engine::GameObject::Create("List");
    // The button is made directly under a bare list node, without the lobby's button list around
    // it.
    button = Christmas2020ButtonController::CreateButton(list->transform());
    ASSERT_NE(button, nullptr);
    Step(2);
  }
  void TearDown() override {
    // The guide manager is a singleton, so a guide left running would carry over into the next
    // test.
    WorldGuideManager::Instance()->HideGuide();
    engine::Destroy(list);
    // One frame for the destroyed list to go while the event is still installed.
    Step();
    Christmas2020HubWindowsTest::TearDown();
  }
  static bool StartGuide(IMainUIScrollListButton* b) {
    // Asks through the service the lobby itself uses, so the button's registration for its type is
    // tested along with its guide.
    return LobbyButtonServices::Guides().TryStartButtonOwnGuide(
        static_cast<int>(MainUICommonButtonListController::ButtonType::Christmas2020), b);
  }
  engine::GameObject* list = nullptr;
  Christmas2020ButtonController* button = nullptr;
};

// The guide pass hears true as soon as the routine starts; the guide is asked
// for 0.3 s later, and another guide on screen then keeps it away.
TEST_F(Christmas2020ButtonTest, ItsGuideStartsAfterAThirdOfASecondAndReportsTrueAtOnce) {
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  guide.IsRunning = true;  // another guide holds the screen
  EXPECT_TRUE(StartGuide(button)) << "true once the routine starts";
  // 30 frames are 0.5 s, well past the 0.3 s delay, so the guide has been asked for and held off.
  Step(30);
  EXPECT_NE(guide.CurrentStep, Christmas2020ButtonController::kGuideStep);
  // Being held off must not count as done, or the second start below would be refused.
  EXPECT_FALSE(guide.IsFinished(Christmas2020ButtonController::kGuideStep));
  guide.IsRunning = false;
  ASSERT_TRUE(StartGuide(button));
  Step(6);  // 0.1 s
  EXPECT_FALSE(guide.IsRunning) << "not before 0.3 s";
  // Brings the wait to 36 frames, 0.6 s, past the delay.
  Step(30);
  EXPECT_TRUE(guide.IsRunning);
  EXPECT_EQ(guide.CurrentStep, Christmas2020ButtonController::kGuideStep);
  // A touch inside the mask's opening is the player's tap on the button that the guide points at.
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0});
  Step(2);
  EXPECT_EQ(windows.back(), "main") << "the touch runs the button's tap";
  EXPECT_TRUE(guide.IsFinished(Christmas2020ButtonController::kGuideStep));
  EXPECT_FALSE(StartGuide(button)) << "a finished step";
}

TEST_F(Christmas2020ButtonTest, NoGuideInTheRewardPeriodAndTheButtonLeavesOnceNothingWaits) {
  // Ten milliseconds past the end: play is over, but rewards can still be claimed for a day.
  At(kEnd + 10);
  ASSERT_EQ(M().state(), 2);
  EXPECT_FALSE(StartGuide(button));
  EXPECT_FALSE(WorldGuideManager::Instance()->IsRunning);
  // Read before the frames are stepped; the button must stay exactly when a reward is waiting,
  // whichever of the two holds here.
  const bool waiting = M().hasUnclaimedReward();
  Step(2);
  EXPECT_EQ(button->gameObject()->ActiveSelf(), waiting);
}

TEST_F(Christmas2020ButtonTest, FlownCoinsShowTheirSignedCountWhileTheAppearAnimationPlays) {
  auto e = std::make_shared<ui::EventChristmas2020CoinsFly>();
  // A gain of 12 is written with its sign, as "+12".
  e->count = 12;
  EventDispatcher::Instance()->DispatchEvent(e);
  Step(2);
  EXPECT_EQ(TextOf(button->gameObject(), Christmas2020ButtonController::kGain), "+12");
  EXPECT_TRUE(button->gameObject()->Find(Christmas2020ButtonController::kGain)->ActiveSelf());
  // Longer than the appear animation, after which the gain hides by itself.
  Seconds(1.2);
  EXPECT_FALSE(button->gameObject()->Find(Christmas2020ButtonController::kGain)->ActiveSelf());
}

TEST_F(Christmas2020ButtonTest, TheTimerAndTheReminderFollowTheModelAndATapOnRootOpensTheMainWindow) {
  // An empty list means that each path the view binds was found in the layout.
  EXPECT_EQ(button->view().MissingPaths(), std::vector<std::string>{});
  EXPECT_EQ(TextOf(button->gameObject(), Christmas2020ButtonController::kTimer), M().GetStateLastTimeString());
  EXPECT_FALSE(button->gameObject()->Find(Christmas2020ButtonController::kGain)->ActiveSelf()) << "hidden at first";
  auto reminderShown = [this] { return button->gameObject()->Find(Christmas2020ButtonController::kReminder)->ActiveSelf(); };
  EXPECT_EQ(reminderShown(), M().hasUnclaimedReward());
  // A track level reached makes its free reward claimable; the reminder shows on the next frame.
  M().AddCoin(100);
  ASSERT_TRUE(M().hasUnclaimedReward());
  Step();
  EXPECT_TRUE(reminderShown());
  Press(button->gameObject(), "Root");
  Step();
  // A tap is not an automatic opening and does not ask for play, so the recorder writes plain
  // "main".
  EXPECT_EQ(windows.back(), "main");
}

// ---- quick play ----------------------------------------------------------------------------------

TEST_F(Christmas2020HubWindowsTest, TheQuickPlayButtonOpensTheStartWindowOnlyFromItsOwnChildButton) {
  engine::GameObject* go = engine::Resources::InstantiateLayout(Christmas2020QuickPlayButtonView::AssetPath, nullptr);
  ASSERT_NE(go, nullptr);
  // Moved away from zero, so that the reset checked below can be seen.
  go->transform()->SetLocalPosition({25, 25, 0});
  auto* quick = go->AddComponent<Christmas2020QuickPlayButtonController>();
  Step();
  EXPECT_EQ(quick->view().MissingPaths(), std::vector<std::string>{});
  EXPECT_EQ(go->transform()->LocalPosition().x, 0.f) << "bound with the position reset";
  // The empty path presses the root's own button, which must open nothing.
  Press(go, "");
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Christmas2020StartUIController::kLayout)) << "the root only frames it";
  Press(go, "Christmas2020QuickPlayButton");
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Christmas2020StartUIController::kLayout));
  // Once the event is over the button hides itself.
  At(kEnd + 10);
  Step();
  // The button hides its own node, while the node itself stays until the test destroys it.
  EXPECT_FALSE(go->ActiveSelf());
  engine::Destroy(go);
}

// ---- gift cells --------------------------------------------------------------------------------

TEST_F(Christmas2020HubWindowsTest, AGiftRewardCellShowsItsRewardThroughItsBindingAndAnUnknownIdStaysHidden) {
  auto& stages = const_cast<ActivityConfigManager::Rows<ActivityStage>&>(M().Sheets().Stages());
  ASSERT_GE(stages.size(), 1u);
  // 999 has no reward kind and stands in the middle, to show what happens to the reward after it.
  stages[0]->RewardType = std::vector<int>{2, 999, 1};
  stages[0]->RewardCount = std::vector<int>{30, 1, 5};
  auto* gift = Christmas2020GiftRewardController::Open(1);
  ASSERT_NE(gift, nullptr);
  const auto& view = gift->view();
  EXPECT_EQ(view.MissingPaths(), std::vector<std::string>{});
  // Each reward cell has a binding of its own, which the window's own check does not have to
  // cover.
  for (const auto& cell : view.__RewardView) EXPECT_EQ(cell.MissingPaths(), std::vector<std::string>{});
  const std::string cells = "__ROOT/MiddleGroup/__RewardGroup/__Reward";
  EXPECT_TRUE(Shown(gift, cells + "1"));
  EXPECT_NE(TextOf(gift->gameObject(), cells + "1/__Text"), "") << "the amount text of coins";
  EXPECT_FALSE(Shown(gift, cells + "2")) << "no reward kind 999";
  // The unknown reward leaves a gap: the third one stays in cell 3 and does not move up to cell 2.
  EXPECT_TRUE(Shown(gift, cells + "3"));
  // Three entries in the stage, so the fourth cell has nothing to show.
  EXPECT_FALSE(Shown(gift, cells + "4"));
}

}  // namespace
}  // namespace christmas2020hubtest
