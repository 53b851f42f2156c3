#pragma once
// The figures shown for one upgrade item, now and after its next level: the
// price of its first food, the first cooking phase's time of its first
// cooking area, and how many of its areas' slots are open. A figure whose
// rows are missing is not shown (its flag stays cleared).
#include <memory>

namespace Corvane {

class UpgradeShopItemModel;

class UpgradeDetailModel {
 public:
  explicit UpgradeDetailModel(std::shared_ptr<UpgradeShopItemModel> model);

  std::shared_ptr<UpgradeShopItemModel> TheItemModel;
  bool UpCoin = false;
  int CoinFrom = 0, CoinTo = 0;
  bool UpTime = false;
  float TimeFrom = 0, TimeTo = 0;
  bool UpTrench = false;
  int TrenchFrom = 0, TrenchTo = 0;

  void Refresh();
};

}  // namespace Corvane
