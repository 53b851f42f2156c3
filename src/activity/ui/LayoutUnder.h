#pragma once
// A layout made under a parent the way the event widgets make theirs: the
// copy built, its plain texts localized, and a load failure logged with the
// caller's own text. A null parent builds at the root, as the resources
// manager does; a caller that needs a parent checks it first.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Corvane::activityui {

// The layout at `path` under `parent`, its plain texts localized; null when it
// does not load, then `failure` is logged at `level` (nothing when empty).
engine::GameObject* MakeLayout(engine::GameObject* parent, std::string_view path, std::string_view failure,
                               engine::LogType level = engine::LogType::Error);

// The same with the component `T` on its root (the one there, else a new one).
template <class T>
T* MakeUnder(engine::GameObject* parent, std::string_view path, std::string_view failure,
             engine::LogType level = engine::LogType::Error) {
  engine::GameObject* go = MakeLayout(parent, path, failure, level);
  return go ? go->GetOrAddComponent<T>() : nullptr;
}

}  // namespace Corvane::activityui
