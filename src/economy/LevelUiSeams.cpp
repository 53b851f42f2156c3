#include "economy/LevelUiSeams.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/ProviderList.h"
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
  // The callback is dropped without being run, so the caller has to continue by itself when it
  // gets false.
  bool TryShowRewardedVideo(RewardedVideoPositionEnum, std::function<void(bool, std::string)>) override {
    engine::WarnSeamUnfilled("LevelUiServices.Ads", "no rewarded video is offered");
    return false;
  }
  std::optional<std::string> GetAdRewardPlaceId(RewardedVideoPositionEnum) override { return std::nullopt; }
  void BindRewardedVideoPlacement(engine::GameObject*, RewardedVideoPositionEnum) override {
    engine::WarnSeamUnfilled("LevelUiServices.Ads", "no placement monitor is bound");
  }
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
  // Stored in the fallback object, so a value set here does not carry over to an ads service
  // installed later.
  bool returnChooseSceneState_ = false;
};

// A game without tutorials: no guide runs, every step counts as finished, and
// the routines that would wait for a guide go on at once.
class NoGuides final : public ILevelUiGuides {
 public:
  bool IsInLevelGuideRunning() override { return false; }
  void ResetInLevelGuide() override { Warn(); }
  // True lets code that waits for a finished step go on; false would hold it at a guide that
  // cannot run.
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
  // Runs `ended` before returning and ignores the first callback, so the caller must be ready for
  // its follow-up to happen inside this call.
  void StartGuiderOnLevelFailedUI(engine::GameObject*, std::function<void()>, std::function<void()> ended) override {
    Warn();
    if (ended) ended();
  }
  void StartGuiderOnLevelRetryUI(std::function<void()> checkWinStreak, engine::GameObject*, std::function<void()>,
                                 int) override {
    Warn();
    // The win streak check normally handed to the guide is run at once, otherwise the retry flow
    // would lose it.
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
  // Neither callback is run; false tells the caller that no warning opened and that it must carry
  // on itself.
  bool TryEventWarning(LevelCollection*, std::function<void()>, std::function<void()>, const std::string&) override {
    return Warn(false);
  }
  bool OnClickPause(LevelCollection*) override { return Warn(false); }
  bool OnClickExit(LevelCollection*) override { return Warn(false); }
  void SaveResult(LevelCollection*) override { Warn(0); }
  void AddLevelWindowPendants(const LevelWindowPendantCall&, std::vector<LevelWindowPendantStep>&) override {
    Warn(0);
  }

 private:
  // Logs, then hands the given answer back, which lets the methods above warn and return in one
  // expression. Methods without a result pass a dummy 0.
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
  // True, so that the absence of a store is not taken for a lost connection.
  bool HasNetwork() override { return true; }
};

// Built on first use, so providers can be added at any point of startup, whatever the order of
// static initialisation.
engine::ProviderList<ILevelUiEvents>& EventProviders() {
  static engine::ProviderList<ILevelUiEvents> providers;
  return providers;
}

// The boosts of every provider, in order, each boost once.
std::vector<BoostTypeEnum> JoinBoosts(std::vector<BoostTypeEnum> all, const std::vector<BoostTypeEnum>& more) {
  // Each add is checked against the grown list, so repeats inside `more` are dropped too:
  // {E_AddTime, E_BigFood} joined with {E_BigFood, E_SmallFood} gives E_AddTime, E_BigFood,
  // E_SmallFood.
  for (BoostTypeEnum type : more)
    if (std::find(all.begin(), all.end(), type) == all.end()) all.push_back(type);
  return all;
}

// The events providers' answers combined; the default answers what none answered.
class CombinedEvents final : public ILevelUiEvents {
 public:
  bool WinStreakHasBuff(BoostTypeEnum type) override {
    // The default is passed as a lambda because calling it logs a warning, which must not happen
    // merely from building the arguments.
    return engine::OrDefault(EventProviders().FirstTrue([&](ILevelUiEvents& p) { return p.WinStreakHasBuff(type); }),
                             [&] { return none_.WinStreakHasBuff(type); });
  }
  bool MysteryBoxHasBuff(BoostTypeEnum type) override {
    return engine::OrDefault(EventProviders().FirstTrue([&](ILevelUiEvents& p) { return p.MysteryBoxHasBuff(type); }),
                             [&] { return none_.MysteryBoxHasBuff(type); });
  }
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override {
    return engine::OrDefault(
        EventProviders().Fold(std::vector<BoostTypeEnum>{}, [](ILevelUiEvents& p) { return p.WinStreakActivedBuffs(); },
                              JoinBoosts),
        [&] { return none_.WinStreakActivedBuffs(); });
  }
  std::vector<BoostTypeEnum> MysteryBoxActivedBuffs() override {
    return engine::OrDefault(
        EventProviders().Fold(std::vector<BoostTypeEnum>{}, [](ILevelUiEvents& p) { return p.MysteryBoxActivedBuffs(); },
                              JoinBoosts),
        [&] { return none_.MysteryBoxActivedBuffs(); });
  }
  bool TryEventWarning(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                       std::function<void()> closeWarningCallback, const std::string& failOrQuit) override {
    // The same two callbacks go to provider after provider, and one may run a callback yet return
    // false. Wrapping them before the loop keeps a later provider from running it a second time.
    actionOpenLastWindow = engine::RunOnce(std::move(actionOpenLastWindow));
    closeWarningCallback = engine::RunOnce(std::move(closeWarningCallback));
    // The warnings are asked by rank, not in the order the events were installed.
    std::vector<ILevelUiEvents*> ranked;
    EventProviders().All([&](ILevelUiEvents& p) { ranked.push_back(&p); });
    // Lower ranks are asked first and equal ranks keep their list order: ranks 2, 0, 2 are asked
    // as second, first, third.
    std::stable_sort(ranked.begin(), ranked.end(), [](const ILevelUiEvents* a, const ILevelUiEvents* b) {
      return a->WarningRank() < b->WarningRank();
    });
    bool answered = false;
    for (ILevelUiEvents* p : ranked) {
      // A provider removed by an earlier warning is not asked.
      if (!EventProviders().Contains(p)) continue;
      // Made anew for each provider, so Answered speaks for this one alone. The return value of a
      // provider that did not answer is ignored.
      engine::AnswerScope scope;
      const bool opened = p->TryEventWarning(level, actionOpenLastWindow, closeWarningCallback, failOrQuit);
      if (!scope.Answered()) continue;
      answered = true;
      // The first warning that opens ends the search, so two events never open theirs in one call.
      if (opened) return true;
    }
    // At least one provider answered and none opened a window. That is a real "no", so the default
    // and its log entry are skipped.
    if (answered) return false;
    return none_.TryEventWarning(level, actionOpenLastWindow, closeWarningCallback, failOrQuit);
  }
  bool OnClickPause(LevelCollection* level) override {
    return engine::OrDefault(EventProviders().FirstTrue([&](ILevelUiEvents& p) { return p.OnClickPause(level); }),
                             [&] { return none_.OnClickPause(level); });
  }
  bool OnClickExit(LevelCollection* level) override {
    return engine::OrDefault(EventProviders().FirstTrue([&](ILevelUiEvents& p) { return p.OnClickExit(level); }),
                             [&] { return none_.OnClickExit(level); });
  }
  void SaveResult(LevelCollection* level) override {
    // The result is passed to all providers instead of stopping at the first; the default is
    // called when All reports false.
    if (!EventProviders().All([&](ILevelUiEvents& p) { p.SaveResult(level); })) none_.SaveResult(level);
  }
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    // Providers share one `steps` list, so each must add to it and leave the entries of earlier
    // ones in place.
    if (!EventProviders().All([&](ILevelUiEvents& p) { p.AddLevelWindowPendants(call, steps); }))
      none_.AddLevelWindowPendants(call, steps);
  }

