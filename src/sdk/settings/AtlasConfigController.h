#pragma once
// The sprite-atlas table: atlas name -> high- and standard-definition asset
// paths, loaded from the resource "Settings/AtlasConfigController" as
//   {"AtlasPathNodeList": [{"AtlasName": "", "HdPath": "", "SdPath": ""}, ...]}
// The list-building operations prepare that table from a folder of atlas
// files; the game itself only reads it.
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AtlasPathNode {
  std::string AtlasName;  // file name without ".spriteatlas"
  std::string HdPath;     // relative to the export folder, without extension
  std::string SdPath;
  bool operator==(const AtlasPathNode&) const = default;
};

class AtlasConfigController {
 public:
  static inline const std::string AtlasConfigPath = "Settings/AtlasConfigController";

  // Loaded on first use; while the resource is missing or malformed, an
  // object without a list (logged), and the next access tries again.
  static const AtlasConfigController& Instance();

  // The first node named as the part of `atlasName` after its last "/"
  // (exact, case-sensitive); null when none is, or the list is missing.
  const AtlasPathNode* GetAtlasPath(std::string_view atlasName) const;

  // Reads the list from `json`; nodes or fields of the wrong type are logged
  // and skipped. False when `json` is not an object.
  bool Apply(const nlohmann::json& json, std::string_view source);

  // List building: searches `path` under the data folder (the built-in
  // resource root) depth first for "*.spriteatlas" files, leaving out the
  // standard-definition copies (".SD" in the name).
  void ParseAtlasPath(const std::string& path);
  void SearchDirectory(const std::filesystem::path& dir);
  void GetFileName(const std::filesystem::path& dir);
  void AddAtlasPathNode(const std::string& fileName, const std::string& fullPath);
  static void RefreshAtlasPath(AtlasPathNode& node, const std::string& relativePath);

  std::optional<std::vector<AtlasPathNode>> AtlasPathNodeList;

 private:
  static std::unique_ptr<const AtlasConfigController> _instance;
  static std::mutex loadLock;
};
