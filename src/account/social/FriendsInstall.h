#pragma once
// Connects the Facebook friends and gifts model to the parts that ask for it:
// the mailbox's friend tab, the lobby's Facebook binding icon, the main
// window's gift count, badge and Facebook switches, and the lobby checks of
// the binding and like-our-page prompts. Each is a layer over what was
// installed before, which keeps answering every other question; the model's
// friend list comes from the Facebook sign-in service. Idempotent.

namespace Corvane {

void InstallFriendsServices();

}  // namespace Corvane
