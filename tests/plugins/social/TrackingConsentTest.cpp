// The tracking-consent flow on our platform service: the lobby's prompt asks
// the system question once, each answer is stored and reported, allowing
// tracking is rewarded once; where the platform does not ask (this build's
// Android posture) nothing is asked and nothing given. Also the consent
// manager: the automatic request and its switch, the remembered answer and
// the server's switch file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "config/LocaleConfigManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/idfa/IDFAManager.h"
#include "lobby/idfa/IDFAPopController.h"
#include "lobby/idfa/IdfaSeams.h"
#include "platform/tracking/TrackingAuthorization.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "plugins/adaptra/social/iOSATTManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StoragePromptRecords.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/QueuedAnalytics.h"
#include "support/platform/LoopbackFileServer.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace tracking_consent_test {

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using Adaptra::iOSATTManager;
using Adaptra::NeedTrackingType;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using CorvaneKit::Tracking::TrackingAuthorization;
using Corvane::UIManager;

// Times here are in milliseconds: 60 * 60 * 1000 = 3'600'000, the unit the clock lambda in
// BootLobby hands to the manager.
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay0 = 1'798'416'000'000;  // 2026-12-28 00:00 UTC

// The fixture pins the process to UTC, installs the social plugins and drives time through `now`.
// What it puts into process-wide places (time zone, world-check hooks, platform service) is undone
// in TearDown, so later tests in the same process do not inherit it.
class TrackingConsentTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Both assignments hang on the one `if` through the comma. hadZone keeps "TZ was set" apart
    // from "TZ was absent", which savedZone alone could not tell.
    if (const char* tz = std::getenv("TZ")) savedZone = tz, hadZone = true;
    setenv("TZ", "UTC0", 1);
    // The C library keeps its own copy of the zone rules, so changing TZ must be followed by
    // tzset, here and again after the restore.
    tzset();
    Adaptra::InstallSocialPlugins();
  }
  void TearDown() override {
    UIManager::SetWorldCheckHooks(nullptr, nullptr);
    IdfaServices::SetPlatform(nullptr);
    WorldTest::TearDown();
    if (hadZone) setenv("TZ", savedZone.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  // The lobby with the prompt configured: switch on, 30 gems for allowing.
  void BootLobby() {
    testsupport::BootLevelServices(0);
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    // The lambda reads `now` at each call, so a test moves time forward just by adding to it and
    // no real waiting is needed.
    IDFAManager::SetClock([this] { return now; });
    UIManager::SetWorldCheckHooks([] {}, [] {});
    ClientMgr::Instance()->SetMaxLevel(1011);
    IDFAManager::Instance()->idfaSwitch = true;
    IDFAManager::Instance()->rewards = {{1, 30}};
  }
  static TrackingAuthorization& Platform() { return TrackingAuthorization::Instance(); }
  static int Diamonds() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }
  static CorvaneKit::Storage::StorageIDFAInfo& Info() {
    return StorageManager::LoadedStorage<StorageCook>()->IdfaInfo.Get();
  }
  // A window that exists but is closed counts as no prompt, so callers get one null check for both
  // cases.
  static IDFAPopController* Prompt() {
    auto* p = UIManager::Instance()->GetUIWindow<IDFAPopController>(IDFAManager::kWindowPath);
    return p && p->mIsOpen ? p : nullptr;
  }
  static void Confirm() {
    IDFAPopController* p = Prompt();
    // A fatal assertion returns from this helper only, which is why the helper is void. The
    // calling test goes on to its next line.
    ASSERT_NE(p, nullptr);
    // The button is reached by its path under the window, so renaming or moving a node in the
    // prompt's layout breaks the tests that confirm it.
    p->gameObject()->transform()->Find("Root/BottomGroup/ConfirmButton")->gameObject()->GetComponent<engine::Button>()->Press();
  }
  static int CountOf(BiEventRM9::GameEventType type) {
    int n = 0;
    // has_game_event must come first: an event with a different payload would otherwise read as
    // the default type 0 and be counted when that type is asked for. The bool result adds 0 or 1.
    for (const auto& message : testsupport::QueuedRm9Events())
      n += message.has_game_event() && message.game_event().game_event_type() == type;
    return n;
  }

  // Noon of day 0, 43'200'000 ms after kDay0. Adding 48 hours lands on noon two days later.
  int64_t now = kDay0 + 12 * kHour;
  std::string savedZone;
  bool hadZone = false;
};

