#pragma once
// The asset settings' companions, each loaded once from its built-in resource
// (JSON) like the asset settings: a missing or malformed resource gives null,
// and the next access tries again.
// - AssetConfigPrototype ("Settings/AssetConfigPrototype"): pattern groups
//   that the build tooling expands into the concrete bundle groups of the
//   asset settings (Modify).
// - ResPublicLibraryController ("Settings/ResPublicLibraryController"): the
//   shared resource library's commits per platform; nothing reads them at run
//   time.
// - PretreatmentStreamDelegate: the base of a project's own pre-processing
//   hook; the base only reports that it was called.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "assets/AssetConfigController.h"
#include "assets/VersionInfo.h"

namespace CorvaneKit::Asset {

class AssetConfigPrototype {
 public:
  static inline const std::string AssetConfigPath = "Settings/AssetConfigPrototype";
  static inline const std::string kExportRoot = "Assets/Export/";

  static AssetConfigPrototype* Instance();
  // Reads "Groups" when present; false (nothing changed) on a wrong type.
  bool Apply(const nlohmann::json& json, std::string& error);

  // Expands each pattern group into the group of `target` at the same index,
  // over the folders below `exportRoot` (which ends in "/"): a pattern whose
  // path holds the marker "\/" after its first character matches whole
  // folder paths at any depth below the part before the marker; any other
  // pattern matches the names of the folders directly in its folder part.
  // Event folders (target.ActivityResPaths) and folders without a file are
  // left out; unless `includeOutside`, the target's library states stay and
  // the pattern's are skipped. A later pattern's state replaces an earlier
  // one's for the same folder; the paths come out sorted.
  void Modify(AssetConfigController& target, bool includeOutside, const std::string& exportRoot = kExportRoot) const;

  std::vector<BundleGroup> Groups;
};

class ResPublicLibraryController {
 public:
  static inline const std::string AssetConfigPath = "Settings/ResPublicLibraryController";

  static ResPublicLibraryController* Instance();
  // Reads the four commit lists when present; false (nothing changed) on a wrong type.
  bool Apply(const nlohmann::json& json, std::string& error);

  std::vector<ResPublicLibraryCommit> Commit_Android;
  std::vector<ResPublicLibraryCommit> Commit_iOS;
  std::vector<ResPublicLibraryCommit> Commit_Mac;
  std::vector<ResPublicLibraryCommit> Commit_Win;
};

class PretreatmentStreamDelegate {
 public:
  virtual ~PretreatmentStreamDelegate() = default;
  // A project's own step; the base writes its name to the error log.
  virtual void ExecutePretreatment();
};

}  // namespace CorvaneKit::Asset
