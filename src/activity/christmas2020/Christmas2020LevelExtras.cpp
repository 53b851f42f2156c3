/*
 * Fills in the Christmas versions of two in-level pieces, the warning-time tip and the sub-level
 * curtain, while their base classes keep the shared behaviour.
 */
#include "activity/christmas2020/Christmas2020LevelExtras.h"

#include "activity/easter2020/Easter2020UiCommon.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "level/core/LevelCollection.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020WarningTimeTipsController, Christmas2020WarningTimeTipsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LevelLoadingController, Christmas2020LevelLoadingController);

namespace Corvane {

Christmas2020WarningTimeTipsController* Christmas2020WarningTimeTipsController::Create(engine::GameObject* parent) {
  engine::GameObject* go = InstantiateTip(kLayout, parent);
  // Reuses a controller already on the layout's object, so a tip does not end up with two.
  return go ? go->GetOrAddComponent<Christmas2020WarningTimeTipsController>() : nullptr;
}

void Christmas2020WarningTimeTipsController::Awake() {
  // The view is bound before the base Awake, so whatever the base calls from there finds it
  // filled.
  _view.FindChildren(transform(), true);
  Halloween2020WarningTimeTipsController::Awake();
}

void Christmas2020WarningTimeTipsController::UpdateInfo() {
  const LevelCollection* lc = Level();
  // Without a level or a sub-level result the text is left untouched.
  if (!lc || lc->SubLevelResult == LevelCollection::SubLevelState::None) return;
  if (_view.TextTextMesh) _view.TextTextMesh->SetText(easter2020ui::Localized(kSubLevelText));
}

void Christmas2020LevelLoadingController::Awake() { animator_ = gameObject()->GetComponent<engine::Animator>(); }

}  // namespace Corvane
