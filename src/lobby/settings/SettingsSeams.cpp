/*
 * Routes settings calls to whichever provider is installed, and to a default that only warns and
 * refuses while there is none; the choice is made afresh on each Get, so a reference taken earlier
 * keeps its former provider.
 */
#include "lobby/settings/SettingsSeams.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

class Unconnected : public ISettingsServices {
 public:
  bool OpenFacebookLoginPrompt(bool, std::string_view) override {
    engine::WarnSeamUnfilled("SettingsServices.OpenFacebookLoginPrompt", "no Facebook login prompt opens");
    return false;
  }
  // Both callbacks are dropped here, so a caller must act on the false result instead of waiting
  // for one of them.
  bool BindApple(std::function<void(bool)>, std::function<void()>) override {
    engine::WarnSeamUnfilled("SettingsServices.BindApple", "no Apple account can be linked");
    return false;
  }
  bool OpenAccountDeletion(bool) override {
    engine::WarnSeamUnfilled("SettingsServices.OpenAccountDeletion", "the account deletion window does not open");
    return false;
  }
  bool CanSaveProgress() override {
    engine::WarnSeamUnfilled("SettingsServices.CanSaveProgress", "the save-progress entry stays hidden");
    return false;
  }
  bool OpenSaveProgress() override {
    engine::WarnSeamUnfilled("SettingsServices.OpenSaveProgress", "the save-progress window does not open");
    return false;
  }
  void SetAdSpecialOrder() override {
    engine::WarnSeamUnfilled("SettingsServices.SetAdSpecialOrder", "the next interstitial check is not skipped");
  }
};

Unconnected unconnected;
ISettingsServices* installed = nullptr;

}  // namespace

// A layer that wraps the current services must take Get() before it is installed; taken
// afterwards, Get() returns that same layer and its forwarding would call itself.
ISettingsServices& SettingsServices::Get() { return installed ? *installed : unconnected; }

void SettingsServices::Set(ISettingsServices* services) { installed = services; }

}  // namespace Corvane
