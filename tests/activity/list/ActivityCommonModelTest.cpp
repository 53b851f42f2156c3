// The common event model: the event's customers join levels under its type.
#include <gtest/gtest.h>

#include <stdexcept>

#include "activity/ActivityCommonModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "level/core/LevelCollection.h"
#include "config/gallery/GalleryConfigManager.h"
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
      auto row = std::make_shared<ActivityNPCList>();
      row->NpcNameList = n;
      rows.push_back(std::move(row));
    }
  }
  // Keeps the text instead of parsing it; the rows come from the constructor alone.
  void InitConfigs(const std::string& configJson) override { read.push_back(configJson); }
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return rows; }
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::None; }
  // No probability is needed: these tests register customers but draw none.
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection&) override {
    return nullptr;
  }
  std::vector<std::shared_ptr<ActivityNPCList>> rows;
  std::vector<std::string> read;
};

class ActivityCommonModelTest : public testsupport::WorldTest {
 protected:
  // The level goes first, while the world still exists. The registered customer names are shared
  // by all tests, so they are cleared as well.
  void TearDown() override {
    level.reset();
    AvatarConfig::Clear();
    WorldTest::TearDown();
  }
  static constexpr const char* kType = "OPS_EVENT_TYPE_SPRING";
  // The model does not read the level; a bare one will do.
  LevelCollection& Level() {
    if (!level)
      level = std::make_unique<LevelCollection>(1001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                                EActivityType{}, false);
    return *level;
  }
  std::unique_ptr<LevelCollection> level;
  void Init(ActivityCommonModel& model, NpcTable& table) {
    // The NPC list in this text is empty although the table has rows, so any names the model ends
    // up with must come from the table's rows.
    model.Init(table, "id", kType, 1, 2, 3, false, "{\"npclist\":[]}", "");
  }
};

TEST_F(ActivityCommonModelTest, NpcNamesBecomeTheEventsCustomersAndLevelsTakeOrDropThem) {
  NpcTable table({"japanwomen", "gentleman"});
  ActivityCommonModel model;
  Init(model, table);
  EXPECT_EQ(table.read, std::vector<std::string>{"{\"npclist\":[]}"}) << "the configuration is read";
  EXPECT_EQ(model.ActivityType, kType);
  // Each customer name is the NPC name followed directly by the event type, in the order of the
  // rows.
  const std::vector<std::string> names{"japanwomenOPS_EVENT_TYPE_SPRING", "gentlemanOPS_EVENT_TYPE_SPRING"};
  EXPECT_EQ(model.AvatarNames, names);
  for (const auto& n : names) EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName(kType, n)) << n;

  // False takes the event's customers out of the register and true puts them back, so a level
  // without the event meets none of them.
  model.Prepare2PlayLevel(Level(), false);
  for (const auto& n : names) EXPECT_FALSE(AvatarConfig::IsCollectionAvatarName(kType, n)) << n;
  model.Prepare2PlayLevel(Level(), true);
  for (const auto& n : names) EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName(kType, n)) << n;

  // A second Init replaces the list.
  NpcTable empty({});
  Init(model, empty);
  EXPECT_TRUE(model.AvatarNames.empty());
  // The first names were registered again above. After the second Init they must be gone, and the
  // call with true has an empty list to register.
  model.Prepare2PlayLevel(Level(), false);
  model.Prepare2PlayLevel(Level(), true);
  EXPECT_FALSE(AvatarConfig::IsCollectionAvatarName(kType, names[0])) << "nothing to register";
}

TEST_F(ActivityCommonModelTest, TheAlbumAndTheLevelResultAreNotItsBusiness) {
  ActivityCommonModel model;
  // Both calls throw instead of returning a default, so a caller that needs an album or a saved
  // result from this model notices at once.
  EXPECT_THROW(model.IsGalleryUnlocked(), std::logic_error);
  EXPECT_THROW(model.SaveResult(Level()), std::logic_error);
}

TEST_F(ActivityCommonModelTest, ItReachesTheOneEventAlbumModelAndTheOneGalleryConfiguration) {
  GalleryActivityModelManager* albums = ActivityCommonModel::_modelManager();
  // Checked first, because two null pointers would also compare equal below.
  ASSERT_NE(albums, nullptr);
  EXPECT_EQ(albums, GalleryActivityModelManager::Instance());
  EXPECT_EQ(ActivityCommonModel::_modelManager(), albums) << "the same one each time";
  ASSERT_NE(ActivityCommonModel::_configManager(), nullptr);
  EXPECT_EQ(ActivityCommonModel::_configManager(), GalleryConfigManager::Instance());
}

}  // namespace
}  // namespace activitytest
