#pragma once
// Groups hold several providers of one kind and fan a call out to all of
// them, or to the first that accepts it. Main thread only. A member that
// throws stops the fan-out and the exception reaches the caller.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/adaptra/AdsUnitDefine.h"
#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {

class IServiceProvider;
class IAdsProvider;
class IDataStatProvider;
class ILogProvider;

class GroupServiceProvider {
 public:
  virtual ~GroupServiceProvider() = default;

  // A null provider or one already held is ignored.
  void AddService(std::shared_ptr<IServiceProvider> provider);
  // Disposes and removes the members from the last to the first.
  virtual void DisposePlugin(const std::string& pluginId);
  std::string ToString() const;
  std::size_t Count() const { return m_AllService.size(); }

 protected:
  std::vector<std::shared_ptr<IServiceProvider>> m_AllService;
};

class GroupAdsProvider : public GroupServiceProvider {
 public:
  // The first member that accepts wins; the rest are not asked.
  bool PlayAds(const AdsUnitPtr& param);
  bool IsAdsReady(const AdsUnitPtr& adsUnit);
  // Every member preloads; the parameter is not passed on.
  void PreloadAds(const PluginStructs::PreloadAdsParam& preParams);
};

class GroupDataStatProvider : public GroupServiceProvider {
 public:
  void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info);
  void TrackLogin(const PluginStructs::DataStatLogin& login, std::int64_t secondsInUTC);
  void TrackPurchase(const PluginStructs::DataStatPurchase& purchase, std::int64_t secondsInUTC);
  void TrackLaunch(std::int64_t secondsInUTC);
  // The first non-empty id of a member; nothing when none has one.
  std::optional<std::string> GetTrackeeID();
};

class GroupLogProvider : public GroupServiceProvider {
 public:
  void SendLog(const std::string& logFilePath);
  void SendErrorReport(const PluginStructs::PARAMErrorReport& report);
};

}  // namespace Adaptra
