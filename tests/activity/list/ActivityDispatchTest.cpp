// The event list applied to the registered models: what is new or changed
// reaches its receivers once, the rest is listed and left alone.
#include <gtest/gtest.h>

#include "activity/ActivityEvents.h"
#include "app/EventDispatcher.h"
#include "level/core/ActivityType.h"
#include "ActivityListFixture.h"

namespace activitytest {
namespace {

// Feeds server replies to the event list and checks which receivers get which entries. An entry is
// compared with the record kept for its type; a new or changed one goes to the receivers
// registered for that type, and the record and an update event follow. The records stay from one
// reply to the next, so the order of the replies within a test is part of what is tested.
class ActivityDispatchTest : public ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    EventDispatcher::Instance()->AddEventListener(ActivityUpdateEvent::kName, [this](BaseEvent&) { ++updates; });
  }
  // Applies a reply and delivers the bus events it raised.
  void Apply(const std::vector<EntryFields>& specs) {
    Model().ParseActivityServerData(Reply(specs));
    Step();
  }
  // Runs on over all replies of a test, so each check compares with the total so far.
  int updates = 0;
};

TEST_F(ActivityDispatchTest, ANewEntryReachesItsReceiverOnceAndAChangeReachesItAgain) {
  RecordingReceiver spring;
  Register(Type(19), spring.Make("spring"));
  const EntryFields entry{.id = "s1", .type = "OPS_EVENT_TYPE_SPRING", .resources = {"a_b_1_m.ab"}};

  Apply({entry});
  EXPECT_TRUE(Model().initedData);
  EXPECT_EQ(spring.received, std::vector<std::string>{"s1"});
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Model().m_ActivityResDict.at("s1"), std::vector<std::string>{"a_b_1_m.ab"});
  // The bundle list is known from the reply, but listing a bundle does not make it downloaded.
  EXPECT_FALSE(Model().IsActivityResourcesDownloaded("s1")) << "its bundle marker is missing";

  Apply({entry});
  EXPECT_EQ(spring.received.size(), 1u) << "an unchanged entry is not applied again";
  EXPECT_EQ(updates, 1);

  // Each field of the check record counts, the manual end too.
  for (auto change : std::vector<std::function<void(EntryFields&)>>{
           [](EntryFields& e) { e.manualEnd = true; }, [](EntryFields& e) { e.end = 2500; },
           [](EntryFields& e) { e.rewardEnd = 3500; }, [](EntryFields& e) { e.start = 900; },
           [](EntryFields& e) { e.id = "s2"; }}) {
    // Starts from a fresh copy each round, so a single field differs and the entry can count as
    // changed through that field alone.
    EntryFields changed = entry;
    change(changed);
    const auto before = spring.received.size();
    Apply({changed});
    EXPECT_EQ(spring.received.size(), before + 1);
    Apply({entry});  // back to the first form: a change again
  }
}

TEST_F(ActivityDispatchTest, ATypeWithoutReceiverIsListedAndReachesNoModel) {
  // 23 has no model by design, 45 because its model is not built: both listed.
  Apply({{.id = "snow", .type = "OPS_EVENT_TYPE_XMAS_SNOW", .resources = {"x_1_m.ab"}},
         {.id = "weekly", .type = "45"}});
  // An update event is raised for each applied entry, even when no receiver is registered.
  EXPECT_EQ(updates, 2);
  ASSERT_TRUE(Model().activityCheckDatas.contains(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW));
  EXPECT_EQ(Model().activityCheckDatas.at(Type(45)).ActivityId, "weekly");
  EXPECT_TRUE(Model().m_ActivityResDict.contains("snow"));
  EXPECT_TRUE(Model().m_ActivityResDownloadedDict.contains("snow"));
  EXPECT_TRUE(Model().IsActivityResourcesDownloaded("weekly")) << "no bundles: complete at the first check";
}

TEST_F(ActivityDispatchTest, AnUnreadableTypeIsSkippedUntilTheServerCorrectsIt) {
  RecordingReceiver spring;
  Register(Type(19), spring.Make("spring"));
  // The type has to match exactly: lower case, a trailing space, an empty text and a number with a
  // letter behind it are all refused, so 19x is not read as 19.
  for (const char* bad : {"ops_event_type_spring", "OPS_EVENT_TYPE_SPRING ", "", "19x"}) {
    Apply({{.id = "s1", .type = bad}});
    EXPECT_TRUE(spring.received.empty()) << bad;
    // No record is left behind, so the corrected entry with the same id counts as new below.
    EXPECT_TRUE(Model().activityCheckDatas.empty()) << bad;
    EXPECT_FALSE(Model().m_ActivityResDownloadedDict.contains("s1")) << bad;
  }
  EXPECT_EQ(updates, 0);
  Apply({{.id = "s1", .type = "19"}});
  EXPECT_EQ(spring.received, std::vector<std::string>{"s1"});
}

