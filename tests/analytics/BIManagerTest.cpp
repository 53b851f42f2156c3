// The analytics manager without uploads: envelopes, the queue cap, concurrent
// enqueueing, the local backup and its restore, sessions, error events and
// the typed senders.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

#include "AnalyticsTest.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace analyticstest {
namespace {

using CorvaneKit::AsBytes;
using CorvaneKit::Bytes;

// Follows analytics events from the senders through the manager's queue into the local backup and
// back out of it. Tests read the queue with Pending(), which writes a backup and parses it but
// leaves the queue as it is, so counts go on growing within a test. Restart() stands for a new run
// of the game: it drops the manager, and the next Bi() makes a new one, which restores a stored
// backup at once. Backup and session timers advance only with the frames that Step() runs, while
// session times and error slots come from the device clock.
class BIManagerTest : public AnalyticsTest {};

// The payload as raw bytes, for events sent as bytes or text, which Payload() couldn't parse as a
// message.
std::string Text(const BiEvent& envelope) { return envelope.payload(); }

// ---- Envelopes and the queue ----

TEST_F(BIManagerTest, EnvelopesCarryTheTypeNameAndTheBytesOfTheirMoment) {
  BiEventCommon::CommonGameEvent game;
  game.set_common_game_event_type(BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_START);
  BiEventCommon wrapper;
  *wrapper.mutable_common_game_event() = game;
  Bi().SendEvent(wrapper);
  // The message is changed after it was sent. The first envelope must still show no params, which
  // holds only if the payload is serialized during SendEvent and not when the queue is read.
  wrapper.mutable_common_game_event()->add_params("changed after sending");
  Bi().SendEvent("Raw", Bytes{1, 2, 3});
  Bi().SendEvent("Text", std::string_view("héllo"));

  const std::vector<BiEvent> pending = Pending();
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].payload_type(), "BiEventCommon");
  EXPECT_EQ(Payload<BiEventCommon>(pending[0]).common_game_event().params_size(), 0);
  EXPECT_EQ(pending[1].payload_type(), "Raw");
  EXPECT_EQ(Text(pending[1]), std::string("\x01\x02\x03"));
  EXPECT_EQ(Text(pending[2]), "héllo");
  for (const BiEvent& e : pending) EXPECT_FALSE(e.has_common()) << "the common block is filled at batch time";
}

TEST_F(BIManagerTest, QueueKeepsTheNewest4096) {
  // The loop includes the cap itself, so 4097 events numbered 0 to 4096 go in, one more than fits.
  for (int i = 0; i <= BIManager::MAX_QUEUE_SIZE; ++i) Bi().SendEvent("Seq", std::to_string(i));
  EXPECT_EQ(Bi().QueuedEventCount(), 4096u);
  const std::vector<BiEvent> pending = Pending();
  ASSERT_EQ(pending.size(), 4096u);
  EXPECT_EQ(Text(pending.front()), "1");  // event 0 was pushed out
  EXPECT_EQ(Text(pending.back()), "4096");

  // A restore may leave more than the cap queued; the next event brings it
  // back to the cap. The envelopes pushed out had a common block and longer
  // payloads of another type: nothing of them stays in the new ones.
  Restart();
  CSendEvents backup;
  for (int i = 0; i < BIManager::MAX_QUEUE_SIZE + 4; ++i) {
    BiEvent* old = backup.add_bi_events();
    old->set_payload_type("OldType");
    old->set_payload(std::string(300, 'o') + std::to_string(i));
    old->mutable_common()->set_player_id(7);
  }
  StoreBackup(backup);
  Bi().LoadFromLocal();
  // The first Bi() after the restart already restores the backup and removes its key, so the
  // explicit load finds nothing more: 4100 events, not 8200. A restore doesn't trim to the cap.
  EXPECT_EQ(Bi().QueuedEventCount(), 4100u);
  BiEventCommon wrapper;
  wrapper.mutable_common_game_event()->add_params("typed");
  Bi().SendEvent(wrapper);
  Bi().SendEvent("Raw", Bytes{1, 2});
  EXPECT_EQ(Bi().QueuedEventCount(), 4096u);
  const std::vector<BiEvent> mixed = Pending();
  ASSERT_EQ(mixed.size(), 4096u);
  // 4100 restored events and 2 new ones make 4102. The 6 oldest, numbered 0 to 5, are dropped to
  // get back to 4096, so number 6 is now in front.
  EXPECT_EQ(Text(mixed.front()), std::string(300, 'o') + "6");
  const BiEvent& typed = mixed[4094];
  const BiEvent& raw = mixed[4095];
  EXPECT_EQ(typed.payload_type(), "BiEventCommon");
  EXPECT_EQ(Payload<BiEventCommon>(typed).common_game_event().params(0), "typed");
  EXPECT_EQ(raw.payload_type(), "Raw");
  EXPECT_EQ(Text(raw), std::string("\x01\x02"));
  EXPECT_FALSE(typed.has_common());
  EXPECT_FALSE(raw.has_common());
}

