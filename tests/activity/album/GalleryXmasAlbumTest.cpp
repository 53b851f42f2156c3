// The Xmas snow and bell albums: the snow album's 16 puzzle cells (every
// card marked seen), the bell album's single card (only it marked), the card
// package button and counter decided at creation by the phase, the tip that
// hides itself 2 s after it showed, the preview that keeps the missing look,
// and the way back to the event.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../xmas/XmasFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GallerySeasonAlbums.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "support/game/QueuedAnalytics.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

namespace xmasalbumtest {
namespace {

using namespace Corvane;
using xmastest::Json;
using xmastest::XmasFixture;

constexpr const char* kSnowPath = "GalleryActivity/Xmas/GalleryPuzzleXmasUI";
constexpr const char* kBellPath = "GalleryActivity/Xmas/GalleryPuzzleXmasUI2";
// One more than the 16 cells the snow window shows, so that there is a card that is marked seen
// without having a cell.
constexpr int kSnowCards = 17;

// Each test starts from two models: snow for PicActType 1025 and bell for 1026. The base fixture
// supplies the player record and the clock, while the album config is rebuilt here on top of the
// fixture's own text.
class GalleryXmasAlbumTest : public XmasFixture {
 protected:
  void SetUp() override {
    XmasFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    // The fixture's albums at the shipped window paths; the snow album grows to 17 cards, the bell album to 2.
    Json cfg = Json::parse(xmastest::kAlbums);
    // The rows are addressed by position, so row 0 of the fixture's text has to be the snow album
    // and row 1 the bell album.
    cfg["activityconfig"][0]["GalleryPrefab"] = kSnowPath;
    cfg["activityconfig"][1]["GalleryPrefab"] = kBellPath;
    // The loop adds ids 20004 to 20017, which is 14 cards. The fixture's text has to bring the
    // other three, and the size check at the end of SetUp confirms the total of 17.
    for (int id = 20004; id < 20001 + kSnowCards; ++id)
      cfg["cardconfig"].push_back({{"CardId", id}, {"ActivityType", "OPS_EVENT_TYPE_XMAS"}, {"PicActType", 1025}});
    // A second bell card lets a test see that only the first one is shown and marked.
    cfg["cardconfig"].push_back({{"CardId", 30002}, {"ActivityType", "OPS_EVENT_TYPE_XMAS"}, {"PicActType", 1026}});
    // The models are looked up only after the changed text is loaded and the manager initialised
    // again, since they have to describe the enlarged albums.
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(cfg.dump());
    Albums().Init();
    snow = Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1025);
    bell = Albums().FindModel("OPS_EVENT_TYPE_XMAS", 1026);
    ASSERT_TRUE(snow && bell);
    ASSERT_EQ(snow->Cards().size(), static_cast<size_t>(kSnowCards));
  }
  static GalleryXmasAlbumWindow* Open(const GalleryActivityModel& album, bool fromEvent = false) {
    if (!OpenAlbumWindow(album, fromEvent)) return nullptr;
    return UIManager::Instance()->GetUIWindow<GalleryXmasAlbumWindow>(album.Config().GalleryPrefab());
  }
  static bool Active(engine::GameObject* go) { return go && go->ActiveSelf(); }
  // The game runs 60 steps to the second, so 1.5 s is 90 steps. Adding 0.5 before the cast rounds
  // to the nearest step, so that a product just below a whole number does not lose one.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static void Close() {
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }

  std::shared_ptr<GalleryActivityModel> snow, bell;
};

