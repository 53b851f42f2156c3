/*
 * Turns two JSON settings resources into lists of bundle entries, then derives download addresses
 * and lookups from them. Each controller is reached through its Instance, where LoadedSettings
 * loads the resource, lets Apply fill a fresh object field by field, and keeps that object until a
 * world reset destroys it. The entry constructors and address methods go back through Instance for
 * the version code and server, so calling one can trigger the load. The map set and the room set
 * differ in their fields, but share the templates at the top for reading, md5 refresh and search.
 */
#include "assets/ExtraResourceSets.h"

#include "assets/AssetText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/World.h"
#include "sdk/DebugUtil.h"
#include "sdk/settings/ConfigurationController.h"

namespace CorvaneKit::Asset {

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) { return LowerAscii(a) == LowerAscii(b); }

// Read anew at each call, so the server choice follows a changed version status without reloading
// the settings.
bool IsReleaseBuild() { return ConfigurationController::Instance().version == VersionStatus::RELEASE; }

// Reads `json[name]` into `out` when present; false when present with the wrong type.
template <class T>
bool Read(const nlohmann::json& json, const char* name, T& out) {
  // An absent field and an explicit null both leave `out` as it was, which is how the defaults
  // declared on the controllers survive a partial settings file.
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return true;
  try {
    // The conversion finishes before the assignment, so a wrong type throws with `out` still
    // holding its old value.
    out = it->get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    DebugUtil::LogError("extra resource settings: field {0} has the wrong type", name);
    return false;
  }
}

// Stops at the first field of the wrong type; the half-filled entry is then dropped by ReadFakes.
bool ReadFake(const nlohmann::json& json, BaseResFakeInfo& info) {
  if (!json.is_object()) return false;
  return Read(json, "DownloadABPath", info.DownloadABPath) && Read(json, "LocalABPath", info.LocalABPath) &&
         Read(json, "InInitialPacket", info.InInitialPacket) && Read(json, "VersionCode", info.VersionCode) &&
         Read(json, "Md5", info.Md5) && Read(json, "Md5Ios", info.Md5Ios) && Read(json, "TargetPath", info.TargetPath) &&
         Read(json, "DependenciesBundleNames", info.DependenciesBundleNames);
}

template <class Fake>
bool ReadFakes(const nlohmann::json& json, std::vector<Fake>& out) {
  auto it = json.find("FakeVersionInfos");
  if (it == json.end() || it->is_null()) return true;
  if (!it->is_array()) return false;
  // Entries gather in a local list and replace `out` only at the end, so one bad entry leaves the
  // previous list whole.
  std::vector<Fake> read;
  for (const nlohmann::json& entry : *it) {
    // Must be the default constructor: the other ones ask the controller's Instance for the
    // version code, and while Apply runs inside LoadedSettings that instance is not yet set, so
    // the load would start again from within itself.
    Fake fake;
    if (!ReadFake(entry, fake)) return false;
    read.push_back(std::move(fake));
  }
  out = std::move(read);
  return true;
}

// Gives each entry the md5 of the first item with the same version code and target path, ignoring
// case: an entry with code 3 and "3/Home/Item.ab" accepts an item with code 3 and
// "3/home/item.ab". An entry with no such item keeps the md5 it had.
template <class Fake, class Item>
void RefreshMd5In(std::vector<Fake>& fakes, const OrderedMap<Item>& items, bool isIos) {
  for (Fake& fake : fakes) {
    for (const auto& [key, item] : items) {
      if (item.versionCode != fake.VersionCode || !SameIgnoringCase(item.targetPath, fake.TargetPath)) continue;
      (isIos ? fake.Md5Ios : fake.Md5) = item.md5;
      break;
    }
  }
}

// The result points into the list itself, so it is valid only until that list is changed or the
// settings object is destroyed by a world reset.
template <class Fake>
const Fake* FindByLocalPath(const std::vector<Fake>& fakes, std::string_view abPath) {
  for (const Fake& fake : fakes)
    if (SameIgnoringCase(fake.LocalABPath, abPath)) return &fake;
  return nullptr;
}

