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

class NoQueue final : public IHourlyBonusQueue {
 public:
  void RecoveryContinue() override {
    app::WarnSeamUnfilled("HourlyBonusServices::SetQueue", "the lobby pop-up queue does not go on");
  }
  void ContinueCheck() override {
    app::WarnSeamUnfilled("HourlyBonusServices::SetQueue", "the lobby pop-up queue does not go on");
  }
};

IHourlyBonusDebug* gDebug = nullptr;
IHourlyBonusQueue* gQueue = nullptr;

}  // namespace

IHourlyBonusDebug& HourlyBonusServices::Debug() {
  static NoDebug fallback;
  return gDebug ? *gDebug : fallback;
}

IHourlyBonusQueue& HourlyBonusServices::Queue() {
  static NoQueue fallback;
  return gQueue ? *gQueue : fallback;
}

void HourlyBonusServices::SetDebug(IHourlyBonusDebug* debug) { gDebug = debug; }
void HourlyBonusServices::SetQueue(IHourlyBonusQueue* queue) { gQueue = queue; }

}  // namespace Corvane
