/*
 * Keeps a map from point name to the function that applies a change there. ApplyChange reads
 * "point", looks up the function and passes it the whole change object, and the undo it returns
 * goes back to the caller. "config.text" is known only after RegisterBuiltInPoints has run.
 */
#include "assets/PatchPoints.h"

#include <map>
#include <nlohmann/json.hpp>

#include "config/ChangeableConfig.h"
#include "sdk/DebugUtil.h"

namespace CorvaneKit::Asset {

namespace {

std::map<std::string, PatchPoints::Apply>& Points() {
  static std::map<std::string, PatchPoints::Apply> points;
  return points;
}

std::optional<PatchPoints::Undo> ApplyConfigText(const nlohmann::json& change) {
  auto key = change.find("key");
  auto text = change.find("text");
  // An empty key is refused, but an empty text is a valid override.
  if (key == change.end() || !key->is_string() || key->get_ref<const std::string&>().empty() ||
      text == change.end() || !text->is_string()) {
    return std::nullopt;
  }
  const std::string name = key->get<std::string>();
  ChangeableConfig& config = ChangeableConfig::Instance();
  // Must be read before the new text is set. It is empty when the key had no patched text, and the
  // undo hands that empty value back, so an earlier patch's text returns if there was one.
  std::optional<std::string> before = config.GetPatchedText(name);
  config.SetPatchedText(name, text->get<std::string>());
  return PatchPoints::Undo([name, before] { ChangeableConfig::Instance().SetPatchedText(name, before); });
}

}  // namespace

void PatchPoints::Register(const std::string& name, Apply apply) { Points()[name] = std::move(apply); }

void PatchPoints::Unregister(const std::string& name) { Points().erase(name); }

bool PatchPoints::Has(const std::string& name) { return Points().contains(name); }

std::vector<std::string> PatchPoints::Names() {
  std::vector<std::string> names;
  for (const auto& [name, apply] : Points()) names.push_back(name);
  return names;
}

std::optional<PatchPoints::Undo> PatchPoints::ApplyChange(const nlohmann::json& change) {
  if (!change.is_object()) {
    DebugUtil::LogError("PatchPoints: a change is not an object");
    return std::nullopt;
  }
  auto point = change.find("point");
  if (point == change.end() || !point->is_string()) {
    DebugUtil::LogError("PatchPoints: a change names no point");
    return std::nullopt;
  }
  const std::string& name = point->get_ref<const std::string&>();
  auto it = Points().find(name);
  // A point registered with an empty function counts as unknown, since calling an empty
  // std::function would throw.
  if (it == Points().end() || !it->second) {
    DebugUtil::LogError("PatchPoints: unknown patch point \"{0}\"", name);
    return std::nullopt;
  }
  std::optional<Undo> undo = it->second(change);
  if (!undo) DebugUtil::LogError("PatchPoints: patch point \"{0}\" refused its change", name);
  return undo;
}

void PatchPoints::RegisterBuiltInPoints() { Register(kConfigText, ApplyConfigText); }

}  // namespace CorvaneKit::Asset
