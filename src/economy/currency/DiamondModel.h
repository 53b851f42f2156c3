#pragma once
// Diamonds, the premium currency: a total in `cookingDiamond` with the part
// bought with money in `cookingDiamondPaid`. Spends take the free part
// (total - paid) first, then the paid part, each part with its own analytics
// event ("free", then "paid"); gains send one. A save of the older format
// (only `diamond`) is folded into the total once, on first read or write.
//
// Balances stay within 0..INT32_MAX: a spend larger than the total fails and
// changes nothing, a grant past the top is clamped (logged), and a paid part
// outside 0..total (a damaged save) is brought back inside before a change.
// Main thread only.
#include "analytics/RMBI.h"
#include "economy/currency/CurrencyTypes.h"
#include "engine/Singleton.h"

namespace Corvane {

struct BIIAPExtra;

class DiamondModel : public Manager<DiamondModel> {
 public:
  int DiamondNumber();
  // The paid part of the total.
  int PaidDiamondNumber();
  // Moves the total to `num` by the spend and gain rules; no bus event.
  void SetDiamondNumber(int num, GetWay way, RMBI::ItemChangeReasonArgs args);
  // False for num < 1. With `iapPara`, also the purchase-success analytics.
  bool AddDiamond(int num, RMBI::ItemChangeReasonArgs args, GetWay getWay, bool disEvent,
                  const BIIAPExtra* iapPara = nullptr);
  // False, changing nothing, for costNum < 1 or a short total.
  bool CostDiamond(int costNum, RMBI::ItemChangeReasonArgs args, bool disEvent);
  void OnDiamondIncreased(int curNum, int addNum);
  void OnDiamondDecreased(int curNum, int costNum);
  // Debug panel: a negative value spends its magnitude, a positive one adds
  // (free), 0 is refused; both raise the bus event.
  bool ChanageDiamond(int costNum);
  SpriteRef getDiamondSprite() const { return {"UICommon/UICommon", "icon_gem"}; }

 protected:
  // Gives the reward fly effects the balance they announce on landing.
  void InitImmediately() override;
};

}  // namespace Corvane
