// The puzzle albums: the album window's pieces and boxes (placed at target /
// total of the row, none divided by a zero total), stages claimed one after
// another, the completion show played once; the card information window's
// wrapping pages and its timed redeem; the puzzle cell of the gallery list
// with the shared download's looks.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "activity/album/GalleryAlbumListCells.h"
#include "activity/album/GalleryPuzzleWindows.h"
#include "app/EventDispatcher.h"
#include "assets/FilePathTools.h"
#include "config/CardConfig.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryDownloads.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/spin/GallerySpinRewardController.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/PublicGetAwardController.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_puzzle_windows_test {

using P = GalleryCardObtainPosition;
using Puzzle = GalleryPuzzleUIController;
using Info = GalleryPuzzleCardInformationController;

// Runs the puzzle album, its card information window, its gallery list cell and its share picture
// on the shipped layouts and the sample config. Pieces are owned by writing to the model, and
// reward row 9 ties them to stages, so each test sets ownership first and then opens a window,
// which draws and claims from that state. Later changes reach open windows through the event bus
// or through timed steps, and the tests must step frames before reading the result. Some tests
// build a window by hand from its layout to alter nodes before it binds.
constexpr int kPuzzle = 1024;  // the sample puzzle: pieces 1033-1036, stages at 2 and 4

// Shared helpers for the tests below. The resources root is set ahead of the base SetUp, so
// whatever loads afterwards resolves against the shipped resources.
class GalleryPuzzleWindowsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  // Searches the rows loaded at the moment of the call and returns null when the id is absent.
  // After the config text is reloaded the row must be fetched again, as the zero-target test does,
  // because an older pointer still holds the old targets.
  static std::shared_ptr<Config::RewardConfig> Row(int id) {
    for (const auto& r : Configs()->GetRewardConfigs())
      if (r->RewardId() == id) return r;
    return nullptr;
  }
  // Keeps the order of the config list, which is also the cell order: index 0 belongs to cell 1.
  static std::vector<int> Pieces() {
    std::vector<int> ids;
    for (const auto& c : GalleryConfigManager::Instance()->GetPuzzleConfigList(kPuzzle)) ids.push_back(c->CardId());
    return ids;
  }
  // Writes ownership to the model without the windows being told, so an album that is already open
  // keeps its old look until an event arrives.
  static void Own(const std::vector<int>& ids) {
    for (int id : ids) Model()->SaveCard(id, P::Achievement, nullptr, false);
  }
  // Null while no award window is open, which lets the tests use the result as a yes or no.
  static PublicGetAwardController* Award() {
    return UIManager::Instance()->GetUIWindow<PublicGetAwardController>(PublicGetAwardController::kPath);
  }
  static float X(engine::GameObject* box) { return box->rectTransform()->anchoredPosition.x; }
  static bool Active(engine::GameObject* go) { return go && go->ActiveSelf(); }
  // Rounds to the nearest frame, so a product that lands just under a whole number loses nothing:
  // 0.55 s is 33 frames, 0.1 s is 6 and 3.05 s is 183.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Fakes the downloaded pictures with a one-byte file at the bundle's load path, which serves a
  // presence check and could not be loaded as a bundle. Removing a file that is not there is
  // harmless, so the helper works from either state. The file lies on disk and outlives a test, so
  // whoever creates it must remove it.
  static void PuzzlePictures(bool present) {
    const auto file = CorvaneKit::Asset::FilePathTools::GetBundleLoadPath(GalleryPuzzleModel::AtlasBundle(kPuzzle));
    if (present) {
      std::filesystem::create_directories(std::filesystem::path(file).parent_path());
      std::ofstream(file) << "x";
    } else {
      std::filesystem::remove(file);
    }
  }
};

