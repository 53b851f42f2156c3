#include "ui/CodeGenView.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/GameObject.h"

namespace Corvane {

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
    missing_ = paths_;
    return false;
  }
  if (resetPosition) root->SetLocalPosition({0, 0, 0});
  for (std::size_t i = 0; i < binders_.size(); ++i) {
    if (!binders_[i](go)) {
      missing_.push_back(paths_[i]);
      engine::Debug::LogError("CodeGenView: layout \"" + go->Name() + "\" lacks \"" + paths_[i] + "\"");
    }
  }
  return missing_.empty();
}

}  // namespace Corvane
