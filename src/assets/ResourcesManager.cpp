#include "assets/ResourcesManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "sdk/DebugUtil.h"

engine::GameObject* ResourcesManager::InstantiateLayout(std::string_view path, engine::GameObject* parent) {
  if (!engine::Resources::Exists(path)) {
    CorvaneKit::DebugUtil::LogError("Asset not found at path:" + std::string(path));
    return nullptr;
  }
  return engine::Resources::InstantiateLayout(path, parent);
}

void ResourcesManager::ReleaseRes(std::string_view, bool) {
  // Layouts are read afresh from the engine's cache; nothing is pinned here.
}

void ResourcesManager::UnLoadAllCache() { engine::Resources::UnloadUnusedAssets(); }

std::shared_ptr<engine::SpriteAtlas> ResourcesManager::LoadSpriteAtlas(std::string_view path) {
  return engine::SpriteAtlas::Load(path);
}

void ResourcesManager::UnloadSpriteAtlasImmediate(std::string_view path) { engine::SpriteAtlas::Unload(path); }
