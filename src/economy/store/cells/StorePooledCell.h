#pragma once
// What the store's pooled cells share: one pool per cell layout (emptied when
// the store closes in low-capacity mode) and buttons that reach their cell
// through a weak handle, so a tap after the cell went back to the pool or was
// destroyed does nothing. Main thread only.
#include <string>

#include "app/ObjectPoolManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane::StoreCells {

// Whether the pool holds copies of `path` (spawned since the last Clear); a
// world reset empties every pool.
bool& Pooled(const std::string& path);

// A pooled copy of the cell layout `path` under `parent`; none (logged) when
// the layout cannot be loaded.
template <class Cell>
Cell* Spawn(const char* path, engine::Transform* parent, const char* name) {
  if (!parent) return nullptr;
  auto* cell = ObjectPoolManager::Spawn<Cell>(path, parent->gameObject());
  if (!cell) {
    engine::Debug::LogError(std::string(name) + ": cannot load " + path);
    return nullptr;
  }
  Pooled(path) = true;
  return cell;
}

// Destroys the pooled copies of `path`, if there are any.
void Clear(const char* path);

// Calls `handler` on the cell while it lives.
template <class Cell>
void Wire(Cell* cell, engine::Button* button, void (Cell::*handler)()) {
  if (!button) return;
  engine::Ref<Cell> self = cell;
  button->onClick.Add([self, handler] {
    if (Cell* live = self.Get()) (live->*handler)();
  });
}

}  // namespace Corvane::StoreCells
