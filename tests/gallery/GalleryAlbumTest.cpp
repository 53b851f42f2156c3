// The restaurant album window (stage boxes along the bar, stages paid one per
// redraw, the next after its award pop-up closes, the card-shop button's
// world) and the album cells (progress, completed and new-card states, the
// lock, the fragment mark on one album only).
#include <memory>
#include <string>
#include <vector>

#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/ui/GalleryAlbumCells.h"
#include "gallery/ui/GalleryAlbumWindow.h"
#include "gallery/ui/GalleryCardInformationController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "gallery/ui/GalleryUIController.h"
#include "gallery/ui/PublicGetAwardController.h"
#include "guide/world/WorldGuideManager.h"
#include "assets/VersionManager.h"
#include "engine/Application.h"
#include "ui/NoticeController.h"
#include "config/LocalizationManager.h"
#include "world/RestaurantModel.h"
#include "world/WorldStates.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_album_test {

using P = GalleryCardObtainPosition;
using Album = GalleryRestaurantsUIController;

// Puts cards into the shared gallery model, opens album windows or the gallery window through
// their own entry points, and calls their handlers directly in place of taps. Step() then advances
// the frames, and the tests read back claimed stages, open windows and the parts found by
// transform path. Cards saved with a last argument of false are in place before a window opens;
// those saved with true are followed by Deliver() so that open windows and cells react. The model,
// the window manager, the guide flag and the network state are shared, so a test that changes the
// guide flag or the network puts it back.
class GalleryAlbumTest : public GalleryFixture {
 protected:
  // The base fixture is set up before the gallery is installed on it. UIRoot::Instance() is called
  // for its effect alone; its result is unused.
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  // Searches the reward rows in order and returns the first with this id, or null when none has
  // it.
  static std::shared_ptr<Config::RewardConfig> Row(int id) {
    for (const auto& r : Configs()->GetRewardConfigs())
      if (r->RewardId() == id) return r;
    return nullptr;
  }
  // Saves quietly, with no delivery afterwards, so it suits cards that should already be owned
  // when the album draws for the first time.
  static void Own(const std::vector<int>& ids) {
    for (int id : ids) Model()->SaveCard(id, P::Achievement, nullptr, false);
  }
  static std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }
  // The reward state reads as the number of stages paid so far: 0 before the first, 1 after it, 2
  // after the second.
  static int Claimed(int rewardId) { return Model()->GetRewardState(rewardId); }
  // Null while no award pop-up is open, so the result also serves as the test for one.
  static PublicGetAwardController* Award() {
    return UIManager::Instance()->GetUIWindow<PublicGetAwardController>(PublicGetAwardController::kPath);
  }
  // Looks at the part's own active flag only; a child still counts as shown when its parent is
  // hidden. A path that isn't found reads as not shown, so false covers both absent and inactive.
  static bool Shown(engine::Component* c, const std::string& path) {
    engine::Transform* t = c->transform()->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  static std::string TextOf(engine::Component* c, const std::string& path) {
    engine::Transform* t = c->transform()->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
};

TEST_F(GalleryAlbumTest, TwoReachedStagesArePaidOneAfterTheOtherAsEachAwardCloses) {
  const auto row = Row(2);  // restaurant 101's cookers: stages at 1 and 3
  ASSERT_TRUE(row);
  const auto cookers = Cards(GT::RESTAURANT, 101, CT::COOKER);
  // Three cards are the least that reach the second stage; with fewer, only the stage at 1 would
  // be due and nothing would be left to wait.
  ASSERT_GE(cookers.size(), 3u);
  Own(cookers);
  Album* w = Album::Open(101, row);
  ASSERT_TRUE(w);
  Step();
  EXPECT_EQ(Claimed(2), 1);
  ASSERT_TRUE(Award());
  // The count is the number owned, not capped at the target, and the target is 3 rather than the
  // first stage's 1. Four cookers, for example, read "4/3".
  EXPECT_EQ(TextOf(w, "RewardScheduleGroup/Reward/RewardBoxGroup/__ScheduleTextFood"),
            std::to_string(cookers.size()) + "/3");
  // Stage 2 waits for the first award to close.
  w->RefreshStates();
  EXPECT_EQ(Claimed(2), 1);
  // The close handler is called directly, and the three frames after it leave room for the pop-up
  // to go and for the album to redraw and pay stage 2.
  Award()->OnClose();
  Step(3);
  EXPECT_EQ(Claimed(2), 2);
  ASSERT_TRUE(Award());
  Award()->OnClose();
  Step(3);
  // With both stages paid, closing the second award must not bring up a third.
  EXPECT_FALSE(Award());
  EXPECT_EQ(Claimed(2), 2);
  // Every stage opened: no box left, boxes 3 and 4 were never in use.
  for (int stage = 1; stage <= 4; ++stage) EXPECT_FALSE(w->Box(stage)->gameObject()->ActiveSelf()) << stage;
}

TEST_F(GalleryAlbumTest, BoxesSitAtTheirTargetsAndAStageIsNotPaidWhileAStepGuideRuns) {
  const auto row = Row(1);  // food: stages at 2 and 5
  ASSERT_TRUE(row);
  const auto foods = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_GE(foods.size(), 2u);
  // Two cards reach the stage at 2 but not the one at 5, so exactly one payment is due once the
  // guide ends.
  Own({foods[0], foods[1]});
  // Set before the album opens, because the first redraw would otherwise pay the stage at once.
  WorldGuideManager::Instance()->IsRunning = true;
  Album* w = Album::Open(101, row);
  ASSERT_TRUE(w);
  Step();
  EXPECT_EQ(Claimed(1), 0);
  EXPECT_FALSE(Award());
  auto* group = w->transform()->Find("RewardScheduleGroup/Reward/__SliderFoodGiftGroup");
  // Boxes are placed as a share of the last stage's target. With stages at 2 and 5 the first box
  // sits at 2/5 of this width: on a bar 500 wide, at 200.
  const float width = static_cast<engine::RectTransform*>(group)->Size().x;
  auto x = [&](int stage) { return static_cast<engine::RectTransform*>(w->Box(stage))->anchoredPosition.x; };
  EXPECT_FLOAT_EQ(x(1), 2.0f / 5.0f * width);
  EXPECT_FLOAT_EQ(x(2), width);  // the last box ends the bar
  // Box 1 stays visible although its stage is reached, because the guide stops the award from
  // being asked for at all. An open card window behaves differently: there the box hides while the
  // award waits.
  EXPECT_TRUE(w->Box(1)->gameObject()->ActiveSelf());
  EXPECT_TRUE(w->Box(2)->gameObject()->ActiveSelf());
  EXPECT_FALSE(w->Box(3)->gameObject()->ActiveSelf());
  EXPECT_FALSE(w->Box(4)->gameObject()->ActiveSelf());
  // The guide over, the next redraw pays.
  WorldGuideManager::Instance()->IsRunning = false;
  // The redraw pays within the call, so the checks below need no Step().
  w->RefreshStates();
  EXPECT_EQ(Claimed(1), 1);
  EXPECT_FALSE(w->Box(1)->gameObject()->ActiveSelf());
  // A tap on a box beyond the stages does nothing.
  w->OnClickRewardBoxClick(3);
  // Stage numbers start at 1, so 0 lies below the range just as 3 lies above this row's two
  // stages. Neither call has an expectation after it; returning normally is the whole check.
  w->OnClickRewardBoxClick(0);
}

TEST_F(GalleryAlbumTest, AStageHeldBackByTheCardWindowHidesItsBoxAndIsPaidWhenThatWindowCloses) {
  const auto row = Row(1);  // food: stages at 2 and 5
  ASSERT_TRUE(row);
  const auto foods = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_GE(foods.size(), 2u);
  // One card leaves the album one short of the first stage, so its box is still showing when the
  // card window opens.
  Own({foods[0]});
  Album* w = Album::Open(101, row);
  ASSERT_TRUE(w);
  Step();
  EXPECT_TRUE(w->Box(1)->gameObject()->ActiveSelf());
  // The second card arrives while its card window is open: the award waits.
  auto* info = GalleryCardInformationController::Open(Configs()->GetCardConfig(foods[1]), {}, -1);
  ASSERT_TRUE(info);
  Step();
  // Unlike Own(), this saves with true and delivers afterwards, because the album is already open
  // and has to hear of the card.
  Model()->SaveCard(foods[1], P::Achievement, nullptr, true);
  Deliver();
  EXPECT_EQ(Claimed(1), 0);
  EXPECT_FALSE(Award());
  EXPECT_FALSE(w->Box(1)->gameObject()->ActiveSelf()) << "the reached box hides as its award is asked for";
  info->OnBtnClose();
  // Nothing redraws the album by hand here; closing the card window has to be enough to release
  // the waiting award within these frames.
  Step(3);
  EXPECT_EQ(Claimed(1), 1);
  EXPECT_TRUE(Award());
  EXPECT_FALSE(w->Box(1)->gameObject()->ActiveSelf());
}

TEST_F(GalleryAlbumTest, TheShelfHoldsTheAlbumsCardsAndClosingTellsTheCells) {
  const auto row = Row(1);
  std::vector<std::string> closes;
  // Each close event is recorded instead of setting a flag, so the size check below catches a
  // second event as well as a missing one.
  EventDispatcher::Instance()->AddEventListener("GALLERY_RESTAURANT_CARDS_WINDOW_CLOSE_GalleryRestaurantsUIController",
                                                [&closes](BaseEvent& e) { closes.push_back(e.type); });
  Album* w = Album::Open(101, row);
  ASSERT_TRUE(w);
  Step();
  ASSERT_TRUE(w->Shelf());
  EXPECT_EQ(w->Shelf()->Cards().size(), Cards(GT::RESTAURANT, 101, CT::FOOD).size());
  // The model holds the room of the open album; closing the album sets it back to -1.
  EXPECT_EQ(Model()->biGalleryMapRoom, 101);
  // The first card's window pages through the whole shelf.
  ASSERT_FALSE(w->Shelf()->Cells().empty());
  // Opened from the first shelf cell, the card window gets the shelf's list and position 0, shown
  // as "1/" and the number of cells.
  w->Shelf()->Cells().front()->OnClickInfo();
  Step();
  auto* info = UIManager::Instance()->GetUIWindow<GalleryCardInformationController>(GalleryCardInformationController::kPath);
  ASSERT_TRUE(info);
  auto* page = GalleryUi::ChildComponent<engine::Text>(info->transform(), "__CardScheduleText");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->text(), "1/" + std::to_string(w->Shelf()->Cells().size()));
  // The card window goes first, so the album is closed with nothing of its own still open above
  // it.
  info->CloseWindow(true);
  Step();
  w->OnBtnClose();
  Step();
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_EQ(Model()->biGalleryMapRoom, -1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Album::kPath));
}

