#pragma once
// The traits that the reward-track hubs' (Christmas 2020, Halloween 2020)
// shared templates read, made from an edition's types and one value of its
// differences: the track model's (SeasonalTrackHubModel and
// LevelEventTrackModel), the reward track row's (RewardTrackList and its
// cells) and the album stages panel's (AlbumStagesPanel). An edition writes
// its value once, with designated initializers, and derives its traits
// struct from the template here, adding only its own static functions.
#include <algorithm>
#include <array>
#include <cstddef>

namespace Corvane {

// What the track model's rules take of an edition (SeasonalTrackHubModel.h
// and LevelEventTrackModel.h say how each is used).
struct SeasonalTrackEdition {
  // The prefix in logs and opening-rule keys.
  const char* edition;
  // The device key of the purchases waiting for delivery.
  const char* pendingKey;
  // The windows' seam name and the notes logged when a window or a notice is unfilled.
  const char* windows;
  const char* windowNote;
  const char* noticeNote;
  // The event's guide steps, first to last.
  int guideFirst;
  int guideLast;
  // A record counts as entered with any mark but 0 (else only 1).
  bool anyMarkValid;
  // A won level's base and final reward are logged.
  bool logWonLevel;
  // The track level lost coins never go below.
  int lowestTrackLevel;
  // The main window's first cells are made at each entry.
  bool preloadAtEntry;
  // A failed ticket purchase logs only its transaction id.
  bool failLogTransactionOnly = false;
  // The token's item sub-type in the item-change analytics (the family's shared tag).
  const char* bellTag = "Easter";
  // The reward rules (SeasonalTrackHubModel's reward steps). A random group
  // draws its amount before its pick (else the pick first).
  bool drawAmountFirst = false;
  // All-zero weights still give the first candidate (else a zero weight never wins).
  bool zeroWeightWins = false;
  // Item and bundle counts of 0 or less pay nothing (else they are booked as they are).
  bool skipNonPositiveCounts = false;
  // Coins still count at the top level (else the level-up count stops there).
  bool countAtTopLevel = false;
  // A golden ticket bought again keeps the level of the first one.
  bool keepTicketLevel = false;
  // A level bundle without a level-up cache reports level 0 (else the level before it).
  bool bundleZeroWithoutCache = false;
};

template <class WindowsT, class BiT, class HelperT, class BundleT, class RecordT, const SeasonalTrackEdition& E>
struct SeasonalTrackTraits {
  using Windows = WindowsT;
  using Bi = BiT;
  using Helper = HelperT;
  using Bundle = BundleT;
  using Record = RecordT;
  static constexpr const char* kEdition = E.edition;
  static constexpr const char* kPendingKey = E.pendingKey;
  static constexpr const char* kBellTag = E.bellTag;
  static constexpr const char* kWindows = E.windows;
  static constexpr const char* kWindowNote = E.windowNote;
  static constexpr const char* kNoticeNote = E.noticeNote;
  static constexpr int kGuideFirst = E.guideFirst;
  static constexpr int kGuideLast = E.guideLast;
  static constexpr bool kFailLogTransactionOnly = E.failLogTransactionOnly;
  static constexpr bool kAnyMarkValid = E.anyMarkValid;
  static constexpr bool kLogWonLevel = E.logWonLevel;
  static constexpr int kLowestTrackLevel = E.lowestTrackLevel;
  static constexpr bool kPreloadAtEntry = E.preloadAtEntry;
  static constexpr const SeasonalTrackEdition& kTrack = E;
};

// The hub's model and sheets, as every view type of a hub names them.
template <class ModelT, class ConfigT>
struct SeasonalHubTypes {
  using Model = ModelT;
  using Config = ConfigT;
};

// The reward track row's types: `kGold` is the first level whose golden
// state waits for a pending unlock; `kLockWithoutClip`, whether the lock line
// still ends as its clip would leave it when the clip is missing.
template <class ModelT, class ConfigT, class RewardT, class ViewT, class CellT, class TipT, int kGold,
          bool kLockWithoutClip>
struct SeasonalTrackRowTypes : SeasonalHubTypes<ModelT, ConfigT> {
  using Reward = RewardT;
  using View = ViewT;
  using Cell = CellT;
  using Tip = TipT;
  static constexpr int kGoldLockFromLevel = kGold;
  static constexpr bool kShowLockWhenClipMissing = kLockWithoutClip;
};

// An edition's name as a template argument ("Christmas2020").
template <std::size_t N>
struct SeasonalEditionName {
  char text[N];
  constexpr SeasonalEditionName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// The texts of `Parts` joined, kept for the program's life.
template <SeasonalEditionName... Parts>
struct SeasonalJoinedName {
  static constexpr auto kText = [] {
    std::array<char, (sizeof(Parts.text) + ...) - sizeof...(Parts) + 1> out{};
    std::size_t at = 0;
    ((std::copy_n(Parts.text, sizeof(Parts.text) - 1, out.begin() + at), at += sizeof(Parts.text) - 1), ...);
    return out;
  }();
  static constexpr const char* value = kText.data();
};

// The event-bus names, device keys and texts a track hub's model names after
// its edition: "Event" + edition + what happened on the bus, edition + what
// is kept on the device. The model derives from this beside its hub base.
template <SeasonalEditionName E>
struct SeasonalTrackHubNames {
  static constexpr const char* EVENT_STATE_UPDATE = SeasonalJoinedName<"Event", E, "StateUpdate">::value;
  static constexpr const char* EVENT_LUCKY_DAYS_STATE = SeasonalJoinedName<"Event", E, "LuckyDaysState">::value;
  static constexpr const char* EVENT_CLAIMED_REWARDS = SeasonalJoinedName<"Event", E, "ClaimedRewards">::value;
  static constexpr const char* EVENT_CLOSE_REWARD_UI = SeasonalJoinedName<"Event", E, "CloseRewardUI">::value;
  static constexpr const char* EVENT_BUY_GOLDEN_TICKET = SeasonalJoinedName<"Event", E, "BuyGoldenTicket">::value;
  static constexpr const char* EVENT_BUY_LEVEL_BUNDLE = SeasonalJoinedName<"Event", E, "BuyLevelBundle">::value;
  static constexpr const char* CACHE_NOTICE_WINDOW_OPEN_TIME = SeasonalJoinedName<E, "LastNoticeWindowOpenTime">::value;
  static constexpr const char* CACHE_ANIMATION_LEVELUP = SeasonalJoinedName<E, "AnimationLevelup">::value;
  static constexpr const char* CACHE_ANIMATION_UNLOCK = SeasonalJoinedName<E, "AnimationUnlock">::value;
  // The text of a constant id the sheet lacks starts with this.
  static constexpr const char* m_unknowConst = "UNKNOW_CONST_";
  static constexpr const char* m_goldenTicketIcon = SeasonalJoinedName<E, "Icon">::value;
};

// The album stages panel's types and names: its reward tip's layout
// (edition + "MainUITipReward") and the main window's two event-bus names it
// hears ("Event" + edition + "MainUIPrepared" / "MainUIRefresh").
template <class ModelT, class ConfigT, class TipRewardT, class TipRewardViewT, SeasonalEditionName E>
struct SeasonalStagesTypes : SeasonalHubTypes<ModelT, ConfigT> {
  using TipReward = TipRewardT;
  using TipRewardView = TipRewardViewT;
  static constexpr const char* kTipLayout = SeasonalJoinedName<E, "MainUITipReward">::value;
  static constexpr const char* kPrepared = SeasonalJoinedName<"Event", E, "MainUIPrepared">::value;
  static constexpr const char* kRefresh = SeasonalJoinedName<"Event", E, "MainUIRefresh">::value;
};

}  // namespace Corvane