// A settings object loaded from its resource on first use and kept until a world reset.
template <class T>
T& LoadedSettings() {
  // Two objects: `instance` exists only after a successful load, while `defaults` stands in until
  // then.
  static std::unique_ptr<T> instance;
  static T defaults;
  if (instance) return *instance;
  auto json = engine::Resources::Exists(T::SettingsPath) ? engine::Resources::LoadJson(T::SettingsPath) : std::nullopt;
  // Apply can stop halfway with some fields already written, so it works on a new object that is
  // thrown away on failure.
  auto loaded = std::make_unique<T>();
  if (!json || !loaded->Apply(*json)) {
    DebugUtil::LogWarning("cannot load \"{0}\"; defaults until it can be loaded", T::SettingsPath);
    defaults = T{};
    return defaults;
  }
  instance = std::move(loaded);
  // The hook destroys the object, so a reference from Instance must not be held across a world
  // reset; the next use loads again.
  engine::World::AddResetHook([] { instance.reset(); });
  return *instance;
}

}  // namespace

// ---- map set ----

CookingGameFakeInfo::CookingGameFakeInfo(bool inInitialPacket, const std::string& localPath,
                                         const std::string& remotePath) {
  InInitialPacket = inInitialPacket;
  VersionCode = CookingGameConfigController::Instance().ResVersionCode;
  LocalABPath = localPath + ".ab";
  // With version code 3 and remote path "maps/a" both paths become "3/maps/a.ab"; the local path
  // carries no version code.
  DownloadABPath = TargetPath = std::to_string(VersionCode) + "/" + remotePath + ".ab";
}

std::string CookingGameFakeInfo::GetDownLoadUrl() const {
  // Only the path is lowered, not the server address. The stored path keeps its case, which is why
  // the lookups compare ignoring case.
  return CookingGameConfigController::AssetBundleDownloadPath() + "/" + LowerAscii(DownloadABPath);
}

std::string CookingGameFakeInfo::GetDownLoadUrlForInitial() const {
  return CookingGameConfigController::Instance().Res_Server_URL_Beta + "android/" +
         LowerAscii(DownloadABPath);
}

CookingGameConfigController& CookingGameConfigController::Instance() {
  return LoadedSettings<CookingGameConfigController>();
}

std::string CookingGameConfigController::ResServerURL() const {
  return IsReleaseBuild() ? Res_Server_URL_Release : Res_Server_URL_Beta;
}

// "android" is joined without a separator, so the configured server address has to end in a slash.
std::string CookingGameConfigController::AssetBundleDownloadPath() { return Instance().ResServerURL() + "android"; }

const CookingGameFakeInfo* CookingGameConfigController::GetRoomResInfoByABPath(std::string_view abPath) const {
  return FindByLocalPath(FakeVersionInfos, abPath);
}

void CookingGameConfigController::RefreshMd5(const OrderedMap<CookingGameVersionFileItem>& items, bool isIos) {
  RefreshMd5In(FakeVersionInfos, items, isIos);
}

bool CookingGameConfigController::Apply(const nlohmann::json& json) {
  if (!json.is_object()) return false;
  bool ok = Read(json, "VersionFileName", VersionFileName) &&
            Read(json, "Res_Server_URL_Release", Res_Server_URL_Release) &&
            Read(json, "Res_Server_URL_Beta", Res_Server_URL_Beta) && Read(json, "ResVersionCode", ResVersionCode);
  if (auto it = json.find("FolderPaths"); ok && it != json.end() && it->is_array()) {
    // Cleared first so that applying settings again replaces the list instead of appending to it;
    // an empty array leaves it empty.
    FolderPaths.clear();
    for (const auto& f : *it) {
      CookingFolderInfo info;
      // Once `ok` is false the remaining entries are no longer read, only pushed with default
      // values; the false result makes LoadedSettings discard them.
      ok = ok && f.is_object() && Read(f, "LocalPath", info.LocalPath) && Read(f, "RemotePath", info.RemotePath);
      FolderPaths.push_back(info);
    }
  }
  if (auto it = json.find("MapInfos"); ok && it != json.end() && it->is_array()) {
    MapInfos.clear();
    for (const auto& m : *it) {
      CookingMapInfo info;
      ok = ok && m.is_object() && Read(m, "LocalId", info.LocalId) && Read(m, "RemoteId", info.RemoteId) &&
           Read(m, "InInitialPacket", info.InInitialPacket);
      MapInfos.push_back(info);
    }
  }
  return ok && ReadFakes(json, FakeVersionInfos);
}

