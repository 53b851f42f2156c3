// The figure catalogue and the name choice: the catalogue from the NPC action
// table, the shuffled pool that never hands out a figure on the floor, the
// black list, and the events' guests.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/MapConfig.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/customers/AvatarConfig.h"
#include "support/engine/WorldTest.h"
#include "FigureTestSupport.h"
#include "support/game/QuietCustomers.h"

namespace avatar_config_test {

namespace {

using Corvane::AvatarConfig;
using Names = std::vector<std::string>;
using GuestMarks = std::map<std::string, std::map<int, int>>;

class AvatarConfigTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    AvatarConfig::Init(figuretest::CatalogueTable());
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }

  static std::string Choose(const Names& onFloor, const Names& blackList = {}) {
    return AvatarConfig::ChooseName(blackList, "", onFloor, nullptr, 0);
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(AvatarConfigTest, InitTakesEachOrdinaryFiguresActionsAndLogsAFigureTheTableLacks) {
  auto table = figuretest::CatalogueTable();
  table.erase("gentleman");
  AvatarConfig::Clear();
  AvatarConfig::Init(table);
  EXPECT_EQ(AvatarConfig::Data.size(), AvatarConfig::Names.size() - 1);
  EXPECT_TRUE(log->Contains("no figure \"gentleman\""));
  const Corvane::AvatarJsonData* data = AvatarConfig::GetConfig("sportboy");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->JsonData.size(), figuretest::CustomerActions().size());
  EXPECT_EQ(data->HeadMarginHeight, 0);
  ASSERT_NE(data->FindAction("walk"), nullptr);
  EXPECT_TRUE(data->FindAction("walk")->Loop.Get());
  EXPECT_EQ(data->FindAction("dance"), nullptr);

  EXPECT_EQ(AvatarConfig::GetConfig("gentleman"), nullptr);
  EXPECT_TRUE(log->Contains("unknown figure \"gentleman\""));
}

TEST_F(AvatarConfigTest, TheStartUpInitReadsTheNpcFileAndAFigureOutsideTheCatalogueComesFromItOnFirstUse) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("figure-npc-" + std::to_string(::getpid()));
  fs::create_directories(root / "Configs/NPCConfig");
  std::ofstream(root / "Configs/NPCConfig/npc.json") << R"({
    "gentleman": [{"AnimationId": "stand", "Animation": "stand", "BMirror": false, "Loop": true}],
    "ghost": [{"AnimationId": "happy1", "Animation": "happy1", "BMirror": false, "Loop": false}]
  })";
  engine::Resources::SetBuiltInRoot(root.string());
  Corvane::NPCConfigManager::Instance()->InitConfigs();
  AvatarConfig::Clear();
  AvatarConfig::Init();
  fs::remove_all(root);

  EXPECT_EQ(AvatarConfig::Data.size(), 1u) << "the other eight are not in the file";
  ASSERT_NE(AvatarConfig::GetConfig("gentleman"), nullptr);
  EXPECT_NE(AvatarConfig::GetConfig("gentleman")->FindAction("stand"), nullptr);
  const Corvane::AvatarJsonData* ghost = AvatarConfig::GetConfig("ghost");
  ASSERT_NE(ghost, nullptr);
  EXPECT_NE(ghost->FindAction("happy1"), nullptr);
  EXPECT_EQ(AvatarConfig::Data.count("ghost"), 1u);
}

TEST_F(AvatarConfigTest, WithFourOnTheFloorANewCustomerNeverGetsAFigureOnTheFloor) {
  // A level of 60 customers: each new one joins the floor, the oldest leaves
  // once four are there (the one walking out still counts as shown).
  Names floor;
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    const std::string name = Choose(floor);
    EXPECT_EQ(std::count(floor.begin(), floor.end(), name), 0) << "customer " << i << " got " << name;
    seen.insert(name);
    floor.push_back(name);
    if (floor.size() > 4) floor.erase(floor.begin());
  }
  EXPECT_EQ(seen.size(), AvatarConfig::Names.size()) << "the figures rotate through the whole pool";
  EXPECT_EQ(AvatarConfig::RandomNames.size(), AvatarConfig::Names.size());
}

