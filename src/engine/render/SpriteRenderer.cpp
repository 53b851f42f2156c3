/*
 * Keeps the shared list of sorting layer names, loads a sprite renderer's fields from JSON with
 * its sprite found through SpriteAtlas, and feeds what it draws to a hash. A layer's rank is its
 * index in that list, so defining the layers anew can change the rank of the same name.
 */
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
  // Reset hooks run once; arm a new one after each reset.
  static bool armed = false;
  if (!armed) {
    armed = true;
    World::AddResetHook([] {
      // Cleared before Reset, whose LayerNames call then registers the hook for the next reset.
      armed = false;
      SortingLayers::Reset();
    });
  }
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
  // With layers Default, Back, Front, "Front" gives 2 and an unlisted name gives 0. Define keeps
  // "Default" in the list for this second search.
  if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
  return static_cast<int>(it - names.begin());
}

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }
void SortingLayers::Reset() { LayerNames() = {"Default"}; }

bool SpriteRenderer::SetSprite(std::string_view atlasPath, std::string_view name) {
  auto atlas = SpriteAtlas::Load(atlasPath);
  sprite = atlas->TryGet(name);
  if (sprite) return true;
  // Get supplies the placeholder, so a false return still leaves a sprite to draw.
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
  // The last colon splits atlas from sprite: "a:b:c" asks atlas "a:b" for "c". An empty string
  // leaves the current sprite alone.
  if (auto colon = s.rfind(':'); colon != std::string::npos)
    SetSprite(std::string_view(s).substr(0, colon), std::string_view(s).substr(colon + 1));
  else if (!s.empty())
    sprite = SpriteAtlas::Named(s);  // a bare name draws only when the built pictures have it
}

void SpriteRenderer::AddDrawnState(StateHash& hash) const {
  hash.Add(sprite);
  // Hashed beside the sprite itself, so that editing a shared sprite in place also shows.
  if (sprite) {
    hash.Add(sprite->texture);
    hash.Add(sprite->size);
    hash.Add(sprite->pixelsPerUnit);
    hash.Add(sprite->ownColours);
    hash.Add(Vector2{sprite->region.x, sprite->region.y});
    hash.Add(Vector2{sprite->region.width, sprite->region.height});
  }
  hash.Add(color);
  hash.Add(std::string_view(sortingLayerName));
  hash.Add(sortingOrder);
  hash.Add(flipX);
  hash.Add(flipY);
}

}  // namespace engine