// ---- room set ----

RoomResFakeInfo::RoomResFakeInfo(const BaseFolderInfo& baseInfo, const std::string& itemName) {
  InInitialPacket = baseInfo.InInitialPacket;
  VersionCode = NestvaleConfigController::Instance().ResVersionCode;
  DownloadABPath = TargetPath = std::to_string(VersionCode) + "/" + baseInfo.Path + "/" + itemName + ".ab";
  LocalABPath = baseInfo.Path + "/" + itemName + ".ab";
  // Dependencies follow from the item name, ignoring case. With path "Home1", "Item" needs the
  // dummy material, "Room" needs that and "home1/item.ab", and another name such as "2DRes" gets
  // none.
  const std::string item = LowerAscii(itemName);
  if (item == "item") {
    DependenciesBundleNames = {"dummymaterial.ab"};
  } else if (item == "room") {
    DependenciesBundleNames = {"dummymaterial.ab", LowerAscii(baseInfo.Path + "/item.ab")};
  }
}

std::string RoomResFakeInfo::GetDownLoadUrl() const {
  return NestvaleConfigController::AssetBundleDownloadPath() + "/" + LowerAscii(DownloadABPath);
}

std::string RoomResFakeInfo::GetDownLoadUrlForInitial() const {
  return NestvaleConfigController::Instance().Res_Server_URL_Beta + "android/" +
         LowerAscii(DownloadABPath);
}

NestvaleConfigController& NestvaleConfigController::Instance() { return LoadedSettings<NestvaleConfigController>(); }

std::string NestvaleConfigController::ResServerURL() const {
  return IsReleaseBuild() ? Res_Server_URL_Release : Res_Server_URL_Beta;
}

std::string NestvaleConfigController::AssetBundleDownloadPath() { return Instance().ResServerURL() + "android"; }

const RoomResFakeInfo* NestvaleConfigController::GetRoomResInfoByABPath(std::string_view abPath) const {
  return FindByLocalPath(FakeVersionInfos, abPath);
}

void NestvaleConfigController::RefreshMd5(const OrderedMap<NestvaleVersionFileItem>& items, bool isIos) {
  RefreshMd5In(FakeVersionInfos, items, isIos);
}

bool NestvaleConfigController::Apply(const nlohmann::json& json) {
  if (!json.is_object()) return false;
  // Plain fields come first and the lists are read only if these succeed. A RoomChildFolders array
  // in the JSON replaces the three built-in names as a whole.
  bool ok = Read(json, "VersionFileName", VersionFileName) &&
            Read(json, "Res_Server_URL_Release", Res_Server_URL_Release) &&
            Read(json, "Res_Server_URL_Beta", Res_Server_URL_Beta) &&
            Read(json, "RoomChildFolders", RoomChildFolders) && Read(json, "UseCommonAnimator", UseCommonAnimator) &&
            Read(json, "ResVersionCode", ResVersionCode);
  if (auto it = json.find("RoomFolderInfos"); ok && it != json.end() && it->is_array()) {
    RoomFolderInfos.clear();
    for (const auto& f : *it) {
      RoomFolderInfo info;
      ok = ok && f.is_object() && Read(f, "Path", info.Path) && Read(f, "InInitialPacket", info.InInitialPacket);
      RoomFolderInfos.push_back(info);
    }
  }
  return ok && ReadFakes(json, FakeVersionInfos);
}

// ---- shared ----

void CommonResUtils::AddPlaceholderFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) {
    fs::create_directories(path, ec);
    DebugUtil::LogError("成功创建" + path);
  }
  const fs::path file = fs::path(path) / PlaceholderFileName;
  // An existing placeholder is kept, whatever it contains.
  if (fs::exists(file, ec)) return;
  std::ofstream(file, std::ios::binary) << "this is a placeholder_file for buildAssetBundles\n";
}

}  // namespace CorvaneKit::Asset
