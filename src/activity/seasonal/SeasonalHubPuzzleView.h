#pragma once
// The album puzzle window's children that the hubs' layouts share: the root,
// the content group with its pieces, the mask and the share, check and return
// buttons, at the paths of the edition's SeasonalHubPuzzlePaths value. An
// edition's view derives from this, binds them (BindPieces, then its own
// children, then BindButtons: the layout's order) and adds what only it has.
// SeasonalHubPuzzleWindow holds the window's state that the hubs keep alike
// over the edition's cell type.
#include <memory>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace Corvane {

class ActivityCardConfig;

// Where an edition's puzzle layout places the shared children.
struct SeasonalHubPuzzlePaths {
  const char* root;
  const char* content;  // holds the pieces
  const char* mask;
  const char* share;
  const char* check;
  const char* ret;
};

class SeasonalHubPuzzleView : public CodeGenView {
 public:
  static constexpr int kPieces = 20;
  // Pieces n = 1..kPieces sit at "<content>/<kPiece>n".
  static constexpr const char* kPiece = "ThanksgivingGalleryCell";
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::GameObject> Content, Mask;
  // The album's pieces, ThanksgivingGalleryCell1 to ThanksgivingGalleryCell20.
  engine::Ref<engine::GameObject> Piece[kPieces];
  engine::Ref<engine::Button> ShareButton, CheckButton, ReturnButton;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }

 protected:
  void BindPieces(const SeasonalHubPuzzlePaths& at) {
    Bind(at.root, ROOT);
    Bind(at.content, Content);
    for (int i = 0; i < kPieces; ++i) Bind(std::string(at.content) + "/" + kPiece + std::to_string(i + 1), Piece[i]);
    Bind(at.mask, Mask);
  }
  void BindButtons(const SeasonalHubPuzzlePaths& at) {
    Bind(at.share, ShareButton);
    Bind(at.check, CheckButton);
    Bind(at.ret, ReturnButton);
  }
};

// The puzzle window's card, its album cells (of the edition's cell type), the
// track level and golden flag it was opened for, and its closing and
// listening flags. The edition's window names its layout's paths `kPaths`.
template <class Cell>
class SeasonalHubPuzzleWindow : public UIWindow {
 public:
  static constexpr int kPieces = SeasonalHubPuzzleView::kPieces;
  int CardId() const { return cardId_; }
  const std::vector<engine::Ref<Cell>>& Cells() const { return _cells; }
  // The cell that shows `cardId`; null when none does.
  Cell* CellOf(int cardId) const {
    for (const auto& cell : _cells)
      if (cell && cell->card && cell->card->CardId() == cardId) return cell.Get();
    return nullptr;
  }

 protected:
  int cardId_ = 0;
  std::shared_ptr<ActivityCardConfig> _activityCard;
  std::vector<engine::Ref<Cell>> _cells;
  int m_level = 0;
  bool m_gold = false;
  bool closing_ = false;
  bool listening_ = false;
};

}  // namespace Corvane
