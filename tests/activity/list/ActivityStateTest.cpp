// An event model's state follows server time, its bundles, its own
// condition and the manual end.
#include <gtest/gtest.h>

#include "ActivityListFixture.h"

namespace activitytest {
namespace {

// Drives one event model with a hand-set server clock and checks the state it reports: 0
// unavailable, 1 running, 2 reward phase, 3 over. The probe turns the model's own condition into a
// plain flag and records state changes. List sends an entry through ActivityModel to the probe
// registered for type 19, and Step runs the frame step that recomputes the state. Tests therefore
// move `now` first, then Step, then read state().
class StateProbeModel : public ActivityEntityBaseModel<StateProbeModel> {
 public:
  bool CheckCondition() override { return condition; }
  // The new state is already in place when this runs, so each pair reads old, then new.
  void OnActivityStateUpdate(int oldState) override { changes.emplace_back(oldState, state()); }
  bool condition = true;
  std::vector<std::pair<int, int>> changes;
};

class ActivityStateTest : public ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    // RegisterModel also notes the type and name for the fixture's TearDown to unregister;
    // registering on the model directly would skip that.
    RegisterModel<StateProbeModel>(Type(19));
  }
  // The server lists the event (start 1000, end 2000, reward end 3000) with no bundles.
  void List(EntryFields entry = {.id = "e1", .type = "OPS_EVENT_TYPE_SPRING"}) {
    Model().ParseActivityServerData(Reply({entry}));
  }
  static StateProbeModel& Probe() { return *StateProbeModel::Instance(); }
};

TEST_F(ActivityStateTest, TheStateFollowsServerTimeAndTheStrictTestsAgreeAMillisecondLater) {
  // Starting before the event lets the walk below cross every boundary and record one change for
  // each.
  now = 500;
  List();
  // A state includes its first millisecond, while the two yes/no tests exclude both ends. At 2000
  // the state is already 2, yet the event is neither opened nor in reward; at 2001 it is in
  // reward.
  struct Case {
    uint64_t now;
    int state;
    bool opened, inReward;
  } cases[] = {
      {999, 0, false, false},  {1000, 1, false, false}, {1001, 1, true, false}, {1999, 1, true, false},
      {2000, 2, false, false}, {2001, 2, false, true},  {2999, 2, false, true}, {3000, 3, false, false},
  };
  for (const Case& c : cases) {
    now = c.now;
    Step();  // the frame step recomputes
    EXPECT_EQ(Probe().state(), c.state) << c.now;
    EXPECT_EQ(Probe().IsActivityOpened(), c.opened) << c.now;
    EXPECT_EQ(Probe().IsActivityInReward(), c.inReward) << c.now;
  }
  // Eight steps but three entries: the hook runs only when the state really changes.
  EXPECT_EQ(Probe().changes, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));

  now = 1500;  // over is final for the frame step...
  Step();
  EXPECT_EQ(Probe().state(), 3);
  List({.id = "e1", .type = "OPS_EVENT_TYPE_SPRING", .end = 5000, .rewardEnd = 6000});  // ...until a new entry
  EXPECT_EQ(Probe().state(), 1);

  // A new event starts unavailable: its bundle flag comes after the model took the entry.
  List({.id = "e2", .type = "OPS_EVENT_TYPE_SPRING", .end = 5000, .rewardEnd = 6000});
  EXPECT_EQ(Probe().state(), 0);
  Step();
  EXPECT_EQ(Probe().state(), 1);
}

TEST_F(ActivityStateTest, AnEventIsUnavailableWhileEndedByHandItsConditionFailsOrItsBundlesAreMissing) {
  now = 1500;
  List({.id = "e1", .type = "OPS_EVENT_TYPE_SPRING", .manualEnd = true});
  EXPECT_EQ(Probe().state(), 0);
  EXPECT_FALSE(Probe().IsActivityOpened(true));
  // 2500 lies inside the reward phase, where a normal entry answers true; the manual end closes
  // that phase too.
  now = 2500;
  EXPECT_FALSE(Probe().IsActivityInReward());

  now = 1500;
  List({.id = "e1", .type = "OPS_EVENT_TYPE_SPRING", .resources = {"ev_1_aa.ab"}});
  EXPECT_EQ(Probe().state(), 0) << "its bundle is missing";
  // The order matters: the post writes the marker, the check turns it into the bundle flag, and
  // the frame step turns the flag into a state.
  Model().DownLoadPost("ev_1_aa.ab");
  Model().CheckActivityResState();
  Step();
  EXPECT_EQ(Probe().state(), 1);

  Probe().condition = false;
  Step();
  EXPECT_EQ(Probe().state(), 0);
  EXPECT_FALSE(Probe().IsActivityOpened());
}

