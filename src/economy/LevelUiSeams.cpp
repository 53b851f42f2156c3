#include "economy/LevelUiSeams.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

// A game without rewarded videos: none is ever offered or shown.
class NoAds final : public ILevelAds {
 public:
  bool ShouldShowRV(RewardedVideoPositionEnum, bool) override {
    engine::WarnSeamUnfilled("LevelUiServices.Ads", "no rewarded video is offered");
    return false;
  }
  bool TryShowRewardedVideo(RewardedVideoPositionEnum, std::function<void(bool, std::string)>) override {
    engine::WarnSeamUnfilled("LevelUiServices.Ads", "no rewarded video is offered");
    return false;
  }
  std::optional<std::string> GetAdRewardPlaceId(RewardedVideoPositionEnum) override { return std::nullopt; }
  bool ShouldShowInterstitial(InterstitialEnumeration, bool) override {
    engine::WarnSeamUnfilled("LevelUiServices.Ads", "no interstitial is shown");
    return false;
  }
  bool TryShowInterstitial(InterstitialEnumeration) override {
    engine::WarnSeamUnfilled("LevelUiServices.Ads", "no interstitial is shown");
    return false;
  }
  void SetReturnChooseSceneState(bool value) override { returnChooseSceneState_ = value; }
  bool ReturnChooseSceneState() const override { return returnChooseSceneState_; }

 private:
  bool returnChooseSceneState_ = false;
};

// A game without tutorials: no guide runs, every step counts as finished, and
// the routines that would wait for a guide go on at once.
class NoGuides final : public ILevelUiGuides {
 public:
  bool IsInLevelGuideRunning() override { return false; }
  void ResetInLevelGuide() override { Warn(); }
  bool IsWorldGuideFinished(int) override {
    Warn();
    return true;
  }
  bool TryShowWorldGuide(const WorldGuideData&, bool) override {
    Warn();
    return false;
  }
  void SetWorldGuideCurrentStep(int) override { Warn(); }
  int WorldGuideCurrentStep() override { return 0; }
  bool IsWorldGuideRunning() override { return false; }
  bool CanStartFailedGuide() override { return false; }
  bool HasAnything2Upgrade() override { return false; }
  void StartGuiderOnLevelFailedUI(engine::GameObject*, std::function<void()>, std::function<void()> ended) override {
    Warn();
    if (ended) ended();
  }
  void StartGuiderOnLevelRetryUI(std::function<void()> checkWinStreak, engine::GameObject*, std::function<void()>,
                                 int) override {
    Warn();
    if (checkWinStreak) checkWinStreak();
  }
  void IdleGuideExit() override { Warn(); }

 private:
  static void Warn() { engine::WarnSeamUnfilled("LevelUiServices.Guides", "no guide is shown"); }
};

// A game with no live event running.
class NoEvents final : public ILevelUiEvents {
 public:
  bool WinStreakHasBuff(BoostTypeEnum) override { return Warn(false); }
  bool MysteryBoxHasBuff(BoostTypeEnum) override { return Warn(false); }
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return Warn(std::vector<BoostTypeEnum>{}); }
  std::vector<BoostTypeEnum> MysteryBoxActivedBuffs() override { return Warn(std::vector<BoostTypeEnum>{}); }
  bool TryEventWarning(LevelCollection*, std::function<void()>, std::function<void()>, const std::string&) override {
    return Warn(false);
  }
  bool OnClickPause(LevelCollection*) override { return Warn(false); }
  bool OnClickExit(LevelCollection*) override { return Warn(false); }
  void SaveResult(LevelCollection*) override { Warn(0); }
  void OpenLevelWindowPendants(engine::GameObject*, int, bool, int, std::function<void()> done) override {
    Warn(0);
    if (done) done();
  }

 private:
  template <class T>
  static T Warn(T answer) {
    engine::WarnSeamUnfilled("LevelUiServices.Events", "no live event runs");
    return answer;
  }
};

// A game without the store's windows and purchases.
class NoStore final : public ILevelUiStore {
 public:
  void OpenStore(Tab, bool, const BIIAPExtra&, Position, int, BoostTypeEnum) override {
    engine::WarnSeamUnfilled("LevelUiServices.Store", "the store window does not open");
  }
  void Purchase(int, const BIIAPExtra&) override {
    engine::WarnSeamUnfilled("LevelUiServices.Store", "no purchase starts");
  }
  std::optional<std::string> LocalizedPrice(int) override { return std::nullopt; }
  bool HasNetwork() override { return true; }
};

struct Installed {
  ILevelAds* ads = nullptr;
  ILevelUiGuides* guides = nullptr;
  ILevelUiEvents* events = nullptr;
  ILevelUiStore* store = nullptr;
};
Installed& TheInstalled() {
  static Installed installed;
  return installed;
}

template <class Default, class Interface>
Interface& Pick(Interface* installed) {
  static Default fallback;
  return installed ? *installed : fallback;
}

}  // namespace

ILevelAds& LevelUiServices::Ads() { return Pick<NoAds>(TheInstalled().ads); }
ILevelUiGuides& LevelUiServices::Guides() { return Pick<NoGuides>(TheInstalled().guides); }
ILevelUiEvents& LevelUiServices::Events() { return Pick<NoEvents>(TheInstalled().events); }
ILevelUiStore& LevelUiServices::Store() { return Pick<NoStore>(TheInstalled().store); }
void LevelUiServices::SetAds(ILevelAds* ads) { TheInstalled().ads = ads; }
void LevelUiServices::SetGuides(ILevelUiGuides* guides) { TheInstalled().guides = guides; }
void LevelUiServices::SetEvents(ILevelUiEvents* events) { TheInstalled().events = events; }
void LevelUiServices::SetStore(ILevelUiStore* store) { TheInstalled().store = store; }

}  // namespace Corvane
