/*
 * Fits root canvases to the screen, maps points between the screen and a canvas's world, and
 * combines group settings up the tree. LateUpdate fits again only when FitStillHolds finds a
 * difference from the key that KeepFit stored after the last fit. That key has two parts:
 * settings, compared on each check, and transform values, read again only once the write count and
 * the chain stamps have moved.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiJson.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);
ENGINE_REGISTER_COMPONENT(CanvasScaler);
ENGINE_REGISTER_COMPONENT(CanvasGroup);
ENGINE_REGISTER_COMPONENT(GraphicRaycaster);

namespace {
// The search starts at the object above, so a canvas does not find itself.
Canvas* ParentCanvas(const Canvas* c) {
  GameObject* p = c->gameObject()->Parent();
  return p ? p->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::IsRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::SortingRoot() {
  // An overriding canvas ends the climb, this one included. Without one the climb ends at the
  // root, whatever its flag says.
  Canvas* c = this;
  while (!c->overrideSorting) {
    Canvas* parent = ParentCanvas(c);
    if (!parent) break;
    c = parent;
  }
  return c;
}

Canvas* Canvas::RootCanvas() {
  Canvas* c = this;
  while (Canvas* parent = ParentCanvas(c)) c = parent;
  return c;
}

float Canvas::ScaleFactor() const {
  // A nested canvas already gets its root's scale through the transforms above it; a second factor
  // here would count it twice.
  if (!IsRootCanvas() || renderMode == CanvasRenderMode::World) return 1;
  if (auto* scaler = gameObject()->GetComponent<CanvasScaler>()) return scaler->ComputeScale();
  return 1;
}

Camera* Canvas::EffectiveCamera() {
  // The root's mode and camera decide; those set on a nested canvas are not looked at.
  Canvas* root = RootCanvas();
  if (root->renderMode == CanvasRenderMode::Overlay) return nullptr;
  return root->worldCamera.Get();
}

Vector2 Canvas::WorldToScreen(Vector3 world) {
  if (Camera* cam = EffectiveCamera()) return cam->WorldToScreenPoint(world);
  return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) {
  if (Camera* cam = EffectiveCamera()) return cam->ScreenToWorldPoint(screen);
  return {screen.x, screen.y, 0};
}

void Canvas::FitToScreen() {
  if (!gameObject() || renderMode == CanvasRenderMode::World || !IsRootCanvas()) return;
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return;
  ++fits_;
  // The floor keeps the divisions below finite when the scale is tiny.
  float scale = std::max(1e-4f, ScaleFactor());
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->pivot = {0.5f, 0.5f};
  // Size and scale cancel out to the screen. With a 540x960 screen and scale 0.5 the rectangle is
  // 1080x1920 units, and the local scale of 0.5 brings it back to 540x960.
  rt->sizeDelta = {w / scale, h / scale};
  Camera* cam = renderMode == CanvasRenderMode::Camera ? worldCamera.Get() : nullptr;
  if (cam) {
    // Span the camera's view, in front of it.
    float unitsPerPixel = 1.f / cam->PixelsPerUnit();
    Vector3 c = cam->transform()->Position();
    // The width in world units becomes w / PixelsPerUnit: 1000 pixels at 100 pixels per unit span
    // 10 units, whatever the scale factor is.
    rt->SetLocalScale({scale * unitsPerPixel, scale * unitsPerPixel, scale * unitsPerPixel});
    rt->SetPosition({c.x, c.y, c.z + planeDistance});
  } else {
    rt->SetLocalScale({scale, scale, scale});
    rt->SetPosition({w / 2, h / 2, 0});
  }
}

const Canvas::TreeSeen& Canvas::SeenInTree() const {
  const std::uint64_t tree = TreeGeneration();
  if (treeSeen_.tree != tree) {
    treeSeen_.scaler = gameObject()->GetComponent<CanvasScaler>();
    treeSeen_.rect = gameObject()->rectTransform();
    treeSeen_.tree = tree;
  }
  return treeSeen_;
}

Canvas::FitSettings Canvas::ReadFitSettings(const TreeSeen& seen) const {
  FitSettings k;
  k.tree = seen.tree;
  k.screenWidth = Screen::Width();
  k.screenHeight = Screen::Height();
  k.renderMode = renderMode;
  k.planeDistance = planeDistance;
  if (const CanvasScaler* scaler = seen.scaler.Get()) {
    // The address is part of the key, so replacing the scaler by another with equal values still
    // causes a fit.
    k.scaler = scaler;
    k.scalerMode = static_cast<int>(scaler->mode);
    k.referenceResolution = scaler->referenceResolution;
    k.match = scaler->match;
    k.scaleFactor = scaler->scaleFactor;
  }
  if (renderMode == CanvasRenderMode::Camera)
    if (const Camera* cam = worldCamera.Get()) {
      k.camera = cam;
      k.pixelsPerUnit = cam->PixelsPerUnit();
    }
  return k;
}

Canvas::FitPlace Canvas::ReadFitPlace(const TreeSeen& seen) const {
  FitPlace k;
  if (renderMode == CanvasRenderMode::Camera)
    if (const Camera* cam = worldCamera.Get()) k.cameraPosition = cam->transform()->Position();
  if (const RectTransform* rt = seen.rect.Get()) {
    k.anchorMin = rt->anchorMin;
    k.anchorMax = rt->anchorMax;
    k.pivot = rt->pivot;
    k.anchoredPosition = rt->anchoredPosition;
    k.sizeDelta = rt->sizeDelta;
    k.localScale = rt->LocalScale();
    k.localZ = rt->Transform::LocalPosition().z;  // a rectangle keeps its depth as is
    // Without a parent the local values above already fix the position, so the world position
    // stays at its default and costs nothing.
    if (gameObject()->Parent()) k.worldPosition = rt->Position();
  }
  return k;
}

Canvas::PlaceStamps Canvas::ReadPlaceStamps(const TreeSeen& seen) const {
  PlaceStamps k;
  if (const RectTransform* rt = seen.rect.Get()) k.rect = rt->ChainStamp();
  if (renderMode == CanvasRenderMode::Camera)
    if (const Camera* cam = worldCamera.Get()) k.camera = cam->transform()->ChainStamp();
  return k;
}

bool Canvas::FitStillHolds() {
  const TreeSeen& seen = SeenInTree();
  if (!SameKey(ReadFitSettings(seen), fittedSettings_, fittedSettingsHaveNaN_)) return false;
  // Every transform value the place holds (the camera's and this object's
  // world positions included) can change only with a transform write, and
  // only with a change of their chains' stamps.
  if (placeMatchedAt_ == detail::transformWrites) return true;
  const PlaceStamps stamps = ReadPlaceStamps(seen);
  // A kept place holding a NaN is compared (and fails) each frame.
  if (stamps != fittedStamps_ || fittedPlaceHasNaN_) {
    // Stamps can move while the values end up equal, as when something is moved and put back. The
    // new stamps are then adopted, so the next check is cheap again.
    if (!SameKey(ReadFitPlace(seen), fittedPlace_, fittedPlaceHasNaN_)) return false;
    fittedStamps_ = stamps;
  }
  placeMatchedAt_ = detail::transformWrites;
  return true;
}

void Canvas::KeepFit() {
  const TreeSeen& seen = SeenInTree();
  fittedSettings_ = ReadFitSettings(seen);
  fittedPlace_ = ReadFitPlace(seen);
  fittedStamps_ = ReadPlaceStamps(seen);
  // A key holding a NaN never matches, so it is compared (and fitted) again
  // each frame.
  fittedSettingsHaveNaN_ = !(fittedSettings_ == fittedSettings_);
  fittedPlaceHasNaN_ = !(fittedPlace_ == fittedPlace_);
  placeMatchedAt_ = fittedPlaceHasNaN_ ? 0 : detail::transformWrites;
}

void Canvas::LateUpdate() {
  if (!gameObject()) return;
  if (gameObject()->Parent()) {
    // A nested canvas is not fitted, and it stays nested until the tree changes.
    const std::uint64_t tree = TreeGeneration();
    if (nestedTree_ != tree) {
      nested_ = ParentCanvas(this) != nullptr;
      nestedTree_ = tree;
    }
    if (nested_) {
      // Forgetting the fit makes a canvas that later becomes a root fit itself on its next
      // LateUpdate.
      hasFitted_ = false;
      return;
    }
  }
  if (hasFitted_ && FitStillHolds()) return;
  FitToScreen();
  // Must follow the fit: the key holds the values the fit wrote, and a key taken before it would
  // differ on the next frame and cause a needless second fit.
  KeepFit();
  hasFitted_ = true;
}

void Canvas::Deserialize(const nlohmann::json& f) {
  uijson::ReadEnum(f, "renderMode", renderMode, 3);
  uijson::Read(f, "sortingOrder", sortingOrder);
  uijson::Read(f, "sortingLayerName", sortingLayerName);
  uijson::Read(f, "overrideSorting", overrideSorting);
  uijson::Read(f, "planeDistance", planeDistance);
}

float CanvasScaler::ComputeScale() const {
  if (mode == Mode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float w = static_cast<float>(Screen::Width()) / referenceResolution.x;
  float h = static_cast<float>(Screen::Height()) / referenceResolution.y;
  // Guards the logarithms below, which have no finite value at zero.
  if (w <= 0 || h <= 0) return 1;
  float t = std::clamp(match, 0.f, 1.f);
  // The blend makes opposite ratios cancel. With w = 2, h = 0.5 and match 0.5 the exponent is 0.5
  // * 1 + 0.5 * -1 = 0, so the scale is 1; a plain average would give 1.25.
  return std::pow(2.f, (1 - t) * std::log2(w) + t * std::log2(h));
}

void CanvasScaler::Deserialize(const nlohmann::json& f) {
  uijson::ReadEnum(f, "mode", mode, 2);
  uijson::Read(f, "referenceResolution", referenceResolution);
  uijson::Read(f, "match", match);
  uijson::Read(f, "scaleFactor", scaleFactor);
}

namespace {
template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
  // Visits enabled groups from the object upwards until the visitor returns false. A group that
  // ignores its parents stops the climb only after the other groups on its own object were
  // visited; a disabled group is passed over together with that flag.
  for (const GameObject* o = go; o; o = o->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (!visit(*g)) return;
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
  float a = 1;
  // A group of alpha 0.5 under one of 0.8 gives 0.4; no group at all gives 1.
  ForEachGroup(go, [&](CanvasGroup& g) { a *= g.alpha; return true; });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
  bool on = true;
  // Returning the result so far ends the walk at the first group that says no.
  ForEachGroup(go, [&](CanvasGroup& g) { on = on && g.interactable; return on; });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
  bool on = true;
  ForEachGroup(go, [&](CanvasGroup& g) { on = on && g.blocksRaycasts; return on; });
  return on;
}

void CanvasGroup::Deserialize(const nlohmann::json& f) {
  uijson::Read(f, "alpha", alpha);
  uijson::Read(f, "interactable", interactable);
  uijson::Read(f, "blocksRaycasts", blocksRaycasts);
  uijson::Read(f, "ignoreParentGroups", ignoreParentGroups);
}

void Canvas::AddDrawnState(StateHash& hash) const {
  hash.Add(static_cast<int>(renderMode));
  hash.Add(sortingOrder);
  hash.Add(std::string_view(sortingLayerName));
  hash.Add(overrideSorting);
  // Hashed by address: another camera changes the hash, a move of the same camera does not.
  hash.Add(static_cast<const void*>(worldCamera.Get()));
  hash.Add(planeDistance);
}

void CanvasScaler::AddDrawnState(StateHash& hash) const {
  hash.Add(static_cast<int>(mode));
  hash.Add(referenceResolution);
  hash.Add(match);
  hash.Add(scaleFactor);
}

void CanvasGroup::AddDrawnState(StateHash& hash) const {
  // The two input flags are left out, as AlphaOf does not read them.
  hash.Add(alpha);
  hash.Add(ignoreParentGroups);
}

}  // namespace engine
