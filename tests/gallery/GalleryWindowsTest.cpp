// Album stages with their award pop-ups, the lobby badges, the main window's
// cells and red points, and the shop panel's refusals, download states and
// claim on close.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ObjectPoolManager.h"
#include "assets/VersionManager.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "gallery/games/excavate/ExcavateWindows.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "gallery/games/spin/GallerySpinController.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "engine/BuildPaths.h"
#include <fstream>
#include <nlohmann/json.hpp>
#include "gallery/icons/GalleryMainUIIcons.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "gallery/ui/CardPackWorldToggles.h"
#include "gallery/ui/GalleryFunctionInformationController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryShopCarousel.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUIController.h"
#include "gallery/ui/PublicGetAwardController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "guide/world/WorldGuideManager.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace gallerytest {
namespace {

using P = GalleryCardObtainPosition;
using ST = Config::Gallery::GalleryShopType;

// Plays the gallery's windows through the window manager: album stages and awards, lobby badges,
// the album window, the shop panel with its tabs, the information pop-up and the world toggles.
// Stages and badges are reached by granting cards through the model, so they follow from ownership
// as in the game. A typical test opens a window, acts on it, lets frames pass with Step() and then
// reads the result, because clicks, glides and destruction end in later frames. Tables, download
// states and the low-memory flag are shared, so a test prepares them before opening a window, and
// the flag is switched off again after use.
class GalleryWindowsTest : public GalleryFixture {
 protected:
  // The gallery is installed on top of the base fixture, and the UI root comes before the tests
  // create buttons or windows under it.
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  static void OwnFoodOfRoom101() {
    // The grants leave new marks on the cards; a test that watches a badge for another reason has
    // to clear them first.
    for (int id : Cards(GT::RESTAURANT, 101, CT::FOOD)) Model()->SaveCard(id, P::Achievement, nullptr, false);
  }
  // Gives the first row for the food album of room 101, or null if the table has none, so callers
  // check it before relying on its targets.
  static std::shared_ptr<Config::RewardConfig> FoodRow() {
    for (const auto& r : Configs()->RewardConfigs)
      if (r->GalleryType() == GT::RESTAURANT && r->GalleryMapRoom() == 101 && r->GalleryCardType() == CT::FOOD) return r;
    return nullptr;
  }
  // Ask again after each close: closing one award can open the next, so a kept pointer may name
  // the wrong window.
  static PublicGetAwardController* Award() {
    return UIManager::Instance()->GetUIWindow<PublicGetAwardController>(PublicGetAwardController::kPath);
  }
  static bool AwardOpen() { return UIManager::Instance()->IsWindowOpen(PublicGetAwardController::kPath); }
  // A lobby button with its badge child, as the main window has them.
  template <class Icon>
  static Icon* Button(const char* name) {
    auto* go = engine::GameObject::Create(name, UIRoot::Instance()->mRoot.Get(), true);
    go->AddComponent<engine::Button>();
    auto* reminder = engine::GameObject::Create("Reminder", go, true);
    // The badge starts hidden, so a visible one is the icon's own doing.
    reminder->SetActive(false);
    // Added last, when the button and the badge child already exist for the icon to find.
    return go->AddComponent<Icon>();
  }
};

// With five food cards and targets 2 and 5 both stages are reached, but they are paid in order,
// with one pop-up at a time.
TEST_F(GalleryWindowsTest, ReachedStagesArePaidOneAfterAnotherEachWithItsPopUp) {
  auto row = FoodRow();
  ASSERT_TRUE(row);
  // The counts below rest on these two targets, so a changed table stops the test here.
  ASSERT_EQ(row->TargetList(), (std::vector<int>{2, 5}));
  OwnFoodOfRoom101();
  // Stages count from 1 and the last argument is the number of owned cards.
  EXPECT_EQ(Model()->GetRewardStateWithStage(*row, 1, 5), GalleryRewardModel::RewardState::CanClaim);
  // Five cards do reach the target of 5, yet stage 2 cannot be claimed before stage 1 has been
  // paid.
  EXPECT_EQ(Model()->GetRewardStateWithStage(*row, 2, 5), GalleryRewardModel::RewardState::CannotClaim);
  const int coins = CoinModel::Instance()->CoinNumber();

  ASSERT_TRUE(Model()->CheckCanAcceptReward());
  // The state is the number of the last stage paid: 1 now, 2 after the next payment.
  EXPECT_EQ(Model()->GetRewardState(row->RewardId()), 1);
  // Stages count from 1 but the list from 0, so stage 1 pays entry [0][0].
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + row->RewardNumList()[0][0]);
  ASSERT_TRUE(AwardOpen());
  EXPECT_FALSE(Award()->DescriptionShown());  // not the album's last stage
  // An open award pop-up holds the next payment back, and says so.
  EXPECT_FALSE(Model()->CheckCanAcceptReward());
  EXPECT_EQ(Model()->GetRewardState(row->RewardId()), 1);
  Deliver();
  // Comparing the whole list also proves that the refused second call sent nothing of its own.
  EXPECT_EQ(heard, (std::vector<std::string>{"GALLERY_GET_REWARDS", "GALLERY_AUTO_GET_REWARDS"}));

  // Closing it looks for the next stage: stage 2, with the completion text.
  Award()->OnClose();
  // Nothing else was called in between, so closing the window is what started this payment.
  EXPECT_EQ(Model()->GetRewardState(row->RewardId()), 2);
  ASSERT_TRUE(AwardOpen());
  EXPECT_TRUE(Award()->DescriptionShown());
  // No third stage exists, so this close finds nothing to pay and leaves no window open.
  Award()->OnClose();
  EXPECT_FALSE(AwardOpen());
  EXPECT_EQ(Model()->GetRewardStateWithStage(*row, 2, 5), GalleryRewardModel::RewardState::Claimed);
  EXPECT_FALSE(Model()->CheckCanAcceptReward());
}

TEST_F(GalleryWindowsTest, AFullyClaimedRecordAndAnOutOfRangeStagePayNothing) {
  auto row = FoodRow();
  OwnFoodOfRoom101();
  // Writes the record straight into the save, as if the album had been finished earlier, without
  // going through a payment.
  auto record = std::make_shared<CorvaneKit::Storage::StorageGalleryReward>();
  record->Target = 1;
  Save().RewardsDict.Set(row->RewardId(), record);
  // The state lies far above the row's two stages, so no stage counts as the next one even though
  // the cards are owned.
  EXPECT_EQ(Model()->GetRewardState(row->RewardId()), 999999);
  EXPECT_FALSE(Model()->HasAvailableReward(*row, 5));
  // The row has two targets, so stage 3 lies outside its list.
  EXPECT_FALSE(Model()->AcceptReward(row, 3, nullptr));
  EXPECT_FALSE(Model()->CheckCanAcceptReward());
  EXPECT_FALSE(AwardOpen());
}

