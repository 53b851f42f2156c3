#include "lobby/quality/DiagnosticSources.h"

#include "app/Seam.h"

namespace Corvane {
namespace {

class Unconnected : public IDiagnosticSources {
 public:
  bool CloseDebug() override {
    app::WarnSeamUnfilled("DiagnosticSources.CloseDebug", "the overlays are allowed");
    return false;
  }
  bool CloseFPS() override {
    app::WarnSeamUnfilled("DiagnosticSources.CloseFPS", "the frame-rate overlay stays off");
    return true;
  }
  std::string RewardVideoStatus() override {
    app::WarnSeamUnfilled("DiagnosticSources.RewardVideoStatus", "no rewarded units are listed");
    return {};
  }
  std::string InterstitialStatus() override {
    app::WarnSeamUnfilled("DiagnosticSources.InterstitialStatus", "no interstitial units are listed");
    return {};
  }
  int ValidShowTotalCount() override {
    app::WarnSeamUnfilled("DiagnosticSources.ValidShowTotalCount", "no impressions are counted");
    return 0;
  }
  std::string RogueLikeDebugInfo() override {
    app::WarnSeamUnfilled("DiagnosticSources.RogueLikeDebugInfo", "no buff list is shown");
    return {};
  }
};

Unconnected unconnected;
IDiagnosticSources* installed = nullptr;

}  // namespace

IDiagnosticSources& DiagnosticSources::Get() { return installed ? *installed : unconnected; }

void DiagnosticSources::Set(IDiagnosticSources* sources) { installed = sources; }

}  // namespace Corvane