TEST_F(ActivityDispatchTest, AnEntryWhoseReceiverThrowsIsRetriedAndDoesNotStopTheOthers) {
  RecordingReceiver spring, valentine;
  spring.failFor = {"s1"};
  Register(Type(19), spring.Make("spring"));
  Register(Type(20), valentine.Make("valentine"));
  // The failing entry comes first, so the second is reached only if the exception is caught per
  // entry.
  const std::vector<EntryFields> reply{{.id = "s1", .type = "OPS_EVENT_TYPE_SPRING"},
                                     {.id = "v1", .type = "OPS_EVENT_TYPE_VALENTINE"}};

  Apply(reply);
  EXPECT_EQ(valentine.received, std::vector<std::string>{"v1"}) << "a later entry is still applied";
  EXPECT_FALSE(Model().activityCheckDatas.contains(Type(19))) << "no record: the entry counts as new next time";
  EXPECT_TRUE(Model().IsActivityResourcesDownloaded("v1")) << "the bundle check still ran";
  // The failed entry raises no update event; the 1 belongs to v1.
  EXPECT_EQ(updates, 1);

  spring.failFor.clear();
  // The same reply again: s1 has no record and is tried anew, while v1 equals its record and is
  // left out.
  Apply(reply);
  EXPECT_EQ(spring.received, std::vector<std::string>{"s1"}) << "retried";
  EXPECT_EQ(valentine.received.size(), 1u) << "the applied one is not applied twice";
  EXPECT_EQ(Model().activityCheckDatas.at(Type(19)).ActivityId, "s1");
}

TEST_F(ActivityDispatchTest, ReceiversOfOneTypeRunInOrderAndPickTheirEntries) {
  std::vector<std::string> calls;
  // All receivers write into one list with their name in front, which makes the order between them
  // visible.
  auto make = [&calls](std::string name, std::function<bool(const ActivityReceiver::Entry&)> accepts) {
    ActivityReceiver r;
    r.name = name;
    r.accepts = std::move(accepts);
    r.receive = [&calls, name](const ActivityReceiver::Entry& e) { calls.push_back(name + ":" + e.activity_id()); };
    return r;
  };
  auto buff = [](const ActivityReceiver::Entry& e) {
    return e.activity_sub_type() == ActivityModel::WINSTREAK_ACTIVITY_SUBTYPE;
  };
  Register(Type(12), make("buff", buff));
  // The exact opposite of the first condition, so every entry of this type is taken by one of the
  // two and never by both.
  Register(Type(12), make("streak", [buff](const ActivityReceiver::Entry& e) { return !buff(e); }));
  // An empty condition accepts every entry, so x1 reaches both receivers, in the order they were
  // registered.
  Register(Type(22), make("snow", {}));
  Register(Type(22), make("bell", {}));

  Apply({{.id = "w1", .type = "OPS_EVENT_TYPE_WIN_STREAK", .subType = "TimeLimitedBoosters"},
         {.id = "x1", .type = "OPS_EVENT_TYPE_XMAS"}});
  Apply({{.id = "w2", .type = "OPS_EVENT_TYPE_WIN_STREAK"}});
  EXPECT_EQ(calls, (std::vector<std::string>{"buff:w1", "snow:x1", "bell:x1", "streak:w2"}));
}

TEST_F(ActivityDispatchTest, TwoEntriesOfOneTypeAreBothAppliedAndTheRecordKeepsTheSecond) {
  RecordingReceiver spring;
  Register(Type(19), spring.Make("spring"));
  const std::vector<EntryFields> reply{{.id = "a", .type = "OPS_EVENT_TYPE_SPRING"},
                                     {.id = "b", .type = "OPS_EVENT_TYPE_SPRING"}};
  Apply(reply);
  // There is one record per type. After the first reply it holds b, so a differs and is applied,
  // which makes a the record; then b differs and is applied too. With two entries of one type,
  // even an unchanged reply is applied in full.
  Apply(reply);
  EXPECT_EQ(spring.received, (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_EQ(Model().activityCheckDatas.at(Type(19)).ActivityId, "b");
}

TEST_F(ActivityDispatchTest, AManuallyEndedEntryKeepsTheBundleListItHad) {
  Apply({{.id = "s1", .type = "OPS_EVENT_TYPE_SPRING", .resources = {"a_1_m.ab"}}});
  // The manual end makes this a changed entry, but its new bundle list is not taken over: a_1_m.ab
  // stays.
  Apply({{.id = "s1", .type = "OPS_EVENT_TYPE_SPRING", .manualEnd = true, .resources = {"b_2_m.ab"}}});
  EXPECT_EQ(Model().m_ActivityResDict.at("s1"), std::vector<std::string>{"a_1_m.ab"});
  // This one arrives already ended and never gets a list. That is not the same as an entry with an
  // empty list, which counts as downloaded.
  Apply({{.id = "s2", .type = "OPS_EVENT_TYPE_VALENTINE", .manualEnd = true, .resources = {"c_3_m.ab"}}});
  EXPECT_FALSE(Model().m_ActivityResDict.contains("s2"));
  EXPECT_FALSE(Model().IsActivityResourcesDownloaded("s2")) << "no list: not downloaded";
}

TEST_F(ActivityDispatchTest, AnEmptyReplyStillMarksTheListRead) {
  Apply({});
  // Tells a list that was read and is empty from one that has not arrived yet.
  EXPECT_TRUE(Model().initedData);
  EXPECT_EQ(updates, 0);
}

}  // namespace
}  // namespace activitytest
