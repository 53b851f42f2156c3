/*
 * Keeps one installed provider per lobby service and falls back to a file-local default object
 * when none is set, so callers get a usable reference and need no null check. The Set functions
 * replace a pointer and the getters read it on each call, so an install or a removal shows at the
 * next call. A reference fetched earlier still addresses the object it came from.
 */
#include "world/map/LobbySeams.h"

#include "engine/Seam.h"

namespace Corvane {

// A body here, instead of a pure virtual, lets a guide provider leave out the first-visit part. It
// then answers false, as does the default guide below, which does not override it.
bool INewWorldGuide::Is1stTimeEnterNewWorld() {
  engine::WarnSeamUnfilled("LobbyServices.NewWorldGuide.Is1stTimeEnterNewWorld", "no first-visit guide of a new world");
  return false;
}

void INewWorldGuide::StartGuiderNewWorld1stRestaurant(engine::Behaviour*, engine::GameObject*) {
  engine::WarnSeamUnfilled("LobbyServices.NewWorldGuide.StartGuiderNewWorld1stRestaurant",
                        "no first-restaurant guide of a new world");
}

namespace {

class NoHud final : public ILobbyHud {
 public:
  void ShowForWorld() override { engine::WarnSeamUnfilled("LobbyServices.Hud", "no lobby HUD to set up"); }
  void ShowSelectPlayButtonIcon(bool) override {
    engine::WarnSeamUnfilled("LobbyServices.Hud", "no play button icon to show");
  }
};

class NoPopupQueue final : public ILobbyPopupQueue {
 public:
  void Init(const EnterWorldParm&) override {
    engine::WarnSeamUnfilled("LobbyServices.PopupQueue", "no lobby pop-ups are offered");
  }
};

class NoNewWorldGuide final : public INewWorldGuide {
 public:
  bool CanNewWorldBeUnlocked() override {
    engine::WarnSeamUnfilled("LobbyServices.NewWorldGuide", "the new-world guide never starts");
    return false;
  }
  // `action` is dropped without being run, so a caller cannot count on it to carry on its own
  // flow.
  void StartGuiderUnlockNewWorld(engine::Behaviour*, engine::GameObject*, std::function<void()>) override {
    engine::WarnSeamUnfilled("LobbyServices.NewWorldGuide", "the new-world guide never starts");
  }
};

class NoMapGuideSteps final : public IMapGuideSteps {
 public:
  void SaveStep(int) override { Warn(); }
  void SendBiEventOnCallBack() override { Warn(); }
  void HideGuide() override { Warn(); }

 private:
  static void Warn() { engine::WarnSeamUnfilled("LobbyServices.MapGuideSteps", "guide steps are not saved or hidden"); }
};

class NoPlatform final : public ILobbyPlatform {
 public:
  bool IsChooseProgressOpen() override {
    engine::WarnSeamUnfilled("LobbyServices.Platform", "the save-choice window is taken as closed");
    return false;
  }
  void OpenDeletionConfirm() override {
    engine::WarnSeamUnfilled("LobbyServices.Platform", "the account deletion confirmation does not open");
  }
  void TryShowBackgroundInterstitial() override {
    engine::WarnSeamUnfilled("LobbyServices.Platform", "no interstitial on return");
  }
  void ToggleMainUIShowInvite() override {
    engine::WarnSeamUnfilled("LobbyServices.Platform", "the invite entry is not flipped");
  }
  bool IsXmasActive() override {
    engine::WarnSeamUnfilled("LobbyServices.Platform", "the Christmas event is taken as closed");
    return false;
  }
};

// The defaults hold no data and live as long as the program, so one shared object of each is
// enough.
NoHud gNoHud;
NoPopupQueue gNoPopupQueue;
NoNewWorldGuide gNoNewWorldGuide;
NoMapGuideSteps gNoMapGuideSteps;
NoPlatform gNoPlatform;
// Null means that no provider is installed. The pointers do not own their objects: a provider has
// to be taken out by passing null to its Set function before it is destroyed, or the getter would
// hand out a dead object.
ILobbyHud* gHud = nullptr;
ILobbyPopupQueue* gPopupQueue = nullptr;
INewWorldGuide* gNewWorldGuide = nullptr;
IMapGuideSteps* gMapGuideSteps = nullptr;
ILobbyPlatform* gPlatform = nullptr;

}  // namespace

ILobbyHud& LobbyServices::Hud() { return gHud ? *gHud : gNoHud; }
ILobbyPopupQueue& LobbyServices::PopupQueue() { return gPopupQueue ? *gPopupQueue : gNoPopupQueue; }
INewWorldGuide& LobbyServices::NewWorldGuide() { return gNewWorldGuide ? *gNewWorldGuide : gNoNewWorldGuide; }
IMapGuideSteps& LobbyServices::MapGuideSteps() { return gMapGuideSteps ? *gMapGuideSteps : gNoMapGuideSteps; }
ILobbyPlatform& LobbyServices::Platform() { return gPlatform ? *gPlatform : gNoPlatform; }
void LobbyServices::SetHud(ILobbyHud* hud) { gHud = hud; }
void LobbyServices::SetPopupQueue(ILobbyPopupQueue* queue) { gPopupQueue = queue; }
bool LobbyServices::HasPopupQueue() { return gPopupQueue != nullptr; }
// The test of `queue` comes first because null would otherwise equal an empty slot and count as an
// installed queue.
bool LobbyServices::HasPopupQueue(const ILobbyPopupQueue* queue) { return queue && gPopupQueue == queue; }
void LobbyServices::SetNewWorldGuide(INewWorldGuide* guide) { gNewWorldGuide = guide; }
void LobbyServices::SetMapGuideSteps(IMapGuideSteps* steps) { gMapGuideSteps = steps; }
void LobbyServices::SetPlatform(ILobbyPlatform* platform) { gPlatform = platform; }

}  // namespace Corvane
