// The tracking-permission prompt: its cool-down on the local calendar and the
// device clock, the unlock level, the platform's statuses, the one-time
// reward, the server configuration and the window, which lets the lobby
// pop-up queue go on however it closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizedText.h"
#include "analytics/RMBI.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/idfa/IDFAManager.h"
#include "lobby/idfa/IDFAPopController.h"
#include "lobby/idfa/IdfaSeams.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StoragePromptRecords.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Corvane::UIManager;

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kMinute = 60'000;
// 2026-12-28 00:00 UTC.
constexpr int64_t kDay0 = 1'798'416'000'000;

// The platform as an iOS device would answer; the answers go to the engine
// object named in the request, as the platform's messages do.
class ScriptedTracking final : public ITrackingPlatform {
 public:
  // The defaults describe a device that has not been asked yet: status 0, and the question still
  // needed.
  int32_t status = 0;
  bool need = true;
  bool hasTracking = true;
  // Keeps the receiver name of each request, so a test can count the requests and send an answer
  // to the same name.
  std::vector<std::string> requests;
  int settingsOpened = 0;

  int32_t ATTStatus() override { return status; }
  bool NeedTrackingAuthorization() override { return need; }
  void RequestTrackingAuthorization(const std::string& receiverName) override { requests.push_back(receiverName); }
  void OpenSettingIOS() override { ++settingsOpened; }
  bool HasTrackingAuthorization() override { return hasTracking; }

  // The platform's answer to the last request.
  static void Answer(const std::string& receiverName, bool allowed) {
    // Looking the receiver up by name also checks that the manager's object really carries the
    // name given to the platform.
    engine::GameObject* receiver = engine::GameObject::FindInScene(receiverName);
    ASSERT_NE(receiver, nullptr) << "no object named " << receiverName;
    auto* manager = receiver->GetComponent<IDFAManager>();
    ASSERT_NE(manager, nullptr);
    if (allowed) manager->OnATTAccepted("");
    else manager->OnATTRefused("");
  }
};

class RecordingAdRules final : public IIdfaAdRules {
 public:
  int specialOrders = 0;
  void SetSpecialOrder() override { ++specialOrders; }
};

class IdfaPromptTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The flag is kept beside the text because a variable that was not set has to be removed again
    // later, not set to an empty value.
    if (const char* tz = std::getenv("TZ")) savedZone = tz, hadZone = true;
    // The cool-down compares local calendar days, so without a fixed zone the results would depend
    // on the machine that runs the tests.
    Zone("UTC0");
    testsupport::BootLevelServices(0);
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();  // the English texts
    // Noon leaves room on both sides: an hour earlier is still the same day.
    now = kDay0 + 12 * kHour;
    platform = ScriptedTracking{};
    adRules = RecordingAdRules{};
    continues = breaks = 0;
    IDFAManager::SetClock([this] { return now; });
    IdfaServices::SetPlatform(&platform);
    IdfaServices::SetAdRules(&adRules);
    // The two hooks tell apart the ways a window can leave the lobby queue: going on, or ending
    // the walk.
    UIManager::SetWorldCheckHooks([this] { ++continues; }, [this] { ++breaks; });
    ClientMgr::Instance()->SetMaxLevel(1011);
    Manager().idfaSwitch = true;
    // Reward 1 with a count of 30; the tests below see it arrive as 30 diamonds.
    Manager().rewards = {{1, 30}};
  }
  void TearDown() override {
    // Hooks and services point into this fixture, so they are cleared before the world is torn
    // down.
    UIManager::SetWorldCheckHooks(nullptr, nullptr);
    IdfaServices::SetPlatform(nullptr);
    IdfaServices::SetAdRules(nullptr);
    WorldTest::TearDown();
    if (hadZone) setenv("TZ", savedZone.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    // The C library keeps the zone it has read, so a change to TZ is followed by tzset to make it
    // count.
    tzset();
  }
  static IDFAManager& Manager() { return *IDFAManager::Instance(); }
  static CorvaneKit::Storage::StorageIDFAInfo& Info() {
    return StorageManager::LoadedStorage<StorageCook>()->IdfaInfo.Get();
  }
  static int Diamonds() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }
  static IDFAPopController* Prompt() { return UIManager::Instance()->GetUIWindow<IDFAPopController>(IDFAManager::kWindowPath); }
  // The window object may still be found when it is no longer open, so its open flag is checked as
  // well.
  static bool PromptOpen() {
    auto* p = Prompt();
    return p && p->mIsOpen;
  }
  static void Tap(IDFAPopController* p, const char* path) {
    ASSERT_NE(p, nullptr);
    auto* t = p->gameObject()->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::Button>()->Press();
  }
  static std::vector<BiEventRM9::GameEventType> SentGameEvents() {
    std::vector<BiEventRM9::GameEventType> out;
    for (const auto& message : testsupport::QueuedRm9Events())
      if (message.has_game_event()) out.push_back(message.game_event().game_event_type());
    return out;
  }
  // Counts over all events queued since the boot, so an expected 1 also rules out a repeated
  // event.
  static int CountOf(BiEventRM9::GameEventType type) {
    int n = 0;
    for (auto t : SentGameEvents()) n += t == type;
    return n;
  }


 public:
  // Public because the debug test's table holds lambdas that reach `now` and `platform` through a
  // reference to this class, which protected access would not allow from a derived test.
  int64_t now = kDay0 + 12 * kHour;
  ScriptedTracking platform;
  RecordingAdRules adRules;
  int continues = 0, breaks = 0;
  std::string savedZone;
  bool hadZone = false;
};