TEST_F(TrackingConsentTest, AllowingIsAskedOnceStoredReportedAndRewardedOnce) {
  Platform().SetAsksForTracking(true);
  Platform().SetPlayerAccepts(true);
  BootLobby();
  // The balance is read after booting and compared as a difference, so the test does not depend on
  // how many diamonds a fresh player holds.
  const int diamonds = Diamonds();

  ASSERT_TRUE(IDFAManager::Instance()->TryPopIDFA());
  Confirm();
  Step(40);  // the prompt's delay, the question, the answer on a later frame
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_EQ(Platform().QuestionsShown(), 1);
  // 3 follows an accepted question, and the refusal test sees 2 at the same place. These are the
  // numbers iOS uses for authorized and denied.
  EXPECT_EQ(Platform().ATTStatus(), 3) << "the decision is stored by the platform";
  EXPECT_TRUE(Info().IsPopTracking());
  EXPECT_TRUE(Info().IsGetReward());
  EXPECT_EQ(Diamonds(), diamonds + 30);
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_CONTINUE), 1);
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_SUCCESS), 1);

  // Two days later: already allowed and rewarded, so no question, no window, no gems.
  now += 48 * kHour;
  // The call returns true although no window opens, so its result alone does not tell whether a
  // prompt is showing. The checks after the frames do.
  EXPECT_TRUE(IDFAManager::Instance()->TryPopIDFA());
  Step(40);
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_EQ(Platform().QuestionsShown(), 1);
  EXPECT_EQ(Diamonds(), diamonds + 30);
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_SUCCESS), 1);
}

TEST_F(TrackingConsentTest, ARefusalIsStoredReportedUnrewardedAndLaterLeadsToTheSettings) {
  Platform().SetAsksForTracking(true);
  Platform().SetPlayerAccepts(false);
  BootLobby();
  const int diamonds = Diamonds();

  ASSERT_TRUE(IDFAManager::Instance()->TryPopIDFA());
  Confirm();
  Step(40);
  EXPECT_EQ(Platform().QuestionsShown(), 1);
  EXPECT_EQ(Platform().ATTStatus(), 2);
  EXPECT_FALSE(Info().IsGetReward());
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_FAIL), 1);

  now += 48 * kHour;
  ASSERT_TRUE(IDFAManager::Instance()->TryPopIDFA());
  // After a stored refusal the manager is in manual mode: the same Confirm press now opens the
  // settings, and the question count stays at 1.
  EXPECT_TRUE(IDFAManager::Instance()->Manual());
  Confirm();
  Step(40);
  EXPECT_EQ(Platform().SettingsOpened(), 1);
  EXPECT_EQ(Platform().QuestionsShown(), 1) << "the system question is never asked twice";
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_CONTINUE), 1);
}

TEST_F(TrackingConsentTest, WhereThePlatformDoesNotAskNothingIsAskedOrGiven) {
  BootLobby();  // the build's posture: no tracking question
  const int diamonds = Diamonds();
  EXPECT_FALSE(IDFAManager::Instance()->TryPopIDFA());
  // The second way to a question is tried too: besides the lobby prompt, the automatic request
  // must leave the platform's request list empty.
  iOSATTManager::Instance()->AutoTracking();
  Step(40);
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_TRUE(Platform().Requests().empty());
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(iOSATTManager::Instance()->GetNeedTrackingAuthorizationType(), NeedTrackingType::NONE);
}

