#pragma once
// Starts the plug-in facade with the ads manager and a mediation provider
// configured by the test, against our own mediation and pre-bid services.
// Loads go through the debounce with a 1 ms delay (unless a test asks for the
// real one), so a frame step or two after a request the load has run.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"
#include "plugins/adaptra/AdsEventDispatcher.h"
#include "plugins/adaptra/PluginConfigRecords.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/ads/AdsManager.h"
#include "plugins/adaptra/ads/MaxPlugin.h"
#include "platform/ads/MediationService.h"
#include "platform/ads/PrebidService.h"
#include "support/engine/WorldTest.h"

namespace adstest {

inline std::shared_ptr<Adaptra::MAXConfigInfo> MaxRecord(bool banner = false, bool mrec = false) {
  auto max = std::make_shared<Adaptra::MAXConfigInfo>();
  max->SDKKey = "test-sdk-key";
  max->AndroidRewardedPlacementsWithEcpmFloor = {{"rewarded-unit", "0"}};
  max->AndroidInterstitialPlacementsWithEcpmFloor = {{"inter-unit", "0"}};
  if (banner) max->AndroidBannerPlacementsWithEcpmFloor = {{"banner-unit", "0"}};
  if (mrec) max->AndroidMRECPlacementsWithEcpmFloor = {{"mrec-unit", "0"}};
  return max;
}

inline std::shared_ptr<Adaptra::APSConfigInfo> ApsRecord(std::string rewarded, std::string interstitial,
                                                         std::string banner = {}) {
  auto aps = std::make_shared<Adaptra::APSConfigInfo>();
  aps->GoogleAppId = "aps-app";
  aps->GoogleRewardedSlotId = std::move(rewarded);
  aps->GoogleInterstitialSlotId = std::move(interstitial);
  aps->GoogleBannerSlotId = std::move(banner);
  return aps;
}

// What the dispatcher carried, in order, as the provider raised it.
struct DispatchLog {
  struct Entry {
    std::string event;
    Adaptra::AD_Type type;
    bool needReward;
    std::optional<Adaptra::SDKError> error;
  };
  std::mutex lock;
  std::vector<Entry> entries;
  void Add(std::string event, const Adaptra::AdsUnitPtr& unit, std::optional<Adaptra::SDKError> error = {}) {
    std::lock_guard guard(lock);
    entries.push_back({std::move(event), unit ? unit->m_Type : Adaptra::AD_Type::Unknown,
                       unit && unit->m_Need_Reward, std::move(error)});
  }
  std::vector<Entry> Snapshot() {
    std::lock_guard guard(lock);
    return entries;
  }
};

class AdsTest : public testsupport::WorldTest {
 protected:
  using Format = CorvaneKit::Ads::AdFormat;
  using Show = CorvaneKit::Ads::MediationService::ShowAnswer;
  using Load = CorvaneKit::Ads::MediationService::LoadAnswer;

  void SetUp() override {
    WorldTest::SetUp();
    MaxPlugin::SetLoadDebounceMsForTests(1);
    Adaptra::InstallAdsManager();
  }
  void TearDown() override {
    Quiesce();
    Adaptra::AdsManager::SetMaxProviderMaker({});
    MaxPlugin::SetLoadDebounceMsForTests(MaxPlugin::kLoadDebounceMs);
    WorldTest::TearDown();
  }

  // Starts the facade; the "MAX" provider reads `config`.
  void Start(MaxPlugin::Config config) {
    Adaptra::AdsManager::SetMaxProviderMaker([config, this] {
      auto plugin = std::make_shared<MaxPlugin>([config] { return config; });
      max = plugin.get();
      return plugin;
    });
    Adaptra::SDK::GetInstance().Initialize(false);
    ASSERT_NE(Adaptra::SDK::GetInstance().m_AdsDispather(), nullptr);
    auto* dispatcher = Adaptra::SDK::GetInstance().m_AdsDispather();
    dispatcher->onAdsLoadFinish.Add({&log, nullptr}, [this](const Adaptra::AdsUnitPtr& u,
                                                           const std::optional<Adaptra::SDKError>& e) {
      log.Add("loaded", u, e);
    });
    dispatcher->onAdsPlayFinish.Add({&log, nullptr}, [this](const Adaptra::AdsUnitPtr& u,
                                                           const std::optional<Adaptra::SDKError>& e) {
      log.Add("finished", u, e);
    });
    dispatcher->onAdsWatched.Add({&log, nullptr}, [this](const Adaptra::AdsUnitPtr& u) { log.Add("watched", u); });
  }

  static Adaptra::AdsManager& Manager() { return Adaptra::AdsManager::Instance(); }
  static CorvaneKit::Ads::MediationService& Mediation() { return CorvaneKit::Ads::MediationService::Instance(); }
  static CorvaneKit::Ads::PrebidService& Prebid() { return CorvaneKit::Ads::PrebidService::Instance(); }

  // Lets the services deliver what they raised, then steps one frame.
  static void Frame(double seconds = 0.1) {
    Mediation().WaitIdle();
    Prebid().WaitIdle();
    Step(1, seconds);
  }
  static void Quiesce() {
    Mediation().WaitIdle();
    Prebid().WaitIdle();
  }

  // Steps frames of 0.1 s until `done` holds; false after a generous limit.
  static bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  bool WaitRewardReady() { return StepUntil([] { return Manager().IsRewardReady(); }); }
  bool WaitInterstitialReady() {
    Manager().HandleLoad(Adaptra::AD_Type::Interstitial);
    return StepUntil([] { return Manager().IsInterstitialReady(); });
  }

  MaxPlugin* max = nullptr;
  DispatchLog log;
};

}  // namespace adstest
