// The Easter 2020 album: 18 fixed slots named without the "__" mark, the
// card package button only while the Easter 2020 event runs, back to the
// event's album tab when reached from the event, a preview that lights owned
// cards with their shadows, and a cell whose Init always follows ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../easter2020/Easter2020Fixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GallerySeasonAlbums.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "app/EventDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gallery/GalleryEvents.h"
#include "ui/UIManager.h"

namespace easter2020albumtest {
namespace {

using namespace Corvane;
using easter2020test::Json;
using easter2020test::Easter2020Fixture;

// Drives the album window, its preview and its slot cell through real UI calls, with card
// ownership written straight into the album manager. The fixture loads a four-card album whose
// prefab path is kPath, so the window opened from the model can be looked up again by that same
// path. Ownership has to be saved before a window opens or a cell is initialised, because the
// expectations read the look drawn at that moment. Closing runs over several frames, so the tests
// step the world before they check that a window is gone.
constexpr const char* kPath = "GalleryActivity/Easter2020/GalleryEaster2020";

// Holds one album model for the whole test. A fatal assertion in SetUp stops GoogleTest from
// running the test body, so the bodies use `album` without checking it and rely on exactly four
// cards, indices 0 to 3.
class GalleryEaster2020AlbumTest : public Easter2020Fixture {
 protected:
  void SetUp() override {
    Easter2020Fixture::SetUp();
    // The fixture's album, named by the window path the shipped row uses.
    Json cfg = Json::parse(easter2020test::kAlbum);
    // The path must be replaced before the text is handed to the config manager. Open() looks the
    // window up by kPath, so with another prefab path it would find nothing even though a window
    // had opened.
    cfg["activityconfig"][0]["GalleryPrefab"] = kPath;
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(cfg.dump());
    // Init comes after the config text is loaded and before FindModel, since the model is looked
    // up among the albums of that config.
    Albums().Init();
    album = Albums().FindModel("OPS_EVENT_TYPE_EASTER");
    ASSERT_TRUE(album);
    ASSERT_EQ(album->Cards().size(), 4u);
  }
  // Returns null both when the album refuses to open and when no window of this class stands at
  // kPath, so callers assert on the result before using it.
  GalleryEaster2020Window* Open(bool fromEvent) {
    if (!OpenAlbumWindow(*album, fromEvent)) return nullptr;
    return UIManager::Instance()->GetUIWindow<GalleryEaster2020Window>(kPath);
  }
  // Null counts as inactive. An EXPECT_FALSE therefore also passes for an object that was not
  // bound, while an EXPECT_TRUE proves that it exists.
  static bool Active(engine::GameObject* go) { return go && go->ActiveSelf(); }
  // Turns seconds into frames at 60 per second and adds one, so the wait ends past the mark: 1
  // second gives 61 steps.
  static void Seconds(double s) { Step(static_cast<int>(s * 60) + 1); }
  int Card(size_t k) const { return album->Cards()[k]->CardId(); }

  std::shared_ptr<GalleryActivityModel> album;
};

TEST_F(GalleryEaster2020AlbumTest, CardKShowsInSlotKAndOpeningClearsTheNewMarks) {
  // Cards 1 and 3 are owned and 0 and 2 are not, so an off-by-one between cards and slots would
  // flip every look checked below.
  Albums().SaveCard(Card(1), false);
  Albums().SaveCard(Card(3), false);
  auto* window = Open(false);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Bound());
  EXPECT_FALSE(Albums().HasAnyNewCard());
  ASSERT_EQ(window->Cells().size(), 18u);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    GalleryEaster2020Cell* cell = window->Cells()[k].Get();
    // Cell indices start at 0 and slot names at 1: k = 1 must be "**GalleryCell2". The name check
    // ties the list order to the layout.
    EXPECT_EQ(cell->gameObject()->Name(), "**GalleryCell" + std::to_string(k + 1));
    EXPECT_EQ(cell->card->CardId(), Card(k));
    const bool owned = k == 1 || k == 3;
    EXPECT_EQ(Active(cell->normalState.Get()), owned) << "the unmarked children";
    EXPECT_EQ(Active(cell->disabledState.Get()), !owned);
    EXPECT_FALSE(Active(cell->selectedState.Get()));
  }
  EXPECT_FALSE(window->Cells()[10]->card) << "slots past the cards keep no card";
}