// Two conditions have to hold together: a different local calendar day, and strictly more time
// than the interval. With 8 hours and a last prompt at 20:00, 04:00 the next day is exactly 8
// hours and still refused; one millisecond later is accepted. A last time of 0 means never
// prompted.
TEST_F(IdfaPromptTest, TheCoolDownNeedsAnotherLocalDayAndMoreThanTheConfiguredHours) {
  struct Case {
    const char* name;
    // In this notation the sign runs against the usual one, so "UTC-8" lies east of UTC. The rows
    // in that zone stay within one UTC day, from 15:00 to 23:01, so a prompt there proves that the
    // local day is the one compared.
    const char* zone;
    bool on;
    int showLevelId, maxLevel, intervalHours;
    int64_t lastPop, at;
    bool pops;
  };
  // The 30-hour row at this time is on another day but only 24 hours on, so the interval alone
  // refuses it. In the 600-hour rows, an interval kept in 32 bits would wrap to -2,134,967,296 ms,
  // and the prompt after 597 hours would wrongly be let through.
  const int64_t d1 = kDay0 + 24 * kHour;
  const Case cases[] = {
      {"first prompt", "UTC0", true, 1, 1011, 8, 0, kDay0, true},
      {"switch off", "UTC0", false, 1, 1011, 8, 0, kDay0, false},
      {"below the unlock level", "UTC0", true, 1021, 1013, 8, 0, kDay0, false},
      {"at the unlock level", "UTC0", true, 1021, 1021, 8, 0, kDay0, true},
      {"same day, many hours later", "UTC0", true, 1, 1011, 8, kDay0 + kMinute, kDay0 + 23 * kHour, false},
      {"next day, exactly the interval", "UTC0", true, 1, 1011, 8, kDay0 + 20 * kHour, kDay0 + 28 * kHour, false},
      {"next day, past the interval", "UTC0", true, 1, 1011, 8, kDay0 + 20 * kHour, kDay0 + 28 * kHour + 1, true},
      // Eight hours east of UTC: 23:00 local, then 07:00 and 07:01 local the next day.
      {"local 23:00 to 07:00", "UTC-8", true, 1, 1011, 8, kDay0 + 15 * kHour, kDay0 + 23 * kHour, false},
      {"local 23:00 to 07:01", "UTC-8", true, 1, 1011, 8, kDay0 + 15 * kHour, kDay0 + 23 * kHour + kMinute, true},
      {"30 hours: a day later", "UTC0", true, 1, 1011, 30, kDay0, d1, false},
      {"30 hours: 31 later", "UTC0", true, 1, 1011, 30, kDay0, kDay0 + 31 * kHour, true},
      // 600 hours is 2,160,000,000 ms: past 2^31, no wrap.
      {"600 hours: 597 later", "UTC0", true, 1, 1011, 600, kDay0, kDay0 + 597 * kHour, false},
      {"600 hours: 601 later", "UTC0", true, 1, 1011, 600, kDay0, kDay0 + 601 * kHour, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row sets all the inputs of the decision, so the rows need no new boot and their order
    // does not matter.
    Zone(c.zone);
    Manager().idfaSwitch = c.on;
    Manager().showLevelId = c.showLevelId;
    Manager().showIntervalHour = c.intervalHours;
    ClientMgr::Instance()->SetMaxLevel(c.maxLevel);
    Info().LastPopTime = c.lastPop;
    now = c.at;
    EXPECT_EQ(Manager().IsPopIDFA(), c.pops);
  }
}

// `answer` is what TryPopIDFA returns, `window` whether the prompt opened. They differ for the
// authorized case, which returns true and grants the reward without a prompt. The restricted case
// shows that the status outweighs the platform's statement that a question is needed.
TEST_F(IdfaPromptTest, ThePlatformsStatusChoosesTheQuestionTheSettingsTheRewardOrNothing) {
  struct Case {
    const char* name;
    int32_t status;
    bool need;
    bool answer, window, manual;
  };
  const Case cases[] = {
      {"not asked yet", 0, true, true, true, false},   {"denied", 2, false, true, true, true},
      {"restricted", 1, true, false, false, false},    {"authorized", 3, false, true, false, false},
      {"no platform question", -1, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Set after SetUp, which replaces the platform with a new one.
    platform.status = c.status;
    platform.need = c.need;
    const int diamonds = Diamonds();
    EXPECT_EQ(Manager().TryPopIDFA(), c.answer);
    EXPECT_EQ(PromptOpen(), c.window);
    EXPECT_EQ(Manager().Manual(), c.manual);
    // The time of the prompt is saved only when the call returns true; otherwise it stays at the 0
    // of the empty save, so a refusal starts no cool-down.
    EXPECT_EQ(Info().LastPopTime(), c.answer ? now : 0);
    if (c.status == 3) {
      EXPECT_EQ(Diamonds(), diamonds + 30) << "tracking allowed already: the reward at once";
      EXPECT_TRUE(Info().IsGetReward());
      EXPECT_NE(UIManager::Instance()->GetUIWindow<CommonGetRewardController>(), nullptr);
    }
  }
}

// Follows one prompt from the tap to the answer. The tap disables the button and sends its event
// at once; the platform is asked during the half second after it, by which time the window has
// closed. The reward waits for the answer.
TEST_F(IdfaPromptTest, ConfirmAsksThePlatformAfterTheDelayAndTheAnswerRewardsOnce) {
  ASSERT_TRUE(Manager().TryPopIDFA());
  auto* prompt = Prompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->rewards, (IDFAManager::RewardMap{{1, 30}}));
  EXPECT_EQ(prompt->quantityText->UiText()->text(), "30");
  EXPECT_NE(prompt->IconImage.Get(), nullptr);
  Tap(prompt, "Root/BottomGroup/ConfirmButton");
  EXPECT_FALSE(prompt->ConfirmButton->interactable);
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_CONTINUE), 1);
  EXPECT_TRUE(platform.requests.empty()) << "not before the delay";
  Step(30);  // half a second
  EXPECT_FALSE(PromptOpen());
  EXPECT_EQ(continues, 0) << "the prompt ends the queue's walk";
  EXPECT_EQ(breaks, 1);
  // The name is spelled out because the platform addresses its answer to an object with exactly
  // this name.
  EXPECT_EQ(platform.requests, (std::vector<std::string>{"IDFAManager (Singleton)"}));
  EXPECT_EQ(adRules.specialOrders, 1);
  // The mark is kept in the save; the debug variant at the end of the file leaves it unset.
  EXPECT_TRUE(Info().IsPopTracking());

  // Read after the prompt has closed, so the difference below comes from the answer alone.
  const int diamonds = Diamonds();
  ScriptedTracking::Answer(platform.requests[0], true);
  EXPECT_EQ(Diamonds(), diamonds + 30);
  EXPECT_TRUE(Info().IsGetReward());
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_SUCCESS), 1);
  // A second yes gives nothing more: the claimed notice instead.
  ScriptedTracking::Answer(platform.requests[0], true);
  EXPECT_EQ(Diamonds(), diamonds + 30);
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString, "You have already received the reward for allowing tracking.");
  EXPECT_FALSE(notice->Data.HasCloseButton);
  EXPECT_FALSE(notice->Data.HasCancelButton);

  // Authorized later, on another day: true, nothing granted.
  platform.status = 3;
  platform.need = false;
  // Two days on satisfies both the new day and the interval, so the cool-down cannot be the reason
  // for the result.
  now += 48 * kHour;
  EXPECT_TRUE(Manager().TryPopIDFA());
  // The reward flag in the save, set by the first yes, also covers this road, so the total stays
  // at a single 30.
  EXPECT_EQ(Diamonds(), diamonds + 30);
}

