/*
 * Hands out the installed level debug object, or one shared do-nothing default while the installed
 * pointer is null; the pointer is read anew on each Get, so a later Set reaches callers that ask
 * again.
 */
#include "level/ui/LevelDebugSeam.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

class NoLevelDebug final : public ILevelDebug {
 public:
  bool ShowDebugButton() override {
    engine::WarnSeamUnfilled("LevelDebugServices.ShowDebugButton", "the HUD's debug button stays hidden");
    return false;
  }
  void OpenLevelDebug(LevelCollection*) override {
    engine::WarnSeamUnfilled("LevelDebugServices.OpenLevelDebug", "no in-level debug window opens");
  }
};

ILevelDebug* installed = nullptr;

}  // namespace

ILevelDebug& LevelDebugServices::Get() {
  static NoLevelDebug none;
  return installed ? *installed : none;
}

void LevelDebugServices::Set(ILevelDebug* debug) { installed = debug; }

}  // namespace Corvane
