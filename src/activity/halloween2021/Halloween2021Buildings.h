#pragma once
// The buildings of the Halloween 2021 decoration scene. Each decoration row
// is one building with five parts: its own layout (the built look), the
// bubble over its anchor, the card controller in the main window, the
// direction arrow and the target point. A bubble tap with the card in hand
// flies the bubble to the card controller (0.5 s) and arms the card handle;
// dragging the handle within 80 units of the target spends the card.
//
// A building's state is derived from the save record at every placement and
// return of the scene to normal; only the bubble flight sets Building. The
// drag comes from the engine's pointer events on the handle, so a finger, the
// robot and the tests share one path. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "activity/halloween2021/Halloween2021SceneViews.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class SkeletonFigure;
class Transform;
}  // namespace engine

namespace CorvaneKit::Storage {
class StorageCookHalloween2021Activity;
}

namespace Corvane {

class Halloween2021DecorationConfig;
class Halloween2021DecorationGroupConfig;

enum class BuildingState { Non = -1, Locked = 0, WaitBuild = 1, Building = 2, Builded = 3, Hide = 4 };
enum class BuildingAnim { Non = -1, Borth = 0, Appear = 1, Idle = 2 };
enum class BuildingGroupState { Hide = 0, Active = 1 };

// The building's own layout: its root's animator or its skeletal graphics,
// the three anchors and how long its appear animation runs.
class BuildingView {
 public:
  void FindChildren(engine::GameObject* root);
  void BindBuildingPoint(engine::Transform* buildingPoint, engine::Transform* bubblePoint,
                         engine::Transform* buildUiPoint);
  void PlayAppearAnim();
  void PlayAppearIdle();
  // "borth" on the animator and "start" once on track 1 of every skeleton
  // that has it (the scene never plays it: buildings appear through Appear).
  void PlayBorthAnim();
  static std::string GetSkeletonAppearName(const std::string& nodeName);
  static std::string GetSkeletonIdleName(const std::string& nodeName);

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::SkeletonFigure>> skeletons;
  engine::Ref<engine::Transform> buildingPointTr, bubblePointTr, buildUIPointTr;
  float appearAniDuration = 0;
};

// A building group's own layout. Its appear time is the animator's "appear"
// clip, or the first skeleton's "start" when that is longer and at most
// MAX_SKELETON_APPEAR_ANIM_DURATION; a skeleton without "start" and no
// animator time give 1 s; no animator and no skeleton give 0.
class BuildingGroupView {
 public:
  void FindChildren(engine::GameObject* root);
  // The animator's "appear" state and "start" once on track 1 of every
  // skeleton that has it.
  void PlayAppearAnim();

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> buildingPointTr;
  float appearAniDuration = 0;
  std::vector<engine::Ref<engine::SkeletonFigure>> skeletons;
};

// A group of buildings shown as one piece: its node is shown exactly while
// the save record's gotGroupList holds the group's id.
class CBuildingGroup {
 public:
  using Record = CorvaneKit::Storage::StorageCookHalloween2021Activity;
  CBuildingGroup(engine::GameObject* instance, std::shared_ptr<Halloween2021DecorationGroupConfig> cfg,
                 std::shared_ptr<Record> storage);
  CBuildingGroup(const CBuildingGroup&) = delete;
  CBuildingGroup& operator=(const CBuildingGroup&) = delete;

  void RefreshStorage(std::shared_ptr<Record> storage) { Storage = std::move(storage); }
  // Keeps the anchor, puts the node under it and shows it by the record.
  void Init(engine::Transform* anchor);
  void UpdateState();
  void RefreshView();
  // Puts the node under the anchor and re-derives the state; only an active
  // group is redrawn.
  void AttachToCookingBg(engine::Transform* anchor);
  void Appear();
  float AppearAniDuration() const { return View.appearAniDuration; }
  // Parks the group's node in its pool (the scene window it sits in is
  // destroyed on every exit).
  void Recycle();

  int Id() const;

  BuildingGroupView View;
  std::shared_ptr<Record> Storage;
  std::shared_ptr<Halloween2021DecorationGroupConfig> Cfg;
  BuildingGroupState State = BuildingGroupState::Hide;

 private:
  void Place(engine::Transform* anchor);
};

class CBuilding;

// The card handle's drag: the arrow from the handle towards the target, the
// handle following the pointer, and the drop test.
class HalloweenDecorationPurchaseDragController {
 public:
  static constexpr const char* kHandle = "Root/TouchGroup/IconButton";
  explicit HalloweenDecorationPurchaseDragController(CBuilding* building);