TEST_F(GalleryWindowsTest, TheGalleryBadgeFollowsAReachedFoodStageUntilClaimed) {
  auto* icon = Button<GalleryMainUIIconController>("GalleryButton");
  engine::GameObject* badge = GalleryUi::Child(icon->transform(), "Reminder");
  ASSERT_TRUE(badge);
  auto shown = [badge] { return badge->ActiveSelf(); };
  // Gives the icon a frame to settle its badge before the hidden state is checked.
  Step();
  EXPECT_FALSE(shown());
  OwnFoodOfRoom101();
  // Clears the new marks left by the grants, so that what lights the badge is the reached stage.
  for (int id : Cards(GT::RESTAURANT, 101, CT::FOOD)) Model()->SaveHasShownNewFlag(id);
  // Asks for the refresh directly, so the check does not depend on when the icon would next look
  // by itself.
  icon->RefreshGalleryRedPoint();
  EXPECT_TRUE(shown());
  // Both stages claimed ("GALLERY_GET_REWARDS" recomputes it).
  ASSERT_TRUE(Model()->CheckCanAcceptReward());
  // This close ends stage 1's pop-up and pays stage 2, which opens another; the following close
  // ends that one.
  Award()->OnClose();
  Award()->OnClose();
  // The badge reacts to the reward event, so queued events must be delivered before it is read.
  Deliver();
  EXPECT_FALSE(shown());
}

TEST_F(GalleryWindowsTest, TheDrawCardBadgeShowsAPendingFreePackAndHidesOverAnEmptyTable) {
  auto* icon = Button<GalleryLotteryMainUIIconController>("GalleryDrawCardButton");
  // Without coins nothing can be bought, so a lit badge has to come from the free pack.
  SetCoins(0);
  Step(2);
  EXPECT_TRUE(icon->IsRemind());  // the first guide pack is free
  // Marks both guide packs as opened, which ends the free offer; with the table emptied too, no
  // reason for a badge is left.
  for (int id : {101, 102}) Model()->SaveGuideLotteryPackage(id);
  Configs()->BagShopConfigs.clear();
  Step();
  EXPECT_FALSE(icon->IsRemind());
}

TEST_F(GalleryWindowsTest, OnceTheGuidePacksAreOpenedTheDrawCardBadgeFollowsTheAffordableWheelRows) {
  auto* icon = Button<GalleryLotteryMainUIIconController>("GalleryDrawCardButton");
  engine::GameObject* reminder = GalleryUi::Child(icon->transform(), "Reminder");
  ASSERT_TRUE(reminder);
  for (int id : {101, 102}) Model()->SaveGuideLotteryPackage(id);
  // A copy of the list, taken before the cases clear it. It shares the rows, so they can be put
  // back in any selection.
  const auto all = Configs()->BagShopConfigs;
  // Returns the first row of a kind, or an empty pointer if there is none, which the check below
  // turns into a clear stop.
  auto rowOf = [&](ST type) {
    for (const auto& row : all)
      if (row->GalleryShopType() == type) return row;
    return std::shared_ptr<Config::BagShopConfig>{};
  };
  ASSERT_TRUE(rowOf(ST::CardBag) && rowOf(ST::RotaryTable) && rowOf(ST::Bingo));
  auto wheel = Configs()->GetRotaryTableConfig(rowOf(ST::RotaryTable)->IdNum());
  ASSERT_TRUE(wheel);
  // A free wheel would be affordable with 0 coins, and the cases without money would prove
  // nothing.
  ASSERT_GT(wheel->ItemPrice(), 0);
  // shownBefore sets the badge by hand, so a case can tell "left as it was" from "switched". In
  // the third case nothing is affordable and the shown badge stays; one more row of another kind,
  // and it goes out.
  struct Case {
    const char* name;
    std::vector<ST> rows;
    int coins;
    bool shownBefore, shown;
  };
  const std::vector<Case> cases{
      {"card-pack rows never show it, whatever the coins", {ST::CardBag}, 1000000000, false, false},
      {"an affordable wheel shows it", {ST::CardBag, ST::RotaryTable}, 1000000000, false, true},
      {"nothing affordable over packs and wheels keeps a shown badge", {ST::CardBag, ST::RotaryTable}, 0, true, true},
      {"a row of another kind hides it", {ST::CardBag, ST::RotaryTable, ST::Bingo}, 0, true, false},
      {"an empty table hides it", {}, 0, true, false},
  };
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Configs()->BagShopConfigs.clear();
    for (ST type : c.rows) Configs()->BagShopConfigs.push_back(rowOf(type));
    SetCoins(c.coins);
    // Set after table and coins, right before the frame in which the icon decides, so that nothing
    // changes the badge in between.
    reminder->SetActive(c.shownBefore);
    Step();
    EXPECT_EQ(icon->IsRemind(), c.shown);
  }
  // The full table returns before the tap, because the shop panel builds its tabs from it.
  Configs()->BagShopConfigs = all;
  // The tap forgets the album last viewed ("lobby") and opens the shop panel on the current world.
  Model()->biGalleryType = 1;
  Model()->biGalleryPuzzleType = 2;
  Model()->biGalleryMapRoom = 101;
  icon->OnClickGalleryBtn();
  Step();
  // -1 stands for no album; the three fields were filled just above so that the reset can be seen.
  EXPECT_EQ(Model()->biGalleryType, -1);
  EXPECT_EQ(Model()->biGalleryPuzzleType, -1);
  EXPECT_EQ(Model()->biGalleryMapRoom, -1);
  EXPECT_TRUE(GalleryFunctionsListPanelController::GetUIWindow());
}