TEST_F(ActivityStateTest, TimesLeftNeverWrapAndRewardEndAtTheEndGoesStraightToOver) {
  EXPECT_EQ(Probe().GetActivityLeftTime(), 0u) << "no entry: nothing left";
  EXPECT_EQ(Probe().GetStateTime(), 0u);
  EXPECT_FALSE(Probe().IsActivityOpened());

  now = 1200;
  List();
  Step();  // the bundle check of the list comes after the model took its entry
  // At 1200 there are 2000 - 1200 = 800 left to the end, 3000 - 1200 = 1800 to the reward end, and
  // 200 gone since the start.
  EXPECT_EQ(Probe().GetActivityLeftTime(), 800u);
  EXPECT_EQ(Probe().GetActivityRewardLeftTime(), 1800u);
  EXPECT_EQ(Probe().GetStateTime(), 200u);
  EXPECT_EQ(Probe().GetStateLastTime(), 800u);
  now = 4000;
  Step();
  // The times are unsigned, so a plain 2000 - 4000 would give a huge number instead of 0.
  EXPECT_EQ(Probe().GetActivityLeftTime(), 0u);
  EXPECT_EQ(Probe().GetActivityRewardLeftTime(), 0u);
  EXPECT_EQ(Probe().GetStateLastTime(), 0u) << "over";

  now = 1500;
  // With both ends at 2000 the reward phase has no length, so the state jumps from 1 to 3 without
  // passing 2.
  List({.id = "e2", .type = "OPS_EVENT_TYPE_SPRING", .end = 2000, .rewardEnd = 2000});
  Step();
  now = 2000;
  Step();
  EXPECT_EQ(Probe().state(), 3);
  EXPECT_EQ(Probe().changes.back(), std::make_pair(1, 3));
}

TEST_F(ActivityStateTest, DaysCountFromTheStartOnTheFullDifference) {
  constexpr uint64_t kDay = 86'400'000;
  const uint64_t start = 1'700'000'000'000;
  now = start;
  List({.id = "e1", .type = "19", .start = start, .end = start + 40 * kDay, .rewardEnd = start + 41 * kDay});
  EXPECT_EQ(Probe().GetDayNum(), 0);
  now = start + kDay - 1;
  EXPECT_EQ(Probe().GetDayNum(), 0);
  EXPECT_EQ(Probe().GetDayNum(static_cast<int64_t>(start + 30 * kDay)), 30);
  // 31 days are 2,678,400,000 milliseconds, more than a signed 32-bit number holds, so a narrowed
  // difference would give a wrong day.
  now = start + 31 * kDay;
  // An argument of 0 stands for the server clock, not for time zero.
  EXPECT_EQ(Probe().GetDayNum(0), 31);
}

TEST_F(ActivityStateTest, NamesFoldersAndTypeComeFromTheEntry) {
  List({.id = "e9", .type = "OPS_EVENT_TYPE_SPRING", .subType = "Picnic"});
  EXPECT_EQ(Probe().ActivityType, Type(19));
  EXPECT_EQ(Probe().StorageKey(), "Activity_e9");
  EXPECT_EQ(Probe().resPath(), "BaseActivityPicnic");
  EXPECT_EQ(Probe().atlasPath(), "BaseActivityPicnicAtlas/BaseActivityPicnicAtlas");
  List({.id = "e9", .type = "OPS_EVENT_TYPE_SPRING", .end = 2100, .subType = "Other"});
  EXPECT_EQ(Probe().resPath(), "BaseActivityPicnic") << "fixed at the first read";

  // A type text that names no member keeps the type the model had.
  Probe().InitFromServerData("e9", "NOT_A_TYPE", 1, 2, 3, false, "", "");
  EXPECT_EQ(Probe().ActivityType, Type(19));
  // Only the unknown type is ignored; the other fields of the entry are still taken, here the
  // empty sub type.
  EXPECT_EQ(Probe().SubActivityType, "");
}

TEST_F(ActivityStateTest, ARegisteredModelIsFoundByItsType) {
  // No entry was listed: registration alone makes the model findable.
  EXPECT_EQ(ActivityModel::ModelsOf(Type(19)), std::vector<ActivityEntity*>{&Probe()});
  EXPECT_TRUE(ActivityModel::ModelsOf(Type(20)).empty());
}

}  // namespace
}  // namespace activitytest
