#pragma once
// A level event's quick-play button in the lobby's quick-play slot (the lobby
// window's "__HalloweenButtonGroup" node): a tap opens the event's start
// window. Each creation empties the slot first, whichever event's button it
// held, so one button is left: with several level events running, the one
// created last. Once the event closes the button hides for good. The event names its model,
// layout and tap in a traits type: Model, kLayout, OnClick().
// Main thread only.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace activityui {
// Empties the lobby's quick-play slot and instantiates `layout` in it; none
// (the slot untouched) without a lobby window, or an error logged when the
// layout does not load.
engine::GameObject* FillQuickPlaySlot(const char* layout);
// The lobby's quick-play slot, or none without a lobby window.
engine::Transform* QuickPlaySlot();
}  // namespace activityui

template <class T, class Self>
class LobbyQuickPlayButton : public engine::Behaviour {
 public:
  // The button in the slot while the event is open; else none (the slot untouched).
  static Self* CreateButton() {
    if (!T::Model::Instance()->IsActivityOpened()) return nullptr;
    engine::GameObject* go = activityui::FillQuickPlaySlot(T::kLayout);
    if (!go) return nullptr;
    return go->template GetOrAddComponent<Self>();
  }
  void Awake() override {
    engine::Ref<Self> me = static_cast<Self*>(this);
    engine::Button* button = gameObject()->template GetComponent<engine::Button>();
    if (!button)
      if (engine::Transform* child = transform()->ChildCount() > 0 ? transform()->GetChild(0) : nullptr)
        button = child->gameObject()->template GetComponent<engine::Button>();
    if (button) button->onClick.Add([me] {
        if (me) me->OnClick();
      });
  }
  void Update() override {
    if (!T::Model::Instance()->IsActivityOpened()) gameObject()->SetActive(false);
  }
  void OnClick() { T::OnClick(); }
};

}  // namespace Corvane
