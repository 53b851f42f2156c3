#pragma once
// Ad events raised by the ad providers and heard by the ads manager. A
// missing error (std::nullopt) means success. Subscribers run on the thread
// that raises (an outside service's thread); see DispatcherEvent.
#include <optional>

#include "plugins/adaptra/AdsUnitDefine.h"
#include "plugins/adaptra/DispatcherEvent.h"
#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {

class AdsEventDispatcher {
 public:
  using UnitError = DispatcherEvent<const AdsUnitPtr&, const std::optional<SDKError>&>;

  UnitError onAdsLoadFinish;
  DispatcherEvent<const AdsUnitPtr&, bool> onAdsAvailabilityChanged;
  DispatcherEvent<const AdsUnitPtr&> onAdsImpression;
  DispatcherEvent<const AdsUnitPtr&> onAdsWatched;
  UnitError onAdsPlayFinish;
  DispatcherEvent<const AdsUnitPtr&> onAdsClick;

  void ProcessAdsLoaded(const AdsUnitPtr& unit, const std::optional<SDKError>& error) { onAdsLoadFinish.Raise(unit, error); }
  void ProcessAdsAvailabilityChanged(const AdsUnitPtr& unit, bool newState) {
    onAdsAvailabilityChanged.Raise(unit, newState);
  }
  void ProcessAdsImpression(const AdsUnitPtr& unit) { onAdsImpression.Raise(unit); }
  void ProcessAdsWatched(const AdsUnitPtr& unit) { onAdsWatched.Raise(unit); }
  void ProcessAdsPlayFinished(const AdsUnitPtr& unit, const std::optional<SDKError>& error) {
    onAdsPlayFinish.Raise(unit, error);
  }
  void ProcessAdsClick(const AdsUnitPtr& unit) { onAdsClick.Raise(unit); }

  // Drops every subscription of `owner` (the ads manager's Clear).
  void RemoveAll(const void* owner);
};

}  // namespace Adaptra
