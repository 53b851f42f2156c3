/*
 * Checks the general helpers: deferred work run as routines, dictionary merging, deep copies, list
 * and child lookups, text parsing and shuffling. The routine tests start work on a Host component
 * and move time by hand with Step, so they can tell game time, frame counts and the end of a frame
 * apart. The remaining helpers are called directly and judged by what they return or change.
 * Shuffling is random, so its tests look at permutations and at frequencies with wide bounds
 * instead of fixed orders.
 */
#include "app/CommonUtilsCollections.h"
#include "app/CommonUtilsDeferred.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/engine/WorldTest.h"

namespace common_utils_test {

namespace {

// ---- deferred work ----

class Host : public engine::Behaviour {
 public:
  // Runs once, inside the next Update. It is taken out of the field before the call, so a callback
  // may set a new one without losing it.
  std::function<void(Host*)> onUpdate;
  // Cleared by Update and set by LateUpdate, so true means that the current frame's LateUpdate has
  // already run.
  bool lateUpdated = false;
  void Update() override {
    lateUpdated = false;
    if (onUpdate) std::exchange(onUpdate, nullptr)(this);
  }
  void LateUpdate() override { lateUpdated = true; }
};

class DeferredWorkTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
  int runs = 0;
  // The returned action holds the fixture's address, so it may run only while the test object
  // lives.
  std::function<void()> Count() {
    return [this] { ++runs; };
  }
};

TEST_F(DeferredWorkTest, DelayWorkWaitsGameTimeAndEndsEarlyWithItsHost) {
  engine::Time::SetTimeScale(0.5f);
  host->StartRoutine(CommonUtils::DelayWork(0.5f, Count()));
  Step(9, 0.1);  // 0.45 s of game time
  EXPECT_EQ(runs, 0);
  // Eleven steps of 0.1 s at half speed make 0.55 s of game time, just past the 0.5 s delay. On
  // real time the action would have run by the fifth or sixth step.
  Step(2, 0.1);
  EXPECT_EQ(runs, 1);

  // Without an action the routine ends at its first step.
  engine::RoutineHandle idle = host->StartRoutine(CommonUtils::DelayWork(5, nullptr));
  EXPECT_FALSE(idle.IsRunning());

  // A routine whose host is deactivated never runs its action.
  host->StartRoutine(CommonUtils::DelayWork(0.1f, Count()));
  // The ten steps below bring 0.5 s of game time, well past the 0.1 s delay, so a routine that was
  // still alive would have raised runs to 2.
  host->gameObject()->SetActive(false);
  Step(10, 0.1);
  EXPECT_EQ(runs, 1);
}

TEST_F(DeferredWorkTest, DelayFrameWorkCountsFrames) {
  host->StartRoutine(CommonUtils::DelayFrameWork(0, Count()));
  EXPECT_EQ(runs, 1);  // inside the start call
  // A negative count behaves like 0: the action runs before StartRoutine returns.
  host->StartRoutine(CommonUtils::DelayFrameWork(-3, Count()));
  EXPECT_EQ(runs, 2);

  // The start itself does not count as a frame, so the action needs two full steps.
  host->StartRoutine(CommonUtils::DelayFrameWork(2, Count()));
  Step();
  EXPECT_EQ(runs, 2);
  Step();
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(host->StartRoutine(CommonUtils::DelayFrameWork(2, nullptr)).IsRunning());
}

TEST_F(DeferredWorkTest, EndOfFrameWorkRunsAfterTheFramesLateUpdate) {
  bool ranAfterLateUpdate = false;
  int64_t frame = -1;
  // Starting from inside Update leaves that frame's LateUpdate still to come, which shows that the
  // action waits for it and yet runs in the same frame.
  host->onUpdate = [&](Host* h) {
    h->StartRoutine(CommonUtils::EndOfFrameWork([&, h] {
      ranAfterLateUpdate = h->lateUpdated;
      frame = engine::Time::FrameCount();
    }));
  };
  Step();
  EXPECT_TRUE(ranAfterLateUpdate);
  EXPECT_EQ(frame, engine::Time::FrameCount());
  EXPECT_FALSE(host->StartRoutine(CommonUtils::EndOfFrameWork(nullptr)).IsRunning());

  // This routine takes no action; it stays alive past the start call and has ended after one step.
  engine::RoutineHandle layout = host->StartRoutine(CommonUtils::SetActivityLayoutVertical());
  EXPECT_TRUE(layout.IsRunning());
  Step();
  EXPECT_FALSE(layout.IsRunning());
}

// ---- dictionaries ----

TEST(CommonUtilsCollections, AddWithMergeSumsAndWraps) {
  std::map<int, int32_t> dic;
  CommonUtils::AddWithMerge(dic, 7, 3);
  EXPECT_EQ(dic[7], 3);
  CommonUtils::AddWithMerge(dic, 7, 2);
  EXPECT_EQ(dic[7], 5);
  std::unordered_map<std::string, int32_t> big{{"a", INT32_MAX}};
  // INT32_MAX + 1 wraps round to INT32_MIN instead of being clamped or rejected.
  CommonUtils::AddWithMerge(big, std::string("a"), 1);
  EXPECT_EQ(big["a"], INT32_MIN);
}

TEST(CommonUtilsCollections, MergeKeepsTheFirstDictionarysValues) {
  std::map<int, std::string> first{{1, "a"}};
  const std::map<int, std::string> second{{1, "b"}, {2, "c"}};
  // Key 1 is in both, so the first dictionary keeps "a"; key 2 is missing there and is added with
  // "c".
  CommonUtils::Merge(first, second);
  EXPECT_EQ(first, (std::map<int, std::string>{{1, "a"}, {2, "c"}}));
  EXPECT_EQ(second.size(), 2u);
  // A null on either side makes the merge do nothing. The type is spelled out because it cannot be
  // deduced from nullptr.
  CommonUtils::Merge<std::map<int, std::string>>(nullptr, &second);
  CommonUtils::Merge<std::map<int, std::string>>(&first, nullptr);
  EXPECT_EQ(first.size(), 2u);
}

// ---- deep copies ----

struct Box {
  int weight = 0;
};
// Nests a list and a map of lists of structs, so a copy that stops at the first level would still
// share or lose something.
struct Tier {
  std::string name;
  std::vector<int> weights;
  std::map<int, std::vector<Box>> boxes;
};
// In the test, current points to the same Tier as the first list entry and none stays null, which
// covers shared and empty pointers.
struct TierSet {
  std::vector<std::shared_ptr<Tier>> tiers;
  std::shared_ptr<Tier> current;
  std::shared_ptr<Tier> none;
};

TEST(CommonUtilsCollections, DeepCloneCopiesTheWholeGraphAndKeepsSharing) {
  auto tier = std::make_shared<Tier>(Tier{"gold", {1, 2}, {{1, {Box{5}}}}});
  TierSet source{{tier, std::make_shared<Tier>()}, tier, nullptr};

  TierSet copy = CommonUtils::DeepClone(source);
  ASSERT_EQ(copy.tiers.size(), 2u);
  // Different addresses prove that the Tier was copied. The next check proves that it was copied
  // once, not once per pointer that leads to it.
  EXPECT_NE(copy.tiers[0], source.tiers[0]);
  EXPECT_EQ(copy.current, copy.tiers[0]);  // shared inside the copy, as in the source
  EXPECT_EQ(copy.none, nullptr);
  EXPECT_EQ(copy.current->name, "gold");

  // Changes at two depths, a list item and a struct inside a map's list, must leave the source as
  // it was.
  copy.current->weights.push_back(3);
  copy.current->boxes[1][0].weight = 9;
  EXPECT_EQ(source.current->weights, (std::vector<int>{1, 2}));
  EXPECT_EQ(source.current->boxes[1][0].weight, 5);

  std::vector<int> ints{4, 5};
  std::vector<int> intsCopy = CommonUtils::DeepClone(ints);
  intsCopy[0] = 0;
  EXPECT_EQ(ints[0], 4);
}

// ---- lists and children ----

TEST(CommonUtilsCollections, FirstAndLastGiveTheDefaultForAnEmptyList) {
  EXPECT_EQ(CommonUtils::First(std::vector<int>{}), 0);
  EXPECT_EQ(CommonUtils::Last(std::vector<int>{}), 0);
  // For pointers the default is null, so a caller cannot tell an empty list from a list that
  // begins with null.
  EXPECT_EQ(CommonUtils::First(std::vector<std::shared_ptr<Box>>{}), nullptr);
  EXPECT_EQ(CommonUtils::First(std::vector<int>{3, 4, 5}), 3);
  EXPECT_EQ(CommonUtils::Last(std::vector<int>{3, 4, 5}), 5);
}

// Groups are filled in order and the last one takes what is left: five items with step 2 give
// sizes 2, 2 and 1. An empty list gives no groups, not one empty group.
TEST(CommonUtilsCollections, ListToStepLengthListCutsIntoGroups) {
  using Groups = std::vector<std::vector<int>>;
  struct Case {
    std::vector<int> list;
    int step;
    Groups groups;
  };
  const std::vector<Case> cases = {
      {{1, 2, 3, 4, 5}, 2, {{1, 2}, {3, 4}, {5}}},
      {{1, 2, 3, 4}, 2, {{1, 2}, {3, 4}}},
      {{}, 2, {}},
      {{1, 2}, 5, {{1, 2}}},
      {{1, 2}, 0, {{1}, {2}}},  // a step below 1 counts as 1
  };
  for (const Case& c : cases) EXPECT_EQ(CommonUtils::ListToStepLengthList(c.list, c.step), c.groups);
}

class GetItemTest : public testsupport::WorldTest {};

// The path is relative to the start object and uses "/" between child names. The start may be a
// transform or a component, and a missing child, a missing component and a null start all give
// null.
TEST_F(GetItemTest, FindsTheComponentOfAChildByPath) {
  auto* root = engine::GameObject::Create("Root");
  auto* panel = engine::GameObject::Create("Panel", root);
  auto* label = engine::GameObject::Create("Label", panel);
  auto* host = root->AddComponent<Host>();
  label->AddComponent<Host>();
  EXPECT_EQ(CommonUtils::GetItem<Host>(root->transform(), "Panel/Label"), label->GetComponent<Host>());
  EXPECT_EQ(CommonUtils::GetItem<Host>(host, "Panel/Label"), label->GetComponent<Host>());
  EXPECT_EQ(CommonUtils::GetItem<Host>(root->transform(), "Panel"), nullptr);  // no such component
  EXPECT_EQ(CommonUtils::GetItem<Host>(root->transform(), "Panel/Nope"), nullptr);
  // The cast picks the transform overload, since a bare nullptr would not say which one is meant.
  EXPECT_EQ(CommonUtils::GetItem<Host>(static_cast<engine::Transform*>(nullptr), "Panel"), nullptr);
}

// ---- parsing ----

TEST(CommonUtilsCollections, ParseReadsEnglishTextsAndFallsBackToTheDefault) {
  EXPECT_EQ(CommonUtils::Parse<int32_t>(" 42 "), 42);
  EXPECT_EQ(CommonUtils::Parse<int32_t>("+7"), 7);
  EXPECT_EQ(CommonUtils::Parse<int32_t>("-2147483648"), INT32_MIN);
  // Whole-number parsing takes the full text or nothing: "4.5" is not cut to 4 but gives 0.
  EXPECT_EQ(CommonUtils::Parse<int32_t>("4.5"), 0);
  EXPECT_EQ(CommonUtils::Parse<int32_t>("1,000"), 0);
  // This is 2^32. It does not wrap but counts as a failure, while the same text fits the 64-bit
  // type below.
  EXPECT_EQ(CommonUtils::Parse<int32_t>("4294967296"), 0);
  EXPECT_EQ(CommonUtils::Parse<uint64_t>("4294967296"), 4294967296ull);
  EXPECT_EQ(CommonUtils::Parse<uint32_t>("-1"), 0u);
  EXPECT_EQ(CommonUtils::Parse<int8_t>("128"), 0);
  EXPECT_EQ(CommonUtils::Parse<int8_t>("-128"), -128);
  EXPECT_EQ(CommonUtils::Parse<int16_t>(""), 0);
  EXPECT_EQ(CommonUtils::Parse<int32_t>("- 5"), 0);
  EXPECT_FLOAT_EQ(CommonUtils::Parse<float>("1.5"), 1.5f);
  // Commas are skipped as group separators for floating-point types, so "1,5" reads as 15 and not
  // 1.5. The integer parser above refuses them.
  EXPECT_FLOAT_EQ(CommonUtils::Parse<float>("1,5"), 15.f);
  EXPECT_FLOAT_EQ(CommonUtils::Parse<float>(" -2.5e2 "), -250.f);
  EXPECT_FLOAT_EQ(CommonUtils::Parse<float>("1.5.2"), 0.f);
  EXPECT_DOUBLE_EQ(CommonUtils::Parse<double>(".25"), 0.25);
  // The value is beyond the range of double and gives the default 0, not infinity.
  EXPECT_DOUBLE_EQ(CommonUtils::Parse<double>("1e400"), 0.0);
  EXPECT_TRUE(CommonUtils::Parse<bool>(" TRUE "));
  EXPECT_FALSE(CommonUtils::Parse<bool>("False"));
  EXPECT_FALSE(CommonUtils::Parse<bool>("yes"));
  EXPECT_EQ(CommonUtils::Parse<char>("x"), 'x');
  // A char needs a text of exactly one character; longer texts are not cut.
  EXPECT_EQ(CommonUtils::Parse<char>("xy"), '\0');
  EXPECT_EQ(CommonUtils::Parse<std::string>("text"), "");  // no parser for other types
}

// ---- shuffling ----

std::vector<int> Iota(int n) {
  std::vector<int> v(n);
  std::iota(v.begin(), v.end(), 0);
  return v;
}

TEST(CommonUtilsShuffle, SmallListsStayWhole) {
  std::vector<int> empty;
  CommonUtils::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one{7};
  CommonUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
}

// Lists of 256 items and more must finish and stay permutations.
TEST(CommonUtilsShuffle, LongListsArePermutedAndTheShuffleEnds) {
  // The sizes sit on both sides of 256, the first count that a single byte can no longer hold. The
  // chance that a fair shuffle leaves even 255 items in place is 1 in 255!, so the inequality
  // check does not fail by luck.
  for (int n : {255, 256, 1000}) {
    std::vector<int> list = Iota(n);
    CommonUtils::Shuffle(list);
    EXPECT_NE(list, Iota(n)) << n;
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(n)) << n;
  }
}

