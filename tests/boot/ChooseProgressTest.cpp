// The progress choice: the summary of a save's text, what each panel shows,
// and that either button settles the conflict through the save manager with
// the other copy kept until the choice is stored.
#include "account/ChooseProgressController.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "account/AccountWindowsInstall.h"
#include "boot/SDKEventsHandler.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/Selectable.h"
#include "sdk/EventManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "ui/UIManager.h"
#include "world/map/LobbySeams.h"

namespace choose_progress_test {

namespace {

using Corvane::ChooseProgressController;
using Corvane::ChooseProgressData;
using CorvaneKit::Storage::Json;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Profile = ChooseProgressController::Profile;

class ChooseProgressTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Level services come up before the locale and the windows are set; the level texts compared
    // in the tests use both the map configuration and the localized strings.
    testsupport::BootLevelServices(0);
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    Corvane::InstallAccountWindows();
    engine::GameObject::Create("Events")->AddComponent<Corvane::SDKEventsHandler>();
    Step(1);
  }
  void TearDown() override {
    // The flag is static and outlives the window, so a test that ends with the window open would
    // otherwise leave it set for the next one.
    ChooseProgressController::IsOpenWindow = false;
    WorldTest::TearDown();
  }

  static StorageManager& M() { return *StorageManager::Instance(); }
  static StorageCook& Cook() { return M().GetStorage<StorageCook>(); }

  // A server copy at `version` whose furthest level is `maxLevel`.
  static Profile ServerCopy(int maxLevel, uint64_t version) {
    Json doc = Json::parse(M().ToJson());
    doc["StorageCook"]["maxLevel"] = maxLevel;
    // The flag makes the summary read cookingDiamond, so the server panel shows 777 whatever older
    // balance the device save carried over.
    doc["StorageCook"]["mergedDiamond"] = true;
    doc["StorageCook"]["cookingDiamond"] = Json{{"value", 777}};
    Profile profile;
    profile.set_json(doc.dump());
    profile.set_version(version);
    return profile;
  }
  static void RaiseConflict(const Profile& server) {
    CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::ProfileConflictEvent>()->Data(server).Trigger();
    // The trigger is followed by two frames, so callers can look at the window or the save
    // straight away.
    Step(2);
  }
  static ChooseProgressController* Window() {
    return Corvane::UIManager::Instance()->GetUIWindow<ChooseProgressController>(ChooseProgressController::kPath);
  }
  static bool Open() {
    auto* window = Window();
    // A window that still exists but has been closed counts as not open, and so does a missing
    // one.
    return window && window->mIsOpen;
  }
};