// The same confirm button does two things. While the platform can still ask, it sends a request;
// once the user has refused, it opens the system settings and uses the manual set of events.
TEST_F(IdfaPromptTest, AfterARefusalThePromptLeadsToTheSettings) {
  ASSERT_TRUE(Manager().TryPopIDFA());
  Tap(Prompt(), "Root/BottomGroup/ConfirmButton");
  Step(30);
  // at() throws if no request was made, so a missing request fails here instead of reading past
  // the end.
  ScriptedTracking::Answer(platform.requests.at(0), false);
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_FAIL), 1);
  EXPECT_FALSE(Info().IsGetReward());

  // A refused device reports status 2 and no longer needs the question, which switches the next
  // prompt to its manual form.
  platform.status = 2;
  platform.need = false;
  now += 48 * kHour;
  ASSERT_TRUE(Manager().TryPopIDFA());
  EXPECT_TRUE(Manager().Manual());
  Tap(Prompt(), "Root/BottomGroup/ConfirmButton");
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_CONTINUE), 1);
  Step(30);
  EXPECT_EQ(platform.settingsOpened, 1);
  EXPECT_EQ(platform.requests.size(), 1u) << "no second system question";
  // Allowed in the settings: the manual success, and the reward.
  const int diamonds = Diamonds();
  // No new request was sent, so the receiver's name comes from the manager's constant this time.
  ScriptedTracking::Answer(IDFAManager::kReceiverName, true);
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_SUCCESS), 1);
  EXPECT_EQ(Diamonds(), diamonds + 30);
  // The manager is still in manual mode, so this refusal is counted as a manual failure, not as
  // the plain one seen earlier.
  ScriptedTracking::Answer(IDFAManager::kReceiverName, false);
  EXPECT_EQ(CountOf(BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_FAIL), 1);
}