TEST_F(GalleryPuzzleWindowsTest, BoxesSitAtTheirTargetsAndStagesAreClaimedOneAfterAnother) {
  const auto row = Row(9);
  ASSERT_TRUE(row);
  ASSERT_EQ(Pieces().size(), 4u);
  Own(Pieces());
  Puzzle* w = Puzzle::Open(row);
  ASSERT_NE(w, nullptr);
  Step();
  // Four pieces in a twelve-cell layout: only four cells are given one.
  ASSERT_EQ(w->Pieces().size(), static_cast<size_t>(Puzzle::kPieces));
  for (size_t i = 0; i < w->Pieces().size(); ++i) EXPECT_EQ(w->Pieces()[i]->Card() != nullptr, i < 4) << i;
  // Target 4 of a total of 4 gives the full row length. The positive length is checked next, since
  // otherwise 0 == 0 would satisfy this line.
  EXPECT_FLOAT_EQ(X(w->Box(2)), w->RowLength()) << "the last target ends the row";
  EXPECT_GT(w->RowLength(), 0.0f);
  // The row has two stages, so the boxes left over in the layout must be hidden.
  EXPECT_FALSE(Active(w->Box(3)));
  EXPECT_FALSE(Active(w->Box(4)));
  // Both stages reached: the first is claimed at once, the second when its award closes.
  EXPECT_EQ(Model()->GetRewardState(9), 1);
  EXPECT_FALSE(Active(w->Box(1)));
  ASSERT_TRUE(Award());
  Award()->OnClose();
  Step(3);
  EXPECT_EQ(Model()->GetRewardState(9), 2);
  ASSERT_TRUE(Award());
  Award()->OnClose();
  Step(3);
  // With both stages claimed, closing the second award must not start another claim.
  EXPECT_FALSE(Award());
  EXPECT_FALSE(Active(w->Box(2)));
  EXPECT_EQ(Model()->biGalleryPuzzleType, kPuzzle);
  w->OnBtnClose();
  Step();
  // The puzzle type is set while the album is open and falls back to -1 on close, so it does not
  // stick to whatever the player opens next.
  EXPECT_EQ(Model()->biGalleryPuzzleType, -1);
}

TEST_F(GalleryPuzzleWindowsTest, BoxesOfAPartlyOwnedPuzzleAndAZeroTotalDividesNothing) {
  // One piece is below the first target of 2, so nothing may be claimed and both boxes stay
  // visible.
  Own({Pieces()[0]});
  Puzzle* w = Puzzle::Open(Row(9));
  ASSERT_NE(w, nullptr);
  // Target 2 divided by the last target 4 puts the first box halfway along the row.
  EXPECT_FLOAT_EQ(X(w->Box(1)), 0.5f * w->RowLength());
  EXPECT_TRUE(Active(w->Box(1)));
  EXPECT_TRUE(Active(w->Box(2)));
  EXPECT_EQ(Model()->GetRewardState(9), 0);
  EXPECT_FALSE(Award());
  EXPECT_FALSE(Active(w->view().WholePuzzleImage->gameObject())) << "not complete";
  w->OnBtnClose();
  Step();

  // A row whose last target is 0: the boxes stay at the start, the bar empty.
  std::ifstream in(std::string(build_paths::ResourcesDir()) + "/Configs/GalleryConfig/gallery.json");
  auto cfg = nlohmann::json::parse(in);
  // Targets are stored as text, and "0" must parse to the one-element list {0}. The last target,
  // which is the divisor, is then zero.
  for (auto& r : cfg["reward"])
    if (r["RewardId"] == 9) r["Target"] = "0";
  Configs()->InitConfigsFromText(cfg.dump());
  const auto zero = Row(9);
  ASSERT_TRUE(zero);
  ASSERT_EQ(zero->TargetList(), std::vector<int>{0});
  w = Puzzle::Open(zero);
  ASSERT_NE(w, nullptr);
  // A floating-point 0 / 0 would give NaN, which compares equal to nothing, so this check also
  // fails if the division is made.
  EXPECT_FLOAT_EQ(X(w->Box(1)), 0.0f);
  // The row now has one target only, so the second box has no stage to stand for.
  EXPECT_FALSE(Active(w->Box(2)));
}

