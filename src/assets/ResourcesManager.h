#pragma once
// The game's asset loader: layouts, texts and sprite atlases by resource
// path, from the resources the engine finds (downloaded first, then built in).
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class SpriteAtlas;
}  // namespace engine

class ResourcesManager {
 public:
  // Sprite atlases load from their standard-definition paths instead of the
  // high-definition ones while this is true.
  static inline bool useSdAtlas = false;

  // A copy of the layout at `path` under `parent`; null (logged) when missing.
  static engine::GameObject* InstantiateLayout(std::string_view path, engine::GameObject* parent);
  // Forgets the cached copy of `path`'s resource.
  static void ReleaseRes(std::string_view path, bool free);
  // Drops every cached asset that nothing holds (each Loading entry).
  static void UnLoadAllCache();
  static std::shared_ptr<engine::SpriteAtlas> LoadSpriteAtlas(std::string_view path);
  static void UnloadSpriteAtlasImmediate(std::string_view path);
};
