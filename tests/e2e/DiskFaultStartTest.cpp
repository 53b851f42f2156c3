// Starts of the game executable on a device whose storage lets it down: a
// data folder on a full disk, a missing data folder on a read-only disk, and
// a store damaged between two runs. Each start tells the player what happened
// in plain words and goes on to play: from the packed set where the download
// folder cannot take it, and logged in after Play where the save came back
// from its last good copy.
//
// On the disks that fail the game runs as it ships (bundles, no plain-files
// switch). A full or read-only disk is a small tmpfs of the game's own mount
// namespace (util-linux's unshare, as root or through a user namespace), so
// nothing of the machine is mounted. After the game ends, the same shell
// lists the download folder's files with their md5 ("<md5>  <path>" lines).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameServerProcess.h"
#include "assets/AssetUtils.h"
#include "engine/BuildPaths.h"

namespace disk_fault_start_test {
namespace {

namespace fs = std::filesystem;
using CorvaneKit::Asset::AssetUtils;

constexpr const char* kUnshare = "/usr/bin/unshare";

class DiskFaultStartTest : public e2e::GameServerProcessTest {
 protected:
  DiskFaultStartTest() : GameServerProcessTest("disk_fault") {}

  enum class Disk { Full, ReadOnly };

  // Runs the game with `args` (after "--data <data folder>") on a tmpfs of
  // `kilobytes` mounted at a folder of the test: the data folder is the
  // mount itself (Full) or a folder inside it that does not exist, the mount
  // read-only (ReadOnly).
  Run RunOnSmallDisk(Disk disk, int kilobytes, const std::vector<std::string>& args) {
    const fs::path mount = dir / "disk";
    fs::create_directories(mount);
    const std::string data = disk == Disk::Full ? mount.string() : (mount / "data").string();
    const std::string script =
        std::string("mount -t tmpfs -o size=${SIZE}k tmpfs \"$MNT\" || exit 97\n") +
        (disk == Disk::ReadOnly ? "mount -o remount,ro \"$MNT\" || exit 97\n" : "") +
        "\"$@\"\nstatus=$?\n"
        "find \"$MNT\" -path '*/DownLoad/*' -type f -exec md5sum {} + 2>/dev/null\n"
        "exit $status\n";
    std::vector<std::string> command{"--mount"};
    if (geteuid() != 0) command.push_back("--map-root-user");
    for (const std::string& part : {std::string("--"), std::string("/bin/sh"), std::string("-c"), script,
                                    std::string("sh"), std::string(build_paths::GameExecutable()),
                                    std::string("--data"), data})
      command.push_back(part);
    command.insert(command.end(), args.begin(), args.end());
    e2e::ChildProcess game(kUnshare, command,
                           {"GAME_SECRETS=" + (dir / "override.json").string(), "GAME_PLAIN_RESOURCES=0",
                            "MNT=" + mount.string(), "SIZE=" + std::to_string(kilobytes)});
    Run run;
    EXPECT_TRUE(game.Started());
    while (auto line = game.ReadLine(std::chrono::seconds(200))) run.output += *line + "\n";
    run.status = game.Wait(std::chrono::seconds(200));
    return run;
  }

  static bool CanMount() {
    std::error_code ec;
    return fs::exists(kUnshare, ec);
  }

  // The "<md5>  <path>" lines of a run: the download folder's files.
  static std::map<std::string, std::string> DownloadedFiles(const std::string& output) {
    std::map<std::string, std::string> files;
    std::istringstream in(output);
    const std::regex line("^([0-9a-f]{32})  (.*/DownLoad/android/(.*))$");
    std::smatch m;
    for (std::string text; std::getline(in, text);)
      if (std::regex_match(text, m, line)) files[m[3].str()] = m[1].str();
    return files;
  }

  // Every file of the download folder named as a bundle is whole: its md5 is
  // its packed copy's. No copy is left under its temporary name.
  static void ExpectNoCutShortBundle(const std::string& output) {
    for (const auto& [name, md5] : DownloadedFiles(output)) {
      EXPECT_FALSE(name.ends_with(".copying")) << name << " is left as a partial copy";
      if (!name.ends_with(".ab")) continue;
      const fs::path packed = fs::path(build_paths::PackedBundlesDir()) / name;
      if (!fs::exists(packed)) continue;
      EXPECT_EQ(md5, AssetUtils::BuildFileMd5(packed.string())) << name << " is taken for a bundle though it is cut short";
    }
  }

