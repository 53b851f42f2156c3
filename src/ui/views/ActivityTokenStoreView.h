#pragma once
// Binding of the token store window's layout (its path comes from the event's settings).
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class ActivityTokenStoreView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> Root;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::GameObject> AddButton;
  engine::Ref<engine::Image> MapleleavesIcon;
  engine::Ref<LocalizeText> QuantityText;
  engine::Ref<engine::Animator> Mapleleaves;
  engine::Ref<LocalizeText> TimerText;
  engine::Ref<engine::ScrollRect> ScrollView;
  engine::Ref<engine::Transform> Content;

  ActivityTokenStoreView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
