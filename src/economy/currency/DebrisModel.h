#pragma once
// Gallery card fragments: blue in `debris`, red in `debrisRed` of the main
// save record. Other fragment colours have no balance here: they read 0 and
// writes are ignored (an Add still reports its analytics event). Balances
// stay within 0..INT32_MAX (spends past the balance fail, grants past the top
// are clamped and logged). Main thread only.
#include "analytics/RMBI.h"
#include "economy/currency/CurrencyTypes.h"
#include "engine/Singleton.h"

namespace Corvane {

class DebrisModel : public Manager<DebrisModel> {
 public:
  using GalleryDebrisType = Config::Gallery::GalleryDebrisType;

  int GetValue(GalleryDebrisType t) const;
  void SetValue(GalleryDebrisType t, int v);
  // False for num < 1; else adds, sends the item change and, when disEvent,
  // raises DebrisChangeEvent.
  bool Add(GalleryDebrisType t, int num, RMBI::ItemChangeReasonArgs args, bool disEvent);
  // False, changing nothing, for costNum < 1 or a short balance.
  bool Cost(GalleryDebrisType t, int costNum, RMBI::ItemChangeReasonArgs args, bool disEvent);
};

}  // namespace Corvane
