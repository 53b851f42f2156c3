/*
 * Hands out the debug switch and the lobby queue through replaceable pointers, falling back to
 * built-in defaults while none is set. The pointers are read on each call, so a replacement takes
 * effect from the next Debug() or Queue() call.
 */
#include "lobby/hourly/HourlyBonusSeams.h"

#include "engine/Seam.h"
#include "world/checks/WorldCheckModel.h"

namespace Corvane {
namespace {

class NoDebug final : public IHourlyBonusDebug {
 public:
  bool OpenAllModule() override {
    engine::WarnSeamUnfilled("HourlyBonusServices::SetDebug", "every module is offered by its unlock level");
    return false;
  }
};

// The lobby pop-up queue itself.
class LobbyQueue final : public IHourlyBonusQueue {
 public:
  void RecoveryContinue() override { WorldCheckModel::Instance()->RecoveryContinue(); }
  void ContinueCheck() override { WorldCheckModel::Instance()->ContinueCheck(); }
};

IHourlyBonusDebug* gDebug = nullptr;
IHourlyBonusQueue* gQueue = nullptr;

}  // namespace

IHourlyBonusDebug& HourlyBonusServices::Debug() {
  // Static, so the returned reference stays valid after the call.
  static NoDebug fallback;
  return gDebug ? *gDebug : fallback;
}

IHourlyBonusQueue& HourlyBonusServices::Queue() {
  static LobbyQueue queue;
  return gQueue ? *gQueue : queue;
}

// The installed object must outlive its use here, or be removed with null first.
void HourlyBonusServices::SetDebug(IHourlyBonusDebug* debug) { gDebug = debug; }
void HourlyBonusServices::SetQueue(IHourlyBonusQueue* queue) { gQueue = queue; }

}  // namespace Corvane
