/*
 * Turns clicks on a button into named calls on the components around it. Awake hooks a listener
 * onto the button beside this component, the listener leads to Run, and Run climbs from the
 * button's object through its parents until something takes each name. OnDestroy unhooks the
 * listener.
 */
#include "engine/ui/ButtonCalls.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ButtonCalls);

void ButtonCalls::Deserialize(const nlohmann::json& fields) {
  Behaviour::Deserialize(fields);
  calls.clear();
  if (auto it = fields.find("calls"); it != fields.end() && it->is_array())
    for (const auto& name : *it)
      if (name.is_string()) calls.push_back(name.get<std::string>());
}

void ButtonCalls::Awake() {
  button_ = gameObject()->GetComponent<Button>();
  if (!button_) {
    Debug::LogWarning("ButtonCalls on '" + gameObject()->Name() + "' has no button beside it");
    return;
  }
  // The listener keeps a handle, not a bare this, so a click that outlives the component finds
  // null.
  Ref<ButtonCalls> self(this);
  listener_ = button_->onClick.Add([self] {
    if (ButtonCalls* c = self.Get()) c->Run();
  });
}

void ButtonCalls::OnDestroy() {
  if (Button* b = button_.Get()) b->onClick.Remove(listener_);
}

void ButtonCalls::Run() {
  // Copied: a call may destroy the button or this component.
  const std::vector<std::string> names = calls;
  Ref<GameObject> from(gameObject());
  for (const std::string& name : names) {
    bool taken = false;
    for (Transform* t = from ? from->transform() : nullptr; t && !taken; t = t->Parent()) {
      // Copied: a call may add or remove components.
      const auto components = t->gameObject()->Components();
      for (const auto& c : components) {
        auto* target = dynamic_cast<LayoutCallTarget*>(c.get());
        // The copied list can still hold a component that an earlier call on this object
        // destroyed, hence the test before asking it.
        if (target && !c->IsDestroyed() && target->OnLayoutCall(name)) {
          taken = true;
          break;
        }
      }
    }
    if (!taken) Debug::LogWarning("button call '" + name + "' has no receiver above its button");
  }
}

}  // namespace engine
