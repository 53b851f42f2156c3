/*
 * Init drives the loading: it clears earlier patches, reads the list and the key, and takes each
 * name through LoadAsset, PatchSignature::Verify and ApplyPayload. A patch that passes is kept in
 * the shared Streams() list with the undo functions of its changes, which Clear later runs
 * backwards. A patch that fails is logged and skipped without stopping the rest.
 */
#include "assets/PatchLoader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "assets/LoadedAsset.h"
#include "assets/PatchPoints.h"
#include "assets/PatchSignature.h"
#include "assets/ResourcesManager.h"
#include "assets/SafeNames.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "sdk/DebugUtil.h"

namespace CorvaneKit::Asset {

namespace {

struct LoadedPatch {
  std::string name;
  std::string bytes;  // the verified file, kept while the patch is loaded
  // One entry for each applied change, in the order they were applied; UndoAll relies on that
  // order.
  std::vector<PatchPoints::Undo> undo;
};

// Registers the reset hook at first use. While the hook runs, hooked is still true, so the
// Streams() call inside it adds no second hook; only afterwards is it set to false, which lets the
// next use register again.
std::vector<LoadedPatch>& Streams() {
  static std::vector<LoadedPatch> streams;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    // A world reset (tests) forgets loaded patches; the points they changed reset with their owners.
    engine::World::AddResetHook([] {
      Streams().clear();
      hooked = false;
    });
  }
  return streams;
}

// Runs backwards because changes can touch the same key. If a text went from A to B to C, the last
// undo brings back B and the first one A; the other order would end at B.
void UndoAll(std::vector<PatchPoints::Undo>& undo) {
  for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
    if (*it) (*it)();
  }
  undo.clear();
}

// Accepts both line endings and a missing final newline: "a\r\n\nb" gives "a" and "b". The loop
// may reach start == text.size(), where substr still validly gives an empty name that is skipped.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string name = text.substr(start, end - start);
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (!name.empty()) names.push_back(std::move(name));
    start = end + 1;
  }
  return names;
}

// Applies every change of a verified payload; on any refusal undoes what it
// did and gives nothing.
std::optional<std::vector<PatchPoints::Undo>> ApplyPayload(const std::string& name, const std::string& payload) {
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
  // turns into a refusal.
  nlohmann::json json = nlohmann::json::parse(payload, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("changes") || !json["changes"].is_array()) {
    DebugUtil::LogError("PatchLoader: patch \"{0}\" has no valid change list; not loaded", name);
    return std::nullopt;
  }
  std::vector<PatchPoints::Undo> undo;
  for (const nlohmann::json& change : json["changes"]) {
    std::optional<PatchPoints::Undo> one = PatchPoints::ApplyChange(change);
    if (!one) {
      // The refused change has no undo of its own, so only the changes before it are taken back:
      // if the third fails, the second is undone and then the first.
      UndoAll(undo);
      DebugUtil::LogError("PatchLoader: patch \"{0}\" carries a change that was refused; not loaded", name);
      return std::nullopt;
    }
    undo.push_back(std::move(*one));
  }
  return undo;
}

}  // namespace

std::string PatchLoader::PublicKey() {
  // Only the built-in copy counts: a downloaded resource set can bring
  // patches, never the key that admits them.
  const std::filesystem::path& root = engine::Resources::BuiltInRoot();
  if (root.empty()) return {};
  std::ifstream in(root / (SettingsPath + ".json"), std::ios::binary);
  if (!in) return {};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    DebugUtil::LogError("PatchLoader: \"{0}\" is not a JSON object; no patch key", SettingsPath);
    return {};
  }
  auto key = json.find("Patch_Public_Key");
  if (key == json.end() || !key->is_string()) return {};
  return key->get<std::string>();
}

std::optional<std::string> PatchLoader::LoadAsset(const std::string& name) {
  if (!IsSafeRelativePath(name)) {
    DebugUtil::LogError("PatchLoader: unsafe patch name \"{0}\" refused", name);
    return std::nullopt;
  }
  auto asset = ResourcesManager::Instance()->LoadResource<TextAsset>(ASSET_PATH + "/" + name, false, true);
  if (!asset || !asset->text) return std::nullopt;
  return *asset->text;
}

void PatchLoader::Init() {
  Clear();
  std::optional<std::string> list = LoadAsset(PATCH_LIST);
  if (!list) return;
  const std::vector<std::string> names = SplitList(*list);
  if (names.empty()) return;
  const std::string key = PublicKey();
  if (key.empty()) {
    DebugUtil::LogError("PatchLoader: no patch key in \"{0}\"; {1} patches refused", SettingsPath, names.size());
    return;
  }
  std::vector<LoadedPatch>& streams = Streams();
  for (const std::string& name : names) {
    bool already = false;
    // Init starts from a cleared list, so this catches a name that is listed twice; the second
    // mention is skipped once the first has loaded.
    for (const LoadedPatch& loaded : streams) already = already || loaded.name == name;
    if (already) continue;
    std::optional<std::string> bytes = LoadAsset(name);
    if (!bytes) {
      DebugUtil::LogError("PatchLoader: patch \"{0}\" is listed but missing", name);
      continue;
    }
    if (!PatchSignature::Verify(*bytes, key)) {
      DebugUtil::LogError("PatchLoader: patch \"{0}\" does not verify; refused", name);
      continue;
    }
    // Verify gives true only after the same Parse has succeeded on these bytes, so patch is used
    // below without a test. Moving Verify after this step would remove that guarantee.
    std::optional<SignedPatch> patch = PatchSignature::Parse(*bytes);
    std::optional<std::vector<PatchPoints::Undo>> undo = ApplyPayload(name, patch->payload);
    if (!undo) continue;
    DebugUtil::Log("PatchLoader: patch \"{0}\" loaded", name);
    streams.push_back(LoadedPatch{name, std::move(*bytes), std::move(*undo)});
  }
}

void PatchLoader::Clear() {
  std::vector<LoadedPatch>& streams = Streams();
  // Later patches may have overwritten texts set by earlier ones, so whole patches are undone in
  // reverse too.
  for (auto it = streams.rbegin(); it != streams.rend(); ++it) UndoAll(it->undo);
  streams.clear();
}

std::vector<std::string> PatchLoader::LoadedPatches() {
  std::vector<std::string> names;
  for (const LoadedPatch& loaded : Streams()) names.push_back(loaded.name);
  return names;
}

}  // namespace CorvaneKit::Asset
