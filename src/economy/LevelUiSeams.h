#pragma once
// What the level's HUD and windows, the store's windows and the world map's
// panels ask of services that later parts of the game build: rewarded videos,
// the guides outside the level driver, the live events around a level, and
// the store's windows and purchases (which the store itself provides). They
// sit with the economy, the lowest part that asks them. Each is a
// narrow interface; LevelUiServices hands out the installed provider, or a
// default that answers as a game without that service would (no video, no
// guide, no running event, no store window) and logs one warning the first
// time it is asked. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/LevelEnums.h"  // BoostTypeEnum
#include "economy/WorldGuideData.h"  // one world guide step to show
#include "economy/store/PurchaseExtra.h"
#include "engine/ProviderList.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class LevelCollection;

// The rewarded-video positions; the name of a value is its placement, and the
// rewarded counters of the save are keyed by its number.
enum class RewardedVideoPositionEnum : int {
  E_AdDialog = 1,
  E_Energy = 2,
  E_GameBoost = 3,
  E_RefreshDailyTask = 4,
  E_GameWin = 5,
  E_AskForEnergy = 6,
  E_DailyBonus = 7,
  E_UpgradeCook = 8,
  E_CloseStore = 9,
  E_LevelStart = 10,
  E_RewardBoxFromLevel = 11,
  E_SpinInsteadOfCoin = 12,
  E_MoreChance = 13,
  E_MainScene = 14,
  E_RogueLikeChooseBuffRefresh = 15,
  E_RogueLikeChooseBuffUnlock = 16,
  E_LevelRetry = 17,
  E_EndlessTreasure = 18,
};

// The interstitial placements; the name of a value is its placement.
enum class InterstitialEnumeration : int {
  E_EnterGame = 0,
  E_Background = 1,
  E_ReturnChooseScene = 2,
  E_DailyTaskReward = 3,
  E_PopupClose = 4,
};

class ILevelAds {
 public:
  virtual ~ILevelAds() = default;
  // Whether a rewarded video may be offered at the position.
  virtual bool ShouldShowRV(RewardedVideoPositionEnum pos, bool withBI) = 0;
  // Shows a video and keeps `done`, which later runs once with whether it was
  // watched to the end; false (and `done` never runs) when none can be shown.
  virtual bool TryShowRewardedVideo(RewardedVideoPositionEnum pos,
                                    std::function<void(bool isFinished, std::string extraInfo)> done) = 0;
  // The PlaceId of the position's reward configuration; none when absent.
  virtual std::optional<std::string> GetAdRewardPlaceId(RewardedVideoPositionEnum pos) = 0;
  // Whether an interstitial may play at the placement (may use up a one-shot
  // permission), and one attempt to play it; true when it played.
  virtual bool ShouldShowInterstitial(InterstitialEnumeration pos, bool withBI) = 0;
  virtual bool TryShowInterstitial(InterstitialEnumeration pos) = 0;
  // Set when the player leaves a level for the world map; the lobby's
  // interstitial rule reads and clears it.
  virtual void SetReturnChooseSceneState(bool value) = 0;
  virtual bool ReturnChooseSceneState() const = 0;
  // Puts the ad rules' exposure monitor of the position on a video button
  // (the store's windows sit below the monitors); a game without ad rules
  // puts none.
  virtual void BindRewardedVideoPlacement(engine::GameObject* /*button*/, RewardedVideoPositionEnum /*pos*/) {}
};

// The tutorials and guides as the HUD and the level windows use them.
class ILevelUiGuides {
 public:
  virtual ~ILevelUiGuides() = default;
  // The in-level guide.
  virtual bool IsInLevelGuideRunning() = 0;
  virtual void ResetInLevelGuide() = 0;
  // The world guide.
  virtual bool IsWorldGuideFinished(int step) = 0;
  virtual bool TryShowWorldGuide(const WorldGuideData& data, bool ignoreFinished) = 0;
  virtual void SetWorldGuideCurrentStep(int step) = 0;
  // The world guide's current step (0 when none) and whether a step shows.
  virtual int WorldGuideCurrentStep() = 0;
  virtual bool IsWorldGuideRunning() = 0;
  // The upgrade guide of the failed and retry windows.
  virtual bool CanStartFailedGuide() = 0;
  virtual bool HasAnything2Upgrade() = 0;
  // When both hold, points at `target` next frame with `onTap` as its tap
  // action; `ended` runs once the guide is over (at once when none shows).
  virtual void StartGuiderOnLevelFailedUI(engine::GameObject* target, std::function<void()> onTap,
                                          std::function<void()> ended) = 0;
  // The same on the retry window; when no guide shows it runs `checkWinStreak`.
  virtual void StartGuiderOnLevelRetryUI(std::function<void()> checkWinStreak, engine::GameObject* target,
                                         std::function<void()> onTap, int levelId) = 0;
  // The idle hint of the level.
  virtual void IdleGuideExit() = 0;
};

// The pendants the events may put on a level window (completed, retry). The
// order of the values is the order the level-completed window opens them in.
enum class LevelWindowPendant : int {
  Leaderboard,
  MagicBox,
  DessertRush,
  HamburgerRush,
  ColorRush,
  ComboMaster,
  WinStreak,
  TimedWinStreak,
  HalloweenCandy,
  MysteryBox,
  ExpressCompete,
};

