/*
 * Keeps one flag per layout path saying whether pooled copies exist, and supplies the binding and
 * appearing steps of a cell. Spawn sets the flag; Clear reads it, resets it and destroys the
 * copies.
 */
#include "economy/store/cells/StorePooledCell.h"

#include <map>

#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "ui/CodeGenView.h"
#include "ui/UIRoot.h"

namespace Corvane::StoreCells {

bool& Pooled(const std::string& path) {
  static std::map<std::string, bool> pools;
  // The static makes the first call, and only that one, register the reset hook.
  static const bool hooked = [] {
    engine::World::AddResetHook([] { pools.clear(); });
    return true;
  }();
  (void)hooked;
  return pools[path];
}

void Clear(const char* path) {
  bool& pooled = Pooled(path);
  if (!pooled) return;
  pooled = false;
  ObjectPoolManager::DestroyAllWithRes(path);
}

// Without a slash, npos + 1 wraps to 0 and the whole path is returned.
std::string CellName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void BindLayout(engine::Behaviour& cell, CodeGenView& view) {
  UIRoot::LocalizePlainTexts(cell.gameObject());
  view.FindChildren(cell.transform(), true);
}

void PlayAppear(engine::Behaviour& cell, engine::Animator* animator, float delay) {
  if (!animator) return;
  animator->Play("Normal", 0.0f);
  // A weak handle, because the animator may be destroyed during the wait.
  engine::Ref<engine::Animator> target = animator;
  cell.StartRoutine([](engine::Ref<engine::Animator> a, float wait) -> engine::Routine {
    co_await engine::WaitForSeconds{wait};
    if (auto* anim = a.Get()) anim->Play("Common_appear", 0.0f);
  }(target, delay));
}

}  // namespace Corvane::StoreCells
