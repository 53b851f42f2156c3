#pragma once
// What the lobby's idle hint asks of features above the guides: whether the
// month card's sign-in waits today, and whether the card event is on with a
// card to buy. Each is filled by its feature's install; until then that
// hint's record never shows (one warning).
#include <functional>
#include <optional>

namespace Corvane {

namespace IdleGuideMonthCard {
// Null clears it.
void SetSignInDue(std::function<bool()> due);
// Nothing while unfilled.
std::optional<bool> SignInDue();
}  // namespace IdleGuideMonthCard

namespace IdleGuideCardEvent {
// True while the event is open or in its reward time and a card can be bought. Null clears it.
void SetCardToBuy(std::function<bool()> canBuy);
// Nothing while unfilled.
std::optional<bool> CardToBuy();
}  // namespace IdleGuideCardEvent

}  // namespace Corvane
