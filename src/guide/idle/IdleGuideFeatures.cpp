/*
 * Holds one replaceable condition per feature and passes its answer on, keeping "nobody filled
 * this" apart from a plain no.
 */
#include "guide/idle/IdleGuideFeatures.h"

#include <utility>

namespace Corvane {

namespace {

// One filled-or-not condition per feature.
template <class Tag>
std::function<bool()>& Slot() {
  // Each tag type instantiates its own static, so the conditions never mix.
  static std::function<bool()> condition;
  return condition;
}

template <class Tag>
std::optional<bool> Ask() {
  const std::function<bool()>& condition = Slot<Tag>();
  // Callers warn on nullopt but treat false as an ordinary "not now".
  if (!condition) return std::nullopt;
  return condition();
}

struct MonthCardTag {};
struct CardEventTag {};

}  // namespace

void IdleGuideMonthCard::SetSignInDue(std::function<bool()> due) { Slot<MonthCardTag>() = std::move(due); }
std::optional<bool> IdleGuideMonthCard::SignInDue() { return Ask<MonthCardTag>(); }

void IdleGuideCardEvent::SetCardToBuy(std::function<bool()> canBuy) { Slot<CardEventTag>() = std::move(canBuy); }
std::optional<bool> IdleGuideCardEvent::CardToBuy() { return Ask<CardEventTag>(); }

}  // namespace Corvane
