/*
 * Runs deferred work on hosts obtained through two hooks held in one static. The hooks are called
 * at each use, so replacing them also affects listeners added earlier. A click starts two routines
 * on the shield's own behaviour: one runs the action, the other lowers the shield.
 */
#include "app/CommonUtilsUiRoot.h"

#include "app/CommonUtilsDeferred.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"

namespace CommonUtils {

namespace {

struct Hooks {
  std::function<engine::Behaviour*()> root;
  std::function<engine::GameObject*()> shield;
};
Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

engine::Behaviour* ShieldHost(engine::GameObject* shield) {
  if (auto* host = shield->GetComponent<engine::Behaviour>()) return host;
  return shield->AddComponent<engine::Behaviour>();
}

}  // namespace

void SetUiRootHooks(std::function<engine::Behaviour*()> root, std::function<engine::GameObject*()> shield) {
  TheHooks() = {std::move(root), std::move(shield)};
}

void DelayClearUnused() {
  engine::Behaviour* root = TheHooks().root ? TheHooks().root() : nullptr;
  if (!root) {
    engine::WarnSeamUnfilled("CommonUtils::SetUiRootHooks (UI root)", "unused assets are not released");
    return;
  }
  root->StartRoutine(DelayWork(2, [] { engine::Resources::UnloadUnusedAssets(); }));
}

void AddClickListener(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  // The reference is tested again when the action is due, since the button may be destroyed after
  // the click.
  engine::Ref<engine::Button> buttonRef(button);
  button->onClick.Add([buttonRef, action] {
    engine::GameObject* shield = TheHooks().shield ? TheHooks().shield() : nullptr;
    if (!shield) {
      engine::WarnSeamUnfilled("CommonUtils::SetUiRootHooks (input shield)", "the click runs without a shield");
      if (buttonRef && action) action();
      return;
    }
    // Must come before the routines start, because a deactivated host ends its routines without
    // their actions.
    shield->SetActive(true);
    engine::Behaviour* host = ShieldHost(shield);
    host->StartRoutine(EndOfFrameWork([buttonRef, action] {
      if (buttonRef && action) action();
    }));
    // Lowering the shield also deactivates the routine host, so it waits until the next frame,
    // after the end-of-frame action has run.
    engine::Ref<engine::GameObject> shieldRef(shield);
    host->StartRoutine(DelayFrameWork(1, [shieldRef] {
      if (engine::GameObject* s = shieldRef.Get()) s->SetActive(false);
    }));
  });
}

}  // namespace CommonUtils