  // Puts the handle back and lays the arrow from s to e (see the .cpp).
  void OnActive();
  void OnBeginDrag();
  void OnDrag(engine::Vector2 screenPosition);
  void OnEndDrag();
  bool IsInsideTargetRadius() const;
  void Reset();
  // The effect nodes are not driven: the first two do nothing; the third
  // hides the controller's and the target's effect nodes where bound.
  void PlayControllerNodeEffect() {}
  void UpdateTargetNodeEffect() {}
  void HideControllerAndTargetNodeEffect();

  float dragRadius = 125;
  float dragTargetRadius = 80;
  std::function<void(bool success, int cardId)> OperationResultAction;

  // The arrow's span after the last OnActive, in the handle's parent space.
  engine::Vector3 ArrowStart() const { return start_; }
  engine::Vector3 ArrowEnd() const { return end_; }
  engine::Transform* Handle() const { return _drag.Get(); }
  engine::Transform* Arrow() const { return _arrow.Get(); }

  // The building's parts the drag works on, taken at construction: the
  // controller, target and direction views, the handle and its parent (all
  // geometry is in the parent's space), the target's and the arrow's roots
  // and the arrow's image.
  Halloween2021SceneBuildingBubbleControllerView* dragRoot = nullptr;
  Halloween2021SceneBuildingBubbleTargetPointView* target = nullptr;
  Halloween2021SceneBuildingBubbleDirectView* arrow = nullptr;
  engine::Ref<engine::Transform> _drag, _dragParent, _dragTarget, _arrow;
  engine::Ref<engine::RectTransform> _arrowImage;

 private:
  engine::Vector3 TargetInParentSpace() const;
  CBuilding* cBuilding = nullptr;
  int sound_drag = -1;
  engine::Vector3 start_{}, end_{};
};

// The handle's component: hands the engine's drag events to the controller.
class Halloween2021DragHandle : public engine::Behaviour,
                                public engine::BeginDragHandler,
                                public engine::DragHandler,
                                public engine::EndDragHandler {
 public:
  HalloweenDecorationPurchaseDragController* controller = nullptr;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};

class CBuilding {
 public:
  using Record = CorvaneKit::Storage::StorageCookHalloween2021Activity;
  CBuilding(engine::GameObject* building, engine::GameObject* bubble, engine::GameObject* direct,
            engine::GameObject* target, engine::GameObject* controller, std::shared_ptr<Halloween2021DecorationConfig> cfg,
            std::shared_ptr<Record> storage);
  CBuilding(const CBuilding&) = delete;
  CBuilding& operator=(const CBuilding&) = delete;

  void RefreshStorage(std::shared_ptr<Record> storage) { Storage = std::move(storage); }
  // Places the parts under the anchors (none: no parent) and derives the state.
  void Init(engine::Transform* buildingPoint, engine::Transform* bubblePoint, engine::Transform* controllerPoint);
  void Borth();
  void Idle();
  void UpdateState();
  bool IsUnlocked() const;
  bool IsBuilded() const;
  // A building of a group (GroupId above 0).
  bool IsGroupBuilding() const;
  void RefreshView();
  void ChangeState(BuildingState state) { State = state; }
  // Hides all five parts (state Hide).
  void Hide();
  void HideBubble();
  void Appear();
  void PlayAnim(BuildingAnim anim);
  float AppearAniDuration() const { return View.appearAniDuration; }
  void OnClickBubble();
  // The guide's tap: the same as a player's.
  void FteClickBubble() { OnClickBubble(); }
  void Building();
  void CreatTips();
  void OnDecorationResult(bool success, int cardId);
  void BindGuideAction(std::function<void()> action) { GuideAction = std::move(action); }
  // Parks the five parts in their pools.
  void Recycle();

  int Id() const;
  int CardId() const;

  BuildingView View;
  Halloween2021SceneBuildingBubbleControllerView BubbleContrlView;
  Halloween2021SceneBuildingBubbleDirectView DirectView;
  Halloween2021SceneBuildingBubbleTargetPointView TargetView;
  Halloween2021SceneBuildingBubbleView BubbleView;
  std::shared_ptr<Halloween2021DecorationConfig> Cfg;
  std::shared_ptr<Record> Storage;
  BuildingState State = BuildingState::Non;
  std::unique_ptr<HalloweenDecorationPurchaseDragController> DecorationPurchaseDragController;
  std::function<void()> GuideAction;

 private:
  bool flying_ = false;
};

}  // namespace Corvane
