// The ad module: server data used as it comes, the local file by user group,
// and broken texts falling back without losing what is in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "config/ConfigHubManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "plugins/adlogic/AdConfigManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace ad_config_manager_test {
using namespace Corvane::ConfigHub;

namespace {

using Ad::AdConfigManager;

// Exercises the ad module's loading from two sources: a server text passed to InitConfig and an
// ad.json on disk. The fixture points the built-in resources at a scratch directory, so a test
// that writes ad.json decides what the fallback finds. The module is a single shared instance, and
// a second InitConfig in one test therefore meets the state left by the first. The last test
// switches back to the shipped resources and checks their tables against each other.
constexpr const char* kLocal = R"({
  "common": [{"Id": 1, "UserGroup": [1, 2], "AdRewardLevel": 1012}, {"Id": 2, "UserGroup": [3], "AdRewardLevel": 2001}],
  "country": [{"Id": 1, "Code": "DE"}],
  "configrewardad": [{"Id": 1, "UserGroup": [1], "PlaceId": 5}, {"Id": 2, "UserGroup": [3], "PlaceId": 5},
                     {"Id": 3, "UserGroup": [2, 1], "PlaceId": 14}],
  "configinterstitialad": [{"Id": 1, "UserGroup": [3], "PlaceId": 1, "IsOpen": 1}],
  "bonus": [{"Id": 1, "Type": "coin"}, {"Id": 1000, "Type": "gem"}],
  "countryintervention": [],
  "rules": [{"GroupName": "c", "GroupId": 3}, {"GroupName": "a", "GroupId": 1}, {"GroupName": "b", "GroupId": 2}]
})";

// Keys are lower case in "common" and capitalised in "configrewardad", so both spellings get read.
// The groups 5 and 4 differ on purpose: no single group filter could keep both records.
constexpr const char* kRemote = R"({
  "common": [{"id": 9, "usergroup": [5], "adrewardlevel": 3003, "adsmininterval": 45}],
  "country": [], "configrewardad": [{"Id": 1, "UserGroup": [4], "PlaceId": 5, "LimitPerDay": 7}],
  "configinterstitialad": [], "bonus": [], "countryintervention": []
})";

class AdConfigManagerTest : public testsupport::WorldTest {
 protected:
  // The scratch root lies under the persistent data path, and its Configs/UserGroup directory must
  // exist before WriteLocal, which creates no directories. Both storages are registered here,
  // ahead of any load.
  void SetUp() override {
    WorldTest::SetUp();
    root = engine::Application::PersistentDataPath() / "adconfig_res";
    std::filesystem::create_directories(root / "Configs/UserGroup");
    engine::Resources::SetBuiltInRoot(root);
    CorvaneKit::Storage::StorageManager::Instance()->Init(
        {std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
  }
  // The built-in root is set through a static call and would carry over to later tests, so it goes
  // back to the real resources here.
  void TearDown() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    WorldTest::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next InitConfig reads it. A second call replaces the earlier text.
  void WriteLocal(const std::string& text) { std::ofstream(root / "Configs/UserGroup/ad.json") << text; }
  static AdConfigManager& Module() { return AdConfigManager::Instance(); }

  std::filesystem::path root;
};

TEST_F(AdConfigManagerTest, TheLocalFileKeepsTheSmallestGroupsRecords) {
  WriteLocal(kLocal);
  Module().InitConfig(std::nullopt, "");
  ASSERT_TRUE(Module().IsLoaded);
  EXPECT_FALSE(Module().IsRemote);
  ASSERT_TRUE(Module().Meta);
  // The rules list the groups as 3, 1, 2, so 1 is found by value and not by position.
  EXPECT_EQ(Module().Meta->GroupId, 1);
  ASSERT_TRUE(Module().CommonList());
  ASSERT_EQ(Module().CommonList()->size(), 1u);
  EXPECT_EQ(Module().CommonList()->front().Id(), 1);
  // Records 1 and 3 stay, with groups [1] and [2, 1]; record 2 is for group 3 only. Membership
  // counts, not the place within the list.
  ASSERT_EQ(Module().ConfigRewardAdList()->size(), 2u);
  // The only interstitial record belongs to group 3. Filtering leaves an empty list, not a missing
  // one.
  EXPECT_TRUE(Module().ConfigInterstitialAdList()->empty());
  EXPECT_EQ(Module().BonusList()->size(), 2u) << "bonuses have no group";
  EXPECT_EQ(Module().CountryList()->size(), 1u);
  EXPECT_EQ(Module().GetMetaDataDefault().GroupId, 1);
  // Any group named in the rules is known, even when another one is in use.
  EXPECT_TRUE(Module().HasGroup(3));
  EXPECT_FALSE(Module().HasGroup(4));
}

TEST_F(AdConfigManagerTest, ServerDataIsUsedWithoutAGroupFilter) {
  WriteLocal(kLocal);
  Module().InitConfig(MetaData{87, 81, 5}, kRemote);
  EXPECT_TRUE(Module().IsRemote);
  EXPECT_EQ(Module().Meta->GroupId, 5);
  ASSERT_EQ(Module().CommonList()->size(), 1u);
  EXPECT_EQ(Module().CommonList()->front().AdRewardLevel(), 3003) << "record keys match without regard to case";
  EXPECT_EQ(Module().CommonList()->front().AdsMinInterval(), 45);
  // This record names group 4 while the meta data says 5, so a filter would have dropped it.
  ASSERT_EQ(Module().ConfigRewardAdList()->size(), 1u);
  EXPECT_EQ(Module().ConfigRewardAdList()->front().LimitPerDay(), 7);
}

TEST_F(AdConfigManagerTest, BrokenServerDataFallsBackToTheLocalFile) {
  WriteLocal(kLocal);
  const std::string withoutKey = R"({"common": [], "country": [], "configrewardad": [], "configinterstitialad": [],
                                     "bonus": []})";
  // The sub-module keys are the module's exact lower-case names.
  const std::string capitalised = R"({"Common": [], "Country": [], "ConfigRewardAd": [], "ConfigInterstitialAd": [],
                                      "Bonus": [], "CountryIntervention": []})";
  // The cases are a missing key, wrongly cased keys, text that is not JSON, an empty text, an
  // array at the top, and a number where a list belongs.
  for (const std::string& text : {withoutKey, capitalised, std::string("{not json"), std::string(), std::string("[1, 2]"),
                                  std::string(R"({"common": 5, "country": [], "configrewardad": [],
                                     "configinterstitialad": [], "bonus": [], "countryintervention": []})")}) {
    SCOPED_TRACE(text);
    Module().InitConfig(MetaData{87, 81, 5}, text);
    EXPECT_FALSE(Module().IsRemote);
    // The group comes from the local rules; the 5 passed in goes unused once the server text is
    // refused.
    EXPECT_EQ(Module().Meta->GroupId, 1);
    ASSERT_TRUE(Module().CommonList());
    EXPECT_EQ(Module().CommonList()->size(), 1u);
  }
  // With exceptions switched off, parse returns a discarded value for bad text instead of
  // throwing.
  auto check = [](const std::string& text) { return Module().CheckTable(nlohmann::json::parse(text, nullptr, false)); };
  EXPECT_FALSE(check(withoutKey));
  EXPECT_FALSE(check(capitalised));
  // The extra "rules" key does no harm: the check wants its keys present, not alone.
  EXPECT_TRUE(check(kLocal));
}