TEST_F(GalleryEaster2020AlbumTest, TheCardPackageButtonShowsOnlyWhileTheEventRuns) {
  ASSERT_TRUE(M().IsActivityOpened());
  auto* window = Open(false);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Active(window->view().CardPackageBtn->gameObject()));
  UIManager::Instance()->CloseAllWindows(true);
  Step();

  // The clock jumps far enough to leave both the running and the reward phase. The assertion below
  // confirms both, so a hidden button cannot be the result of a half-ended event.
  now = kStart + 300'000'000;  // past the reward period
  Step();
  ASSERT_FALSE(M().IsActivityOpened() || M().IsActivityInReward());
  window = Open(false);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Active(window->view().CardPackageBtn->gameObject()));
}

TEST_F(GalleryEaster2020AlbumTest, FromTheEventCloseLeadsToTheEventsAlbumTabFromTheGalleryItOnlyCloses) {
  for (const bool fromEvent : {false, true}) {
    SCOPED_TRACE(fromEvent ? "from the event" : "from the gallery");
    // The complete-show window is opened in both rounds as a witness. Closing towards the gallery
    // must leave it standing, while closing towards the event must remove it and bring up the main
    // window.
    ASSERT_NE(Easter2020CompleteShowController::Open(), nullptr);
    auto* window = Open(fromEvent);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Entry(), fromEvent ? GalleryActivityEntry::Activity : GalleryActivityEntry::Gallery);
    window->OnBtnClose();
    Seconds(1);
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(kPath), nullptr);
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<Easter2020CompleteShowController>() != nullptr, !fromEvent);
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<Easter2020MainUIController>() != nullptr, fromEvent);
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

// Every close of the album raises the close event first, then plays the
// close tween on "ROOT" and closes when it ends: the close button and the
// card package button alike.
TEST_F(GalleryEaster2020AlbumTest, EveryCloseRaisesItsEventThenTweensThenCloses) {
  for (const bool package : {false, true}) {
    SCOPED_TRACE(package ? "card package" : "close");
    auto* window = Open(false);
    ASSERT_NE(window, nullptr);
    Seconds(1);
    // The listener captures this counter by reference, so it has to be removed before the loop
    // round ends and the counter goes out of scope.
    int closes = 0;
    auto token = EventDispatcher::Instance()->AddEventListener(GalleryEventNames::kAlbumWindowClose,
                                                               [&closes](BaseEvent&) { ++closes; });
    if (package) window->OnBtnCardPackage();
    else window->OnBtnClose();
    Step();  // the bus delivers in its frame step; the tween runs for longer
    EXPECT_EQ(closes, 1) << "raised as the close starts";
    EXPECT_NE(UIManager::Instance()->GetUIWindow<UIWindow>(kPath), nullptr) << "the tween runs first";
    Seconds(1);
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(kPath), nullptr);
    // Still one after the window is gone: the end of the tween must not raise the event a second
    // time.
    EXPECT_EQ(closes, 1);
    EventDispatcher::Instance()->RemoveEventListener(GalleryEventNames::kAlbumWindowClose, token);
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(GalleryEaster2020AlbumTest, WithoutACardThePictureTogglesTheTipWithOneThePreviewLightsOwnedCards) {
  auto* window = Open(false);
  ASSERT_NE(window, nullptr);
  engine::GameObject* tip = window->view().GalleryContentTip.Get();
  ASSERT_NE(tip, nullptr);
  // The tip's starting state is read instead of assumed, so the check holds whether the layout
  // ships it shown or hidden.
  const bool before = tip->ActiveSelf();
  window->OnClickShare();
  Step();
  EXPECT_NE(tip->ActiveSelf(), before);
  const std::string previewPath = GalleryEaster2020PreviewWindow::kPath;
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(previewPath), nullptr);

  // Owning a single card is enough to switch the same click from the tip to the preview. Card 2 is
  // the only one lit below.
  Albums().SaveCard(Card(2), false);
  window->OnClickShare();
  Step();
  auto* preview = UIManager::Instance()->GetUIWindow<GalleryEaster2020PreviewWindow>(previewPath);
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->Bound());
  ASSERT_EQ(preview->Cells().size(), 18u);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    GalleryEaster2020Cell* cell = preview->Cells()[k].Get();
    EXPECT_EQ(Active(cell->normalState.Get()), k == 2);
    EXPECT_EQ(Active(cell->ShadowImage.Get()), k == 2);
    EXPECT_FALSE(Active(cell->disabledState.Get())) << "never the missing look";
  }
}

