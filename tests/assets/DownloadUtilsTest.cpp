// On-demand bundle downloads against the loopback resource server.
#include "assets/DownloadUtils.h"

#include <gtest/gtest.h>

#include "assets/AssetFixture.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadInfo.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/VersionManager.h"
#include "bundle_tool/BundleBuilder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

namespace {

using namespace CorvaneKit::Asset;
using assettest::ServedFolderTest;
namespace fs = std::filesystem;

// Drives DownloadUtils::DownloadRes through real downloads from a served folder and checks what
// the listener hears, which widget hooks fire and which files arrive. The fixture installs version
// 1_0_0 as the local state and then publishes 1_0_1 with changed content, so both bundles start
// out of date. Listener stores its messages in order, so one vector comparison checks their text
// and their number; progress calls are left out of that list. The widget and notice hooks are
// shared singletons, so the fixture resets them around the tests.
struct Listener : DownloadingListener {
  std::vector<std::string> heard;
  void OnDownloadVersionFileFailed() override { heard.push_back("version failed"); }
  void OnDownloadResFailed() override { heard.push_back("res failed"); }
  void OnDownloadFinished() override { heard.push_back("finished"); }
  void OnDownloading(float) override {}
};

class Runner : public engine::Behaviour {};

class DownloadUtilsTest : public ServedFolderTest {
 protected:
  // The order matters: the first version is published, copied and recorded before the sources
  // change. Publishing 1_0_1 any earlier would leave no difference between the local and the
  // served bundles.
  void SetUp() override {
    ServedFolderTest::SetUp();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Matches the versionCode that Publish puts in its options, so the running build and the
    // published files agree on "7".
    VersionManager::SetVersionCodeSource([] { return std::string("7"); });
    res = base / "res";
    WriteBytes(res / "UI" / "Main" / "window.json", "{\"v\":1}");
    WriteBytes(res / "UI" / "Shop" / "window.json", "{\"v\":1}");
    SetBuiltInVersionFile(Publish("1_0_0"));
    // fs::copy creates the last folder of its target but not the parents, so the whole path is
    // made first.
    fs::create_directories(FilePathTools::persistentRootPath_Platform());
    fs::copy(served / "android" / "1_0_0", FilePathTools::persistentRootPath_Platform(), fs::copy_options::recursive);
    VersionManager::Instance()->SaveInitialVersionFileToDownloadPath();
    WriteBytes(res / "UI" / "Main" / "window.json", "{\"v\":2}");
    WriteBytes(res / "UI" / "Shop" / "window.json", "{\"v\":2}");
    // The returned version file is dropped on purpose: the local version data must go on
    // describing 1_0_0.
    Publish("1_0_1");
    runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    DownloadProgressWidgets::Instance() = {};
  }
  // Hooks set by a test capture its local variables by reference, so they are cleared before
  // anything else can call them.
  void TearDown() override {
    DownloadProgressWidgets::Instance() = {};
    DownloadNotices::Instance() = {};
    VersionManager::SetVersionCodeSource(nullptr);
    ServedFolderTest::TearDown();
  }
  // Builds the current content of res as the given version and returns the text of its version
  // file. EXPECT is used because gtest's ASSERT macros need a function that returns void.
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
  // The served 1_0_1 bundle's md5.
  std::string Md5(const std::string& key) { return AssetUtils::BuildFileMd5((served / "android" / "1_0_1" / key).string()); }