// The window asking for its pendants.
struct LevelWindowPendantCall {
  engine::GameObject* activityGroup = nullptr;  // parent of the pendants
  int levelId = 0;
  // The completed window (true) or the retry window (false).
  bool onCompletedWindow = false;
  // Where the won level's event points start their flight; null: the group.
  engine::GameObject* pointsCell = nullptr;
  // The finished level (null where the window has none).
  LevelCollection* levelCollection = nullptr;
};

// One pendant an event may show. `open` puts it under the call's group with
// `sortingOrder` and returns true; it returns false (and never runs `done`)
// when its event shows none, or shows one that takes no place in the chain.
// After true, `done` runs once the pendant's own sequence is over (at once
// for a plain pendant); the window goes on to the next pendant then.
struct LevelWindowPendantStep {
  LevelWindowPendant slot;
  std::function<bool(int sortingOrder, std::function<void()> done)> open;
};

// The live events around a level, as far as the HUD and the level windows
// ask. Every event adds its provider (LevelUiServices::AddEvents); they are
// asked in the order they were added: a flag holds when any provider says so,
// the boost lists join, the first warning or window that opens takes over,
// and notices reach every provider. A provider implements only its event's
// members (the others decline); when none answers, the default does.
class ILevelUiEvents {
 public:
  virtual ~ILevelUiEvents() = default;
  // The streak events' boosts (win streak, mystery box): a boost they grant is
  // "unlimited" for the level.
  virtual bool WinStreakHasBuff(BoostTypeEnum /*type*/) { return engine::DeclineAnswer(false); }
  virtual bool MysteryBoxHasBuff(BoostTypeEnum /*type*/) { return engine::DeclineAnswer(false); }
  virtual std::vector<BoostTypeEnum> WinStreakActivedBuffs() {
    return engine::DeclineAnswer(std::vector<BoostTypeEnum>{});
  }
  virtual std::vector<BoostTypeEnum> MysteryBoxActivedBuffs() {
    return engine::DeclineAnswer(std::vector<BoostTypeEnum>{});
  }
  // The first applicable event warning before a quit or a fail ("quit" or
  // "fail"): true when one opened; it then owns both callbacks.
  virtual bool TryEventWarning(LevelCollection* /*level*/, std::function<void()> /*actionOpenLastWindow*/,
                               std::function<void()> /*closeWarningCallback*/, const std::string& /*failOrQuit*/) {
    return engine::DeclineAnswer(false);
  }
  // Where this provider's warning is asked: lower ranks first, equal ranks in
  // the order added. The leaderboard 0, the rogue-like 1, Christmas 2020 2,
  // Easter 2020 3, Halloween 2020 4, Halloween 2021 5, Xmas (bells, then
  // snow) 6, the rushes (dessert, hamburger, color) 8, Thanksgiving 11, the
  // express-compete candy 12; the others after them.
  static constexpr int kDefaultWarningRank = 100;
  virtual int WarningRank() const { return kDefaultWarningRank; }
  // An event pause window took over the pause button.
  virtual bool OnClickPause(LevelCollection* /*level*/) { return engine::DeclineAnswer(false); }
  // An event handles leaving the level (its own scene); true when it did.
  virtual bool OnClickExit(LevelCollection* /*level*/) { return engine::DeclineAnswer(false); }
  // The level's result handed to the running events after a win.
  virtual void SaveResult(LevelCollection* /*level*/) { engine::DeclineAnswer(); }
  // The events' pendants on a level window: each event adds the pendants it
  // may show (LevelWindowPendantStep); the window opens them in its own order.
  virtual void AddLevelWindowPendants(const LevelWindowPendantCall& /*call*/,
                                      std::vector<LevelWindowPendantStep>& /*steps*/) {
    engine::DeclineAnswer();
  }
};

// The store's windows and purchases, as the level windows use them.
class ILevelUiStore {
 public:
  virtual ~ILevelUiStore() = default;
  enum class Tab : int { Boost = 1, Purchase = 2, Giftbag = 3 };
  enum class Position : int { lobby = 1, level = 2 };
  // Opens the store window (as a pop-up when `popup`, else Normal) on a tab.
  virtual void OpenStore(Tab tab, bool popup, const BIIAPExtra& extra, Position position, int levelId,
                         BoostTypeEnum boostType) = 0;
  // Starts the platform purchase of a store item.
  virtual void Purchase(int shopItemId, const BIIAPExtra& extra) = 0;
  // The platform's localized price of a store item; none before the platform
  // delivered its product information.
  virtual std::optional<std::string> LocalizedPrice(int shopItemId) = 0;
  virtual bool HasNetwork() = 0;
};

// Where the HUD and the windows find the providers. Set* keeps the pointer
// (not owned; null restores the default); the events are a list of providers
// (AddEvents, not owned; adding one already added keeps it once) and Events()
// answers for all of them. A world reset keeps the settings.
struct LevelUiServices {
  static ILevelAds& Ads();
  static ILevelUiGuides& Guides();
  static ILevelUiEvents& Events();
  static ILevelUiStore& Store();
  static void SetAds(ILevelAds* ads);
  static void SetGuides(ILevelUiGuides* guides);
  static void AddEvents(ILevelUiEvents* events);
  // Adds (or moves) `events` ahead of all the others: the league's warning
  // and level-end widget come before every other event's.
  static void AddEventsFirst(ILevelUiEvents* events);
  static void RemoveEvents(ILevelUiEvents* events);
  // Drops every events provider (tests).
  static void ClearEvents();
  static void SetStore(ILevelUiStore* store);
};

}  // namespace Corvane
