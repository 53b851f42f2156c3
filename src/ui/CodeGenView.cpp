/*
 * Runs the rows a view declared against a layout root and logs each one that finds nothing.
 * BindAll reads paths_ and binders_ by the same index, so both lists must grow together. It asks
 * LayoutName for a name only once a row has failed.
 */
#include "ui/CodeGenView.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/GameObject.h"

namespace Corvane {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

std::string WithoutClone(const std::string& name) {
  return name.ends_with(kCloneSuffix) ? name.substr(0, name.size() - kCloneSuffix.size()) : name;
}

}  // namespace

std::string CodeGenView::LayoutName(const engine::GameObject* root) {
  if (!root) return {};
  // The root of a layout made from its resource carries "(Clone)"; a cell
  // bound inside it is named from there ("PropTip/Image/**IconImageGroup2").
  std::string below;
  // From Image under "PropTip(Clone)", below becomes "/Image" and the result "PropTip/Image"; with
  // no clone up the chain, below is dropped.
  for (const engine::GameObject* at = root; at; at = at->Parent()) {
    if (at->Name().ends_with(kCloneSuffix)) return WithoutClone(at->Name()) + below;
    below = "/" + at->Name() + below;
  }
  return root->Name();
}

engine::GameObject* CodeGenView::FindPath(engine::GameObject* root, const std::string& path) {
  if (!root) return nullptr;
  if (path.empty()) return root;
  return root->Find(path);
}

bool CodeGenView::BindAll(engine::Transform* root, bool resetPosition) {
  missing_.clear();
  engine::GameObject* go = root ? root->gameObject() : nullptr;
  gameObject = go;
  transform = root;
  if (!go) {
    engine::Debug::LogError("CodeGenView: no layout root to bind");
    // No binder runs here, so fields keep what an earlier bind gave them although every path
    // counts as missing.
    missing_ = paths_;
    return false;
  }
  if (resetPosition) root->SetLocalPosition({0, 0, 0});
  std::string layout;
  for (std::size_t i = 0; i < binders_.size(); ++i) {
    if (!binders_[i](go)) {
      missing_.push_back(paths_[i]);
      if (layout.empty()) layout = LayoutName(go);
      engine::Debug::LogError("CodeGenView: layout \"" + layout + "\" lacks \"" + paths_[i] + "\"");
    }
  }
  return missing_.empty();
}

}  // namespace Corvane
