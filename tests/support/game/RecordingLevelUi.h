/*
 * Each recorder answers from public fields the test sets beforehand and appends what it was handed
 * to lists the test reads afterwards. Callbacks are mostly kept for the test to run later, such as
 * a video's end or a warning's two choices, though some guide callbacks run at once. The recorders
 * are registered by address in static services, so two RecordingLevelUi objects must not overlap:
 * the first to go would clear the other's registration. Nothing here locks, so calls and reads
 * belong on one thread.
 */
#pragma once
// Stand-ins for the services the level's HUD and windows ask (ads, guides,
// events, store): each answer is settable and each call is recorded. A
// RecordingLevelUi installs itself for its lifetime and restores the
// defaults when it goes.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "economy/LevelUiSeams.h"

namespace testsupport {

class RecordingAds final : public Corvane::ILevelAds {
 public:
  using Pos = Corvane::RewardedVideoPositionEnum;
  // Positions at which a video may be offered and shown.
  std::set<Pos> available;
  // A position without an entry gives nullopt, independently of whether it is in `available`.
  std::map<Pos, std::string> placeIds;
  std::vector<Pos> shown;
  // The kept callback of the last video shown; Finish runs it once.
  std::function<void(bool, std::string)> pending;

  bool ShouldShowRV(Pos pos, bool) override { return available.contains(pos); }
  bool TryShowRewardedVideo(Pos pos, std::function<void(bool, std::string)> done) override {
    // A refusal leaves no entry in `shown`, does not call `done`, and keeps the callback of an
    // earlier video.
    if (!available.contains(pos)) return false;
    shown.push_back(pos);
    // There is one slot: if A and then B are shown before Finish, `shown` holds both but Finish
    // runs only B's callback.
    pending = std::move(done);
    return true;
  }
  // The video ends, watched to the end or not.
  void Finish(bool finished) {
    // The slot is emptied before the call because the callback may show another video; clearing it
    // afterwards would wipe that video's callback. A second Finish finds the slot empty and does
    // nothing.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(finished, "");
  }
  // The buttons bound to a placement monitor, with their positions.
  std::vector<std::pair<engine::GameObject*, Pos>> boundPlacements;
  void BindRewardedVideoPlacement(engine::GameObject* button, Pos pos) override {
    // The pointer is not owned and may outlive its button, so compare it rather than follow it
    // once the button is gone. Binding a button twice gives two entries.
    boundPlacements.emplace_back(button, pos);
  }
  std::optional<std::string> GetAdRewardPlaceId(Pos pos) override {
    auto it = placeIds.find(pos);
    if (it == placeIds.end()) return std::nullopt;
    return it->second;
  }
  void SetReturnChooseSceneState(bool value) override { returnChooseSceneState = value; }
  bool ReturnChooseSceneState() const override { return returnChooseSceneState; }
  bool returnChooseSceneState = false;
  // Placements at which an interstitial may play, and those played.
  std::set<Corvane::InterstitialEnumeration> interstitials;
  std::vector<Corvane::InterstitialEnumeration> interstitialsShown;
  bool ShouldShowInterstitial(Corvane::InterstitialEnumeration pos, bool) override {
    return interstitials.contains(pos);
  }
  bool TryShowInterstitial(Corvane::InterstitialEnumeration pos) override {
    // Only accepted placements reach `interstitialsShown`, and no callback reports the end.
    if (!interstitials.contains(pos)) return false;
    interstitialsShown.push_back(pos);
    return true;
  }
};

class RecordingGuides final : public Corvane::ILevelUiGuides {
 public:
  bool inLevelRunning = false;
  std::set<int> finishedSteps;
  bool showWorldGuide = false;  // TryShowWorldGuide's answer
  std::vector<Corvane::WorldGuideData> worldGuides;
  int resets = 0;
  int currentStep = 0;
  bool canStartFailedGuide = false, hasAnything2Upgrade = false;
  int idleExits = 0;

  bool IsInLevelGuideRunning() override { return inLevelRunning; }
  void ResetInLevelGuide() override { ++resets; }
  bool IsWorldGuideFinished(int step) override { return finishedSteps.contains(step); }
  bool TryShowWorldGuide(const Corvane::WorldGuideData& data, bool) override {
    // Recorded whatever the answer is, so `worldGuides` counts attempts, not guides shown.
    worldGuides.push_back(data);
    return showWorldGuide;
  }
  // Changes only the step that is read back; `finishedSteps` and `worldGuideRunning` stay as the
  // test set them.
  void SetWorldGuideCurrentStep(int step) override { currentStep = step; }
  int WorldGuideCurrentStep() override { return currentStep; }
  bool IsWorldGuideRunning() override { return worldGuideRunning; }
  bool worldGuideRunning = false;
  bool CanStartFailedGuide() override { return canStartFailedGuide; }
  bool HasAnything2Upgrade() override { return hasAnything2Upgrade; }
  void StartGuiderOnLevelFailedUI(engine::GameObject*, std::function<void()> onTap,
                                  std::function<void()> ended) override {
    failedGuideTap = std::move(onTap);
    // The guide ends before this call returns, so the caller must cope with `ended` running inside
    // it. The tap stays available to the test afterwards.
    if (ended) ended();
  }
  void StartGuiderOnLevelRetryUI(std::function<void()> checkWinStreak, engine::GameObject*,
                                 std::function<void()> onTap, int) override {
    // The tap is kept only when both flags are true, and then `checkWinStreak` is dropped
    // uncalled. With only one flag true, `checkWinStreak` runs at once and `retryGuideTap` keeps
    // its earlier value.
    if (canStartFailedGuide && hasAnything2Upgrade) retryGuideTap = std::move(onTap);
    else if (checkWinStreak) checkWinStreak();
  }
  void IdleGuideExit() override { ++idleExits; }
  // Empty until a guide call fills them; calling an empty std::function throws, so test them
  // first.
  std::function<void()> failedGuideTap, retryGuideTap;
};

class RecordingEvents final : public Corvane::ILevelUiEvents {
 public:
  using Boost = Corvane::BoostTypeEnum;
  // Each list feeds both the has-buff question and the active list, so the two answers cannot
  // disagree.
  std::vector<Boost> winStreakBuffs, mysteryBoxBuffs;
  bool openWarning = false;  // TryEventWarning's answer
  bool pauseTaken = false, exitTaken = false;
  struct Warning {
    std::function<void()> stay, leave;
    std::string failOrQuit;
  };
  // Neither choice is run here; the test calls `stay` or `leave` on the entry it wants.
  std::vector<Warning> warnings;
  int savedResults = 0;
  std::vector<int> pendantLevels;
  // Grows in step with `pendantLevels`: the same index in both belongs to the same call.
  std::vector<bool> pendantLevelComplete;  // the flag of each fan-out, in order