TEST_F(GalleryPuzzleWindowsTest, TheCompletionShowPlaysTheFirstTimeOnly) {
  Own(Pieces());
  Model()->GetRewardState(9);
  // The first opening plays the completion, and each later one goes straight to the finished
  // state. Two later rounds show that the state stays there.
  const char* expected[] = {"GalleryPuzzle_complete", "GalleryPuzzle_fin", "GalleryPuzzle_fin"};
  for (const char* state : expected) {
    SCOPED_TRACE(state);
    Puzzle* w = Puzzle::Open(Row(9));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Active(w->view().WholePuzzleImage->gameObject()));
    auto* animator = w->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), state);
    // The window is closed without its own close button, so the record that the show was played
    // cannot depend on that path.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
  EXPECT_TRUE(Model()->IsPuzzleCompletedAnimationPlayed(kPuzzle));
}

// Follows one redeem through its three phases: the effect, the save at 0.6 s and the redraw 3 s
// after that. Paging and the buttons are checked on both sides of each step.
TEST_F(GalleryPuzzleWindowsTest, CardInformationPagesWrapAndARedeemSavesAfterTheEffectAndRedrawsLater) {
  auto pieces = GalleryConfigManager::Instance()->GetPuzzleConfigList(kPuzzle);
  ASSERT_EQ(pieces.size(), 4u);
  Info* info = Info::Open(pieces, 0);
  ASSERT_NE(info, nullptr);
  info->OnClickPreCard();
  EXPECT_EQ(info->Index(), 3) << "back from the first: the last";
  info->OnClickNextCard();
  EXPECT_EQ(info->Index(), 0) << "on from the last: the first";
  EXPECT_TRUE(info->RedeemShown());
  EXPECT_FALSE(info->ShareShown());

  // Short of debris: nothing is spent, the shop is offered.
  const auto kind = static_cast<Debris>(pieces[0]->GalleryDebrisType());
  // One short of the price is the closest failing amount. The exact price is used as the
  // succeeding amount in the card cell test.
  DebrisModel::Instance()->SetValue(kind, pieces[0]->CardChip() - 1);
  info->OnClickCostButton();
  EXPECT_FALSE(info->Busy());
  EXPECT_FALSE(Model()->IsMyCard(pieces[0]->CardId()));
  UIManager::Instance()->CloseAllWindows(true);
  Step();

  // Everything was closed above, so the window is opened again and the old pointer is replaced
  // before it is used.
  info = Info::Open(pieces, 0);
  ASSERT_NE(info, nullptr);
  // Five more than the price, so the 5 left over later shows that the price was taken exactly
  // once.
  DebrisModel::Instance()->SetValue(kind, pieces[0]->CardChip() + 5);
  info->OnClickCostButton();
  EXPECT_TRUE(info->Busy());
  EXPECT_FALSE(info->RedeemShown());
  info->OnClickNextCard();
  EXPECT_EQ(info->Index(), 0) << "no paging during the effect";
  // This wait is 33 frames, just short of the 36 that make 0.6 s. The 6 frames after it bring the
  // total to 39, so the save is pinned between the two checks.
  Seconds(0.55);
  EXPECT_FALSE(Model()->IsMyCard(pieces[0]->CardId())) << "saved at 0.6 s";
  Seconds(0.1);
  EXPECT_TRUE(Model()->IsMyCard(pieces[0]->CardId()));
  EXPECT_EQ(DebrisModel::Instance()->GetValue(kind), 5);
  EXPECT_FALSE(info->Busy());
  EXPECT_FALSE(info->ShareShown()) << "redrawn 3 s later";
  // Counted from the save at about frame 36, the redraw is due near frame 216. These 183 steps
  // reach frame 222.
  Seconds(3.05);
  EXPECT_TRUE(info->ShareShown()) << "owned, and the puzzle still has missing pieces";
  EXPECT_FALSE(info->RedeemShown());
}

