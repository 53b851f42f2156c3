/*
 * Holds the one pointer through which the overlays reach their data, with a built-in stand-by
 * object that warns and gives neutral answers while nothing is installed.
 */
#include "lobby/quality/DiagnosticSources.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

class Unconnected : public IDiagnosticSources {
 public:
  bool CloseDebug() override {
    engine::WarnSeamUnfilled("DiagnosticSources.CloseDebug", "the overlays are allowed");
    return false;
  }
  // True matches the initial closeFpsState of ShowFPS, so its Update sees no change and returns
  // before counting frames.
  bool CloseFPS() override {
    engine::WarnSeamUnfilled("DiagnosticSources.CloseFPS", "the frame-rate overlay stays off");
    return true;
  }
  std::string RewardVideoStatus() override {
    engine::WarnSeamUnfilled("DiagnosticSources.RewardVideoStatus", "no rewarded units are listed");
    return {};
  }
  std::string InterstitialStatus() override {
    engine::WarnSeamUnfilled("DiagnosticSources.InterstitialStatus", "no interstitial units are listed");
    return {};
  }
  int ValidShowTotalCount() override {
    engine::WarnSeamUnfilled("DiagnosticSources.ValidShowTotalCount", "no impressions are counted");
    return 0;
  }
  std::string RogueLikeDebugInfo() override {
    engine::WarnSeamUnfilled("DiagnosticSources.RogueLikeDebugInfo", "no buff list is shown");
    return {};
  }
};

Unconnected unconnected;
IDiagnosticSources* installed = nullptr;

}  // namespace

// The choice is made on each call. Callers that fetch the reference anew every frame, as the
// overlays do, pick up a newly installed source at once; a stored reference would stay with the
// old one.
IDiagnosticSources& DiagnosticSources::Get() { return installed ? *installed : unconnected; }

void DiagnosticSources::Set(IDiagnosticSources* sources) { installed = sources; }

}  // namespace Corvane
