// The common event model: the event's customers join levels under its type.
#include <gtest/gtest.h>

#include <stdexcept>

#include "activity/ActivityCommonModel.h"
#include "level/customers/AvatarConfig.h"
#include "support/engine/WorldTest.h"

namespace activitytest {
namespace {

using namespace Corvane;

// Configuration whose NPC rows the test lays out.
class NpcTable : public ActivityConfigManagerInterface {
 public:
  explicit NpcTable(std::vector<std::string> names) {
    for (auto& n : names) {
      ActivityNPCList row;
      row.NpcNameList = n;
      rows.push_back(std::move(row));
    }
  }
  void InitConfigs(const std::string& configJson) override { read.push_back(configJson); }
  const std::vector<ActivityNPCList>& GetNPCNames() const override { return rows; }
  ActivityConfig::CurrencyType CurrencyType() const override { return ActivityConfig::CurrencyType::None; }
  const ActivityLevelProbability* GetActivityLevelProbabilityConfig(const LevelCollection&) const override {
    return nullptr;
  }
  std::vector<ActivityNPCList> rows;
  std::vector<std::string> read;
};

class ActivityCommonModelTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    AvatarConfig::Clear();
    WorldTest::TearDown();
  }
  static constexpr const char* kType = "OPS_EVENT_TYPE_SPRING";
  void Init(ActivityCommonModel& model, NpcTable& table) {
    model.Init(table, "id", kType, 1, 2, 3, false, "{\"npclist\":[]}", "");
  }
};

TEST_F(ActivityCommonModelTest, NpcNamesBecomeTheEventsCustomersAndLevelsTakeOrDropThem) {
  NpcTable table({"japanwomen", "gentleman"});
  ActivityCommonModel model;
  Init(model, table);
  EXPECT_EQ(table.read, std::vector<std::string>{"{\"npclist\":[]}"}) << "the configuration is read";
  EXPECT_EQ(model.ActivityType, kType);
  const std::vector<std::string> names{"japanwomenOPS_EVENT_TYPE_SPRING", "gentlemanOPS_EVENT_TYPE_SPRING"};
  EXPECT_EQ(model.AvatarNames, names);
  for (const auto& n : names) EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName(kType, n)) << n;

  model.Prepare2PlayLevel(nullptr, false);
  for (const auto& n : names) EXPECT_FALSE(AvatarConfig::IsCollectionAvatarName(kType, n)) << n;
  model.Prepare2PlayLevel(nullptr, true);
  for (const auto& n : names) EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName(kType, n)) << n;

  // A second Init replaces the list.
  NpcTable empty({});
  Init(model, empty);
  EXPECT_TRUE(model.AvatarNames.empty());
  model.Prepare2PlayLevel(nullptr, false);
  model.Prepare2PlayLevel(nullptr, true);
  EXPECT_FALSE(AvatarConfig::IsCollectionAvatarName(kType, names[0])) << "nothing to register";
}

TEST_F(ActivityCommonModelTest, TheAlbumAndTheLevelResultAreNotItsBusiness) {
  ActivityCommonModel model;
  EXPECT_THROW(model.IsGalleryUnlocked(), std::logic_error);
  EXPECT_THROW(model.SaveResult(nullptr), std::logic_error);
}

}  // namespace
}  // namespace activitytest