TEST_F(GalleryPuzzleWindowsTest, TheGallerysBarsDrawAboveTheAlbumAndItsCardWindow) {
  // A gallery bar already on screen (as the gallery window's is).
  GalleryTopUIController* bar = GalleryTopUIController::Create(UIRoot::Instance()->mRoot->transform());
  ASSERT_TRUE(bar);
  auto* barCanvas = bar->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_TRUE(barCanvas);
  Step();
  // Reads the order from the window's own canvas at the time of the call, so each comparison comes
  // after a step.
  auto order = [](UIWindow* w) { return w->gameObject()->GetComponent<engine::Canvas>()->sortingOrder; };
  Puzzle* album = Puzzle::Open(Row(9));
  ASSERT_NE(album, nullptr);
  Step();
  EXPECT_GT(barCanvas->sortingOrder, order(album));
  Info* info = Info::Open(GalleryConfigManager::Instance()->GetPuzzleConfigList(kPuzzle), 0);
  ASSERT_NE(info, nullptr);
  Step();
  EXPECT_GT(barCanvas->sortingOrder, order(info)) << "the bar shows the debris a redeem spends";
}

TEST_F(GalleryPuzzleWindowsTest, CardInformationShowsItsCardInTheRewardCellsCardMode) {
  using Cell = GallerySpinRewardCellController;
  auto pieces = GalleryConfigManager::Instance()->GetPuzzleConfigList(kPuzzle);
  ASSERT_EQ(pieces.size(), 4u);
  Info* info = Info::Open(pieces, 1);
  ASSERT_NE(info, nullptr);
  Cell* cell = info->Cell();
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->View().MissingPaths().empty());
  EXPECT_EQ(cell->CellMode(), Cell::Mode::Card);
  // Compares pointers: the cell must hold the very config record from the list passed to Open,
  // here the second one.
  EXPECT_EQ(cell->Card(), pieces[1]);
  EXPECT_TRUE(Active(cell->gameObject()->Find("__NewCard")));
  EXPECT_FALSE(Active(cell->gameObject()->Find("__OldCard")));
  EXPECT_FALSE(Active(cell->gameObject()->Find("__item")));
  EXPECT_EQ(cell->transform()->Parent()->gameObject()->Name(), "__placeholderGalleryCardCell");

  // Paging refreshes the one cell.
  info->OnClickNextCard();
  // The cell must be the same object after paging. The checks below keep using this pointer, which
  // would dangle if each page built a new cell.
  EXPECT_EQ(info->Cell(), cell);
  EXPECT_EQ(cell->Card(), pieces[2]);

  // The exchange plays the cell's effect (the sample data has no sounds, so no
  // sound id is kept); paging away hides it.
  const auto kind = static_cast<Debris>(pieces[2]->GalleryDebrisType());
  // Exactly the price, with nothing to spare, must be enough.
  DebrisModel::Instance()->SetValue(kind, pieces[2]->CardChip());
  info->OnClickCostButton();
  ASSERT_TRUE(cell->ExchangeEffect());
  EXPECT_TRUE(Active(cell->ExchangeEffect()));
  EXPECT_EQ(cell->ExchangeEffect()->transform()->Parent()->gameObject()->Name(), "Effect");
  Seconds(0.7);
  ASSERT_TRUE(Model()->IsMyCard(pieces[2]->CardId()));
  // The new card reaches the cell through the bus: the same card, effect kept.
  Step();
  EXPECT_EQ(cell->Card(), pieces[2]);
  EXPECT_TRUE(Active(cell->ExchangeEffect()));
  EXPECT_TRUE(Active(cell->gameObject()->Find("__NewCard/StateGroup/NewState"))) << "a new card shows its mark";
  // Waits until the delayed redraw has run, so that hiding the effect can be credited to the page
  // change alone.
  Seconds(3.05);
  info->OnClickNextCard();
  EXPECT_EQ(cell->Card(), pieces[3]);
  EXPECT_FALSE(Active(cell->ExchangeEffect()));
  EXPECT_EQ(cell->ExchangeSoundId(), -1);
}

// ---- the puzzle cell of the gallery list ----

