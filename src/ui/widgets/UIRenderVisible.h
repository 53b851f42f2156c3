#pragma once
// Switches a heavy child off while its object's 2D box is outside the UI
// camera's view (the planes the UI root keeps), checking once per frame.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/LayoutLinks.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

class UIRenderVisible : public engine::Behaviour {
 public:
  bool openAABB = false;  // checking is on
  engine::Ref<engine::BoxCollider2D> box;
  // The child switched on and off; the child "RenderNode" when none is set.
  engine::Ref<engine::GameObject> firstChild;

  // Shows the child at once and pauses checking for 5 seconds.
  void ForceActive();

  void Awake() override;
  void Start() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  engine::Routine CheckRoutine();
  engine::Routine ResumeLater();
  engine::RoutineHandle check_;
  engine::RoutineHandle resume_;
  engine::LayoutLinks links_;
};