TEST_F(GalleryEaster2020AlbumTest, TheCellFollowsOwnershipWhateverTheRefreshFlagAndAnswersThePurchaseClips) {
  Albums().SaveCard(Card(0), false);
  engine::GameObject* parent = engine::GameObject::Create("Buy");
  engine::GameObject* before = engine::GameObject::Create("Before");
  before->transform()->SetParent(parent->transform());
  // The slot is added after "Before", which gives it sibling index 1. The index checks at the end
  // need that neighbour, since a lone child could only be at 0.
  engine::GameObject* slot = engine::GameObject::Create("GalleryCell1");
  slot->transform()->SetParent(parent->transform());
  for (const char* child : {"NormalState", "DisabledState", "SelectedState"})
    engine::GameObject::Create(child)->transform()->SetParent(slot->transform());
  engine::GameObject* share = engine::GameObject::Create("Share");
  engine::GameObject* check = engine::GameObject::Create("Check");
  share->SetActive(false);
  check->SetActive(false);

  // The three state children must exist before the component is added: selectedState is used on
  // the next line, ahead of any Init call.
  auto* cell = slot->AddComponent<GalleryEaster2020Cell>();
  // Switched on by hand so that the check after Init proves the cell turns it off, rather than
  // finding it off already.
  cell->selectedState->SetActive(true);
  cell->Init(album->Cards()[0], false);
  EXPECT_TRUE(Active(cell->normalState.Get()));
  EXPECT_FALSE(Active(cell->disabledState.Get()));
  EXPECT_FALSE(Active(cell->selectedState.Get()));
  // The same cell now gets an unowned card with the same flag value, and both looks must swap. A
  // refresh that depended on the flag would leave the owned look in place.
  cell->Init(album->Cards()[1], false);
  EXPECT_FALSE(Active(cell->normalState.Get()));
  EXPECT_TRUE(Active(cell->disabledState.Get()));

  // The purchase clip raised the slot; its end brings it back and shows the buttons.
  cell->SetSlingIndex(1);
  cell->shareButton = share;
  cell->checkButton = check;
  slot->transform()->SetSiblingIndex(0);
  // The slot was moved to index 0 as a raised slot would be, and the clip callback must return it
  // to the stored index 1.
  cell->mask_disappear();
  EXPECT_EQ(slot->transform()->GetSiblingIndex(), 1);
  EXPECT_TRUE(share->ActiveSelf());
  EXPECT_TRUE(check->ActiveSelf());
  EXPECT_TRUE(Active(cell->disabledState.Get())) << "the missing look stays";
  slot->transform()->SetSiblingIndex(0);
  // The slot is moved away once more, and this callback must leave it at 0. Only mask_disappear
  // restores the order.
  cell->BuyComplete();
  EXPECT_EQ(slot->transform()->GetSiblingIndex(), 0) << "the end does nothing";
}

}  // namespace
}  // namespace easter2020albumtest
