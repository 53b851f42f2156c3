/*
 * Exercises the mediation provider behind the ads manager: tests configure it through `Start`,
 * drive it with manager calls, and read the outcome from the mediation and pre-bid services'
 * records and the dispatcher log. `Start` also sets `max` and sets off the first rewarded load, so
 * answers, screen size or receivers meant for that load are prepared before it. `Quiesce` delivers
 * what the services raised without a frame, while `Frame` and `StepUntil` also run the debounced
 * loads. Service records and the log grow through a test, so later checks use totals or a count
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Application.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/firebase/FirebaseService.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/firebase/FirebaseState.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "plugins/ads/AdsFixture.h"
#include "plugins/firebase/FirebaseInstall.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace max_plugin_test {

namespace {

using Adaptra::AD_Type;
using adstest::AdsTest;
using Kind = CorvaneKit::Ads::PrebidService::SlotKind;

using MaxPluginTest = AdsTest;

// Works on a snapshot, so the dispatcher may go on logging meanwhile. Event name and type must
// both match: a "finished" of a rewarded video does not count for an interstitial.
int Count(const std::vector<adstest::DispatchLog::Entry>& entries, const std::string& event, AD_Type type) {
  int n = 0;
  for (const auto& e : entries)
    if (e.event == event && e.type == type) ++n;
  return n;
}

TEST_F(MaxPluginTest, StartsTheServiceWithTheConfiguredKeyAndUnitsAndLoadsARewardedVideo) {
  Start({adstest::MaxRecord(), nullptr});
  // Nothing here asks for this load: the provider makes it by itself after its start, through the
  // debounce, which is why frames are stepped until it appears.
  ASSERT_TRUE(StepUntil([] { return Mediation().CountCalls("load", Format::Rewarded) == 1; }));
  EXPECT_EQ(Mediation().SdkKey(), "test-sdk-key");
  EXPECT_EQ(Mediation().VerboseLogging(), false);
  EXPECT_EQ(max->RewardedAdUnitId(), "rewarded-unit");
  EXPECT_EQ(max->InterstitialAdUnitId(), "inter-unit");
  EXPECT_EQ(max->m_PluginDefine.m_PluginName, "MAX");
  EXPECT_EQ(max->m_PluginDefine.m_PluginVersion, "1.0");
  // No interstitial loads until asked for, and no pre-bid without "APS".
  Frame();
  // The frame just before gives an unwanted interstitial load a chance to run, since a zero
  // checked at once would prove little.
  EXPECT_EQ(Mediation().CountCalls("load", Format::Interstitial), 0);
  EXPECT_TRUE(Prebid().Requests().empty());
  EXPECT_FALSE(Prebid().Initialized());
  EXPECT_FALSE(Mediation().AdView(Format::Banner).created) << "no banner placement configured";
  EXPECT_FALSE(Mediation().AdView(Format::MRec).created);
}

TEST_F(MaxPluginTest, WithoutItsRecordNothingStartsAndNothingIsEverReady) {
  auto logs = std::make_shared<testsupport::CapturingLogHandler>();
  // Set before `Start` so that a message logged during initialization is caught. The default
  // handler goes back before the checks, so later output no longer lands in this capture.
  engine::Debug::SetHandler(logs);
  Start({nullptr, nullptr});
  // One second of frames, far beyond the 1 ms debounce, so a load wrongly scheduled would have run
  // before the checks.
  Step(10, 0.1);
  engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  EXPECT_TRUE(logs->Contains("MAX config is null. please check SDKEditor"));
  EXPECT_EQ(Mediation().CountCalls("initialize", Format::Rewarded), 0);
  EXPECT_FALSE(Manager().IsRewardReady());
  EXPECT_NE(Manager().Provider("MAX"), nullptr) << "the provider stays registered";
}

// The key and the interstitial placement stay set, so the empty rewarded list alone is what stops
// the start.
TEST_F(MaxPluginTest, ARecordWithoutRewardedPlacementsFailsItsStartButStaysRegistered) {
  auto record = adstest::MaxRecord();
  record->AndroidRewardedPlacementsWithEcpmFloor.clear();
  Start({record, nullptr});
  Step(5, 0.1);
  EXPECT_EQ(Mediation().CountCalls("initialize", Format::Rewarded), 0);
  EXPECT_NE(Manager().Provider("MAX"), nullptr);
  EXPECT_FALSE(Manager().IsRewardReady());
}

// The first rewarded and the first interstitial load ask for a pre-bid when
// their slot is set; later loads do not. The bid (or its error) goes with the load.
TEST_F(MaxPluginTest, PreBidsGoWithTheFirstLoadOfEachFormatThatHasASlot) {
  Start({adstest::MaxRecord(), adstest::ApsRecord("", "inter-slot")});
  ASSERT_TRUE(StepUntil([] { return Mediation().CountCalls("load", Format::Rewarded) == 1; }));
  EXPECT_TRUE(Prebid().Requests().empty()) << "no rewarded slot: no rewarded pre-bid";
  EXPECT_EQ(Prebid().AppId(), "aps-app");
  EXPECT_EQ(Prebid().MediationNetwork(), "MAX");
  EXPECT_FALSE(Prebid().IsTestMode());
  EXPECT_FALSE(Prebid().LoggingEnabled());

  // Interstitials load on request only. By the time the load is counted the bid has been answered,
  // so its result can be read from the unit's extra parameters straight after the wait.
  Manager().HandleLoad(AD_Type::Interstitial);
  ASSERT_TRUE(StepUntil([] { return Mediation().CountCalls("load", Format::Interstitial) == 1; }));
  ASSERT_EQ(Prebid().Requests().size(), 1u);
  EXPECT_EQ(Prebid().Requests()[0].kind, Kind::Interstitial);
  EXPECT_EQ(Prebid().Requests()[0].slotId, "inter-slot");
  const auto extras = Mediation().LocalExtraParameters(Format::Interstitial, "inter-unit");
  EXPECT_EQ(extras.count("amazon_ad_response"), 1u);

  Manager().HandleLoad(AD_Type::Interstitial);
  ASSERT_TRUE(StepUntil([] { return Mediation().CountCalls("load", Format::Interstitial) == 2; }));
  // Requests accumulate, so a size still at 1 after the second load shows that this load asked for
  // no new bid.
  EXPECT_EQ(Prebid().Requests().size(), 1u);
}

TEST_F(MaxPluginTest, TheFirstRewardedPreBidFollowsTheScreenAndAFailedBidStillLoads) {
  struct Case {
    int width, height;
    bool bidSucceeds;
    int wantWidth, wantHeight;
    const char* extra;
  };
  // Portrait 1080 by 1920 asks for a 320 by 480 video, landscape 1920 by 1080 for 480 by 320. The
  // second case also fails its bid, so the load carries the error key in place of the response
  // key.
  const Case cases[] = {{1080, 1920, true, 320, 480, "amazon_ad_response"},
                        {1920, 1080, false, 480, 320, "amazon_ad_error"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    // Events still under way must land before the reset, or they could reach the next case's
    // world. The reset also has to clear the service records, as the counts below expect exactly 1
    // in both rounds, and the ads manager must be installed again as in `SetUp`.
    Quiesce();
    engine::World::Reset();
    Adaptra::InstallAdsManager();
    // Screen size and bid answer come before `Start`, because the first rewarded load and its one
    // pre-bid follow from the start itself.
    engine::Screen::SetResolution(c.width, c.height);
    Prebid().QueueAnswer(c.bidSucceeds);
    Start({adstest::MaxRecord(), adstest::ApsRecord("rewarded-slot", "")});
    ASSERT_TRUE(StepUntil([] { return Mediation().CountCalls("load", Format::Rewarded) == 1; }));
    ASSERT_EQ(Prebid().Requests().size(), 1u);
    EXPECT_EQ(Prebid().Requests()[0].kind, Kind::Video);
    EXPECT_EQ(Prebid().Requests()[0].width, c.wantWidth);
    EXPECT_EQ(Prebid().Requests()[0].height, c.wantHeight);
    EXPECT_EQ(Mediation().LocalExtraParameters(Format::Rewarded, "rewarded-unit").count(c.extra), 1u);
  }
}

// Failed loads are reported with the provider's error and loaded again.
TEST_F(MaxPluginTest, FailedLoadsAreReportedAndRetried) {
  // Three failures are queued ahead of the first load. The fourth load finds no queued answer and
  // succeeds, which gives the 3 failures, 4 loads and 1 ready entry checked below.
  for (int i = 0; i < 3; ++i) Mediation().QueueLoadAnswer(Format::Rewarded, Load::Fail);
  Start({adstest::MaxRecord(), nullptr});
  ASSERT_TRUE(StepUntil([] { return Manager().IsRewardReady(); }));
  const auto entries = log.Snapshot();
  int failures = 0;
  for (const auto& e : entries) {
    if (e.event != "loaded" || !e.error) continue;
    ++failures;
    EXPECT_EQ(e.error->err, Adaptra::Constants::kErrorUnknown);
    EXPECT_EQ(e.error->channelErrno, 0);
    EXPECT_EQ(e.error->errmsg, "max rewarded load fail");
  }
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(Mediation().CountCalls("load", Format::Rewarded), 4);
  EXPECT_EQ(Manager().RewardBufferCount(), 1) << "failures fill nothing";
}

// Requests for one ad unit within the debounce collapse into one load. No
// frame runs between the two requests, so the first cannot have run yet.
TEST_F(MaxPluginTest, TwoLoadRequestsWithinTheDebounceStartOneLoad) {
  // Replaces the 1 ms delay from `SetUp`. It has to be set before the requests, or the first might
  // run on its own before the second arrives.
  MaxPlugin::SetLoadDebounceMsForTests(MaxPlugin::kLoadDebounceMs);
  Start({adstest::MaxRecord(), nullptr});
  ASSERT_TRUE(StepUntil([] { return Mediation().IsInitialized(); }));
  Manager().HandleLoad(AD_Type::Interstitial);
  Manager().HandleLoad(AD_Type::Interstitial);
  // Waits for at least one load, not exactly one. The five frames that follow leave room for a
  // second load to show up before the exact count is checked.
  ASSERT_TRUE(StepUntil([] { return Mediation().CountCalls("load", Format::Interstitial) >= 1; }));
  Step(5, 0.1);
  Quiesce();
  EXPECT_EQ(Mediation().CountCalls("load", Format::Interstitial), 1);
}

// The close reports play finished, then watched with whether the reward came
// first; a failed display reports nothing. Each ending loads a new video.
TEST_F(MaxPluginTest, TheCloseReportsFinishedThenWatchedWithTheRewardFlag) {
  struct Case {
    const char* name;
    CorvaneKit::Ads::MediationService::ShowAnswer answer;
    bool reported;
    bool needReward;
  };
  const Case cases[] = {{"reward then close", Show::Complete, true, true},
                        {"closed early", Show::CloseEarly, true, false},
                        {"display failed", Show::DisplayFail, false, false}};
  Start({adstest::MaxRecord(), nullptr});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WaitRewardReady());
    // The ready video means the previous load is over, so this count is stable. Each round lives
    // on the video loaded by the ending of the round before.
    const int loadsBefore = Mediation().CountCalls("load", Format::Rewarded);
    // The log already holds entries such as "loaded", so new ones are found by position: with 1
    // entry before the play, "finished" is at index 1, "watched" at index 2, and the size becomes
    // 3.
    const size_t before = log.Snapshot().size();
    Mediation().QueueShowAnswer(Format::Rewarded, c.answer);
    Manager().PlayReward(nullptr, "E_GameWin");
    // No frame is stepped here on purpose: the reload waits for one, and its "loaded" entry would
    // upset the exact sizes below.
    Quiesce();
    const auto entries = log.Snapshot();
    if (!c.reported) {
      EXPECT_EQ(entries.size(), before);
    } else {
      ASSERT_EQ(entries.size(), before + 2);
      EXPECT_EQ(entries[before].event, "finished");
      EXPECT_FALSE(entries[before].error.has_value());
      EXPECT_EQ(entries[before + 1].event, "watched");
      EXPECT_EQ(entries[before + 1].needReward, c.needReward);
    }
    ASSERT_TRUE(StepUntil([&] { return Mediation().CountCalls("load", Format::Rewarded) == loadsBefore + 1; }));
  }
}

// However long a video plays, only its close ends it, and a reward earned
// before the close goes with it.
TEST_F(MaxPluginTest, ALongShowEndsOnlyWithItsCloseAndKeepsItsReward) {
  Start({adstest::MaxRecord(), nullptr});
  ASSERT_TRUE(WaitRewardReady());
  // `Hold` keeps the ad open until `FinishHeldShow`, whose `true` below closes it with the reward
  // earned.
  Mediation().QueueShowAnswer(Format::Rewarded, Show::Hold);
  const size_t before = log.Snapshot().size();
  Manager().PlayReward(nullptr, "E_GameWin");
  // 30 steps of 0.5 s make 15 s of game time, in which a timeout on the show would have reported
  // an end.
  Step(30, 0.5);  // a long show: nothing ends it but its close
  Quiesce();
  EXPECT_EQ(log.Snapshot().size(), before);
  ASSERT_TRUE(Mediation().FinishHeldShow(Format::Rewarded, true));
  Quiesce();
  const auto entries = log.Snapshot();
  ASSERT_EQ(entries.size(), before + 2);
  EXPECT_EQ(entries[before + 1].event, "watched");
  EXPECT_TRUE(entries[before + 1].needReward);
}

TEST_F(MaxPluginTest, AnInterstitialCloseLoadsAgainAndReportsPlayFinished) {
  Start({adstest::MaxRecord(), nullptr});
  ASSERT_TRUE(WaitInterstitialReady());
  Manager().PlayInterstitial(nullptr, "E_GameLevelEnd");
  Quiesce();
  const auto entries = log.Snapshot();
  EXPECT_EQ(Count(entries, "finished", AD_Type::Interstitial), 1);
  // "watched" belongs to rewarded videos; an interstitial reports only "finished".
  EXPECT_EQ(Count(entries, "watched", AD_Type::Interstitial), 0);
  // The first load came from `WaitInterstitialReady`, the second from the close.
  ASSERT_TRUE(StepUntil([] { return Mediation().CountCalls("load", Format::Interstitial) == 2; }));
}

TEST_F(MaxPluginTest, TheBannerIsCreatedAtTheBottomWithItsPlacementAndAPreBidEveryLoad) {
  Start({adstest::MaxRecord(true, true), adstest::ApsRecord("", "", "banner-slot")});
  ASSERT_TRUE(StepUntil([] { return Mediation().AdView(Format::Banner).created; }));
  const auto banner = Mediation().AdView(Format::Banner);
  EXPECT_EQ(banner.adUnitId, "banner-unit");
  EXPECT_EQ(banner.position, CorvaneKit::Ads::AdViewPosition::BottomCenter);
  EXPECT_EQ(banner.placement, "MY_BANNER_PLACEMENT");
  EXPECT_EQ(banner.background, (std::array<float, 4>{0, 0, 0, 0}));
  // The MREC is configured too, but only the banner has a slot in the pre-bid record, so a single
  // request is expected.
  ASSERT_EQ(Prebid().Requests().size(), 1u);
  EXPECT_EQ(Prebid().Requests()[0].kind, Kind::Banner);
  EXPECT_EQ(Prebid().Requests()[0].width, 320);
  EXPECT_EQ(Prebid().Requests()[0].height, 50);
  EXPECT_EQ(Mediation().LocalExtraParameters(Format::Banner, "banner-unit").count("amazon_ad_response"), 1u);
  ASSERT_TRUE(StepUntil([] { return Mediation().AdView(Format::MRec).created; }));
  EXPECT_EQ(Mediation().AdView(Format::MRec).position, CorvaneKit::Ads::AdViewPosition::Centered);
}

// A rewarded video is ready first, so the refusals below come from the unit passed in and not from
// having nothing loaded.
TEST_F(MaxPluginTest, OnlyRewardedAndInterstitialUnitsCanBeReady) {
  Start({adstest::MaxRecord(), nullptr});
  ASSERT_TRUE(WaitRewardReady());
  auto offerWall = std::make_shared<Adaptra::AdsUnitDefine>();
  offerWall->m_Type = AD_Type::OfferWall;
  EXPECT_FALSE(max->IsAdsReady(offerWall));
  EXPECT_FALSE(max->IsAdsReady(nullptr));
  EXPECT_FALSE(max->PlayAds(offerWall, "x"));
}

TEST_F(MaxPluginTest, DisposingIsNotSupported) {
  // Built directly, without `Start` or any configuration records, since these calls must answer
  // the same on a provider that never started.
  MaxPlugin plugin([] { return MaxPlugin::Config{}; });
  EXPECT_THROW(plugin.DisposePlugin("MAX"), std::logic_error);
  EXPECT_THROW(plugin.DisposeAd(nullptr), std::logic_error);
  EXPECT_TRUE(plugin.PreloadAds().empty());
}

}  // namespace

namespace {

// Paid revenue of every format reaches the attribution and the analytics
// plug-ins once per event, on the main thread.
TEST_F(MaxPluginTest, EachRevenueEventIsForwardedOnceToEachReceiver) {
  // Both receivers are installed before `Start`, because the facade must already have them when it
  // returns. The revenue is set early too, as the first banner and MREC loads already pay it.
  Adaptra::InstallSocialPlugins();
  Corvane::InstallFirebaseServices();
  Mediation().SetRevenue(0.25, "TestNetwork");
  Start({adstest::MaxRecord(true, true), nullptr});
  auto& sdk = Adaptra::SDK::GetInstance();
  ASSERT_NE(sdk.adjustPlugin(), nullptr) << "the shipped configuration uses attribution";
  ASSERT_NE(sdk.firebasePlugin(), nullptr) << "the shipped configuration uses analytics";
  auto& attribution = CorvaneKit::Attribution::AttributionSdk::Instance();
  // The banner and the MREC each pay once when they load.
  ASSERT_TRUE(StepUntil([&] { return attribution.AdRevenues().size() >= 2; }));
  // Extra frames let a duplicate forward surface before the exact count. Two revenues with two
  // different units then prove that each unit paid once.
  Step(3, 0.1);
  auto revenues = attribution.AdRevenues();
  ASSERT_EQ(revenues.size(), 2u);
  std::set<std::string> units;
  for (const auto& r : revenues) {
    EXPECT_DOUBLE_EQ(r.revenue, 0.25);
    EXPECT_EQ(r.network, "TestNetwork");
    units.insert(r.adUnit.value_or(""));
  }
  EXPECT_EQ(units, (std::set<std::string>{"banner-unit", "mrec-unit"}));

  // The analytics service logs impressions once it is ready (its start runs on
  // its own thread and may end after the first loads paid): from then on each
  // banner and MREC refresh pays once more and logs one impression.
  ASSERT_TRUE(StepUntil([] { return Adaptra::FirebaseState::Instance().Initialized.load(); }));
  // Empties the event list. Whether the first loads logged impressions depends on when analytics
  // became ready, so counting has to start afresh here.
  CorvaneKit::Firebase::FirebaseService::TakeEvents();
  ASSERT_TRUE(Mediation().RefreshAdView(CorvaneKit::Ads::AdFormat::Banner));
  ASSERT_TRUE(Mediation().RefreshAdView(CorvaneKit::Ads::AdFormat::MRec));
  ASSERT_TRUE(StepUntil([&] { return attribution.AdRevenues().size() >= 4; }));
  Step(3, 0.1);
  // The 2 payments from the loads plus 2 from the refreshes.
  EXPECT_EQ(attribution.AdRevenues().size(), 4u);
  int impressions = 0;
  for (const auto& event : CorvaneKit::Firebase::FirebaseService::TakeEvents())
    if (event.name == "ad_impression") ++impressions;
  EXPECT_EQ(impressions, 2);

  // A rewarded video pays with its placement.
  ASSERT_TRUE(WaitRewardReady());
  Manager().PlayReward(nullptr, "E_GameWin");
  // The fifth payment comes from the show, not from the load, so it is the last entry and can
  // carry the placement given to `PlayReward`.
  ASSERT_TRUE(StepUntil([&] { return attribution.AdRevenues().size() == 5; }));
  EXPECT_EQ(attribution.AdRevenues().back().placement, "E_GameWin");
  EXPECT_EQ(attribution.AdRevenues().back().adUnit, "rewarded-unit");
}

// Reads the real configuration without starting anything. An empty rewarded list here would keep
// the provider from starting, as the test with the cleared list shows.
TEST_F(MaxPluginTest, TheShippedConfigurationNamesTheUnitsTheProviderNeeds) {
  const MaxPlugin::Config config = MaxPlugin::ReadConfig();
  ASSERT_NE(config.max, nullptr);
  EXPECT_FALSE(config.max->SDKKey.empty());
  EXPECT_FALSE(config.max->AndroidRewardedPlacementsWithEcpmFloor.empty());
  EXPECT_FALSE(config.max->AndroidInterstitialPlacementsWithEcpmFloor.empty());
}

// The player id goes to the service once the save is loaded and has one.
TEST_F(MaxPluginTest, ThePlayerIdIsGivenOnceTheSaveHasOne) {
  Start({adstest::MaxRecord(), nullptr});
  ASSERT_TRUE(StepUntil([] { return Mediation().IsInitialized(); }));
  Step(3, 0.1);
  EXPECT_EQ(Mediation().UserId(), "");
  auto* storage = CorvaneKit::Storage::StorageManager::Instance();
  storage->Init({std::make_shared<CorvaneKit::Storage::StorageCommon>()});
  Step(3, 0.1);
  EXPECT_EQ(Mediation().UserId(), "") << "no player id yet";
  // This is the largest unsigned 64-bit value, 2^64 - 1. Passed through a signed type it would
  // come out as "-1", so the text expected below proves the id stays unsigned. The field is
  // written directly, and the provider picks it up in the frames that follow.
  storage->GetStorage<CorvaneKit::Storage::StorageCommon>().PlayerId = 18446744073709551615ull;
  Step(2, 0.1);
  EXPECT_EQ(Mediation().UserId(), "18446744073709551615");
  EXPECT_TRUE(max->UserIdSet());
}

}  // namespace

}  // namespace max_plugin_test
