// The gallery's on-demand bundles against the loopback resource server: the
// puzzle albums' atlases (fetched, failing at one of three files, nothing to
// fetch) and a mini-game tab of the shop panel downloaded with its progress.
#include <gtest/gtest.h>

#include "assets/AssetFixture.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadManager.h"
#include "assets/DownloadUtils.h"
#include "assets/FilePathTools.h"
#include "assets/VersionManager.h"
#include "bundle_tool/BundleBuilder.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Application.h"
#include "gallery/GalleryDownloads.h"
#include "gallery/GalleryModelManager.h"

namespace gallerytest {
namespace {

using namespace Corvane;
using CorvaneKit::Asset::DownloadManager;
using CorvaneKit::Asset::FilePathTools;
using CorvaneKit::Asset::VersionManager;
using Config::Json;
namespace fs = std::filesystem;

// Downloads gallery bundles from a local server folder and checks what the listeners hear and
// which files end up present. The fixture publishes two versions: the first becomes the built-in
// one, the second adds the puzzle atlases and a mini-game, so the difference is what remains to
// fetch. A test starts a download through a model manager and repeats steps until a state or
// message appears, because the work runs over several frames. The two listener types turn
// callbacks into lists of words that can be compared.
struct Heard : GalleryActivityDownloadListener {
  std::vector<std::string> heard;
  void OnDownloadFailed() override { heard.push_back("failed"); }
  void OnDownloading(float) override {
    // Progress calls in a row are stored once, since their number depends on timing. Three of them
    // followed by success give progress, downloaded.
    if (heard.empty() || heard.back() != "progress") heard.push_back("progress");
  }
  void OnDownloaded() override { heard.push_back("downloaded"); }
};

// Progress is ignored here, so the list holds outcomes alone and can be compared exactly with a
// single finished.
struct GameListener : CorvaneKit::Asset::DownloadingListener {
  std::vector<std::string> heard;
  void OnDownloadVersionFileFailed() override { heard.push_back("version failed"); }
  void OnDownloadResFailed() override { heard.push_back("failed"); }
  void OnDownloadFinished() override { heard.push_back("finished"); }
  void OnDownloading(float) override {}
};

class GalleryDownloadTest : public assettest::ServedFolderTest {
 protected:
  // The order builds the gap to download. Version 1_0_0 is published with one window and saved as
  // the current state; the atlases and the mini-game are written afterwards and therefore exist in
  // 1_0_1 alone.
  void SetUp() override {
    ServedFolderTest::SetUp();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Has to agree with the versionCode that Publish gives the bundle tool.
    VersionManager::SetVersionCodeSource([] { return std::string("7"); });
    res = base / "res";
    WriteBytes(res / "UI" / "Main" / "window.json", "{}");
    SetBuiltInVersionFile(Publish("1_0_0"));
    // The folder must exist before the initial version file is saved into it on the next line.
    fs::create_directories(FilePathTools::persistentRootPath_Platform());
    VersionManager::Instance()->SaveInitialVersionFileToDownloadPath();
    // The new version brings three puzzle atlases and a mini-game's bundles.
    for (int album : {1024, 1025, 1026})
      WriteBytes(res / "SpriteAtlas" / ("GalleryPuzzle" + std::to_string(album) + "Atlas") / "atlas.json",
                 "{\"album\":" + std::to_string(album) + "}");
    WriteBytes(res / "UI" / "GalleryGoldCoinGame" / "window.json", "{\"bingo\":1}");
    WriteBytes(res / "SpriteAtlas" / "GalleryGoldCoinGameAtlas" / "atlas.json", "{\"bingo\":2}");
    Publish("1_0_1");
    Json file = Json::object();
    file["reward"] = Json::array();
    // The reward rows use the same numbers, 1024 to 1026, as the atlases published above, so every
    // configured album has a bundle to fetch.
    for (int album : {1024, 1025, 1026})
      file["reward"].push_back({{"RewardId", album}, {"PicType", 4}, {"PicActType", album}, {"CookingPlace", "-1"},
                                {"Target", "1"}, {"Reward", "1"}, {"Rewardnum", "1"}});
    GalleryConfigManager::Instance()->InitConfigsFromText(file.dump());
  }
  void TearDown() override {
    // Taken back before the base class tears down, so that the code set for these tests does not
    // reach later ones.
    VersionManager::SetVersionCodeSource(nullptr);
    ServedFolderTest::TearDown();
  }
  // Bundles everything now under res into the served folder and returns the content of the version
  // file. The result depends on when it is called: the second call also contains what was there
  // for the first.
  std::string Publish(const std::string& version) {
    BundleTool::Options o;
    o.resourcesDir = res.string();
    o.outDir = served.string();
    o.version = version;
    o.versionCode = "7";
    auto r = BundleTool::Build(o);
    EXPECT_TRUE(r.ok) << r.error;
    return ReadBytes(r.versionFilePath);
  }
  // True when no download is running and none is waiting; looking at the running ones alone could
  // miss a file that has yet to start.
  static bool Idle() {
    return DownloadManager::Instance()->m_DownloadingTasks.empty() && DownloadManager::Instance()->pendingDownloads.empty();
  }
  fs::path res;
};

// Fetches the atlases, then checks that a model built afresh reads the finished state from what is
// on the device.
TEST_F(GalleryDownloadTest, ThePuzzleAtlasesAreFetchedAndANewModelFindsThemPresent) {
  GalleryPuzzleModel& model = GalleryPuzzleModelManager::Instance()->GetGalleryPuzzleModel();
  ASSERT_EQ(model.State, DownloadContentState::NeedDownload);
  Heard listener;
  model.AddListener(&listener);
  GalleryPuzzleModelManager::Instance()->StartDownload();
  ASSERT_TRUE(StepUntil([&] { return model.State == DownloadContentState::Downloaded; }));
  EXPECT_EQ(listener.heard.back(), "downloaded");
  for (int album : {1024, 1025, 1026}) EXPECT_TRUE(GalleryPuzzleModel::IsActivityResAvailable(album)) << album;
  // The listener lives on this function's stack and was registered by address, so it is removed
  // before the function ends.
  model.RemoveListener(&listener);
  model.RemoveListener(&listener);  // absent now: nothing changes
  EXPECT_EQ(GalleryPuzzleModel().State, DownloadContentState::Downloaded);
  // Nothing left to fetch: success at once.
  model.State = DownloadContentState::NeedDownload;
  // The state was set back by hand while the files are all current, so the manager has an empty
  // list to fetch and must still reach Downloaded.
  GalleryPuzzleModelManager::Instance()->StartDownload();
  ASSERT_TRUE(StepUntil([&] { return model.State == DownloadContentState::Downloaded; }));
}

// One damaged file among three must fail the whole download with a single message, while the files
// that arrived intact are kept.
TEST_F(GalleryDownloadTest, ASpoiledSecondOfThreeFilesFailsTheDownloadOnce) {
  // The served bytes no longer match the md5 the version file lists.
  WriteBytes(served / "android" / "1_0_1" / "spriteatlas" / "gallerypuzzle1025atlas.ab", "spoiled");
  GalleryPuzzleModel& model = GalleryPuzzleModelManager::Instance()->GetGalleryPuzzleModel();
  Heard listener;
  model.AddListener(&listener);
  GalleryPuzzleModelManager::Instance()->StartDownload();
  ASSERT_TRUE(StepUntil([&] { return !listener.heard.empty() && listener.heard.back() == "failed"; }));
  // Waits for the remaining files after the first failure; counting earlier could miss a second
  // failed message still to come.
  ASSERT_TRUE(StepUntil(Idle));
  EXPECT_EQ(std::count(listener.heard.begin(), listener.heard.end(), "failed"), 1);
  EXPECT_EQ(model.State, DownloadContentState::NeedDownload);
  EXPECT_FALSE(GalleryPuzzleModel::IsActivityResAvailable(1025));
  // The good files are recorded as current.
  EXPECT_TRUE(GalleryPuzzleModel::IsActivityResAvailable(1024));
  // A file recorded as current is no longer offered as an update, so a retry need not fetch album
  // 1024 again.
  EXPECT_FALSE(VersionManager::Instance()->GetUpdateFilesDict("GalleryPuzzleRes", "").contains(
      "spriteatlas/gallerypuzzle1024atlas.ab"));
}

TEST_F(GalleryDownloadTest, AMiniGamesBundlesComeFromTheirGroup) {
  auto listener = std::make_shared<GameListener>();
  VersionManager::Instance()->LoadVersionFile([](bool) {});
  // The remote version says what can be fetched, so it is awaited before the download starts. The
  // load callback is left empty because this loop watches the result itself.
  ASSERT_TRUE(StepUntil([] { return VersionManager::Instance()->GetRemoteVersion() != nullptr; }));
  GalleryModelManager::Instance()->DownloadRes(
      listener, {"spriteatlas/gallerygoldcoingameatlas.ab", "ui/gallerygoldcoingame.ab"}, "Bingo");
  ASSERT_TRUE(StepUntil([&] { return !listener->heard.empty(); }));
  EXPECT_EQ(listener->heard, std::vector<std::string>{"finished"});
  EXPECT_TRUE(FilePathTools::IsFileExists("ui/gallerygoldcoingame.ab"));
  EXPECT_TRUE(FilePathTools::IsFileExists("spriteatlas/gallerygoldcoingameatlas.ab"));
}

}  // namespace
}  // namespace gallerytest
