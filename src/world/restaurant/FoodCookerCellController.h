#pragma once
// One cell of an upgrade tab: the item's picture or its closed box / lid, the
// three level pips, the "can level up now" notice, the recommended mark and
// the selection frame. Touching it shows the item in the shared upgrade or
// locked panel. An item unlocked but not yet shown plays its unlock animation
// once, with all UI touch input off for its second; the input comes back on
// when the animation ends, or when the cell is hidden or destroyed first.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"

class BaseEvent;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Corvane {

class FoodCookerLockedStateView;
class FoodCookerUpgradeStateView;
class UpgradeDetailModel;
class UpgradeShopItemModel;

class FoodCookerCellController : public engine::Behaviour {
 public:
  using CellList = std::vector<engine::Ref<FoodCookerCellController>>;
  static constexpr const char* kPips = "Cell/LevelGroup/EnabledState/GradeEnabledGroup";

  // The children of the cell layout "UI/Common/FoodCookerCell" the cell binds.
  class Lookups : public CodeGenView {
   public:
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
    engine::Ref<engine::Button> Cell;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> SelectedState, Cookerbox, CookerLid, Recommend, EnabledState, UpgradeNotice,
        FX_Firwork_Yellow, Level0, Level1, Level2;
    engine::Ref<engine::Image> CookerImage;
  };

  std::shared_ptr<UpgradeShopItemModel> model;
  std::shared_ptr<UpgradeDetailModel> detailModel;
  engine::Ref<engine::Button> Cell;
  engine::Ref<engine::GameObject> SelectedState;
  engine::Ref<engine::Image> CookerImage;
  engine::Ref<engine::GameObject> Cookerbox;
  engine::Ref<engine::GameObject> CookerLid;
  engine::Ref<engine::GameObject> Recommend;
  engine::Ref<engine::GameObject> EnabledState;
  engine::Ref<engine::GameObject> Level0, Level1, Level2;
  engine::Ref<engine::GameObject> UpgradeNotice;
  engine::Ref<engine::GameObject> FX_Firwork_Yellow;
  engine::Ref<engine::Animator> _animator;
  // The window's two panels (not owned).
  Corvane::FoodCookerUpgradeStateView* FoodCookerUpgradeStateView = nullptr;
  Corvane::FoodCookerLockedStateView* FoodCookerLockedStateView = nullptr;
  // The owning list's cells (the list outlives its cells).
  const CellList* ContainerList = nullptr;

  void Init(std::shared_ptr<UpgradeShopItemModel> item, Corvane::FoodCookerUpgradeStateView* upgradeView,
            Corvane::FoodCookerLockedStateView* lockedView, const CellList* list);
  void Refresh();
  void RefreshItem(BaseEvent& e);
  void OnTouch(bool forceUpdate);
  void RefreshStates();
  void ShowRecommend(bool value);
  void RefreshAfterUnlock();
  engine::Routine PlayWillUnlockAnim();

  bool IsSelected() const;
  engine::GameObject* LockedImage() const;
  bool IsShowingUpgradeNotice() const;
  // True while this cell's unlock animation holds touch input off.
  bool HoldsTouchBlock() const { return touchBlocked_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // How many holders keep UI touch input off now (the cells' unlock
  // animations); input is on again when it drops to 0.
  static int TouchBlockCount();

 private:
  void BlockTouch();
  void ReleaseTouch();
  void ShowLevelPips();

  bool listening_ = false;
  bool touchBlocked_ = false;
  bool unlockInterrupted_ = false;
  bool unlockPending_ = false;  // due while the cell was hidden
  engine::RoutineHandle unlockAnim_;
};

}  // namespace Corvane
