#pragma once
// Analytics of the upgrade tips shown before a level: ops events of type
// Upgrade. The shortcuts send automatic events with data1 = the highest level
// won.
#include <string>

#include "protocol/Protocol.h"

namespace Corvane {

class LevelTipsBI {
 public:
  using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

  static void SendEvent(BiEventRM9::OpsEventAction action, bool isAuto, const std::string& data1,
                        const std::string& data2, const std::string& data3);
  // The level tips window shows its upgrade tip.
  static void ShowUpgrade();
  // The level tips window shows its recommendation.
  static void ShowRecommend();
  // An upgrade item levelled up (diamonds or cooker experience).
  static void UpgradeCookerAndFood();
};

}  // namespace Corvane
