#include "lobby/main/MainUIServices.h"

#include "economy/store/energy/BuyEnergyController.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/Transform.h"

namespace Corvane {

namespace {

// A lobby without the later features: nothing there, nothing open.
class NoMainUIFeatures final : public IMainUIFeatures {
 public:
  // The comma operator runs Warn, which returns void, and then yields the value after it; the
  // other one-line answers here use the same form.
  int SystemMailCount() override { return Warn("SystemMailCount", "no system mail"), 0; }
  int FriendGiftCount() override { return Warn("FriendGiftCount", "no friend gifts"), 0; }
  void RefreshSystemMailRedPoint() override { Warn("RefreshSystemMailRedPoint", "no mail red point"); }
  void RefreshFriendGiftRedPoint() override { Warn("RefreshFriendGiftRedPoint", "no friend-gift red point"); }
  bool HasBindFacebook() override { return Warn("HasBindFacebook", "not bound"), false; }
  bool FacebookDescIsOpen() override { return Warn("FacebookDescIsOpen", "closed"), false; }
  void OpenInvite(int, const std::string&) override { Warn("OpenInvite", "no friends window"); }
  bool ShouldShowTaskIcon() override { return Warn("ShouldShowTaskIcon", "no daily-task entry"), false; }
  void AttachTaskProgress(engine::Transform*) override { Warn("AttachTaskProgress", "no task progress"); }
  void ResetDailyTaskCheck() override { Warn("ResetDailyTaskCheck", "no daily tasks"); }
  bool ShouldShowGalleryIcon() override { return Warn("ShouldShowGalleryIcon", "no gallery entries"), false; }
  void AttachGalleryIcons(engine::Transform*, engine::Transform*) override {
    Warn("AttachGalleryIcons", "no gallery icons");
  }
  void OpenGalleryHelp() override { Warn("OpenGalleryHelp", "no gallery help window"); }
  bool CanJoinLeaderboard() override { return Warn("CanJoinLeaderboard", "no leaderboard"), false; }
  void AttachLeaderboardButton(engine::Transform*) override { Warn("AttachLeaderboardButton", "no leaderboard"); }
  bool HasGemSaleLive() override { return Warn("HasGemSaleLive", "no diamond sale"), false; }
  bool NewChefCanOpen() override { return Warn("NewChefCanOpen", "no new-chef offer"), false; }
  void NewChefTryAddRedPoint(engine::Transform*) override { Warn("NewChefTryAddRedPoint", "no new-chef reminder"); }
  void NewChefUpdateRedPointData() override { Warn("NewChefUpdateRedPointData", "no new-chef reminder"); }
  void TryOpenStarterPack() override { Warn("TryOpenStarterPack", "no starter pack"); }
  // This works without an installed provider, so it logs no warning.
  void OpenBuyEnergy() override { BuyEnergyController::Open(UIWindowType::Normal); }
  // The result is null, so whoever asks for this bar must be ready to have none.
  TopUIController* CreateRogueLikeTopBar(engine::Transform*) override {
    return Warn("CreateRogueLikeTopBar", "no rogue-like top bar"), nullptr;
  }
  void OpenRogueLikeMainUI() override { Warn("OpenRogueLikeMainUI", "no rogue-like window"); }
  void RogueLikeTryPopPlay() override { Warn("RogueLikeTryPopPlay", "no rogue-like play"); }
  bool IsExpressRaceOpened() override { return Warn("IsExpressRaceOpened", "no express race"), false; }
  // Without the debug menu its button has nothing to open: hidden.
  void AttachDebugButton(engine::Transform* button) override {
    Warn("AttachDebugButton", "no debug menu; its button is hidden");
    if (button) button->gameObject()->SetActive(false);
  }

 private:
  static void Warn(const char* operation, const char* fallback) {
    // The operation is part of the name passed on, so warnings for different operations can be
    // told apart.
    engine::WarnSeamUnfilled(std::string("MainUIServices::SetFeatures (") + operation + ")", fallback);
  }
};

// Whoever installs a provider must keep it alive while it is installed, and replace or clear it
// before destroying it.
IMainUIFeatures* g_features = nullptr;

}  // namespace

IMainUIFeatures& MainUIServices::Features() {
  // Built on the first call and kept for the rest of the program, so a reference to it may be
  // stored, for example as the `next` of a ForwardingMainUIFeatures.
  static NoMainUIFeatures none;
  return g_features ? *g_features : none;
}

// Nothing is chained here: to layer over the current provider, build the new one on Features()
// first and then set it. Passing null drops the whole stack of layers at once.
void MainUIServices::SetFeatures(IMainUIFeatures* features) { g_features = features; }

}  // namespace Corvane
