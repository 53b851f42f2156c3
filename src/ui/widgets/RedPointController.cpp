/*
 * Keeps a badge in step with one node of the badge tree. Start looks the key up, subscribes to
 * "REDPOINT" and sets the first visibility; later events lead back to the tree for the current
 * value, and OnDestroy ends the subscription.
 */
#include "ui/widgets/RedPointController.h"

#include <nlohmann/json.hpp>

#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "app/RedPointConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/Object.h"

ENGINE_REGISTER_COMPONENT(RedPointController);

// Call it before Start, which looks up the key and takes its index.
void RedPointController::SetData(std::string redPointKey, engine::Text* numText) {
  RedPointKey = std::move(redPointKey);
  NumText = numText;
}

void RedPointController::Deserialize(const nlohmann::json& fields) {
  Behaviour::Deserialize(fields);
  if (auto it = fields.find("RedPointKey"); it != fields.end() && it->is_string()) RedPointKey = it->get<std::string>();
}

void RedPointController::Start() {
  RedPointCenter* center = RedPointCenter::Instance();
  Cfg = center->FindKey(RedPointKey);
  if (!Cfg) return;
  Index = Cfg->Index;
  engine::Ref<RedPointController> self(this);
  token_ = EventDispatcher::Instance()->AddEventListener("REDPOINT", [self](BaseEvent& e) {
    if (RedPointController* c = self.Get()) c->OnRedPoint(e);
  });
  gameObject()->SetActive(center->Get(RedPointKey) > 0);
}

void RedPointController::OnRedPoint(BaseEvent& e) {
  auto* badge = dynamic_cast<RedPointEvent*>(&e);
  // All badges share one event name, so those meant for other nodes are filtered out by index.
  if (!badge || badge->Index != Index || !Cfg) return;
  // The node's value now, not the one the event carried.
  int32_t value = RedPointCenter::Instance()->Get(RedPointKey);
  gameObject()->SetActive(value > 0);
  if (value > 0)
    if (engine::Text* t = NumText.Get()) t->SetText(std::to_string(value));
}

void RedPointController::OnDestroy() {
  // A zero token means nothing was subscribed. HasInstance keeps teardown from asking for a
  // dispatcher that no longer exists.
  if (token_ != 0 && EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener("REDPOINT", token_);
  token_ = 0;
}
