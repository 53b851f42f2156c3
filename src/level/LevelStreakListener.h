#pragma once
// The streak events' and the rushes' part in the level flow: the level driver
// tells every listener when a level is set up, entered, retried, won and left,
// so each can bank, restore or forget its count of levels won in a row. Each
// event adds its listener; the calls reach every listener in the order they
// were added. With no listener, each call logs one warning the first time and
// the level goes on as a normal level. Not owned; main thread only.

namespace Corvane {

struct EnterGameParm;

class ILevelStreakListener {
 public:
  virtual ~ILevelStreakListener() = default;
  // Set-up of every level, before it is built: the timed-buff streak grants its
  // buffs and drops those of the boosts chosen and given free in `p`.
  virtual void CheckBoostBuff(const EnterGameParm& /*p*/) {}
  // Entry of a plain or league level (activity type 0 or 1, or a main level
  // played as the collection rank's, 13): the saved count moves into memory
  // and 0 is saved. `retry`: a plain level played again in place, where only
  // the rushes bank their count.
  virtual void SaveCurrentWinCount(int /*levelId*/, bool /*retry*/) {}
  // A won level whose end no event window took over: the banked count plus
  // one is saved.
  virtual void RecoveryWinCount(int /*levelId*/) {}
  // The level scene is left: the count held in memory is forgotten.
  virtual void ResetSaveWinCount() {}
  // For the level's analytics record: whether the win streak (12) or the
  // mystery box (26) is open, and whether it gives the level `boostType`.
  virtual bool IsStreakEventOpen(int /*eventType*/) { return false; }
  virtual bool StreakEventGivesBoost(int /*eventType*/, int /*boostType*/) { return false; }
};

struct LevelStreakListeners {
  // Adding one already added keeps it once.
  static void Add(ILevelStreakListener* listener);
  static void Remove(ILevelStreakListener* listener);
  // Drops every listener (tests).
  static void Clear();

  // The level driver's calls, passed to every listener.
  static void CheckBoostBuff(const EnterGameParm& p);
  static void SaveCurrentWinCount(int levelId, bool retry);
  static void RecoveryWinCount(int levelId);
  static void ResetSaveWinCount();
  // True when any listener says so; false without listeners.
  static bool IsStreakEventOpen(int eventType);
  static bool StreakEventGivesBoost(int eventType, int boostType);
};

}  // namespace Corvane
