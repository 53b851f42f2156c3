/*
 * Opens bundles held whole in memory and hands out their entries as decoded assets. LoadFromFile
 * reads the bytes and stamps the file, Open deciphers them if needed and lists the entries, and a
 * load then finds an entry, checks its md5 and decodes it. Checked entries and parsed layouts are
 * remembered process-wide behind mutexes, because asynchronous loads do this work on other
 * threads. A bundle refers only weakly to the assets it gave out, so that Unload can destroy those
 * still in use.
 */
#include "assets/AssetBundle.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include <sys/stat.h>

#include "assets/AssetText.h"
#include "assets/AssetBundleFile.h"
#include "assets/AssetUtils.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"

namespace CorvaneKit::Asset {

namespace {

std::string& DecryptionKey() {
  static std::string key;
  return key;
}

std::atomic<std::size_t>& OpenCounter() {
  static std::atomic<std::size_t> count{0};
  return count;
}

std::atomic<std::uint64_t>& KeyGeneration() {
  static std::atomic<std::uint64_t> generation{0};
  return generation;
}

// The file's identity: path, size, change time and device/inode, and the
// deciphering key's generation; empty when it cannot be told.
std::string FileStamp(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  // Path and size alone would miss a file replaced by another of equal length; the times, down to
  // nanoseconds, and the inode tell them apart.
  return path + '|' + std::to_string(info.st_size) + '|' + std::to_string(info.st_mtim.tv_sec) + '.' +
         std::to_string(info.st_mtim.tv_nsec) + '|' + std::to_string(info.st_ctim.tv_sec) + '.' +
         std::to_string(info.st_ctim.tv_nsec) + '|' + std::to_string(info.st_dev) + ':' +
         std::to_string(info.st_ino) + '|' + std::to_string(KeyGeneration().load());
}

// Entries whose md5 matched, by file stamp, place and md5. Bounded: past the
// limit it starts over (the entries are hashed again).
struct CheckedEntries {
  // 65536 keys.
  static constexpr std::size_t kLimit = 1 << 16;
  std::mutex guard;
  std::set<std::string, std::less<>> keys;
  std::atomic<std::size_t> hashed{0};
};

CheckedEntries& Checked() {
  static CheckedEntries checked;
  return checked;
}

std::string CheckedKey(const std::string& stamp, std::uint64_t offset, std::uint64_t size, const std::string& md5) {
  // Without a stamp there is nothing to tell one file from another, so the key stays empty and
  // MatchesMd5 hashes the entry on every load. Bundles opened from memory take this way. With a
  // stamp, an entry of 64 bytes at offset 128 gives the stamp followed by "|128+64|" and the md5.
  if (stamp.empty()) return {};
  return stamp + '|' + std::to_string(offset) + '+' + std::to_string(size) + '|' + md5;
}

// True when the bytes match the entry's md5, hashing them only when this
// unchanged file's entry was not checked before.
bool MatchesMd5(const std::string& stamp, std::uint64_t offset, const std::string& md5,
                std::span<const std::uint8_t> data) {
  const std::string key = CheckedKey(stamp, offset, data.size(), md5);
  CheckedEntries& checked = Checked();
  if (!key.empty()) {
    const std::lock_guard<std::mutex> lock(checked.guard);
    if (checked.keys.count(key)) return true;
  }
  // Hashing runs outside the lock so that threads do not wait for each other. Two threads may hash
  // the same entry at once; the set then simply keeps one key. A mismatch is not remembered and is
  // hashed again next time.
  ++checked.hashed;
  if (AssetUtils::Md5Hex(data) != md5) return false;
  if (!key.empty()) {
    const std::lock_guard<std::mutex> lock(checked.guard);
    if (checked.keys.size() >= CheckedEntries::kLimit) checked.keys.clear();
    checked.keys.insert(key);
  }
  return true;
}

}  // namespace

LayoutAsset::LayoutAsset(std::string assetName, nlohmann::json layout)
    : LayoutAsset(std::move(assetName), engine::LayoutTemplate::Compile(std::move(layout))) {}

LayoutAsset::LayoutAsset(std::string assetName, std::shared_ptr<const engine::LayoutTemplate> kept)
    : LoadedAsset(std::move(assetName)), layout(std::move(kept)) {}

const nlohmann::json& LayoutAsset::Description() const { return layout->Description(); }

engine::GameObject* LayoutAsset::Instantiate(engine::GameObject* parent) const {
  // A destroyed asset builds nothing.
  if (!IsAlive()) return nullptr;
  engine::GameObject* go = layout->Build(parent);
  if (go) go->SetName(go->Name() + "(Clone)");
  return go;
}

void SpriteAsset::Destroy() {
  UnloadTexture();
  LoadedAsset::Destroy();
}

void SpriteAsset::UnloadTexture() {
  // The texture is dropped from the sprite object itself, so everyone who still holds that sprite
  // loses it too.
  if (sprite) sprite->texture.reset();
}

bool SpriteAsset::HasTexture() const { return sprite && sprite->texture; }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string name) {
  // Taken before the file is opened and compared with a second stamp after reading. Only if both
  // are equal does the bundle get a stamp, and with it the right to skip later md5 checks.
  const std::string stampBefore = FileStamp(path);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  // One read of the file's size; a file whose size cannot be told is read to its end.
  std::vector<std::uint8_t> bytes;
  // The stream was opened at its end, so this position is the file's size, or -1 when it cannot be
  // told.
  const std::streamoff size = in.tellg();
  if (size >= 0 && in.seekg(0)) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Cuts off the unread tail if the file became shorter after its size was taken.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // A short read sets the end and fail flags; they are cleared so that the check for further
    // bytes below can run.
    if (in.eof() && !in.bad()) in.clear();
  } else {
    in.clear();
    in.seekg(0);
  }
  // Picks up bytes added since the size was taken, and the whole content when the size was
  // unknown.
  if (in && in.peek() != std::char_traits<char>::eof())
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    engine::Debug::LogError("cannot read bundle file " + path);
    return nullptr;
  }
  // Counted before the content is parsed, so a file that was read but is no valid bundle counts
  // too.
  ++OpenCounter();
  auto bundle = LoadFromMemory(std::move(bytes), std::move(name));
  // A file that changed while it was read is not known as any one file.
  if (bundle && !stampBefore.empty() && FileStamp(path) == stampBefore) bundle->stamp_ = stampBefore;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->name_ = std::move(name);
  std::string error;
  if (!bundle->Open(std::move(bytes), error)) {
    engine::Debug::LogError("bundle " + bundle->name_ + " cannot be opened: " + error);
    return nullptr;
  }
  return bundle;
}

