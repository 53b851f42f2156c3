#pragma once
// Account deletion on the loopback server. A player asks for it through the
// automatic support message of the deletion question (kDeletionQuestionId),
// which marks the account; the check on every lobby entry reports the mark;
// the player's confirmation closes the account (Store::CloseAccount) and a
// decline clears the mark. The handlers live in Deletion.cpp.
#include <cstdint>

namespace Loopback {

// The support question that asks for the account's deletion.
inline constexpr std::uint32_t kDeletionQuestionId = 5;

}  // namespace Loopback