TEST_F(GalleryPuzzleWindowsTest, ThePuzzleCellBindsItsLayoutAndTheDebrisMarkIsOptional) {
  // One layout variant: the node to take away, or null for none, and whether the cell should still
  // count as bound.
  struct Case {
    const char* name;
    const char* removed;
    bool bound;
  };
  for (const Case& c : {Case{"shipped", nullptr, true}, Case{"no debris mark", "__RedPointDebris", true},
                        Case{"no name", "__TextName", false}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = engine::Resources::InstantiateLayout("UI/GalleryPuzzle/GalleryPuzzleTypeCell");
    ASSERT_NE(go, nullptr);
    // Renaming makes the lookup by path fail while the rest of the hierarchy stays intact. It has
    // to happen before Init.
    if (c.removed) go->Find(c.removed)->SetName("Renamed");
    auto* cell = go->GetOrAddComponent<GalleryPuzzleTypeCellController>();
    cell->Init(nullptr, Row(9));
    EXPECT_EQ(cell->Bound(), c.bound);
    // Only a required node is reported. The absent debris mark leaves the list empty, while the
    // absent name is listed by its path.
    EXPECT_EQ(cell->View().MissingPaths(),
              c.bound ? std::vector<std::string>{} : std::vector<std::string>{c.removed});
    // The mark is expected in the shipped case and in the case that lost its name. It is null only
    // where the mark itself was renamed, which is the removed but still bound case.
    EXPECT_EQ(cell->View().__RedPointDebris.Get() != nullptr, c.removed == nullptr || c.bound == false);
    // Progress is written in all three cases, even when the cell is not fully bound.
    EXPECT_EQ(go->Find("__RewardState/__RewardProgressTxt")->GetComponent<engine::Text>()->text(), "0/4");
    engine::Destroy(go);
    Step();
  }
}

TEST_F(GalleryPuzzleWindowsTest, ThePuzzleCellShowsTheSharedDownloadAndOpensTheAlbumOncePresent) {
  PuzzlePictures(false);
  engine::GameObject* go = engine::Resources::InstantiateLayout("UI/GalleryPuzzle/GalleryPuzzleTypeCell");
  ASSERT_NE(go, nullptr);
  auto* cell = go->GetOrAddComponent<GalleryPuzzleTypeCellController>();
  cell->Init(nullptr, Row(9));
  GalleryPuzzleModel& shared = GalleryPuzzleModelManager::Instance()->GetGalleryPuzzleModel();
  // The shared state claims a finished download, as it would after another puzzle's pictures
  // arrived. The refresh must look for this puzzle's own file and correct the state.
  shared.State = DownloadContentState::Downloaded;
  cell->RefreshDownloadState();
  EXPECT_EQ(shared.State, DownloadContentState::NeedDownload) << "this puzzle's pictures are missing";
  engine::GameObject* display = go->Find("__LoadingStateGroup/__DownloadState");
  EXPECT_TRUE(Active(display));
  EXPECT_TRUE(Active(display->Find("DownLoadButton")));
  shared.State = DownloadContentState::Downloading;
  cell->OnDownloading(0.426f);
  EXPECT_FALSE(Active(display->Find("DownLoadButton")));
  // The percentage is cut, not rounded: 0.426 gives 42.6 and shows as 42%.
  EXPECT_EQ(display->Find("TextProgress")->GetComponent<engine::Text>()->text(), "42%");
  cell->OnClick();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(Puzzle::kPath), nullptr) << "a tap while downloading does nothing";

  // The file must exist before the downloaded callback runs, because the cell checks for it and
  // would otherwise ask for the download again.
  PuzzlePictures(true);
  shared.State = DownloadContentState::Downloaded;
  cell->OnDownloaded();
  EXPECT_FALSE(Active(display));
  EXPECT_EQ(go->Find("__RewardState/__RewardProgressTxt")->GetComponent<engine::Text>()->text(), "0/4");
  cell->OnClick();
  EXPECT_NE(UIManager::Instance()->GetUIWindow<Puzzle>(Puzzle::kPath), nullptr);
  // Takes the fake file away so that later tests do not find this puzzle already downloaded.
  PuzzlePictures(false);
}

