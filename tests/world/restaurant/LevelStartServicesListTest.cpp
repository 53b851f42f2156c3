// The start panel's services are a list: the guide, the ads and the events
// each answer their own questions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/engine/WorldTest.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace {

using namespace Corvane;

// Registers several partial providers with the LevelStartServices list and checks how one call is
// shared out among them. Each provider overrides just the questions it serves and leaves the
// others to the interface. Calls go through the single object that Get returns, which passes them
// on in the order of Add. The list keeps plain pointers to providers living in the test body, so
// the fixture empties it around each test.
struct Guide final : ILevelStartServices {
  bool BoostGuiderWillGuide() override { return willGuide; }
  void SaveWorldGuideStep(int step) override { steps.push_back(step); }
  bool willGuide = false;
  std::vector<int> steps;
};

struct Leaderboard final : ILevelStartServices {
  // Counts the call, then answers true through the comma operator, so this provider claims the tag
  // whenever it is asked.
  bool TryShowLeaderboardStartUITag(engine::Transform*) override { return ++asked, true; }
  void CreateLevelHats(engine::Transform*) override { log->push_back("leaderboard"); }
  // 0 means no suggestion, which lets the list go on to the next provider.
  int ActivityRecommendLevel() override { return 0; }
  int asked = 0;
  // Must point at a log before CreateLevelHats is called, as it is dereferenced unchecked. Both
  // providers share one log so that their order shows.
  std::vector<std::string>* log = nullptr;
};

struct ExpressRace final : ILevelStartServices {
  bool TryShowLeaderboardStartUITag(engine::Transform*) override { return ++asked, true; }
  void CreateLevelHats(engine::Transform*) override { log->push_back("race"); }
  int ActivityRecommendLevel() override { return 1023; }
  int asked = 0;
  std::vector<std::string>* log = nullptr;
};

class LevelStartServicesListTest : public testsupport::WorldTest {
 protected:
  // The list is static and outlives a test, so leftovers are dropped before the capturing handler
  // goes in.
  void SetUp() override {
    WorldTest::SetUp();
    LevelStartServices::Clear();
    engine::Debug::SetHandler(logs);
  }
  // The providers were locals of the test body and are gone by now; clearing removes their
  // pointers before anything can call through them.
  void TearDown() override {
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
    LevelStartServices::Clear();
    WorldTest::TearDown();
  }
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(LevelStartServicesListTest, ProvidersAnswerTogetherEachForItsOwnQuestions) {
  Guide guide;
  Leaderboard leaderboard;
  ExpressRace race;
  std::vector<std::string> log;
  leaderboard.log = race.log = &log;
  LevelStartServices::Add(&guide);
  LevelStartServices::Add(&leaderboard);
  LevelStartServices::Add(&race);
  LevelStartServices::Add(&guide);
  // Taken once and used to the end: the same reference also reflects the Remove further down.
  ILevelStartServices& services = LevelStartServices::Get();

  EXPECT_FALSE(services.BoostGuiderWillGuide());
  // The answer is asked for anew each time, so a changed provider shows at once.
  guide.willGuide = true;
  EXPECT_TRUE(services.BoostGuiderWillGuide());
  services.SaveWorldGuideStep(4);
  EXPECT_EQ(guide.steps, std::vector<int>{4}) << "added twice, told once";

  services.CreateLevelHats(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"leaderboard", "race"}));
  EXPECT_TRUE(services.TryShowLeaderboardStartUITag(nullptr));
  EXPECT_EQ(leaderboard.asked, 1);
  EXPECT_EQ(race.asked, 0) << "one tag only: the first that placed it";
  EXPECT_EQ(services.ActivityRecommendLevel(), 1023) << "the first suggested level, past a provider with none";

  LevelStartServices::Remove(&leaderboard);
  // With the leaderboard gone the race is next in line, and its count goes from 0 to 1.
  EXPECT_TRUE(services.TryShowLeaderboardStartUITag(nullptr));
  EXPECT_EQ(race.asked, 1);
  EXPECT_FALSE(logs->Contains("is not connected"));
}

TEST_F(LevelStartServicesListTest, AQuestionNoProviderServesGetsTheDefaultAndWarnsOnce) {
  ILevelStartServices& services = LevelStartServices::Get();
  EXPECT_FALSE(services.LeaderboardIsNewPlayerAndCanJoin());
  EXPECT_FALSE(services.LeaderboardIsNewPlayerAndCanJoin());
  Guide guide;
  LevelStartServices::Add(&guide);
  EXPECT_FALSE(services.LeaderboardIsNewPlayerAndCanJoin()) << "the guide does not answer it";
  EXPECT_EQ(services.ActivityRecommendLevel(), 0) << "no lobby keeps a suggested level";
  int warnings = 0;
  // Three calls were made, two with an empty list and one with the guide in it, yet one message
  // may name the question.
  for (auto& [type, message] : logs->entries)
    warnings += message.find("LevelStartServices.LeaderboardIsNewPlayerAndCanJoin") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