  bool WinStreakHasBuff(Boost type) override { return Has(winStreakBuffs, type); }
  bool MysteryBoxHasBuff(Boost type) override { return Has(mysteryBoxBuffs, type); }
  std::vector<Boost> WinStreakActivedBuffs() override { return winStreakBuffs; }
  std::vector<Boost> MysteryBoxActivedBuffs() override { return mysteryBoxBuffs; }
  bool TryEventWarning(Corvane::LevelCollection*, std::function<void()> stay, std::function<void()> leave,
                       const std::string& failOrQuit) override {
    // A declined warning is not recorded and its callbacks are dropped.
    if (!openWarning) return false;
    warnings.push_back({std::move(stay), std::move(leave), failOrQuit});
    return true;
  }
  bool OnClickPause(Corvane::LevelCollection*) override { return pauseTaken; }
  bool OnClickExit(Corvane::LevelCollection*) override { return exitTaken; }
  void SaveResult(Corvane::LevelCollection*) override { ++savedResults; }
  void AddLevelWindowPendants(const Corvane::LevelWindowPendantCall& call,
                              std::vector<Corvane::LevelWindowPendantStep>&) override {
    // The step list passed in is left as it came, so this recorder contributes no steps.
    pendantLevels.push_back(call.levelId);
    pendantLevelComplete.push_back(call.onCompletedWindow);
  }

 private:
  static bool Has(const std::vector<Boost>& list, Boost type) {
    for (Boost b : list)
      if (b == type) return true;
    return false;
  }
};

class RecordingStore final : public Corvane::ILevelUiStore {
 public:
  struct Opened {
    Tab tab;
    bool popup;
    Corvane::BIIAPExtra extra;
    Position position;
    int levelId;
    Corvane::BoostTypeEnum boostType;
  };
  std::vector<Opened> opened;
  std::vector<std::pair<int, Corvane::BIIAPExtra>> purchases;
  std::map<int, std::string> prices;  // localized prices by store item
  // Only reported by HasNetwork; OpenStore and Purchase record their calls even when it is false.
  bool network = true;

  void OpenStore(Tab tab, bool popup, const Corvane::BIIAPExtra& extra, Position position, int levelId,
                 Corvane::BoostTypeEnum boostType) override {
    opened.push_back({tab, popup, extra, position, levelId, boostType});
  }
  // Nothing is reported back to the game, neither success nor failure.
  void Purchase(int shopItemId, const Corvane::BIIAPExtra& extra) override {
    purchases.emplace_back(shopItemId, extra);
  }
  std::optional<std::string> LocalizedPrice(int shopItemId) override {
    auto it = prices.find(shopItemId);
    if (it == prices.end()) return std::nullopt;
    return it->second;
  }
  bool HasNetwork() override { return network; }
};

// Installs all four for its lifetime.
struct RecordingLevelUi {
  RecordingAds ads;
  RecordingGuides guides;
  RecordingEvents events;
  RecordingStore store;
  RecordingLevelUi() {
    Corvane::LevelUiServices::SetAds(&ads);
    Corvane::LevelUiServices::SetGuides(&guides);
    // Events are added to rather than set, so earlier registrations are cleared first to leave
    // this recorder as the one that answers.
    Corvane::LevelUiServices::ClearEvents();
    Corvane::LevelUiServices::AddEvents(&events);
    Corvane::LevelUiServices::SetStore(&store);
  }
  // The body runs before the members are destroyed, so the recorders still exist while the
  // services let go of them.
  ~RecordingLevelUi() {
    Corvane::LevelUiServices::SetAds(nullptr);
    Corvane::LevelUiServices::SetGuides(nullptr);
    Corvane::LevelUiServices::ClearEvents();
    Corvane::LevelUiServices::SetStore(nullptr);
  }
  // A copy would not be registered itself, yet its destructor would unregister the original's
  // recorders.
  RecordingLevelUi(const RecordingLevelUi&) = delete;
  RecordingLevelUi& operator=(const RecordingLevelUi&) = delete;
};

}  // namespace testsupport
