/*
 * Each builder makes an object and sets its rectangle from a placement value, so a test can lay
 * out a screen with one call per object. MakeImage goes through MakeRect, while MakeCanvas makes
 * its own object and calls FitToScreen last. That is why SetUp sets the 400 by 300 resolution
 * before a test body can make a canvas. Tap only queues input and then steps a frame, so it relies
 * on the EventSystem object that SetUp has made.
 */
#pragma once
// A small screen with a canvas and an event system, and helpers that build
// rectangles and tap the screen through frames.
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "support/engine/WorldTest.h"

namespace uitest {

using namespace engine;
using engine::Color;  // not the interface's colour of app/EColor.h

struct RectPlacement {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};
};

inline GameObject* MakeRect(const std::string& name, GameObject* parent, const RectPlacement& place) {
  GameObject* go = GameObject::Create(name, parent, true);
  RectTransform* rt = go->rectTransform();
  rt->anchorMin = place.anchorMin;
  rt->anchorMax = place.anchorMax;
  rt->pivot = place.pivot;
  rt->anchoredPosition = place.position;
  rt->sizeDelta = place.size;
  return go;
}

// The inset is taken off on both sides, hence the factor of minus two: an inset of {10, 5} gives a
// sizeDelta of {-20, -10}, which leaves 380 by 290 inside a 400 by 300 parent.
inline RectPlacement Stretch(Vector2 inset = {0, 0}) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset.x, -2 * inset.y}}; }
inline RectPlacement Centered(Vector2 position, Vector2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }

inline Image* MakeImage(const std::string& name, GameObject* parent, const RectPlacement& place, Color color) {
  Image* img = MakeRect(name, parent, place)->AddComponent<Image>();
  img->color = color;
  return img;
}

inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true,
                          GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent, true);
  Canvas* c = go->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  // A nested canvas gets the anchors of its whole parent and no extra size; without a parent there
  // is nothing to stretch over.
  if (parent) {
    go->rectTransform()->anchorMin = {0, 0};
    go->rectTransform()->anchorMax = {1, 1};
    go->rectTransform()->sizeDelta = {0, 0};
  }
  if (raycaster) go->AddComponent<GraphicRaycaster>();
  c->FitToScreen();
  return c;
}

class UiTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Screen::SetResolution(400, 300);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  // Down and up at a point in one frame, then a frame for the event system.
  static void Tap(Vector2 at) {
    Input::InjectTap(at);
    Step();
  }
  static GameObject* TopHit(Vector2 at) {
    // The first hit counts as the top one; a point that hits nothing gives null.
    auto hits = EventSystem::RaycastAll(at);
    return hits.empty() ? nullptr : hits.front().gameObject;
  }
};

}  // namespace uitest
