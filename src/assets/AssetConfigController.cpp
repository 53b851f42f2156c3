/*
 * Loads the asset settings from a built-in JSON resource, keeps one instance of them, and answers
 * questions about which bundles belong to a group. Instance reads the resource on first use and
 * stores the object only after Apply has accepted the whole of it. InstallSources hands the
 * version manager and the path tools callbacks that go through Instance on each call, so they
 * follow a reload. The group queries only filter the Paths list and keep its order.
 */
#include "assets/AssetConfigController.h"

#include <nlohmann/json.hpp>
#include <set>

#include "assets/AssetText.h"
#include "assets/FilePathTools.h"
#include "assets/VersionManager.h"
#include "engine/EveryReset.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace CorvaneKit::Asset {

namespace {

std::unique_ptr<AssetConfigController>& Slot() {
  // A function-local static, so the slot exists before its first use from any other file. The
  // reset hook is added once, on the first call; after a reset, pointers obtained from Instance
  // are no longer valid.
  static std::unique_ptr<AssetConfigController> slot;
  // Tests start from fresh resources; the settings are read again.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { Slot().reset(); }), true);
  return slot;
}

template <class V>
bool Take(const nlohmann::json& json, const char* key, V& out, std::string& error) {
  // An absent or null field counts as success and leaves `out` as it was, which is how defaults
  // survive. Only a value that cannot be converted fails, and the error then names the key.
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return true;
  try {
    out = it->get<V>();
    return true;
  } catch (const nlohmann::json::exception&) {
    error = std::string("field ") + key + " has the wrong type";
    return false;
  }
}

}  // namespace

bool AssetConfigController::IsPathsNoRepetition() const {
  std::set<std::string> seen;
  bool distinct = true;
  for (const BundleGroup& group : Groups)
    for (const BundleState& state : group.Paths) {
      engine::Debug::Log(state.Path);
      // The loop goes on after a repeat, so one run reports them all: a path listed three times
      // logs two errors.
      if (!seen.insert(state.Path).second) {
        engine::Debug::LogError("重复:" + state.Path);
        distinct = false;
      }
    }
  return distinct;
}

std::vector<std::string> BundleGroup::GetInInitialPacketPaths(bool inside) const {
  std::vector<std::string> out;
  // FromOutside is the opposite of `inside`, so the two are compared for being unequal. The result
  // has no ".ab"; callers add it where they need a file name.
  for (const auto& s : Paths)
    if (s.InInitialPacket && s.FromOutside != inside) out.push_back(LowerAscii(s.Path));
  return out;
}

std::vector<std::string> BundleGroup::GetBundlePaths(bool inside) const {
  std::vector<std::string> out;
  // Unlike the initial-package list, this one takes states whether or not they ship in the app and
  // keeps the paths in project case.
  for (const auto& s : Paths)
    if (s.FromOutside != inside) out.push_back(s.Path);
  return out;
}

bool BundleGroup::IsInInitialPacket(std::string_view path) const {
  // Shorter names would make the unsigned subtraction below wrap around.
  if (path.size() < 3) return false;
  // Cuts the last three characters as the extension: "ui/home.ab" becomes "ui/home", which matches
  // a state with Path "UI/Home". Only the state's side is lower-cased, so the caller must pass a
  // lower-case name. The first match decides.
  const std::string wanted(path.substr(0, path.size() - 3));
  for (const auto& s : Paths)
    if (LowerAscii(s.Path) == wanted) return s.InInitialPacket;
  return false;
}

std::vector<BundleState> BundleGroup::GetOutsideBundles() const {
  std::vector<BundleState> out;
  for (const auto& s : Paths)
    if (s.FromOutside) out.push_back(s);
  return out;
}

std::vector<BundleState> BundleGroup::GetInInitialPacketOutsideBundles() const {
  std::vector<BundleState> out;
  for (const auto& s : Paths)
    if (s.FromOutside && s.InInitialPacket) out.push_back(s);
  return out;
}

const BundleState* BundleGroup::GetBundleByPathOutside(std::string_view path) const {
  for (const auto& s : Paths)
    if (LowerAscii(s.PathOutside) + ".ab" == path) return &s;
  return nullptr;
}

