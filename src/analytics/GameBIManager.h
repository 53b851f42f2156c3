#pragma once
// The level record of the level being played: replaced by an empty record on
// every level entry, filled by the level flow and sent through RMBI when the
// level ends. Main thread only.
#include <functional>

#include "engine/Singleton.h"
#include "protocol/Protocol.h"

class GameBIManager : public Manager<GameBIManager> {
 public:
  using LevelRecord = CorvaneKit::Network::API::Protocol::BiEventRM9::LevelInfo;

  // The level core's part of an entry: resetting its level state (second-chance
  // boost time, retry window flag) and counting the entry in the save. Kept
  // across world resets; nothing runs until the level core registers it.
  using LevelEntryHook = std::function<void(int levelId)>;
  static void SetLevelEntryHook(LevelEntryHook hook);

  // A new empty record with `enter_mode` "retry" or "entry"; a record handed
  // to the sender before keeps its content.
  void EnterLevel(int levelId, bool isRetry);

  LevelRecord LevelInfo;
};
