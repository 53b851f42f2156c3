#pragma once
// Pictures the UI draws: textures (decoded pixels), sprites (a named region of
// a texture, or just a name and a size when there is no picture) and atlases
// (a resource that lists its sprites). A sprite that is not found is a logged
// warning and a visible placeholder, never a crash.
//
// Atlas resource form (JSON, e.g. "Atlases/Common"):
//   { "image": "Atlases/Common.png",              (optional picture)
//     "images": ["Atlases/Common_0.png", ...],    (or several pages; a sprite picks one by "page")
//     "sprites": [ { "name": "btn_ok", "size": [120, 48],
//                    "rect": [0, 0, 120, 48],      (region in the picture, pixels from its top-left; optional)
//                    "page": 0,                    (the page of "images"; optional, 0)
//                    "ownColours": true,           (drawn in its own colours, only the node's alpha; optional)
//                    "border": [8, 8, 8, 8] } ] }  (left, bottom, right, top, for sliced drawing; optional)
//
// A page is decoded when a sprite on it is first handed out and freed once
// nothing holds a sprite of it (the atlas keeps only the sprite list), so a
// run holds the pages its open windows and scene draw, not every page named.
//
// Layouts mostly name sprites bare ("btn_ok"). The build's picture index
// ("SpriteAtlas/SpriteIndex": { "sprites": { "btn_ok": "<atlas path>", ... } })
// says which atlas draws each name; a name it lists is found by that name
// alone, and from any atlas that lacks it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// Decoded RGBA pixels, rows from the top.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  bool Empty() const { return width <= 0 || height <= 0; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

class Texture {
 public:
  explicit Texture(PixelImage pixels, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  // Decodes PNG/JPEG bytes (downloaded pictures). Bytes that do not decode give
  // a placeholder texture (a logged warning), never nothing.
  static std::shared_ptr<Texture> FromBytes(std::span<const uint8_t> bytes, std::string name = {});
  // The picture of the resource `path`, `width` x `height` as its header
  // says, decoded when its pixels are first asked for. One that no longer
  // decodes then shows the placeholder's checker at that size (logged).
  static std::shared_ptr<Texture> FromResource(std::string path, int width, int height);
  // The magenta-and-black checker drawn for what is missing or broken.
  static std::shared_ptr<Texture> Placeholder();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Decodes a resource's picture if its pixels are not held.
  const PixelImage& Pixels() const;
  const std::string& Name() const { return name_; }
  bool IsPlaceholder() const { return placeholder_; }
  uint64_t Id() const { return id_; }
  // Whether the pixels can be decoded again from the resource, so a holder
  // of its own copy (the renderer's texture) may let these go.
  bool Reloadable() const { return !source_.empty(); }
  bool PixelsHeld() const { return !pixels_.rgba.empty(); }
  // Frees a reloadable texture's pixels (Pixels() decodes them again).
  void ReleasePixels() const;
  // The decoded pixel bytes all live textures hold.
  static std::size_t LivePixelBytes();

 private:
  void Decode() const;

  mutable PixelImage pixels_;
  std::string name_;
  std::string source_;  // the resource decoded again when the pixels were let go
  int width_ = 0;
  int height_ = 0;
  bool placeholder_ = false;
  uint64_t id_;
};

struct Sprite {
  std::string name;
  Vector2 size{100, 100};              // pixels
  std::shared_ptr<Texture> texture;    // null: drawn as a flat rectangle
  Rect region{};                       // pixels in the texture, from its top-left
  float border[4] = {0, 0, 0, 0};      // left, bottom, right, top
  float pixelsPerUnit = 100;
  bool placeholder = false;            // stands in for a sprite that was not found
  bool ownColours = false;             // a full-colour picture: the node's colour gives only its alpha

  bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
  // A named sprite without a picture.
  static std::shared_ptr<Sprite> Flat(std::string name, Vector2 size);
  // A sprite covering a whole texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
  // The visible stand-in for a missing sprite (keeps the asked name).
  static std::shared_ptr<Sprite> Missing(std::string name);
};

class SpriteAtlas {
 public:
  // Loads (and caches) the atlas resource at `path`; an atlas that is missing
  // or malformed is empty, with a logged error.
  static std::shared_ptr<SpriteAtlas> Load(std::string_view path);
  // Builds an atlas from its JSON description (`path` names it in messages).
  static std::shared_ptr<SpriteAtlas> FromJson(const nlohmann::json& description, std::string path);
  // "atlas/sprite" or "atlas:sprite": the sprite from that atlas resource.
  static std::shared_ptr<Sprite> Find(std::string_view atlasPath, std::string_view spriteName);
  // The sprite the picture index gives the bare name, from its atlas; null
  // when there are no built pictures or the index lacks the name.
  static std::shared_ptr<Sprite> Named(std::string_view spriteName);
  // Where the picture index is, below the pictures root.
  static constexpr const char* kIndexPath = "SpriteAtlas/SpriteIndex";
  static void ClearCache();
  // Drops the cached atlas of `path` (holders keep their copy).
  static void Unload(std::string_view path);
  // Asked for an atlas whose resource is not there (before the error and the
  // empty atlas); a null answer keeps that fallback. While the handler runs,
  // its own loads are not handed back to it. An empty function unregisters.
  using MissingAtlasHandler = std::function<std::shared_ptr<SpriteAtlas>(std::string_view path)>;
  static void SetMissingAtlasHandler(MissingAtlasHandler handler);
  static bool HasMissingAtlasHandler();

  const std::string& Path() const { return path_; }
  // Null when neither the atlas nor the picture index has such a sprite.
  std::shared_ptr<Sprite> TryGet(std::string_view name) const;
  // Only this atlas's own sprites.
  std::shared_ptr<Sprite> TryGetOwn(std::string_view name) const;
  // Always a sprite: the placeholder (and a warning) when not found.
  std::shared_ptr<Sprite> Get(std::string_view name) const;
  std::vector<std::string> Names() const;
  std::size_t Count() const { return sprites_.size(); }
  // How many of its pages are decoded now.
  std::size_t LivePages() const;

 private:
  struct Page {
    std::string image;                  // the resource path; empty: none was named
    mutable std::weak_ptr<Texture> live;
    mutable int width = 0;              // its PNG header's size, once read
    mutable int height = 0;
  };
  struct Entry {
    Sprite shape;                       // everything but the texture and the clamped region
    std::size_t page = 0;
    bool onPage = false;                // has a region on an existing page
    mutable std::weak_ptr<Sprite> live; // the one handed out while anything holds it
  };
  std::shared_ptr<Texture> PageTexture(std::size_t page) const;
  std::shared_ptr<Sprite> HandOut(const Entry& entry) const;

  std::string path_;
  std::vector<Page> pages_;
  std::map<std::string, Entry, std::less<>> sprites_;
};

}  // namespace engine