// ---- album cells ----

TEST_F(GalleryAlbumTest, CellsShowProgressCompletionNewCardsAndTheLock) {
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  // Ten frames of 0.05 s, half a second in all, before the cells are searched.
  Step(10, 0.05);
  GalleryRestaurantCellController* open = nullptr;
  GalleryRestaurantCellController* locked = nullptr;
  for (auto& ref : window->_cells) {
    auto* cell = dynamic_cast<GalleryRestaurantCellController*>(ref.Get());
    ASSERT_TRUE(cell);
    // Both cells are picked by reward row, not by position, so the order of the list doesn't
    // matter.
    if (cell->Row->RewardId() == 3) open = cell;    // 101 menus, one stage at 2
    if (cell->Row->RewardId() == 6) locked = cell;  // 102 menus
  }
  ASSERT_TRUE(open && locked);
  EXPECT_EQ(open->MapRoom(), 101);
  EXPECT_TRUE(Shown(open, "__RewardState"));
  EXPECT_EQ(TextOf(open, "__RewardState/__RewardProgressTxt"), "0/2");
  EXPECT_FALSE(Shown(open, "__CompletedState"));
  EXPECT_FALSE(Shown(open, "__LoadingStateGroup"));
  EXPECT_TRUE(Shown(locked, "__LoadingStateGroup"));
  EXPECT_TRUE(Shown(locked, "__LoadingStateGroup/__LockState"));
  EXPECT_FALSE(Shown(locked, "__RewardState"));

  // Complete with both cards unseen: the reward group shows only the "+2".
  const auto menus = Cards(GT::RESTAURANT, 101, CT::MENU);
  ASSERT_EQ(menus.size(), 2u);
  // Saved with true so that the cards count as new. Two unseen cards out of a target of 2 make the
  // album complete and give the "+2" at the same time.
  for (int id : menus) Model()->SaveCard(id, P::Achievement, nullptr, true);
  Deliver();
  Step(10, 0.05);
  EXPECT_TRUE(Shown(open, "__CompletedState"));
  EXPECT_TRUE(Shown(open, "__RewardState"));
  // The slider and the progress text are switched off one by one while their parent stays active,
  // which is why the group itself still reads as shown above.
  EXPECT_FALSE(Shown(open, "__RewardState/__Slider"));
  EXPECT_FALSE(Shown(open, "__RewardState/__RewardProgressTxt"));
  EXPECT_TRUE(Shown(open, "__NewCardState"));
  EXPECT_EQ(TextOf(open, "__NewCardState/__PlusNumberText"), "+2");
  EXPECT_TRUE(open->HasRedPoint());  // its stage is claimable

  // Only one album carries the fragment mark.
  int marks = 0;
  // Shown() adds 1 for a marked album and 0 for the rest. The limit is an upper one: no mark at
  // all passes too.
  for (auto& ref : window->_cells) marks += Shown(ref.Get(), "__RedPointDebris");
  EXPECT_LE(marks, 1);
}

