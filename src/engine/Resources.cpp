#include "engine/Resources.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/BuildPaths.h"
#include "engine/Layout.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::filesystem::path DefaultBuiltInRoot() {
  if (const char* dir = std::getenv("GAME_RESOURCES_DIR"); dir && *dir) return dir;
  return build_paths::ResourcesDir();
}

struct State {
  std::filesystem::path builtIn = DefaultBuiltInRoot();
  std::filesystem::path downloaded;
  Resources::SearchOrder order = Resources::SearchOrder::DownloadedFirst;
  std::map<std::string, std::string, std::less<>> texts;
  std::uint64_t generation = 0;
};

State& St() {
  static State s;
  return s;
}

// Every change of roots or order, and every unload, starts a new generation
// of cached lookups.
void Forget(State& s) {
  s.texts.clear();
  ++s.generation;
}

const char* const kExtensions[] = {"", ".json", ".txt", ".bytes"};

}  // namespace

void Resources::SetBuiltInRoot(std::filesystem::path root) { St().builtIn = std::move(root); Forget(St()); }
const std::filesystem::path& Resources::BuiltInRoot() { return St().builtIn; }
void Resources::SetDownloadedRoot(std::filesystem::path root) { St().downloaded = std::move(root); Forget(St()); }
const std::filesystem::path& Resources::DownloadedRoot() { return St().downloaded; }
void Resources::SetSearchOrder(SearchOrder order) { St().order = order; Forget(St()); }

bool Resources::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  for (const auto& part : std::filesystem::path(std::string(path)))
    if (part == "..") return false;
  return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  State& s = St();
  const std::filesystem::path* roots[2] = {&s.downloaded, &s.builtIn};
  if (s.order == SearchOrder::BuiltInFirst) std::swap(roots[0], roots[1]);
  for (const auto* root : roots) {
    if (root->empty()) continue;
    for (const char* ext : kExtensions) {
      std::filesystem::path candidate = *root / (std::string(path) + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  State& s = St();
  if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
  auto file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return s.texts.emplace(std::string(path), out.str()).first->second;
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

GameObject* Resources::InstantiateLayout(std::string_view path, GameObject* parent) {
  auto layout = LoadJson(path);
  if (!layout) {
    Debug::LogError("layout '" + std::string(path) + "' not found");
    return nullptr;
  }
  GameObject* go = Layout::Build(*layout, parent);
  if (go) go->SetName(go->Name() + "(Clone)");
  return go;
}

void Resources::UnloadUnusedAssets() { Forget(St()); }
std::uint64_t Resources::CacheGeneration() { return St().generation; }
std::size_t Resources::CachedCount() { return St().texts.size(); }

void Resources::Reset() {
  State& s = St();
  s.builtIn = DefaultBuiltInRoot();
  s.downloaded.clear();
  s.order = SearchOrder::DownloadedFirst;
  Forget(s);
}

}  // namespace engine
