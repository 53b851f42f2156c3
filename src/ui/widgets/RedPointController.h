#pragma once
// The badge widget on a button's red dot: follows one key of the badge tree,
// shows its object while the key's value is above 0 and, with a number text,
// shows the value. It binds on its first frame and keeps listening while
// hidden, which is how a hidden badge comes back. An unknown key leaves the
// widget unbound: it never shows or hides itself.
#include <cstdint>
#include <string>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Corvane {
class RedPointConfig;
}
namespace engine {
class Text;
}
class BaseEvent;

class RedPointController : public engine::Behaviour {
 public:
  std::string RedPointKey;
  engine::Ref<engine::Text> NumText;
  int32_t Index = 0;
  Corvane::RedPointConfig* Cfg = nullptr;  // owned by the badge tree, which never removes nodes

  void SetData(std::string redPointKey, engine::Text* numText = nullptr);
  bool Bound() const { return Cfg != nullptr; }

  void Start() override;
  void OnDestroy() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  void OnRedPoint(BaseEvent& e);
  EventListenerToken token_ = 0;
};
