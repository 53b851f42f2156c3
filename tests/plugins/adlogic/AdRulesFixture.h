#pragma once
// Fixture of the ad-rule tests: an empty save with the sample configuration,
// a test clock for the ad rules, an ad module read from a small text, and a
// playback the test drives (ready or not; each play ends when the test says).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "engine/Preferences.h"
#include "plugins/adlogic/AdClock.h"
#include "plugins/adlogic/AdConfigManager.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adlogic/AdPlayback.h"
#include "platform/social/SocialSdk.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"

namespace adlogictest {

using namespace Corvane;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using RV = RewardedVideoPositionEnum;
using IA = InterstitialEnumeration;
using Reason = AdFailReason;

// Noon of a UTC day, in ms.
inline constexpr std::int64_t kDay = 86'400'000;
inline constexpr std::int64_t kStart = 20'000 * kDay + kDay / 2;

// The ad module of the tests: rewarded video needs level 1011 passed,
// interstitials too; 30 s between interstitials, 60 s after the day's first login.
inline const char* kAdModule = R"({
  "common": [{"Id": 1, "UserGroup": [0], "AdRewardLevel": 1011, "AdSettingLevel": 1011, "AdOpenTime": 60, "AdsMinInterval": 30}],
  "country": [],
  "configrewardad": [
    {"Id": 1, "PlaceId": 5, "ShowInterval": 30, "LimitPerDay": 3, "Bonus": [7, 9], "BonusWeight": [0, 5]},
    {"Id": 2, "PlaceId": 1, "ShowInterval": 0, "LimitPerDay": 1, "LimitPerDayCoeffect": [2]},
    {"Id": 3, "PlaceId": 2, "ShowInterval": 0, "LimitPerDay": 4},
    {"Id": 4, "PlaceId": 14, "ShowInterval": 0, "LimitPerDay": -1, "Bonus": [7, 9], "BonusWeight": [0, 0]},
    {"Id": 5, "PlaceId": 7, "ShowInterval": 0, "LimitPerDay": 0},
    {"Id": 6, "PlaceId": 9, "ShowInterval": 0, "LimitPerDay": -1}
  ],
  "configinterstitialad": [
    {"Id": 1, "PlaceId": 1, "IsOpen": 1}, {"Id": 2, "PlaceId": 2, "IsOpen": 1},
    {"Id": 3, "PlaceId": 3, "IsOpen": 1}, {"Id": 4, "PlaceId": 4, "IsOpen": 0}
  ],
  "bonus": [
    {"Id": 7, "Rewardid": 2, "Type": "coin", "Min": 10, "Max": 20},
    {"Id": 9, "Rewardid": 1, "Type": "gem", "Min": 1, "Max": 2},
    {"Id": 1001, "Rewardid": 1, "Type": "gem", "Min": 5, "Max": 9}
  ],
  "countryintervention": []
})";

// Plays as the ads manager would: readiness as set, one pending end per type.
class TestPlayback final : public AdPlayback {
 public:
  bool IsRewardReady() override { return rewardReady; }
  bool IsInterstitialReady() override { return interstitialReady; }
  void PlayReward(std::function<void(bool)> done, const std::string& placement) override {
    rewardPlays.push_back(placement);
    rewardDone = std::move(done);
  }
  void PlayInterstitial(std::function<void()> done, const std::string& placement) override {
    interstitialPlays.push_back(placement);
    interstitialDone = std::move(done);
  }
  void ShowBanner() override { ++banners; }
  void ShowMrec() override { ++mrecs; }
  bool ShowOfferwall(const std::string&, int, std::function<void(bool)> pre, std::function<void(bool)> post) override {
    if (pre) pre(false);
    offerWallPost = std::move(post);
    return false;
  }
  void LoadInterstitial() override { ++interstitialLoads; }

  // Ends the rewarded video in progress (watched to the reward or not).
  void EndReward(bool rewarded) {
    auto done = std::move(rewardDone);
    rewardDone = nullptr;
    ASSERT_TRUE(done) << "no rewarded video is playing";
    done(rewarded);
  }
  void EndInterstitial() {
    auto done = std::move(interstitialDone);
    interstitialDone = nullptr;
    ASSERT_TRUE(done) << "no interstitial is playing";
    done();
  }