// The automatic request asks the platform (with no answer object) unless
// its switch holds 1; a switch of 0 or none at all still asks.
TEST_F(TrackingConsentTest, TheAutomaticRequestHonoursItsSwitch) {
  struct Case {
    const char* name;
    std::optional<int> forbid;  // none: the preference is absent
    bool asked;
  };
  const Case cases[] = {
      {"no switch", std::nullopt, true},
      {"switch 0", 0, true},
      {"switched off", 1, false},
  };
  for (const Case& c : cases) {
    // Each row starts from a reset world, so a switch or answer from the row before cannot leak
    // in. The plugins and the posture set on the old world are put in place again, and the manager
    // is fetched only afterwards.
    engine::World::Reset();
    Adaptra::InstallSocialPlugins();
    Platform().SetAsksForTracking(true);
    iOSATTManager& manager = *iOSATTManager::Instance();
    // For an absent value the setter is not called at all, which leaves the preference missing. A
    // 0 passes false and a 1 passes true.
    if (c.forbid) manager.SetForbidAutoModeState(*c.forbid == 1);
    EXPECT_EQ(manager.GetNeedTrackingAuthorizationType(), NeedTrackingType::NEED) << c.name;
    manager.AutoTracking();
    Step();
    EXPECT_EQ(Platform().QuestionsShown(), c.asked ? 1 : 0) << c.name;
    EXPECT_EQ(Platform().Requests(), c.asked ? std::vector<std::string>{""} : std::vector<std::string>{}) << c.name;
    if (c.asked) {
      EXPECT_EQ(manager.GetNeedTrackingAuthorizationType(), NeedTrackingType::ALREADY) << c.name;
    }
  }
}

// Both callbacks store the same "1": the preference records that an answer came, not which one it
// was.
TEST_F(TrackingConsentTest, EitherAnswerIsRemembered) {
  for (bool accepted : {true, false}) {
    engine::World::Reset();
    iOSATTManager& manager = *iOSATTManager::Instance();
    // Checked before the callback, so the value read afterwards must come from this round and not
    // from the previous answer.
    EXPECT_EQ(engine::Preferences::GetString(iOSATTManager::KEY_ATT_REQUEST_ALREADY), "");
    if (accepted) manager.OnATTAccepted("authorized");
    else manager.OnATTRefused("denied");
    EXPECT_EQ(engine::Preferences::GetString(iOSATTManager::KEY_ATT_REQUEST_ALREADY), "1") << accepted;
  }
}

// The last folder of the resource address is replaced by the file name, with or without a closing
// slash: "/game/android/" loses "android" and gives "/game/att.version". An address with only a
// host has no folder to drop and keeps the host.
TEST_F(TrackingConsentTest, TheSwitchFileSitsBesideTheResourceFolder) {
  struct Case {
    const char* res;
    const char* url;
  };
  const Case cases[] = {
      {"https://res.example.com/game/android/", "https://res.example.com/game/att.version"},
      {"https://res.example.com/game/android", "https://res.example.com/game/att.version"},
      {"https://res.example.com/", "https://res.example.com/att.version"},
      {"https://res.example.com", "https://res.example.com/att.version"},
  };
  for (const Case& c : cases) EXPECT_EQ(iOSATTManager::SwitchFileUrl(c.res), c.url) << c.res;
}

TEST_F(TrackingConsentTest, TheSwitchFileIsStoredOnlyWhenItArrivesWithText) {
  testsupport::LoopbackFileServer server;
  struct Case {
    int status;
    std::string body;
    std::string stored;
  };
  // The rows run in this order on one world without a reset. The first stores "on", and the other
  // two must leave it, once for a reply without text and once for a 404 that does carry text.
  const Case cases[] = {{200, "on", "on"}, {200, "", "on"}, {404, "missing", "on"}};
  for (const Case& c : cases) {
    server.Put("/game/att.version", {CorvaneKit::Bytes(c.body.begin(), c.body.end()), c.status});
    iOSATTManager& manager = *iOSATTManager::Instance();
    manager.RequestATTStateFrom(server.Url("/game/android/"));
    // Frames are stepped while the reply travels, up to 6000 rounds of 5 ms or about 30 seconds,
    // so a request that never ends fails the assertion below instead of hanging the run.
    for (int i = 0; i < 6000 && manager.IsRequestingATTState(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(manager.IsRequestingATTState());
    EXPECT_EQ(engine::Preferences::GetString(iOSATTManager::KEY_ATT_STATE_VALUE), c.stored);
  }
  // One hit per row shows that each round really asked the server, so the kept value is not the
  // result of a skipped request.
  EXPECT_EQ(server.Hits("/game/att.version"), 3u);
}

}  // namespace

}  // namespace tracking_consent_test
