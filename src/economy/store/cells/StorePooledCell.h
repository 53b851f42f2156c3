#pragma once
// What the store's pooled cells share: one pool per cell layout (emptied when
// the store closes in low-capacity mode) and buttons that reach their cell
// through a weak handle, so a tap after the cell went back to the pool or was
// destroyed does nothing. PooledCell is the life every pooled cell shares;
// an edition states its layout path, its view and its wiring. Main thread only.
#include <memory>
#include <string>

#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {
class CodeGenView;
}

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

// A plain (unpooled) copy of the cell layout `path` under `parent` with the
// component Cell; none (logged under `name`) when the layout cannot be loaded.
template <class Cell>
Cell* Instantiate(const char* path, engine::Transform* parent, const char* name) {
  if (!parent) return nullptr;
  engine::GameObject* copy = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent->gameObject());
  if (!copy) {
    engine::Debug::LogError(std::string(name) + ": cannot load " + path);
    return nullptr;
  }
  return copy->GetOrAddComponent<Cell>();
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

// The cell's name in the logs: the last part of its layout path.
std::string CellName(const std::string& path);

// Binds a fresh copy of a cell layout: its plain texts are localized once,
// like a window's, then `view` finds its children.
void BindLayout(engine::Behaviour& cell, CodeGenView& view);

// The cell's appearing: "Normal" now, "Common_appear" after `delay` seconds.
void PlayAppear(engine::Behaviour& cell, engine::Animator* animator, float delay);

// A pooled cell of the layout Cell::kPath with its view of type ViewT:
// Create spawns and binds it, Clear empties the pool; the binding runs once,
// from Create or Awake, whichever comes first. An edition supplies its view
// type and what it wires or hides once bound (OnBound); its constructor and
// destructor are defined where its view is a complete type.
template <class Cell, class ViewT>
class PooledCell : public engine::Behaviour {
 public:
  // A pooled cell under `parent`; nothing when the layout cannot be loaded.
  static Cell* Create(engine::Transform* parent) {
    Cell* cell = Spawn<Cell>(Cell::kPath, parent, CellName(Cell::kPath).c_str());
    if (cell) static_cast<PooledCell*>(cell)->Bind();
    return cell;
  }
  // Destroys every pooled and spawned cell and releases the layout.
  static void Clear() { StoreCells::Clear(Cell::kPath); }

  void Awake() override { Bind(); }

  ViewT& View() { return *view_; }

 protected:
  PooledCell() : view_(std::make_unique<ViewT>()), layout_(view_.get()) {}

  void Bind() {
    if (bound_) return;
    bound_ = true;
    BindLayout(*this, *layout_);
    OnBound();
  }
  virtual void OnBound() {}

  std::unique_ptr<ViewT> view_;

 private:
  CodeGenView* layout_;  // the view as a binding, taken where its type is complete
  bool bound_ = false;
};

}  // namespace Corvane::StoreCells