TEST_F(BIManagerTest, EnqueueFromOtherThreadsWhileFramesRunLosesNothing) {
  // 4 times 500 makes 2000 events, well below the cap of 4096, so a missing one was lost in the
  // enqueueing and not pushed out. The text t * kEach + i is different for each event.
  constexpr int kThreads = 4, kEach = 500;
  std::vector<std::thread> senders;
  std::atomic<int> done{0};
  for (int t = 0; t < kThreads; ++t)
    senders.emplace_back([t, &done] {
      for (int i = 0; i < kEach; ++i) BIManager::Instance().SendEvent("T", std::to_string(t * kEach + i));
      // Raised only after a thread's last send, so the frame loop below can't end while events are
      // still being added.
      ++done;
    });
  // Backups run meanwhile, for 40 frames and until every sender is through.
  for (int frame = 0; frame < 40 || done.load() < kThreads; ++frame) Step(1, 0.25);
  for (auto& s : senders) s.join();

  // Long runs of frames bring the session's own events; only the senders' count.
  std::set<std::string> seen;
  // The number of events and the number of different texts are both needed: one event lost and
  // another one queued twice would leave the count at 2000 but the set at 1999.
  std::size_t sent = 0;
  for (const BiEvent& e : Pending())
    if (e.payload_type() == "T") {
      seen.insert(Text(e));
      ++sent;
    }
  EXPECT_EQ(sent, static_cast<std::size_t>(kThreads * kEach));
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST_F(BIManagerTest, AManagerFirstUsedOnAnotherThreadGoesWithTheWorld) {
  // Its start waits for the main thread; a world reset drops the manager
  // whether or not a frame has started it meanwhile.
  for (const int frames : {0, 1}) {
    SCOPED_TRACE(frames);
    Restart();
    // Joined at once, so the manager already exists, made off the main thread, before the frames
    // below run. With 0 frames it never gets to start; with 1 it does.
    std::thread([] { BIManager::Instance().SendEvent("T", std::string_view("old world")); }).join();
    Step(frames);
    Restart();
    EXPECT_EQ(Bi().QueuedEventCount(), 0u);
    // The new one runs: its backup is written after more than two seconds.
    Bi().SendEvent("T", std::string_view("new world"));
    // Five frames of half a second make 2.5 s, the first moment past the two-second limit at this
    // step.
    Step(5, 0.5);
    std::optional<CSendEvents> backup = StoredBackup();
    ASSERT_TRUE(backup);
    ASSERT_EQ(backup->bi_events_size(), 1);
    EXPECT_EQ(backup->bi_events(0).payload(), "new world");
  }
}

// ---- Local backup ----

// The backup as specified, and restoring it at start (a mend: the specified
// manager writes the backup but never reads it back, losing the events).
TEST_F(BIManagerTest, BackupIsWrittenAfterMoreThanTwoSecondsAndRestoredByTheNextRun) {
  // Creates the manager before the first frame, so that this frame counts for its timers.
  Bi();
  Step(1, 0.5);  // the manager's timers run from its first frame: 0.5 s
  for (const char* text : {"a", "b", "c"}) Bi().SendEvent("Step", std::string_view(text));
  Step(3, 0.5);  // 2.0 s since the last backup check: not more than 2
  EXPECT_FALSE(engine::Preferences::HasKey("local_bi"));
  Step(1, 0.5);
  std::optional<CSendEvents> backup = StoredBackup();
  ASSERT_TRUE(backup);
  ASSERT_EQ(backup->bi_events_size(), 3);
  // The send time stays 0 in a local backup, and so does the common block checked below stay
  // unset: neither is filled in before an upload batch is made.
  EXPECT_EQ(backup->sent_at(), 0u);
  EXPECT_EQ(backup->bi_events(0).payload(), "a");
  EXPECT_EQ(backup->bi_events(2).payload(), "c");
  EXPECT_FALSE(backup->bi_events(0).has_common());

  // The next run starts from the same preferences and picks the events up.
  const std::string stored = engine::Preferences::GetString("local_bi");
  Restart();
  // The text is carried over the restart by hand and has to be in place before the next Bi(),
  // which reads it. It goes under the literal key, while the helpers use the manager's constant,
  // so a changed constant would leave these three events unread.
  engine::Preferences::SetString("local_bi", stored);
  EXPECT_EQ(Bi().QueuedEventCount(), 3u);
  EXPECT_FALSE(engine::Preferences::HasKey("local_bi"));  // taken; the next backup writes it again

  // A restore appends after what is queued.
  StoreBackup(*backup);
  // The manager is already running, so this backup is read only because of the explicit call. The
  // same three events are appended behind the three queued ones without any check for duplicates.
  Bi().LoadFromLocal();
  const std::vector<BiEvent> pending = Pending();
  ASSERT_EQ(pending.size(), 6u);
  EXPECT_EQ(Text(pending[3]), "a");
  EXPECT_EQ(Text(pending[5]), "c");
}

TEST_F(BIManagerTest, BackupOfAnEmptyQueueDeletesTheKey) {
  // The manager has to exist before the key is written. Otherwise its start would take "left over"
  // for a backup and remove the key itself, and the check below would pass whatever the backup
  // call did.
  Bi();
  engine::Preferences::SetString("local_bi", "left over");
  Bi().LocalBackupImmediately();
  EXPECT_FALSE(engine::Preferences::HasKey("local_bi"));
}

TEST_F(BIManagerTest, UnreadableBackupsAreLoggedAndDroppedAtStart) {
  // Valid Base64 whose bytes don't parse as an event list. Together with the text that isn't
  // Base64 at all, it covers both steps of reading a backup.
  const std::string notAnEventList = CorvaneKit::Base64::Encode(Bytes{0xff, 0xff, 0xff, 0xff});
  for (const std::string& stored : {std::string("%% not base64 %%"), notAnEventList}) {
    Restart();
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    // Set before the first Bi() below, because the restore, and with it the log message, happens
    // while the manager is being created.
    engine::Debug::SetHandler(log);
    engine::Preferences::SetString("local_bi", stored);

    EXPECT_EQ(Bi().QueuedEventCount(), 0u) << stored;
    EXPECT_FALSE(engine::Preferences::HasKey("local_bi")) << stored;
    EXPECT_TRUE(log->Contains("backup unreadable")) << stored;
    engine::Debug::SetHandler(nullptr);
  }
}

TEST_F(BIManagerTest, UnreadableSessionStateIsLoggedAndLeavesTheStateAsItWas) {
  for (const char* stored : {"{broken", "[1,2]", R"({"sessionStartTime":"x","lastTickTime":5})",
                             R"({"sessionStartTime":-4,"lastTickTime":5})"}) {
    engine::Preferences::SetString("session_state", stored);
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    // Two different values other than zero show whether a failed load has touched either member.
    BIManager::SessionState state{7, 9};
    state.Load();
    engine::Debug::SetHandler(nullptr);
    EXPECT_EQ(state.sessionStartTime, 7u) << stored;
    // Two of the stored texts hold a valid lastTickTime of 5 next to a bad start time. That 9
    // remains shows that nothing is taken over unless the whole record is readable.
    EXPECT_EQ(state.lastTickTime, 9u) << stored;
    EXPECT_TRUE(log->Contains("session state unreadable")) << stored;
  }
  engine::Preferences::SetString("session_state", R"({"lastTickTime":42})");
  BIManager::SessionState state{7, 9};
  state.Load();
  EXPECT_EQ(state.sessionStartTime, 7u);  // members found overwrite, the others stay
  EXPECT_EQ(state.lastTickTime, 42u);
}

// ---- Sessions ----

TEST_F(BIManagerTest, SessionTickReportsEndedSessionsAndSavesItsState) {
  // All times are in milliseconds, and T is simply a realistic moment to count from.
  constexpr std::uint64_t kMin = 60'000, kHour = 60 * kMin, T = 1'700'000'000'000;
  struct Case {
    const char* what;
    BIManager::SessionState before;
    std::uint64_t now;
    bool reports;
  };
  // A session ends when more than 30 minutes have passed since the last tick, when it has lasted
  // more than 6 hours, or when the clock is behind the last tick. Its length runs from the start
  // to the last tick, not to now: in "6 h of play" now is already half a minute past 6 hours, but
  // the last tick is at exactly 6 hours and nothing is reported. One millisecond more reports it.
  const std::vector<Case> cases = {
      {"first tick ever", {0, 0}, T, true},
      {"30 min idle", {T, T + kHour}, T + kHour + 30 * kMin, false},
      {"31 min idle", {T, T + kHour}, T + kHour + 31 * kMin, true},
      {"6 h of play", {T, T + 6 * kHour}, T + 6 * kHour + kMin / 2, false},
      {"past 6 h of play", {T, T + 6 * kHour + 1}, T + 6 * kHour + kMin / 2, true},
      {"clock set back", {T, T + kHour}, T + kHour - 1000, true},
  };
  Bi();
  for (const Case& c : cases) {
    const std::size_t before = Bi().QueuedEventCount();
    BIManager::SessionState& state = Bi().GetSessionState();
    state = c.before;
    state.Tick(c.now);
    EXPECT_EQ(state.lastTickTime, c.now) << c.what;
    // A reported session is followed at once by a new one that starts at this tick; otherwise the
    // start stays.
    EXPECT_EQ(state.sessionStartTime, c.reports ? c.now : c.before.sessionStartTime) << c.what;
    EXPECT_EQ(engine::Preferences::GetString("session_state"), state.ToJson()) << c.what;
    // An assertion, since the code below takes the last pending event for the one this tick has
    // just sent.
    ASSERT_EQ(Bi().QueuedEventCount(), before + (c.reports ? 1 : 0)) << c.what;
    if (c.reports) {
      const auto event = Payload<BiEventCommon>(Pending().back()).session_event();
      EXPECT_EQ(event.session_start_time(), c.before.sessionStartTime) << c.what;
      // The reported end is the last tick and not the current time, so idle time isn't counted:
      // "31 min idle" reports one hour, from T to T + 1 h.
      EXPECT_EQ(event.session_end_time(), c.before.lastTickTime) << c.what;
    }
  }
  EXPECT_EQ(BIManager::SessionState{}.ToJson(), R"({"sessionStartTime":0,"lastTickTime":0})");
}

TEST_F(BIManagerTest, ManagerTicksTheSessionEveryThirtySecondsOfGameTime) {
  BIManager::SessionState& state = Bi().GetSessionState();
  Step(1, 0.5);
  // One second in the past, so that the tick's new time is greater even if all the frames run
  // within the same millisecond. It is also recent enough for the session to go on without a
  // report.
  const std::uint64_t marked = CorvaneKit::DeviceHelper::CurrentTimeMillis() - 1000;  // the next tick replaces it
  state = {marked, marked};
  // The frame above has already counted 0.5 s, and 58 more bring 29 s, so the timer stands just
  // short of 30.
  Step(58, 0.5);  // 29.5 s since the manager's first frame
  EXPECT_EQ(state.lastTickTime, marked);
  Step(1, 0.5);
  EXPECT_GT(state.lastTickTime, marked);
  EXPECT_EQ(Bi().QueuedEventCount(), 0u) << "the session goes on";

  engine::Time::SetTimeScale(0);  // game time stands still
  state.lastTickTime = marked;
  // 50 seconds of frames would be enough for a tick if the timer didn't follow the scaled game
  // time.
  Step(100, 0.5);
  EXPECT_EQ(state.lastTickTime, marked);
  engine::Time::SetTimeScale(1);
}

// The session clock as specified: nothing of the last run's session is read
// at start; the run's first tick reports a session from 0 to 0 and opens the
// run's session at that moment.
TEST_F(BIManagerTest, TheFirstTickOfARunReportsASessionFromZeroToZero) {
  const std::uint64_t now = CorvaneKit::DeviceHelper::CurrentTimeMillis();
  // The saved session was last active 31 minutes ago, over the idle limit. If the start did read
  // it, the first tick would report these times instead of zeros.
  const BIManager::SessionState lastRun{now - 3'600'000, now - 31 * 60'000};
  engine::Preferences::SetString("session_state", lastRun.ToJson());
  EXPECT_EQ(Bi().QueuedEventCount(), 0u) << "starting reports nothing";
  EXPECT_EQ(Bi().GetSessionState().ToJson(), BIManager::SessionState{}.ToJson());
  Step(59, 0.5);
  EXPECT_EQ(Bi().QueuedEventCount(), 0u);
  Step(1, 0.5);  // 30 s of game time
  const std::vector<BiEvent> pending = Pending();
  ASSERT_EQ(pending.size(), 1u);
  const auto event = Payload<BiEventCommon>(pending[0]).session_event();
  EXPECT_EQ(event.session_start_time(), 0u);
  EXPECT_EQ(event.session_end_time(), 0u);
  // The run's session opens at its first tick and not at the launch, so its start and its last
  // tick are the same moment.
  EXPECT_GE(Bi().GetSessionState().sessionStartTime, now);
  EXPECT_EQ(Bi().GetSessionState().lastTickTime, Bi().GetSessionState().sessionStartTime);
}

// ---- Error events ----

TEST_F(BIManagerTest, ErrorEventsAreLimitedToElevenPerTenSecondSlot) {
  BiEventCommon::ErrorEvent error;
  SetErrno(error, "Storm");
  for (int attempt = 0; attempt < 3; ++attempt) {  // again if the run straddled a slot boundary
    Restart();
    // Slots are fixed ten-second stretches of the device clock, not a span counted from the first
    // error: a time ending in 09999 ms and the next millisecond fall into different slots.
    const std::uint64_t slot = CorvaneKit::DeviceHelper::CurrentTimeMillis() / 10'000;
    // One more than the limit, so the twelfth event must be dropped.
    for (int i = 0; i < 12; ++i) Bi().SendErrorEvent(error);
    // In a new slot the count starts over and all twelve could pass, so an attempt that crossed
    // the boundary proves nothing and is repeated.
    if (CorvaneKit::DeviceHelper::CurrentTimeMillis() / 10'000 != slot) continue;
    EXPECT_EQ(Bi().QueuedEventCount(), 11u);
    EXPECT_EQ(GetErrno(Payload<BiEventCommon>(Pending()[0]).error_event()), "Storm");
    return;
  }
  FAIL() << "never stayed inside one slot";
}

TEST_F(BIManagerTest, ExceptionsReportEachNestedLevelUpToFiveAndNeverTheUpload) {
  // An outer exception with five inner ones: levels 0 to 4 are reported.
  std::exception_ptr chain;
  // The chain is built from the inside out: the innermost throw is "level 5", and each handler
  // wraps what it caught in a new exception, so "level 0" ends up outermost.
  try {
    try {
      try {
        try {
          try {
            try {
              throw std::out_of_range("level 5");
            } catch (...) {
              std::throw_with_nested(std::runtime_error("level 4"));
            }
          } catch (...) {
            std::throw_with_nested(std::runtime_error("level 3"));
          }
        } catch (...) {
          std::throw_with_nested(std::runtime_error("level 2"));
        }
      } catch (...) {
        std::throw_with_nested(std::logic_error("level 1"));
      }
    } catch (...) {
      std::throw_with_nested(std::invalid_argument("level 0"));
    }
  } catch (...) {
    chain = std::current_exception();
  }
  try {
    // Thrown again to hand SendException a plain std::exception reference, while the object behind
    // it still carries its nested exceptions.
    std::rethrow_exception(chain);
  } catch (const std::exception& e) {
    // An exception from the upload request itself goes neither to the queue nor to the tracker. If
    // it did, a failing upload would keep adding events to be uploaded.
    Bi().SendException(e, 0, "CSendEvents");
    EXPECT_EQ(Bi().QueuedEventCount(), 0u);
    EXPECT_TRUE(tracker->Take().empty());
    Bi().SendException(e, 0, "CLogin");
  }

  const std::vector<BiEvent> pending = Pending();
  ASSERT_EQ(pending.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"std::invalid_argument", "level 0"}, {"std::logic_error", "level 1"}, {"std::runtime_error", "level 2"},
      {"std::runtime_error", "level 3"},    {"std::runtime_error", "level 4"}};
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const auto error = Payload<BiEventCommon>(pending[i]).error_event();
    // The error code is the readable name of the exception's own type, so each level must keep its
    // type as well as its message.
    EXPECT_EQ(GetErrno(error), expected[i].first);
    EXPECT_EQ(error.errmsg(), expected[i].second);
    EXPECT_EQ(error.log_type(), "Exception");
    EXPECT_EQ(error.protocol(), "CLogin");
  }
  EXPECT_EQ(tracker->Take().size(), 5u) << "each level also reaches the crash reporter";

  struct Hollow : std::runtime_error, std::nested_exception {  // made outside any handler: holds nothing
    Hollow() : std::runtime_error("hollow") {}
  };
  // The nested pointer is null, and rethrow_nested on it would end the program through
  // std::terminate. The walk down the chain has to stop here and report one level, which brings
  // the queue from 5 to 6.
  Bi().SendException(Hollow(), 0, "CLogin");
  EXPECT_EQ(Bi().QueuedEventCount(), 6u);
  // Take() empties the tracker, so the check below sees only what comes after the hollow
  // exception.
  tracker->Take();

  // Without Firebase the crash reporter gets nothing, but the event is queued all the same. An
  // empty request name stays empty in it.
  tracker->firebaseInitialized = false;
  Bi().SendException(std::runtime_error("quiet"), 0, "");
  EXPECT_TRUE(tracker->Take().empty());
  EXPECT_EQ(Payload<BiEventCommon>(Pending().back()).error_event().protocol(), "");
}

// ---- Typed senders ----

TEST_F(BIManagerTest, TypedSendersFillTheirPayload) {
  Bi().SendCommonGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_FAILURE, {"TokenExpireError", "expired"});
  Bi().SendCommonOpsEvent("OPS_EVENT_TYPE_CHRISTMAS2020", "xmas-1", BiEventCommon::COMMON_OPS_EVENT_ACTION_PLAY,
                          {"False", "3"});
  Bi().SendCommonMonetizationAdEvent(BiEventCommon::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_DISPLAY,
                                     BiEventCommon::MONETIZATION_AD_EVENT_PLACEMENT_R_MAIN_SCENE,
                                     BiEventCommon::COMMON_MONETIZATION_EVENT_REASON_AD_NONE);
  Bi().SendCommonMonetizationIAPEvent(BiEventCommon::COMMON_MONETIZATION_EVENT_IAP_PURCHASE_CLICK,
                                      "PlacementLobbyShop", BiEventCommon::COMMON_MONETIZATION_EVENT_REASON_IAP_NONE,
                                      "gems_1", "", {"a", "b", "c"});
  Bi().SendDebugEvent({{"k", "v"}});
  Step();  // the notices reach behaviours that have had a frame
  engine::World::SendApplicationFocus(false);
  engine::World::SendApplicationPause(true);

  const std::vector<BiEvent> pending = Pending();
  // Five typed senders, then one event for the lost focus and one for the pause.
  ASSERT_EQ(pending.size(), 7u);
  const auto login = Payload<BiEventCommon>(pending[0]).common_game_event();
  EXPECT_EQ(login.common_game_event_type(), BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_FAILURE);
  EXPECT_EQ(std::vector<std::string>(login.params().begin(), login.params().end()),
            (std::vector<std::string>{"TokenExpireError", "expired"}));
  const auto ops = Payload<BiEventCommon>(pending[1]).common_ops_event();
  EXPECT_EQ(ops.event_type(), "OPS_EVENT_TYPE_CHRISTMAS2020");
  EXPECT_EQ(ops.event_id(), "xmas-1");
  EXPECT_EQ(ops.params_size(), 2);
  // The placement is given as an enum value but sent as its name in camel case without
  // underscores. The purchase event above takes its placement as free text.
  EXPECT_EQ(Payload<BiEventCommon>(pending[2]).common_monetization_ad_event().placement(),
            "MonetizationAdEventPlacementRMainScene");
  const auto iap = Payload<BiEventCommon>(pending[3]).common_monetization_i_a_p_event();
  EXPECT_EQ(iap.product_id(), "gems_1");
  EXPECT_EQ(iap.transction_id(), "");
  EXPECT_EQ(iap.params_size(), 3);
  EXPECT_EQ(Payload<BiEventCommon>(pending[4]).debug_event().infos().at("k"), "v");
  const auto focus = Payload<BiEventCommon>(pending[5]).common_game_event();
  EXPECT_EQ(focus.common_game_event_type(), BiEventCommon::COMMON_GAME_EVENT_TYPE_APPLICATION_FOCUS);
  // Flags are sent as the words "True" and "False" with a capital letter, so a plain C++
  // conversion of a bool wouldn't match.
  EXPECT_EQ(focus.extras().at("focus"), "False");
  EXPECT_EQ(Payload<BiEventCommon>(pending[6]).common_game_event().extras().at("pause"), "True");
}

}  // namespace
}  // namespace analyticstest