TEST_F(GalleryPuzzleWindowsTest, AStageClaimedElsewhereRedrawsTheAlbumOfItsRowOnly) {
  const auto row = Row(9);
  ASSERT_TRUE(row);
  // Ends up as the last row whose id is not 9. Which one it is does not matter, as long as it is a
  // different album's reward.
  std::shared_ptr<Config::RewardConfig> other;
  for (const auto& r : Configs()->GetRewardConfigs())
    if (r->RewardId() != 9) other = r;
  ASSERT_TRUE(other);
  Own({Pieces()[0]});
  Puzzle* w = Puzzle::Open(row);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Active(w->Box(1)));
  // The second piece comes without an event: the album has not redrawn yet.
  Own({Pieces()[1]});
  // Sends the row as the event's only argument, then steps once because the bus delivers within a
  // frame.
  auto paid = [](const std::shared_ptr<Config::RewardConfig>& r) {
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<BaseEvent>(GalleryEventNames::kAutoGetRewards, std::vector<std::any>{r}));
    Step();
  };
  paid(other);
  // The model already holds two pieces here, so a redraw would claim stage 1 and hide this box.
  // Its being visible proves that the event for the other row was ignored.
  EXPECT_TRUE(Active(w->Box(1))) << "another album's reward changes nothing";
  EXPECT_EQ(Model()->GetRewardState(9), 0);
  paid(row);
  // Redrawn: stage 1 is now reached, so the album claims it and hides its box.
  EXPECT_FALSE(Active(w->Box(1)));
  EXPECT_EQ(Model()->GetRewardState(9), 1);
}

TEST_F(GalleryPuzzleWindowsTest, ACellTheLayoutLacksKeepsItsPlaceSoEachPieceStaysInItsOwnCell) {
  const auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 4u);
  engine::GameObject* go = engine::Resources::InstantiateLayout("UI/GalleryPuzzle/GalleryPuzzleUI", nullptr);
  ASSERT_NE(go, nullptr);
  const std::string content = "ROOT/__PuzzleGroupContent/GalleryPuzzleCell";
  // Removed immediately, not at the end of the frame, so the cell is already gone when the window
  // component binds.
  engine::DestroyImmediate(go->transform()->Find(content + "3")->gameObject());
  auto* w = go->AddComponent<Puzzle>();
  // This window does not go through UIManager, so the test makes the two calls itself: set-up
  // binds the nodes first, then opening fills them from the row.
  w->SetUpWindow();
  w->OnOpenWindow({Row(9)});
  ASSERT_EQ(w->Pieces().size(), static_cast<size_t>(Puzzle::kPieces));
  // The gap stays in the list as a null entry, so code that walks the pieces has to allow for
  // null.
  EXPECT_FALSE(w->Pieces()[2]) << "cell 3 is missing";
  for (int cell : {1, 2, 4}) {
    SCOPED_TRACE(cell);
    engine::GameObject* slot = go->transform()->Find(content + std::to_string(cell))->gameObject();
    auto* c = slot->GetComponent<GalleryPuzzleCellController>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->Card());
    // Cell 4 must show the fourth piece. If the list closed up over the gap, cell 4 would move to
    // index 2 and show the third.
    EXPECT_EQ(c->Card()->CardId(), pieces[cell - 1]);
  }
  engine::Destroy(go);
  Step();
}

