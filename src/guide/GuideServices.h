#pragma once
// Puts the tutorials and guides behind the seams that the level windows, the
// world map, the restaurant window and the start panel ask: one provider per
// seam, each forwarding to the step guide (WorldGuideManager), the guiders and
// the in-level tutorial (GameGuideManager, the idle hints). Install once at
// start-up; a test that needs the guides calls it itself. Main thread only.
namespace Corvane {

struct GuideServices {
  // Installs every provider (again after a world reset: harmless).
  static void Install();
  // Restores the seams' defaults.
  static void Uninstall();
};

}  // namespace Corvane