TEST_F(ChooseProgressTest, ASaveSummaryReadsItsKeysAndFallsBackToDefaults) {
  struct Case {
    const char* name;
    std::string json;
    int world, level, diamonds;
    // Milliseconds such as 1700000000123 don't fit a 32-bit int, but a double holds them exactly,
    // so the test can compare with EXPECT_EQ.
    double time;
  };
  // mergedDiamond decides which balance is read. With 640 in cookingDiamond and 120 in diamond,
  // true gives 640 and false or a missing flag gives the older one. A merged save without the
  // record gives 0, not its older 5. Wrong types, a non-object root and unparsable text all end in
  // zeros.
  const std::vector<Case> cases = {
      {"merged: the record's diamonds",
       R"({"StorageCook":{"maxWorld":2,"maxLevel":2015,"mergedDiamond":true,"cookingDiamond":{"value":640},"diamond":120},)"
       R"("StorageCommon":{"updatedAt":1700000000123}})",
       2, 2015, 640, 1700000000123.0},
      {"not merged: the older balance",
       R"({"StorageCook":{"maxLevel":1013,"mergedDiamond":false,"cookingDiamond":{"value":640},"diamond":120}})", 0, 1013,
       120, 0},
      {"no merge flag: the older balance", R"({"StorageCook":{"cookingDiamond":{"value":640},"diamond":5}})", 0, 0, 5, 0},
      {"merged, no record", R"({"StorageCook":{"mergedDiamond":true,"diamond":5}})", 0, 0, 0, 0},
      {"keys of the wrong type", R"({"StorageCook":{"maxLevel":"7","diamond":null},"StorageCommon":[]})", 0, 0, 0, 0},
      {"no records", R"({})", 0, 0, 0, 0},
      {"a list, not a save map", R"([1,2])", 0, 0, 0, 0},
      {"not JSON", "{\"StorageCook\":", 0, 0, 0, 0},
      {"empty", "", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChooseProgressData data(c.json);
    // The text is kept as given even when it can't be parsed.
    EXPECT_EQ(data.json, c.json);
    EXPECT_EQ(data.WorldIndex, c.world);
    EXPECT_EQ(data.Level, c.level);
    EXPECT_EQ(data.DiamoNum, c.diamonds);
    EXPECT_EQ(data.Time, c.time);
  }
}

TEST_F(ChooseProgressTest, ALevelShowsItsWorldAndWithALoadedMapItsLabel) {
  const std::string label = Corvane::LocalizationManager::Instance().GetLocalizedString("&key.UI_common_text_LevelLabel");
  const std::string world1 = Corvane::LocalizationManager::Instance().GetLocalizedString("&key.UI_world_name") + "1";
  // The expected world name ends in a literal "1", which holds only while level 1011 maps to world
  // 1.
  ASSERT_EQ(CommonUtils::GetWorldIdByRoundId(CommonUtils::GetRoundIdByLevelId(1011)), 1);
  auto set = Corvane::MapConfigManager::Instance()->GetMapConfigSet(1);
  ASSERT_TRUE(set);
  auto first = set->GetCopyConfig(1011);
  ASSERT_TRUE(first);
  const std::string firstText = world1 + " " + label + " " + first->DisplayID();
  // Below 1012 every level shows the first level.
  for (int level : {0, -5, 1, 1011}) EXPECT_EQ(ChooseProgressController::LevelText(level), firstText) << level;
  auto later = set->GetCopyConfig(1012);
  ASSERT_TRUE(later);
  // 1012 is the first level that shows its own label, so this pins the edge of the fallback
  // checked above.
  EXPECT_EQ(ChooseProgressController::LevelText(1012), world1 + " " + label + " " + later->DisplayID());
  // A map without loaded configuration shows the world name alone.
  ASSERT_EQ(Corvane::MapConfigManager::Instance()->MapConfigDict().count(CommonUtils::GetMapIdByLevelId(97011)), 0u);
  const std::string text = ChooseProgressController::LevelText(97011);
  EXPECT_EQ(text.find(label), std::string::npos) << text;
  // rfind with position 0 matches only at the start, so this is a prefix check: the text begins
  // with the world name, whatever number follows.
  EXPECT_EQ(text.rfind(Corvane::LocalizationManager::Instance().GetLocalizedString("&key.UI_world_name"), 0), 0u) << text;
}

TEST_F(ChooseProgressTest, TheTimeIsTheLastChangeInLocalTime) {
  const std::time_t seconds = 1700000000;
  std::tm local{};
  // The expected text is built in the machine's own time zone, so the test passes wherever it
  // runs.
  localtime_r(&seconds, &local);
  char want[32];
  std::strftime(want, sizeof want, "%Y-%m-%d %H:%M:%S", &local);
  // The extra 999 ms must be cut off, not rounded: 1700000000999 still shows second 1700000000.
  EXPECT_EQ(ChooseProgressController::TimeText(1700000000.0 * 1000 + 999), want);
}

TEST_F(ChooseProgressTest, NoLevelPassedTakesTheServerCopyWithoutTheWindow) {
  // Level 0 means the device has no progress to lose, so the conflict settles without asking: the
  // save takes level 1015 and version 40 is acknowledged.
  Cook().MaxLevel = 0;
  RaiseConflict(ServerCopy(1015, 40));
  EXPECT_FALSE(Open());
  EXPECT_EQ(Cook().MaxLevel(), 1015);
  EXPECT_EQ(M().RemoteVersionACK(), 40u);
}

TEST_F(ChooseProgressTest, TheWindowShowsBothSavesAndTheLobbyKnowsItIsOpen) {
  // The two saves differ in level (1013 and 1012) and diamonds (55 and 777), so swapped panels
  // would fail. Both levels are past the range that falls back to the first level's text.
  Cook().MaxLevel = 1013;
  Cook().SetDiamondBalance(55);
  M().GetStorage<CorvaneKit::Storage::StorageCommon>().UpdatedAt = 1'700'000'000'000;
  RaiseConflict(ServerCopy(1012, 40));
  // The pointer may be null here; it is used only after the ASSERT on Open() has passed.
  auto* window = Window();
  ASSERT_TRUE(Open());
  EXPECT_TRUE(ChooseProgressController::IsOpenWindow);
  EXPECT_TRUE(Corvane::LobbyServices::Platform().IsChooseProgressOpen());
  ASSERT_TRUE(window->ServerProfile());
  EXPECT_EQ(window->view.LocalDiamondText->GetText(), "55");
  EXPECT_EQ(window->view.ServerDiamondText->GetText(), "777");
  EXPECT_EQ(window->view.LocalLevelText->GetText(), ChooseProgressController::LevelText(1013));
  EXPECT_EQ(window->view.ServerLevelText->GetText(), ChooseProgressController::LevelText(1012));
  EXPECT_EQ(window->LocalData.Time, 1'700'000'000'000.0);
  EXPECT_EQ(window->view.LocalTimeText->GetText(), ChooseProgressController::TimeText(1'700'000'000'000.0));
}

TEST_F(ChooseProgressTest, TakingTheServerCopyReplacesTheSaveAndStoresIt) {
  Cook().MaxLevel = 1013;
  ASSERT_TRUE(M().SaveToLocal());
  RaiseConflict(ServerCopy(1020, 40));
  ASSERT_TRUE(Open());
  Window()->view.ServerButton->onClick.Invoke();
  Step(2);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(ChooseProgressController::IsOpenWindow);
  EXPECT_EQ(Cook().MaxLevel(), 1020);
  // The local version becomes the server copy's own 40, with no increment, unlike when the device
  // save is kept.
  EXPECT_EQ(M().LocalVersion(), 40u);
  // The chosen copy was stored as part of the choice.
  EXPECT_EQ(M().LastSavedLocalVersion(), 40u);
}

TEST_F(ChooseProgressTest, KeepingTheDeviceSaveMakesItNewerThanTheServerCopy) {
  Cook().MaxLevel = 1013;
  // Starting at 12, well below the server's 40, shows that the choice lifts the version past the
  // server's. Merely adding one would give 13 and fail the last check.
  M().SetLocalVersion(12);
  RaiseConflict(ServerCopy(1020, 40));
  ASSERT_TRUE(Open());
  Window()->view.LocalButton->onClick.Invoke();
  Step(2);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Cook().MaxLevel(), 1013);
  EXPECT_EQ(M().RemoteVersionACK(), 40u);
  EXPECT_GT(M().LocalVersion(), 40u);  // the next upload replaces the server's copy
}

TEST_F(ChooseProgressTest, AServerCopyThatCannotBeReadKeepsTheWindowWithTheDeviceChoice) {
  Cook().MaxLevel = 1013;
  Profile broken;
  // The text is cut off after the key, so it fails to parse, and the panel falls back to the same
  // zeros as the summary of unreadable text.
  broken.set_json("{\"StorageCook\":");
  broken.set_version(40);
  RaiseConflict(broken);
  auto* window = Window();
  ASSERT_TRUE(Open());
  EXPECT_EQ(window->view.ServerDiamondText->GetText(), "0");  // defaults, no crash
  window->view.ServerButton->onClick.Invoke();
  Step(2);
  // The failed choice changes nothing in the save: the window stays, level 1013 remains and only
  // the server button disappears.
  EXPECT_TRUE(Open());
  EXPECT_EQ(Cook().MaxLevel(), 1013);
  EXPECT_FALSE(window->view.ServerButton->gameObject()->ActiveSelf());
  // The device choice still has to work after the failed attempt, otherwise the player would be
  // stuck in the window.
  window->view.LocalButton->onClick.Invoke();
  Step(2);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Cook().MaxLevel(), 1013);
}

}  // namespace

}  // namespace choose_progress_test
