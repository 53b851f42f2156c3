// The gallery configuration store: duplicate keys, the album index, a sheet
// that fails on its own, a reload that forgets dropped rows, the stage lists
// of a reward row and the remote text's bounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "config/ConfigText.h"
#include "config/gallery/GalleryConfigManager.h"

namespace configtest {
namespace {

using Corvane::GalleryConfigManager;
using Corvane::Config::Json;
using Corvane::Config::RewardConfig;
using GT = Corvane::Config::Gallery::GalleryType;
using CT = Corvane::Config::Gallery::GalleryCardType;

Json Card(int id, int pic, int room, int kind, int cardId2 = 0, int act = 0) {
  return {{"CardId", id}, {"PicType", pic}, {"MapRoom", room}, {"CardType", kind}, {"CardStar", 1}, {"CardId2", cardId2},
          {"PicActType", act}};
}

class GalleryConfigTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    ConfigTest::TearDown();
  }
  static GalleryConfigManager* Store() { return GalleryConfigManager::Instance(); }
  static Json File() {
    Json file = Json::object();
    file["control"] = Json::array({{{"Id", "cardBagNewPlayer"}, {"Arguments", "101,102"}},
                                   {{"Id", "cardBagNum"}, {"Arguments", "3"}},
                                   {{"Id", "cardBagNum"}, {"Arguments", "9"}}});
    file["card"] = Json::array({Card(7, 1, 101, 2), Card(7, 2, -1, 4), Card(8, 1, 101, 1, 501), Card(9, 2, -1, 4),
                                Card(10, 4, -1, 6, 0, 1024), Card(11, 4, -1, 6, 0, 1025), Card(12, 3, 101, 5),
                                Card(13, 1024, -1, 1024)});
    file["bagshop"] = Json::array({{{"Id", 1}, {"IdType", 1}, {"Times", 1}}, {{"Id", 1}, {"IdType", 2}, {"Times", 5}}});
    file["reward"] = Json::array({{{"RewardId", 1}, {"PicType", 1}, {"CookingPlace", "101"}, {"CardType", 2},
                                   {"Target", "1;2"}, {"Reward", "2;1"}, {"Rewardnum", "10;5"}}});
    return file;
  }
  void Load(const Json& file) { Store()->InitConfigsFromText(file.dump()); }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(GalleryConfigTest, FirstRowOfAKeyWinsAndDuplicatesAreLoggedWhereTheSheetSaysSo) {
  Load(File());
  ASSERT_TRUE(Store()->GetCardConfig(7));
  EXPECT_EQ(Store()->GetCardConfig(7)->PicType(), 1);
  EXPECT_EQ(Store()->GetAllCardConfigs().size(), 8u);
  EXPECT_TRUE(log->Contains("CardConfigsDict Duplicated Key:7"));
  EXPECT_TRUE(log->Contains("ControlConfigsDict Duplicated Key:cardBagNum"));
  EXPECT_EQ(Store()->LotteryMaxTimes2Reset(), 3);
  // The shop sheet keeps its first row silently.
  EXPECT_EQ(Store()->BagShopConfigs.size(), 2u);
  EXPECT_EQ(Store()->BagShopConfigsDict.at(1)->Times(), 1);
  EXPECT_FALSE(log->Contains("BagShop"));
  EXPECT_EQ(Store()->CardBagConfigGuideIds, (std::vector<int>{101, 102}));
  // The earlier id finds its card; 0 is no earlier id.
  ASSERT_TRUE(Store()->GetCardConfigByCardId2(501));
  EXPECT_EQ(Store()->GetCardConfigByCardId2(501)->CardId(), 8);
  EXPECT_FALSE(Store()->GetCardConfigByCardId2(0));
}

TEST_F(GalleryConfigTest, TheAlbumIndexServesEachAlbumType) {
  Load(File());
  auto ids = [](const std::optional<std::vector<std::shared_ptr<Corvane::Config::CardConfig>>>& list) {
    std::vector<int> out;
    if (list)
      for (const auto& c : *list) out.push_back(c->CardId());
    return out;
  };
  EXPECT_EQ(ids(Store()->GetCardConfigs(GT::NPC, 5)), (std::vector<int>{9}));  // 7's second row lost to the first
  EXPECT_EQ(ids(Store()->GetCardConfigs(GT::PUZZLE, 0)), (std::vector<int>{10, 11}));
  EXPECT_FALSE(Store()->GetCardConfigs(GT::ACTIVITY, 0));
  EXPECT_EQ(ids(Store()->GetCardConfigs(GT::RESTAURANT, 101)), (std::vector<int>{7, 8}));
  EXPECT_EQ(ids(Store()->GetCardConfigs(GT::RESTAURANT, 101, CT::COOKER)), (std::vector<int>{8}));
  auto empty = Store()->GetCardConfigs(GT::RESTAURANT, 999);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  auto noFood = Store()->GetCardConfigs(GT::ACHIEVEMENT, 101, CT::FOOD);
  ASSERT_TRUE(noFood);
  EXPECT_TRUE(noFood->empty());
  EXPECT_EQ(Store()->GetPuzzleConfigList(1025).size(), 1u);
}

TEST_F(GalleryConfigTest, ABrokenSheetIsLoggedAndTheOthersLoad) {
  Json file = File();
  file["cardbag"] = "not rows";
  Load(file);
  EXPECT_TRUE(log->Contains("gallery sheet cardbag"));
  EXPECT_TRUE(Store()->GetCardConfig(8));
  EXPECT_TRUE(Store()->GetRewardConfig(1));
}

TEST_F(GalleryConfigTest, AReloadForgetsRowsThatLeftTheFile) {
  Load(File());
  Json file = File();
  file["card"] = Json::array({Card(9, 2, -1, 4)});
  Load(file);
  EXPECT_FALSE(Store()->GetCardConfig(8));
  EXPECT_FALSE(Store()->GetCardConfigByCardId2(501));
  auto room = Store()->GetCardConfigs(GT::RESTAURANT, 101);
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->empty());
}

