/*
 * Queues slash paths with a callback each, then looks them up from one object and hands what it
 * finds to the callbacks.
 */
#include "engine/ui/LayoutLinks.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void LayoutLinks::Read(const nlohmann::json& f, const char* key, std::function<void(GameObject*)> bind) {
  auto it = f.find(key);
  if (it == f.end() || !it->is_string()) return;
  pending_.push_back({key, it->get<std::string>(), std::move(bind)});
}

void LayoutLinks::Resolve(GameObject* self) {
  // The list is moved out first, so a callback may read new links without disturbing the loop.
  auto pending = std::move(pending_);
  pending_.clear();
  for (Pending& p : pending) {
    GameObject* target = p.path.empty() || p.path == "." ? self : self->Find(p.path);
    if (!target) {
      Debug::LogWarning("layout link '" + p.key + "' of " + self->Name() + ": nothing at '" + p.path + "'");
      continue;
    }
    p.bind(target);
  }
}

}  // namespace engine