TEST_F(GalleryWindowsTest, TheGalleryButtonsLobbyGuideComesOnlyWhileUnfinishedAndNotClosedByLogin) {
  auto* guides = WorldGuideManager::Instance();
  // A finished step would keep the guide away by itself and make the first half of the test pass
  // for the wrong reason.
  ASSERT_FALSE(guides->IsFinished(GalleryMainUIIconController::kLobbyGuideStep));
  // Closed by the login flow: no guide.
  Cook().CloseMainUIGuide = true;
  // The flag is set before the button is made, so the icon finds it already closed when it starts.
  Button<GalleryMainUIIconController>("GalleryButton");
  Step();
  EXPECT_NE(guides->CurrentStep, GalleryMainUIIconController::kLobbyGuideStep);
  // Open: the step is marked at once and the guide asked for 0.8 s later.
  Cook().CloseMainUIGuide = false;
  auto* icon = Button<GalleryMainUIIconController>("GalleryButton");
  Step();
  EXPECT_EQ(guides->CurrentStep, GalleryMainUIIconController::kLobbyGuideStep);
  // The step is reserved before the guide runs; this gap between the two is what the next frames
  // bridge.
  EXPECT_FALSE(guides->IsRunning);
  // Sixty frames carry the test past the 0.8 s delay.
  Step(60);
  EXPECT_TRUE(guides->IsRunning);
  // Compares with the second button, so the first one, made while the guide was closed, cannot be
  // the target.
  EXPECT_EQ(guides->CurrentTarget(), icon->gameObject()->rectTransform());
  // A tap opens the gallery and tells analytics it came from the lobby.
  const std::size_t before = testsupport::QueuedRm9Events().size();
  icon->OnClickGalleryBtn();
  const auto queued = testsupport::QueuedRm9Events();
  std::string data1;
  // The last matching event wins. If none was queued, data1 stays empty and the comparison with
  // "lobby" fails.
  for (std::size_t i = before; i < queued.size(); ++i)
    if (queued[i].has_game_event() && static_cast<int>(queued[i].game_event().game_event_type()) == 187)
      data1 = queued[i].game_event().data1();
  EXPECT_EQ(data1, "lobby");
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Gallery/GalleryUI"));
}

TEST_F(GalleryWindowsTest, TheMainWindowListsRestaurantAlbumsByIdAndSortsTheStoreRows) {
  // The store's rows in another order than by id.
  std::reverse(Configs()->RewardConfigs.begin(), Configs()->RewardConfigs.end());
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  std::vector<int> ids;
  for (auto& ref : window->_cells) ids.push_back(ref->Row->RewardId());
  // is_sorted() is true for an empty range, so an empty window has to be ruled out first.
  ASSERT_FALSE(ids.empty());
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  // The store itself is sorted: achievement rows first, then by id.
  EXPECT_TRUE(std::is_sorted(Configs()->GetRewardConfigs().begin(), Configs()->GetRewardConfigs().end(),
                             [](const auto& a, const auto& b) {
                               const bool aa = a->GalleryType() == GT::ACHIEVEMENT, ba = b->GalleryType() == GT::ACHIEVEMENT;
                               // Rows of different kinds are ordered by kind, so an achievement
                               // row with id 900 comes before a restaurant row with id 5; within
                               // one kind the id decides.
                               return aa != ba ? aa : a->RewardId() < b->RewardId();
                             }));
  // World strip: 0 first, then the worlds ascending; world 2 filters every world-1 album out.
  ASSERT_GE(window->m_WorldSelectToggles.size(), 2u);
  EXPECT_EQ(window->m_WorldSelectToggles[0]->WorldId(), 0);
  EXPECT_EQ(window->m_WorldSelectToggles[1]->WorldId(), 1);
  // The cells are hidden, not removed, which is why world 0, meaning no filter, can show them all
  // again.
  window->SelectWorld(2);
  for (auto& ref : window->_cells) EXPECT_FALSE(ref->gameObject()->ActiveSelf());
  window->SelectWorld(0);
  for (auto& ref : window->_cells) EXPECT_TRUE(ref->gameObject()->ActiveSelf());
  // A new restaurant card lights the restaurant tab within a second.
  EXPECT_FALSE(window->RedPointOf(GT::RESTAURANT));
  Model()->SaveCard(Cards(GT::RESTAURANT, 101, CT::COOKER).front(), P::Achievement, nullptr, false);
  // The red point is refreshed by time and not by the grant itself, so the test waits 70 frames
  // for it.
  Step(70);
  EXPECT_TRUE(window->RedPointOf(GT::RESTAURANT));
  ASSERT_TRUE(window->TopBar());
  // Comparing the whole flag set also proves that no other counter is shown in this window.
  EXPECT_EQ(window->TopBar()->Visible(), GalleryTopUIController::DebrisBlue);
}

TEST_F(GalleryWindowsTest, TheNpcShelfHoldsTheNpcCardsAndShowsOnlyWithItsTab) {
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  // The shelf exists while its tab is closed; it is just inactive, so its cards can be read right
  // away.
  auto* shelf = window->NpcShelf();
  ASSERT_TRUE(shelf);
  std::vector<int> ids;
  for (const auto& c : shelf->Cards()) ids.push_back(c->CardId());
  std::vector<int> npc;
  for (const auto& c : Configs()->CardConfigs)
    if (c->GalleryType() == GT::NPC) npc.push_back(c->CardId());
  // Two empty lists would compare equal, so there must be at least one NPC card.
  ASSERT_FALSE(npc.empty());
  // In album order.
  EXPECT_TRUE(std::is_sorted(shelf->Cards().begin(), shelf->Cards().end(),
                             [](const auto& a, const auto& b) { return a->CardOrder() < b->CardOrder(); }));
  // The album order was checked above, so both lists can now be sorted and compared as
  // collections. A missing or doubled card still shows.
  std::sort(ids.begin(), ids.end());
  std::sort(npc.begin(), npc.end());
  EXPECT_EQ(ids, npc);
  EXPECT_FALSE(shelf->gameObject()->ActiveSelf());  // the restaurant tab is on
  auto* npcToggle = window->transform()->Find("ROOT/ToggleGroup/__ToggleNPC")->gameObject()->GetComponent<engine::Toggle>();
  ASSERT_TRUE(npcToggle);
  // Switches through the toggle, so the window's own handler has to show the shelf.
  npcToggle->SetIsOn(true);
  EXPECT_TRUE(shelf->gameObject()->ActiveSelf());
  auto* restaurants =
      window->transform()->Find("ROOT/ToggleGroup/__ToggleRestaurants")->gameObject()->GetComponent<engine::Toggle>();
  // Turning this toggle on must also take the NPC tab away, although that toggle is not touched
  // here.
  restaurants->SetIsOn(true);
  EXPECT_FALSE(shelf->gameObject()->ActiveSelf());
}