// Texts that code writes keep what it wrote when their layout terms would
// localize them again.
TEST_F(GalleryPuzzleWindowsTest, CodeWrittenTextsDropTheirLayoutTerms) {
  // Adds a localizing component with a real term to a text node and returns it, or null when the
  // path is not found. The failure is recorded with EXPECT because GoogleTest's fatal assertions
  // cannot be used in a function that returns a value; the caller asserts on the pointers.
  auto termed = [](engine::GameObject* root, const char* path) {
    engine::GameObject* text = root->Find(path);
    EXPECT_NE(text, nullptr) << path;
    auto* localize = text ? text->AddComponent<LocalizeText>() : nullptr;
    if (localize) localize->SetTerm("UI_gallery_title");
    return localize;
  };
  // The card information window: the cost and the position.
  const auto pieces = GalleryConfigManager::Instance()->GetPuzzleConfigList(kPuzzle);
  engine::GameObject* info = engine::Resources::InstantiateLayout("UI/GalleryPuzzle/GalleryPuzzleCardInformation");
  ASSERT_NE(info, nullptr);
  const std::string cost = "GalleryPuzzleCardInformation/BGUI/__State2/__Button2/__CostButton2/__NumberText";
  LocalizeText* costTerm = termed(info, cost.c_str());
  LocalizeText* positionTerm = termed(info, "__CardScheduleText");
  ASSERT_TRUE(costTerm && positionTerm);
  auto* window = info->AddComponent<Info>();
  window->SetUpWindow();
  // Index 1 is the second of four cards, which the schedule text shows as "2/4".
  window->OnOpenWindow({pieces, 1});
  // Localizing by hand stands in for a later language refresh. A term still in place would replace
  // the cost and the position with the title text.
  costTerm->Localize();
  positionTerm->Localize();
  EXPECT_EQ(info->Find("__CardScheduleText")->GetComponent<engine::Text>()->text(), "2/4");
  EXPECT_EQ(info->Find(cost)->GetComponent<engine::Text>()->text(), std::to_string(pieces[1]->CardChip()));

  // The puzzle cell of the gallery list: the name and the progress.
  engine::GameObject* cellGo = engine::Resources::InstantiateLayout("UI/GalleryPuzzle/GalleryPuzzleTypeCell");
  ASSERT_NE(cellGo, nullptr);
  LocalizeText* nameTerm = termed(cellGo, "__TextName");
  LocalizeText* progressTerm = termed(cellGo, "__RewardState/__RewardProgressTxt");
  ASSERT_TRUE(nameTerm && progressTerm);
  auto* cell = cellGo->GetOrAddComponent<GalleryPuzzleTypeCellController>();
  cell->Init(nullptr, Row(9));
  // The name depends on the loaded texts, so it is remembered and compared with itself. The check
  // that it is not empty keeps two blank strings from passing as equal.
  const std::string name = cellGo->Find("__TextName")->GetComponent<engine::Text>()->text();
  EXPECT_FALSE(name.empty());
  nameTerm->Localize();
  progressTerm->Localize();
  EXPECT_EQ(cellGo->Find("__TextName")->GetComponent<engine::Text>()->text(), name);
  EXPECT_EQ(cellGo->Find("__RewardState/__RewardProgressTxt")->GetComponent<engine::Text>()->text(), "0/4");
  engine::Destroy(info);
  engine::Destroy(cellGo);
  Step();
}

TEST_F(GalleryPuzzleWindowsTest, TheSharePictureShowsTheWholePictureThroughItsView) {
  const auto row = Row(9);
  ASSERT_TRUE(row);
  engine::GameObject* go = engine::Resources::InstantiateLayout(GalleryPuzzleShareController::kLayout);
  ASSERT_NE(go, nullptr);
  auto* share = go->AddComponent<GalleryPuzzleShareController>();
  share->Refresh(*row);
  EXPECT_TRUE(share->view().MissingPaths().empty());
  engine::GameObject* image = go->Find("GalleryPuzzleShare/__ContentGroup/__WholePuzzleImage");
  ASSERT_NE(image, nullptr);
  // Matching the path is not enough: the view must hold the very Image component found on that
  // node.
  EXPECT_EQ(share->view().WholePuzzleImage.Get(), image->GetComponent<engine::Image>());
  // The second half of the pair names the picture, and an empty one would leave nothing to load
  // for the finished puzzle.
  EXPECT_FALSE(PuzzleCompletedSprite(*row).second.empty());
  engine::Destroy(go);
  Step();
}

}  // namespace gallery_puzzle_windows_test
}  // namespace gallerytest
