#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "plugins/adaptra/Constants.h"
#include "sdk/Audio.h"
#include "sdk/AudioManager.h"
#include "plugins/ads/AdsFixture.h"

namespace ads_manager_test {

namespace {

using Adaptra::AD_Type;
using Adaptra::AdsUnitDefine;
using Adaptra::Constants;
using Adaptra::SDKError;
using adstest::AdsTest;
using CorvaneKit::Audio::AudioManager;

MaxPlugin::Config DefaultConfig() { return {adstest::MaxRecord(), nullptr}; }

Adaptra::AdsUnitPtr Unit(AD_Type type, float ecpm = 0, int weight = 0) {
  auto unit = std::make_shared<AdsUnitDefine>();
  unit->m_PluginName = "MAX";
  unit->m_Type = type;
  unit->m_EcpmFloor = ecpm;
  unit->m_Weight = weight;
  return unit;
}

// Counts the calls of a play's completion and keeps the last answer.
struct Completion {
  int calls = 0;
  bool rewarded = false;
  std::function<void(bool)> Reward() {
    return [this](bool r) {
      ++calls;
      rewarded = r;
    };
  }
  std::function<void()> Close() {
    return [this] { ++calls; };
  }
};

using ManagerTest = AdsTest;

// Each way a rewarded video can end calls back once, at the manager's next
// frame step (never inside the service's event), with the reward only when it
// was earned; the music paused for the ad plays again; a new ad loads.
TEST_F(ManagerTest, EveryRewardedEndingCallsBackOnceOnTheMainThreadAndResumesTheMusic) {
  struct Case {
    const char* name;
    CorvaneKit::Ads::MediationService::ShowAnswer answer;
    bool rewarded;
  };
  const Case cases[] = {
      {"completed", Show::Complete, true},
      {"closed early", Show::CloseEarly, false},
      {"display failed", Show::DisplayFail, false},
  };
  Start(DefaultConfig());
  const int music = AudioManager::PlayMusic(engine::AudioClip::Create("theme", 60), 1, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WaitRewardReady());
    AudioManager::PauseAllMusic();
    ASSERT_TRUE(AudioManager::GetMusicAudio(music)->paused());
    Mediation().QueueShowAnswer(Format::Rewarded, c.answer);
    Completion done;
    std::thread::id ranOn;
    Manager().PlayReward(
        [&](bool r) {
          ranOn = std::this_thread::get_id();
          done.Reward()(r);
        },
        "E_GameWin");
    Quiesce();
    EXPECT_EQ(done.calls, 0) << "the completion waits for the frame step";
    Step(1, 0.1);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.rewarded, c.rewarded);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(AudioManager::GetMusicAudio(music)->paused());
    Step(5, 0.1);
    EXPECT_EQ(done.calls, 1) << "called once only";
  }
  const auto shows = Mediation().Calls();
  int placed = 0;
  for (const auto& call : shows)
    if (call.op == "show" && call.text == "E_GameWin") ++placed;
  EXPECT_EQ(placed, 3) << "the caller's placement goes to the service";
}

// A service that never answers a show: the play ends as a failure after the
// display time-out of frame time, and a close arriving later calls nothing twice.
TEST_F(ManagerTest, AShowThatNeverDisplaysFailsAfterTheTimeOutAndALateCloseIsIgnored) {
  Start(DefaultConfig());
  ASSERT_TRUE(WaitRewardReady());
  Mediation().QueueShowAnswer(Format::Rewarded, Show::Silent);
  Completion done;
  Manager().PlayReward(done.Reward(), "E_Lobby");
  const int frames = static_cast<int>(MaxPlugin::kDisplayTimeoutSeconds / 0.5f) - 1;
  for (int i = 0; i < frames; ++i) Frame(0.5);
  EXPECT_EQ(done.calls, 0) << "still within the time-out";
  Frame(0.5);
  Frame(0.5);
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(done.rewarded);

  ASSERT_TRUE(Mediation().FinishHeldShow(Format::Rewarded, true));
  Frame();
  Frame();
  EXPECT_EQ(done.calls, 1);
}

// Each way an interstitial can end calls its callback once, at a frame step,
// and the next interstitial loads.
TEST_F(ManagerTest, EveryInterstitialEndingCallsBackOnce) {
  struct Case {
    const char* name;
    CorvaneKit::Ads::MediationService::ShowAnswer answer;
    int framesOfHalfASecond;
  };
  const Case cases[] = {{"closed", Show::Complete, 1},
                        {"display failed", Show::DisplayFail, 1},
                        {"never displayed", Show::Silent, static_cast<int>(MaxPlugin::kDisplayTimeoutSeconds * 2) + 1}};
  Start(DefaultConfig());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WaitInterstitialReady());
    const int loads = Mediation().CountCalls("load", Format::Interstitial);
    Mediation().QueueShowAnswer(Format::Interstitial, c.answer);
    Completion done;
    Manager().PlayInterstitial(done.Close(), "E_GameLevelEnd");
    for (int i = 0; i < c.framesOfHalfASecond; ++i) Frame(0.5);
    Frame();
    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(StepUntil([&] { return Mediation().CountCalls("load", Format::Interstitial) > loads; }));
    if (c.answer == Show::Silent) Mediation().FinishHeldShow(Format::Interstitial, false);
    Frame();
    EXPECT_EQ(done.calls, 1);
  }
}