TEST_F(GalleryWindowsTest, SelectGalleryTapOpensTheAchievementTabAndScrollsToTheCardsAlbum) {
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  // An id that no album holds must still switch the tab.
  window->SelectGalleryTap(GT::ACHIEVEMENT, -12345, 0);  // no album holds it: no scrolling
  EXPECT_EQ(window->SelectedTab(), GT::ACHIEVEMENT);
  // With a single album the last cell would also be the first, and there would be nowhere to
  // scroll to.
  ASSERT_GE(window->_achievementCells.size(), 2u);
  auto* view = window->transform()->Find("ROOT/__ScrollViewAchievement")->gameObject()->GetComponent<engine::ScrollRect>();
  ASSERT_TRUE(view);
  // A list taller than its view, starting at the top.
  view->content->sizeDelta.y = 5000;
  // 1 is the top and 0 the bottom, so scrolling down lowers the value.
  view->SetVerticalNormalizedPosition(1);
  const float start = view->VerticalNormalizedPosition();
  ASSERT_GT(start, 0.99f);
  const auto& last = window->_achievementCells.back()->Row;
  auto cards = Configs()->GetCardConfigs(last->GalleryType(), last->GalleryMapRoom(), last->GalleryCardType());
  ASSERT_TRUE(cards && !cards->empty());
  // Any card of the album leads to it; the last album is used because it lies farthest from the
  // top.
  window->SelectGalleryTap(GT::ACHIEVEMENT, cards->front()->CardId(), 0);
  EXPECT_LT(view->VerticalNormalizedPosition(), start);
}

TEST_F(GalleryWindowsTest, AlbumCellsAreReusedByTheNextWindowUnlessMemoryIsLow) {
  auto open = [] { return UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath); };
  auto* window = open();
  ASSERT_TRUE(window);
  ASSERT_FALSE(window->_cells.empty());
  // The addresses serve as identity: the same objects must come back, not equal new ones.
  std::vector<engine::GameObject*> first;
  for (auto& ref : window->_cells) first.push_back(ref->gameObject());
  window->OnBtnClose();
  // Lets the closing finish, so the cells are back in the pool before the next window asks for
  // them.
  Step();
  window = open();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->_cells.size(), first.size());
  // Order matters too: cell i of the new window is the object that was cell i before.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(window->_cells[i]->gameObject(), first[i]) << i;

  // With the flag on, closing does not keep the cells in the pool, so the pool for this path is
  // empty afterwards.
  ObjectPoolManager::Instance().lowCap(true);
  window->OnBtnClose();
  Step();
  EXPECT_FALSE(ObjectPoolManager::ExistResInPool(GalleryUIController::RestaurantPath));
  // The pool manager is shared, so the flag goes off before the window is opened again.
  ObjectPoolManager::Instance().lowCap(false);
  window = open();  // builds afresh
  ASSERT_TRUE(window);
  // Only the count can be compared now: the old cells are gone and their addresses mean nothing.
  EXPECT_EQ(window->_cells.size(), first.size());
}

TEST_F(GalleryWindowsTest, TheWorldStripGlidesToASelectedToggleOutOfView) {
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  ASSERT_GE(window->m_WorldSelectToggles.size(), 3u);
  auto* view = window->transform()->Find("ROOT/__WorldSelectToggleGroup/ScrollView")->gameObject()->GetComponent<engine::ScrollRect>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->movementType, engine::ScrollRect::Movement::Clamped);
  // A strip that holds little more than one toggle, scrolled to its start.
  view->gameObject()->rectTransform()->sizeDelta.x = 300;
  // The new width has to pass through the layout before a scroll position set on it means
  // anything.
  Step(2);
  view->SetHorizontalNormalizedPosition(0);
  Step();
  const float start = view->content->anchoredPosition.x;
  auto* last = window->m_WorldSelectToggles.back().Get();
  window->SelectWorld(last->WorldId());
  EXPECT_FLOAT_EQ(view->content->anchoredPosition.x, start) << "the strip glides, it does not jump";
  Step(2);
  // The strip moves left to reveal later toggles, so its x falls: below the start after two
  // frames, and lower still when the glide has gone on.
  const float early = view->content->anchoredPosition.x;
  EXPECT_LT(early, start);
  Step(40);
  EXPECT_LT(view->content->anchoredPosition.x, early);
  // Corner 0 is the lower left and corner 2 the upper right, so their x values are the left and
  // right edges. Two units of slack absorb rounding.
  const auto strip = view->gameObject()->rectTransform()->GetWorldCorners();
  const auto cell = last->gameObject()->rectTransform()->GetWorldCorners();
  EXPECT_GE(cell[0].x, strip[0].x - 2);
  EXPECT_LE(cell[2].x, strip[2].x + 2);
}

TEST_F(GalleryWindowsTest, AWorldToggleTapSelectsItsWorldAndBounces) {
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  ASSERT_GE(window->m_WorldSelectToggles.size(), 2u);
  auto* toggle = window->m_WorldSelectToggles[1].Get();
  engine::Transform* root = toggle->transform()->Find("Root");
  ASSERT_TRUE(root);
  toggle->OnClick();
  EXPECT_TRUE(toggle->Select());
  float peak = 0;
  // The largest scale lies in the middle of the bounce, so the loop samples 20 steps of 0.01 s and
  // keeps the peak. After these 0.2 s the scale must be exactly 1 again.
  for (int i = 0; i < 20; ++i) {
    Step(1, 0.01);
    peak = std::max(peak, root->LocalScale().x);
  }
  EXPECT_NEAR(peak, 1.2f, 0.03f);
  EXPECT_FLOAT_EQ(root->LocalScale().x, 1.f);
}

// The panel and every tab bind each path of their views on the shipped
// layouts; the tabs show their title and download state through the bound
// fields, and the bound close button closes the panel.
// A binding's paths in first-use order, each once.
std::vector<std::string> Distinct(const std::vector<std::string>& paths) {
  // Sorting would lose the first-use order that the comparisons rely on, so each path is searched
  // for in the result. The paths a, b, a give a, b.
  std::vector<std::string> out;
  for (const auto& p : paths)
    if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  return out;
}