TEST_F(AvatarConfigTest, ATakenFigureGoesToTheBackAndAFullFloorGetsThePoolsFirstName) {
  Choose({});
  const Names pool = AvatarConfig::RandomNames;
  ASSERT_EQ(pool.size(), 9u);
  // The front two are on the floor: the third is taken and moved to the back.
  const std::string third = Choose({pool[0], pool[1]});
  EXPECT_EQ(third, pool[2]);
  EXPECT_EQ(AvatarConfig::RandomNames.back(), third);
  EXPECT_EQ(AvatarConfig::RandomNames[2], pool[3]);

  // Every figure on the floor: the first of the pool, and the pool stays.
  const Names before = AvatarConfig::RandomNames;
  EXPECT_EQ(Choose(AvatarConfig::Names), before.front());
  EXPECT_EQ(AvatarConfig::RandomNames, before);
}

TEST_F(AvatarConfigTest, TheBlackListThinsThePoolAtEachRefillButNeverEmptiesIt) {
  struct Case {
    const char* what;
    Names blackList;
    std::size_t poolSize;
  };
  const Case cases[] = {
      {"two figures", {"gentleman", "sportboy"}, 7},
      {"exact names only", {"japan", "", "gentleman"}, 8},
      {"every figure", AvatarConfig::Names, 1},
      {"a name twice and an unknown one", {"gentleman", "gentleman", "ghost"}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AvatarConfig::ResetRandomNames();
    const std::string first = Choose({}, c.blackList);
    EXPECT_EQ(AvatarConfig::RandomNames.size(), c.poolSize);
    for (const std::string& black : c.blackList) {
      if (c.poolSize > 1 && !black.empty()) {
        EXPECT_EQ(std::count(AvatarConfig::RandomNames.begin(), AvatarConfig::RandomNames.end(), black), 0);
      }
    }
    EXPECT_EQ(std::count(AvatarConfig::Names.begin(), AvatarConfig::Names.end(), first), 1);
  }
  // Between resets the pool is not refilled, so a new black list does nothing.
  const std::size_t before = AvatarConfig::RandomNames.size();
  Choose({}, {"redhairgirl"});
  EXPECT_EQ(AvatarConfig::RandomNames.size(), before);
  EXPECT_EQ(std::count(AvatarConfig::RandomNames.begin(), AvatarConfig::RandomNames.end(), "redhairgirl"), 1);
}

TEST_F(AvatarConfigTest, AMarkedCustomerComesOnceAsTheEventsGuestSkippingBlackListedGuests) {
  AvatarConfig::InitActivity("Xmas", "gentlemanXmas");
  AvatarConfig::InitActivity("Xmas", "sportboyXmas");
  AvatarConfig::InitActivity("Xmas", "gentlemanXmas");  // listed once
  EXPECT_EQ(AvatarConfig::ActivityAvatarNames["Xmas"], (Names{"gentlemanXmas", "sportboyXmas"}));
  // A guest moves like the figure its name is made from.
  ASSERT_NE(AvatarConfig::GetConfig("gentlemanXmas"), nullptr);
  EXPECT_EQ(AvatarConfig::GetConfig("gentlemanXmas")->JsonData.size(), figuretest::CustomerActions().size());
  EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName("Xmas", "sportboyXmas"));
  EXPECT_FALSE(AvatarConfig::IsCollectionAvatarName("Xmas", "sportboy"));

  GuestMarks marks{{"Xmas", {{3, 0}, {4, 0}, {5, 0}}}};
  EXPECT_EQ(AvatarConfig::ChooseName({}, "Xmas", {}, &marks, 3), "gentlemanXmas");
  EXPECT_EQ(marks["Xmas"][3], 1);
  EXPECT_EQ(AvatarConfig::ActivityAvatarNames["Xmas"].back(), "gentlemanXmas");
  // Guests are not kept off the floor; the black list applies to them at every choice.
  EXPECT_EQ(AvatarConfig::ChooseName({"sportboy"}, "Xmas", {}, &marks, 4), "gentlemanXmas");
  EXPECT_EQ(marks["Xmas"][4], 1);

  // Shown once: the same index now gets an ordinary figure; so do unmarked
  // indexes and other events.
  for (int index : {3, 9}) {
    const std::string name = AvatarConfig::ChooseName({}, "Xmas", {}, &marks, index);
    EXPECT_EQ(std::count(AvatarConfig::Names.begin(), AvatarConfig::Names.end(), name), 1) << name;
  }
  EXPECT_EQ(std::count(AvatarConfig::Names.begin(), AvatarConfig::Names.end(),
                       AvatarConfig::ChooseName({}, "Easter", {}, &marks, 5)),
            1);

  // Every guest black-listed (an empty entry is in every name): the fallback,
  // and the mark is spent all the same.
  AvatarConfig::RandomNames = AvatarConfig::Names;
  EXPECT_EQ(AvatarConfig::ChooseName({"", "x"}, "Xmas", {}, &marks, 5), AvatarConfig::Names.front());
  EXPECT_EQ(marks["Xmas"][5], 1);

  AvatarConfig::ClearCollectionAvatarNames("Xmas");
  EXPECT_FALSE(AvatarConfig::IsCollectionAvatarName("Xmas", "sportboyXmas"));
}

