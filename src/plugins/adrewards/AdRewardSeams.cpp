/*
 * Holds a plain pointer to the installed invitation; while it is null, Invite returns a default
 * object that only warns, so callers need no null check.
 */
#include "plugins/adrewards/AdRewardSeams.h"

#include "engine/Seam.h"

namespace Corvane {

namespace {

class NoInvite final : public IAdRewardInvite {
 public:
  void MessagerInvite() override {
    engine::WarnSeamUnfilled("AdRewardServices::SetInvite", "no messenger invitation is started");
  }
};

IAdRewardInvite* g_invite = nullptr;

}  // namespace

IAdRewardInvite& AdRewardServices::Invite() {
  static NoInvite none;
  return g_invite ? *g_invite : none;
}

void AdRewardServices::SetInvite(IAdRewardInvite* invite) { g_invite = invite; }

}  // namespace Corvane