TEST_F(GalleryWindowsTest, TheShopPanelAndItsTabsBindTheirLayoutsAndWorkThroughTheBoundFields) {
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  // The empty path is the view's own root. One path can fill several fields, hence the reduction
  // to distinct paths.
  EXPECT_EQ(Distinct(panel->_view.BoundPaths()),
            (std::vector<std::string>{"", "GalleryFunctionsListPanel/BGUI/__ScrollView",
                                      "GalleryFunctionsListPanel/BGUI/__ScrollView/Viewport/__Content",
                                      "GalleryFunctionsListPanel/__CloseButton"}));
  // The path list alone would also hold names that were not found, so the missing ones are checked
  // apart.
  EXPECT_TRUE(panel->_view.MissingPaths().empty());
  ASSERT_EQ(panel->Boxes.size(), 5u);
  for (const auto& ref : panel->Boxes) {
    auto* tab = ref.Get();
    ASSERT_TRUE(tab);
    SCOPED_TRACE(tab->gameObject()->Name());
    EXPECT_EQ(Distinct(tab->_view.BoundPaths()),
              (std::vector<std::string>{"", "__Spin", "__Spin/TargetShowGroup/__NormalImage",
                                        "__Spin/TargetShowGroup/__EnabledImage", "__Spin/TitleGroup/__TitleText",
                                        "__Spin/__DownloadState", "__Spin/__DownloadState/__ImageProgress",
                                        "__Spin/__DownloadState/__TextProgress", "__Spin/__DownloadState/__Button"}));
    EXPECT_TRUE(tab->_view.MissingPaths().empty());
    EXPECT_EQ(tab->transform()->Parent(), panel->_view.__ContentTransform.Get());
    EXPECT_FALSE(tab->_view.__TitleTextTextMesh->GetText().empty());
    // Card packs and the wheel ship with the game; the mini-games download first.
    const bool needs = tab->ShopType != ST::CardBag && tab->ShopType != ST::RotaryTable;
    EXPECT_EQ(tab->_view.__DownloadStateTransform->gameObject()->ActiveSelf(), needs);
  }
  // The argument is the tab's place in the row, counted from 0; Bingo comes third, after packs and
  // wheel.
  auto* bingo = panel->FindCell(2);
  ASSERT_TRUE(bingo);
  EXPECT_TRUE(bingo->_view.__ButtonTransform->gameObject()->ActiveSelf());
  bingo->SetShopState(DownloadContentState::Downloading);
  // While a download runs the button is hidden, so it cannot be started twice from the tab.
  EXPECT_FALSE(bingo->_view.__ButtonTransform->gameObject()->ActiveSelf());
  // The fraction feeds both displays: 0.5 becomes the text "50%" and a bar filled to one half.
  bingo->OnDownloading(0.5f);
  EXPECT_EQ(bingo->ProgressText(), "50%");
  EXPECT_FLOAT_EQ(bingo->_view.__ImageProgressImage->FillAmount(), 0.5f);
  // Puts the tab back to the state it was found in before the panel closes.
  bingo->SetShopState(DownloadContentState::NeedDownload);

  panel->_view.__CloseButtonButton->onClick.Invoke();
  Step(2);  // a click runs at the end of its frame
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(GalleryFunctionsListPanelController::kPath));
}

TEST_F(GalleryWindowsTest, TheShopRowCentresATabAndSettlesOnABoxAfterADrag) {
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  ASSERT_EQ(panel->mShopList.size(), 5u);
  ASSERT_TRUE(panel->_view.__ScrollViewTransform);
  auto* row = panel->_view.__ScrollViewTransform->gameObject()->GetComponent<GalleryShopCarousel>();
  ASSERT_TRUE(row);
  // A row without a viewport of its own is measured against itself.
  engine::Transform* view = row->viewport ? static_cast<engine::Transform*>(row->viewport.Get()) : row->transform();
  // Gives an object's left and right edge in the view's space, so that tabs, row and view can be
  // compared whatever the canvas scale.
  auto span = [view](engine::GameObject* go) {
    const auto corners = go->rectTransform()->GetWorldCorners();
    return std::pair{view->InverseTransformPoint(corners[0]).x, view->InverseTransformPoint(corners[2]).x};
  };
  auto middleOf = [&](engine::GameObject* go) {
    const auto [l, r] = span(go);
    return (l + r) / 2;
  };
  const float viewMiddle = middleOf(view->gameObject());
  const float viewRight = span(view->gameObject()).second;
  // A middle tab comes to the middle, gliding.
  const float start = row->content->anchoredPosition.x;
  panel->ScrollToTarget(ST::Bingo);
  // Unchanged right after the call: the row has been given a goal and moves there over the next
  // frames.
  EXPECT_FLOAT_EQ(row->content->anchoredPosition.x, start);
  Step(30);
  EXPECT_FALSE(row->IsGliding());
  // Compares middles, not positions, so the check holds whatever the width of the tabs.
  EXPECT_NEAR(middleOf(panel->GetRectInShopTab(ST::Bingo)), viewMiddle, 1.f);
  // The last tab rests as near the middle as the row's end allows: the row's end meets the view's.
  panel->ScrollToTarget(ST::ExcavateGame);
  Step(30);
  // Centring the last tab exactly would pull the row's end into the view. Instead the right edges
  // meet, and the tab may rest off centre.
  EXPECT_NEAR(span(row->content->gameObject()).second, viewRight, 1.f);
  EXPECT_LE(span(panel->GetRectInShopTab(ST::ExcavateGame)).second, viewRight + 1.f);
  // A drag released between two boxes settles on the nearer; a quick swipe
  // steps one box on. Where it rests is where centring that box puts the row.
  struct Case {
    float push, speed;
    int box;
  } cases[] = {{-20.f, 0.f, 2}, {-150.f, 0.f, 3}, {-20.f, -2000.f, 3}, {+20.f, 2000.f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // Without gliding, so that each case starts from exactly the same position.
    row->CenterOn(2, false);
    engine::PointerEventData e;
    row->OnBeginDrag(e);
    // The pointer event is empty, so the drag is imitated by moving the row directly between begin
    // and end.
    row->content->anchoredPosition.x += c.push;
    // The speed must be set before the release, since OnEndDrag() decides from it.
    row->SetVelocity({c.speed, 0});
    row->OnEndDrag(e);
    EXPECT_TRUE(row->IsGliding());
    Step(30);
    EXPECT_FALSE(row->IsGliding());
    const float rest = row->content->anchoredPosition.x;
    // Uses the row itself as the yardstick: the position reached by the drag must equal the one
    // that centring the box gives, including any limit at the ends.
    row->CenterOn(c.box, false);
    EXPECT_NEAR(rest, row->content->anchoredPosition.x, 0.5f);
  }
  // A quick swipe past either end comes round to the other end.
  struct Wrap {
    int from;
    float speed;
    int box;
  } wraps[] = {{4, -2000.f, 0}, {0, 2000.f, 4}};
  // No push is needed here, as the speed alone triggers the step: left from the last box 4 gives
  // 0, right from box 0 gives 4.
  for (const auto& w : wraps) {
    SCOPED_TRACE(w.from);
    row->CenterOn(w.from, false);
    engine::PointerEventData e;
    row->OnBeginDrag(e);
    row->SetVelocity({w.speed, 0});
    row->OnEndDrag(e);
    Step(30);
    const float rest = row->content->anchoredPosition.x;
    row->CenterOn(w.box, false);
    EXPECT_NEAR(rest, row->content->anchoredPosition.x, 0.5f);
  }
  // The row's bank counts the tabs; every tab knows its place.
  ASSERT_TRUE(row->Bank());
  EXPECT_EQ(row->Bank()->GetListLength(), 5);
  EXPECT_EQ(row->Bank()->GetListContent(3), "");
  ASSERT_EQ(row->Boxes().size(), 5u);
  // The index must match the place in the row, because taps and centring refer to tabs by it.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(row->Boxes()[static_cast<std::size_t>(k)]->ContentIndex, k);
}

TEST_F(GalleryWindowsTest, ShopTabsComeFromThePoolAndGoBackUnlessMemoryIsLow) {
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  // Kept to recognise the objects later; pooled tabs stay alive while no panel shows them.
  std::vector<engine::GameObject*> first;
  for (const auto& ref : panel->Boxes) first.push_back(ref->gameObject());
  ASSERT_EQ(first.size(), 5u);
  panel->OnBtnClose();
  Step(2);

  // The next panel takes the same tabs back, each tapping through to its new panel.
  panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  ASSERT_EQ(panel->Boxes.size(), 5u);
  for (const auto& ref : panel->Boxes)
    EXPECT_NE(std::find(first.begin(), first.end(), ref->gameObject()), first.end()) << ref->gameObject()->Name();
  engine::GameObject* wheelTab = panel->GetRectInShopTab(ST::RotaryTable);
  ASSERT_TRUE(wheelTab);
  // Presses the reused tab for real: if it still led to the closed panel, the new one would not
  // take over the wheel window.
  wheelTab->GetComponent<engine::Button>()->Press();
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(GallerySpinController::kPath));
  EXPECT_EQ(panel->mShopContent, UIManager::Instance()->GetUIWindow<GallerySpinController>(GallerySpinController::kPath));
  // The wheel window is closed separately, as it is a window of its own and not part of the panel.
  UIManager::Instance()->CloseWindow(GallerySpinController::kPath, true);
  Step();

  // Low on memory: the tabs are destroyed with the panel.
  std::vector<engine::Ref<engine::GameObject>> tabs;
  // A Ref turns false once its object is destroyed, which a bare pointer could not show.
  for (const auto& ref : panel->Boxes) tabs.emplace_back(ref->gameObject());
  ObjectPoolManager::Instance().lowCap(true);
  // The wheel window is gone, so the panel must not ask it for its lock when closing.
  panel->mShopContent = nullptr;
  panel->OnBtnClose();
  Step(2);
  // The flag is shared, so it goes off before the checks.
  ObjectPoolManager::Instance().lowCap(false);
  for (const auto& tab : tabs) EXPECT_FALSE(tab);
}