TEST_F(GalleryAlbumTest, ATapOnAnOpenAlbumOpensItsWindowAndALockedOneShowsTheUnlockNotice) {
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  Step();
  for (auto& ref : window->_cells) {
    auto* cell = dynamic_cast<GalleryRestaurantCellController*>(ref.Get());
    ASSERT_TRUE(cell);
    // Both windows are closed before each tap, so one left by the previous cell can't pass for the
    // result of this one.
    UIManager::Instance()->CloseWindow(Album::kPath, true);
    UIManager::Instance()->CloseWindow("Common/Notice", true);
    Step();
    cell->OnClick();
    Step();
    // Room 101 is the only one expected to be open here. Its cells must open the album without a
    // notice; those of other rooms must show the notice without the album.
    const bool unlocked = cell->MapRoom() == 101;
    EXPECT_EQ(UIManager::Instance()->IsWindowOpen(Album::kPath), unlocked) << cell->Row->RewardId();
    EXPECT_EQ(UIManager::Instance()->IsWindowOpen("Common/Notice"), !unlocked) << cell->Row->RewardId();
  }
}

TEST_F(GalleryAlbumTest, AnAlbumWhoseRestaurantLacksItsFilesAsksToDownloadAndBothCellsShowTheProgress) {
  using DS = DownloadContentState;
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  Step();
  // The achievement tab is switched on before its cells are searched for below.
  window->View().__ToggleAchievementToggle->SetIsOn(true);
  Step(10, 0.05);
  GalleryRestaurantCellController* menus = nullptr;
  GalleryRestaurantCellController* achievements = nullptr;
  for (auto& ref : window->_cells)
    if (auto* cell = dynamic_cast<GalleryRestaurantCellController*>(ref.Get()); cell && cell->Row->RewardId() == 3)
      menus = cell;
  ASSERT_TRUE(menus);
  // The partner is found by comparing restaurant pointers: both cells share one model object, so a
  // state written through either is seen by both.
  for (auto& ref : window->_achievementCells)
    if (auto* cell = dynamic_cast<GalleryRestaurantCellController*>(ref.Get());
        cell && cell->Restaurant && cell->Restaurant == menus->Restaurant)
      achievements = cell;
  ASSERT_TRUE(achievements) << "the achievement album of room 101";
  EXPECT_EQ(achievements->View()->__RedPointDebrisTransform.Get(), nullptr) << "no fragment mark bound";
  // The achievement cell has no fragment mark, yet reports no missing path, so that mark counts as
  // optional there.
  for (auto* cell : {menus, achievements}) EXPECT_TRUE(cell->View()->MissingPaths().empty());

  auto notice = [] { return UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath); };
  RestaurantModel& restaurant = *menus->Restaurant;
  restaurant.RestauResState = DS::NeedDownload;
  // The state was written straight into the model, so the cell is told to redraw by hand.
  menus->Refresh();
  EXPECT_TRUE(Shown(menus, "__LoadingStateGroup"));
  EXPECT_TRUE(Shown(menus, "__LoadingStateGroup/__DownloadState"));
  EXPECT_FALSE(Shown(menus, "__LoadingStateGroup/__LockState"));
  EXPECT_TRUE(Shown(menus, "__LoadingStateGroup/__DownloadState/DownLoadButton"));
  EXPECT_EQ(TextOf(menus, "__LoadingStateGroup/__DownloadState/TextProgress"), "0%");

  // A tap asks first; OK without a network says so and downloads nothing.
  menus->OnClick();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Album::kPath));
  ASSERT_TRUE(notice());
  EXPECT_EQ(notice()->Data.DescString, Localized("&key.UI_gallery_card_resource"));
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // The callback is copied out and run only after this notice has closed, so the notice found next
  // must be the one the callback opened.
  auto ok = notice()->Data.OKCallback;
  notice()->CloseWindow(true);
  Step();
  ok();
  Step();
  ASSERT_TRUE(notice());
  EXPECT_EQ(notice()->Data.DescString, Localized("&key.UI_no_internet_tips"));
  EXPECT_EQ(restaurant.RestauResState, DS::NeedDownload);
  notice()->CloseWindow(true);
  Step();
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  // The cell that starts the download mirrors it on the other album of the restaurant.
  menus->RestaurantDownloadingListenerOfSameRestaurant = achievements;
  menus->Prepare2Download(true);
  EXPECT_EQ(restaurant.RestauResState, DS::Downloading);
  // The text cuts the fraction off while the image keeps it: 0.427 is 42.7 percent, shown as "42%"
  // and not rounded to 43, with a fill of 0.427.
  menus->OnDownloading(0.427f);
  for (auto* cell : {menus, achievements}) {
    SCOPED_TRACE(cell->Row->RewardId());
    EXPECT_FALSE(Shown(cell, "__LoadingStateGroup/__DownloadState/DownLoadButton"));
    EXPECT_EQ(TextOf(cell, "__LoadingStateGroup/__DownloadState/TextProgress"), "42%");
    EXPECT_FLOAT_EQ(cell->DownlaodImage->FillAmount(), 0.427f);
  }
  // A tap while it runs still asks, and its OK starts nothing new.
  menus->OnClick();
  Step();
  ASSERT_TRUE(notice());
  notice()->Data.OKCallback();
  EXPECT_EQ(restaurant.RestauResState, DS::Downloading);
  notice()->CloseWindow(true);
  Step();

  // A failed download (its version file or its files) leaves the restaurant
  // needing its files; the starter redraws at once and hands the end to the
  // other cell, so both offer the button again from empty.
  using Ending = void (GalleryRestaurantCellController::*)();
  // Both endings go through the same steps by member pointer, because the cells must look the same
  // whichever part of the download failed.
  for (Ending fail : {&GalleryRestaurantCellController::OnDownloadVersionFileFailed,
                      &GalleryRestaurantCellController::OnDownloadResFailed}) {
    menus->Prepare2Download(true);
    // Progress is moved to one half first, so that the 0% and the empty fill checked below can
    // only come from a reset.
    menus->OnDownloading(0.5f);
    restaurant.RestauResState = DS::NeedDownload;  // as the restaurant model finds its files after a failure
    (menus->*fail)();
    for (auto* cell : {menus, achievements}) {
      SCOPED_TRACE(cell->Row->RewardId());
      EXPECT_TRUE(Shown(cell, "__LoadingStateGroup/__DownloadState"));
      EXPECT_TRUE(Shown(cell, "__LoadingStateGroup/__DownloadState/DownLoadButton"));
      EXPECT_EQ(TextOf(cell, "__LoadingStateGroup/__DownloadState/TextProgress"), "0%");
      EXPECT_FLOAT_EQ(cell->DownlaodImage->FillAmount(), 0.0f);
    }
    Step(10, 0.05);
  }
  // Without a network its button says so again and the state stays.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // The button skips the question that a tap on the album asks first: the very next notice is
  // already the one about the network.
  achievements->OnBtnDownload();
  Step();
  ASSERT_TRUE(notice());
  EXPECT_EQ(notice()->Data.DescString, Localized("&key.UI_no_internet_tips"));
  EXPECT_EQ(restaurant.RestauResState, DS::NeedDownload);
  notice()->CloseWindow(true);
  Step();
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  menus->Prepare2Download(true);
  // The state has to be Downloaded before the finish handler runs, in the same order as the
  // failures above, so that the redraw finds the final state.
  restaurant.RestauResState = DS::Downloaded;
  menus->OnDownloadFinished();
  Step(10, 0.05);
  for (auto* cell : {menus, achievements}) EXPECT_FALSE(Shown(cell, "__LoadingStateGroup"));
  // With the files present the same tap no longer asks anything and goes straight to the album.
  menus->OnClick();
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Album::kPath));
}

}  // namespace gallery_album_test
}  // namespace gallerytest
