#pragma once
// Keys that unlock restaurants and worlds: `fragmentCount` held and
// `totalFragmentCount` ever received (never lowered). Counts stay within
// 0..INT32_MAX: a spend past the count fails, a grant past the top is clamped
// (logged). Main thread only.
#include "analytics/RMBI.h"
#include "engine/Singleton.h"

namespace Corvane {

class KeyModel : public Manager<KeyModel> {
 public:
  static int PlayerKeys();
  static int PlayerKeysRecord();
  // The index of the level whose keys the lobby flies in next (the level
  // completed window sets it before granting them).
  static inline int KeyFlyLevelIdx = 0;
  // False for num < 1; raises AddKeyEvent and sends the item change.
  bool AddKey(int num, RMBI::ItemChangeReasonArgs args);
  // False, changing nothing, for costNum < 1 or too few keys; no bus event.
  bool CostKey(int costNum, RMBI::ItemChangeReasonArgs args);
};

}  // namespace Corvane
