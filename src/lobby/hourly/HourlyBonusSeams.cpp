#include "lobby/hourly/HourlyBonusSeams.h"

#include "app/Seam.h"

namespace Corvane {
namespace {

class NoDebug final : public IHourlyBonusDebug {
 public:
  bool OpenAllModule() override {
    app::WarnSeamUnfilled("HourlyBonusServices::SetDebug", "every module is offered by its unlock level");
    return false;
  }
};

IHourlyBonusDebug* gDebug = nullptr;

}  // namespace

IHourlyBonusDebug& HourlyBonusServices::Debug() {
  static NoDebug fallback;
  return gDebug ? *gDebug : fallback;
}

void HourlyBonusServices::SetDebug(IHourlyBonusDebug* debug) { gDebug = debug; }

}  // namespace Corvane
