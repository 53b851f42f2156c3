#pragma once
// Fixture of the lobby ad rewards' tests: the world windows' fixture (save,
// analytics, sample configuration of world 1, test atlases), the ad rules with
// an ad module written here, the ad rules' clock set by the test, a stand-in
// for the ads manager that keeps the completion of the video it was asked to
// play, and a count of the lobby pop-up queue's continues and breaks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "plugins/adlogic/AdClock.h"
#include "plugins/adlogic/AdConfigManager.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adlogic/AdPlayback.h"
#include "plugins/adrewards/MainSceneAdRewardModel.h"
#include "storage/StoragePromptRecords.h"
#include "ui/UIManager.h"
#include "world/checks/WorldCheckModel.h"
#include "world/windows/WindowsFixture.h"

namespace adrewardstest {

using namespace Corvane;
using worldtest::SentEvent;

// Plays what the rules ask; the test ends each video.
class HeldPlayback final : public AdPlayback {
 public:
  bool IsRewardReady() override { return ready; }
  bool IsInterstitialReady() override { return false; }
  void PlayReward(std::function<void(bool)> done, const std::string& placement) override {
    placements.push_back(placement);
    pending = std::move(done);
  }
  void PlayInterstitial(std::function<void()> done, const std::string&) override {
    if (done) done();
  }
  void ShowBanner() override {}
  void ShowMrec() override {}
  bool ShowOfferwall(const std::string&, int, std::function<void(bool)>, std::function<void(bool)>) override {
    return false;
  }
  void LoadInterstitial() override {}
  // The video ends, rewarded or not; false when none was playing.
  bool End(bool rewarded) {
    auto done = std::move(pending);
    pending = nullptr;
    if (!done) return false;
    done(rewarded);
    return true;
  }
  bool ready = true;
  std::vector<std::string> placements;
  std::function<void(bool)> pending;
};

class AdRewardsFixture : public worldtest::WindowsFixture {
 protected:
  static constexpr int64_t kDayMs = 86'400'000;
  static constexpr int64_t kDay = 20'000;     // a UTC day number
  static constexpr int kUnlockLevel = 1011;   // the rewarded videos' unlock level

  void SetUp() override {
    WindowsFixture::SetUp();
    nowMs = kDay * kDayMs + kDayMs / 2;
    AdClock::Set([this] { return nowMs; });
    WorldCheckModel::Instance();  // it connects its own hooks when it starts
    UIManager::SetWorldCheckHooks([this] { ++continues; }, [this] { ++breaks; });
    WriteAtlas("UICommon/UICommon", {"icon_gem", "icon_coin_world1", "icon_energy", "background_box",
                                     "background_box2", "icon_video_pt_1", "icon_video_pt_2"});
    SetResult(kUnlockLevel, true);
    LoadAdModule(Module());
    AdLogicManager::Instance()->SetPlayback(&playback);
  }
  void TearDown() override {
    if (AdLogicManager::HasInstance()) AdLogicManager::Instance()->SetPlayback(nullptr);
    UIManager::SetWorldCheckHooks({}, {});
    AdClock::Set(nullptr);
    WindowsFixture::TearDown();
  }

  // The ad module's text: the chain (E_MainScene, 14) of bonuses `chain` with
  // `turns` turns a day; the ad box (11) and the store's offer (9) pay from
  // `boxBonus` / `storeBonus`; the catalogue is `bonuses` (JSON records).
  static std::string Module(const std::string& chain = "[1, 2, 3]", int turns = 2,
                            const std::string& boxBonus = "[2]", const std::string& storeBonus = "[4]",
                            const std::string& bonuses = DefaultBonuses()) {
    // Equal weights, one per bonus id of the list.
    auto rewarded = [](int place, const std::string& bonus, int arg1) {
      std::string weights = "[";
      if (bonus != "[]") {
        weights += "1";
        for (char c : bonus) weights += c == ',' ? ", 1" : "";
      }
      weights += "]";
      return "{\"Id\": " + std::to_string(place) + ", \"UserGroup\": [0], \"PlaceId\": " + std::to_string(place) +
             ", \"ShowInterval\": 0, \"LimitPerDay\": -1, \"Bonus\": " + bonus + ", \"BonusWeight\": " + weights +
             ", \"LimitPerDayCoeffect\": [], \"Arg1\": " + std::to_string(arg1) + "}";
    };
    return "{\"common\": [{\"Id\": 1, \"UserGroup\": [0], \"AdRewardLevel\": " + std::to_string(kUnlockLevel) +
           ", \"AdSettingLevel\": 1013, \"AdOpenTime\": 60, \"AdsMinInterval\": 120}],"
           " \"country\": [], \"configinterstitialad\": [], \"countryintervention\": [],"
           " \"configrewardad\": [" +
           rewarded(14, chain, turns) + ", " + rewarded(11, boxBonus, 0) + ", " + rewarded(9, storeBonus, 0) +
           "], \"bonus\": " + bonuses + "}";
  }
  static std::string DefaultBonuses() {
    return "[{\"Id\": 1, \"Rewardid\": 2, \"Type\": \"coin\", \"Min\": 100, \"Max\": 100, \"Image\": \"icon_coin_world1\", \"IsGold\": 0},"
           " {\"Id\": 2, \"Rewardid\": 2, \"Type\": \"coin\", \"Min\": 5, \"Max\": 8, \"Image\": \"icon_coin_world1\", \"IsGold\": 0},"
           " {\"Id\": 3, \"Rewardid\": 1, \"Type\": \"gem\", \"Min\": 10, \"Max\": 10, \"Image\": \"icon_gem\", \"IsGold\": 1},"
           " {\"Id\": 4, \"Rewardid\": 1, \"Type\": \"gem\", \"Min\": 3, \"Max\": 3, \"Image\": \"icon_gem\", \"IsGold\": 0},"
           " {\"Id\": 1001, \"Rewardid\": 2, \"Type\": \"coin\", \"Min\": 50, \"Max\": 50, \"Image\": \"icon_coin_world1\", \"IsGold\": 0},"
           " {\"Id\": 7, \"Rewardid\": 999, \"Type\": \"coin\", \"Min\": 1, \"Max\": 1, \"Image\": \"icon_coin_world1\", \"IsGold\": 0}]";
  }
  // Hands the module text to the ad module as the server's data and lets the rules read it.
  static void LoadAdModule(const std::string& text) {
    ConfigHub::Ad::AdConfigManager::Instance().InitConfig(ConfigHub::MetaData{87, 81, 0}, text);
    AdLogicManager* rules = AdLogicManager::Instance();
    if (!rules->Init()) rules->InitAdReward();
  }

  static CorvaneKit::Storage::StorageCookMainSceneRewardAd& Chain() { return Cook().MainSceneRewardAd.Get(); }
  static MainSceneAdRewardModel& Model() { return *MainSceneAdRewardModel::Instance(); }
  static int Coins() { return CoinModel::Instance()->CoinNumber(); }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  // Noon of `day` (a UTC day number).
  void SetDay(int64_t day) { nowMs = day * kDayMs + kDayMs / 2; }
  static int CountEvents(RMBI::BiEventRM9::GameEventType type) {
    int n = 0;
    for (const SentEvent& e : SentGameEvents()) n += e.type == type;
    return n;
  }

  int64_t nowMs = 0;
  HeldPlayback playback;
  int continues = 0;
  int breaks = 0;
};

}  // namespace adrewardstest
