#pragma once
// The base of the view bindings whose FindChildren is their Bind() rows: a
// window's layout (BoundView, its root moved to zero unless asked not to) or
// a part nested in one (BoundPartView, kept where its parent placed it).
// FindChildren binds the view's own rows, then each nested part below its
// bound root, in the order they were declared; every part is tried even
// after one fails, so each missing child is logged.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/CodeGenView.h"

namespace Corvane {

template <bool kResetPosition>
class BasicBoundView : public CodeGenView {
 public:
  bool FindChildren(engine::Transform* root, bool resetPosition = kResetPosition) override {
    bool ok = BindAll(root, resetPosition);
    // A part whose root is missing fails without a second log (BindAll named the root).
    for (const Nested& n : nested_) ok = (*n.at && n.view->FindChildren(n.at->Get(), false)) && ok;
    return ok;
  }

 protected:
  // Binds `at` at `path` and, once bound, `view` below it in place.
  void BindNested(const std::string& path, engine::Ref<engine::Transform>& at, CodeGenView& view) {
    Bind(path, at);
    nested_.push_back({&at, &view});
  }

 private:
  struct Nested {
    const engine::Ref<engine::Transform>* at;
    CodeGenView* view;
  };
  std::vector<Nested> nested_;
};

using BoundView = BasicBoundView<true>;
using BoundPartView = BasicBoundView<false>;

// A binding of paths only: what a window without a view of its own looks up,
// for the layout checks.
class BoundPaths : public BoundView {
 protected:
  explicit BoundPaths(std::vector<std::string> paths) : refs_(paths.size()) {
    for (std::size_t i = 0; i < paths.size(); ++i) Bind(paths[i], refs_[i]);
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> refs_;
};

}  // namespace Corvane
