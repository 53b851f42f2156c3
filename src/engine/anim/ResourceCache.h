#pragma once
// Parsed animation data shared by path: a load hands out the live copy while
// anyone holds it, else reads and parses the resource again. A world reset
// forgets every entry.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine::anim_detail {

template <class T>
std::shared_ptr<const T> LoadShared(
    std::string_view path, std::string_view what,
    const std::function<std::shared_ptr<const T>(const nlohmann::json&, std::string_view)>& parse) {
  struct Cache {
    std::map<std::string, std::weak_ptr<const T>, std::less<>> byPath;
    bool hooked = false;
  };
  static Cache cache;
  if (!cache.hooked) {
    cache.hooked = true;
    World::AddResetHook([] {
      cache.byPath.clear();
      cache.hooked = false;
    });
  }
  if (auto it = cache.byPath.find(path); it != cache.byPath.end())
    if (auto live = it->second.lock()) return live;
  const auto json = Resources::LoadJson(path);
  if (!json) {
    Debug::LogWarning(std::string(what) + ": nothing at \"" + std::string(path) + "\"");
    return nullptr;
  }
  auto parsed = parse(*json, path);
  if (parsed) cache.byPath[std::string(path)] = parsed;
  return parsed;
}

}  // namespace engine::anim_detail