// Covers both forms of the prompt with both buttons. Each way of closing has to give one break, no
// continue and one event of its own.
TEST_F(IdfaPromptTest, NoWayThePromptClosesLetsTheQueueGoOn) {
  struct Case {
    const char* name;
    int32_t status;
    bool need;
    const char* button;
    BiEventRM9::GameEventType event;
  };
  const Case cases[] = {
      {"allow", 0, true, "Root/BottomGroup/ConfirmButton", BiEventRM9::GAME_EVENT_AUTHIDFA_CONTINUE},
      {"not now", 0, true, "Root/BottomGroup/CancelButton", BiEventRM9::GAME_EVENT_AUTHIDFA_OPEN},
      {"settings", 2, false, "Root/BottomGroup/ConfirmButton", BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_CONTINUE},
      {"settings, not now", 2, false, "Root/BottomGroup/CancelButton", BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_OPEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    platform.status = c.status;
    platform.need = c.need;
    ASSERT_TRUE(Manager().TryPopIDFA());
    bool cancelled = false;
    // Set once the prompt is open. It refers to a local variable, so the window has to finish
    // closing within this round, which the half second of frames below allows for.
    Prompt()->cancelCallBack = [&] { cancelled = true; };
    auto* prompt = Prompt();
    Tap(prompt, c.button);
    Tap(prompt, c.button);  // a second tap while closing changes nothing
    Step(30);
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(CountOf(c.event), 1);
    // The cancel callback belongs to the cancel button alone; confirming closes the window without
    // calling it.
    EXPECT_EQ(cancelled, std::string(c.button).ends_with("CancelButton"));
  }
}

// Values may come as text or as numbers: "FALSE" turns the switch off, and both 12 and "1021" are
// read as whole numbers. Rewards keep the order of the text, so reward 2 stays ahead of reward 1,
// and that order decides what is shown and given.
TEST_F(IdfaPromptTest, TheServerConfigurationIsReadAndBadValuesAreKept) {
  IDFAManager::RewardMap got;
  bool failed = false;
  EXPECT_TRUE(Manager().ApplyServerConfig(
      R"({"show": "FALSE", "showIntervalHour": 12, "showLevelId": "1021", "rewards": {"2": {"count": 5}, "1": {"count": 30}}})",
      [&](const IDFAManager::RewardMap& r) { got = r; }, [&] { failed = true; }));
  EXPECT_FALSE(failed);
  EXPECT_FALSE(Manager().idfaSwitch);
  EXPECT_EQ(Manager().showIntervalHour, 12);
  EXPECT_EQ(Manager().showLevelId, 1021);
  EXPECT_EQ(got, (IDFAManager::RewardMap{{2, 5}, {1, 30}})) << "in the text's order";

  // Two rewards: the prompt gets both and shows only the first of the text.
  Manager().idfaSwitch = true;
  Manager().showLevelId = 1;
  ASSERT_TRUE(Manager().TryPopIDFA());
  auto* prompt = Prompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->rewards, (IDFAManager::RewardMap{{2, 5}, {1, 30}}));
  EXPECT_EQ(prompt->quantityText->UiText()->text(), "5");
  Tap(prompt, "Root/BottomGroup/CancelButton");
  Step(30);

  // Tracking allowed already: only the first is given.
  platform.status = 3;
  platform.need = false;
  now += 48 * kHour;
  const int diamonds = Diamonds();
  ASSERT_TRUE(Manager().TryPopIDFA());
  EXPECT_EQ(Diamonds(), diamonds) << "reward 2 (coins) was first, not the diamonds";
  // The claim is marked as used although only the first of the two rewards was given.
  EXPECT_EQ(StorageManager::LoadedStorage<StorageCook>()->IdfaInfo->IsGetReward(), true);

  // Values that do not parse keep their fields; bad reward entries are skipped.
  EXPECT_TRUE(Manager().ApplyServerConfig(
      R"({"show": "yes", "showIntervalHour": "soon", "showLevelId": 1.5, "rewards": {"abc": {"count": 1}, "3": {"count": "many"}, "4": {"count": 60}}})"));
  // The kept values are the current ones, not defaults: the level stays at the 1 set above and the
  // interval at the 12 from the first text. One bad value does not make the call fail.
  EXPECT_TRUE(Manager().idfaSwitch);
  EXPECT_EQ(Manager().showIntervalHour, 12);
  EXPECT_EQ(Manager().showLevelId, 1);
  // The rewards are replaced, not merged. The entries for 2 and 1 are gone, "abc" has no numeric
  // id, "many" is no count, and just the entry for 4 is left.
  EXPECT_EQ(Manager().rewards, (IDFAManager::RewardMap{{4, 60}}));

  // The top level has to be a JSON object; "[1, 2]" is valid JSON but still refused. A refusal
  // returns false, calls the failure callback and leaves the settings alone.
  for (const char* broken : {"", "not json", "[1, 2]"}) {
    failed = false;
    EXPECT_FALSE(Manager().ApplyServerConfig(broken, {}, [&] { failed = true; })) << broken;
    EXPECT_TRUE(failed) << broken;
    EXPECT_EQ(Manager().showIntervalHour, 12);
  }
}

