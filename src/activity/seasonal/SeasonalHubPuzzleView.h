#pragma once
// The album puzzle window's children that the hubs' layouts share: the root,
// the content group with its pieces, the mask and the share, check and return
// buttons. An edition's view derives from this, binds them at its layout's
// paths (BindPieces, then its own children, then BindButtons: the layout's
// order) and adds what only it has.
#include <string>

#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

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
  void BindPieces(const char* root, const char* content, const char* mask) {
    Bind(root, ROOT);
    Bind(content, Content);
    for (int i = 0; i < kPieces; ++i) Bind(std::string(content) + "/" + kPiece + std::to_string(i + 1), Piece[i]);
    Bind(mask, Mask);
  }
  void BindButtons(const char* share, const char* check, const char* ret) {
    Bind(share, ShareButton);
    Bind(check, CheckButton);
    Bind(ret, ReturnButton);
  }
};

}  // namespace Corvane