  static std::string Line(const std::string& output, const std::string& marker) {
    const auto at = output.find(marker);
    if (at == std::string::npos) return {};
    return output.substr(at + marker.size(), output.find('\n', at) - at - marker.size());
  }
};

constexpr const char* kFullText = "Your phone storage is full, so the game plays from the files it came with";
constexpr const char* kNotWritableText = "The game cannot write to its storage, so it plays from the files it came with";

// A first start on a full disk: the packed set does not fit into the
// download folder. The player reads why over the consent window, and the
// game plays from the packed set: consent, the login screen, the first level.
TEST_F(DiskFaultStartTest, AFirstStartOnAFullDiskSaysSoAndPlaysFromThePackedSet) {
  if (!CanMount()) GTEST_SKIP() << "no " << kUnshare << " to give the game a disk of its own";
  const fs::path png = dir / "full.png";
  // Nobody taps: the message shows over the consent window.
  const Run shown = RunOnSmallDisk(Disk::Full, 1024, {"--offline", "--seconds", "10", "--snapshot", png.string()});
  ASSERT_NE(shown.status, 97) << "the tmpfs could not be mounted: " << shown.output;
  ASSERT_EQ(shown.status, 0) << shown.output;
  const std::string texts = Line(shown.output, "screen texts: ");
  EXPECT_NE(texts.find(kFullText), std::string::npos) << texts;
  EXPECT_NE(texts.find("Privacy Policy"), std::string::npos) << "the consent window is made from the packed set\n"
                                                             << texts;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
  EXPECT_EQ(texts.find("UI_"), std::string::npos) << texts;
  ExpectNoCutShortBundle(shown.output);

  // A player reads it, closes it, agrees and plays.
  const Run played = RunOnSmallDisk(Disk::Full, 1024, {"--offline", "--play", "--seconds", "60"});
  ASSERT_EQ(played.status, 0) << played.output;
  EXPECT_NE(played.output.find(std::string("closing the notice: ") + kFullText), std::string::npos) << played.output;
  EXPECT_NE(played.output.find("agreeing to the privacy policy"), std::string::npos) << played.output;
  EXPECT_NE(played.output.find("tapping Play"), std::string::npos) << played.output;
  EXPECT_NE(played.output.find("scene state Game"), std::string::npos) << played.output;
  ExpectNoCutShortBundle(played.output);
}

// A missing data folder on a read-only disk: nothing can be written, the
// game says so and plays from the packed set all the same.
TEST_F(DiskFaultStartTest, AMissingDataFolderOnAReadOnlyDiskSaysSoAndPlays) {
  if (!CanMount()) GTEST_SKIP() << "no " << kUnshare << " to give the game a disk of its own";
  const Run played = RunOnSmallDisk(Disk::ReadOnly, 64, {"--offline", "--play", "--seconds", "60"});
  ASSERT_NE(played.status, 97) << "the tmpfs could not be mounted: " << played.output;
  ASSERT_EQ(played.status, 0) << played.output;
  EXPECT_NE(played.output.find(std::string("closing the notice: ") + kNotWritableText), std::string::npos)
      << played.output;
  EXPECT_NE(played.output.find("tapping Play"), std::string::npos) << played.output;
  EXPECT_NE(played.output.find("scene state Game"), std::string::npos) << played.output;
  EXPECT_TRUE(DownloadedFiles(played.output).empty()) << played.output;
}

// A store damaged between two runs (bytes that are no database, or the file
// cut short): the next start restores the last good copy and says so over
// the login screen; the player closes the notice, taps Play and logs in.
TEST_F(DiskFaultStartTest, AfterADamagedStoreIsRestoredPlayLogsIn) {
  const struct {
    const char* name;
    void (*damage)(const fs::path& store);
  } cases[] = {
      {"garbage", [](const fs::path& store) { std::ofstream(store, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a'); }},
      {"truncated", [](const fs::path& store) { fs::resize_file(store, fs::file_size(store) / 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = (dir / c.name).string();
    const Run first = RunGame({"--play", "--data", data, "--seconds", "40"}, std::chrono::seconds(150));
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_NE(first.output.find("account logged in"), std::string::npos) << first.output;
    const fs::path store = fs::path(data) / "preferences.sqlite";
    std::error_code ec;
    fs::remove(store.string() + "-wal", ec);
    fs::remove(store.string() + "-shm", ec);
    ASSERT_TRUE(fs::exists(store));
    c.damage(store);

    const Run again = RunGame({"--play", "--data", data, "--seconds", "60"}, std::chrono::seconds(150));
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("closing the notice: Your saved game could not be read, so it was restored from its "
                                "last good copy."),
              std::string::npos)
        << again.output;
    EXPECT_NE(again.output.find("tapping Play"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("account logged in"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("scene state Game"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("logged out; save version"), std::string::npos) << again.output;
  }
}

}  // namespace
}  // namespace disk_fault_start_test