// The callback is taken out when its ad ends: a later play without one calls no stale one.
TEST_F(ManagerTest, ALaterPlayWithoutACallbackCallsNoStaleOne) {
  Start(DefaultConfig());
  ASSERT_TRUE(WaitRewardReady());
  Completion first;
  Manager().PlayReward(first.Reward(), "E_GameWin");
  Frame();
  ASSERT_EQ(first.calls, 1);
  // A stray end report (a late close) finds the slot empty.
  auto stray = Unit(AD_Type::RewardVideo);
  stray->m_Need_Reward = true;
  Adaptra::SDK::GetInstance().m_AdsDispather()->ProcessAdsWatched(stray);
  Frame();
  EXPECT_EQ(first.calls, 1);
  ASSERT_TRUE(WaitRewardReady());
  Manager().PlayReward(nullptr, "E_GameWin");
  Frame();
  Frame();
  EXPECT_EQ(first.calls, 1);
}

TEST_F(ManagerTest, AnInterstitialCallsBackAtTheNextStepAfterItClosesAndOnlyTheNewestCallbackRuns) {
  Start(DefaultConfig());
  ASSERT_TRUE(WaitInterstitialReady());
  // A second loaded entry, so the second play finds a unit while the first is held.
  Adaptra::SDK::GetInstance().m_AdsDispather()->ProcessAdsLoaded(Unit(AD_Type::Interstitial), std::nullopt);
  Mediation().QueueShowAnswer(Format::Interstitial, Show::Hold);
  Completion first, second;
  Manager().PlayInterstitial(first.Close(), "E_GameLevelEnd");
  Frame();
  // The ad is on screen; the service would refuse another, so the second
  // play fails at once and the first keeps its callback.
  Manager().PlayInterstitial(second.Close(), "E_GameLevelEnd");
  Frame();
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(first.calls, 0);
  ASSERT_TRUE(Mediation().FinishHeldShow(Format::Interstitial, false));
  Quiesce();
  EXPECT_EQ(first.calls, 0);
  Step(1, 0.1);
  EXPECT_EQ(first.calls, 1);
}

