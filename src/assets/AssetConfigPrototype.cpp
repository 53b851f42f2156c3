/*
 * Loads two settings objects from JSON resources on first use and expands pattern groups into
 * concrete bundle groups by searching folders on disk. Both Instance methods go through one loader
 * that keeps the object in a static slot per type, and a reset hook empties that slot. Both Apply
 * methods read into a temporary first, so a failure leaves the object as it was. Modify takes the
 * groups by index, turns each pattern into a folder search, filters what is found and gathers it
 * in a map by folder path, whose ordering gives the order of the result.
 */
#include "assets/AssetConfigPrototype.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "assets/AssetText.h"
#include "assets/FilePathTools.h"
#include "engine/EveryReset.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace CorvaneKit::Asset {

namespace {

// Loads a settings object once from its resource; a missing or bad one is
// asked for again next time.
template <class T>
T* LoadOnce(std::unique_ptr<T>& slot, const std::string& path, const char* what) {
  if (slot) return slot.get();
  if (!engine::Resources::Exists(path)) return nullptr;
  auto json = engine::Resources::LoadJson(path);
  if (!json) return nullptr;
  auto loaded = std::make_unique<T>();
  std::string error;
  if (!loaded->Apply(*json, error)) {
    engine::Debug::LogError(std::string(what) + ": " + error);
    return nullptr;
  }
  // Only a fully applied object reaches the slot. The slot owns it, so the raw pointer handed out
  // is good only until the reset hook empties the slot.
  slot = std::move(loaded);
  return slot.get();
}

template <class T>
std::unique_ptr<T>& Slot() {
  static std::unique_ptr<T> slot;
  // Being a static's initialiser, the registration runs once per T however often Slot is called;
  // the comma expression just supplies the value true.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { Slot<T>().reset(); }), true);
  return slot;
}

// The text as a regular expression that matches it literally.
std::string Literal(const std::string& text) {
  // The slash is escaped as well: "a.b/" becomes "a\.b\/".
  static const std::string kSpecial = R"(\^$.|?*+()[]{}/)";
  std::string out;
  for (char c : text) {
    if (kSpecial.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string WithoutTrailingSlash(std::string path) {
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

bool ReadCommits(const nlohmann::json& json, const char* key, std::vector<ResPublicLibraryCommit>& out,
                 std::string& error) {
  auto it = json.find(key);
  // An absent or null list is no error and leaves the caller's list as it is.
  if (it == json.end() || it->is_null()) return true;
  if (!it->is_array()) {
    error = std::string("field ") + key + " is not a list";
    return false;
  }
  std::vector<ResPublicLibraryCommit> commits;
  for (const auto& c : *it) {
    if (!c.is_object()) {
      error = std::string("an entry of ") + key + " is not an object";
      return false;
    }
    ResPublicLibraryCommit commit;
    // Pairing each key with a pointer to its member lets the four fields share one type check; an
    // absent or null field keeps the member's default.
    for (auto [name, field] : {std::pair{"CustomName", &commit.CustomName},
                               std::pair{"Res_Server_URL_Release", &commit.Res_Server_URL_Release},
                               std::pair{"Res_Server_URL_Beta", &commit.Res_Server_URL_Beta},
                               std::pair{"Commit", &commit.Commit}}) {
      auto f = c.find(name);
      if (f == c.end() || f->is_null()) continue;
      if (!f->is_string()) {
        error = std::string("field ") + name + " of " + key + " is not a text";
        return false;
      }
      *field = f->get<std::string>();
    }
    commits.push_back(std::move(commit));
  }
  out = std::move(commits);
  return true;
}

// The weight of one character in a culture-aware ordering: white space and
// punctuation before digits, digits before letters, letters alike in either
// case (the culture's root order of ASCII punctuation).
int CultureWeight(char c) {
  static constexpr std::string_view kPunctuation = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
  // The position is the weight: a space weighs 0, "_" 1 and "/" 19. The list is shorter than 100
  // characters, so punctuation stays below the digits.
  if (const auto at = kPunctuation.find(c); at != std::string_view::npos) return static_cast<int>(at);
  const unsigned char u = static_cast<unsigned char>(c);
  if (c >= '0' && c <= '9') return 100 + (c - '0');
  // "B" and "b" both weigh 201, so case is left to CultureLess's second pass.
  if (c >= 'A' && c <= 'Z') return 200 + (c - 'A');
  if (c >= 'a' && c <= 'z') return 200 + (c - 'a');
  return 300 + u;  // anything else after, by its byte
}

// Culture-aware text order: by the characters' weights, then, between texts
// that differ only in case, lower case first at the first difference.
struct CultureLess {
  // "UI_2" comes before "ui1" because "_" weighs 1 and "1" weighs 101. Length decides before case,
  // so "AB" precedes "abc". Only identical texts compare as equal, which keeps folders that differ
  // just in case apart in the map.
  bool operator()(const std::string& a, const std::string& b) const {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const int wa = CultureWeight(a[i]), wb = CultureWeight(b[i]);
      if (wa != wb) return wa < wb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return a[i] > b[i];  // 'a' (0x61) before 'A' (0x41)
    return false;
  }
};

}  // namespace

AssetConfigPrototype* AssetConfigPrototype::Instance() {
  return LoadOnce(Slot<AssetConfigPrototype>(), AssetConfigPath, "AssetConfigPrototype");
}

bool AssetConfigPrototype::Apply(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "the settings are not a JSON object";
    return false;
  }
  auto groups = json.find("Groups");
  if (groups == json.end() || groups->is_null()) return true;
  // The groups read as the asset settings' groups do.
  AssetConfigController read;
  // The value is wrapped in a fresh object with "Groups" as its sole key, so the borrowed parser
  // sees no other setting of this resource.
  if (!read.Apply(nlohmann::json{{"Groups", *groups}}, error)) return false;
  Groups = std::move(read.Groups);
  return true;
}

void AssetConfigPrototype::Modify(AssetConfigController& target, bool includeOutside,
                                  const std::string& exportRoot) const {
  const std::set<std::string> events(target.ActivityResPaths.begin(), target.ActivityResPaths.end());
  for (std::size_t index = 0; index < Groups.size(); ++index) {
    const BundleGroup& proto = Groups[index];
    BundleGroup group;
    // The finished group replaces the target's whole, so a field not copied here ends up with its
    // default.
    group.GroupName = proto.GroupName;
    group.Version = proto.Version;
    group.GroupIndex = proto.GroupIndex;
    group.UpdateWholeAB = proto.UpdateWholeAB;
    std::vector<BundleState> patterns = proto.Paths;
    // States of the initial packet move to the end, where they win over other states for the same
    // folder; the stable sort keeps the written order otherwise.
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const BundleState& a, const BundleState& b) { return !a.InInitialPacket && b.InInitialPacket; });
    std::map<std::string, BundleState, CultureLess> byFolder;
    if (!includeOutside && index < target.Groups.size())
      for (const BundleState& s : target.Groups[index].Paths)
        if (s.FromOutside) byFolder[s.Path] = s;
    for (const BundleState& pattern : patterns) {
      if (!includeOutside && pattern.FromOutside) continue;
      // The marker is the two characters backslash and slash. "Prefabs\/.*" has it at 7, so all
      // depths below "Prefabs" are searched with the export root and the pattern as one
      // expression.
      const std::size_t marker = pattern.Path.find("\\/");
      std::string folderPart;
      std::vector<std::string> taken;
      if (marker != std::string::npos && marker > 0) {
        folderPart = WithoutTrailingSlash(pattern.Path.substr(0, marker));
        // Only the root is escaped; the pattern's path is already an expression.
        taken = FilePathTools::GetDirectoriesEx(exportRoot + folderPart, "^" + Literal(exportRoot) + pattern.Path + "$",
                                                SearchOption::AllDirectories);
      } else {
        // "UI/Home.*" searches the folder "UI" for names matching "^Home.*$"; without a slash the
        // export root itself is searched.
        const std::size_t slash = pattern.Path.rfind('/');
        folderPart = slash == std::string::npos ? std::string() : pattern.Path.substr(0, slash);
        const std::string name = slash == std::string::npos ? pattern.Path : pattern.Path.substr(slash + 1);
        taken = FilePathTools::GetDirectories(exportRoot + folderPart, "^" + name + "$", SearchOption::TopDirectoryOnly);
      }
      for (const std::string& found : taken) {
        // The find and the root are normalised alike so that the prefix test compares like with
        // like. Below "Assets/Export/", the folder "Assets/Export/UI/Home" gives "UI/Home".
        const std::string folder = WithoutTrailingSlash(FilePathTools::NormalizePath(found));
        const std::string root = FilePathTools::NormalizePath(exportRoot);
        if (folder.rfind(root, 0) != 0) continue;
        const std::string relative = folder.substr(root.size());
        if (events.contains(relative)) continue;
        // Only files directly in the folder count, so one that holds nothing but subfolders is
        // skipped.
        if (FilePathTools::GetFiles(folder, "^(?!\\.)", SearchOption::TopDirectoryOnly).empty()) continue;
        BundleState state;
        state.Path = relative;
        state.InInitialPacket = pattern.InInitialPacket;
        state.FromOutside = pattern.FromOutside;
        state.NameOutside = pattern.NameOutside;
        state.GroupOutside = pattern.GroupOutside;
        // For the folder "Prefabs/UI/Home" found under "Prefabs" this leaves "UI/Home", and a
        // PathOutside of "lib/{0}" becomes "lib/ui/home".
        std::string below = relative.size() > folderPart.size() ? relative.substr(folderPart.size()) : std::string();
        while (!below.empty() && below.front() == '/') below.erase(below.begin());
        state.PathOutside = pattern.PathOutside;
        // The search resumes behind the inserted text, whose length lower-casing does not change,
        // so a "{0}" within a folder name is not expanded again.
        for (std::size_t at = state.PathOutside.find("{0}"); at != std::string::npos;
             at = state.PathOutside.find("{0}", at + below.size()))
          state.PathOutside.replace(at, 3, LowerAscii(below));
        byFolder[relative] = std::move(state);
      }
    }
    for (auto& [path, state] : byFolder) group.Paths.push_back(std::move(state));  // sorted by path
    // The target's list is never lengthened: a pattern group beyond its end has no effect.
    if (index < target.Groups.size()) target.Groups[index] = std::move(group);
  }
}

ResPublicLibraryController* ResPublicLibraryController::Instance() {
  return LoadOnce(Slot<ResPublicLibraryController>(), AssetConfigPath, "ResPublicLibraryController");
}

bool ResPublicLibraryController::Apply(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "the settings are not a JSON object";
    return false;
  }
  // Working on a copy means that an error in the last list also discards the lists read before it.
  ResPublicLibraryController next = *this;
  if (!ReadCommits(json, "Commit_Android", next.Commit_Android, error) ||
      !ReadCommits(json, "Commit_iOS", next.Commit_iOS, error) || !ReadCommits(json, "Commit_Mac", next.Commit_Mac, error) ||
      !ReadCommits(json, "Commit_Win", next.Commit_Win, error))
    return false;
  *this = std::move(next);
  return true;
}

void PretreatmentStreamDelegate::ExecutePretreatment() {
  engine::Debug::LogError("PretreatmentStreamDelegate.ExecutePretreatment");
}

}  // namespace CorvaneKit::Asset