TEST(CommonUtilsShuffle, EveryOrderIsEquallyLikely) {
  // Three items: six orders, 6000 shuffles; each order within 7 sigma of 1000.
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> list{0, 1, 2};
    CommonUtils::Shuffle(list);
    ++seen[list];
  }
  // The loop below sees only orders that came up, so a missing order has to be caught here.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) {
    EXPECT_GT(count, 800);
    EXPECT_LT(count, 1200);
  }
  // A long list: the last slot is settled by the first, widest draw. Six
  // buckets of 50 values, 6000 shuffles; each bucket within 5 sigma of 1000.
  std::vector<int> buckets(6, 0);
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> list = Iota(300);
    CommonUtils::Shuffle(list);
    // Values run from 0 to 299, so dividing by 50 gives buckets 0 to 5: 49 falls in 0 and 299 in
    // 5.
    ++buckets[list.back() / 50];
  }
  for (int count : buckets) {
    EXPECT_GT(count, 850);
    EXPECT_LT(count, 1150);
  }
}

// The same seed must give the same next value with and without a shuffle in between. A shuffle
// that drew from engine::Random would shift the sequence and change seeded gameplay results.
TEST(CommonUtilsShuffle, LeavesTheGameplayGeneratorAlone) {
  engine::Random::InitState(99);
  const float expected = engine::Random::Value();
  engine::Random::InitState(99);
  std::vector<int> list = Iota(50);
  CommonUtils::Shuffle(list);
  EXPECT_EQ(engine::Random::Value(), expected);
}

}  // namespace

}  // namespace common_utils_test
