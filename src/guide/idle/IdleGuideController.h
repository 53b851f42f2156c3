#pragma once
// The idle hint's window "Common/IdleGuide": a bobbing hand on the idle-hint
// layer, above every other window. The managers show, move and hide it.
#include <memory>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

namespace engine {
class Transform;
}

namespace Corvane {

class IdleGuideView;

class IdleGuideController : public UIWindow {
 public:
  IdleGuideController();
  ~IdleGuideController() override;

  // Opens the window as a fixed window; null when it cannot be opened.
  static IdleGuideController* Open();
  void PrivateAwake() override;
  // Puts the hand at a world position (keeping its depth) and starts the bob.
  void ChangePosition(float worldX, float worldY);
  void CloseWindow();
  // The hand's world position.
  engine::Vector3 IconWorldPosition() const;

  std::unique_ptr<IdleGuideView> View;
  const IdleGuideView& view() const { return *View; }

 private:
  engine::Transform* BobRoot() const;
  engine::Tween bob_;
};

}  // namespace Corvane