TEST_F(GalleryConfigTest, StageListsOfARewardRow) {
  struct Case {
    std::string target, reward;
    std::vector<int> targets;
    std::vector<std::vector<int>> rewards;
    bool logged;
  };
  const std::vector<Case> cases{
      {"5;10;20", "101,102;103", {5, 10, 20}, {{101, 102}, {103}}, false},
      {"5;10;", "101,;102", {5, 10}, {{101}, {102}}, true},
      {" 5 ; 10", "1", {5, 10}, {{1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    log->entries.clear();
    RewardConfig row;
    row.RewardId = 4;
    row.Target = c.target;
    row.Reward = c.reward;
    EXPECT_EQ(row.TargetList(), c.targets);
    EXPECT_EQ(row.TotalTarget(), c.targets.back());
    EXPECT_EQ(row.RewardList(), c.rewards);
    EXPECT_EQ(log->Contains("RewardConfig Id : 4"), c.logged);
  }
  RewardConfig boxes;
  boxes.RewardBoxImage = "a,,b;";
  EXPECT_EQ(boxes.RewardBoxImageList(), (std::vector<std::vector<std::string>>{{"a", "", "b"}, {""}}));
}

TEST_F(GalleryConfigTest, ARemoteTextOutOfBoundsFallsBackToTheShippedOne) {
  Json shipped = File();
  struct Case {
    const char* what;
    Json remote;
    bool used;
  };
  Json good = File();
  good["card"].push_back(Card(20, 2, -1, 4));
  Json uneven = good;
  uneven["rotarytable"] = Json::array({{{"RotaryTableId", 1}, {"RotaryTablePrice", "10"}, {"RotaryTableType", {1, 2}},
                                        {"RotaryTableRewardId", {1}}, {"RotaryTableRewardNum", {1, 1}},
                                        {"RotaryTableProbability", {1, 1}}, {"RotaryTablePicture", {"a", "b"}}}});
  Json wide = good;
  wide["linkgamecontrol"] = Json::array({{{"Id", 1}, {"ChestReawrd", {70000}}, {"ChestReawrdNumber", {1}},
                                          {"ChestReawrdProbability", {1}}}});
  Json price = good;
  price["cardbag"] = Json::array({{{"CardBagId", 1}, {"BagPrice", "lots"}}});
  const std::vector<Case> cases{{"in bounds", good, true},
                                {"uneven wheel", uneven, false},
                                {"prize beyond 16 bits", wide, false},
                                {"price not a number", price, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseRemoteValues({{"gallery", c.remote.dump()}});
    Store()->InitConfigsFromText(shipped.dump());
    EXPECT_EQ(Store()->GetCardConfig(20) != nullptr, c.used);
    EXPECT_TRUE(Store()->GetCardConfig(8));
  }
}

TEST_F(GalleryConfigTest, ShippedFilesLoadWithTheirSheets) {
  Store()->InitConfigs();
  Store()->InitActivityConfigs();
  EXPECT_FALSE(Store()->CardConfigs.empty());
  EXPECT_FALSE(Store()->RewardConfigs.empty());
  EXPECT_FALSE(Store()->BagShopConfigs.empty());
  EXPECT_FALSE(Store()->StarControlConfigs.empty());
  EXPECT_FALSE(Store()->ActivityConfigs.empty());
  EXPECT_EQ(Store()->ActivityConfigsDict.count("Thanksgiving"), 1u);
  EXPECT_TRUE(Corvane::Config::BuiltInFaults().empty());
}

}  // namespace
}  // namespace configtest