#ifndef NDEBUG
// Built only when assertions are on. Each case spoils one condition of a setup that would
// otherwise prompt, and expects the notice for that condition and no window.
TEST_F(IdfaPromptTest, TheDebugVariantNamesEachRefusal) {
  struct Case {
    const char* name;
    // Takes the fixture as a parameter, so the table can be written before the per-case SetUp and
    // applied after it; arranged earlier, SetUp would undo the change.
    std::function<void(IdfaPromptTest&)> arrange;
    const char* notice;
  };
  const Case cases[] = {
      {"switch", [](IdfaPromptTest&) { Manager().idfaSwitch = false; }, "IDFA 服务器开关处于关闭状态!"},
      {"level", [](IdfaPromptTest&) { Manager().showLevelId = 2000; }, "IDFA 没有达到解锁关卡!"},
      {"cool-down", [](IdfaPromptTest& t) { Info().LastPopTime = t.now - kHour; }, "IDFA 处于cd时间!"},
      {"asked already", [](IdfaPromptTest& t) { t.platform.need = false; }, "IDFA NeedTrackingAuthorization 为 false!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.arrange(*this);
    EXPECT_FALSE(Manager().DEBUG_TryPop());
    auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Data.DescString, c.notice);
    EXPECT_FALSE(PromptOpen());
  }
  // The last case left the platform refusing the question, so the successful run starts from a
  // fresh boot.
  TearDown();
  SetUp();
  EXPECT_TRUE(Manager().DEBUG_TryPop());
  EXPECT_TRUE(PromptOpen());
  Tap(Prompt(), "Root/BottomGroup/ConfirmButton");
  Step(30);
  // The debug variant still sends the real request to the platform; it differs in what it records.
  EXPECT_EQ(platform.requests.size(), 1u);
  EXPECT_FALSE(Info().IsPopTracking()) << "the debug variant does not mark the question";
}
#endif

}  // namespace