TEST_F(ManagerTest, LoadResultsFillTheReadyListsByTypeAndError) {
  struct Case {
    const char* name;
    AD_Type type;
    std::optional<SDKError> error;
    bool nullUnit;
    int rewarded, interstitial;
  };
  const Case cases[] = {
      {"success", AD_Type::RewardVideo, std::nullopt, false, 1, 0},
      {"success record", AD_Type::Interstitial, SDKError(Constants::kErrorSuccess, 0, ""), false, 0, 1},
      {"delayed counts as loaded", AD_Type::RewardVideo, SDKError(Constants::kErrorDelayed, 0, ""), false, 1, 0},
      {"failure ignored", AD_Type::RewardVideo, SDKError(Constants::kErrorUnknown, 0, "x"), false, 0, 0},
      {"no unit ignored", AD_Type::RewardVideo, std::nullopt, true, 0, 0},
      {"banner ignored", AD_Type::Banner, std::nullopt, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Adaptra::AdsManager manager;
    manager.OnAdsLoadFinish(c.nullUnit ? nullptr : Unit(c.type), c.error);
    EXPECT_EQ(manager.RewardBufferCount(), c.rewarded);
    EXPECT_EQ(manager.InterstitialBufferCount(), c.interstitial);
  }
}

TEST_F(ManagerTest, EveryLoadAddsAnEntryAndTheStatusListsThemBestFirst) {
  Adaptra::AdsManager manager;
  manager.OnAdsLoadFinish(Unit(AD_Type::Interstitial), std::nullopt);
  manager.OnAdsLoadFinish(Unit(AD_Type::Interstitial), std::nullopt);
  EXPECT_EQ(manager.InterstitialBufferCount(), 2);
  EXPECT_EQ(manager.InterstitialStatus(), "MAX | 0 | 0\nMAX | 0 | 0\n");
  EXPECT_EQ(manager.RewardVideoStatus(), "");
  manager.OnAdsLoadFinish(Unit(AD_Type::RewardVideo, 1.5f, 3), std::nullopt);
  manager.OnAdsLoadFinish(Unit(AD_Type::RewardVideo, 2.0f, 1), std::nullopt);
  EXPECT_EQ(manager.RewardVideoStatus(), "MAX | 2 | 1\nMAX | 1.5 | 3\n");
}

TEST_F(ManagerTest, WithoutNetworkNothingIsReadyEvenWithLoadedUnits) {
  Start(DefaultConfig());
  ASSERT_TRUE(WaitRewardReady());
  ASSERT_TRUE(WaitInterstitialReady());
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(Manager().IsRewardReady());
  EXPECT_FALSE(Manager().IsInterstitialReady());
  EXPECT_GT(Manager().RewardBufferCount(), 0);
}

// A play that cannot start still ends for its caller: false at the next step.
TEST_F(ManagerTest, APlayThatCannotStartCallsBackAFailureAtTheNextStep) {
  Start(DefaultConfig());
  const int music = AudioManager::PlayMusic(engine::AudioClip::Create("theme", 60), 1, true);
  AudioManager::PauseAllMusic();
  Completion reward, inter;
  Manager().PlayReward(reward.Reward(), "E_GameWin");      // nothing loaded yet
  Manager().PlayInterstitial(inter.Close(), "E_GameLevelEnd");
  EXPECT_EQ(reward.calls + inter.calls, 0);
  Step(1, 0.1);
  EXPECT_EQ(reward.calls, 1);
  EXPECT_FALSE(reward.rewarded);
  EXPECT_EQ(inter.calls, 1);
  EXPECT_FALSE(AudioManager::GetMusicAudio(music)->paused());
  EXPECT_EQ(Mediation().CountCalls("show", Format::Rewarded), 0);
}

TEST_F(ManagerTest, TheOfferWallOfTheMediationProviderIsNeverReady) {
  Start(DefaultConfig());
  std::optional<bool> pre;
  EXPECT_FALSE(Manager().ShowOfferwall("MAX", 100, [&](bool shown) { pre = shown; }, nullptr));
  EXPECT_EQ(pre, false);
  EXPECT_FALSE(Manager().IsOfferwallReady("Tapjoy"));
}

// Completions queued from many threads at once all run, in a later step.
TEST_F(ManagerTest, CompletionsFromManyThreadsAreAllQueuedAndRun) {
  Start(DefaultConfig());
  std::atomic<int> ran{0};
  constexpr int kThreads = 4, kEach = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        Manager().PlayReward([&](bool) { ++ran; }, "x");  // not ready: each queues its failure
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(Manager().PendingCallbackCount(), kThreads * kEach);
  Step(1, 0.1);
  EXPECT_EQ(ran.load(), kThreads * kEach);
}

// A completion that throws ends that step; the ones after it run in a later one.
TEST_F(ManagerTest, ACompletionThatThrowsLeavesTheRestForALaterStep) {
  Start(DefaultConfig());
  int later = 0;
  Manager().PlayReward([](bool) { throw std::runtime_error("caller failed"); }, "x");
  Manager().PlayReward([&](bool) { ++later; }, "x");
  Step(1, 0.1);
  Step(1, 0.1);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(Manager().PendingCallbackCount(), 0);
}

TEST_F(ManagerTest, BannerMrecMuteAndTestDevicesGoToTheMediationProvider) {
  Start({adstest::MaxRecord(true, true), nullptr});
  ASSERT_TRUE(StepUntil([] { return Mediation().AdView(Format::Banner).created &&
                                    Mediation().AdView(Format::MRec).created; }));
  Manager().ShowBanner();
  Manager().UpdateBannerPosition(10, 20);
  Manager().SetBannerWidth(300);
  Manager().ShowMrec();
  Manager().SetMuted(true);
  Manager().SetTestDeviceAdvertisingIdentifiers("");
  Manager().SetTestDeviceAdvertisingIdentifiers("device-1");
  auto banner = Mediation().AdView(Format::Banner);
  EXPECT_TRUE(banner.shown);
  EXPECT_EQ(banner.movedTo, std::make_pair(10.0f, 20.0f));
  EXPECT_EQ(banner.width, 300);
  EXPECT_TRUE(Mediation().AdView(Format::MRec).shown);
  EXPECT_TRUE(Manager().IsMuted());
  EXPECT_EQ(Mediation().TestDeviceAdvertisingIdentifiers(), std::vector<std::string>{"device-1"});
  Manager().HideBanner();
  Manager().HideMrec();
  EXPECT_FALSE(Mediation().AdView(Format::Banner).shown);
  EXPECT_FALSE(Mediation().AdView(Format::MRec).shown);
}

TEST_F(ManagerTest, ClearUnsubscribesFromTheDispatcher) {
  Start(DefaultConfig());
  Manager().Clear();
  Adaptra::SDK::GetInstance().m_AdsDispather()->ProcessAdsLoaded(Unit(AD_Type::RewardVideo), std::nullopt);
  EXPECT_EQ(Manager().RewardBufferCount(), 0);
}

}  // namespace

}  // namespace ads_manager_test