std::size_t AssetBundle::FileOpenCount() { return OpenCounter(); }

std::string AssetBundle::FileIdentity(const std::string& path) { return FileStamp(path); }

void AssetBundle::SetDecryptionKey(std::string secret) {
  DecryptionKey() = std::move(secret);
  // The generation is part of every stamp, so entries checked under the former key are hashed
  // again when their file is next opened.
  ++KeyGeneration();
}

bool AssetBundle::Open(std::vector<std::uint8_t> bytes, std::string& error) {
  // Plain bundles skip this step and need no key.
  if (AssetBundleFile::IsEnciphered(bytes)) {
    auto plain = AssetBundleFile::Decipher(bytes, DecryptionKey(), error);
    if (!plain) return false;
    bytes = std::move(*plain);
  }
  auto manifest = AssetBundleFile::ReadManifest(bytes, error);
  if (!manifest) return false;
  // Members are filled only once deciphering and the manifest have both succeeded, and open_ is
  // set last.
  bytes_ = std::move(bytes);
  dataStart_ = manifest->dataStart;
  for (const auto& m : manifest->entries) {
    Entry e;
    e.path = m.name;
    // Only the file name counts for lookups: "UI/Shop/Icon.PNG" gets the stem "icon" and the
    // extension ".png", and "a.b.json" the stem "a.b". Files with the same name in different
    // folders therefore compete, and FindEntry returns the earlier one if their extensions match
    // too.
    const auto slash = m.name.rfind('/');
    const std::string file = slash == std::string::npos ? m.name : m.name.substr(slash + 1);
    const auto dot = file.rfind('.');
    e.stemLower = LowerAscii(dot == std::string::npos ? file : file.substr(0, dot));
    e.extLower = dot == std::string::npos ? std::string() : LowerAscii(file.substr(dot));
    e.offset = m.offset;
    e.size = m.size;
    e.md5 = m.md5;
    entries_.push_back(std::move(e));
  }
  open_ = true;
  return true;
}

