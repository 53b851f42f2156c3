/*
 * Keeps one shared atlas table, loaded from JSON on first use under a mutex, and answers lookups
 * by scanning its list for a name. Instance has Apply fill a new object and publishes it only if
 * it is accepted; a world reset discards it, so the next access loads again. A separate path
 * builds a list from disk: ParseAtlasPath walks the folders through SearchDirectory and
 * GetFileName, and AddAtlasPathNode finds or creates the node whose paths RefreshAtlasPath sets.
 */
#include "sdk/settings/AtlasConfigController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

std::unique_ptr<const AtlasConfigController> AtlasConfigController::_instance;
std::mutex AtlasConfigController::loadLock;

namespace {

constexpr std::size_t kExtensionLength = 12;  // ".spriteatlas"

// Cuts by length alone without looking at the ending, so callers pass names that end in
// ".spriteatlas": "Main.spriteatlas" has 16 characters and gives "Main". Text shorter than 12
// characters gives an empty string.
std::string DropExtension(const std::string& text) {
  return text.substr(0, text.size() >= kExtensionLength ? text.size() - kExtensionLength : 0);
}

// Entries of `dir` of one kind, in name order so the list comes out the same
// on every machine.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& dir, bool directories) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    if (directories ? it->is_directory(ec) : it->is_regular_file(ec)) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

const AtlasConfigController& AtlasConfigController::Instance() {
  std::lock_guard lock(loadLock);
  if (_instance) return *_instance;
  // Handed out on failure and never stored in _instance, so the next call tries the load again;
  // being static, it stays valid after the return.
  static const AtlasConfigController empty;

  auto json = engine::Resources::LoadJson(AtlasConfigPath);
  auto loaded = std::make_unique<AtlasConfigController>();
  if (!json || !loaded->Apply(*json, AtlasConfigPath)) {
    engine::Debug::LogError("AtlasConfigController: cannot load \"" + AtlasConfigPath +
                            "\"; no atlas paths until it can be loaded");
    return empty;
  }
  _instance = std::move(loaded);
  // The hook takes the lock so that the object is not destroyed while another thread is inside
  // Instance. References obtained earlier end with the reset and must not be kept across it.
  engine::World::AddResetHook([] {
    std::lock_guard relock(loadLock);
    _instance.reset();
  });
  return *_instance;
}

bool AtlasConfigController::Apply(const nlohmann::json& json, std::string_view source) {
  const std::string where(source);
  if (!json.is_object()) {
    engine::Debug::LogError(where + ": settings must be a JSON object");
    return false;
  }
  auto list = json.find("AtlasPathNodeList");
  // An absent or null list still counts as success, so Instance keeps the object and lookups give
  // null without another load.
  if (list == json.end() || list->is_null()) return true;
  if (!list->is_array()) {
    engine::Debug::LogWarning(where + ": \"AtlasPathNodeList\" must be a list; ignored");
    return true;
  }
  AtlasPathNodeList.emplace();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& item = (*list)[i];
    if (!item.is_object()) {
      engine::Debug::LogWarning(where + ": atlas entry " + std::to_string(i) + " is not an object; skipped");
      continue;
    }
    AtlasPathNode node;
    for (auto [name, field] : {std::pair{"AtlasName", &AtlasPathNode::AtlasName}, std::pair{"HdPath", &AtlasPathNode::HdPath},
                               std::pair{"SdPath", &AtlasPathNode::SdPath}}) {
      auto value = item.find(name);
      if (value == item.end() || value->is_null()) continue;
      if (value->is_string()) node.*field = value->get<std::string>();
      else engine::Debug::LogWarning(where + ": atlas entry " + std::to_string(i) + " field \"" + name + "\" is not a text; left empty");
    }
    AtlasPathNodeList->push_back(std::move(node));
  }
  return true;
}

// The pointer goes into the list itself, so adding nodes or applying new settings can invalidate
// it.
const AtlasPathNode* AtlasConfigController::GetAtlasPath(std::string_view atlasName) const {
  if (!AtlasPathNodeList) return nullptr;
  if (auto slash = atlasName.rfind('/'); slash != std::string_view::npos) atlasName.remove_prefix(slash + 1);
  for (const AtlasPathNode& node : *AtlasPathNodeList)
    if (node.AtlasName == atlasName) return &node;
  return nullptr;
}

void AtlasConfigController::ParseAtlasPath(const std::string& path) {
  std::filesystem::path dir = engine::Resources::BuiltInRoot() / path;
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) SearchDirectory(dir);
}

// Files of a folder come before its subfolders. The order matters when two files share a name,
// since the later one overwrites the paths in the same node.
void AtlasConfigController::SearchDirectory(const std::filesystem::path& dir) {
  GetFileName(dir);
  for (const auto& sub : Entries(dir, true)) SearchDirectory(sub);
}

void AtlasConfigController::GetFileName(const std::filesystem::path& dir) {
  for (const auto& file : Entries(dir, false)) {
    std::string name = file.filename().string();
    if (!name.ends_with(".spriteatlas") || name.find(".SD") != std::string::npos) continue;
    engine::Debug::Log(file.string());
    AddAtlasPathNode(name, file.string());
  }
}

void AtlasConfigController::AddAtlasPathNode(const std::string& fileName, const std::string& fullPath) {
  if (!AtlasPathNodeList) AtlasPathNodeList.emplace();
  std::string atlasName = DropExtension(fileName);
  std::string path = fullPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  // The pieces between "Export/" separators, empty ones dropped; the second
  // is the path below the export folder.
  std::vector<std::string> pieces;
  for (std::size_t start = 0;;) {
    std::size_t at = path.find("Export/", start);
    std::string piece = path.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!piece.empty()) pieces.push_back(std::move(piece));
    if (at == std::string::npos) break;
    start = at + 7;
  }
  // For "/data/Export/UI/Main.spriteatlas" the pieces are "/data/" and "UI/Main.spriteatlas", and
  // the second goes on to RefreshAtlasPath. A path without the separator gives one piece and is
  // refused.
  if (pieces.size() < 2) {
    engine::Debug::LogWarning("AtlasConfigController: \"" + fullPath + "\" is not under an \"Export/\" folder; skipped");
    return;
  }
  auto it = std::find_if(AtlasPathNodeList->begin(), AtlasPathNodeList->end(),
                         [&](const AtlasPathNode& n) { return n.AtlasName == atlasName; });
  if (it == AtlasPathNodeList->end()) {
    AtlasPathNodeList->push_back(AtlasPathNode{atlasName, {}, {}});
    // push_back may move the vector's storage, so the iterator is taken again from the new end.
    it = AtlasPathNodeList->end() - 1;
  }
  RefreshAtlasPath(*it, pieces[1]);
}

// The node is already in the list at this point, so a new one whose file lies under "/Sd/" stays
// with empty paths until a high-definition file of the same name fills them.
void AtlasConfigController::RefreshAtlasPath(AtlasPathNode& node, const std::string& relativePath) {
  std::string path = DropExtension(relativePath);
  // Standard-definition folders keep the node as it was; otherwise both
  // paths name the high-definition atlas.
  if (path.find("/Sd/") != std::string::npos) return;
  node.HdPath = path;
  node.SdPath = node.HdPath;
}
