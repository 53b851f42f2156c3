// The bundle tool's sample events step: each event's folders packed as event
// bundles under the names the event list reads back, the events file the
// loopback server takes with its times around the given now, and a broken
// template refused before anything is written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityResHotUpdate.h"
#include "assets/AssetBundleFile.h"
#include "assets/AssetUtils.h"
#include "bundle_tool/SampleEvents.h"
#include "game_server/Activities.h"

namespace sample_events_test {

namespace {

namespace fs = std::filesystem;
namespace P = CorvaneKit::Network::API::Protocol;
using Json = nlohmann::json;

// A fixed time in milliseconds stands in for the clock, so the expected times can be computed
// exactly: two hours earlier is 1,797,992,800,000.
constexpr std::int64_t kNow = 1'798'000'000'000;
constexpr std::int64_t kHour = 3'600'000;

// A missing file reads as empty, which is why the bundle test first asserts that there are bytes
// before it hashes them.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Holds a tiny resource tree, a template written anew for each build, and the output folder. The
// output stays between builds of one test, so a second build meets what the first one left.
class SampleEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/sample_events_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Write("res/UI/SpringEvent/SpringMain.json", R"({"name": "SpringMain"})");
    Write("res/UI/SpringEvent/SpringAtlas/atlas.json", R"({"sprites": []})");
    Write("res/UI/SpringTiles/Tile.json", R"({"name": "Tile"})");
    // Exists but holds no file, so the case that uses it is refused for being empty and not for
    // being missing.
    fs::create_directories(dir / "res" / "UI" / "Empty");
  }
  void TearDown() override { fs::remove_all(dir); }

  void Write(const std::string& rel, const std::string& text) const {
    fs::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel, std::ios::binary | std::ios::trunc) << text;
  }
  // Wraps the given value as the template's activities and runs the tool on it. The value goes in
  // as it is, so a test can pass something that is no list.
  BundleTool::SampleEventsResult Build(const Json& activities) const {
    Write("template.json", Json{{"activities", activities}}.dump());
    BundleTool::SampleEventsOptions options;
    options.templatePath = (dir / "template.json").string();
    options.resourcesDir = (dir / "res").string();
    options.outDir = (dir / "out").string();
    options.eventsFile = (dir / "events.json").string();
    options.nowMs = kNow;
    return BundleTool::BuildSampleEvents(options);
  }
  // A complete, valid event that the tests copy and alter. Its hours count from nowMs, so it began
  // two hours ago, ends in 48 and gives rewards until 72.
  static Json Spring() {
    return {{"activityId", "spring-1"},  {"activityType", "OPS_EVENT_TYPE_SPRING"},
            {"startHours", -2},          {"endHours", 48},
            {"rewardEndHours", 72},      {"config", "{\"a\":1}"},
            {"folders", {"UI/SpringEvent", "UI/SpringTiles"}}};
  }
  // Bundles are kept in one folder per event id, under the exact name listed in the event's
  // resource paths.
  fs::path Served(const std::string& id, const std::string& entry) const {
    return dir / "out" / "android" / "activities" / id / entry;
  }

  fs::path dir;
};

TEST_F(SampleEventsTest, EventsArePackedUnderNamesTheEventListReadsBackAndTheServerTakesTheFile) {
  // Switched off and without folders: it must still be listed, but it adds no bundle.
  Json quiet = {{"activityId", "quiet"}, {"activityType", "900"}, {"enabled", false},
                {"startHours", 0},       {"endHours", 1},         {"rewardEndHours", 1}};
  // Left by an event that is not in the template, so it is gone only if the whole activities
  // folder is cleared.
  Write("out/android/activities/old-event/stale.ab", "left from an older build");
  auto result = Build(Json{Spring(), quiet});
  ASSERT_TRUE(result.ok) << result.error;
  // Both entries belong to the spring event, one for each of its folders.
  ASSERT_EQ(result.entries.size(), 2u);
  EXPECT_FALSE(fs::exists(dir / "out" / "android" / "activities" / "old-event")) << "the folder is written anew";

  std::string error;
  // Reads the file with the server's own loader, so the tool and the server have to agree on its
  // format.
  auto listed = Loopback::LoadActivities((dir / "events.json").string(), error);
  ASSERT_TRUE(listed) << error;
  ASSERT_EQ(listed->size(), 2u);
  EXPECT_FALSE((*listed)[1].enabled);
  P::ResActivity spring;
  // The loader keeps each event as serialised protocol bytes, which are parsed back here to look
  // at its fields.
  ASSERT_TRUE(spring.ParseFromString((*listed)[0].wire));
  EXPECT_EQ(spring.start_time(), static_cast<std::uint64_t>(kNow - 2 * kHour));
  EXPECT_EQ(spring.end_time(), static_cast<std::uint64_t>(kNow + 48 * kHour));
  EXPECT_EQ(spring.reward_end_time(), static_cast<std::uint64_t>(kNow + 72 * kHour));
  EXPECT_EQ(spring.config(), "{\"a\":1}");
  ASSERT_EQ(spring.resource_path_size(), 2);

  // The path inside a name is the folder in lower case with `.ab` added, in the order the template
  // lists the folders.
  const std::vector<std::string> paths = {"ui/springevent.ab", "ui/springtiles.ab"};
  for (int i = 0; i < 2; ++i) {
    const std::string& entry = spring.resource_path(i);
    EXPECT_EQ(entry, result.entries[static_cast<std::size_t>(i)]);
    const auto read = Corvane::ActivityResEntry::Parse(entry);
    ASSERT_TRUE(read) << entry;
    EXPECT_EQ(read->bundlePath, paths[static_cast<std::size_t>(i)]);
    // The tag is the first eight characters of the md5, so it changes with the content.
    EXPECT_EQ(read->tag, read->md5.substr(0, 8));
    const std::string bytes = ReadAll(Served("spring-1", entry));
    ASSERT_FALSE(bytes.empty()) << entry;
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    EXPECT_EQ(CorvaneKit::Asset::AssetUtils::Md5Hex(data), read->md5) << "the name carries the served file's md5";
    std::string readError;
    auto files = CorvaneKit::Asset::AssetBundleFile::Read(data, readError);
    ASSERT_TRUE(files) << readError;
    if (i == 0) {
      ASSERT_EQ(files->size(), 2u) << "a subfolder belongs to its event's bundle";
      // The files in the bundle come in path order, SpringAtlas before SpringMain, under their
      // names below the resources.
      EXPECT_EQ((*files)[0].name, "UI/SpringEvent/SpringAtlas/atlas.json");
      EXPECT_EQ((*files)[1].name, "UI/SpringEvent/SpringMain.json");
    }
  }

  // Changed content comes with a new tag, so devices fetch it again.
  Write("res/UI/SpringTiles/Tile.json", R"({"name": "Tile", "changed": true})");
  // Written as Json::array because braces around a single value may be taken as a copy of that
  // value and not as a list.
  auto again = Build(Json::array({Spring()}));
  ASSERT_TRUE(again.ok) << again.error;
  // The untouched folder gets the same entry again, so packing has to give equal bytes for equal
  // content; otherwise every build would make devices fetch everything.
  EXPECT_EQ(again.entries[0], result.entries[0]);
  EXPECT_NE(Corvane::ActivityResEntry::Parse(again.entries[1])->tag,
            Corvane::ActivityResEntry::Parse(result.entries[1])->tag);
}

