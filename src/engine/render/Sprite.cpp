/*
 * Turns atlas descriptions read from JSON into shared sprites, whose PNG page pictures stay
 * undecoded until something asks for their pixels. A lookup tries the cached atlas's own entries,
 * then the picture index, which can lead to another atlas, and ends in a flat placeholder sprite.
 * The cache owns the atlases, but an atlas holds its sprites and page textures only weakly, while
 * a sprite owns its texture: a page's pixels go once nothing outside uses them. The atlas cache
 * and the picture index are both emptied on a world reset.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/PictureDecode.h"
#include "engine/render/SdlSupport.h"

namespace engine {
namespace {

std::atomic<uint64_t> gNextTextureId{1};
// Sum of the pixel bytes held by textures. Each place that fills or empties pixels_ must adjust it
// by the same size, or the destructor's subtraction no longer balances.
std::atomic<std::size_t> gLivePixelBytes{0};

std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>& AtlasCache() {
  static std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> cache;
  // Reset hooks run once; arm a new one after each reset.
  static bool armed = false;
  if (!armed) {
    armed = true;
    World::AddResetHook([] {
      // Cleared before AtlasCache() is called, so that this very call registers the hook for the
      // next reset.
      armed = false;
      AtlasCache().clear();
    });
  }
  return cache;
}

// Accepts only an array of exactly n numbers. A value that is no array, or has the wrong length,
// leaves `out` as it was, so callers can preset defaults.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

}  // namespace

Texture::Texture(PixelImage pixels, std::string name)
    : pixels_(std::move(pixels)), name_(std::move(name)), id_(gNextTextureId++) {
  // The byte count must match the size, 4 bytes a pixel: 2x2 needs 16. Empty() is tested too
  // because a 0x0 picture with no bytes would pass the first test. Placeholder() comes back
  // through this constructor with a valid 8x8 picture, so the recursion ends there.
  if (pixels_.rgba.size() != static_cast<std::size_t>(pixels_.width) * pixels_.height * 4 || pixels_.Empty()) {
    pixels_ = Placeholder()->Pixels();
    placeholder_ = true;
  }
  width_ = pixels_.width;
  height_ = pixels_.height;
  gLivePixelBytes += pixels_.rgba.size();
}

Texture::~Texture() { gLivePixelBytes -= pixels_.rgba.size(); }

std::size_t Texture::LivePixelBytes() { return gLivePixelBytes; }

std::shared_ptr<Texture> Texture::FromResource(std::string path, int width, int height) {
  // The constructor swaps the empty picture for the placeholder and counts its 256 bytes. The next
  // lines take both back, leaving a texture that knows its size and source but holds no pixels.
  auto t = std::make_shared<Texture>(PixelImage{}, path);
  gLivePixelBytes -= t->pixels_.rgba.size();
  t->pixels_ = {};
  t->placeholder_ = false;
  t->source_ = std::move(path);
  // At least 1 a side, so the size used for regions is never zero.
  t->width_ = std::max(1, width);
  t->height_ = std::max(1, height);
  return t;
}

// Decodes on first use, and again after ReleasePixels. The reference is to the texture's own
// storage, so a later ReleasePixels empties what it refers to.
const PixelImage& Texture::Pixels() const {
  if (pixels_.rgba.empty() && !source_.empty()) Decode();
  return pixels_;
}

void Texture::ReleasePixels() const {
  // Without a source the pixels could not be read back, so they are kept.
  if (source_.empty()) return;
  gLivePixelBytes -= pixels_.rgba.size();
  pixels_ = {};
}

void Texture::Decode() const {
  PixelImage img;
  auto bytes = Resources::ReadUncached(source_);
  // A picture that decodes at another size counts as a failure too, since the sprites' regions
  // were clamped to the known size.
  if (!bytes || !sdl::DecodeImage(bytes->data(), bytes->size(), img) || img.width != width_ ||
      img.height != height_) {
    // The regions on it were placed for its size: keep the size.
    Debug::LogWarning("picture '" + source_ + "' does not decode as the " + std::to_string(width_) + "x" +
                      std::to_string(height_) + " picture it was; drawing a placeholder");
    // A copy, because the temporary placeholder texture is gone after this statement. The 8x8
    // checker is then tiled over the full size: pixel (10, 3) takes checker pixel (2, 3).
    const PixelImage checker = Placeholder()->Pixels();
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        std::memcpy(&img.rgba[(static_cast<std::size_t>(y) * width_ + x) * 4], checker.At(x % 8, y % 8), 4);
  }
  pixels_ = std::move(img);
  // Only added, never subtracted first: Pixels() gets here only while pixels_ is empty.
  gLivePixelBytes += pixels_.rgba.size();
}

std::shared_ptr<Texture> Texture::Placeholder() {
  PixelImage img;
  img.width = img.height = 8;
  img.rgba.resize(8 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = &img.rgba[(y * 8 + x) * 4];
      // Squares of 4x4 pixels: (5, 2) gives 1 + 0, odd, so black; (5, 6) gives 1 + 1, even, so
      // magenta.
      bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  auto t = std::make_shared<Texture>(std::move(img), "placeholder");
  t->placeholder_ = true;
  return t;
}

std::shared_ptr<Texture> Texture::FromBytes(std::span<const uint8_t> bytes, std::string name) {
  PixelImage img;
  if (!bytes.empty() && sdl::DecodeImage(bytes.data(), bytes.size(), img)) {
    return std::make_shared<Texture>(std::move(img), std::move(name));
  }
  Debug::LogWarning("picture '" + name + "' does not decode; drawing a placeholder");
  auto t = Placeholder();
  t->name_ = std::move(name);
  return t;
}

std::shared_ptr<Sprite> Sprite::Flat(std::string name, Vector2 size) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->size = size;
  return s;
}

// The sprite covers the whole texture, one unit of size per pixel. An empty name takes the
// texture's, and a null texture leaves size and region at their defaults. The texture is moved
// last because the lines before still read it.
std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->name = name.empty() && texture ? texture->Name() : std::move(name);
  if (texture) {
    s->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s->region = {0, 0, s->size.x, s->size.y};
  }
  s->texture = std::move(texture);
  return s;
}

std::shared_ptr<Sprite> Sprite::Missing(std::string name) {
  // Drawn like any picture without art: a plain shape in the node's colour
  // (the lookup has logged what is missing).
  auto s = Flat(std::move(name), {64, 64});
  s->placeholder = true;
  return s;
}

// Never returns null: without a sprite list the atlas is empty. Faulty entries are skipped or keep
// defaults, so one bad sprite does not cost the rest.
std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(const nlohmann::json& d, std::string path) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->path_ = std::move(path);
  if (!d.is_object() || !d.contains("sprites") || !d["sprites"].is_array()) {
    Debug::LogError("atlas '" + atlas->path_ + "' has no sprite list");
    return atlas;
  }
  // The pages: "images", or the one "image"; decoded when first drawn.
  auto addPage = [&](const nlohmann::json& entry) {
    // An entry that is no string still takes a slot, with an empty name, so the page numbers of
    // the sprites after it keep their meaning.
    atlas->pages_.push_back({entry.is_string() ? entry.get<std::string>() : std::string(), {}});
  };
  if (d.contains("images") && d["images"].is_array()) {
    for (const auto& page : d["images"]) addPage(page);
  } else if (d.contains("image")) {
    addPage(d["image"]);
  }
  for (const auto& entry : d["sprites"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      Debug::LogWarning("atlas '" + atlas->path_ + "': skipping a sprite without a name");
      continue;
    }
    Entry e;
    Sprite& s = e.shape;
    s.name = entry["name"].get<std::string>();
    float size[2] = {100, 100};
    if (entry.contains("size") && !ReadFloats(entry["size"], size, 2))
      Debug::LogWarning("atlas '" + atlas->path_ + "': sprite '" + s.name + "' has a malformed size");
    s.size = {std::max(0.f, size[0]), std::max(0.f, size[1])};
    bool pageExists = false;
    if (!atlas->pages_.empty()) {
      if (entry.contains("page") && entry["page"].is_number_unsigned()) e.page = entry["page"].get<std::size_t>();
      pageExists = e.page < atlas->pages_.size();
      if (!pageExists)
        Debug::LogWarning("atlas '" + atlas->path_ + "': sprite '" + s.name + "' names a page it does not have");
    }
    float rect[4];
    if (pageExists && entry.contains("rect") && ReadFloats(entry["rect"], rect, 4)) {
      // Set only when both page and rect are usable. Otherwise HandOut gives the sprite no texture
      // and it stays a flat shape.
      e.onPage = true;
      s.region = {rect[0], rect[1], rect[2], rect[3]};  // kept inside the picture once it is decoded
    }
    if (entry.contains("border")) ReadFloats(entry["border"], s.border, 4);
    if (entry.contains("ownColours") && entry["ownColours"].is_boolean()) s.ownColours = entry["ownColours"].get<bool>();
    if (entry.contains("pixelsPerUnit") && entry["pixelsPerUnit"].is_number() &&
        entry["pixelsPerUnit"].get<float>() > 0)
      s.pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
    // Copied first, because `s` refers into `e`, which is moved away here. A later sprite of the
    // same name replaces the earlier one.
    std::string name = s.name;
    atlas->sprites_[std::move(name)] = std::move(e);
  }
  return atlas;
}

// Sprites of one page share a texture while any of them lives. After that, a PNG page is made anew
// from its remembered size without touching the file; other pages are read again.
std::shared_ptr<Texture> SpriteAtlas::PageTexture(std::size_t index) const {
  const Page& page = pages_[index];
  if (auto texture = page.live.lock()) return texture;
  if (page.width > 0) {  // read before: its size is known without reading it again
    auto texture = Texture::FromResource(page.image, page.width, page.height);
    page.live = texture;
    return texture;
  }
  // A page that is missing or does not decode draws placeholders.
  auto bytes = page.image.empty() ? std::nullopt : Resources::ReadUncached(page.image);
  std::shared_ptr<Texture> texture;
  if (!bytes) {
    Debug::LogWarning("atlas '" + path_ + "': picture '" + page.image + "' not found; drawing placeholders");
    texture = Texture::Placeholder();
  } else if (const auto size = PngSize({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()})) {
    // Decoded once something draws it: a headless run never does.
    texture = Texture::FromResource(page.image, size->first, size->second);
    page.width = size->first;
    page.height = size->second;
  } else {
    texture = Texture::FromBytes({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, page.image);
  }
  page.live = texture;
  return texture;
}

// Gives the same sprite object to every caller while someone holds it, then builds a new one from
// the entry's shape, which itself is never altered.
std::shared_ptr<Sprite> SpriteAtlas::HandOut(const Entry& e) const {
  if (auto s = e.live.lock()) return s;
  auto s = std::make_shared<Sprite>(e.shape);
  if (e.onPage) {
    s->texture = PageTexture(e.page);
    // Keep the region inside the picture.
    const Texture& texture = *s->texture;
    const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    const Rect& r = e.shape.region;
    const float x = std::clamp(r.x, 0.f, tw), y = std::clamp(r.y, 0.f, th);
    // On a 100x50 page, a rect of {90, 40, 20, 20} becomes {90, 40, 10, 10}. A placeholder page is
    // shown whole instead, as the rect was meant for another picture.
    s->region = {x, y, std::clamp(r.width, 0.f, tw - x), std::clamp(r.height, 0.f, th - y)};
    if (texture.IsPlaceholder()) s->region = {0, 0, tw, th};
  }
  e.live = s;
  return s;
}

std::size_t SpriteAtlas::LivePages() const {
  return static_cast<std::size_t>(
      std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.live.expired(); }));
}

namespace {
SpriteAtlas::MissingAtlasHandler& MissingHandler() {
  static SpriteAtlas::MissingAtlasHandler handler;
  return handler;
}
// While the handler runs, a nested Load of a missing atlas skips the handler and gets an empty
// atlas, which stops endless recursion.
bool g_inMissingHandler = false;
}  // namespace

// An empty handler unregisters the current one, as Load tests it before calling.
void SpriteAtlas::SetMissingAtlasHandler(MissingAtlasHandler handler) { MissingHandler() = std::move(handler); }
bool SpriteAtlas::HasMissingAtlasHandler() { return static_cast<bool>(MissingHandler()); }

// Only the cache's hold is dropped; atlases and sprites in use live on. The next Load reads the
// file again and hands out separate sprite objects.
void SpriteAtlas::Unload(std::string_view path) {
  auto& cache = AtlasCache();
  if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

// Never returns null. A missing atlas is cached as an empty one, so the error is logged once and
// the file is not sought again until the entry is dropped.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  auto& cache = AtlasCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<SpriteAtlas> atlas;
  auto json = Resources::LoadJson(path);
  if (!json && MissingHandler() && !g_inMissingHandler) {
    g_inMissingHandler = true;
    // Copied: the handler may unregister itself while it runs.
    const MissingAtlasHandler handler = MissingHandler();
    atlas = handler(path);
    g_inMissingHandler = false;
    if (atlas) {
      AtlasCache().emplace(std::string(path), atlas);
      return atlas;
    }
  }
  if (json) {
    atlas = FromJson(*json, std::string(path));
  } else {
    Debug::LogError("atlas '" + std::string(path) + "' not found");
    atlas = std::make_shared<SpriteAtlas>();
    atlas->path_ = std::string(path);
  }
  cache.emplace(std::string(path), atlas);
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view atlasPath, std::string_view spriteName) {
  return Load(atlasPath)->Get(spriteName);
}

// Leaves the picture index in place.
void SpriteAtlas::ClearCache() { AtlasCache().clear(); }

std::shared_ptr<Sprite> SpriteAtlas::TryGetOwn(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : HandOut(it->second);
}

std::shared_ptr<Sprite> SpriteAtlas::TryGet(std::string_view name) const {
  if (auto s = TryGetOwn(name)) return s;
  return Named(name);
}

namespace {
// The picture index of the current pictures root, read once per root.
struct PictureIndex {
  std::filesystem::path root;
  bool read = false;
  std::map<std::string, std::string, std::less<>> atlasOf;
};

PictureIndex& Index() {
  static PictureIndex index;
  static bool armed = false;
  if (!armed) {
    armed = true;
    World::AddResetHook([] {
      armed = false;
      Index() = {};
    });
  }
  return index;
}

void ReadIndex(PictureIndex& index) {
  // Set before loading, so a missing or malformed index is not read again at each lookup under the
  // same root.
  index.read = true;
  index.root = Resources::PicturesRoot();
  index.atlasOf.clear();
  auto json = Resources::LoadJson(SpriteAtlas::kIndexPath);
  if (!json) {
    Debug::LogError("the built pictures have no index at '" + std::string(SpriteAtlas::kIndexPath) + "'");
    return;
  }
  const auto sprites = json->find("sprites");
  if (sprites == json->end() || !sprites->is_object()) {
    Debug::LogError("the picture index lists no sprites");
    return;
  }
  for (const auto& [name, atlas] : sprites->items())
    if (atlas.is_string()) index.atlasOf.emplace(name, atlas.get<std::string>());
}
}  // namespace

std::shared_ptr<Sprite> SpriteAtlas::Named(std::string_view name) {
  if (Resources::PicturesRoot().empty() || name.empty()) return nullptr;
  PictureIndex& index = Index();
  if (!index.read || index.root != Resources::PicturesRoot()) ReadIndex(index);
  auto it = index.atlasOf.find(name);
  if (it == index.atlasOf.end()) return nullptr;
  // Uses TryGetOwn rather than TryGet, which would call Named again and never end when the index
  // names an atlas that lacks the sprite.
  return Load(it->second)->TryGetOwn(name);
}

// Never returns null. A missing sprite is built, and logged, anew on each call, so two callers do
// not share it.
std::shared_ptr<Sprite> SpriteAtlas::Get(std::string_view name) const {
  if (auto s = TryGet(name)) return s;
  Debug::LogWarning("sprite '" + std::string(name) + "' not found in atlas '" + path_ + "'");
  return Sprite::Missing(std::string(name));
}

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : sprites_) out.push_back(name);
  return out;
}

}  // namespace engine
