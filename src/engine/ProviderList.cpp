#include "engine/ProviderList.h"

namespace engine {
namespace {

// Whether the provider member running in the innermost AnswerScope declined.
thread_local bool tDeclined = false;

}  // namespace

void DeclineAnswer() { tDeclined = true; }

AnswerScope::AnswerScope() : outer_(tDeclined) { tDeclined = false; }
AnswerScope::~AnswerScope() { tDeclined = outer_; }
bool AnswerScope::Answered() const { return !tDeclined; }

std::function<void()> RunOnce(std::function<void()> action) {
  if (!action) return {};
  auto pending = std::make_shared<std::function<void()>>(std::move(action));
  return [pending] {
    if (!*pending) return;
    // Moved out first: the action may drop the last holder of the wrapper.
    auto run = std::move(*pending);
    *pending = nullptr;
    run();
  };
}

}  // namespace engine
