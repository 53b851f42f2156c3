#pragma once
// The rogue-like event's analytics: one operation per moment, so that windows
// and the model never fill analytics fields themselves. Ops events carry the
// event id and type 25; reason records travel with diamond and energy changes.
#include <string>

#include "analytics/RMBI.h"

namespace Corvane {

class RogueLikeActivityBI {
 public:
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {},
                        const std::string& data3 = {});

  // "purchased" / "free"; the level position (counting again from 1 in the
  // endless stretch); "limited" / "Endless"; the highest level + 1.
  static std::string GlodState();
  static int GetLevelId();
  static std::string IsEndless();
  static int GetMaxLevelId();

  static void PopLevelPlay();
  static void PopRoguelikeLevelStart();
  static void PopRoguelikeBuff(const std::string& offered);
  static void PopRoguelikeRevive();
  static void RoguelikeBuffOk(int buffId, const std::string& offered);
  static void RoguelikeReviveYes();

  static RMBI::ItemChangeReasonArgs ItemChangePlayLevel(int activityLevelId);
  static RMBI::ItemChangeReasonArgs RoguelikeReviveCostDiamond();
  static RMBI::ItemChangeReasonArgs ChooseBuffUnlockCostDiamond();
  static RMBI::ItemChangeReasonArgs ChooseBuffRefreshCostDiamond();
  static RMBI::ItemChangeReasonArgs StageRewardChangeReasonArgs();
  static RMBI::ItemChangeReasonArgs BuyGoldenCouponAddEnergy();
  static RMBI::ItemChangeReasonArgs AddEnergyBundleRewardChangeReasonArgs(const std::string& productId,
                                                                          const std::string& transactionId);
};

}  // namespace Corvane
