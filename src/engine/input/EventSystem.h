#pragma once
// Turns the frame's pointer samples into pointer events on the UI: raycast at
// the point (top-most canvas by sorting order first, then what draws last),
// then down, up, click, enter/exit, drag begin/drag/end and long press to the
// components that handle them. Switched off (disabled), it delivers nothing;
// the game does that to block input during animations.
//
// A hit object with an enabled `TouchPassThrough` also hands the touch to
// what lies below it.
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastHit {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
};

class EventSystem : public Behaviour {
 public:
  float dragThreshold = 10;      // pixels before a press becomes a drag
  float longPressSeconds = 0.5f; // unscaled

  // The first enabled event system, or null.
  static EventSystem* Current();
  // Hits at a screen point, top-most first (no event system needed).
  static std::vector<RaycastHit> RaycastAll(Vector2 screen);
  // The same into a caller's list (cleared first), which keeps its storage between calls.
  static void RaycastAll(Vector2 screen, std::vector<RaycastHit>& found);
  // Whether a pointer is over a UI graphic that takes touches.
  static bool IsPointerOverUi(Vector2 screen);

  // The press state of a pointer (null when it is not down).
  const PointerEventData* Pointer(int id) const;

  void Update() override;
  void OnDisable() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  void Press(PointerEventData& e);
  void Move(PointerEventData& e);
  void Release(PointerEventData& e);
  void UpdateEnter(PointerEventData& e, GameObject* over);
  std::map<int, PointerEventData> pointers_;
  std::map<int, std::vector<Ref<GameObject>>> passOn_;
};

// Marks an object whose touches also reach what lies below it.
class TouchPassThrough : public Behaviour {};

}  // namespace engine