 private:
  NoEvents none_;
};

// A null pointer means that the matching default answers.
struct Installed {
  ILevelAds* ads = nullptr;
  ILevelUiGuides* guides = nullptr;
    ILevelUiStore* store = nullptr;
};
Installed& TheInstalled() {
  static Installed installed;
  return installed;
}

// Each default is created once per Default and Interface pair and lives until the program ends.
// The returned reference is the choice at this moment: a caller that stores it keeps the old
// service after a later Set call.
template <class Default, class Interface>
Interface& Pick(Interface* installed) {
  static Default fallback;
  return installed ? *installed : fallback;
}

}  // namespace

ILevelAds& LevelUiServices::Ads() { return Pick<NoAds>(TheInstalled().ads); }
ILevelUiGuides& LevelUiServices::Guides() { return Pick<NoGuides>(TheInstalled().guides); }
// Returns the same object each time, so a stored reference stays valid while providers come and
// go.
ILevelUiEvents& LevelUiServices::Events() {
  static CombinedEvents combined;
  return combined;
}
ILevelUiStore& LevelUiServices::Store() { return Pick<NoStore>(TheInstalled().store); }
// Passing null brings the default back, as it does for guides and store.
void LevelUiServices::SetAds(ILevelAds* ads) { TheInstalled().ads = ads; }
void LevelUiServices::SetGuides(ILevelUiGuides* guides) { TheInstalled().guides = guides; }
void LevelUiServices::AddEvents(ILevelUiEvents* events) { EventProviders().Add(events); }
// Rebuilds the list with `events` in front and the rest in their old order: A, B, C with C given
// becomes C, A, B, and a new D gives D, A, B, C.
void LevelUiServices::AddEventsFirst(ILevelUiEvents* events) {
  // Must come before the list is emptied, so that a null call changes nothing.
  if (!events) return;
  std::vector<ILevelUiEvents*> others;
  EventProviders().All([&](ILevelUiEvents& p) {
    // The given provider is left out here, since it is added on its own below and would otherwise
    // be listed twice.
    if (&p != events) others.push_back(&p);
  });
  // Safe to empty now because the other providers were copied out above; clearing earlier would
  // lose them.
  EventProviders().Clear();
  EventProviders().Add(events);
  for (ILevelUiEvents* p : others) EventProviders().Add(p);
}
void LevelUiServices::RemoveEvents(ILevelUiEvents* events) { EventProviders().Remove(events); }
// Event calls go to the default afterwards, until a provider is added again.
void LevelUiServices::ClearEvents() { EventProviders().Clear(); }
void LevelUiServices::SetStore(ILevelUiStore* store) { TheInstalled().store = store; }

}  // namespace Corvane