TEST_F(GalleryWindowsTest, EachTabOpensItsOwnWindowAndTheWheelStepsWrapBothWays) {
  // The mini-game windows have to be registered before a tab can open them.
  InstallGalleryGames();
  // A second wheel for world 1.
  std::ifstream in(std::string(build_paths::ResourcesDir()) + "/Configs/GalleryConfig/gallery.json");
  auto cfg = nlohmann::json::parse(in);
  // Copies the wheel's row, the third in the table, so that the new one stays valid in every field
  // but id and world.
  auto wheel = cfg["bagshop"][2];
  wheel["Id"] = 7;
  wheel["WorldId"] = 1;
  cfg["bagshop"].push_back(wheel);
  // The changed table must be loaded before the panel opens, because the panel files its rows
  // then.
  Configs()->InitConfigsFromText(cfg.dump());

  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  auto* ui = UIManager::Instance();
  // Casts across from the window to the shop interface; the result is null if the window does not
  // implement it or is not there.
  auto content = [&](const char* path) { return dynamic_cast<GalleryShopContentInterface*>(ui->GetUIWindow<UIWindow>(path)); };
  struct Case {
    ST type;
    const char* path;
  } cases[] = {{ST::CardBag, GalleryCardLotteryResultController::kPath},
               {ST::Bingo, GalleryGoldCoinGameUIController::kPath},
               {ST::LinkGame, GallerySameConnectionUIController::kPath},
               {ST::ExcavateGame, ExcavateMainUIController::kPath}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    panel->SetSelectedShopType(c.type, -1);
    Step();
    ASSERT_TRUE(ui->IsWindowOpen(c.path));
    ASSERT_TRUE(content(c.path));
    // Both sides are interface pointers, so this holds only if the panel keeps the very window
    // that was opened.
    EXPECT_EQ(panel->mShopContent, content(c.path));
    // Closed before the next case, so that a window left open cannot pass for the next tab's.
    ui->CloseWindow(c.path, true);
    Step();
  }

  panel->SetSelectedShopType(ST::RotaryTable, -1);
  Step();
  auto* spin = ui->GetUIWindow<GallerySpinController>(GallerySpinController::kPath);
  ASSERT_TRUE(spin);
  EXPECT_EQ(panel->mShopContent, spin);
  EXPECT_EQ(spin->ShownIndex(), 0);
  // With two wheels the index runs 0, 1, 0 upwards and 0, 1, 0 downwards, so both directions pass
  // their wrap once.
  struct Move {
    bool up;
    int index;
  } moves[] = {{true, 1}, {true, 0}, {false, 1}, {false, 0}};
  for (const Move& m : moves) {
    if (m.up)
      panel->IncreaseSelectedIndex(1);
    else
      panel->DecreaseSelectedIndex(1);
    EXPECT_EQ(panel->SelectedIndex(), m.index);
    // The panel's number and the wheel on show are kept in two places and must move together.
    EXPECT_EQ(spin->ShownIndex(), m.index);
  }
}