AssetConfigController* AssetConfigController::Instance() {
  auto& slot = Slot();
  if (slot) return slot.get();
  // Missing is an answer (null), not an error: asked again next time.
  if (!engine::Resources::Exists(AssetConfigPath)) return nullptr;
  auto json = engine::Resources::LoadJson(AssetConfigPath);
  if (!json) return nullptr;
  auto loaded = std::make_unique<AssetConfigController>();
  std::string error;
  // A rejected resource is not stored, so the slot stays empty and the next access reads it again
  // and logs the error again.
  if (!loaded->Apply(*json, error)) {
    engine::Debug::LogError("AssetConfigController: " + error);
    return nullptr;
  }
  slot = std::move(loaded);
  return slot.get();
}

bool AssetConfigController::Apply(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "the settings are not a JSON object";
    return false;
  }
  // All reading goes into a copy that replaces this object only at the end, so a failure halfway
  // leaves the current settings whole. Starting from the current values also means that absent
  // fields keep them.
  AssetConfigController next = *this;
  // The chain stops at the first field that fails, so `error` holds that field's message.
  bool ok = Take(json, "RootVersion", next.RootVersion, error) && Take(json, "IOSRootVersion", next.IOSRootVersion, error) &&
            Take(json, "VersionCode", next.VersionCode, error) && Take(json, "IOSVersionCode", next.IOSVersionCode, error) &&
            Take(json, "UseAssetBundle", next.UseAssetBundle, error) &&
            Take(json, "CopyBundleToDownloadPath", next.CopyBundleToDownloadPath, error) &&
            Take(json, "ResPubLibraryUseAssetBundle", next.ResPubLibraryUseAssetBundle, error) &&
            Take(json, "ActivityResPaths", next.ActivityResPaths, error) &&
            Take(json, "EnhancedEncryptionSecret", next.EnhancedEncryptionSecret, error);
  if (!ok) return false;
  if (auto groups = json.find("Groups"); groups != json.end() && !groups->is_null()) {
    if (!groups->is_array()) {
      error = "field Groups is not a list";
      return false;
    }
    // A list that is present replaces the groups as a whole and is not merged: an empty list
    // removes them all, while an absent one leaves them alone.
    next.Groups.clear();
    for (const auto& g : *groups) {
      BundleGroup group;
      if (!g.is_object() || !Take(g, "GroupName", group.GroupName, error) || !Take(g, "Version", group.Version, error) ||
          !Take(g, "GroupIndex", group.GroupIndex, error) || !Take(g, "UpdateWholeAB", group.UpdateWholeAB, error)) {
        // Take has already written the message when a field was wrong. It is still empty only when
        // the group was no object, provided the caller passed in an empty string.
        if (error.empty()) error = "a group is not an object";
        return false;
      }
      if (auto paths = g.find("Paths"); paths != g.end() && paths->is_array()) {
        for (const auto& p : *paths) {
          BundleState s;
          if (!p.is_object() || !Take(p, "Path", s.Path, error) || !Take(p, "InInitialPacket", s.InInitialPacket, error) ||
              !Take(p, "FromOutside", s.FromOutside, error) || !Take(p, "NameOutside", s.NameOutside, error) ||
              !Take(p, "GroupOutside", s.GroupOutside, error) || !Take(p, "PathOutside", s.PathOutside, error)) {
            if (error.empty()) error = "a bundle state is not an object";
            return false;
          }
          group.Paths.push_back(std::move(s));
        }
      }
      next.Groups.push_back(std::move(group));
    }
  }
  *this = std::move(next);
  return true;
}

void AssetConfigController::InstallSources() {
  // Looks the settings up on each call instead of capturing a pointer, which a reset would leave
  // dangling. Without settings the version code is "1".
  VersionManager::SetVersionCodeSource([] {
    const AssetConfigController* settings = Instance();
    return settings ? settings->VersionCode : std::string("1");
  });
  FilePathTools::SetUseAssetBundleSource([] {
    const AssetConfigController* settings = Instance();
    // Without settings the bundle switch reads as off.
    return settings && settings->UseAssetBundle;
  });
  // The bundles packed into the app that the first start copies to the
  // download folder: per group in order, its own ones, then the library ones.
  VersionManager::SetInitialPacketPathsSource([] {
    std::vector<std::string> names;
    if (const AssetConfigController* settings = Instance())
      for (const BundleGroup& group : settings->Groups)
        for (bool inside : {true, false})
          for (std::string& path : group.GetInInitialPacketPaths(inside)) names.push_back(std::move(path));
    return names;
  });
}

}  // namespace CorvaneKit::Asset