TEST_F(GalleryXmasAlbumTest, TheSnowAlbumMarksEveryCardSeenAndShowsSixteen) {
  // Index 16 is the seventeenth card, the one without a cell. It is what separates marking the
  // whole album from marking only what is shown.
  for (int k : {0, 5, 16}) Albums().SaveCard(snow->Cards()[static_cast<size_t>(k)]->CardId(), false);
  ASSERT_EQ(Albums().NewCardsCount(snow.get()), 3);
  auto* window = Open(*snow);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Bound());
  EXPECT_FALSE(window->IsBell());
  EXPECT_EQ(Albums().NewCardsCount(snow.get()), 0) << "card 17 too, though no cell shows it";
  ASSERT_EQ(window->Cells().size(), 16u);
  for (size_t k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    GalleryXmasCell* cell = window->Cells()[k].Get();
    EXPECT_EQ(cell->gameObject()->Name(), "PuzzleCell" + std::to_string(k + 1));
    EXPECT_EQ(cell->card->CardId(), snow->Cards()[k]->CardId());
    // Only indexes 0 and 5 of the owned cards fall within the 16 cells, and each cell must show
    // exactly one of its two looks.
    EXPECT_EQ(Active(cell->normalState.Get()), k == 0 || k == 5);
    EXPECT_EQ(Active(cell->disabledState.Get()), !(k == 0 || k == 5));
  }
}

// Data1 and data2 of the last game event of that type sent.
std::pair<std::string, std::string> LastGameEvent(int type) {
  // The placeholder keeps an event that was never sent apart from one sent with empty data. Later
  // matches overwrite earlier ones, so the newest event wins.
  std::pair<std::string, std::string> last{"<none>", "<none>"};
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_game_event() && m.game_event().game_event_type() == type)
      last = {m.game_event().data1(), m.game_event().data2()};
  return last;
}

// The albums' funnel events come from their phase's sender: the event's type
// name, and own/miss of the phase's own album.
TEST_F(GalleryXmasAlbumTest, EachAlbumReportsItsFunnelEventsThroughItsPhase) {
  // The phase models get their album rows by hand before a window opens, because the own or miss
  // in the events is worked out from the phase's album and not from the window.
  XmasSnowActivityModel::Instance()->GalleryActivityConfig = XmasActivityModelHelper::AlbumConfig(1025);
  XmasBellActivityModel::Instance()->GalleryActivityConfig = XmasActivityModelHelper::AlbumConfig(1026);
  // One of 17 snow cards is owned, which must report miss, and both bell cards are, which must
  // report own. Both albums share one type name, so only this state tells their events apart.
  Albums().SaveCard(snow->Cards()[0]->CardId(), false);
  for (const auto& card : bell->Cards()) Albums().SaveCard(card->CardId(), false);
  const struct {
    std::shared_ptr<GalleryActivityModel> album;
    const char* type;
    const char* state;
  } cases[] = {{snow, "OPS_EVENT_TYPE_XMAS", "miss"}, {bell, "OPS_EVENT_TYPE_XMAS", "own"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.album == bell ? "bell" : "snow");
    auto* window = Open(*c.album);
    ASSERT_NE(window, nullptr);
    // The three event types follow the player's path: 208 once the window exists, 209 after a
    // press on the picture and 188 after a press in the preview. For 208 only the first data field
    // is compared.
    EXPECT_EQ(LastGameEvent(208).first, c.type) << "sent when the window is created";
    window->OnClickShare();
    Step();
    EXPECT_EQ(LastGameEvent(209), std::make_pair(std::string(c.type), std::string(c.state)));
    auto* preview = UIManager::Instance()->GetUIWindow<GalleryXmasPreviewWindow>(
        c.album == bell ? GalleryXmasPreviewWindow::kBellPath : GalleryXmasPreviewWindow::kSnowPath);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Bound());
    preview->OnClickShare();
    Step();
    EXPECT_EQ(LastGameEvent(188), std::make_pair(std::string(c.type), std::string(c.state)));
    Close();
  }
}

TEST_F(GalleryXmasAlbumTest, TheBellAlbumShowsAndMarksItsFirstCardOnly) {
  // Both bell cards are saved as new, so the second one can show that opening the window leaves it
  // untouched.
  for (const auto& card : bell->Cards()) Albums().SaveCard(card->CardId(), false);
  auto* window = Open(*bell);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Bound());
  EXPECT_TRUE(window->IsBell());
  ASSERT_EQ(window->Cells().size(), 1u);
  EXPECT_EQ(window->Cells()[0]->card->CardId(), 30001);
  EXPECT_TRUE(Active(window->Cells()[0]->normalState.Get()));
  EXPECT_FALSE(Albums().IsNew(30001));
  EXPECT_TRUE(Albums().IsNew(30002)) << "only the first card is marked";
}

