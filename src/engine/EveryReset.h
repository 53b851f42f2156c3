#pragma once
// A world reset runs its hooks once and drops them. State that lives for the
// process but must start afresh in every world (a new boot, the next test)
// hooks through here: the hook adds itself again each time it runs.
#include <functional>

namespace engine {

void AddEveryResetHook(std::function<void()> hook);

}  // namespace engine
