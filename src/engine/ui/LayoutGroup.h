#pragma once
// Automatic layout. Groups place their active children in a row, a column or
// a grid; a content-size fitter sizes its own rectangle to what it holds; a
// layout element overrides a child's sizes or takes it out of layout. Layout
// runs in LateUpdate (or at once with `LayoutRebuilder::Rebuild`): sizes are
// worked out from the leaves up, then positions from the top down.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;  // < 0: not set
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  void Deserialize(const nlohmann::json& fields) override;
};

class LayoutGroup : public Behaviour {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now (their own sizes must be known).
  virtual void PlaceChildren() = 0;
  // The size the group wants for its children.
  virtual Vector2 PreferredSize() const = 0;
  void LateUpdate() override;
  void Deserialize(const nlohmann::json& fields) override;

 protected:
  std::vector<RectTransform*> LaidOutChildren() const;
  // Puts a child's top-left corner at (x, y) from the group's top-left, with size.
  void Place(RectTransform* child, float x, float y, float width, float height) const;
};

// A row (horizontal) or a column.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void PlaceChildren() override;
  Vector2 PreferredSize() const override;
  void Deserialize(const nlohmann::json& fields) override;

 protected:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}
  LinearLayoutGroup(const LinearLayoutGroup&) = default;

 private:
  bool horizontal_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Axis startAxis = Axis::Horizontal;

  void PlaceChildren() override;
  Vector2 PreferredSize() const override;
  // Columns and rows for `count` children at the group's current width/height.
  std::pair<int, int> GridShape(int count) const;
  void Deserialize(const nlohmann::json& fields) override;
};

// Sizes its rectangle to the preferred size of what is on it (a group, a
// text, an image's sprite) on each axis that is switched on.
class ContentSizeFitter : public Behaviour {
 public:
  // A layout gives the number: 0 or 1 (any other is logged and leaves the axis as it is).
  enum class Fit { Unconstrained = 0, PreferredSize = 1 };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;
  void Fit();
  void LateUpdate() override;
  void Deserialize(const nlohmann::json& fields) override;
};

class LayoutRebuilder {
 public:
  // Lays out the subtree at `root` now: fitters from the leaves up, then
  // groups from the top down.
  static void Rebuild(RectTransform* root);
  // The preferred size of an object's rectangle for layout purposes.
  static Vector2 PreferredSizeOf(const RectTransform* rect);
};

}  // namespace engine
