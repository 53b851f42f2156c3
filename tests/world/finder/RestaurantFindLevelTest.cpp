// Which level a restaurant's window opens on: the eight rules, each met on
// its own and against the rules after it, so that their order shows.
#include <gtest/gtest.h>

#include <functional>

#include "world/finder/FinderFixture.h"
#include "world/map/RestaurantUtils.h"

namespace worldtest {
namespace {

using S = LevelState;
using K = KeyState;

class RestaurantFindLevelTest : public FinderFixture {};

TEST_F(RestaurantFindLevelTest, EachRuleWinsOverTheRulesAfterIt) {
  struct Case {
    const char* what;
    std::function<void(RestaurantFindLevelTest&)> layout;
    int mapId;
    int expected;  // StaticData id of the level, -1 for none
  };
  const Case cases[] = {
      {"1: a Normal level beats an earlier Star1 whose next sub-level gives a key",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         // With one sub-level won, 1012 comes next and gives a key, so rule 2 on its own would
         // answer 1011. The Normal level further on has to win.
         t.Set(A, S::Star1, K::Normal);
         t.KeyOn(1012);
         t.Set(B, S::Normal);
       },
       1, 1021},
      {"2: the next sub-level's key beats an earlier level with a later key",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(A, S::Star1, K::Normal);
         // The key sits on 1013 while 1012 is the next sub-level, so the earlier level meets only
         // rule 3. The later one has 1021 won and its key on 1022, which is rule 2.
         t.KeyOn(1013);
         t.Set(B, S::Star1, K::Normal);
         t.KeyOn(1022);
       },
       1, 1021},
      {"2: a key already collected does not count",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         // Same layout as a rule 2 hit, but with the key state at Get. The search has to go on to
         // the later level, where two sub-levels are won and 1023 gives the key.
         t.Set(A, S::Star1, K::Get);
         t.KeyOn(1012);
         t.Set(B, S::Star2, K::Normal);
         t.KeyOn(1023);
       },
       1, 1021},
      {"3: a key in a later sub-level",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(A, S::Star2);
         t.Set(B, S::Star1, K::Normal);
         // One sub-level is won, so 1022 is next and the key on 1023 lies one further. Rule 3
         // still places this above the earlier Star2 level, which has only rule 7 to offer.
         t.KeyOn(1023);
       },
       1, 1021},
      {"3: a key of a sub-level already won is no reason; 4: an affordable key box is",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(A, S::Star2, K::Normal);
         // Star2 means 1011 and 1012 are both won, so neither key lies ahead. If keys behind the
         // player counted, the answer would be 1011 instead of the key box.
         t.KeyOn(1011);
         t.KeyOn(1012);
         t.Set(C, S::KeyBox);
         t.HoldKeys(1);
       },
       1, 1031},
      {"4: a key box one key short is passed over for a partly won level (7)",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(B, S::Star2);
         t.Set(C, S::KeyBox);
         t.HoldKeys(0);
       },
       1, 1021},
      {"5: all won and the next restaurant's first level an affordable key box: the last level",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(D, S::KeyBox);
         // Two keys just pay for the box. The answer is 1031, this restaurant's own last level,
         // and not the box's level in the next restaurant.
         t.HoldKeys(2);
       },
       1, 1031},
      {"5: one key short of that key box: the last re-unlocked level (8)",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(A, S::Reunlock);
         t.Set(B, S::Reunlock);
         t.Set(D, S::KeyBox);
         // One key against a price of two closes rule 5, and with no partly won level rule 8
         // decides.
         t.HoldKeys(1);
       },
       1, 1021},
      {"5 beats 7: the key box ahead wins over a partly won level",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(A, S::Star1);
         t.Set(D, S::KeyBox);
         t.HoldKeys(5);
       },
       1, 1031},
      {"7: the first partly won level",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(A, S::Reunlock);
         t.Set(B, S::Star2);
         // Position decides here, not the number of stars: the Star2 level comes before the Star1
         // level. The re-unlocked level is earlier still but has to wait for rule 8.
         t.Set(C, S::Star1);
       },
       1, 1021},
      {"8: the last re-unlocked level",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         t.Set(A, S::Reunlock);
         // Rule 7 takes the first match but rule 8 the last, so two re-unlocked levels give 1021
         // and not 1011.
         t.Set(B, S::Reunlock);
       },
       1, 1021},
      {"9: nothing left to play",
       [](RestaurantFindLevelTest& t) { t.SetAll(S::Star3); },
       1, -1},
      {"levels of another restaurant are never picked",
       [](RestaurantFindLevelTest& t) {
         t.SetAll(S::Star3);
         // A Normal level would win by rule 1 inside restaurant 1. In the next restaurant it
         // counts for nothing, and rule 5 does not apply because it is no key box.
         t.Set(D, S::Normal);
       },
       1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture. Each layout resets the level states through SetAll, but key
    // marks and held keys would leak into the next case without these two resets.
    for (auto& [id, row] : rows) row->UnlockFragment = 0;
    HoldKeys(0);
    c.layout(*this);
    EXPECT_EQ(IdOf(RestaurantUtils::FindLevel(Restaurant(c.mapId))), c.expected);
  }
}

TEST_F(RestaurantFindLevelTest, TheWorldsLastRestaurantLeadsToTheNextWorldsKeyBox) {
  SetAll(S::Star3);
  auto next = PlaceNextWorldLevel(S::KeyBox);
  HoldKeys(0);  // the first round of a world costs nothing
  // Compared as a pointer, because the result is the next world's level itself. Within a world,
  // rule 5 returns the restaurant's own last level instead.
  EXPECT_EQ(RestaurantUtils::FindLevel(Restaurant(2)), next);

  // Not a key box: the partly won level, else the last re-unlocked one, else none.
  next->LevelState = S::Locked;
  Set(D, S::Star1);
  Set(E, S::Reunlock);
  EXPECT_EQ(IdOf(RestaurantUtils::FindLevel(Restaurant(2))), 2011);
  Set(D, S::Reunlock);
  EXPECT_EQ(IdOf(RestaurantUtils::FindLevel(Restaurant(2))), 2021);
  Set(D, S::Star3);
  Set(E, S::Star3);
  EXPECT_EQ(RestaurantUtils::FindLevel(Restaurant(2)), nullptr);
}

TEST_F(RestaurantFindLevelTest, OnlyTheWorldsLastRestaurantLooksIntoTheNextWorld) {
  SetAll(S::Star3);
  PlaceNextWorldLevel(S::KeyBox);
  Set(D, S::Locked);  // restaurant 1's follower: no key box
  // The key box in the next world is free to open, yet restaurant 1 must not see it, since
  // restaurant 2 still follows in its own world.
  EXPECT_EQ(RestaurantUtils::FindLevel(Restaurant(1)), nullptr);
}

}  // namespace
}  // namespace worldtest
