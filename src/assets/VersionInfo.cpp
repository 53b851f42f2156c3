/*
 * Turns version file text into records and back, and answers lookups on those records. Parsing
 * walks from the root through the groups to the bundle entries with small typed readers that throw
 * on a wrong type, and the catch in Parse makes the result a whole record or none. Writing builds
 * an ordered JSON tree field by field. Groups are held by shared_ptr, so an edit through a group
 * that a lookup returned changes the record itself, and any other record that shares the group.
 */
#include "assets/VersionInfo.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "sdk/DebugUtil.h"
#include "sdk/settings/ConfigurationController.h"

namespace CorvaneKit::Asset {
namespace {

using Json = nlohmann::ordered_json;

// Carries the reader's message up to Parse, whose catch of std::exception turns it into the error
// text, just as it does for the JSON library's own syntax errors.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The pointer leads into `object` itself and holds as long as that tree lives, which in Parse is
// until it returns. A key with the value null gives a non-null pointer, so the readers test for
// both cases.
const Json* Member(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Leaves `out` as it was for a missing or null key, so the field's default stands.
void ReadText(const Json& object, const char* key, OptText& out) {
  const Json* v = Member(object, key);
  if (!v || v->is_null()) return;
  if (!v->is_string()) throw BadField(std::string("\"") + key + "\" is not a text");
  out = v->get<std::string>();
}
void ReadBool(const Json& object, const char* key, bool& out) {
  const Json* v = Member(object, key);
  if (!v || v->is_null()) return;
  if (!v->is_boolean()) throw BadField(std::string("\"") + key + "\" is not true or false");
  out = v->get<bool>();
}
// Missing and null both give nullptr, which lets callers skip the whole block; another JSON type
// throws.
const Json* ReadObject(const Json& object, const char* key) {
  const Json* v = Member(object, key);
  if (!v || v->is_null()) return nullptr;
  if (!v->is_object()) throw BadField(std::string("\"") + key + "\" is not an object");
  return v;
}
const Json* ReadArray(const Json& object, const char* key) {
  const Json* v = Member(object, key);
  if (!v || v->is_null()) return nullptr;
  if (!v->is_array()) throw BadField(std::string("\"") + key + "\" is not an array");
  return v;
}
void RequireObject(const Json& v, const std::string& what) {
  if (!v.is_object()) throw BadField(what + " is not an object");
}

AssetBundleInfo ReadBundle(const Json& j) {
  RequireObject(j, "a bundle entry");
  AssetBundleInfo info;
  ReadText(j, "AssetBundleName", info.AssetBundleName);
  if (const Json* deps = ReadArray(j, "DependenciesBundleNames")) {
    // Set before the loop so that an empty array becomes an empty list and not a null one;
    // WriteBundle then writes [] for the first and null for the second.
    info.DependenciesBundleNames.emplace();
    for (const Json& d : *deps) {
      if (!d.is_string()) throw BadField("\"DependenciesBundleNames\" holds a value that is not a text");
      info.DependenciesBundleNames->push_back(d.get<std::string>());
    }
  }
  ReadText(j, "HashString", info.HashString);
  ReadText(j, "Md5", info.Md5);
  if (const Json* crc = Member(j, "Crc"); crc && !crc->is_null()) {
    // A fraction such as 5.0 is refused too, since it is neither kind of integer.
    if (!crc->is_number_unsigned() && !(crc->is_number_integer() && crc->get<std::int64_t>() >= 0))
      throw BadField("\"Crc\" is not an unsigned number");
    const auto value = crc->get<std::uint64_t>();
    // Read as 64 bits first: 4294967295 passes, while 4294967296 is refused here and would
    // otherwise wrap to 0 in the cast.
    if (value > 0xffffffffull) throw BadField("\"Crc\" is out of range");
    info.Crc = static_cast<std::uint32_t>(value);
  }
  if (const Json* state = Member(j, "State"); state && !state->is_null()) {
    if (!state->is_number_integer()) throw BadField("\"State\" is not a whole number");
    const auto value = state->get<std::int64_t>();
    // Checked before the cast, so State holds one of the two named values.
    if (value != 0 && value != 1) throw BadField("\"State\" is not 0 or 1");
    info.State = static_cast<AssetState>(value);
  }
  ReadBool(j, "FromOutside", info.FromOutside);
  ReadText(j, "AssetBundleNameOutside", info.AssetBundleNameOutside);
  ReadText(j, "AssetBundleGroupOutside", info.AssetBundleGroupOutside);
  ReadText(j, "AssetBundlePathOutside", info.AssetBundlePathOutside);
  return info;
}

Json Text(const OptText& t) { return t ? Json(*t) : Json(nullptr); }

Json WriteBundle(const AssetBundleInfo& info) {
  Json j = Json::object();
  j["AssetBundleName"] = Text(info.AssetBundleName);
  j["DependenciesBundleNames"] = info.DependenciesBundleNames ? Json(*info.DependenciesBundleNames) : Json(nullptr);
  j["HashString"] = Text(info.HashString);
  j["Md5"] = Text(info.Md5);
  j["Crc"] = info.Crc;
  j["State"] = static_cast<int>(info.State);
  j["FromOutside"] = info.FromOutside;
  j["AssetBundleNameOutside"] = Text(info.AssetBundleNameOutside);
  j["AssetBundleGroupOutside"] = Text(info.AssetBundleGroupOutside);
  j["AssetBundlePathOutside"] = Text(info.AssetBundlePathOutside);
  return j;
}

// Walks the groups in their stored order, passing over null ones. The result points into a group's
// map, so adding to or clearing that map can leave it dangling.
const AssetBundleInfo* FirstEntry(const VersionInfo& v, std::string_view name) {
  for (const auto& [key, group] : v.ResGroups)
    if (group)
      if (const AssetBundleInfo* info = group->AssetBundles.Find(name)) return info;
  return nullptr;
}

}  // namespace

std::string TrimText(std::string_view text) {
  const char* ws = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(ws);
  // Text of white space alone ends here; substr would throw if it were given npos as its start.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(ws);
  // For "  ab\n" first is 2 and last is 3, so the length is 3 - 2 + 1 = 2.
  return std::string(text.substr(first, last - first + 1));
}

const OptText& ResPublicLibraryCommit::Base(bool forceBeta) const {
  const bool release = ConfigurationController::Instance().version == VersionStatus::RELEASE;
  // "||" binds tighter than "?:", so the whole test picks the base: only a release build without
  // `forceBeta` gets the release one. The reference is to a member of this object and must not
  // outlive it.
  return forceBeta || !release ? Res_Server_URL_Beta : Res_Server_URL_Release;
}

std::string ResPublicLibraryCommit::GetResServerURL(bool forceBeta) const {
  return Base(forceBeta).value_or("") + "/android/" + Commit.value_or("") + "/v10000_0_1";
}

std::string ResPublicLibraryCommit::GetVersionFileUrl(bool forceBeta) const {
  return Base(forceBeta).value_or("") + "/android/" + Commit.value_or("") + "/Version.10000.txt";
}

void VersionItemInfo::Add(const std::string& key, const AssetBundleInfo& info) {
  if (!AssetBundles.Add(key, info)) DebugUtil::LogError("AssetBundle重名:" + key);
}
void VersionItemInfo::Refresh(const std::string& key, const AssetBundleInfo& info) { AssetBundles.Set(key, info); }
void VersionItemInfo::Refresh(const OrderedMap<AssetBundleInfo>& bundles) {
  // The old map is emptied first, so entries missing from `bundles` are gone afterwards. The
  // group's Version and UpdateWholeGroup stay as they were.
  AssetBundles.Clear();
  for (const auto& [key, info] : bundles) AssetBundles.Add(key, info);
}

// `error` is written only on failure. A fault anywhere in the text, even in one bundle of one
// group, drops the whole record, so callers don't meet a partly filled one.
std::optional<VersionInfo> VersionInfo::Parse(std::string_view text, std::string& error) {
  try {
    const Json root = Json::parse(text);
    RequireObject(root, "the version file");
    VersionInfo v;
    ReadText(root, "Version", v.Version);
    if (const Json* groups = ReadObject(root, "ResGroups")) {
      for (const auto& [name, g] : groups->items()) {
        RequireObject(g, "group \"" + name + "\"");
        auto group = std::make_shared<VersionItemInfo>();
        if (const Json* bundles = ReadObject(g, "AssetBundles"))
          for (const auto& [key, b] : bundles->items()) group->Add(key, ReadBundle(b));
        ReadText(g, "Version", group->Version);
        ReadBool(g, "UpdateWholeGroup", group->UpdateWholeGroup);
        v.Add(name, std::move(group));
      }
    }
    ReadText(root, "UniqueID", v.UniqueID);
    ReadText(root, "EngineVersion", v.EngineVersion);
    if (const Json* libs = ReadArray(root, "ResPublicLibraryCommits")) {
      for (const Json& l : *libs) {
        RequireObject(l, "a library entry");
        ResPublicLibraryCommit c;
        ReadText(l, "CustomName", c.CustomName);
        ReadText(l, "Res_Server_URL_Release", c.Res_Server_URL_Release);
        ReadText(l, "Res_Server_URL_Beta", c.Res_Server_URL_Beta);
        ReadText(l, "Commit", c.Commit);
        v.ResPublicLibraryCommits.push_back(std::move(c));
      }
    }
    return v;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

// A null group is written as an object with no bundles, a null version and a false flag, so
// reading the text back gives an empty group in its place.
std::string VersionInfo::ToJson() const {
  Json root = Json::object();
  root["Version"] = Text(Version);
  Json groups = Json::object();
  for (const auto& [name, group] : ResGroups) {
    Json g = Json::object();
    Json bundles = Json::object();
    if (group)
      for (const auto& [key, info] : group->AssetBundles) bundles[key] = WriteBundle(info);
    g["AssetBundles"] = std::move(bundles);
    g["Version"] = group ? Text(group->Version) : Json(nullptr);
    g["UpdateWholeGroup"] = group && group->UpdateWholeGroup;
    groups[name] = std::move(g);
  }
  root["ResGroups"] = std::move(groups);
  root["UniqueID"] = Text(UniqueID);
  root["EngineVersion"] = Text(EngineVersion);
  Json libs = Json::array();
  for (const auto& c : ResPublicLibraryCommits) {
    Json l = Json::object();
    l["CustomName"] = Text(c.CustomName);
    l["Res_Server_URL_Release"] = Text(c.Res_Server_URL_Release);
    l["Res_Server_URL_Beta"] = Text(c.Res_Server_URL_Beta);
    l["Commit"] = Text(c.Commit);
    libs.push_back(std::move(l));
  }
  root["ResPublicLibraryCommits"] = std::move(libs);
  // -1 means no indentation, and false leaves characters outside ASCII as they are. With
  // `replace`, bytes that are not valid UTF-8 become the replacement character, where the default
  // handler would throw.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void VersionInfo::Add(const std::string& key, std::shared_ptr<VersionItemInfo> group) {
  // With a key that exists, the old group stays, the new one is dropped and the clash is logged.
  if (!ResGroups.Add(key, std::move(group))) DebugUtil::LogError("资源组重名:" + key);
}

// Merges instead of replacing. An unknown key or a null slot takes over the given group object
// itself; otherwise its entries are set one by one, so old entries that it lacks survive and the
// old group's Version and UpdateWholeGroup don't change.
void VersionInfo::Refresh(const std::string& key, std::shared_ptr<VersionItemInfo> group) {
  auto* existing = ResGroups.Find(key);
  if (!existing || !*existing) {
    if (existing)
      *existing = std::move(group);
    else
      Add(key, std::move(group));
    return;
  }
  if (!group) return;
  for (const auto& [name, info] : group->AssetBundles) (*existing)->Refresh(name, info);
}

// An unknown key and a null slot both give null. A group that is found is the record's own object,
// not a copy.
std::shared_ptr<VersionItemInfo> VersionInfo::GetVersionItemInfo(std::string_view key) const {
  const auto* g = ResGroups.Find(key);
  return g ? *g : nullptr;
}

std::vector<std::string> VersionInfo::GetAssetBundlesByKey(std::string_view key) const {
  std::vector<std::string> out;
  if (auto g = GetVersionItemInfo(key))
    for (const auto& [name, info] : g->AssetBundles) out.push_back(name);
  return out;
}

// Gives the entry's AssetBundleName field, which need not equal the key `name`. A missing group, a
// missing entry and a null field all give empty text, without a log line.
std::string VersionInfo::GetAssetBundleByKeyAndName(std::string_view key, std::string_view name) const {
  auto g = GetVersionItemInfo(key);
  if (!g || name.empty()) return {};
  const AssetBundleInfo* info = g->AssetBundles.Find(name);
  return info ? info->AssetBundleName.value_or("") : std::string();
}

// The log tells the failures apart: "error" is an unknown group or an empty name, "error2" a group
// without that entry. An entry with a null hash gives empty text and logs nothing.
std::string VersionInfo::GetAssetBundleHash(std::string_view key, std::string_view name) const {
  auto g = GetVersionItemInfo(key);
  if (!g || name.empty()) {
    DebugUtil::LogError("GetAssetBundleHash error:" + std::string(key) + "->" + std::string(name));
    return {};
  }
  const AssetBundleInfo* info = g->AssetBundles.Find(name);
  if (!info) {
    DebugUtil::LogError("GetAssetBundleHash error2:" + std::string(key) + "->" + std::string(name));
    return {};
  }
  return info->HashString.value_or("");
}

std::string VersionInfo::GetAssetBundleMd5(std::string_view key, std::string_view name) const {
  auto g = GetVersionItemInfo(key);
  if (!g || name.empty()) {
    DebugUtil::LogError("GetAssetBundleMd5 error:" + std::string(key) + "->" + std::string(name));
    return {};
  }
  const AssetBundleInfo* info = g->AssetBundles.Find(name);
  if (!info) {
    DebugUtil::LogError("GetAssetBundleMd5 error2:" + std::string(key) + "->" + std::string(name));
    return {};
  }
  return info->Md5.value_or("");
}

// False can also mean that no group holds the name; GetAssetBundleNameOutside logs that case, this
// one doesn't.
bool VersionInfo::GetAssetBundleFromOutside(std::string_view name) const {
  if (name.empty()) return false;
  const AssetBundleInfo* info = FirstEntry(*this, name);
  return info && info->FromOutside;
}

std::string VersionInfo::GetAssetBundleNameOutside(std::string_view name) const {
  const AssetBundleInfo* info = name.empty() ? nullptr : FirstEntry(*this, name);
  if (!info) {
    DebugUtil::LogError("can not find : {0} in GetAssetBundleNameOutside", std::string(name));
    return {};
  }
  return info->AssetBundleNameOutside.value_or("");
}

VersionInfo VersionInfo::Clone() const {
  VersionInfo copy;
  copy.Version = Version;
  copy.UniqueID = UniqueID;
  copy.EngineVersion = EngineVersion;
  // The copy has its own list of groups, so adding one to it leaves the source alone, but an edit
  // inside a group reaches both.
  for (const auto& [name, group] : ResGroups) copy.Add(name, group);
  copy.ResPublicLibraryCommits = ResPublicLibraryCommits;
  return copy;
}

// Order counts: the same groups stored in another order compare as different. The sizes are
// compared first, which lets the loop below step both iterators while testing just one for the
// end.
bool VersionInfo::SameContent(const VersionInfo& other) const {
  if (Version != other.Version || UniqueID != other.UniqueID || EngineVersion != other.EngineVersion ||
      ResPublicLibraryCommits != other.ResPublicLibraryCommits || ResGroups.Size() != other.ResGroups.Size())
    return false;
  auto a = ResGroups.begin();
  auto b = other.ResGroups.begin();
  for (; a != ResGroups.end(); ++a, ++b) {
    // The negations turn the pointers into bools, so one null and one set group differ, while two
    // null groups match.
    if (a->first != b->first || !a->second != !b->second) return false;
    if (a->second && !(*a->second == *b->second)) return false;
  }
  return true;
}

}  // namespace CorvaneKit::Asset
