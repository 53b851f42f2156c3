#pragma once
// What the lobby's idle hint asks of the month card, a feature above the
// guides: whether today's sign-in waits. Filled by the card's install; until
// then the hint's month-card record never shows (one warning).
#include <functional>
#include <optional>

namespace Corvane::IdleGuideMonthCard {

// Null clears it.
void SetSignInDue(std::function<bool()> due);
// Nothing while unfilled.
std::optional<bool> SignInDue();

}  // namespace Corvane::IdleGuideMonthCard
