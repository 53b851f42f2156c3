#pragma once
// What the diagnostic overlays read of services that are not built yet: the
// debug panel's switches, the ads manager's unit states, the ad rules'
// impression count and the rogue-like event's buff list. Until a source is
// installed each member logs one warning and answers as a fresh debug panel
// would (all overlays allowed, the frame-rate overlay off) or with nothing.
#include <string>

namespace Corvane {

class IDiagnosticSources {
 public:
  virtual ~IDiagnosticSources() = default;
  virtual bool CloseDebug() = 0;  // every overlay off
  virtual bool CloseFPS() = 0;    // the frame-rate overlay off; true until a panel turns it off
  virtual std::string RewardVideoStatus() = 0;   // one line per ready rewarded unit
  virtual std::string InterstitialStatus() = 0;  // one line per ready interstitial unit
  virtual int ValidShowTotalCount() = 0;         // placement impressions
  virtual std::string RogueLikeDebugInfo() = 0;
};

class DiagnosticSources {
 public:
  static IDiagnosticSources& Get();
  // nullptr restores the default. The caller keeps `sources` alive.
  static void Set(IDiagnosticSources* sources);
};

}  // namespace Corvane
