// Record fields and tracked containers: the change contract, JSON forms and Clear.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;

namespace {

// A record with two plain members and no container of its own. StorageSample uses it both as a
// dictionary value and as a nested record, and the Clear test counts on it reporting nothing while
// it is at its defaults.
class StorageLeaf : public StorageBase {
 public:
  Field<int> Count{this, "count"};
  StringField Label{this, "label"};
};

// The text given to a member is its JSON key, and reading matches that key exactly: "energy"
// reaches Energy, while "Energy" is ignored as unknown.
class StorageSample : public StorageBase {
 public:
  // Marked Forces::Local, so a real change raises SyncForce as well as the version, but leaves
  // SyncForceRemote alone.
  Field<int> Energy{this, "energy", 0, Forces::Local};
  Field<uint32_t> RevenueCount{this, "revenueCount"};
  Field<int64_t> LastTime{this, "lastTime"};
  Field<uint64_t> PlayerId{this, "playerId"};
  Field<bool> Privacy_agreed{this, "privacy_agreed"};
  Field<float> Volume{this, "volume"};
  StringField NaviveVersion{this, "naviveVersion"};
  StorageDictionary<int, int> Levels{this, "levels"};
  // The trailing true makes this a forcing container: a change here raises SyncForce, which a
  // change to Levels does not.
  StorageDictionary<std::string, bool> Flags{this, "flags", true};
  StorageList<std::string> Names{this, "names"};
  StorageRecordDictionary<std::string, StorageLeaf> Leaves{this, "leaves"};
  Nested<StorageLeaf> Leaf{this, "leaf"};
};

class StorageRecordTest : public testsupport::WorldTest {
 protected:
  StorageManager* M() { return StorageManager::Instance(); }
  // The version belongs to the manager, not to a record, so the tests compare it with a value
  // taken earlier instead of expecting an absolute number.
  uint64_t V() { return M()->LocalVersion(); }
};

TEST_F(StorageRecordTest, SetterRaisesVersionOnlyOnChangeAndForcesWhereMarked) {
  StorageSample s;
  uint64_t v0 = V();
  s.RevenueCount = 0;  // unchanged
  EXPECT_EQ(V(), v0);
  s.RevenueCount = 3;
  EXPECT_EQ(V(), v0 + 1);
  EXPECT_FALSE(M()->SyncForce());
  s.Energy = 5;
  EXPECT_EQ(V(), v0 + 2);
  EXPECT_TRUE(M()->SyncForce());
  EXPECT_FALSE(M()->SyncForceRemote());
  s.Energy = 5;
  EXPECT_EQ(V(), v0 + 2);
  // An absent text differs from the empty one, both ways.
  s.NaviveVersion.SetNull();
  EXPECT_EQ(V(), v0 + 3);
  EXPECT_TRUE(s.NaviveVersion.IsNull());
  s.NaviveVersion = "";
  EXPECT_EQ(V(), v0 + 4);
  // NaN equals NaN; 0 equals -0.
  s.Volume = NAN;
  // The first NAN replaces 0 and counts once. With a plain != the second would count too, since
  // NaN differs from itself, and the version would reach v0 + 6 here.
  s.Volume = NAN;
  EXPECT_EQ(V(), v0 + 5);
  s.Volume = 0.f;
  s.Volume = -0.f;
  EXPECT_EQ(V(), v0 + 6);
}

TEST_F(StorageRecordTest, ContainerOperationsTable) {
  // versionDelta is how far op alone moves the version. The throwing cases expect 0: a refused
  // operation must not look like a change.
  struct Case {
    const char* name;
    std::function<void(StorageSample&)> op;
    int versionDelta;
    bool throws;
  };
  // Gives Levels the entry 1 -> 10 before op runs, which is why adding key 1 is a duplicate and
  // setting it to 10 is no change. Names and Leaves start empty.
  auto withSeed = [](StorageSample& s) { s.Levels.Add(1, 10); };
  // Containers report the call more than its effect: removing an absent element, adding an empty
  // range or clearing twice still raises the version. Set is the exception and stays silent when
  // the value is equal.
  std::vector<Case> cases = {
      {"dict add", [](StorageSample& s) { s.Levels.Add(2, 20); }, 1, false},
      {"dict add duplicate", [](StorageSample& s) { s.Levels.Add(1, 99); }, 0, true},
      {"dict set equal", [](StorageSample& s) { s.Levels.Set(1, 10); }, 0, false},
      {"dict set different", [](StorageSample& s) { s.Levels.Set(1, 11); }, 1, false},
      {"dict set absent adds", [](StorageSample& s) { s.Levels.Set(5, 0); }, 1, false},
      {"dict remove present", [](StorageSample& s) { EXPECT_TRUE(s.Levels.Remove(1)); }, 1, false},
      {"dict remove absent still reports", [](StorageSample& s) { EXPECT_FALSE(s.Levels.Remove(9)); }, 1, false},
      {"dict clear", [](StorageSample& s) { s.Levels.Clear(); }, 1, false},
      {"dict clear twice", [](StorageSample& s) { s.Levels.Clear(); s.Levels.Clear(); }, 2, false},
      {"dict get missing", [](StorageSample& s) { (void)s.Levels[42]; }, 0, true},
      {"list add", [](StorageSample& s) { s.Names.Add("a"); }, 1, false},
      {"list add range empty", [](StorageSample& s) { s.Names.AddRange(std::vector<std::string>{}); }, 1, false},
      {"list insert bad index", [](StorageSample& s) { s.Names.Insert(1, "x"); }, 0, true},
      {"list remove absent", [](StorageSample& s) { EXPECT_FALSE(s.Names.Remove("zz")); }, 1, false},
      {"list remove all none", [](StorageSample& s) { EXPECT_EQ(s.Names.RemoveAll([](auto&) { return false; }), 0); }, 1, false},
      {"list remove at count", [](StorageSample& s) { s.Names.RemoveAt(s.Names.Count()); }, 0, true},
      {"list set equal", [](StorageSample& s) { s.Names.Add("q"); s.Names.Set(0, "q"); }, 1, false},
      {"list reverse and sort", [](StorageSample& s) {
         // Names is empty here, so both calls report although there is nothing to reorder.
         s.Names.Reverse();
         s.Names.Sort([](auto& a, auto& b) { return a.compare(b); });
       }, 2, false},
      {"record value same object", [](StorageSample& s) {
         // Record values are compared by object, not by content: the same pointer set again is no
         // change, while the next case sets two equal leaves and counts two.
         auto leaf = std::make_shared<StorageLeaf>();
         s.Leaves.Set("k", leaf);
         s.Leaves.Set("k", leaf);
       }, 1, false},
      {"record value equal but other object", [](StorageSample& s) {
         s.Leaves.Set("k", std::make_shared<StorageLeaf>());
         s.Leaves.Set("k", std::make_shared<StorageLeaf>());
       }, 2, false},
  };
  for (auto& c : cases) {
    StorageSample s;
    withSeed(s);
    // Taken after the seed, so the seed's own change is left out of the difference.
    uint64_t before = V();
    bool threw = false;
    try {
      c.op(s);
    } catch (const std::exception&) {
      threw = true;
    }
    EXPECT_EQ(threw, c.throws) << c.name;
    EXPECT_EQ(V() - before, static_cast<uint64_t>(c.versionDelta)) << c.name;
  }
}

TEST_F(StorageRecordTest, ForcingContainerSetsTheManagerFlag) {
  StorageSample s;
  M()->SetSyncForce(false);
  s.Levels.Add(1, 1);
  EXPECT_FALSE(M()->SyncForce());
  s.Flags.Set("a", true);
  EXPECT_TRUE(M()->SyncForce());
  // A dictionary built without an owning record or key still reports to the manager; its two flags
  // raise the local and the remote force.
  StorageDictionary<std::string, std::string> both(true, true);
  M()->SetSyncForce(false);
  both.Set("x", "y");
  EXPECT_TRUE(M()->SyncForce());
  EXPECT_TRUE(M()->SyncForceRemote());
}

TEST_F(StorageRecordTest, JsonRoundTripAndReadingReportsNothing) {
  StorageSample s;
  s.Energy = 7;
  s.PlayerId = 18446744073709551615ull;  // above the signed range
  s.LastTime = -5;
  s.Volume = 0.1f;
  s.Privacy_agreed = true;
  s.NaviveVersion.SetNull();
  s.Levels.Set(1011, 3);
  s.Levels.Set(-1, 2);
  s.Names.Add("x");
  auto leaf = std::make_shared<StorageLeaf>();
  leaf->Count = 4;
  s.Leaves.Set("a", leaf);
  s.Leaf->Label = "inner";

  // With true an absent text is written as null; with false the member is left out.
  Json server = s.ToJson(true);
  Json local = s.ToJson(false);
  EXPECT_TRUE(server["naviveVersion"].is_null());
  EXPECT_FALSE(local.contains("naviveVersion"));
  // 0.1f widened to double would print as 0.10000000149, so finding "0.1000" would mean the float
  // was not written in its short form.
  EXPECT_EQ(local.dump().find("0.1000"), std::string::npos) << local.dump();
  EXPECT_EQ(local["levels"]["1011"], 3);
  EXPECT_EQ(local["playerId"].get<uint64_t>(), 18446744073709551615ull);

  uint64_t before = V();
  StorageSample back;
  back.FromJson(Json::parse(local.dump()));
  EXPECT_EQ(V(), before + 0) << "constructing and reading must raise nothing";
  EXPECT_EQ(back.Energy(), 7);
  EXPECT_EQ(back.PlayerId(), 18446744073709551615ull);
  EXPECT_EQ(back.LastTime(), -5);
  EXPECT_FLOAT_EQ(back.Volume(), 0.1f);
  EXPECT_TRUE(back.Privacy_agreed());
  EXPECT_FALSE(back.NaviveVersion.IsNull());  // an absent text comes back as ""
  EXPECT_EQ(back.Levels[-1], 2);
  EXPECT_EQ(back.Names[0], "x");
  EXPECT_EQ(back.Leaves["a"]->Count(), 4);
  EXPECT_EQ(back.Leaf->Label(), "inner");
  // A forcing container still forces after reading.
  M()->SetSyncForce(false);
  back.Flags.Set("z", true);
  EXPECT_TRUE(M()->SyncForce());
}

TEST_F(StorageRecordTest, ReadingIgnoresNullsUnknownsPropertyNamesAndWrongTypes) {
  StorageSample s;
  s.Energy = 3;
  s.NaviveVersion = "keep";
  // Refused input leaves the member as it was: the null, the number given for a text and the
  // negative given for an unsigned field change nothing. In levels only the entry "x" is dropped,
  // since it is no integer, and "3" is still read.
  s.FromJson(Json::parse(R"({"energy": null, "Energy": 9, "naviveVersion": 12, "unknown": 1,
                             "revenueCount": -4, "levels": {"3": 7, "x": 1}, "leaf": {"count": 2}})"));
  EXPECT_EQ(s.Energy(), 3);
  EXPECT_EQ(s.NaviveVersion(), "keep");
  EXPECT_EQ(s.RevenueCount(), 0u);
  EXPECT_EQ(s.Levels.Count(), 1);
  EXPECT_EQ(s.Levels[3], 7);
  EXPECT_EQ(s.Leaf->Count(), 2);
}

TEST_F(StorageRecordTest, ClearResetsThroughSettersAndKeepsNestedObjects) {
  StorageSample fresh;
  uint64_t before = V();
  fresh.Clear();
  // Only the containers report: 4 here, 0 for the nested leaf (no containers).
  EXPECT_EQ(V() - before, 4u);

  StorageSample s;
  s.Energy = 9;
  s.NaviveVersion = "1";
  s.Leaf->Count = 5;
  // The address is compared after Clear, which must reset the nested record in place so that
  // references to it stay valid.
  StorageLeaf* leaf = &s.Leaf.Get();
  // Setting Energy to 9 raised the flag, so it is lowered here to show that Clear raises it again.
  M()->SetSyncForce(false);
  before = V();
  s.Clear();
  // energy, naviveVersion, leaf.count, four containers.
  EXPECT_EQ(V() - before, 7u);
  EXPECT_TRUE(M()->SyncForce());  // energy forces
  EXPECT_EQ(s.Energy(), 0);
  EXPECT_EQ(s.Leaf->Count(), 0);
  EXPECT_EQ(&s.Leaf.Get(), leaf);
}

TEST_F(StorageRecordTest, DictionaryFindsEveryKeyThroughGrowthRemovalAndReading) {
  StorageDictionary<int, int> d;
  // The keys run from -500 to 1593 in steps of 7, covering both signs. The next loop removes every
  // third, leaving 200 of 300.
  for (int k = 0; k < 300; ++k) d.Add(k * 7 - 500, k);
  for (int k = 0; k < 300; k += 3) EXPECT_TRUE(d.Remove(k * 7 - 500));
  EXPECT_EQ(d.Count(), 200);
  for (int k = 0; k < 300; ++k) {
    // -1 is never stored, as the values are 0 to 299.
    int v = -1;
    EXPECT_EQ(d.TryGetValue(k * 7 - 500, v), k % 3 != 0) << k;
    if (k % 3 != 0) {
      EXPECT_EQ(v, k);
    }
  }
  // 3 lies between the neighbouring keys -3 and 4, so it was never added.
  EXPECT_FALSE(d.ContainsKey(3));
  EXPECT_EQ(d.Keys().front(), 1 * 7 - 500) << "insertion order survives removal";

  // Names that read as the same key: the later value takes the first place.
  StorageSample s;
  s.Levels.Set(9, 1);
  // "5", "05" and "+5" all read as key 5, so the last value, 4, wins. Key 9 was there before and
  // keeps its first place with the new value 3, because reading merges into the present entries.
  s.Levels.ReadJson(Json::parse(R"({"5": 1, "05": 2, "9": 3, "+5": 4})"));
  EXPECT_EQ(s.Levels.Keys(), (std::vector<int>{9, 5}));
  EXPECT_EQ(s.Levels[5], 4);
  EXPECT_EQ(s.Levels[9], 3);
}

}  // namespace
