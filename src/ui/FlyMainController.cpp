/*
 * Gives all canvases in the window one shared sorting order, overwriting whatever differences
 * their layout had set between them.
 */
#include "ui/FlyMainController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER_COMPONENT(FlyMainController);

void FlyMainController::Awake() {
  for (engine::Canvas* canvas : gameObject()->GetComponentsInChildren<engine::Canvas>(true))
    canvas->sortingOrder = static_cast<int>(Corvane::UIWindowLayer::Effect);
}