TEST_F(SampleEventsTest, ABrokenTemplateIsRefusedBeforeAnythingIsWritten) {
  // Changes one key of the valid event, so each case has a single fault. A null value removes the
  // key instead of storing null.
  auto with = [](const char* key, Json value) {
    Json e = Spring();
    if (value.is_null()) e.erase(key);
    else e[key] = std::move(value);
    return Json::array({e});
  };
  struct Case {
    const char* what;
    Json activities;
  };
  // The cases build on the spring event: an end at -5 hours lies before its start at -2, and
  // startTime clashes with the startHours it already has.
  const std::vector<Case> cases = {
      {"an id that is a path", with("activityId", "../spring")},
      {"no id", with("activityId", nullptr)},
      {"an id listed twice", Json{Spring(), Spring()}},
      {"a folder with an underscore", with("folders", {"UI/Spring_Event"})},
      {"a folder outside the resources", with("folders", {"../res/UI/SpringEvent"})},
      {"a missing folder", with("folders", {"UI/Nowhere"})},
      {"an empty folder", with("folders", {"UI/Empty"})},
      {"hours that are no whole number", with("endHours", 1.5)},
      {"an end before the start", with("endHours", -5)},
      {"hours and a time", with("startTime", "1")},
      {"folders and bundle names", with("resourcePath", {"x_1_y.ab"})},
      {"a key the event entry does not know", with("colour", "red")},
      {"an enabled flag that is no flag", with("enabled", "yes")},
      {"no list", Json::object()},
  };
  // A successful build clears this folder, so the file survives only if the template is checked
  // before any output is touched.
  Write("out/android/activities/kept/bundle.ab", "kept");
  // All cases share one output folder, and none may leave an events file behind.
  for (const Case& c : cases) {
    auto result = Build(c.activities);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_FALSE(result.error.empty()) << c.what;
    EXPECT_FALSE(fs::exists(dir / "events.json")) << c.what;
    EXPECT_EQ(ReadAll(Served("kept", "bundle.ab")), "kept") << c.what;
  }
}

// The shipped template against the shipped resources: every event of it
// builds, the fixture event among them.
TEST(SampleEventsTemplate, TheShippedTemplateBuildsWithTheFixtureEvent) {
  char pattern[] = "/tmp/sample_events_shipped.XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  BundleTool::SampleEventsOptions options;
  // The template is found by going up from the fixtures folder, so this path depends on how the
  // two folders lie to each other.
  options.templatePath = std::string(build_paths::TestFixturesDir()) + "/../../tools/game_server/sample_events.template.json";
  options.resourcesDir = build_paths::ResourcesDir();
  options.outDir = (dir / "out").string();
  options.eventsFile = (dir / "events.json").string();
  const auto result = BundleTool::BuildSampleEvents(options);
  ASSERT_TRUE(result.ok) << result.error;
  std::string error;
  auto listed = Loopback::LoadActivities(options.eventsFile, error);
  ASSERT_TRUE(listed) << error;
  // Without this flag the loop would pass quietly if the template had no event of type 900.
  bool fixture = false;
  for (const auto& activity : *listed) {
    P::ResActivity entry;
    ASSERT_TRUE(entry.ParseFromString(activity.wire));
    // Other events only need to load and parse; the bundle checks are for the fixture event.
    if (entry.activity_type() != "900") continue;
    fixture = true;
    ASSERT_EQ(entry.resource_path_size(), 1);
    EXPECT_EQ(Corvane::ActivityResEntry::Parse(entry.resource_path(0))->bundlePath, "ui/fixtureevent.ab");
    EXPECT_TRUE(fs::is_regular_file(dir / "out" / "android" / "activities" / entry.activity_id() /
                                    entry.resource_path(0)));
  }
  EXPECT_TRUE(fixture);
  fs::remove_all(dir);
}

}  // namespace

}  // namespace sample_events_test
