/*
 * Keeps a single replaceable sign-in condition in a function-local static and returns nullopt
 * while it is empty.
 */
#include "guide/idle/IdleGuideMonthCard.h"

#include <utility>

namespace Corvane::IdleGuideMonthCard {

namespace {
std::function<bool()>& Due() {
  static std::function<bool()> due;
  return due;
}
}  // namespace

void SetSignInDue(std::function<bool()> due) { Due() = std::move(due); }

std::optional<bool> SignInDue() {
  if (!Due()) return std::nullopt;
  return Due()();
}

}  // namespace Corvane::IdleGuideMonthCard
