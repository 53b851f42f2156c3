#pragma once
// The pause window of a rogue-like level (FOLDER/RogueLikePause): the level
// number, the owned buffs, continue and leave. Opening it pauses the level;
// continue resumes it; leave asks the running events' warnings (this event's
// is the sign-out window) and then the exit question, the level staying
// paused until one of them decides. The owned-buff list is shared with the
// sign-out window. Main thread only.
#include <memory>
#include <vector>

#include "activity/roguelike/RogueLikeConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"
#include "ui/effects/TableGridView.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class RogueLikePauseController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikePause";
  using View = RogueLikePauseView;
  RogueLikePauseController() = default;
  // A copy has no binding; it binds when it wakes.
  RogueLikePauseController(const RogueLikePauseController& other)
      : UIWindow(other), LevelCollection(other.LevelCollection) {}
  const View& view() const { return _view; }
  static RogueLikePauseController* Open();
  void PrivateAwake() override;
  void Init(Corvane::LevelCollection* levelCollection);
  void OnCloseClick();
  void OnClickExit();

  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned

 private:
  View _view;
  bool leaving_ = false;
};

// The owned buffs in configuration order on a recycling table, one cell per
// row (layout and cell class by the buff's level), opened on the last cell.
// The three cell layouts are loaded once, when first needed, and kept.
class RogueLikeBuffListTableViewController : public engine::Behaviour,
                                             public ui::ITableGridDataSource,
                                             public ui::ITableGridDelegate {
 public:
  using Buff = Config::RogueLike::Buff;
  // Adds the list to the scroll view; it fills itself when it first runs.
  static RogueLikeBuffListTableViewController* AddTo(engine::Transform* scrollView);
  void Start() override;
  // Collects the owned rows and, when there are any, loads the table.
  void Reload();
  static float CellSize(const Buff& row) { return row.BuffLevel() == 3 ? 201.0f : 180.0f; }
  static const char* CellLayout(const Buff& row);

  int NumberOfCells(ui::TableGridView& view) override;
  float CellSize(ui::TableGridView& view, int index) override;
  int CellsPerRow(ui::TableGridView& view) override;
  ui::GridRowAlignment PartialRowAlignment(ui::TableGridView& view) override;
  ui::TableGridCell* CellForIndex(ui::TableGridView& view, int index) override;
  void CellWillAppear(ui::TableGridView& view, ui::TableGridCell& cell, int index) override;

  std::vector<std::shared_ptr<Buff>> BuffList;
  ui::TableGridView* Table() const { return table_.Get(); }

 private:
  engine::Ref<ui::TableGridView> table_;
};

class RogueLikePauseBuffLevel1CellController : public ui::TableGridCell {
 public:
  RogueLikePauseBuffLevel1CellController();
  // A copy has no binding; it binds when it is created or first shown.
  RogueLikePauseBuffLevel1CellController(const RogueLikePauseBuffLevel1CellController& other);
  ~RogueLikePauseBuffLevel1CellController() override;
  void OnCellCreated() override;
  void SetData(std::shared_ptr<Config::RogueLike::Buff> buffConfig);
  void ResetUI();
  std::shared_ptr<Config::RogueLike::Buff> BuffConfig;

 private:
  std::unique_ptr<RogueLikePauseBuffLevel1CellView> _view;
};

class RogueLikePauseBuffLevel2CellController : public RogueLikePauseBuffLevel1CellController {};
class RogueLikePauseBuffLevel3CellController : public RogueLikePauseBuffLevel1CellController {};

}  // namespace Corvane
