#pragma once
// The one binding machinery of the gallery windows' views. A view declares
// each child of its layout once, with every component it keeps from that
// child, in the order the lookups run; binding finds them all under the root.
// A child the layout lacks fails the binding with a logged error naming the
// layout and the path, and its fields stay empty.
//
// Two forms: a generated binding (a CodeGenView with the layout's asset
// paths, FindChildren(root, resetPosition)) and a plain binding (fields
// only, FindChildren(root), which always moves the root to its local zero
// first).
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class GalleryCodeGenView : public CodeGenView {
 public:
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }

 protected:
  // The fields of one child, bound in the order given.
  template <class... C>
  void BindAt(const std::string& path, engine::Ref<C>&... fields) {
    (Bind(path, fields), ...);
  }
};

class GalleryPlainView {
 public:
  // The lookups hold the fields' addresses: a view is never copied.
  GalleryPlainView(const GalleryPlainView&) = delete;
  GalleryPlainView& operator=(const GalleryPlainView&) = delete;

  // False (each miss logged) when some child or component is missing.
  bool FindChildren(engine::Transform* root) { return lookups_.FindChildren(root, true); }
  // Every path looked up, in declaration order, and those the last binding missed.
  const std::vector<std::string>& BoundPaths() const { return lookups_.BoundPaths(); }
  const std::vector<std::string>& MissingPaths() const { return lookups_.MissingPaths(); }

 protected:
  GalleryPlainView() = default;
  ~GalleryPlainView() = default;

  template <class... C>
  void Bind(const std::string& path, engine::Ref<C>&... fields) {
    lookups_.Declare(path, fields...);
  }

 private:
  class Lookups final : public GalleryCodeGenView {
   public:
    template <class... C>
    void Declare(const std::string& path, engine::Ref<C>&... fields) {
      BindAt(path, fields...);
    }
  };
  Lookups lookups_;
};

}  // namespace Corvane
