#pragma once
// What the lobby's windows read of the player's account: whether a Facebook
// or an Apple account is bound. The account feature fills the hooks when it
// installs its windows. Until then each answer warns once and comes from the
// common save record: bound to Facebook when it holds a Facebook id; never
// bound to Apple, as the account manager answers without the Apple sign-in
// service. Main thread only.
#include <functional>

namespace Corvane {

struct LobbyAccountHooks {
  std::function<bool()> hasBindFacebook;
  std::function<bool()> hasBindApple;

  static LobbyAccountHooks& Instance();
  // The filled hook's answer, else the fallback above.
  static bool HasBindFacebook();
  static bool HasBindApple();
};

}  // namespace Corvane
