#pragma once
// What the lobby's ad rewards ask of features built later: the messenger
// invitation of the social features. The default answers as a game without
// it (nothing starts) and logs one warning the first time. Main thread only.
namespace Corvane {

class IAdRewardInvite {
 public:
  virtual ~IAdRewardInvite() = default;
  // Starts the messenger invitation (ShareModel.MessagerInvite).
  virtual void MessagerInvite() = 0;
};

struct AdRewardServices {
  static IAdRewardInvite& Invite();
  // Not owned; null restores the default.
  static void SetInvite(IAdRewardInvite* invite);
};

}  // namespace Corvane