  fs::path res;
  Runner* runner = nullptr;
};

TEST_F(DownloadUtilsTest, ChangedBundlesAreFetchedRecordedAndReportedOnce) {
  auto listener = std::make_shared<Listener>();
  std::vector<std::string> widget;
  // Records the key and the number of tasks, so two files in one call give "add shop 2": one
  // widget for the whole run, not one for each file.
  DownloadProgressWidgets::Instance().AddTask = [&](const std::string& key, const auto& tasks, auto) {
    widget.push_back("add " + key + " " + std::to_string(tasks.size()));
  };
  DownloadProgressWidgets::Instance().RemoveTask = [&](const std::string& key) { widget.push_back("remove " + key); };
  runner->StartRoutine(DownloadUtils::DownloadRes(
      listener, {{"ui/main.ab", Md5("ui/main.ab")}, {"ui/shop.ab", Md5("ui/shop.ab")}}, "shop"));
  ASSERT_TRUE(StepUntil([&] { return !listener->heard.empty(); }));
  EXPECT_EQ(listener->heard, std::vector<std::string>{"finished"});
  EXPECT_EQ(widget, (std::vector<std::string>{"add shop 2", "remove shop"}));
  // An empty result means the new version of the bundle was recorded as well as its file saved;
  // otherwise it would still be listed for update.
  EXPECT_TRUE(VersionManager::Instance()->GetUpdateFilesDict("UI", "ui/main.ab").empty());
  EXPECT_EQ(ReadBytes(FilePathTools::GetBundleLoadPath("ui/shop.ab")),
            ReadBytes(served / "android" / "1_0_1" / "ui" / "shop.ab"));

  // Everything present now: finished in the same step, with no widget.
  widget.clear();
  auto again = std::make_shared<Listener>();
  runner->StartRoutine(DownloadUtils::DownloadRes(again, {{"ui/main.ab", Md5("ui/main.ab")}}, "shop"));
  // No World::Step runs between the start and this check, so the message must come before the
  // routine first waits.
  EXPECT_EQ(again->heard, std::vector<std::string>{"finished"});
  auto empty = std::make_shared<Listener>();
  runner->StartRoutine(DownloadUtils::DownloadRes(empty, {}, "shop"));
  EXPECT_EQ(empty->heard, std::vector<std::string>{"finished"});
  EXPECT_TRUE(widget.empty());
}

TEST_F(DownloadUtilsTest, AFailedOrUnsafeFileEndsTheRunWithOneFailure) {
  // The first case names a served bundle under an md5 that is not its own; the second names a path
  // that climbs out of the download folder. Both must end in the same single message.
  for (const std::map<std::string, std::string>& files :
       {std::map<std::string, std::string>{{"ui/main.ab", "00000000000000000000000000000000"}},
        std::map<std::string, std::string>{{"../outside.ab", "00000000000000000000000000000000"}}}) {
    auto listener = std::make_shared<Listener>();
    runner->StartRoutine(DownloadUtils::DownloadRes(listener, files, "shop"));
    ASSERT_TRUE(StepUntil([&] { return !listener->heard.empty(); }));
    // Lets the running and the queued downloads drain, so the next case starts with an idle
    // manager and a second message would be in the list before it is compared.
    StepUntil([] { return DownloadManager::Instance()->m_DownloadingTasks.empty() &&
                          DownloadManager::Instance()->pendingDownloads.empty(); });
    EXPECT_EQ(listener->heard, std::vector<std::string>{"res failed"}) << files.begin()->first;
  }
  EXPECT_FALSE(fs::exists(FilePathTools::persistentRootPath_Platform() + "/../outside.ab"));
}

TEST_F(DownloadUtilsTest, OfflineShowsTheNoticeAndTellsTheListenerNothing) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  std::vector<std::string> notices;
  DownloadNotices::Instance().OpenConfirmNotice = [&notices](const std::string& text) { notices.push_back(text); };
  auto listener = std::make_shared<Listener>();
  runner->StartRoutine(DownloadUtils::DownloadRes(listener, {{"ui/main.ab", Md5("ui/main.ab")}}, "shop"));
  // The result is not checked here, because a timeout leaves the list empty and the size check
  // below then fails.
  StepUntil([&notices] { return !notices.empty(); }, std::chrono::seconds(30));
  ASSERT_EQ(notices.size(), 1u);
  // Ten more frames, about 0.17 seconds of game time, give a late listener message the chance to
  // show up.
  for (int i = 0; i < 10; ++i) engine::World::Step(1.0 / 60);
  EXPECT_TRUE(listener->heard.empty());
}

}  // namespace
