#pragma once
// What the hourly bonus asks of the debug tools, a later part of the game:
// the switch that offers every module regardless of unlock levels. Until the
// debug tools install themselves the switch reads off (one warning).
// Set keeps the pointer (not owned; null restores the default). Main thread only.

namespace Corvane {

class IHourlyBonusDebug {
 public:
  virtual ~IHourlyBonusDebug() = default;
  virtual bool OpenAllModule() = 0;
};

struct HourlyBonusServices {
  static IHourlyBonusDebug& Debug();
  static void SetDebug(IHourlyBonusDebug* debug);
};

}  // namespace Corvane
