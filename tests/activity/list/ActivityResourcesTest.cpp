// Event bundles: entries read apart, marker files, and the "all present" flag
// that only a check recomputes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ActivityListFixture.h"
#include "activity/ActivityResHotUpdate.h"
#include "assets/FilePathTools.h"

namespace activitytest {
namespace {

using CorvaneKit::Asset::FilePathTools;

// Checks how bundle entry texts are split and how marker files under the download root decide
// whether an event's bundles are present. The fixture tests apply a server reply, leave markers
// through DownLoadPost or by hand, and read the flag kept for each event. That flag is worked out
// when a reply is applied and again by CheckActivityResState, so a marker posted in between stays
// unseen until the check. Expected marker paths are built from Root.
std::filesystem::path Root() { return FilePathTools::persistentRootPath_Platform(); }

// Parse reads from the back: "x_y_7_d41d.ab" loses its last three characters, then gives up "d41d"
// as md5 and "7" as tag, and the remaining "x" and "y" become folders. The ".ab" of the bundle is
// added, not copied, as the XYZ row shows.
TEST(ActivityResEntryTest, EntriesReadApartIntoBundleTagAndMd5) {
  struct Case {
    const char* entry;
    const char* bundle;
    const char* tag;
    const char* md5;
  } cases[] = {
      {"x_y_7_d41d.ab", "x/y.ab", "7", "d41d"},
      {"x_y_7_d41dXYZ", "x/y.ab", "7", "d41d"},  // any three-character suffix
      {"p1_tag_md5.ab", "p1.ab", "tag", "md5"},
      {"tag_md5.ab", ".ab", "tag", "md5"},  // straight under the download root
  };
  for (const Case& c : cases) {
    const auto e = ActivityResEntry::Parse(c.entry);
    ASSERT_TRUE(e) << c.entry;
    EXPECT_EQ(e->bundlePath, c.bundle) << c.entry;
    EXPECT_EQ(e->tag, c.tag) << c.entry;
    EXPECT_EQ(e->md5, c.md5) << c.entry;
  }
  // The tag is part of the marker's name and the md5 is not, so a bundle counts as new when its
  // tag changes.
  EXPECT_EQ(ActivityResEntry::Parse("x_y_7_d41d.ab")->MarkerPath(), (Root() / "x/y.ab.7").string());

  // Too short, no "_" before the suffix, or a path that would leave the folder.
  for (const char* bad : {"", "ab", "abcdef.ab", ".._.._etc_1_m.ab", "a__b_1_m.ab", "a_.._b_1_m.ab", "_a_1_m.ab",
                          "a\\b_1_m.ab"})
    EXPECT_FALSE(ActivityResEntry::Parse(bad)) << bad;
}

class ActivityResourcesTest : public ActivityListFixture {
 protected:
  static void Apply(const std::vector<EntryFields>& specs) { Model().ParseActivityServerData(Reply(specs)); }
};

TEST_F(ActivityResourcesTest, AMarkerMakesABundlePresentAtTheNextCheck) {
  Apply({{.id = "e1", .type = "19", .resources = {"ui_main_1_aa.ab", "ui_art_2_bb.ab"}}});
  ActivityModel& m = Model();
  EXPECT_FALSE(m.IsActivityResourcesDownloaded("e1"));
  EXPECT_TRUE(m.IsFileNeedDownload("ui_main_1_aa.ab"));

  m.DownLoadPost("ui_main_1_aa.ab");
  EXPECT_TRUE(std::filesystem::exists(Root() / "ui/main.ab.1")) << "an empty marker beside the bundle";
  EXPECT_EQ(std::filesystem::file_size(Root() / "ui/main.ab.1"), 0u);
  // This question is answered from the marker at once, while the event's flag still waits for a
  // check.
  EXPECT_FALSE(m.IsFileNeedDownload("ui_main_1_aa.ab"));
  m.DownLoadPost("ui_main_1_aa.ab");  // a second post changes nothing

  m.DownLoadPost("ui_art_2_bb.ab");
  EXPECT_FALSE(m.IsActivityResourcesDownloaded("e1")) << "only a check sets the flag";
  m.CheckActivityResState();
  EXPECT_TRUE(m.IsActivityResourcesDownloaded("e1"));

  // A new version of one bundle comes with a new tag: missing again.
  Apply({{.id = "e1", .type = "19", .end = 2500, .resources = {"ui_main_3_cc.ab", "ui_art_2_bb.ab"}}});
  // Tag 3 looks for ui/main.ab.3, which nobody wrote; the marker of ui_art still counts, so one
  // missing bundle is enough to clear the flag.
  EXPECT_FALSE(m.IsActivityResourcesDownloaded("e1"));
  EXPECT_TRUE(std::filesystem::exists(Root() / "ui/main.ab.1")) << "the old marker stays";
}

TEST_F(ActivityResourcesTest, EventsSharingABundleShareItsMarker) {
  Apply({{.id = "e1", .type = "19", .resources = {"common_1_aa.ab"}},
         {.id = "e2", .type = "20", .resources = {"common_1_aa.ab"}},
         {.id = "e3", .type = "21"}});
  ActivityModel& m = Model();
  EXPECT_TRUE(m.IsActivityResourcesDownloaded("e3")) << "an empty list is complete at once";
  m.DownLoadPost("common_1_aa.ab");
  m.CheckActivityResState();
  EXPECT_TRUE(m.IsActivityResourcesDownloaded("e1"));
  EXPECT_TRUE(m.IsActivityResourcesDownloaded("e2"));
  // An unknown id reads as not downloaded, unlike a known event with an empty list.
  for (const char* id : {"", "never-sent"}) EXPECT_FALSE(m.IsActivityResourcesDownloaded(id)) << id;
}

TEST_F(ActivityResourcesTest, MarkersOfAnEarlierRunCountAndAMalformedEntryNeverDoes) {
  // The stream does not create folders, and the marker has to exist before Apply because no later
  // check runs here.
  std::filesystem::create_directories(Root() / "ev");
  std::ofstream(Root() / "ev/pack.ab.4").close();
  Apply({{.id = "old", .type = "19", .resources = {"ev_pack_4_aa.ab"}},
         {.id = "bad", .type = "20", .resources = {".._.._x_1_aa.ab"}}});
  EXPECT_TRUE(Model().IsActivityResourcesDownloaded("old"));
  EXPECT_FALSE(Model().IsActivityResourcesDownloaded("bad"));
  Model().DownLoadPost(".._.._x_1_aa.ab");
  // Split like a good entry, the text would name ../../x.ab with tag 1, hence the look two levels
  // above the root.
  EXPECT_FALSE(std::filesystem::exists(Root().parent_path().parent_path() / "x.ab.1")) << "nothing outside";
}

}  // namespace
}  // namespace activitytest
