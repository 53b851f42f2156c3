#pragma once
// The event album's puzzle window (FOLDER/RogueLikePuzzleBuy): the album's
// cards as up to 20 puzzle pieces, owned ones shown; a card won since the last
// look is drawn in front and revealed by its piece's clip, once. It sells
// nothing: it shares the album and leads to the album's own window. Main
// thread only.
#include <array>
#include <vector>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class GalleryActivityModelManager;
class GalleryThanksgivingCell;

class RogueLikePuzzleBuyController : public UIWindow {
 public:
  RogueLikePuzzleBuyController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikePuzzleBuyController(const RogueLikePuzzleBuyController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikePuzzleBuy";
  static constexpr int kPieces = 20;
  static constexpr const char* kPieceName = "__ROOT/__ContentGroup/ThanksgivingGalleryCell";
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "RogueLike/RogueLikePuzzleBuy";
    static constexpr const char* AssetPath = "UI/RogueLike/RogueLikePuzzleBuy";
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::GameObject> ContentGroup;
    engine::Ref<engine::Button> BGButton, ReturnButton, ShareButton, CheckButton, MapleleavesAddButton;
    engine::Ref<engine::GameObject> CostButton, Mapleleaves;
    engine::Ref<engine::Text> CostButtonText, CostNumberText, ShareButtonText, CheckButtonText, MapleleavesQuantityText;
    // Piece[i] is kPieceName + (i + 1), with its three states.
    std::array<engine::Ref<engine::GameObject>, kPieces> Piece, PieceDisabled, PieceNormal, PieceSelected;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikePuzzleBuyController* Open();
  static RogueLikePuzzleBuyController* Get();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnShareClick();
  void OnCheckClick();
  void OnReturnClick();

  const std::vector<engine::Ref<GalleryThanksgivingCell>>& Cells() const { return _cells; }
  // The album manager that knows the owned and the new cards.
  static GalleryActivityModelManager* _modelManager();

 private:
  void BuildPieces();
  View _view;
  std::vector<engine::Ref<GalleryThanksgivingCell>> _cells;
};

// Opens the puzzle window when the event names an album (nothing otherwise).
void OpenRogueLikePuzzleBuy();

}  // namespace Corvane
