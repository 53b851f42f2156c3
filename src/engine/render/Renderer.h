#pragma once
// Turns the world into pixels, off-screen, with SDL's software renderer: the
// level's sprite renderers, then the UI tree in sorting order. Nothing is set
// up until the first frame is asked for, so a headless run that never draws
// pays nothing.
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;

class Renderer {
 public:
  // The draw list of the current frame (with `only`: that object's subtree).
  static void BuildDrawList(DrawList& out, const GameObject* only = nullptr);
  // Draws a list onto a cleared picture of `width` x `height` pixels.
  static bool Rasterize(const DrawList& list, int width, int height, PixelImage& out);
  // Both at the screen's size.
  static bool DrawFrame(PixelImage& out, const GameObject* only = nullptr);
  // Drops cached textures and fonts (also on a world reset).
  static void Reset();
};

}  // namespace engine
