/*
 * Drives the ad mediation and pre-bid services through loads, shows and bids, and checks which
 * events come back, in which order and on which thread. Requests return before they are answered;
 * the answers arrive on a service thread, so a test waits with WaitIdle before it reads what was
 * recorded. Both services are process-wide singletons, and the answers can be set from code by
 * queueing them or, for mediation, through a control file. Mediation has to be given a key and
 * initialised before loads succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "platform/ads/MediationService.h"
#include "platform/ads/PrebidService.h"
#include "support/engine/WorldTest.h"

namespace {

using CorvaneKit::Ads::AdEvent;
using CorvaneKit::Ads::AdEventArgs;
using CorvaneKit::Ads::AdFormat;
using CorvaneKit::Ads::MediationService;
using CorvaneKit::Ads::PrebidService;
using Show = MediationService::ShowAnswer;
using Load = MediationService::LoadAnswer;

// Records every event of the rewarded and interstitial formats and the thread it came on.
struct Recorder {
  // Guards both vectors: listeners append on the service thread while the test thread reads or
  // clears.
  std::mutex lock;
  std::vector<std::pair<AdEvent, AdEventArgs>> events;
  std::vector<std::thread::id> threads;

  // Adds one listener per event kind and lets each capture its own kind, which is stored beside
  // the arguments. The listeners keep a pointer to this recorder, so it has to outlive their last
  // call.
  void Listen(MediationService& service, AdFormat format) {
    for (AdEvent e : {AdEvent::Loaded, AdEvent::LoadFailed, AdEvent::DisplayFailed, AdEvent::Displayed,
                      AdEvent::Clicked, AdEvent::Hidden, AdEvent::RewardReceived, AdEvent::RevenuePaid}) {
      service.AddListener(format, e, [this, e](const AdEventArgs& args) {
        std::lock_guard guard(lock);
        events.emplace_back(e, args);
        threads.push_back(std::this_thread::get_id());
      });
    }
  }
  // Returns a copy without the arguments, so a whole sequence can be compared with a plain list.
  std::vector<AdEvent> Kinds() {
    std::lock_guard guard(lock);
    std::vector<AdEvent> out;
    for (auto& [e, args] : events) out.push_back(e);
    return out;
  }
  // Empties both vectors under one lock, which keeps the entries at the same index belonging to
  // the same event.
  void Clear() {
    std::lock_guard guard(lock);
    events.clear();
    threads.clear();
  }
};

class MediationServiceTest : public testsupport::WorldTest {
 protected:
  // A control file left behind by an earlier run would change the answers. Removing a file that
  // does not exist is no error.
  void SetUp() override {
    WorldTest::SetUp();
    std::filesystem::remove(MediationService::ControlFile());
  }
  // Pending work is waited for before the world is torn down, so no callback runs into a world
  // that is going away.
  void TearDown() override {
    std::filesystem::remove(MediationService::ControlFile());
    service().WaitIdle();
    WorldTest::TearDown();
  }
  static MediationService& service() { return MediationService::Instance(); }
  // The key has to be set before InitializeSdk. The listener refers to a local variable, so
  // WaitIdle must also come before the function returns.
  void StartService() {
    service().SetSdkKey("key");
    bool initialised = false;
    service().AddSdkInitializedListener([&] { initialised = true; });
    service().InitializeSdk();
    ASSERT_TRUE(service().WaitIdle());
    ASSERT_TRUE(initialised);
  }
  Recorder recorder;
};

TEST_F(MediationServiceTest, EachShowAnswerRaisesItsEventsInOrderOnTheServiceThread) {
  // Closing a rewarded ad early loses the reward but not the revenue, and an interstitial has no
  // reward at all. A failed display raises nothing else.
  struct Case {
    const char* name;
    AdFormat format;
    Show answer;
    std::vector<AdEvent> events;
  };
  const Case cases[] = {
      {"rewarded completes", AdFormat::Rewarded, Show::Complete,
       {AdEvent::Displayed, AdEvent::RevenuePaid, AdEvent::RewardReceived, AdEvent::Hidden}},
      {"rewarded closed early", AdFormat::Rewarded, Show::CloseEarly,
       {AdEvent::Displayed, AdEvent::RevenuePaid, AdEvent::Hidden}},
      {"interstitial completes", AdFormat::Interstitial, Show::Complete,
       {AdEvent::Displayed, AdEvent::RevenuePaid, AdEvent::Hidden}},
      {"display fails", AdFormat::Rewarded, Show::DisplayFail, {AdEvent::DisplayFailed}},
  };
  StartService();
  recorder.Listen(service(), AdFormat::Rewarded);
  recorder.Listen(service(), AdFormat::Interstitial);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service().LoadAd(c.format, "unit");
    ASSERT_TRUE(service().WaitIdle());
    ASSERT_EQ(recorder.Kinds(), std::vector<AdEvent>{AdEvent::Loaded});
    EXPECT_TRUE(service().IsAdReady(c.format, "unit"));
    // Drops the Loaded event, so that the comparison after the show sees the events of the show
    // alone.
    recorder.Clear();
    service().QueueShowAnswer(c.format, c.answer);
    service().ShowAd(c.format, "unit", "placement-1");
    ASSERT_TRUE(service().WaitIdle());
    EXPECT_EQ(recorder.Kinds(), c.events);
    // Holds for the failed display as well: that attempt uses up the ad too, and the next round
    // has to load again.
    EXPECT_FALSE(service().IsAdReady(c.format, "unit")) << "a loaded ad shows once";
    for (auto id : recorder.threads) EXPECT_NE(id, std::this_thread::get_id());
    for (auto& [e, args] : recorder.events) {
      EXPECT_EQ(args.adUnitId, "unit");
      // The placement given to ShowAd comes back with the revenue event; 0.01 is the revenue when
      // no control file sets one.
      if (e == AdEvent::RevenuePaid) {
        EXPECT_DOUBLE_EQ(args.info.revenue, 0.01);
        EXPECT_EQ(args.info.placement, "placement-1");
      }
    }
    recorder.Clear();
  }
  // Not loaded: the show fails to display.
  service().ShowAd(AdFormat::Rewarded, "unit", "p");
  ASSERT_TRUE(service().WaitIdle());
  EXPECT_EQ(recorder.Kinds(), std::vector<AdEvent>{AdEvent::DisplayFailed});
}

TEST_F(MediationServiceTest, WithoutAnSdkKeyItNeverInitialisesAndLoadsFail) {
  recorder.Listen(service(), AdFormat::Rewarded);
  service().InitializeSdk();
  // The load is still answered, with a failure, so a caller waiting for an event is not left
  // hanging.
  service().LoadAd(AdFormat::Rewarded, "unit");
  ASSERT_TRUE(service().WaitIdle());
  EXPECT_FALSE(service().IsInitialized());
  EXPECT_EQ(recorder.Kinds(), std::vector<AdEvent>{AdEvent::LoadFailed});
  EXPECT_FALSE(service().IsAdReady(AdFormat::Rewarded, "unit"));
}

TEST_F(MediationServiceTest, TheControlFileSetsAnswersAndABrokenOneIsIgnored) {
  StartService();
  recorder.Listen(service(), AdFormat::Rewarded);
  {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // load is requested.
    std::ofstream(MediationService::ControlFile()) << R"({"load": "fail"})";
  }
  service().LoadAd(AdFormat::Rewarded, "unit");
  ASSERT_TRUE(service().WaitIdle());
  EXPECT_EQ(recorder.Kinds(), std::vector<AdEvent>{AdEvent::LoadFailed});
  recorder.Clear();
  {
    std::ofstream(MediationService::ControlFile()) << R"({"load": "loaded", "show": "close_early", "revenue": 0.5})";
  }
  service().LoadAd(AdFormat::Rewarded, "unit");
  // The show is requested without waiting for the load. This works because the service handles
  // requests in the order they were made.
  service().ShowAd(AdFormat::Rewarded, "unit", "p");
  ASSERT_TRUE(service().WaitIdle());
  EXPECT_EQ(recorder.Kinds(),
            (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Displayed, AdEvent::RevenuePaid, AdEvent::Hidden}));
  // Index 2 is RevenuePaid, after Loaded and Displayed; the file's 0.5 takes the place of the
  // usual 0.01.
  EXPECT_DOUBLE_EQ(recorder.events[2].second.info.revenue, 0.5);
  recorder.Clear();
  {
    std::ofstream(MediationService::ControlFile()) << "{not json";
  }
  service().LoadAd(AdFormat::Rewarded, "unit");
  service().ShowAd(AdFormat::Rewarded, "unit", "p");
  ASSERT_TRUE(service().WaitIdle());
  EXPECT_EQ(recorder.Kinds().back(), AdEvent::Hidden);
  // Five events include the reward. Had "close_early" from the previous file stayed in force,
  // there would be four.
  EXPECT_EQ(recorder.Kinds().size(), 5u) << "loaded and a completed show: the defaults";
}

TEST_F(MediationServiceTest, PreBidsAnswerAsQueuedAndFailWithoutInitialisation) {
  auto& prebid = PrebidService::Instance();
  std::vector<std::string> results;
  std::mutex lock;
  auto ok = [&](const std::string& r) {
    std::lock_guard guard(lock);
    results.push_back("ok:" + r);
  };
  auto fail = [&](const std::string& e) {
    std::lock_guard guard(lock);
    results.push_back("fail:" + e);
  };
  // Asked before Initialize, so this one has to fail even though no failure was queued.
  prebid.RequestBid(PrebidService::SlotKind::Video, "slot", 320, 480, ok, fail);
  prebid.Initialize("app");
  // Applies to one request: the banner bid uses it up and the interstitial bid gets the default, a
  // success.
  prebid.QueueAnswer(false);
  prebid.RequestBid(PrebidService::SlotKind::Banner, "slot", 320, 50, ok, fail);
  prebid.RequestBid(PrebidService::SlotKind::Interstitial, "slot", 0, 0, ok, fail);
  ASSERT_TRUE(prebid.WaitIdle());
  ASSERT_EQ(results.size(), 3u);
  // Searching backwards from position 0 can match just at the start, so this tests the prefix and
  // leaves the error text open.
  EXPECT_EQ(results[0].rfind("fail:", 0), 0u);
  EXPECT_EQ(results[1].rfind("fail:", 0), 0u);
  EXPECT_EQ(results[2].rfind("ok:", 0), 0u);
  EXPECT_EQ(prebid.Requests().size(), 3u);
  // Refused requests are recorded as well, so index 1 is the banner, not the first bid made after
  // Initialize.
  EXPECT_EQ(prebid.Requests()[1].height, 50);
}

}  // namespace
