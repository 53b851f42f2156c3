#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "plugins/adaptra/Constants.h"
#include "sdk/Audio.h"
#include "sdk/AudioManager.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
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

class ManagerTest : public AdsTest {
 protected:
  std::mutex playLock;
};

// A rewarded video that closes calls back once, at the manager's next frame
// step (never inside the service's event), with the reward only when it was
// earned; the music paused for the ad plays again at that step.
TEST_F(ManagerTest, ARewardedCloseCallsBackOnceOnTheMainThreadAndResumesTheMusic) {
  struct Case {
    const char* name;
    CorvaneKit::Ads::MediationService::ShowAnswer answer;
    bool rewarded;
  };
  const Case cases[] = {
      {"completed", Show::Complete, true},
      {"closed early", Show::CloseEarly, false},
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
    EXPECT_TRUE(AudioManager::GetMusicAudio(music)->paused());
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
  EXPECT_EQ(placed, 2) << "the caller's placement goes to the service";
}

// An ad that fails to display reports nothing: the callback is not called,
// and the next play's callback replaces it and is the one that runs.
TEST_F(ManagerTest, AFailedDisplayCallsNothingBackAndTheNextPlayReplacesTheCallback) {
  Start(DefaultConfig());
  ASSERT_TRUE(WaitRewardReady());
  Mediation().QueueShowAnswer(Format::Rewarded, Show::DisplayFail);
  Completion failed, next;
  Manager().PlayReward(failed.Reward(), "E_GameWin");
  Step(20, 0.1);
  Quiesce();
  Step(2, 0.1);
  EXPECT_EQ(failed.calls, 0);
  EXPECT_EQ(Manager().PendingCallbackCount(), 0);

  ASSERT_TRUE(WaitRewardReady()) << "the failed display loaded a new video";
  Manager().PlayReward(next.Reward(), "E_GameWin");
  Frame();
  Frame();
  EXPECT_EQ(failed.calls, 0);
  EXPECT_EQ(next.calls, 1);
  EXPECT_TRUE(next.rewarded);

  ASSERT_TRUE(WaitInterstitialReady());
  Mediation().QueueShowAnswer(Format::Interstitial, Show::DisplayFail);
  Completion inter;
  Manager().PlayInterstitial(inter.Close(), "E_GameLevelEnd");
  Step(20, 0.1);
  Quiesce();
  Step(2, 0.1);
  EXPECT_EQ(inter.calls, 0);
}

// An interstitial that closes calls its callback once, at a frame step, and
// the next interstitial loads.
TEST_F(ManagerTest, AnInterstitialCloseCallsBackOnceAndLoadsTheNext) {
  Start(DefaultConfig());
  ASSERT_TRUE(WaitInterstitialReady());
  const int loads = Mediation().CountCalls("load", Format::Interstitial);
  Completion done;
  Manager().PlayInterstitial(done.Close(), "E_GameLevelEnd");
  Quiesce();
  EXPECT_EQ(done.calls, 0) << "not inside the close event";
  Frame();
  EXPECT_EQ(done.calls, 1);
  EXPECT_TRUE(StepUntil([&] { return Mediation().CountCalls("load", Format::Interstitial) > loads; }));
  Frame();
  EXPECT_EQ(done.calls, 1);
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

// A second interstitial asked for while the first is on screen (the service
// refuses to show it) replaces the pending callback: only the second runs,
// after the first ad closes.
TEST_F(ManagerTest, ASecondInterstitialWhileOneIsPendingLeavesOnlyTheNewestCallback) {
  Start(DefaultConfig());
  ASSERT_TRUE(WaitInterstitialReady());
  // A second loaded entry, so the second play finds a unit while the first is held.
  Adaptra::SDK::GetInstance().m_AdsDispather()->ProcessAdsLoaded(Unit(AD_Type::Interstitial), std::nullopt);
  Mediation().QueueShowAnswer(Format::Interstitial, Show::Hold);
  Completion first, second;
  Manager().PlayInterstitial(first.Close(), "E_GameLevelEnd");
  Frame();
  Manager().PlayInterstitial(second.Close(), "E_GameLevelEnd");
  Frame();
  EXPECT_EQ(first.calls + second.calls, 0);
  ASSERT_TRUE(Mediation().FinishHeldShow(Format::Interstitial, false));
  Quiesce();
  EXPECT_EQ(second.calls, 0) << "not inside the close event";
  Step(1, 0.1);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(first.calls, 0);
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

// A play that cannot start shows nothing and never calls back.
TEST_F(ManagerTest, APlayThatCannotStartShowsNothingAndNeverCallsBack) {
  Start(DefaultConfig());
  Completion reward, inter;
  Manager().PlayReward(reward.Reward(), "E_GameWin");           // nothing loaded yet
  Manager().PlayInterstitial(inter.Close(), "E_GameLevelEnd");
  Step(5, 0.1);
  EXPECT_EQ(reward.calls + inter.calls, 0);
  EXPECT_EQ(Manager().PendingCallbackCount(), 0);
  EXPECT_EQ(Mediation().CountCalls("show", Format::Rewarded), 0);
  EXPECT_EQ(Mediation().CountCalls("show", Format::Interstitial), 0);
}

// A load failure other than "delayed" adds nothing and is announced on the
// SDK bus; success and "delayed" are not.
TEST_F(ManagerTest, ALoadFailureIsAnnouncedOnTheSdkBus) {
  int heard = 0;
  auto listener = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::AdsLoadFailEvent>(
      [&](CorvaneKit::AdsLoadFailEvent&) { ++heard; });
  Adaptra::AdsManager manager;
  manager.OnAdsLoadFinish(Unit(AD_Type::RewardVideo), SDKError(Constants::kErrorUnknown, 0, "x"));
  manager.OnAdsLoadFinish(Unit(AD_Type::RewardVideo), std::nullopt);
  manager.OnAdsLoadFinish(Unit(AD_Type::Interstitial), SDKError(Constants::kErrorDelayed, 0, ""));
  manager.OnAdsLoadFinish(Unit(AD_Type::Interstitial), SDKError(Constants::kErrorSuccess, 0, ""));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(manager.RewardBufferCount(), 1);
  CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::AdsLoadFailEvent>(listener.get());
}

TEST_F(ManagerTest, TheOfferWallOfTheMediationProviderIsNeverReady) {
  Start(DefaultConfig());
  std::optional<bool> pre;
  EXPECT_FALSE(Manager().ShowOfferwall("MAX", 100, [&](bool shown) { pre = shown; }, nullptr));
  EXPECT_EQ(pre, false);
  EXPECT_FALSE(Manager().IsOfferwallReady("Tapjoy"));
}

// Completions reported from many threads at once are all queued and run in
// a later step: none is dropped.
TEST_F(ManagerTest, CompletionsFromManyThreadsAreAllQueuedAndRun) {
  Start(DefaultConfig());
  std::atomic<int> ran{0};
  constexpr int kThreads = 4, kEach = 50;
  std::vector<std::thread> threads;
  auto* dispatcher = Adaptra::SDK::GetInstance().m_AdsDispather();
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        {
          // Each close takes the callback of the play before it.
          std::lock_guard guard(playLock);
          Manager().OnAdsLoadFinish(Unit(AD_Type::Interstitial), std::nullopt);
          Manager().PlayInterstitial([&] { ++ran; }, "x");
          dispatcher->ProcessAdsPlayFinished(Unit(AD_Type::Interstitial), std::nullopt);
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(Manager().PendingCallbackCount(), kThreads * kEach);
  EXPECT_EQ(ran.load(), 0);
  Step(1, 0.1);
  EXPECT_EQ(ran.load(), kThreads * kEach);
}

// A completion that throws ends that step; the ones after it run in a later one.
TEST_F(ManagerTest, ACompletionThatThrowsLeavesTheRestForALaterStep) {
  Start(DefaultConfig());
  int later = 0;
  auto* dispatcher = Adaptra::SDK::GetInstance().m_AdsDispather();
  auto closeWith = [&](std::function<void()> callback) {
    Manager().OnAdsLoadFinish(Unit(AD_Type::Interstitial), std::nullopt);
    Manager().PlayInterstitial(std::move(callback), "x");
    dispatcher->ProcessAdsPlayFinished(Unit(AD_Type::Interstitial), std::nullopt);
  };
  closeWith([] { throw std::runtime_error("caller failed"); });
  closeWith([&] { ++later; });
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