// Rows are indexed by the numeric value of AssetType, so they must follow the order of that enum.
// Within a row, earlier extensions are preferred.
const std::vector<std::string>& AssetBundle::ExtensionsOf(AssetType type) {
  // Layouts, atlases and animation controllers are JSON in this engine.
  static const std::vector<std::vector<std::string>> table = {
      {".png", ".jpg", ".tga"},               // sprite
      {".png", ".jpg"},                       // texture
      {".json", ".fbx"},                      // object template
      {".mp3", ".wav"},                       // audio clip
      {".mat"},                               // material
      {".txt", ".json", ".xml", ".bytes"},    // text asset
      {".json"},                              // sprite atlas
      {".asset"},                             // font asset
      {".json"},                              // animation controller
      {".asset"},                             // skeleton data
      {".asset"},                             // skeleton atlas
      {""},                                   // any
  };
  return table[static_cast<std::size_t>(type)];
}

std::shared_ptr<LoadedAsset> AssetBundle::Decode(std::string assetName, std::string_view extension, AssetType type,
                                                 std::span<const std::uint8_t> bytes) {
  // The bytes as text only for the kinds read as text: a clip or a picture
  // is not copied once more.
  const auto text = [&bytes] { return std::string(bytes.begin(), bytes.end()); };
  const std::string ext = LowerAscii(extension);
  switch (type) {
    case AssetType::TextAsset:
      return std::make_shared<TextAsset>(std::move(assetName), text());
    case AssetType::Template: {
      // With exceptions turned off, malformed text comes back as a discarded value, which the next
      // check catches.
      auto json = nlohmann::json::parse(text(), nullptr, false);
      if (json.is_discarded() || !json.is_object()) {
        engine::Debug::LogError("layout " + assetName + " is not a JSON object");
        return nullptr;
      }
      return std::make_shared<LayoutAsset>(std::move(assetName), std::move(json));
    }
    case AssetType::SpriteAtlas: {
      auto json = nlohmann::json::parse(text(), nullptr, false);
      if (json.is_discarded() || !json.is_object()) {
        engine::Debug::LogError("atlas " + assetName + " is not a JSON object");
        return nullptr;
      }
      auto atlas = engine::SpriteAtlas::FromJson(json, assetName);
      if (!atlas) return nullptr;
      return std::make_shared<AtlasAsset>(std::move(assetName), std::move(atlas));
    }
    case AssetType::Sprite:
    // Pictures end up as a SpriteAsset whichever of the two kinds was asked for.
    case AssetType::Texture: {
      auto texture = engine::Texture::FromBytes(bytes, assetName);
      return std::make_shared<SpriteAsset>(assetName, engine::Sprite::FromTexture(std::move(texture), assetName));
    }
    // Calls Decode again with a concrete kind. A .json file becomes plain text here, so a caller
    // who wants a layout or an atlas must ask for that kind.
    case AssetType::Any:
      // Decoded by what the file is.
      if (ext == ".png" || ext == ".jpg" || ext == ".tga") return Decode(std::move(assetName), ext, AssetType::Sprite, bytes);
      if (ext == ".txt" || ext == ".json" || ext == ".xml" || ext == ".bytes")
        return Decode(std::move(assetName), ext, AssetType::TextAsset, bytes);
      return std::make_shared<RawAsset>(std::move(assetName), AssetType::Any,
                                        std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    default:
      // Kinds without a decoder of their own keep their raw bytes. They are copied because `bytes`
      // is only a view of a buffer the asset does not own.
      return std::make_shared<RawAsset>(std::move(assetName), type, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
}

const AssetBundle::Entry* AssetBundle::FindEntry(std::string_view assetName, AssetType type) const {
  const std::string wanted = LowerAscii(assetName);
  // Extensions form the outer loop, so their order beats the order in the bundle: a sprite request
  // for "hero" picks hero.png even when hero.jpg is listed first. The name must come without
  // folder or extension, as it is compared with the stem alone.
  for (const std::string& ext : ExtensionsOf(type))
    for (const Entry& e : entries_)
      if (e.stemLower == wanted && (ext.empty() || e.extLower == ext)) return &e;
  return nullptr;
}

namespace {

// Layouts read from bundles, by their checked md5 and size: a bundle opened
// again by the next scene load hands out the same template instead of reading
// the text again. A changed layout has another md5 and is read afresh. Kept
// texts are bounded by size (those used longest ago go first).
struct KeptLayouts {
  struct Kept {
    std::shared_ptr<const engine::LayoutTemplate> layout;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };
  // 4 MiB, counted in bytes of layout text, not in the memory the templates take.
  static constexpr std::size_t kLimitBytes = std::size_t{4} << 20;
  std::mutex guard;
  std::map<std::string, Kept, std::less<>> byContent;
  std::size_t bytes = 0;
  std::uint64_t clock = 0;
  std::size_t read = 0;

  void Trim(const std::string& keep) {
    // One layout larger than the limit is still kept, alone. As `keep` is the only key passed
    // over, a second entry guarantees that `oldest` is found. With 3 MiB kept and 2 MiB added, the
    // total of 5 exceeds 4, so the older one goes and 2 remain.
    while (bytes > kLimitBytes && byContent.size() > 1) {
      auto oldest = byContent.end();
      for (auto it = byContent.begin(); it != byContent.end(); ++it)
        if (it->first != keep && (oldest == byContent.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
      bytes -= oldest->second.bytes;
      // Assets that share the template keep it alive; only the table forgets it.
      byContent.erase(oldest);
    }
  }
};

KeptLayouts& Layouts() {
  static KeptLayouts kept;
  return kept;
}

// The layout of a checked entry: kept, or read from its text and kept.
std::shared_ptr<LoadedAsset> DecodeLayout(const std::string& assetName, const std::string& md5,
                                          std::span<const std::uint8_t> data) {
  KeptLayouts& kept = Layouts();
  // The entry's name is left out, so equal layouts under different names share one template.
  const std::string key = md5 + ":" + std::to_string(data.size());
  std::shared_ptr<const engine::LayoutTemplate> layout;
  {
    const std::lock_guard<std::mutex> lock(kept.guard);
    if (auto it = kept.byContent.find(key); it != kept.byContent.end()) {
      it->second.lastUse = ++kept.clock;
      layout = it->second.layout;
    }
  }
  if (!layout) {
    std::string error;
    // Parsed without the lock, so a long text does not hold up other loads.
    layout = engine::LayoutTemplate::Parse(std::string(data.begin(), data.end()), &error);
    if (!layout || !layout->IsObject()) {
      engine::Debug::LogError("layout " + assetName + " is not a JSON object");
      return nullptr;
    }
    const std::lock_guard<std::mutex> lock(kept.guard);
    ++kept.read;
    // Another thread may have stored the same layout in the meantime. Then nothing is inserted and
    // the size must not be added twice; this asset uses the template it parsed itself.
    if (kept.byContent.emplace(key, KeptLayouts::Kept{layout, data.size(), ++kept.clock}).second) {
      kept.bytes += data.size();
      kept.Trim(key);
    }
  }
  return std::make_shared<LayoutAsset>(assetName, std::move(layout));
}

}  // namespace

// Counts the hashes actually computed; entries recognised by their key do not add to it.
std::size_t AssetBundle::EntriesHashed() { return Checked().hashed.load(); }

std::size_t AssetBundle::LayoutTextsRead() {
  KeptLayouts& kept = Layouts();
  const std::lock_guard<std::mutex> lock(kept.guard);
  return kept.read;
}

// Works from its arguments alone and touches no bundle members, which lets a worker thread run it
// while the bundle is used or closed.
std::shared_ptr<LoadedAsset> AssetBundle::CheckAndDecode(const std::string& bundleName, const std::string& stamp,
                                                         const Entry& entry, std::span<const std::uint8_t> data,
                                                         AssetType type) {
  if (!MatchesMd5(stamp, entry.offset, entry.md5, data)) {
    engine::Debug::LogError("bundle " + bundleName + ": entry " + entry.path + " does not match its md5");
    return nullptr;
  }
  if (type == AssetType::Template) return DecodeLayout(entry.path, entry.md5, data);
  return Decode(entry.path, entry.extLower, type, data);
}

std::shared_ptr<LoadedAsset> AssetBundle::LoadAsset(std::string_view assetName, AssetType type) {
  if (!open_) return nullptr;
  const Entry* e = FindEntry(assetName, type);
  if (!e) return nullptr;
  // A view into the bundle's own bytes is enough here, because decoding ends before this call
  // returns.
  auto asset = CheckAndDecode(name_, stamp_, *e, std::span<const std::uint8_t>(bytes_.data() + dataStart_ + e->offset, e->size),
                              type);
  if (asset) taken_.push_back(asset);
  return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, AssetType type) {
  auto request = std::make_shared<AssetBundleRequest>();
  // Held weakly, so a pending request does not keep the bundle alive.
  request->bundle_ = weak_from_this();
  const Entry* e = open_ ? FindEntry(assetName, type) : nullptr;
  // A request without a decoding step reports done at once and yields null, so callers need no
  // separate case for a missing entry.
  if (!e) return request;
  const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(dataStart_ + e->offset);
  // The worker gets its own copy, since Unload may free the bundle's bytes while it is still
  // decoding.
  std::vector<std::uint8_t> data(begin, begin + static_cast<std::ptrdiff_t>(e->size));
  request->decoding_ = std::async(std::launch::async, [name = name_, stamp = stamp_, entry = *e, data = std::move(data),
                                                       type] {
    return CheckAndDecode(name, stamp, entry, data, type);
  });
  return request;
}

bool AssetBundleRequest::IsDone() const {
  // A wait of zero seconds only polls and does not block.
  return !decoding_.valid() || decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<LoadedAsset> AssetBundleRequest::TakeAsset() {
  if (!decoding_.valid()) return nullptr;
  // Blocks until the worker has finished, so callers that must not stall should ask IsDone first.
  auto asset = decoding_.get();
  // The bundle counts it as taken (a close that unloads its assets unloads it too).
  if (auto bundle = bundle_.lock(); asset && bundle && bundle->open_) bundle->taken_.push_back(asset);
  return asset;
}

std::vector<std::pair<std::string, std::shared_ptr<LoadedAsset>>> AssetBundle::LoadAllAssets() {
  std::vector<std::pair<std::string, std::shared_ptr<LoadedAsset>>> out;
  if (!open_) return out;
  for (const Entry& e : entries_) {
    std::span<const std::uint8_t> data(bytes_.data() + dataStart_ + e.offset, e.size);
    std::shared_ptr<LoadedAsset> asset;
    if (MatchesMd5(stamp_, e.offset, e.md5, data)) {
      // JSON entries that describe a layout (a "name" with "components" or
      // "children") are templates; other entries decode by extension.
      AssetType type = AssetType::Any;
      // The text is parsed here only to choose the kind; Decode parses a layout again.
      if (e.extLower == ".json") {
        auto json = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
        if (json.is_object() && (json.contains("components") || json.contains("children")))
          type = AssetType::Template;
      }
      asset = Decode(e.path, e.extLower, type, data);
    }
    if (asset) taken_.push_back(asset);
    // A failed entry keeps its place with a null asset, so the result has one element for each
    // entry, in bundle order.
    out.emplace_back(e.path, std::move(asset));
  }
  return out;
}

std::vector<std::string> AssetBundle::EntryNames() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) out.push_back(e.path);
  return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // From here on loads find nothing, while assets already handed out remain usable unless the
  // caller asks to destroy them.
  open_ = false;
  bytes_.clear();
  bytes_.shrink_to_fit();
  entries_.clear();
  if (unloadAllLoadedObjects)
    for (auto& weak : taken_)
      if (auto asset = weak.lock()) asset->Destroy();
  taken_.clear();
}

}  // namespace CorvaneKit::Asset
