// The level's idle hint on a bound level of the sample map: which levels get
// it (player group, one-star levels, new foods, returning players), when it
// shows by the idle time, and how it follows the food from part to part. Desk
// parts are small stand-ins; time comes from the hint's own tick.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/LevelEnums.h"
#include "engine/GameObject.h"
#include "guide/idle/IdleGuideConfig.h"
#include "guide/idle/IdleGuideLevelManager.h"
#include "guide/idle/IdleGuideManager.h"
#include "level/core/LevelCollection.h"
#include "level/desk/BaseComponent.h"
#include "net/APIManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/ClientMgr.h"

namespace idle_guide_level_test {
using namespace Corvane;

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

constexpr int64_t kNow = 1'700'000'000'000;
constexpr int64_t kDay = 86'400'000;

class StandInPart : public BaseComponent {
 public:
  void StartWork() override {}
  void Reset() override {}
  bool IsIdle() override { return true; }
  void Pause() override {}
  void Resume() override {}
  bool IsWork() override { return working; }
  void Tick(float) override {}
  engine::Transform* GetFlyTransform() override { return transform(); }
  engine::Transform* GetAnchorNode() override { return nullptr; }
  ComponentTypeEnum ComponentType() const override { return type; }
  bool Precheck_OnBtnClick() override { return tappable; }

  ComponentTypeEnum type = ComponentTypeEnum::E_Cook;
  bool working = false;
  bool tappable = true;
};

class IdleGuideLevelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(kNow);
    CorvaneKit::Network::API::APIManager::Instance()->SaveServerTime(static_cast<uint64_t>(kNow));
    SetIdleGuideLastLoginSource([this] { return lastLogin; });
  }

  void TearDown() override {
    IdleGuideLevelManager::Instance()->Exit();
    SetIdleGuideLastLoginSource(nullptr);
    level.reset();
    WorldTest::TearDown();
  }

  static void Table(const std::string& levelRows, const std::string& groups = R"({"Id": 1, "MinLevel": -1, "MaxLevel": -1})",
                    const std::string& returns = R"({"OfflineDays": 7, "ReturnPointCount": 3})") {
    ASSERT_TRUE(IdleGuideConfigManager::Instance().ReadText(R"({"usergroup": [)" + groups + R"(], "level": [)" +
                                                            levelRows + R"(], "world": [], "returnconfig": [)" +
                                                            returns + "]}"));
  }

  IdleGuideLevelManager* Start(int levelId) {
    level = std::make_unique<LevelCollection>(levelId, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              Corvane::EActivityType{}, false);
    IdleGuideLevelManager* idle = IdleGuideLevelManager::Instance();
    idle->Exit();
    idle->Init(level.get());
    return idle;
  }

  StandInPart* Part(ComponentTypeEnum type) {
    auto* part = engine::GameObject::Create("Part")->AddComponent<StandInPart>();
    part->type = type;
    return part;
  }

  std::optional<uint64_t> lastLogin;
  std::unique_ptr<LevelCollection> level;
};

constexpr const char* kMap1 = R"({"Id": 1, "UserGroupId": 1, "MapId": 1, "Time": [10, 20], "PointCount": 1,
                                  "NewPointCount": 0, "Swtich": 1})";

TEST_F(IdleGuideLevelTest, ThePlayerGroupFollowsTheCurrentLevel) {
  Table(kMap1, R"({"Id": 1, "MinLevel": -1, "MaxLevel": 1041}, {"Id": 2, "MinLevel": 1041, "MaxLevel": 2011},
                  {"Id": 3, "MinLevel": 2011, "MaxLevel": -1})");
  struct Case {
    int current;
    int group;
  };
  for (const Case& c : {Case{1011, 1}, Case{1041, 2}, Case{2010, 2}, Case{2011, 3}, Case{5051, 3}}) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(PickIdleGuideUserGroup(c.current).Id(), c.group);
  }
  Table(kMap1, R"({"Id": 4, "MinLevel": 3011, "MaxLevel": -1}, {"Id": 5, "MinLevel": 4011, "MaxLevel": -1})");
  EXPECT_EQ(PickIdleGuideUserGroup(1011).Id(), 4) << "none fits: the first group";
}

