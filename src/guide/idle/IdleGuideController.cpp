/*
 * Drives the hand window of the idle hints. Waking sorts its canvases onto the hint layer; each
 * ChangePosition then stops the running bob, moves the hand and starts a new bob from there. The
 * one tween handle is shared, so it is killed before a new move and before closing.
 */
#include "guide/idle/IdleGuideController.h"

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "guide/widgets/GuideHandShape.h"
#include "ui/UIManager.h"
#include "ui/views/IdleGuideView.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(IdleGuideController);

namespace {
constexpr int kIdleGuideSortingOrder = static_cast<int>(UIWindowLayer::IdleGuide);
constexpr float kBobSeconds = 0.6f;
}  // namespace

IdleGuideController::IdleGuideController() : View(std::make_unique<IdleGuideView>()) {}
IdleGuideController::~IdleGuideController() = default;

IdleGuideController* IdleGuideController::Open() {
  return UIManager::Instance()->OpenWindow<IdleGuideController>(IdleGuideView::AssetPath4UIWindow,
                                                                UIWindowType::Fixed);
}

void IdleGuideController::PrivateAwake() {
  View->FindChildren(transform(), true);
  if (engine::Transform* icon = View->__IconImageTransform.Get()) OutlineHandWithoutArt(icon->gameObject());
  // Nested canvases get the same order as the outer one, so no part of the hand sorts differently.
  for (engine::Canvas* canvas : gameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = kIdleGuideSortingOrder;
  }
}

engine::Transform* IdleGuideController::BobRoot() const {
  engine::Transform* root = View->RootTransform.Get();
  // Without a root in the prefab the window's own transform bobs instead.
  return root ? root : transform();
}

void IdleGuideController::ChangePosition(float worldX, float worldY) {
  // Killed first, or the old bob would go on writing to the root that is reset below.
  bob_.Kill();
  engine::Transform* root = BobRoot();
  // Each hint bobs from the rest position, wherever the last one stopped.
  if (root != transform()) root->SetLocalPosition({0, 0, 0});
  // Placed after the root is back at rest: if the icon hangs below the root, a later reset would
  // carry it off the target.
  if (engine::Transform* icon = View->__IconImageTransform.Get()) {
    const engine::Vector3 at = icon->Position();
    icon->SetPosition({worldX, worldY, at.z});
  }
  const engine::Vector3 start = root->LocalPosition();
  // From a rest at (0, 0) the hand glides to (30, -50) in 0.6 s and back in another 0.6 s.
  bob_ = engine::MoveTo(root, {start.x + 30, start.y - 50, start.z}, kBobSeconds, engine::Space::Local);
  bob_.Curve(engine::Ease::Linear).Repeat(-1, engine::LoopMode::PingPong);
}

engine::Vector3 IdleGuideController::IconWorldPosition() const {
  engine::Transform* icon = View->__IconImageTransform.Get();
  // A missing icon reads as the zero vector, which a caller can't tell from a real position.
  return icon ? icon->Position() : engine::Vector3{};
}

void IdleGuideController::CloseWindow() {
  bob_.Kill();
  CloseWindowWithinUIMgr(true);
}

}  // namespace Corvane
