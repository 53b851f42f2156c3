#pragma once
// The UI tree in drawing order, shared by the renderer and the pointer
// raycast so that what is drawn on top is what a touch hits first. Canvases
// that sort on their own (root canvases and nested ones with override
// sorting) go by sorting order, ties by their order in the hierarchy; inside
// a canvas, graphics go depth first.
#include <optional>
#include <vector>

#include "engine/Transform.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class InvertedMask;

struct UiEntry {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;          // the sorting canvas it draws in
  float alpha = 1;                   // canvas groups above it
  std::optional<Rect> clip;          // masks above it (screen)
  bool blocksRaycasts = true;        // canvas groups above it
  bool raycastable = false;          // its canvas has a raycaster
  const InvertedMask* hole = nullptr;  // the graphic is a cover with a hole
  bool visible = true;               // false for a mask that hides its own graphic
};

// A canvas that sorts on its own, and whether a raycaster serves it.
struct SortingCanvas {
  Canvas* canvas = nullptr;
  bool raycastable = false;
};

class UiTree {
 public:
  // Fits root canvases to the screen, then lists every active, enabled graphic
  // in drawing order. With `only`, just that object's subtree.
  static std::vector<UiEntry> Collect(const GameObject* only = nullptr);
  // Fits every root canvas to the screen (the first step of `Collect`).
  static void FitRootCanvases();
  // The canvases that sort on their own, in drawing order (fits nothing).
  static std::vector<SortingCanvas> SortingCanvases();
  // Appends the entries of `go`'s subtree as the walk of its sorting canvas
  // `canvas` lists them, for the raycast: what the canvas groups and masks
  // above give (alpha, clip, blocking) is left at its defaults, since the
  // raycast reads it at each touch.
  static void CollectTargets(const GameObject* go, Canvas* canvas, std::vector<UiEntry>& out);
};

}  // namespace engine
