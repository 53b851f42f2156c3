/*
 * Keeps a hook running at every world reset: each run calls it, then registers the same shared
 * copy again.
 */
#include "engine/EveryReset.h"

#include <memory>
#include <utility>

#include "engine/World.h"

namespace engine {
namespace {

void AddAgain(std::shared_ptr<const std::function<void()>> hook) {
  World::AddResetHook([hook] {
    (*hook)();
    AddAgain(hook);
  });
}

}  // namespace

void AddEveryResetHook(std::function<void()> hook) {
  AddAgain(std::make_shared<const std::function<void()>>(std::move(hook)));
}

}  // namespace engine
