/*
 * Binds the lobby button's layout and leads a tap to the event's start window. Awake fills the
 * view first, because the click handler is added to a button reference which that binding sets.
 * The tap is reported to analytics before the window opens.
 */
#include "activity/christmas2020/Christmas2020QuickPlayButton.h"

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020QuickPlayButtonController, Christmas2020QuickPlayButtonController);

namespace Corvane {

Christmas2020QuickPlayButtonView::Christmas2020QuickPlayButtonView() {
  Bind("", RectTransform, Button, Animator);
  Bind("Christmas2020QuickPlayButton", Christmas2020QuickPlayButtonTransform, Christmas2020QuickPlayButtonButton);
}

bool Christmas2020QuickPlayButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Christmas2020QuickPlayButtonController::Awake() {
  _view.FindChildren(transform(), true);
  // The handler holds a Ref and tests it at click time rather than relying on a bare this.
  engine::Ref<Christmas2020QuickPlayButtonController> self(this);
  if (engine::Button* button = _view.Christmas2020QuickPlayButtonButton.Get())
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
}

void Christmas2020QuickPlayTypes::OnClick() {
  Christmas2020ActivityBI::QuickPlay();
  Christmas2020StartUIController::Open(false, nullptr);
}

}  // namespace Corvane