TEST_F(GalleryXmasAlbumTest, TheButtonAndTheCounterShowWhileTheSnowPhaseRuns) {
  // The balance is set before the window opens, and the counter's text is expected to match it.
  Record().Snow.Set(42);
  auto* window = Open(*snow);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Links());
  EXPECT_TRUE(Active(window->view().cardPackageBtn->gameObject()));
  EXPECT_TRUE(Active(window->view().Counter.Get()));
  // A view is bound by hand to the counter's object so that its text can be read through the named
  // field.
  SnowflakeView counter;
  counter.FindChildren(window->view().Counter->transform(), false);
  ASSERT_TRUE(counter.__QuantityTextTextMesh);
  EXPECT_EQ(counter.__QuantityTextTextMesh->text(), "42");
  Close();

  // Every snow stage claimed: the phase counts as neither open nor paying out.
  CompleteSnow();
  Record().ClaimedFinalReward.Set(true);
  // The window has to be opened again for each phase, since the button and counter are not decided
  // anew while it stays open.
  window = Open(*snow);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Active(window->view().cardPackageBtn->gameObject()));
  EXPECT_FALSE(Active(window->view().Counter.Get()));
  Close();

  // The reward period of a player who never opened the event: hidden too.
  Record().ClaimedFinalReward.Set(false);
  // The claim flag is cleared just before the clock moves, so it cannot be what hides the button
  // this time. The assert that follows confirms the other condition, that the event was never
  // opened.
  At(21 * xmastest::kDay);
  ASSERT_FALSE(Record().OpenedWindow());
  window = Open(*snow);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Active(window->view().cardPackageBtn->gameObject()));
}

TEST_F(GalleryXmasAlbumTest, TheTipHidesTwoSecondsAfterItShowedAndAtATapOnTheWindow) {
  auto* window = Open(*snow);
  ASSERT_NE(window, nullptr);
  engine::GameObject* tip =
      window->view().GalleryContentTip.Get();
  ASSERT_NE(tip, nullptr);
  tip->SetActive(true);  // as a layout that shows it at first
  // The countdown runs from the window's creation, not from SetActive. After 1.5 s the tip still
  // shows, and the next 0.6 s bring the total to 2.1 s, past the limit.
  Seconds(1.5);
  EXPECT_TRUE(tip->ActiveSelf());
  Seconds(0.6);
  EXPECT_FALSE(tip->ActiveSelf()) << "2 s after creation";
  EXPECT_EQ(window->TipCountDown(), GalleryXmasAlbumWindow::kNoHide);

  // A press starts a new countdown: the tip is still there after 1.9 s and gone after 2.1 s.
  window->OnClickInfo();
  EXPECT_TRUE(tip->ActiveSelf());
  Seconds(1.9);
  EXPECT_TRUE(tip->ActiveSelf());
  Seconds(0.2);
  EXPECT_FALSE(tip->ActiveSelf()) << "2 s after the press";

  // Two presses in a row show the tip and hide it again without any time passing.
  window->OnClickInfo();
  window->OnClickInfo();
  EXPECT_FALSE(tip->ActiveSelf()) << "a second press hides it";
  window->OnClickInfo();
  // The window's root object carries a button of its own. A tap there must hide the tip and also
  // stop the countdown, which the special value in the next check shows.
  window->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(tip->ActiveSelf()) << "a tap on the window";
  EXPECT_EQ(window->TipCountDown(), GalleryXmasAlbumWindow::kNoHide);
}

