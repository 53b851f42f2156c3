#pragma once
// Named patch points: the only things a hot patch can change. A patch is
// data, never code; each change it carries names a point ("point") and gives
// that point's arguments. Parts of the game register their points at start;
// a point checks its arguments and either applies the change and returns how
// to undo it, or refuses it and changes nothing.
//
// Main thread only.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace CorvaneKit::Asset {

class PatchPoints {
 public:
  using Undo = std::function<void()>;
  // Nothing (and no effect) when the change does not fit the point.
  using Apply = std::function<std::optional<Undo>(const nlohmann::json& change)>;

  // Replaces a point registered under the same name.
  static void Register(const std::string& name, Apply apply);
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();

  // Applies one change object by its "point"; nothing (logged) when the point
  // is unknown or refuses the change.
  static std::optional<Undo> ApplyChange(const nlohmann::json& change);

  // The configuration text override: {"point": "config.text", "key": K,
  // "text": T} makes the configuration file K read T in place of its shipped
  // text (a remote override still wins).
  static inline const std::string kConfigText = "config.text";
  static void RegisterBuiltInPoints();
};

}  // namespace CorvaneKit::Asset