  bool rewardReady = true;
  bool interstitialReady = true;
  std::vector<std::string> rewardPlays;
  std::vector<std::string> interstitialPlays;
  std::function<void(bool)> rewardDone;
  std::function<void()> interstitialDone;
  std::function<void(bool)> offerWallPost;
  int banners = 0;
  int mrecs = 0;
  int interstitialLoads = 0;
};

struct CommonAdEvent {
  int type = 0;
  int reason = 0;
  std::string placement;
  std::vector<std::string> params;
};

class AdRulesFixture : public testsupport::WorldTest {
 public:  // the case tables' histories drive the fixture
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(0);
    now = kStart;
    playback = TestPlayback{};
    AdClock::Set([this] { return now; });
    LoadModule(kAdModule);
    Rules()->SetPlayback(&playback);
    ASSERT_TRUE(Rules()->Init());
  }
  void TearDown() override {
    if (AdLogicManager::HasInstance()) Rules()->SetPlayback(nullptr);
    AdLogicManager::ReturnChooseSceneState = false;
    WorldTest::TearDown();
  }

  static void LoadModule(const std::string& text) {
    ConfigHub::Ad::AdConfigManager::Instance().InitConfig(ConfigHub::MetaData{87, 81, 0}, text);
  }
  static AdLogicManager* Rules() { return AdLogicManager::Instance(); }
  static StorageCook& Cook() { return StorageManager::Instance()->GetStorage<StorageCook>(); }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  static void SetPassed(int level) {
    auto record = Cook().UpgradeData->MapData(level / 1000);
    CorvaneKit::Storage::GetOrCreateEntry(record->LevelResults, std::to_string(level))->Success = true;
  }
  void Advance(std::int64_t seconds) { now += seconds * 1000; }

  // The first failing check of the type's list; none when every check passes.
  static std::optional<Reason> FirstFailure(Adaptra::AD_Type type, const std::string& placementId) {
    for (const auto& [reason, check] : *Rules()->Fails(type))
      if (check && check(placementId)) return reason;
    return std::nullopt;
  }
  static std::optional<Reason> RvFailure(RV pos) {
    return FirstFailure(Adaptra::AD_Type::RewardVideo, std::string(PlacementName(pos)));
  }

  // One finished rewarded play at `pos` (test clock unchanged).
  void Watch(RV pos, bool rewarded = true) {
    ASSERT_TRUE(Rules()->TryShowRewardedVideo(pos, nullptr)) << PlacementName(pos);
    playback.EndReward(rewarded);
  }

  // The common advert events queued so far, in order.
  static std::vector<CommonAdEvent> CommonAdEvents() {
    using namespace CorvaneKit::Network::API::Protocol;
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<CommonAdEvent> out;
    auto bytes =
        CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    CSendEvents backup;
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return out;
    for (const BiEvent& e : backup.bi_events()) {
      BiEventCommon message;
      if (e.payload_type() != "BiEventCommon" || !message.ParseFromString(e.payload())) continue;
      if (!message.has_common_monetization_ad_event()) continue;
      const auto& ad = message.common_monetization_ad_event();
      out.push_back({static_cast<int>(ad.monetization_event_type()), static_cast<int>(ad.reason()), ad.placement(),
                     {ad.params().begin(), ad.params().end()}});
    }
    return out;
  }
  static std::vector<int> EventTypes(const std::vector<CommonAdEvent>& events) {
    std::vector<int> types;
    for (const auto& e : events) types.push_back(e.type);
    return types;
  }

  std::int64_t now = kStart;
  TestPlayback playback;
  // The app events the social SDK logged, by name.
  static std::vector<std::string> SocialAppEvents() {
    std::vector<std::string> names;
    for (const auto& e : CorvaneKit::Social::SocialSdk::Instance().AppEvents()) names.push_back(e.name);
    return names;
  }
};

}  // namespace adlogictest