TEST_F(GalleryXmasAlbumTest, ThePictureOpensThePreviewOnlyWithACardAndThePreviewKeepsTheMissingLook) {
  auto* window = Open(*snow);
  ASSERT_NE(window, nullptr);
  engine::GameObject* tip =
      window->view().GalleryContentTip.Get();
  const bool before = tip->ActiveSelf();
  window->OnClickShare();
  Step();
  EXPECT_NE(tip->ActiveSelf(), before) << "no card: the tip";
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(GalleryXmasPreviewWindow::kSnowPath), nullptr);

  // The card is saved while the window is already open, so the second press has to look at
  // ownership at that moment and not at what was known on opening.
  Albums().SaveCard(snow->Cards()[2]->CardId(), false);
  window->OnClickShare();
  Step();
  EXPECT_FALSE(tip->ActiveSelf()) << "the tip hides before the preview";
  auto* preview = UIManager::Instance()->GetUIWindow<GalleryXmasPreviewWindow>(GalleryXmasPreviewWindow::kSnowPath);
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->Bound());
  ASSERT_EQ(preview->Cells().size(), 16u);
  for (size_t k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    // Only the third card is owned. The other 15 cells must show the missing look, unlike the
    // season previews, which leave it off.
    EXPECT_EQ(Active(preview->Cells()[k]->normalState.Get()), k == 2);
    EXPECT_EQ(Active(preview->Cells()[k]->disabledState.Get()), k != 2);
  }
}

TEST_F(GalleryXmasAlbumTest, BackFromTheEventLeadsToTheSnowMainWindowFromTheGalleryItOnlyCloses) {
  for (const bool fromEvent : {false, true}) {
    SCOPED_TRACE(fromEvent ? "from the event" : "from the gallery");
    auto* window = Open(*snow, fromEvent);
    ASSERT_NE(window, nullptr);
    window->OnCloseClick();
    Step();
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(kSnowPath), nullptr);
    // The event's main window must exist exactly when the album was entered from the event, so the
    // loop flag itself is the expected value.
    EXPECT_EQ(XmasMainUIController::GetWindow() != nullptr, fromEvent);
    Close();
  }
}

// The slot is built by hand from bare objects, which leaves out the album window and tests the
// cell's own behaviour alone.
TEST_F(GalleryXmasAlbumTest, TheCellShowsOwnershipOnlyOnRefreshAndNeverMovesAtTheEndOfAPurchase) {
  Albums().SaveCard(20001, false);
  engine::GameObject* parent = engine::GameObject::Create("Buy");
  // This sibling takes index 0 and puts the slot at index 1, so a move to the front would be
  // noticed.
  engine::GameObject::Create("Before", parent);
  engine::GameObject* slot = engine::GameObject::Create("__PuzzleCell1", parent);
  // The children must exist before the component is added, since the cell's fields are expected to
  // be bound right after. No highlight child is made, so that field stays empty.
  for (const char* child : {"__NormalState", "__DisabledState"}) engine::GameObject::Create(child, slot);
  auto* cell = slot->AddComponent<GalleryXmasCell>();
  EXPECT_FALSE(cell->selectedState) << "a slot without a highlight";
  // The normal look is switched off by hand first. Card 20001 is owned, so a refresh would switch
  // it on, and its staying off proves that Init without refresh changed nothing.
  cell->normalState->SetActive(false);
  cell->Init(snow->Cards()[0], false);
  EXPECT_EQ(cell->card->CardId(), 20001);
  EXPECT_FALSE(cell->normalState->ActiveSelf()) << "no refresh: no child changes";
  cell->Init(snow->Cards()[0], true);
  EXPECT_TRUE(cell->normalState->ActiveSelf());
  EXPECT_FALSE(cell->disabledState->ActiveSelf());

  cell->mask_disappear();  // nothing given: nothing changes
  EXPECT_EQ(slot->GetSiblingIndex(), 1);
  engine::GameObject* share = engine::GameObject::Create("Share");
  // The share button starts hidden so that the end of the purchase can be seen to show it.
  share->SetActive(false);
  cell->shareButton = share;
  // Index 0 differs from the slot's real index 1, so a cell that acted on the given index would
  // fail the last check.
  cell->SetSlingIndex(0);
  cell->mask_disappear();
  cell->BuyComplete();
  EXPECT_TRUE(share->ActiveSelf());
  EXPECT_EQ(slot->GetSiblingIndex(), 1) << "the slot keeps its place";
}

}  // namespace
}  // namespace xmasalbumtest
