#pragma once
// Small steps the seasonal hubs' windows take alike.
#include <any>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "ui/UIWindow.h"

namespace Corvane::seasonalhub {

// The window's opening argument `i` as a T; `fallback` when it is missing or
// of another type.
template <class T>
T Arg(const UIWindow::Args& args, size_t i, T fallback) {
  if (i >= args.size()) return fallback;
  const T* v = std::any_cast<T>(&args[i]);
  return v ? *v : fallback;
}

// Plays `state` from its start on the object's animator; nothing without one.
inline void PlayOn(engine::GameObject* go, const char* state) {
  if (auto* animator = go ? go->GetComponent<engine::Animator>() : nullptr) animator->Play(state, 0.0f);
}

}  // namespace Corvane::seasonalhub