// The rows are filed by type and world (every-world rows under the world of the
// opening); the puzzle album puts the wheel's tab first and opens it at once.
TEST_F(GalleryWindowsTest, ShopRowsAreFiledByWorldAndThePuzzleAlbumLeadsWithTheWheel) {
  InstallGalleryGames();
  std::ifstream in(std::string(build_paths::ResourcesDir()) + "/Configs/GalleryConfig/gallery.json");
  auto cfg = nlohmann::json::parse(in);
  // Two more wheels: one for world 1 and one for world 2 (the sample's wheel is for every world).
  for (auto [id, world] : {std::pair{7, 1}, std::pair{8, 2}}) {
    auto wheel = cfg["bagshop"][2];
    // Ids 7 and 8 are free in the table; both turn up in the sorted list further down.
    wheel["Id"] = id;
    wheel["WorldId"] = world;
    cfg["bagshop"].push_back(wheel);
  }
  Configs()->InitConfigsFromText(cfg.dump());
  const int current = ClientMgr::Instance()->CurrWorldId;
  // The every-world rows are filed under the current world, so the counts below hold for world 1
  // only.
  ASSERT_EQ(current, 1);
  auto* ui = UIManager::Instance();

  auto* panel = GalleryFunctionsListPanelController::Open(-1, -1, true);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->mShopList.front(), ST::CardBag) << "the type of the first row";
  EXPECT_EQ(panel->GetShopChildSize(ST::CardBag), 1) << "two rows, one world";
  // The wheel rows are the every-world one and the two added ones: three rows, but two worlds.
  EXPECT_EQ(panel->GetShopChildSize(ST::RotaryTable), 2) << "worlds 1 and 2, whatever the rows";
  EXPECT_EQ(panel->GetShopChildSize(ST::None), 0);
  EXPECT_EQ(panel->mShopListConfigs.at(ST::RotaryTable).at(1).size(), 2u) << "the every-world row joins world 1";
  // Bingo has no row added for it here, so its entry under the current world comes from the sample
  // table.
  EXPECT_EQ(panel->mShopListConfigs.at(ST::Bingo).count(current), 1u);
  EXPECT_FALSE(ui->IsWindowOpen(GallerySpinController::kPath)) << "forbidden to open a tab";
  EXPECT_FALSE(ui->IsWindowOpen(GalleryCardLotteryResultController::kPath));
  // The panel must be closed first; the second opening has to build its order anew for the puzzle
  // album.
  ui->CloseWindow(GalleryFunctionsListPanelController::kPath, true);
  Step();

  panel = GalleryFunctionsListPanelController::Open(static_cast<int>(GT::PUZZLE), -1, false);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->mShopList.front(), ST::RotaryTable);
  auto rows = GalleryUtils::GetBagShopConfigs(static_cast<int>(GT::PUZZLE));
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->Id());
  // 3 is the sample's wheel and 7 and 8 are the added ones. They move to the front and the
  // remaining rows keep their id order.
  EXPECT_EQ(ids, (std::vector<int>{3, 7, 8, 1, 2, 4, 5, 6})) << "wheels first, then by id";
  Step();
  auto* spin = ui->GetUIWindow<GallerySpinController>(GallerySpinController::kPath);
  ASSERT_TRUE(spin && ui->IsWindowOpen(GallerySpinController::kPath));
  EXPECT_EQ(panel->mShopContent, spin);
  // A step to another world's rows uses that world's list: one wheel there, so both steps stay on 0.
  panel->IncreaseSelectedIndex(2);
  EXPECT_EQ(panel->SelectedIndex(), 0);
  panel->DecreaseSelectedIndex(2);
  EXPECT_EQ(panel->SelectedIndex(), 0);
}

// Stands in for a tab's window whose lock the test can switch. It starts locked, so the first
// attempt to close the panel meets a refusal.
class CountingLock : public UIWindow, public GalleryShopContentInterface {
 public:
  void PrivateAwake() override {}
  bool IsLockState() override { return locked; }
  bool locked = true;
};

TEST_F(GalleryWindowsTest, TheShopPanelRefusesOfflineAndWhileLockedAndClaimsOnClose) {
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  // Tabs in order of first appearance in the shop table.
  EXPECT_EQ(panel->mShopList, (std::vector<ST>{ST::CardBag, ST::RotaryTable, ST::Bingo, ST::LinkGame, ST::ExcavateGame}));
  Step(2);
  // The download state is kept outside the panel, by type, so it can be watched without going
  // through a tab.
  auto& bingo = *GalleryFunctionsListPanelController::ShopState().at(ST::Bingo);
  ASSERT_EQ(bingo.ContentDownloadState, DownloadContentState::NeedDownload);
  CorvaneKit::Asset::VersionManager::Instance()->SetOfflineMode(true);
  // Index 2 is Bingo in the order checked above, and it still needs its download.
  panel->OnShopTabClick(2);
  Step(2);
  // Offline, the tap must not begin a download: the state stays as it was and a notice tells the
  // player why.
  EXPECT_EQ(bingo.ContentDownloadState, DownloadContentState::NeedDownload);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice"));
  CorvaneKit::Asset::VersionManager::Instance()->SetOfflineMode(false);

  auto* gameObject = engine::GameObject::Create("Busy");
  auto* busy = gameObject->AddComponent<CountingLock>();
  // Handed to the panel directly, without being opened as a window, since the panel only asks its
  // content for the lock.
  panel->mShopContent = busy;
  panel->OnBtnClose();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(GalleryFunctionsListPanelController::kPath));

  busy->locked = false;
  // Gives the closing panel something to claim; the cards are granted after the refused attempt,
  // so that one could not pay.
  OwnFoodOfRoom101();
  panel->OnBtnClose();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(GalleryFunctionsListPanelController::kPath));
  EXPECT_TRUE(AwardOpen());
  // Closing pays a single stage although both are reached; the second waits for the award pop-up
  // to close.
  EXPECT_EQ(Model()->GetRewardState(FoodRow()->RewardId()), 1);
}

TEST_F(GalleryWindowsTest, ADownloadEndingAfterItsTabDiedStillSetsItsState) {
  auto& link = *GalleryFunctionsListPanelController::ShopState().at(ST::LinkGame);
  link.ContentDownloadState = DownloadContentState::Downloading;
  // The state of a tab that died during its download: the entry lives on without a cell, and the
  // callbacks must cope with the null.
  link._cell = nullptr;
  link.OnDownloadFinished();
  EXPECT_EQ(link.ContentDownloadState, DownloadContentState::Downloaded);
  link.ContentDownloadState = DownloadContentState::Downloading;
  link.OnDownloadResFailed();
  // A failure goes back to the start, so the player can try again, and does not stay at
  // Downloading.
  EXPECT_EQ(link.ContentDownloadState, DownloadContentState::NeedDownload);
}

TEST_F(GalleryWindowsTest, TheInformationWindowShowsTheFreeOrTheCostButtonAndRunsTheBuyAction) {
  struct Case {
    const char* price;
    bool free;
  };
  // The price is text and is read as a number: 0 and -5 are free and 1 already costs, which puts
  // the border between 0 and 1.
  for (const Case& c : {Case{"0", true}, Case{"1", false}, Case{"-5", true}, Case{"300", false}}) {
    SCOPED_TRACE(c.price);
    Config::CardBagConfig pack;
    pack.BagPrice = std::string(c.price);
    int bought = 0;
    // The action holds a reference to the local counter, so the window has to be done with it
    // before this round of the loop ends, which the last check confirms.
    auto* window = GalleryFunctionInformationController::Open(pack, [&bought] { ++bought; });
    ASSERT_TRUE(window);
    const GalleryFunctionInformationView& view = window->_view;
    ASSERT_TRUE(view.tf_FreeButton && view.tf_CostButton);
    EXPECT_EQ(view.tf_FreeButton->gameObject()->ActiveSelf(), c.free);
    EXPECT_EQ(view.tf_CostButton->gameObject()->ActiveSelf(), !c.free);
    // The shown button buys through its bound click.
    (c.free ? view._btn_FreeButton : view._btn_CostButton)->onClick.Invoke();
    Step(2);  // a click runs at the end of its frame
    // Exactly one purchase: the click must run the action once and close the window as well.
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(GalleryFunctionInformationController::kPath));
  }
}