TEST_F(AdConfigManagerTest, WithoutAnyUsableTextTheListsInUseStay) {
  WriteLocal(kLocal);
  Module().InitConfig(MetaData{87, 81, 5}, kRemote);
  WriteLocal("{broken");
  // Parses half-way before failing: the records in use must survive whole.
  Module().InitConfig(MetaData{87, 81, 5}, R"({"common": [{"Id": 77}], "country": [], "configrewardad": 3,
      "configinterstitialad": [], "bonus": [], "countryintervention": []})");
  ASSERT_TRUE(Module().CommonList());
  // Id 9 comes from the first load. A 77 here would mean "common" was replaced before the 3 under
  // "configrewardad" made the text fail.
  EXPECT_EQ(Module().CommonList()->front().Id(), 9);
  EXPECT_EQ(Module().ConfigRewardAdList()->size(), 1u);
  EXPECT_TRUE(Module().IsLoaded);
}

TEST_F(AdConfigManagerTest, AMissingLocalFileLeavesTheModuleUnloaded) {
  Module().InitConfig(std::nullopt, "");
  EXPECT_FALSE(Module().IsLoaded);
  EXPECT_FALSE(Module().CommonList());
  EXPECT_EQ(Module().GetMetaDataDefault().GroupId, 0);
  // The default group 0 above only stands for "none found"; it does not make 0 a known group.
  EXPECT_FALSE(Module().HasGroup(0));
  WriteLocal(R"({"rules": []})");
  EXPECT_EQ(Module().GetRMSpecialDataDefault(R"({"rules": []})").GroupId, 0);
}

TEST_F(AdConfigManagerTest, AskingBeforeAnyLoadLoadsThroughTheHub) {
  WriteLocal(kLocal);
  // No InitConfig comes first: the request itself triggers the load and leaves the module
  // registered with the hub.
  const auto& bonus = Module().GetConfig<Ad::Bonus>(CacheOperate::None, -1);
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->size(), 2u);
  EXPECT_TRUE(Module().IsLoaded);
  EXPECT_TRUE(ConfigHubManager::Instance()->IsRegistered(&Module()));
}

TEST_F(AdConfigManagerTest, TheShippedFileHoldsEveryPlacementForTheDefaultGroup) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  Module().InitConfig(std::nullopt, "");
  ASSERT_TRUE(Module().IsLoaded);
  EXPECT_EQ(Module().Meta->GroupId, 0);
  ASSERT_TRUE(Module().CommonList() && !Module().CommonList()->empty());
  // Sets are used because several records may share one placement.
  std::set<int> rewarded;
  for (const auto& r : *Module().ConfigRewardAdList()) rewarded.insert(r.PlaceId());
  for (int pos = 1; pos <= 18; ++pos) EXPECT_TRUE(rewarded.count(pos)) << pos;
  std::set<int> interstitial;
  for (const auto& r : *Module().ConfigInterstitialAdList()) interstitial.insert(r.PlaceId());
  EXPECT_EQ(interstitial.size(), 5u);
  std::set<int> bonusIds;
  for (const auto& b : *Module().BonusList()) bonusIds.insert(b.Id());
  for (const auto& r : *Module().ConfigRewardAdList()) {
    // Bonus and BonusWeight are parallel lists, so each id needs a weight at the same index.
    EXPECT_EQ(r.Bonus().size(), r.BonusWeight().size()) << r.Id();
    for (int id : r.Bonus()) EXPECT_TRUE(bonusIds.count(id)) << "record " << r.Id() << " pays unknown bonus " << id;
  }
}

}  // namespace

}  // namespace ad_config_manager_test
