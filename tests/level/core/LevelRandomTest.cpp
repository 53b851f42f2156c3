// The level's draws. A player's run draws afresh at every attempt: a retry
// does not replay the customers of the try before. A run with a fixed seed
// (the robot's) repeats every draw of a level (the gameplay generator, the
// desk's seat picks, the shuffles of names and schedules) for the same seed
// and level, whatever was drawn before the level began.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "level/core/LevelRandom.h"
#include "level/customers/AvatarConfig.h"

namespace level_random_test {

namespace {

using Corvane::AvatarConfig;
using Corvane::LevelRandom;

class LevelRandomTest : public ::testing::Test {
 protected:
  void SetUp() override { LevelRandom::ResetForTests(); }
  void TearDown() override {
    LevelRandom::ResetForTests();
    engine::Random::ResetForTests();
    AvatarConfig::ResetRandomNames();
  }

  // What a level draws once begun: gameplay draws, a seat stream and a shuffle.
  struct Draws {
    std::vector<int> gameplay;
    std::vector<uint32_t> seats;
    std::vector<int> shuffled;
    bool operator==(const Draws&) const = default;
  };
  static Draws PlayLevel(int levelId) {
    LevelRandom::BeginLevel(levelId);
    Draws d;
    for (int i = 0; i < 8; ++i) d.gameplay.push_back(engine::Random::Range(0, 1000));
    std::mt19937 seats(LevelRandom::StreamSeed(1));
    for (int i = 0; i < 4; ++i) d.seats.push_back(seats());
    d.shuffled.resize(12);
    std::iota(d.shuffled.begin(), d.shuffled.end(), 0);
    LevelRandom::Shuffle(d.shuffled);
    return d;
  }
};

TEST_F(LevelRandomTest, ALevelDrawsTheSameWhateverRanBeforeIt) {
  LevelRandom::SetSeed(77);
  const Draws alone = PlayLevel(1022);
  // A run of levels: other levels and other draws (the lobby's, say) come first.
  PlayLevel(1011);
  for (int i = 0; i < 37; ++i) engine::Random::Value();
  PlayLevel(1021);
  EXPECT_EQ(PlayLevel(1022), alone);
  // A retry begins the level again and draws the same again.
  EXPECT_EQ(PlayLevel(1022), alone);
}

TEST_F(LevelRandomTest, TheSeedAndTheLevelChooseTheDraws) {
  LevelRandom::SetSeed(77);
  const Draws a = PlayLevel(1022);
  EXPECT_NE(PlayLevel(1023), a) << "another level";
  LevelRandom::SetSeed(78);
  const Draws b = PlayLevel(1022);
  EXPECT_NE(b.gameplay, a.gameplay) << "another seed";
  EXPECT_NE(b.seats, a.seats);
  // The seat stream is not the gameplay stream under another name.
  EXPECT_NE(LevelRandom::StreamSeed(1), LevelRandom::LevelSeed(1022));
  EXPECT_NE(LevelRandom::StreamSeed(1), LevelRandom::StreamSeed(2));
  // A shuffle moves every item but loses none.
  std::vector<int> sorted = b.shuffled;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(12);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
}

TEST_F(LevelRandomTest, AFixedSeedIsKeptForTheRunAndZeroIsASeed) {
  EXPECT_FALSE(LevelRandom::Fixed());
  const uint32_t drawn = LevelRandom::Seed();
  EXPECT_EQ(LevelRandom::Seed(), drawn) << "drawn once for the run";
  EXPECT_FALSE(LevelRandom::Fixed()) << "reading the seed fixes nothing";
  LevelRandom::SetSeed(0);
  EXPECT_TRUE(LevelRandom::Fixed());
  EXPECT_EQ(LevelRandom::Seed(), 0u) << "0 is a seed like any other";
  EXPECT_EQ(LevelRandom::BeginLevel(1011), LevelRandom::LevelSeed(1011));
}

// Without a fixed seed every attempt of a level gets its own seat stream,
// and the shuffles come from the cryptographic source: they leave the
// gameplay generator where it was.
TEST_F(LevelRandomTest, AnUnfixedRunDrawsAfreshForEveryAttempt) {
  const uint32_t first = LevelRandom::BeginLevel(1022);
  const uint32_t firstSeats = LevelRandom::StreamSeed(1);
  const uint32_t retry = LevelRandom::BeginLevel(1022);
  EXPECT_NE(retry, first);
  EXPECT_NE(LevelRandom::StreamSeed(1), firstSeats);

  engine::Random::InitState(99);
  const int untouched = engine::Random::Range(0, 1'000'000);
  engine::Random::InitState(99);
  LevelRandom::BeginLevel(1022);
  std::vector<int> list(12);
  std::iota(list.begin(), list.end(), 0);
  LevelRandom::Shuffle(list);
  EXPECT_EQ(engine::Random::Range(0, 1'000'000), untouched)
      << "neither the level start nor the shuffle draws from or re-seeds the gameplay generator";
  std::sort(list.begin(), list.end());
  std::vector<int> expected(12);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(list, expected) << "a shuffle loses no item";
}

// The figure choice re-seeds the gameplay generator from the clock in a
// player's run; a fixed seed keeps it on the level's sequence.
TEST_F(LevelRandomTest, TheFigureChoiceReseedsFromTheClockOnlyInAnUnfixedRun) {
  auto drawAfterChoice = [] {
    engine::Random::InitState(7);
    AvatarConfig::ResetRandomNames();
    AvatarConfig::ChooseName({}, "", {}, nullptr, 0);
    return engine::Random::Range(0, 1'000'000'000);
  };
  engine::Random::InitState(7);
  const int plain = engine::Random::Range(0, 1'000'000'000);
  EXPECT_NE(drawAfterChoice(), plain) << "reseeded from the clock";
  LevelRandom::SetSeed(5);
  LevelRandom::BeginLevel(1031);
  // With a fixed seed the shuffle draws from the generator, so compare two
  // choices made from the same state instead.
  EXPECT_EQ(drawAfterChoice(), drawAfterChoice()) << "no clock in a fixed run";
}

TEST_F(LevelRandomTest, CustomerFiguresComeInTheSameOrderForTheSameLevel) {
  auto order = [](int levelId) {
    LevelRandom::BeginLevel(levelId);
    AvatarConfig::ResetRandomNames();
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) names.push_back(AvatarConfig::ChooseName({}, "", {}, nullptr, 0));
    return names;
  };
  LevelRandom::SetSeed(5);
  const auto first = order(1031);
  for (int i = 0; i < 11; ++i) engine::Random::Value();
  EXPECT_EQ(order(1031), first);
  EXPECT_NE(order(1032), first) << "another level, another order";
}

}  // namespace

}  // namespace level_random_test
