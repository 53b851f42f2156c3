#pragma once
// Canvases root the UI tree. A root canvas sizes its rectangle to the screen
// (divided by its scale factor) so that its children lay out against the
// screen; nested canvases with override sorting draw and take touches in
// their own sorting order, others belong to their parent canvas. A canvas
// group fades and blocks a whole subtree.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/DrawnState.h"

namespace engine {

class Camera;
class CanvasScaler;

enum class CanvasRenderMode { Overlay = 0, Camera = 1, World = 2 };

class Canvas : public Behaviour, public DrawnState {
 public:
  void AddDrawnState(StateHash& hash) const override;
  CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  bool overrideSorting = false;  // nested canvases only
  Ref<Camera> worldCamera;       // Camera and World modes
  float planeDistance = 100;

  bool IsRootCanvas() const;
  // The canvas whose sorting order this one draws in (itself when root or overriding).
  Canvas* SortingRoot();
  Canvas* RootCanvas();
  // The scale factor from a scaler on a root canvas, else 1.
  float ScaleFactor() const;
  // The camera that maps this canvas to the screen (null for overlay).
  Camera* EffectiveCamera();
  // Screen pixels (origin bottom-left) to and from this canvas's world space.
  Vector2 WorldToScreen(Vector3 world);
  Vector3 ScreenToWorld(Vector2 screen);

  // Fits a root canvas to the screen now (also done at the end of every
  // frame in which the screen, the canvas, its scaler or camera, its place in
  // the tree or what the fit wrote changed).
  void FitToScreen();
  // How many fits were done (FitToScreen calls that fitted), for diagnostics.
  std::uint64_t FitCount() const { return fits_; }

  void Awake() override { FitToScreen(); }
  void OnEnable() override { FitToScreen(); }
  void LateUpdate() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  // The scaler beside this canvas and its rectangle, looked up again only
  // once the tree changed (a scaler or transform comes, goes or is destroyed
  // only with a change of the tree; the handles read null for one destroyed
  // all the same).
  struct TreeSeen {
    TreeSeen() = default;
    TreeSeen(const TreeSeen&) {}  // a copy looks its own up
    TreeSeen& operator=(const TreeSeen&) = delete;
    Ref<CanvasScaler> scaler;
    Ref<RectTransform> rect;
    std::uint64_t tree = ~std::uint64_t{0};
  };
  const TreeSeen& SeenInTree() const;
  mutable TreeSeen treeSeen_;
  // Everything a fit reads and writes, as it was after the last fit: first
  // what lives outside the transforms (cheap to read), then the transform
  // values, read again only once the stamps of their chains moved.
  // Without padding (pointers and counts first, then four-byte fields), so
  // that its bits can be compared as a whole.
  struct FitSettings {
    std::uint64_t tree = 0;
    const void* scaler = nullptr;
    const void* camera = nullptr;
    int screenWidth = 0, screenHeight = 0;
    CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
    float planeDistance = 0;
    int scalerMode = 0;
    Vector2 referenceResolution;
    float match = 0, scaleFactor = 0;
    float pixelsPerUnit = 0;
    bool operator==(const FitSettings&) const = default;
  };
  static_assert(sizeof(FitSettings) == 3 * 8 + 10 * 4, "no padding");
  struct FitPlace {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector3 localScale;
    float localZ = 0;
    Vector3 cameraPosition;
    Vector3 worldPosition;  // under another object, whose moves it follows
    bool operator==(const FitPlace&) const = default;
  };
  FitSettings ReadFitSettings(const TreeSeen& seen) const;
  FitPlace ReadFitPlace(const TreeSeen& seen) const;
  // The chain stamps of the transforms the place is read from (this
  // rectangle's and the camera's, 0 for none): while they stay the same, so
  // does every value of the place.
  struct PlaceStamps {
    std::uint64_t rect = 0, camera = 0;
    bool operator==(const PlaceStamps&) const = default;
  };
  PlaceStamps ReadPlaceStamps(const TreeSeen& seen) const;
  // As `==` on the values, asking first whether all the bits are the same
  // (they are the same values unless one is a NaN; other bits can still be
  // equal values, 0 and -0).
  template <class Key>
  static bool SameKey(const Key& now, const Key& kept, bool keptHasNaN) {
    if (!keptHasNaN && detail::SameFloatBits(now, kept)) return true;
    return now == kept;
  }
  // Whether nothing the last fit read or wrote changed since.
  bool FitStillHolds();
  // Takes what the fit just read and wrote as the key to compare with.
  void KeepFit();
  FitSettings fittedSettings_;
  FitPlace fittedPlace_;
  // The count of transform writes at which `fittedPlace_` was last known to
  // match; 0: compare again. While no transform is written it still matches.
  std::uint64_t placeMatchedAt_ = 0;
  PlaceStamps fittedStamps_;
  // A key holding a NaN matches nothing, not even its own bits.
  bool fittedSettingsHaveNaN_ = false, fittedPlaceHasNaN_ = false;
  std::uint64_t fits_ = 0;
  bool hasFitted_ = false;
  // Whether a parent canvas holds this one, as of the tree generation beside it.
  bool nested_ = false;
  std::uint64_t nestedTree_ = ~std::uint64_t{0};
};

// Scales a root canvas so that a layout made for `referenceResolution` fits:
// with `match` 0 the width decides, with 1 the height, between them a blend in
// log space.
class CanvasScaler : public Behaviour, public DrawnState {
 public:
  void AddDrawnState(StateHash& hash) const override;
  enum class Mode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  Mode mode = Mode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  float match = 0;
  float scaleFactor = 1;  // ConstantPixelSize

  float ComputeScale() const;
  void Deserialize(const nlohmann::json& fields) override;
};

// Alpha, interactivity and touch blocking for a subtree. Alpha multiplies
// down the tree; a group with alpha 0 that blocks raycasts still blocks.
class CanvasGroup : public Behaviour, public DrawnState {
 public:
  void AddDrawnState(StateHash& hash) const override;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Combined over this object's groups and its ancestors'.
  static float AlphaOf(const GameObject* go);
  static bool InteractableAt(const GameObject* go);
  static bool BlocksRaycastsAt(const GameObject* go);

  void Deserialize(const nlohmann::json& fields) override;
};

// Lets the pointer hit the graphics of its canvas (and of nested canvases
// without a raycaster of their own). A canvas without one takes no touches.
class GraphicRaycaster : public Behaviour {
 public:
  // Graphics seen from behind (turned over) are not hit when set.
  bool ignoreReversedGraphics = true;
};

}  // namespace engine
