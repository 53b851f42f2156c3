#pragma once
// An orthographic camera: what part of the world the screen shows. Sprite
// renderers and camera-space canvases are seen through one; overlay canvases
// need none. Screen points are pixels from the bottom-left corner, y up.
#include <array>
#include <span>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawnState.h"

namespace engine {

// A plane: points p with Dot(normal, p) + distance >= 0 lie on its inner side.
struct Plane {
  Vector3 normal{0, 0, 1};
  float distance = 0;
};

// An axis-aligned box in world space.
struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  // half the size
  Vector3 Min() const { return {center.x - extents.x, center.y - extents.y, center.z - extents.z}; }
  Vector3 Max() const { return {center.x + extents.x, center.y + extents.y, center.z + extents.z}; }
};

// Left, right, bottom, top, near, far; normals point into the view.
using FrustumPlanes = std::array<Plane, 6>;

// True when the box is at least partly on the inner side of every plane
// (always, for no planes).
bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);

namespace detail {
// Lists every camera that exists, so that Camera::Main need not walk the tree
// to find them (a copy is listed too; an assignment keeps both listings).
class CameraListing {
 protected:
  CameraListing();
  CameraListing(const CameraListing&);
  CameraListing& operator=(const CameraListing&) { return *this; }
  ~CameraListing();
};
}  // namespace detail

class Camera : public Behaviour, public DrawnState, private detail::CameraListing {
  friend class detail::CameraListing;

 public:
  void AddDrawnState(StateHash& hash) const override;
  // Half the height of the view, in world units.
  float orthographicSize = 5;
  float depth = 0;
  // The view's depth range, in world units along +z from the camera.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // The size in pixels of the off-screen picture this camera draws into
  // (Renderer::RenderCamera); 0 by 0: it draws to the screen.
  int targetWidth = 0;
  int targetHeight = 0;
  // The view is the screen, one world unit a pixel: the size and the x and y
  // of the centre follow the pixel size at every use (the transform's z
  // stays), so world space is screen space, as for an overlay canvas. The UI
  // root's camera is one.
  bool screenPixels = false;

  // The camera tagged "MainCamera", else the first active one; null without any.
  static Camera* Main();

  Vector2 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  // The pixel size of what it draws into: its target, else the screen.
  int PixelWidth() const;
  int PixelHeight() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;
  // The planes bounding what the camera sees now (screen aspect, own position;
  // the camera looks along +z unrotated).
  FrustumPlanes CalculateFrustumPlanes() const;

  void Deserialize(const nlohmann::json& fields) override;

 private:
  // The centre and half height of the view, in world units.
  Vector3 ViewCentre() const;
  float ViewHalfHeight() const;
};

}  // namespace engine
