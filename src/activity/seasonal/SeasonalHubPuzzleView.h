#pragma once
// The album puzzle window's children that the hubs' layouts share: the root,
// the content group with its pieces, the mask, the cost button with its price
// (where the layout has them) and the share, check and return buttons, at the
// paths of the edition's SeasonalHubPuzzlePaths value. An edition's view
// derives from this, binds them (BindPuzzle, or BindPieces, its own children
// and BindButtons where the layout orders them so) and adds what only it has.
// The window's steps are SeasonalHubPuzzleWindow's.
#include <string>

#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// Where an edition's puzzle layout places the shared children.
struct SeasonalHubPuzzlePaths {
  const char* root;
  const char* content;  // holds the pieces
  const char* mask;
  const char* share;
  const char* check;
  const char* ret;
  const char* cost = nullptr;   // the buy button; none in a layout without a price
  const char* price = nullptr;  // its price text
  // Pieces n = 1..pieces sit at "<content>/<piece>n".
  const char* piece = "ThanksgivingGalleryCell";
  int pieces = 20;
  // The same with other pieces.
  constexpr SeasonalHubPuzzlePaths WithPieces(const char* name, int count) const {
    SeasonalHubPuzzlePaths at = *this;
    at.piece = name;
    at.pieces = count;
    return at;
  }
};

// The Easter 2020 and Halloween 2020 layouts' paths (Christmas 2020's layout
// names its children otherwise and has no price).
inline constexpr SeasonalHubPuzzlePaths kSeasonalPuzzlePaths{.root = "ROOT",
                                                             .content = "ROOT/__ContentGroup",
                                                             .mask = "ROOT/__ContentGroup/__MaskImage",
                                                             .share = "ROOT/BottomGroup/ShareButton",
                                                             .check = "ROOT/BottomGroup/CheckButton",
                                                             .ret = "ROOT/ReturnButton",
                                                             .cost = "ROOT/BottomGroup/CostButton",
                                                             .price = "ROOT/BottomGroup/CostButton/__NumberText"};

class SeasonalHubPuzzleView : public CodeGenView {
 public:
  // The most pieces a layout has.
  static constexpr int kPieces = 20;
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::GameObject> Content, Mask;
  // The album's pieces, in piece-number order (the first `at.pieces` bound).
  engine::Ref<engine::GameObject> Piece[kPieces];
  engine::Ref<engine::Button> CostButton;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::Button> ShareButton, CheckButton, ReturnButton;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }

 protected:
  // Pieces, cost and price, buttons.
  void BindPuzzle(const SeasonalHubPuzzlePaths& at) {
    BindPieces(at);
    BindCost(at);
    BindButtons(at);
  }
  void BindPieces(const SeasonalHubPuzzlePaths& at) {
    Bind(at.root, ROOT);
    Bind(at.content, Content);
    for (int i = 0; i < at.pieces && i < kPieces; ++i)
      Bind(std::string(at.content) + "/" + at.piece + std::to_string(i + 1), Piece[i]);
    Bind(at.mask, Mask);
  }
  void BindCost(const SeasonalHubPuzzlePaths& at) {
    if (at.cost) Bind(at.cost, CostButton);
    if (at.price) Bind(at.price, PriceText);
  }
  void BindButtons(const SeasonalHubPuzzlePaths& at) {
    Bind(at.share, ShareButton);
    Bind(at.check, CheckButton);
    Bind(at.ret, ReturnButton);
  }
};

}  // namespace Corvane
