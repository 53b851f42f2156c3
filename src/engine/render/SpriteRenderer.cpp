#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiJson.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

namespace {
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  static const bool hooked [[maybe_unused]] = [] {
    World::AddResetHook([] { SortingLayers::Reset(); });
    return true;
  }();
  return names;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  LayerNames() = std::move(names);
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = LayerNames();
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
  return static_cast<int>(it - names.begin());
}

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }
void SortingLayers::Reset() { LayerNames() = {"Default"}; }

bool SpriteRenderer::SetSprite(std::string_view atlasPath, std::string_view name) {
  auto atlas = SpriteAtlas::Load(atlasPath);
  sprite = atlas->TryGet(name);
  if (sprite) return true;
  sprite = atlas->Get(name);
  return false;
}

void SpriteRenderer::Deserialize(const nlohmann::json& f) {
  uijson::Read(f, "color", color);
  uijson::Read(f, "sortingLayerName", sortingLayerName);
  uijson::Read(f, "sortingOrder", sortingOrder);
  uijson::Read(f, "flipX", flipX);
  uijson::Read(f, "flipY", flipY);
  std::string s;
  uijson::Read(f, "sprite", s);
  if (auto colon = s.rfind(':'); colon != std::string::npos)
    SetSprite(std::string_view(s).substr(0, colon), std::string_view(s).substr(colon + 1));
}

}  // namespace engine
