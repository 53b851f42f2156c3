#pragma once
// The assets that the resources manager hands out, by kind: texts, layouts
// (object templates), sprite atlases, sprites and raw bytes (audio and other
// kinds the engine does not decode here). An asset stays usable after its
// bundle is closed; "freeing" one marks it destroyed, and a sprite loses its
// texture, so cached holders see it as gone.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class LayoutTemplate;
class SpriteAtlas;
struct Sprite;
}  // namespace engine

namespace CorvaneKit::Asset {

// The asset kinds of the type-to-extension table, in its order.
enum class AssetType : int {
  Sprite,
  Texture,
  Template,
  AudioClip,
  Material,
  TextAsset,
  SpriteAtlas,
  FontAsset,
  AnimatorController,
  SkeletonData,
  SkeletonAtlas,
  Any,
};

class LoadedAsset {
 public:
  explicit LoadedAsset(std::string assetName) : name(std::move(assetName)) {}
  virtual ~LoadedAsset() = default;
  virtual AssetType Type() const = 0;
  bool IsAlive() const { return !destroyed; }
  // Drops the asset's data; holders see it as gone from then on.
  virtual void Destroy() { destroyed = true; }

  std::string name;  // the entry's path inside its bundle, or the resource path

 private:
  bool destroyed = false;
};

class TextAsset : public LoadedAsset {
 public:
  static constexpr AssetType kType = AssetType::TextAsset;
  TextAsset(std::string assetName, std::string content) : LoadedAsset(std::move(assetName)), text(std::move(content)) {}
  AssetType Type() const override { return kType; }
  void Destroy() override {
    LoadedAsset::Destroy();
    text.reset();
  }
  std::optional<std::string> text;
};

// An object template: a layout description that builds object trees.
class LayoutAsset : public LoadedAsset {
 public:
  static constexpr AssetType kType = AssetType::Template;
  LayoutAsset(std::string assetName, nlohmann::json layout);
  // A layout the engine keeps loaded.
  LayoutAsset(std::string assetName, std::shared_ptr<const engine::LayoutTemplate> kept);
  AssetType Type() const override { return kType; }
  // A new tree under `parent`, named as the layout with "(Clone)" appended;
  // null (logged) when the description does not build.
  engine::GameObject* Instantiate(engine::GameObject* parent) const;
  // The layout as a document (made at the first call for a layout read from text).
  const nlohmann::json& Description() const;
  std::shared_ptr<const engine::LayoutTemplate> layout;
};

class AtlasAsset : public LoadedAsset {
 public:
  static constexpr AssetType kType = AssetType::SpriteAtlas;
  AtlasAsset(std::string assetName, std::shared_ptr<engine::SpriteAtlas> loaded)
      : LoadedAsset(std::move(assetName)), atlas(std::move(loaded)) {}
  AssetType Type() const override { return kType; }
  std::shared_ptr<engine::SpriteAtlas> atlas;
};

class SpriteAsset : public LoadedAsset {
 public:
  static constexpr AssetType kType = AssetType::Sprite;
  SpriteAsset(std::string assetName, std::shared_ptr<engine::Sprite> loaded)
      : LoadedAsset(std::move(assetName)), sprite(std::move(loaded)) {}
  AssetType Type() const override { return kType; }
  // The sprite's texture goes with it.
  void Destroy() override;
  // The texture alone is unloaded; the sprite record stays.
  void UnloadTexture();
  bool HasTexture() const;
  std::shared_ptr<engine::Sprite> sprite;
};

// Bytes the engine keeps undecoded here (audio clips, fonts, materials, ...).
class RawAsset : public LoadedAsset {
 public:
  static constexpr AssetType kType = AssetType::Any;
  RawAsset(std::string assetName, AssetType kind, std::vector<std::uint8_t> content)
      : LoadedAsset(std::move(assetName)), type(kind), bytes(std::move(content)) {}
  AssetType Type() const override { return type; }
  void Destroy() override {
    LoadedAsset::Destroy();
    bytes.clear();
  }
  AssetType type;
  std::vector<std::uint8_t> bytes;
};

}  // namespace CorvaneKit::Asset
