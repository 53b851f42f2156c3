#include "engine/Resources.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/BuildPaths.h"
#include "engine/BuiltInResources.h"
#include "engine/Layout.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::filesystem::path DefaultBuiltInRoot() {
  if (const char* dir = std::getenv("GAME_RESOURCES_DIR"); dir && *dir) return dir;
  return build_paths::ResourcesDir();
}

// A level loads about 200 KB of layout text; this keeps some twenty levels' worth.
constexpr std::size_t kDefaultLayoutCacheBytes = std::size_t{4} << 20;

struct CachedLayout {
  std::shared_ptr<const LayoutTemplate> layout;
  std::size_t bytes = 0;
  std::uint64_t lastUse = 0;
};

struct State {
  std::filesystem::path builtIn = DefaultBuiltInRoot();
  std::filesystem::path downloaded;
  std::filesystem::path pictures;
  Resources::SearchOrder order = Resources::SearchOrder::DownloadedFirst;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, CachedLayout, std::less<>> layouts;
  std::size_t layoutBytes = 0;
  std::size_t layoutLimit = kDefaultLayoutCacheBytes;
  std::uint64_t layoutClock = 0;
  std::uint64_t generation = 0;
};

State& St() {
  static State s;
  return s;
}

// Every change of roots or order, and every unload, starts a new generation
// of cached lookups. An unload keeps the loaded layouts (their cache has its
// own bound); a change of roots or order may find other files, so it drops
// them too.
void Forget(State& s, bool layoutsToo) {
  s.texts.clear();
  if (layoutsToo) {
    s.layouts.clear();
    s.layoutBytes = 0;
  }
  ++s.generation;
}

// Drops the layouts used longest ago until the kept ones fit the bound; the
// one just loaded stays even when it alone is larger.
void TrimLayouts(State& s, std::string_view keep) {
  while (s.layoutBytes > s.layoutLimit && s.layouts.size() > 1) {
    auto oldest = s.layouts.end();
    for (auto it = s.layouts.begin(); it != s.layouts.end(); ++it)
      if (it->first != keep && (oldest == s.layouts.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
    s.layoutBytes -= oldest->second.bytes;
    s.layouts.erase(oldest);
  }
}

// The whole file in one read of its size (a stream copy makes the text twice
// and grows it as it goes); a file whose size cannot be told is copied.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size >= 0 && in.seekg(0)) {
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);
    // A file that shrank meanwhile keeps what was read; one that grew is read to its end.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in && in.peek() != std::char_traits<char>::eof()) {
      std::ostringstream rest;
      rest << in.rdbuf();
      text += std::move(rest).str();
    }
    return text;
  }
  in.clear();
  in.seekg(0);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

const char* const kExtensions[] = {"", ".json", ".txt", ".bytes"};

}  // namespace

void Resources::SetBuiltInRoot(std::filesystem::path root) {
  St().builtIn = std::move(root);
  Forget(St(), true);
}
const std::filesystem::path& Resources::BuiltInRoot() { return St().builtIn; }
void Resources::SetDownloadedRoot(std::filesystem::path root) {
  St().downloaded = std::move(root);
  Forget(St(), true);
}
const std::filesystem::path& Resources::DownloadedRoot() { return St().downloaded; }
void Resources::SetPicturesRoot(std::filesystem::path root) {
  St().pictures = std::move(root);
  Forget(St(), true);
}
const std::filesystem::path& Resources::PicturesRoot() { return St().pictures; }
void Resources::SetSearchOrder(SearchOrder order) {
  St().order = order;
  Forget(St(), true);
}

bool Resources::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  // The parts between slashes, as a path of this form splits into them.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (path.substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  return true;
}

namespace {

// The file of a (safe) logical path under one root, if any.
std::optional<std::filesystem::path> FindUnder(const std::filesystem::path& root, std::string_view path) {
  if (root.empty()) return std::nullopt;
  // The root joined to the path as `root / path` joins them (the path is
  // relative), in one string instead of a path built per extension.
  std::string joined = root.native();
  if (joined.back() != '/') joined += '/';
  joined += path;
  const std::size_t bare = joined.size();
  for (const char* ext : kExtensions) {
    joined.resize(bare);
    joined += ext;
    std::filesystem::path candidate(joined);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  State& s = St();
  const std::filesystem::path* roots[3] = {&s.downloaded, &s.pictures, &s.builtIn};
  if (s.order == SearchOrder::BuiltInFirst) std::swap(roots[0], roots[2]);
  for (const auto* root : roots) {
    if (auto file = FindUnder(*root, path)) return file;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> LocateBuiltIn(std::string_view path) {
  if (!Resources::IsSafeRelativePath(path)) return std::nullopt;
  return FindUnder(St().builtIn, path);
}

std::optional<std::string> LoadBuiltInText(std::string_view path) {
  auto file = LocateBuiltIn(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  State& s = St();
  if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
  auto file = Locate(path);
  if (!file) return std::nullopt;
  auto text = ReadFile(*file);
  if (!text) return std::nullopt;
  return s.texts.emplace(std::string(path), std::move(*text)).first->second;
}

std::optional<std::string> Resources::ReadUncached(std::string_view path) {
  auto file = Locate(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    Debug::LogError("resource '" + std::string(path) + "' is not valid JSON");
    return std::nullopt;
  }
  return parsed;
}

std::shared_ptr<const LayoutTemplate> Resources::LoadLayout(std::string_view path) {
  State& s = St();
  if (auto it = s.layouts.find(path); it != s.layouts.end()) {
    it->second.lastUse = ++s.layoutClock;
    return it->second.layout;
  }
  // The text goes into the layout only; a text already loaded is not read again.
  std::optional<std::string> text;
  if (auto it = s.texts.find(path); it != s.texts.end()) {
    text = it->second;
  } else if (auto file = Locate(path)) {
    text = ReadFile(*file);
  }
  if (!text) return nullptr;
  const std::size_t bytes = text->size();
  std::string error;
  auto layout = LayoutTemplate::Parse(std::move(*text), &error);
  if (!layout) {
    Debug::LogError("resource '" + std::string(path) + "' is not valid JSON: " + error);
    return nullptr;
  }
  s.layouts.insert_or_assign(std::string(path), CachedLayout{layout, bytes, ++s.layoutClock});
  s.layoutBytes += bytes;
  TrimLayouts(s, path);
  return layout;
}

GameObject* Resources::InstantiateLayout(std::string_view path, GameObject* parent) {
  auto layout = LoadLayout(path);
  if (!layout) {
    Debug::LogError("layout '" + std::string(path) + "' not found");
    return nullptr;
  }
  GameObject* go = layout->Build(parent);
  if (go) go->SetName(go->Name() + "(Clone)");
  return go;
}

void Resources::UnloadUnusedAssets() { Forget(St(), false); }
std::uint64_t Resources::CacheGeneration() { return St().generation; }
std::size_t Resources::CachedCount() { return St().texts.size(); }
std::size_t Resources::CachedLayoutBytes() { return St().layoutBytes; }

void Resources::SetLayoutCacheLimit(std::size_t bytes) {
  State& s = St();
  s.layoutLimit = bytes;
  TrimLayouts(s, {});
}

void Resources::Reset() {
  State& s = St();
  s.builtIn = DefaultBuiltInRoot();
  s.downloaded.clear();
  s.pictures.clear();
  s.order = SearchOrder::DownloadedFirst;
  s.layoutLimit = kDefaultLayoutCacheBytes;
  Forget(s, true);
}

}  // namespace engine