TEST_F(IdleGuideLevelTest, OnlyTheTablesLevelsGetTheHint) {
  struct Case {
    const char* row;
    int level;
    bool on;
  };
  const Case cases[] = {
      {kMap1, 1011, true},   // a one-star level within PointCount
      {kMap1, 1021, false},  // beyond PointCount, no new food
      {kMap1, 1012, false},  // not a one-star level
      {R"({"Id": 1, "UserGroupId": 1, "MapId": 1, "Time": [10], "PointCount": 0, "NewPointCount": 1, "Swtich": 1})",
       1031, true},  // the hotdog foods unlock at 1031
      {R"({"Id": 1, "UserGroupId": 1, "MapId": 1, "Time": [10], "PointCount": 0, "NewPointCount": 1, "Swtich": 1})",
       1021 + 1, false},
      {R"({"Id": 1, "UserGroupId": 1, "MapId": 1, "Time": [10], "PointCount": 9, "NewPointCount": 0, "Swtich": 0})",
       1011, false},  // switched off
      {R"({"Id": 1, "UserGroupId": 2, "MapId": 1, "Time": [10], "PointCount": 9, "NewPointCount": 0, "Swtich": 1})",
       1011, false},  // another group's record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " in " + std::to_string(c.level));
    Table(c.row);
    EXPECT_EQ(Start(c.level)->Inited, c.on);
  }
}

TEST_F(IdleGuideLevelTest, AReturningPlayerGetsTheHintInTheNextLevelsWhateverTheyAre) {
  Table(kMap1);
  lastLogin = static_cast<uint64_t>(kNow - 8 * kDay);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Start(1013)->Inited) << "returning level " << i;
  EXPECT_FALSE(Start(1013)->Inited) << "three levels were hinted";
  auto& record = StorageManager::LoadedStorage<StorageCook>()->LevelIdleGuideData.Get();
  EXPECT_EQ(record.ReturnMarkDate.Get(), kNow - 8 * kDay);
  EXPECT_EQ(record.TotalGuideTimes.Get(), 3);

  // The same return is not counted again; a short absence is no return.
  lastLogin = static_cast<uint64_t>(kNow - 2 * kDay);
  EXPECT_FALSE(Start(1013)->Inited);
  lastLogin = std::nullopt;
  EXPECT_FALSE(Start(1013)->Inited) << "unknown player properties";
}

TEST_F(IdleGuideLevelTest, TheHintFollowsTheFoodToTheNextPartAtOnce) {
  Table(kMap1);
  IdleGuideLevelManager* idle = Start(1011);
  ASSERT_TRUE(idle->Inited);
  StandInPart* grill = Part(ComponentTypeEnum::E_Cook);
  StandInPart* plate = Part(ComponentTypeEnum::E_Plate);
  idle->PointAt(grill, nullptr);
  // Tapping another part of the same kind changes nothing; tapping the grill
  // moves the hint onto the plate on the next tick, though the tap reset the idle time.
  idle->CheckIdleGuide(plate, nullptr, static_cast<int>(ComponentTypeEnum::E_Cook));
  EXPECT_EQ(idle->GuideComponentPart(), grill);
  idle->ResetTime();
  idle->CheckIdleGuide(grill, plate, static_cast<int>(ComponentTypeEnum::E_Cook));
  EXPECT_EQ(idle->GuideComponentPart(), plate);
  idle->Tick(0.05f);
  EXPECT_TRUE(idle->UIShowing);

  // A plate whose tap would do nothing is forgotten; a working device is held back.
  idle->ResetTime();
  plate->tappable = false;
  for (int i = 0; i < 30; ++i) idle->Tick(1.0f);
  EXPECT_EQ(idle->GuideComponentPart(), nullptr);
  EXPECT_FALSE(idle->UIShowing);

  idle->PointAt(grill, nullptr);
  grill->working = true;
  for (int i = 0; i < 30; ++i) idle->Tick(1.0f);
  EXPECT_EQ(idle->GuideComponentPart(), grill);
  EXPECT_FALSE(idle->UIShowing);
  grill->working = false;
  for (int i = 0; i < 2; ++i) idle->Tick(1.0f);
  EXPECT_TRUE(idle->UIShowing);

  // A part destroyed meanwhile is never used.
  idle->ResetTime();
  engine::DestroyImmediate(grill->gameObject());
  EXPECT_EQ(idle->GuideComponentPart(), nullptr);
  for (int i = 0; i < 30; ++i) idle->Tick(1.0f);
  EXPECT_FALSE(idle->UIShowing);
}

}  // namespace

}  // namespace idle_guide_level_test
