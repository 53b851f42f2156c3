#pragma once
// The buff book: the owned buffs (active tab) and every buff of the event
// (gallery tab, buffs never taken masked), each list a recycling grid of 3
// cells per row. A tap on a buff shows its description in the tip box, or
// the locked text for a buff never taken. The lists are built once, in the
// first frame of the window.
#include <memory>
#include <vector>

#include "activity/roguelike/RogueLikeConfig.h"
#include "engine/ui/Graphic.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"
#include "ui/effects/TableGridView.h"

namespace engine {
class Button;
class Image;
class Text;
class GameObject;
class Toggle;
class Transform;
}  // namespace engine

namespace Corvane {

class RogueLikeBuffBookController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> ExitButton;
    engine::Ref<engine::Toggle> ToggleActive, ToggleGallery;
    engine::Ref<engine::GameObject> ActiveTitleText, ActiveTitleText2, GalleryTitleText, GalleryTitleText2;
    engine::Ref<engine::GameObject> ActiveList, GalleryList;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  enum class ToggleType { Active = 0, Gallery = 1 };
  static constexpr const char* kLayout = "/RogueLikeBuffBook";
  static constexpr const char* kActiveList = "ROOT/BGGroup/MiddleGroup/ActiveBuffWindow";
  static constexpr const char* kGalleryList = "ROOT/BGGroup/MiddleGroup/GalleryBuffWindow";
  static RogueLikeBuffBookController* Open(ToggleType tab);
  static RogueLikeBuffBookController* GetWindow();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void SetData(ToggleType tab);
  void OnClickActiveToggle(bool value);
  void OnClickGalleryToggle(bool value);
  void OnCloseClick();
  ToggleType Tab() const { return toggleType_; }

 private:
  void ShowTitles(bool first);
  View _view;
  ToggleType toggleType_ = ToggleType::Active;
};

// "RogueLikeBuffBookCell": one buff of a book list.
class RogueLikeBuffBookCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeBuffBookCell";
  engine::Ref<engine::Button> BGNormal;
  engine::Ref<engine::Image> Buff, ImageBuff;
  engine::Ref<engine::Text> BuffTitleText, BuffDescribeText;
  engine::Ref<engine::GameObject> MaskGroup;
  RogueLikeBuffBookCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

class RogueLikeBuffBookCellController : public ui::TableGridCell {
 public:
  static constexpr const char* kLayout = "RogueLikeBuffBookCell";
  static constexpr const char* kLevelBg = "UI_RogueLikeBuffBook_BG_Level";
  RogueLikeBuffBookCellController() = default;
  // A copy binds its own cell when the grid creates it.
  RogueLikeBuffBookCellController(const RogueLikeBuffBookCellController& o)
      : ui::TableGridCell(o), row_(o.row_), tab_(o.tab_) {}
  // The cell layout, instantiated inactive as the grid's cell template
  // (null without the event's UI folder).
  static engine::GameObject* GetTableViewCell();
  void OnCellCreated() override;
  const RogueLikeBuffBookCellView& view() const { return view_; }
  // The image of "BGNormal", whose sprite shows the buff's level.
  engine::Image* bgImage() const { return bgImage_.Get(); }
  void SetData(std::shared_ptr<Config::RogueLike::Buff> row, RogueLikeBuffBookController::ToggleType tab);
  void OnClick();
  const Config::RogueLike::Buff* BuffConfig() const { return row_.get(); }

 private:
  RogueLikeBuffBookCellView view_;
  engine::Ref<engine::Image> bgImage_;
  std::shared_ptr<Config::RogueLike::Buff> row_;
  RogueLikeBuffBookController::ToggleType tab_ = RogueLikeBuffBookController::ToggleType::Active;
};

// One list of the book: its rows, the grid's source and delegate.
class RogueLikeBuffBookListController : public engine::Behaviour,
                                        public ui::ITableGridDataSource,
                                        public ui::ITableGridDelegate {
 public:
  static constexpr float kCellSize = 250;
  static constexpr int kPerRow = 3;
  RogueLikeBuffBookController::ToggleType tab = RogueLikeBuffBookController::ToggleType::Active;
  std::vector<std::shared_ptr<Config::RogueLike::Buff>> BuffList;

  void Start() override;
  int NumberOfCells(ui::TableGridView& view) override;
  float CellSize(ui::TableGridView& view, int index) override;
  int CellsPerRow(ui::TableGridView& view) override;
  ui::GridRowAlignment PartialRowAlignment(ui::TableGridView& view) override;
  ui::TableGridCell* CellForIndex(ui::TableGridView& view, int index) override;
  void CellWillAppear(ui::TableGridView& view, ui::TableGridCell& cell, int index) override;
  void OnDestroy() override;

 private:
  engine::GameObject* tmpl_ = nullptr;  // the cell layout, loaded once, inactive
};

// The active tab's list: the owned buffs.
class RogueLikeBuffBookActiveTableViewController : public RogueLikeBuffBookListController {
 public:
  RogueLikeBuffBookActiveTableViewController() { tab = RogueLikeBuffBookController::ToggleType::Active; }
};

// The gallery tab's list: every buff of the event.
class RogueLikeBuffBookGalleryTableViewController : public RogueLikeBuffBookListController {
 public:
  RogueLikeBuffBookGalleryTableViewController() { tab = RogueLikeBuffBookController::ToggleType::Gallery; }
};

}  // namespace Corvane