TEST_F(AvatarConfigTest, AGuestWithoutABaseFigureIsListedButHasNoActions) {
  AvatarConfig::InitActivity("Xmas", "snowman");
  EXPECT_TRUE(log->Contains("no figure \"snowman\""));
  EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName("Xmas", "snowman"));
  EXPECT_EQ(AvatarConfig::Data.count("snowman"), 0u);
}

TEST_F(AvatarConfigTest, AGuestThatIsAFigureOfItsOwnTakesItsActionsFromTheNpcTable) {
  Corvane::NPCConfigManager::Instance()->InitConfigs();
  const auto& npcs = Corvane::NPCConfigManager::Instance()->NPCActionConfigsMap();
  for (const char* guest : {"ghost", "pumpkinman"}) {
    SCOPED_TRACE(guest);
    ASSERT_EQ(npcs.count(guest), 1u) << "the shipped NPC table has the figure";
    AvatarConfig::InitActivity("47", guest);
    EXPECT_FALSE(log->Contains("no figure"));
    ASSERT_EQ(AvatarConfig::Data.count(guest), 1u);
    EXPECT_EQ(AvatarConfig::Data[guest].JsonData.size(), npcs.at(guest).size());
    EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName("47", guest));
  }
}

TEST_F(AvatarConfigTest, ContainmentGoesBothWaysAndAnEmptyEntryMatchesEverything) {
  struct Case {
    Names list;
    const char* name;
    bool contained;
  };
  const Case cases[] = {
      {{"gentleman"}, "gentlemanXmas", true}, {{"gentlemanXmas"}, "gentleman", true},
      {{"gentleman"}, "gentleman", true},     {{"sportboy", "richcousin"}, "gentleman", false},
      {{""}, "gentleman", true},              {{}, "gentleman", false},
      {{"Gentleman"}, "gentleman", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AvatarConfig::IsAvatarContains(c.list, c.name), c.contained) << c.name << " in " << c.list.size();
}

// The figures on the floor as the customer manager reports them.
class FloorManager : public testsupport::QuietCustomers {
 public:
  Names floor;
  std::vector<std::string> GetShowedAvatarNames() const override { return floor; }
};

TEST_F(AvatarConfigTest, TheLevelsChoiceReadsTheFloorFromTheCustomerManagerAndTheEventFromItsSource) {
  Corvane::LevelCollection level(1011, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(0), false);
  FloorManager manager;
  manager.floor = Names(AvatarConfig::Names.begin(), AvatarConfig::Names.end() - 1);
  level.CustomerMgr = &manager;
  EXPECT_EQ(AvatarConfig::RandomGetName({}, &level, nullptr), AvatarConfig::Names.back());
  EXPECT_TRUE(log->Contains("AvatarConfig::SetAvailableActivityTypeSource is not connected"));

  // Once connected, the event layer is asked which event applies; a choice
  // without a customer has no index to be marked, so it stays ordinary.
  int asked = 0;
  AvatarConfig::SetAvailableActivityTypeSource([&asked] {
    ++asked;
    return std::string("Xmas");
  });
  AvatarConfig::InitActivity("Xmas", "gentlemanXmas");
  level.ShapeShiftingCustomers["Xmas"][0] = 0;
  manager.floor.clear();
  const std::string name = AvatarConfig::RandomGetName({}, &level, nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(std::count(AvatarConfig::Names.begin(), AvatarConfig::Names.end(), name), 1) << name;
  EXPECT_EQ(level.ShapeShiftingCustomers["Xmas"][0], 0);
}

}  // namespace

}  // namespace avatar_config_test
