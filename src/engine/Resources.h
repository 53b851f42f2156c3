#pragma once
// Resources load by logical path ("Settings/ConfigurationController") from
// the resources built into the game and those downloaded later. The
// downloaded root is searched first unless the order is changed. A third,
// optional root holds the pictures the build made (atlases and their pages);
// it is searched after the downloaded root and before the built-in one, so a
// built picture atlas stands in for the checkout's list of the same atlas. A
// path never leaves its root.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class LayoutTemplate;

class Resources {
 public:
  enum class SearchOrder { DownloadedFirst, BuiltInFirst };

  static void SetBuiltInRoot(std::filesystem::path root);
  static const std::filesystem::path& BuiltInRoot();
  // Empty: no downloaded resources.
  static void SetDownloadedRoot(std::filesystem::path root);
  static const std::filesystem::path& DownloadedRoot();
  // Empty (the default, and after Reset): no built pictures.
  static void SetPicturesRoot(std::filesystem::path root);
  static const std::filesystem::path& PicturesRoot();
  static void SetSearchOrder(SearchOrder order);

  // The file behind a logical path; the extensions tried are none, ".json",
  // ".txt" and ".bytes". Nothing for a path that is unsafe or not found.
  static std::optional<std::filesystem::path> Locate(std::string_view path);
  static bool Exists(std::string_view path);
  static std::optional<std::string> LoadText(std::string_view path);
  // The file's bytes, read afresh and not kept (large pictures).
  static std::optional<std::string> ReadUncached(std::string_view path);
  // Parsed JSON; nothing (and a logged error) when missing or malformed.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  // The layout at `path`, read and parsed once and then kept for the run: a
  // second load of the same path returns the same template. Kept layouts are
  // bounded by their text's size (those used longest ago go first) and are
  // dropped when the roots or the search order change. Nothing when missing
  // or not JSON (logged); a malformed structure is kept with its error, which
  // every build reports.
  static std::shared_ptr<const LayoutTemplate> LoadLayout(std::string_view path);
  // Builds a copy of the layout at `path` under `parent`, named as the layout
  // with "(Clone)" appended.
  static GameObject* InstantiateLayout(std::string_view path, GameObject* parent = nullptr);

  // Drops cached texts; loaded layouts stay (within their bound).
  static void UnloadUnusedAssets();
  // Changes whenever the roots, the search order or the cache change (and at
  // an unload), so a cache of lookups built on top knows when to start over.
  static std::uint64_t CacheGeneration();
  static std::size_t CachedCount();
  // The text size of the kept layouts, and its bound (until Reset).
  static std::size_t CachedLayoutBytes();
  static void SetLayoutCacheLimit(std::size_t bytes);
  static void Reset();

  // True for a relative path without "..", backslashes or NUL bytes.
  static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace engine