// The pop-up binds every path of its view on the shipped layout, fills price,
// description and label through the bound texts (whose layout terms it
// clears so a language change cannot overwrite them), and closes through the
// bound close button without buying.
TEST_F(GalleryWindowsTest, TheInformationWindowBindsItsLayoutAndFillsItThroughTheBoundFields) {
  Config::CardBagConfig pack;
  pack.BagPrice = std::string("300");
  pack.BagDes = std::string("&key.UI_gallery_cardbag_normal_des");
  pack.ButtonKey = std::string("&key.UI_gallery_cardbag_buy");
  int bought = 0;
  auto* window = GalleryFunctionInformationController::Open(pack, [&bought] { ++bought; });
  ASSERT_TRUE(window);
  Step(2);
  const GalleryFunctionInformationView& view = window->_view;
  const std::string bgui = "GalleryFunctionInformation/BGUI/";
  const std::string buttons = bgui + "InformationGroup/ButtonGroup/";
  EXPECT_EQ(Distinct(view.BoundPaths()),
            (std::vector<std::string>{
                "", bgui + "__TitleText", bgui + "__CloseButton", bgui + "TargetShowGroup/__TargetIconImage",
                bgui + "InformationGroup/TargetInforGroup/Background/Scroll View/Viewport/Content/__DescriptionText",
                buttons + "__CostButton", buttons + "__CostButton/__ButtonText", buttons + "__CostButton/__NumberText",
                buttons + "__FreeButton"}));
  EXPECT_TRUE(view.MissingPaths().empty());
  // The root's own image is bound through the empty path, so it must be the component on the
  // window object itself.
  EXPECT_EQ(view._img.Get(), window->gameObject()->GetComponent<engine::Image>());
  EXPECT_EQ(view._txt_NumberText->GetText(), "300");
  auto text = [](const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); };
  // Compares with the translated text, not with the key, so the test holds in whichever language
  // is set.
  EXPECT_EQ(view._txt_DescriptionText->GetText(), text("&key.UI_gallery_cardbag_normal_des"));
  EXPECT_EQ(view._txt_btnText->GetText(), text("&key.UI_gallery_cardbag_buy"));
  // The title keeps its layout term.
  EXPECT_EQ(view._txt_TitleText->GetText(), text("&key.UI_gallery_shop_title"));
  for (LocalizeText* text : {view._txt_NumberText.Get(), view._txt_DescriptionText.Get(), view._txt_btnText.Get()})
    EXPECT_TRUE(text->GetTerm().empty());
  view._btn_CloseButton->onClick.Invoke();
  Step(2);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(GalleryFunctionInformationController::kPath));
  // The same action as in the buying test is passed in, so a count of 0 shows that closing does
  // not run it.
  EXPECT_EQ(bought, 0);

  // Binding always moves the root to its local zero; a layout without the
  // children leaves their fields empty and names each missing path.
  auto* bare = engine::GameObject::Create("GalleryFunctionInformation", UIRoot::Instance()->mRoot.Get(), true);
  bare->transform()->SetLocalPosition({25, 30, 0});
  GalleryFunctionInformationView unbound;
  // False reports an incomplete layout. The root is still moved from (25, 30) to its zero, so that
  // step does not depend on the children.
  EXPECT_FALSE(unbound.FindChildren(bare->transform()));
  EXPECT_EQ(bare->transform()->LocalPosition().x, 0.f);
  EXPECT_EQ(bare->transform()->LocalPosition().y, 0.f);
  EXPECT_FALSE(unbound._btn_CloseButton);
  EXPECT_EQ(unbound.MissingPaths().size(), unbound.BoundPaths().size());
  engine::Destroy(bare);
}

}  // namespace
}  // namespace gallerytest

namespace gallerytest {
namespace {

// Records what the toggles ask of a shop. It keeps the chosen world, so a toggle that reads
// WorldId() back gets the latest choice.
class Shop : public IGalleryCardShop {
 public:
  int WorldId() const override { return world; }
  void SelectWorldId(int worldId, bool clear) override {
    selected.push_back(worldId);
    clears += clear ? 1 : 0;
    world = worldId;
  }
  int world = 1;
  std::vector<int> selected;
  int clears = 0;
};

TEST_F(GalleryWindowsTest, CardPackWorldTogglesSwitchOnlyToUnlockedWorlds) {
  Shop shop;
  auto makeToggle = [&](int worldId) {
    auto* go = engine::GameObject::Create("World" + std::to_string(worldId), UIRoot::Instance()->mRoot.Get(), true);
    // Set quietly, so that building a toggle does not already select a world.
    go->AddComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
    // The child carries the exact name the toggle looks up, and it must exist before Init() sets
    // the lock.
    engine::GameObject::Create("LockGourp", go, true);
    auto row = std::make_shared<Config::CardBagConfig>();
    row->WorldId = worldId;
    auto* toggle = go->AddComponent<WorldSelectToggleController>();
    toggle->Init(row, &shop);
    return toggle;
  };
  auto* world1 = makeToggle(0);  // 0 and below read as world 1
  auto* world2 = makeToggle(2);
  EXPECT_EQ(world1->GetWorldId(), 1);
  EXPECT_FALSE(world1->transform()->Find("LockGourp")->gameObject()->ActiveSelf());
  EXPECT_TRUE(world2->transform()->Find("LockGourp")->gameObject()->ActiveSelf());
  // Switched on with notice this time, so it goes through the toggle's handler to the shop.
  world1->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
  world2->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
  // The locked world leaves the shop on its world.
  EXPECT_EQ(shop.selected, (std::vector<int>{1, 1}));
  // The refused tap asks for a clear as well, so both calls count.
  EXPECT_EQ(shop.clears, 2);

  auto* soon = engine::GameObject::Create("Soon", UIRoot::Instance()->mRoot.Get(), true);
  auto* soonToggle = soon->AddComponent<engine::Toggle>();
  // Off to begin with, so that switching it on below is a real change and calls the handler.
  soonToggle->SetIsOnWithoutNotify(false);
  soon->AddComponent<WorldCommingSoonController>()->Setup();
  soonToggle->SetIsOn(true);
  // The toggle springs back within the same call: a world still to come cannot stay selected.
  EXPECT_FALSE(soonToggle->IsOn());
}

}  // namespace
}  // namespace gallerytest
