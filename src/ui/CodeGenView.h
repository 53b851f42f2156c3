#pragma once
// The base of the view bindings of shared layouts: each binding declares its
// bound children (path, component type, field) and finds them under the
// layout root. A path the layout lacks is logged with the layout's name.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class CodeGenView {
 public:
  CodeGenView() = default;
  // Declarations hold the addresses of the fields: a view is never copied.
  CodeGenView(const CodeGenView&) = delete;
  CodeGenView& operator=(const CodeGenView&) = delete;
  virtual ~CodeGenView() = default;

  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Transform> transform;

  virtual bool FindChildren(engine::Transform* root, bool resetPosition = true) = 0;

  // Every path this binding looks up, in declaration order.
  const std::vector<std::string>& BoundPaths() const { return paths_; }
  // The paths of the last FindChildren that the layout lacked.
  const std::vector<std::string>& MissingPaths() const { return missing_; }

  // How the logs name the layout under `root`: the layout's name, followed
  // by the path of `root` inside it when it is a part of a bigger layout.
  static std::string LayoutName(const engine::GameObject* root);

 protected:
  // One bound child: `field` receives the component of type C at `path`
  // (an empty path is the root itself; C = engine::GameObject binds the object).
  template <class C>
  void Bind(const std::string& path, engine::Ref<C>& field) {
    paths_.push_back(path);
    binders_.push_back([path, &field](engine::GameObject* root) -> bool {
      field = Resolve<C>(root, path);
      return static_cast<bool>(field);
    });
  }
  // Several components of one child, bound in the order given: one row per
  // node of the layout.
  template <class C1, class C2, class... More>
  void Bind(const std::string& path, engine::Ref<C1>& first, engine::Ref<C2>& second, engine::Ref<More>&... more) {
    Bind(path, first);
    Bind(path, second, more...);
  }
  // Runs every declaration under `root`; false (and a logged error per path)
  // when some bound child is missing.
  bool BindAll(engine::Transform* root, bool resetPosition);

 private:
  template <class C>
  static C* Resolve(engine::GameObject* root, const std::string& path);
  static engine::GameObject* FindPath(engine::GameObject* root, const std::string& path);

  std::vector<std::string> paths_;
  std::vector<std::function<bool(engine::GameObject*)>> binders_;
  std::vector<std::string> missing_;
};

template <class C>
C* CodeGenView::Resolve(engine::GameObject* root, const std::string& path) {
  engine::GameObject* go = FindPath(root, path);
  if (!go) return nullptr;
  if constexpr (std::is_same_v<C, engine::GameObject>) {
    return go;
  } else {
    return engine::detail::FirstComponentOf<C>(go);
  }
}

}  // namespace Corvane
