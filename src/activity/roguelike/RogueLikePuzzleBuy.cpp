/*
 * Shows the event's album as a puzzle, pairing its cards with the pieces of the layout.
 * PrivateAwake binds the view, wires the buttons and then has BuildPieces set up the cells, so the
 * pieces reflect the cards as they were when the window woke. Card state comes from the album
 * manager, which is also told when a new card has been shown. Closing the window passes control
 * back to the main window and the flip card board, if they are open.
 */
#include "activity/roguelike/RogueLikePuzzleBuy.h"

#include <string>

#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/flipcard/FlipCardLobby.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikePuzzleBuyController, RogueLikePuzzleBuyController);

namespace Corvane {

namespace ui = roguelike_ui;

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Touches the node only when its state differs, and accepts an unbound one, so a piece may lack
// any of its state nodes.
void SetShown(const engine::Ref<engine::GameObject>& node, bool shown) {
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

// The check for a named album is made here and not in Open, so a direct call to Open can bring up
// the window without an album; BuildPieces then logs a warning and leaves the cells empty.
void OpenRogueLikePuzzleBuy() {
  auto type = Config::RogueLike::RogueLikeConfigManager::Instance().ActivityType();
  if (!type || type->ActivityGalleryType().empty()) return;
  RogueLikePuzzleBuyController::Open();
}

RogueLikePuzzleBuyController* RogueLikePuzzleBuyController::Open() {
  const std::string folder = ui::Folder();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<RogueLikePuzzleBuyController>(folder + kLayout, UIWindowType::PopupTip);
}

RogueLikePuzzleBuyController* RogueLikePuzzleBuyController::Get() {
  const std::string folder = ui::Folder();
  if (folder.empty() || !UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->GetUIWindow<RogueLikePuzzleBuyController>(folder + kLayout);
}

RogueLikePuzzleBuyController::View::View() {
  Bind("__ROOT", ROOT);
  Bind("__ROOT/__ContentGroup", ContentGroup);
  Bind("__ROOT/__ContentGroup/BGButton", BGButton);
  Bind("__ROOT/__ReturnButton", ReturnButton);
  Bind("__ROOT/BottomGroup/__CostButton", CostButton);
  Bind("__ROOT/BottomGroup/__CostButton/__ButtonText", CostButtonText);
  Bind("__ROOT/BottomGroup/__CostButton/__NumberText", CostNumberText);
  Bind("__ROOT/BottomGroup/__ShareButton", ShareButton);
  Bind("__ROOT/BottomGroup/__ShareButton/__ButtonText", ShareButtonText);
  Bind("__ROOT/BottomGroup/__CheckButton", CheckButton);
  Bind("__ROOT/BottomGroup/__CheckButton/__ButtonText", CheckButtonText);
  Bind("__Mapleleaves", Mapleleaves);
  Bind("__Mapleleaves/__QuantityText", MapleleavesQuantityText);
  Bind("__Mapleleaves/AddButton", MapleleavesAddButton);
  // The layout counts pieces from 1 and the arrays from 0: i = 0 binds the name ending in 1, and i
  // = 19 the one ending in 20.
  for (int i = 0; i < kPieces; ++i) {
    const std::string piece = kPieceName + std::to_string(i + 1);
    Bind(piece, Piece[i]);
    Bind(piece + "/__DisabledState", PieceDisabled[i]);
    Bind(piece + "/__NormalState", PieceNormal[i]);
    Bind(piece + "/__SelectedState", PieceSelected[i]);
  }
}
bool RogueLikePuzzleBuyController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

namespace {
engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
  return button ? button->gameObject() : nullptr;
}
}  // namespace

// The view must be bound before anything else here, since the buttons and pieces are reached
// through it. The cost button and the Mapleleaves group are switched off, as nothing here handles
// them.
void RogueLikePuzzleBuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  ui::Wire(this, _view.ReturnButton.Get(), &RogueLikePuzzleBuyController::OnReturnClick);
  ui::Show(_view.CostButton.Get(), false);
  ui::Show(ObjectOf(_view.ShareButton), true);
  ui::Wire(this, _view.ShareButton.Get(), &RogueLikePuzzleBuyController::OnShareClick);
  ui::Show(ObjectOf(_view.CheckButton), true);
  ui::Wire(this, _view.CheckButton.Get(), &RogueLikePuzzleBuyController::OnCheckClick);
  ui::Show(_view.Mapleleaves.Get(), false);
  BuildPieces();
}

// Works in two passes: the first prepares the cells and notes their places in the group, the
// second fills them with cards. They must stay apart, because the second pass moves new pieces to
// the front and so shifts the sibling indexes the first one reads.
void RogueLikePuzzleBuyController::BuildPieces() {
  _cells.clear();
  auto album = M().GetGalleryActivityModel();
  if (!album) {
    engine::Debug::LogWarning("RogueLike: the event names an album that is not loaded; the puzzle shows no pieces");
    return;
  }
  const auto& cards = album->Cards();
  engine::GameObject* share = ObjectOf(_view.ShareButton);
  engine::GameObject* check = ObjectOf(_view.CheckButton);
  // Stops at the shorter of the two lists: 25 cards fill 20 pieces, while 9 cards fill 9 and leave
  // the other pieces as the layout has them.
  for (std::size_t i = 0; i < cards.size() && i < _view.Piece.size(); ++i) {
    engine::GameObject* piece = _view.Piece[i].Get();
    if (!piece) continue;  // the layout has fewer pieces than the album has cards
    GalleryThanksgivingCell* cell = piece->GetOrAddComponent<GalleryEaster2022Cell>();
    cell->shareButton = share;
    cell->checkButton = check;
    cell->SetSlingIndex(piece->transform()->GetSiblingIndex());
    _cells.emplace_back(cell);
  }
  GalleryActivityModelManager* cardsOwned = _modelManager();
  for (std::size_t k = 0; k < cards.size() && k < _cells.size(); ++k) {
    GalleryThanksgivingCell* cell = _cells[k].Get();
    if (!cell || !cards[k]) continue;
    cell->Init(cards[k], false);
    const int cardId = cards[k]->CardId();
    // Read once, before the flag is saved below, so that saving cannot change which branch this
    // card takes.
    const bool isNew = cardsOwned->IsNew(cardId);
    SetShown(cell->selectedState, isNew);
    cell->gameObject()->SetActive(true);
    auto* animator = cell->gameObject()->GetComponent<engine::Animator>();
    if (isNew) {
      // Drawn missing in front of the others; its clip reveals it and puts it back.
      SetShown(cell->normalState, true);
      SetShown(cell->disabledState, true);
      // Saved as the reveal starts, not when it ends: closing the window halfway through still
      // counts as shown.
      cardsOwned->SaveHasShownNewFlag(cardId);
      // An index beyond the 20 pieces, meant to put this one last in the group and so on top. Of
      // two new cards, the one handled later ends up in front.
      cell->transform()->SetSiblingIndex(999);
      if (animator) {
        // The other branch switches animators off, so this one is enabled before its clip is
        // played from the start.
        animator->SetEnabled(true);
        animator->Play("PuzzleBuy_complete", 0.0f);
      } else {
        // Without an animator no clip can run the reveal, so the cell is told directly.
        cell->mask_disappear();
      }
    } else {
      // Switched off so that the animator does not drive the states set just below.
      if (animator) animator->SetEnabled(false);
      const bool owned = cardsOwned->IsMyCard(cardId);
      SetShown(cell->normalState, owned);
      SetShown(cell->disabledState, !owned);
    }
  }
}

GalleryActivityModelManager* RogueLikePuzzleBuyController::_modelManager() {
  return GalleryActivityModelManager::Instance();
}

void RogueLikePuzzleBuyController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (_view.ROOT) CommonUtils::TweenOpen(_view.ROOT.Get());
}

// The two windows are looked up separately, as either may be absent. The guide routine is started
// on the board rather than on this window, which is closing.
void RogueLikePuzzleBuyController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  if (auto* main = ThanksgivingMainUIController::GetWindow()) main->CheckClaimStages();
  if (auto* board = ThanksgivingMainUI_FlipCardController::GetUiWindow())
    board->StartRoutine(ThanksgivingGuider::StartGuiderGotRewardOnSecondFlipCard(board));
}

void RogueLikePuzzleBuyController::OnReturnClick() { CloseWindowWithinUIMgr(true, false); }

void RogueLikePuzzleBuyController::OnShareClick() {
  auto album = M().GetGalleryActivityModel();
  if (!album) return;
  ShareAlbum("ShareEaster2022", album, false);
}

// The album is fetched before the close, and nothing after the close touches this window's
// members. Without an album the window still closes and nothing opens in its place.
void RogueLikePuzzleBuyController::OnCheckClick() {
  auto album = M().GetGalleryActivityModel();
  CloseWindowWithinUIMgr(true, false);
  // Opened as from a list of albums: its back closes only the album.
  if (album) OpenAlbumWindow(*album, /*fromEvent=*/false);
}

}  // namespace Corvane
