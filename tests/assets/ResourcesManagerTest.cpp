// The resources manager over bundle files written into the download folder:
// object cache, timed release by game time, reference counts, dependency
// walks, finished downloads, the asynchronous pipeline and sprite atlases.
#include "assets/ResourcesManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assets/AssetBundle.h"
#include "assets/AssetBundleAsyncLoader.h"
#include "assets/AssetBundleFile.h"
#include "assets/AssetConfigController.h"
#include "assets/DownloadFileEvent.h"
#include "assets/FilePathTools.h"
#include "assets/LoadedAsset.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "config/ConfigText.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "sdk/EventManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/DownloadedBundles.h"

namespace {

using namespace CorvaneKit::Asset;
namespace fs = std::filesystem;

// Fixture around one manager. A test writes bundles with WriteBundle, which also lists them in
// `group`. `group` stays reachable from the local version file, so bundles added after SetUp are
// found too. Time is game time moved by World::Step, so expiry tests run without waiting.
class ResourcesManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    fs::remove_all(FilePathTools::persistentRootPath_Platform());
    // Separate from the bundle folder cleared above: this one holds plain files and is read only
    // once a test passes it to Resources::SetDownloadedRoot.
    downloaded = engine::Application::PersistentDataPath() / "rm_downloaded";
    fs::remove_all(downloaded);
    AssetConfigController* settings = AssetConfigController::Instance();
    // A fatal failure here makes gtest skip the test body, so no test runs with `rm` still null.
    ASSERT_NE(settings, nullptr);
    settings->UseAssetBundle = true;
    version = std::make_shared<VersionInfo>();
    group = std::make_shared<VersionItemInfo>();
    version->Add("Main", group);
    VersionManager::Instance()->localVersionFile = version;
    // Fetched last, when settings and version file are in place: a manager takes its bundle key
    // from the settings as it is created.
    rm = ResourcesManager::Instance();
  }
  void TearDown() override {
    // The root is static state of the engine, not of the fixture, so it is reset before the folder
    // it may point to is deleted.
    engine::Resources::SetDownloadedRoot({});
    engine::World::Reset();
    fs::remove_all(downloaded);
  }

  // Writes the bundle `name` with these files (path -> text) and lists it in
  // the local version file with its dependencies.
  void WriteBundle(const std::string& name, const std::map<std::string, std::string>& files,
                   std::vector<std::string> deps = {}) {
    testsupport::WriteDownloadedBundle(*group, name, files, std::move(deps));
  }
  // The smallest layout these tests need: a JSON object with just a name, which an instance later
  // shows with "(Clone)" appended.
  static std::string Layout(const std::string& name) { return nlohmann::json{{"name", name}}.dump(); }
  static void StepSeconds(double seconds) {
    // Tenths of a second, rounded down: 19.5 gives 195 steps, while 0.25 would give only 2. Many
    // small steps let timed releases fall due between frames as they do in play.
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) engine::World::Step(0.1);
  }
  // Steps frames until `done`: the pipeline opens bundle files off the main
  // thread, so the frames it takes depend on the machine (a generous limit).
  static bool StepUntil(const std::function<bool()>& done) {
    // Real time, unlike StepSeconds: file work on other threads does not advance with game time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      // Reports the timeout instead of failing, so the caller decides; most wrap the call in
      // ASSERT_TRUE.
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      // Gives the loading threads real time to finish; without it the loop would mostly spin
      // through empty frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Empty when the bundle is not in the cache, which differs from 0: a bundle just opened by its
  // first request is present with 0 references.
  std::optional<int> Refs(const std::string& bundle) { return rm->AssetBundleCache.RefCountOf(bundle); }

  fs::path downloaded;
  std::shared_ptr<VersionInfo> version;
  std::shared_ptr<VersionItemInfo> group;
  ResourcesManager* rm = nullptr;
};

TEST_F(ResourcesManagerTest, ACachedAssetComesBackWithoutOpeningItsBundleAndTheBundleClosesAfterTwentySeconds) {
  WriteBundle("ui/common.ab", {{"UI/Common/OrderFrame.json", Layout("OrderFrame")}});
  // The counter is shared by all tests in the process, so they compare against a starting value
  // and never against a fixed number.
  const auto opens = AssetBundle::FileOpenCount();
  auto first = rm->LoadResource<LayoutAsset>("UI/Common/OrderFrame");
  ASSERT_TRUE(first);
  EXPECT_EQ(AssetBundle::FileOpenCount(), opens + 1);
  // The request that opens a bundle adds no reference; only requests that find it already open do.
  EXPECT_EQ(Refs("ui/common.ab"), 0);
  // Backslashes and other letter case lead to the same cache key, so the very same object comes
  // back.
  auto second = rm->LoadResource<LayoutAsset>("UI\\Common\\orderframe");
  EXPECT_EQ(second, first);
  EXPECT_EQ(AssetBundle::FileOpenCount(), opens + 1);

  // The two steps straddle the limit: at 19.5 s the bundle must still be open, at 20.5 s it must
  // be gone.
  StepSeconds(19.5);
  EXPECT_TRUE(rm->AssetBundleCache.CheckAssetBundleExists("ui/common.ab"));
  StepSeconds(1.0);
  EXPECT_FALSE(rm->AssetBundleCache.CheckAssetBundleExists("ui/common.ab"));
  // The asset outlives its bundle.
  engine::GameObject* copy = first->Instantiate(nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "OrderFrame(Clone)");
}

// The timed release takes one reference away and closes the bundle if fewer than 1 is left. With
// one later request the count goes 1 to 0 and the bundle closes; with two it goes 2 to 1 and stays
// open, past the twenty seconds.
TEST_F(ResourcesManagerTest, RequestsThatFindTheBundleOpenKeepItOpenByTheirReferences) {
  struct Case {
    int laterRequests;
    bool openAfterRelease;
    std::optional<int> refsAfter;
  };
  for (const Case c : {Case{1, false, std::nullopt}, Case{2, true, 1}}) {
    SCOPED_TRACE(c.laterRequests);
    // Empties the manager between cases. Otherwise A would be a cache hit in the second case and
    // would not be the request that opens the bundle.
    rm->Clear();
    WriteBundle("ui/common.ab", {{"UI/Common/A.txt", "a"}, {"UI/Common/B.txt", "b"}, {"UI/Common/C.txt", "c"}});
    ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Common/A"));
    const char* later[] = {"UI/Common/B", "UI/Common/C"};
    for (int i = 0; i < c.laterRequests; ++i) ASSERT_TRUE(rm->LoadResource<TextAsset>(later[i]));
    EXPECT_EQ(Refs("ui/common.ab"), c.laterRequests);
    StepSeconds(20.5);
    EXPECT_EQ(rm->AssetBundleCache.CheckAssetBundleExists("ui/common.ab"), c.openAfterRelease);
    EXPECT_EQ(Refs("ui/common.ab"), c.refsAfter);
  }
}

// Counts through the test: A opens the bundle (0), B and C find it open (2), an absent path
// changes nothing, releasing B leaves 1, and releasing A leaves 0.
TEST_F(ResourcesManagerTest, ReleaseResDropsTheEntryAndOneReferenceAndIgnoresAbsentPaths) {
  WriteBundle("ui/common.ab", {{"UI/Common/A.txt", "a"}, {"UI/Common/B.txt", "b"}, {"UI/Common/C.txt", "c"}});
  auto a = rm->LoadResource<TextAsset>("UI/Common/A");
  ASSERT_TRUE(a);
  ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Common/B"));
  ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Common/C"));
  ASSERT_EQ(Refs("ui/common.ab"), 2);
  rm->ReleaseRes("UI/Common/Missing");
  EXPECT_EQ(Refs("ui/common.ab"), 2);
  rm->ReleaseRes("UI/Common/B");
  EXPECT_FALSE(rm->IsCached("ui/common/b"));
  EXPECT_EQ(Refs("ui/common.ab"), 1);
  // Below 1 closes the bundle; `free` unloads the asset itself.
  rm->ReleaseRes("UI/Common/A", true);
  EXPECT_FALSE(rm->AssetBundleCache.CheckAssetBundleExists("ui/common.ab"));
  // The test still holds the pointer, so the object exists, but it reports itself dead and its
  // text is gone. Holders of an asset released with `free` must expect this.
  EXPECT_FALSE(a->IsAlive());
  EXPECT_FALSE(a->text);
}

TEST_F(ResourcesManagerTest, AFinishedDownloadClosesTheOldBundleWhateverItsReferences) {
  WriteBundle("configs/table.ab", {{"Configs/Table/A.txt", "old"}, {"Configs/Table/B.txt", "b"}});
  ASSERT_TRUE(rm->LoadResource<TextAsset>("Configs/Table/A"));
  ASSERT_TRUE(rm->LoadResource<TextAsset>("Configs/Table/B"));
  ASSERT_EQ(Refs("configs/table.ab"), 1);
  // Replaces the file on disk while the old bundle is still open, as a download during play does.
  WriteBundle("configs/table.ab", {{"Configs/Table/A.txt", "new"}, {"Configs/Table/C.txt", "c"}});
  CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::DownloadFileEvent>()->Data("configs/table.ab", "progress", 1, "").Trigger();
  // Only the "finish" state closes the bundle; a progress report for the same name leaves it
  // alone.
  EXPECT_TRUE(rm->AssetBundleCache.CheckAssetBundleExists("configs/table.ab"));
  CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::DownloadFileEvent>()->Data("configs/table.ab", "finish", 1, "").Trigger();
  EXPECT_FALSE(rm->AssetBundleCache.CheckAssetBundleExists("configs/table.ab"));
  // Closing a bundle is one thing, the object cache another: a cached A would answer before any
  // bundle is opened, so its entry is dropped for the next load to reach the new file.
  rm->RemoveCacheByPath("Configs/Table/A");
  auto fresh = rm->LoadResource<TextAsset>("Configs/Table/A");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->text, "new");
}

TEST_F(ResourcesManagerTest, DependencyWalksOpenEachBundleOnceAndStopAtTheDepthLimit) {
  // A cycle: opened once each when new.
  WriteBundle("a.ab", {{"A/X.txt", "x"}, {"A/Y.txt", "y"}}, {"b.ab"});
  // Lists a.ab in return, so a walk without a limit or a check for open bundles would not end.
  WriteBundle("b.ab", {{"B/Z.txt", "z"}}, {"a.ab"});
  const auto opens = AssetBundle::FileOpenCount();
  ASSERT_TRUE(rm->LoadResource<TextAsset>("A/X"));
  EXPECT_EQ(AssetBundle::FileOpenCount(), opens + 2);
  // The way back from b to a adds nothing while the bundles are being opened for the first time,
  // so both counts stay 0.
  EXPECT_EQ(Refs("a.ab"), 0);
  EXPECT_EQ(Refs("b.ab"), 0);
  // All open: the walk goes on to the limit, a reference per step (a at
  // depths 0, 2, 4, 6; b at 1, 3, 5).
  ASSERT_TRUE(rm->LoadResource<TextAsset>("A/Y"));
  EXPECT_EQ(AssetBundle::FileOpenCount(), opens + 2);
  // One request raised the count by 4, one for each visit in the walk. In a cycle, references
  // therefore do not equal requests, and a single ReleaseRes does not bring the count back to 0.
  EXPECT_EQ(Refs("a.ab"), 4);
  EXPECT_EQ(Refs("b.ab"), 3);

  // A chain deeper than six: bundles past depth 6 are not opened.
  for (int i = 0; i < 9; ++i)
    WriteBundle("d" + std::to_string(i) + ".ab", {{"D" + std::to_string(i) + "/T.txt", "t"}},
                i < 8 ? std::vector<std::string>{"d" + std::to_string(i + 1) + ".ab"} : std::vector<std::string>{});
  ASSERT_TRUE(rm->LoadResource<TextAsset>("D0/T"));
  // d0 stands at depth 0, so d0 to d6 open, seven bundles, while d7 and d8 stay closed although
  // the version file lists them.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(rm->AssetBundleCache.CheckAssetBundleExists("d" + std::to_string(i) + ".ab"), i <= 6) << i;
}

TEST_F(ResourcesManagerTest, MissingBundlesAssetsAndWrongKindsGiveNull) {
  EXPECT_EQ(rm->LoadResource<TextAsset>("Nowhere/Thing"), nullptr);
  WriteBundle("ui/common.ab", {{"UI/Common/A.txt", "a"}, {"UI/Common/Bad.json", "{not json"}});
  // Here the bundle opens but holds no such file, unlike the request above, for which no bundle
  // exists.
  EXPECT_EQ(rm->LoadResource<TextAsset>("UI/Common/Nothing"), nullptr);
  EXPECT_TRUE(rm->IsCached("ui/common/nothing"));  // an empty entry until it expires
  EXPECT_EQ(rm->LoadResource<LayoutAsset>("UI/Common/Bad"), nullptr);
  EXPECT_EQ(rm->LoadResource<LayoutAsset>("UI/Common/A"), nullptr);  // a text, no layout
  EXPECT_EQ(rm->LoadResource<TextAsset>("UI/Common/A", false, true, "zz/q"), nullptr);  // deep path not inside
  // A path without a folder looks for the bundle ".ab".
  WriteBundle(".ab", {{"Top.txt", "top"}});
  auto top = rm->LoadResource<TextAsset>("Top");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->text, "top");
}

TEST_F(ResourcesManagerTest, ADeepPathNamesTheBundleAboveIt) {
  WriteBundle("a/b.ab", {{"A/B/C/D.txt", "deep"}});
  // The last argument is cut from the end of the path to find the bundle: "A/B/C/D" without "C/D"
  // leaves "A/B", hence a/b.ab. Without it the folder "A/B/C" would name a/b/c.ab.
  auto asset = rm->LoadResource<TextAsset>("A/B/C/D", false, true, "C/D");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->text, "deep");
}

TEST_F(ResourcesManagerTest, ASpriteWhoseTextureWasUnloadedIsLoadedAgain) {
  // The content need not decode as a picture: the sprite counts as having a texture all the same.
  WriteBundle("ui/icons.ab", {{"UI/Icons/Coin.png", "not really a png"}});
  auto first = rm->LoadResource<SpriteAsset>("UI/Icons/Coin");
  ASSERT_TRUE(first && first->HasTexture());
  // The cache entry stays but its sprite is now without a texture, so the next load must treat it
  // as a miss instead of handing back the unusable sprite.
  first->UnloadTexture();
  auto second = rm->LoadResource<SpriteAsset>("UI/Icons/Coin");
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->HasTexture());
}

// Expiry has no timer of its own: old entries go only when some request misses. A stays cached at
// 121 s until the request for C, however many hits come before it.
TEST_F(ResourcesManagerTest, ACacheMissDropsEveryEntryOlderThanTwoMinutes) {
  WriteBundle("ui/common.ab", {{"UI/Common/A.txt", "a"}, {"UI/Common/B.txt", "b"}, {"UI/Common/C.txt", "c"}});
  ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Common/A"));
  StepSeconds(60);
  ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Common/B"));
  StepSeconds(61);
  // A hit does not clear; a miss drops A (121 s) and keeps B (61 s).
  ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Common/B"));
  EXPECT_TRUE(rm->IsCached("ui/common/a"));
  ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Common/C"));
  EXPECT_FALSE(rm->IsCached("ui/common/a"));
  EXPECT_TRUE(rm->IsCached("ui/common/b"));
}

TEST_F(ResourcesManagerTest, TheSettingsSecretIsTheKeyOfEncipheredBundlesFromTheStart) {
  // An enciphered bundle, listed like any other.
  WriteBundle("sec.ab", {{"Sec/T.txt", "sealed"}});
  const fs::path file = FilePathTools::GetBundleLoadPath("sec.ab");
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed before the same path is opened again for writing below.
  in.close();
  std::string error;
  auto sealed = AssetBundleFile::Encipher(plain, "settings-secret", error);
  ASSERT_TRUE(sealed) << error;
  // Overwrites the plain file in place, so the entry made by WriteBundle in the version file still
  // leads to it.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(sealed->data()), static_cast<std::streamsize>(sealed->size()));

  // The wrong secret comes first and must give null; the right one then opens the same file, so
  // the null came from the key and not from a damaged bundle.
  for (const char* secret : {"another-secret", "settings-secret"}) {
    SCOPED_TRACE(secret);
    // The live manager has to go first: Instance() would return it again, and it took its key when
    // it was created.
    engine::DestroyImmediate(rm->gameObject());
    AssetConfigController::Instance()->EnhancedEncryptionSecret = secret;
    rm = ResourcesManager::Instance();  // a new manager takes the key from the settings
    auto text = rm->LoadResource<TextAsset>("Sec/T");
    EXPECT_EQ(text != nullptr, std::string(secret) == "settings-secret");
    if (text) {
      EXPECT_EQ(text->text, "sealed");
    }
  }
  // The secret and the key live outside the fixture, so both are put back by hand for the tests
  // that follow.
  AssetConfigController::Instance()->EnhancedEncryptionSecret.clear();
  AssetBundle::SetDecryptionKey("");
}

TEST_F(ResourcesManagerTest, ThePipelineRunsAtMostFiftyFileLoadsAtOnce) {
  constexpr int kBundles = 60;
  // One bundle per request, because requests for the same bundle share a loader and would not fill
  // the limit.
  for (int i = 0; i < kBundles; ++i) WriteBundle("p" + std::to_string(i) + ".ab", {{"P/T.txt", "t"}});
  int answered = 0;
  for (int i = 0; i < kBundles; ++i)
    ASSERT_TRUE(rm->LoadAssetBundleAsync("P" + std::to_string(i) + ".ab", [&answered](AssetBundleAsyncLoader* l) {
      ++answered;
      EXPECT_TRUE(l && l->Bundle());
    }));
  int most = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Steps by hand instead of using StepUntil, since the number of loads under way has to be
  // sampled after every frame. The deadline ends the loop if an answer is lost.
  for (int frame = 0; answered < kBundles && std::chrono::steady_clock::now() < end; ++frame) {
    engine::World::Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int underway = 0;
    // Relies on finished loaders leaving `_loaderCache`; if they stayed, this count would climb to
    // 60 and the check against MAX_REQUEST would fail.
    for (const auto& [name, loader] : rm->_loaderCache) underway += loader->fileLoadStarted ? 1 : 0;
    most = std::max(most, underway);
    if (frame == 0) {
      // The first frame hands out the whole allowance: 50 of the 60 requests start, no slot
      // remains and 10 wait in the queue.
      EXPECT_EQ(rm->_requestRemain, 0);
      EXPECT_EQ(rm->_requestQueue.size(), 10u);
    }
  }
  EXPECT_EQ(answered, kBundles);
  // Equality, not an upper bound: the pipeline must reach the limit as well as respect it.
  EXPECT_EQ(most, ResourcesManager::MAX_REQUEST);
  EXPECT_FALSE(rm->_isCurrentLoading);
  EXPECT_EQ(rm->AssetBundleCache.Count(), static_cast<std::size_t>(kBundles));
}

TEST_F(ResourcesManagerTest, AsyncLoadersShareAndWaitForTheirDependencies) {
  WriteBundle("dep1.ab", {{"Dep1/T.txt", "1"}});
  WriteBundle("dep2.ab", {{"Dep2/T.txt", "2"}});
  WriteBundle("main.ab", {{"Main/T.txt", "m"}}, {"dep1.ab", "dep2.ab"});
  // Collects log lines in memory, which is how the test sees that two requests for main.ab created
  // one loader.
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  std::vector<std::string> order;
  rm->LoadAssetBundleAsync("main.ab", [&](AssetBundleAsyncLoader*) { order.push_back("first"); });
  rm->LoadAssetBundleAsync("main.ab", [&](AssetBundleAsyncLoader* l) {
    order.push_back("second");
    // Dependencies are open before the bundle that needs them completes.
    EXPECT_TRUE(rm->AssetBundleCache.CheckAssetBundleExists("dep1.ab"));
    EXPECT_TRUE(rm->AssetBundleCache.CheckAssetBundleExists("dep2.ab"));
    EXPECT_TRUE(l->Bundle());
  });
  ASSERT_TRUE(StepUntil([&] { return order.size() >= 2; }));
  // Callbacks on a shared loader run in the order in which the requests were made.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  // Each new loader's bundle name goes to the error log once as it starts.
  engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  int mainLines = 0;
  // Adds 1 for each error line that is exactly the bundle name; a second loader for main.ab would
  // make it 2.
  for (const auto& [type, text] : log->entries) mainLines += type == engine::LogType::Error && text == "main.ab";
  EXPECT_EQ(mainLines, 1);
  // Not listed in the version file: answered at once with no loader.
  bool none = false;
  EXPECT_EQ(rm->LoadAssetBundleAsync("unlisted.ab", [&](AssetBundleAsyncLoader* l) { none = (l == nullptr); }), nullptr);
  EXPECT_TRUE(none);
}

TEST_F(ResourcesManagerTest, AnAsyncRequestIsAnsweredOnceAlsoWhenItsBundleFails) {
  WriteBundle("ui/common.ab", {{"UI/Common/A.txt", "a"}});
  int calls = 0;
  std::shared_ptr<TextAsset> got;
  rm->LoadResourceAsync<TextAsset>("UI/Common/A", [&](std::shared_ptr<TextAsset> a) {
    ++calls;
    got = a;
  });
  // A miss does not answer inside the call; the callback needs at least one frame.
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  // Extra frames after the answer, so that a callback fired twice would show up in `calls`.
  for (int i = 0; i < 10; ++i) engine::World::Step(1.0 / 60);
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text, "a");
  // A hit answers before the call returns.
  rm->LoadResourceAsync<TextAsset>("UI/Common/A", [&](std::shared_ptr<TextAsset> a) { calls += a ? 1 : 100; });
  // The callback adds 1 for an asset and 100 for null, so 2 proves one more answer that carried an
  // asset. The null answers below use the reverse: 1 for null, 100 for an asset.
  EXPECT_EQ(calls, 2);

  // Listed but with no file: the answer is null, once.
  AssetBundleInfo info;
  info.AssetBundleName = "ui/gone.ab";
  // Lists the bundle without writing a file, so the request passes the version check and fails
  // only when the file is opened.
  group->Refresh("ui/gone.ab", info);
  int failed = 0;
  rm->LoadResourceAsync<TextAsset>("UI/Gone/A", [&](std::shared_ptr<TextAsset> a) { failed += a ? 100 : 1; });
  ASSERT_TRUE(StepUntil([&] { return failed > 0; }));
  for (int i = 0; i < 10; ++i) engine::World::Step(1.0 / 60);
  EXPECT_EQ(failed, 1);
}

TEST_F(ResourcesManagerTest, AnAsyncRequestFromAnOpenBundleLoadsLaterAndAnswersOnTheMainThread) {
  WriteBundle("ui/common.ab", {{"UI/Common/A.txt", "a"}, {"UI/Common/B.txt", "b"}});
  // The bundle is open (a synchronous request opened it), so only the asset loads.
  ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Common/A"));
  // Taken after the bundle was opened, so any further open during the asynchronous load would be
  // noticed.
  const auto opens = AssetBundle::FileOpenCount();
  const std::thread::id mainThread = std::this_thread::get_id();
  int calls = 0;
  std::shared_ptr<TextAsset> got;
  std::thread::id answeredOn;
  rm->LoadResourceAsync<TextAsset>("UI/Common/B", [&](std::shared_ptr<TextAsset> b) {
    ++calls;
    got = b;
    answeredOn = std::this_thread::get_id();
  });
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  for (int i = 0; i < 10; ++i) engine::World::Step(1.0 / 60);
  ASSERT_EQ(calls, 1);
  // Callbacks may touch game objects without locking, because they run on the thread that steps
  // the world.
  EXPECT_EQ(answeredOn, mainThread);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text, "b");
  EXPECT_TRUE(rm->IsCached("UI/Common/B"));
  EXPECT_EQ(AssetBundle::FileOpenCount(), opens);
  // The bundle counts the asset as its own: a close that unloads its assets unloads it.
  auto bundle = rm->AssetBundleCache.GetAssetBundle("ui/common.ab");
  ASSERT_TRUE(bundle);
  // Passing true also unloads assets taken from the bundle. B, loaded asynchronously, must be
  // among them or it would outlive a close that was meant to free it.
  bundle->Unload(true);
  EXPECT_FALSE(got->IsAlive());

  // An asset the open bundle lacks: null, once, from a later frame.
  WriteBundle("ui/other.ab", {{"UI/Other/A.txt", "a"}});
  // Opens the bundle first, so that the request below fails for the missing asset and not for the
  // bundle.
  ASSERT_TRUE(rm->LoadResource<TextAsset>("UI/Other/A"));
  int missing = 0;
  rm->LoadResourceAsync<TextAsset>("UI/Other/None", [&](std::shared_ptr<TextAsset> a) { missing += a ? 100 : 1; });
  EXPECT_EQ(missing, 0);
  ASSERT_TRUE(StepUntil([&] { return missing > 0; }));
  for (int i = 0; i < 10; ++i) engine::World::Step(1.0 / 60);
  EXPECT_EQ(missing, 1);
}

TEST_F(ResourcesManagerTest, AtlasesLoadOnceAndAnImmediateUnloadReadsTheBundleAgain) {
  // The JSON library turns a list of pairs that start with a string into an object and other lists
  // into arrays; the extra braces make "sprites" an array holding one object.
  const std::string atlas = nlohmann::json{{"sprites", {{{"name", "coin"}, {"size", {10, 10}}}}}}.dump();
  WriteBundle("spriteatlas/uicommon.ab", {{"SpriteAtlas/UICommon/UICommon.json", atlas}});
  const auto opens = AssetBundle::FileOpenCount();
  // The name is taken below "SpriteAtlas/": "UICommon/UICommon" is the asset
  // SpriteAtlas/UICommon/UICommon in spriteatlas/uicommon.ab.
  auto coin = rm->GetSprite("UICommon/UICommon", "coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name, "coin");
  // Atlases are held twice, in the object cache and in the manager's atlas table. With the first
  // emptied, the next GetSprite can be answered only by the second.
  rm->RemoveCacheByPath("SpriteAtlas/UICommon/UICommon");
  EXPECT_TRUE(rm->GetSprite("UICommon/UICommon", "coin"));  // from the table, not the cache
  EXPECT_EQ(AssetBundle::FileOpenCount(), opens + 1);
  EXPECT_EQ(rm->GetSprite("UICommon/UICommon", "nothing"), nullptr);
  EXPECT_EQ(rm->GetAllCachedAtlasName(), std::vector<std::string>{"UICommon"});

  // Forgotten only: the object cache still has it.
  auto cached = rm->LoadResource<AtlasAsset>("SpriteAtlas/UICommon/UICommon");
  ASSERT_TRUE(cached);
  auto loaded = cached->atlas;
  rm->UnloadSpriteAtlas("UICommon/UICommon");
  // The same atlas object as before: UnloadSpriteAtlas clears the table entry alone, and the
  // object cache fills it again.
  EXPECT_EQ(rm->LoadSpriteAtlas("UICommon/UICommon"), loaded);
  const auto afterForget = AssetBundle::FileOpenCount();
  rm->UnloadSpriteAtlasImmediate("UICommon/UICommon");
  EXPECT_TRUE(rm->GetAllCachedAtlasName().empty());
  StepSeconds(21);  // the first open's bundle is released on time
  EXPECT_TRUE(rm->GetSprite("UICommon/UICommon", "coin"));
  // After 21 s a cached object would still be valid, as those last two minutes. One more file open
  // therefore shows that the immediate unload dropped the cache entry as well as the table entry.
  EXPECT_EQ(AssetBundle::FileOpenCount(), afterForget + 1);
  EXPECT_EQ(rm->GetSprite("Nowhere/Nowhere", "coin"), nullptr);
}

TEST_F(ResourcesManagerTest, TheVariantIsHighResolutionOnlyWhenWantedAndDownloaded) {
  fs::create_directories(downloaded / "Settings");
  std::ofstream(downloaded / "Settings" / "AtlasConfigController.json")
      << R"({"AtlasPathNodeList": [{"AtlasName": "UICommon", "HdPath": "SpriteAtlas/UICommon/UICommon",
                                   "SdPath": "SpriteAtlasSD/UICommon/UICommon"}]})";
  engine::Resources::SetDownloadedRoot(downloaded);
  engine::Resources::UnloadUnusedAssets();
  struct Case {
    bool useSd, hdDownloaded;
    const char* expected;
  };
  // High resolution needs both the wish and the file. Wanted but absent falls back to the SD path,
  // even though no SD bundle is written here; with SD wanted, a downloaded HD bundle is ignored.
  for (const Case c : {Case{false, true, "SpriteAtlas/UICommon/UICommon"}, Case{false, false, "SpriteAtlasSD/UICommon/UICommon"},
                       Case{true, true, "SpriteAtlasSD/UICommon/UICommon"}}) {
    SCOPED_TRACE(std::to_string(c.useSd) + std::to_string(c.hdDownloaded));
    // Removes the files only: `group` still lists the bundle from the first case. The second case
    // thus shows that the file on disk decides, not the entry in the version file.
    fs::remove_all(FilePathTools::persistentRootPath_Platform());
    if (c.hdDownloaded) WriteBundle("spriteatlas/uicommon.ab", {{"SpriteAtlas/UICommon/UICommon.json", "{}"}});
    rm->UseSDAtlas(c.useSd);
    EXPECT_EQ(rm->GetExistingSpriteAtlasPath("UICommon"), c.expected);
    // This one follows the wish alone and ignores what is downloaded. It gives a bundle name in
    // lower case, not an asset path.
    EXPECT_EQ(rm->GetNormalSpriteAtlasPath("UICommon"), c.useSd ? "spriteatlassd/uicommon.ab" : "spriteatlas/uicommon.ab");
  }
  EXPECT_EQ(rm->GetExistingSpriteAtlasPath("Unknown"), "");
  EXPECT_EQ(rm->LoadSpriteAtlasVariant("Unknown"), nullptr);
  // With bundle mode off the high-resolution path is the answer.
  AssetConfigController::Instance()->UseAssetBundle = false;
  // Asks for SD on purpose, to show that the wish has no effect once bundle mode is off.
  rm->UseSDAtlas(true);
  EXPECT_EQ(rm->GetExistingSpriteAtlasPath("UICommon"), "SpriteAtlas/UICommon/UICommon");
}

// Load and release meet on one cache key whichever way the asset is served:
// after ReleaseRes the entry is gone (the asset freed when asked) and the next
// load reads the changed file.
TEST_F(ResourcesManagerTest, ConfigurationTablesAreReadFromTheDownloadFoldersBundlesNotThePlainFiles) {
  fs::create_directories(downloaded / "Configs" / "Table");
  // The two copies carry different text, so the result tells which one was read.
  std::ofstream(downloaded / "Configs" / "Table" / "A.txt") << "plain";
  engine::Resources::SetDownloadedRoot(downloaded);
  WriteBundle("configs/table.ab", {{"Configs/Table/A.txt", "bundled"}});
  EXPECT_EQ(Corvane::Config::LoadConfigResource("Configs/Table/A"), "bundled");
  EXPECT_EQ(Corvane::Config::LoadConfigResource("Configs/Table/Missing"), std::nullopt);
  // The configuration loader goes through the manager, so a table stays in its object cache and a
  // changed file is not seen until that entry goes.
  EXPECT_TRUE(rm->IsCached("configs/table/a"));
}

TEST_F(ResourcesManagerTest, ReleaseResFindsWhatALoadCachedInBothModes) {
  struct Case {
    bool bundleMode, async, free;
  };
  for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}, Case{false, true, false}}) {
    SCOPED_TRACE(std::string(c.bundleMode ? "bundle" : "files") + (c.async ? " async" : " sync"));
    rm->Clear();
    fs::remove_all(FilePathTools::persistentRootPath_Platform());
    fs::remove_all(downloaded);
    AssetConfigController::Instance()->UseAssetBundle = c.bundleMode;
    // In bundle mode the plain folder is taken away, so a text can come only from the bundle.
    engine::Resources::SetDownloadedRoot(c.bundleMode ? fs::path() : downloaded);
    auto write = [&](const std::string& text) {
      if (c.bundleMode) {
        WriteBundle("ui/common.ab", {{"UI/Common/Menu.txt", text}});
        return;
      }
      fs::create_directories(downloaded / "UI" / "Common");
      std::ofstream(downloaded / "UI" / "Common" / "Menu.txt", std::ios::trunc) << text;
    };
    auto load = [&]() -> std::shared_ptr<TextAsset> {
      if (!c.async) return rm->LoadResource<TextAsset>("UI/Common/Menu");
      // Two layers on purpose: an empty optional means no answer yet, a null pointer inside it
      // means the load answered and failed.
      std::optional<std::shared_ptr<TextAsset>> answer;
      rm->LoadResourceAsync<TextAsset>("UI/Common/Menu", [&answer](std::shared_ptr<TextAsset> a) { answer = a; });
      // The result may be ignored, because a timeout leaves `answer` empty, the function returns
      // null and the caller's ASSERT_TRUE fails.
      StepUntil([&answer] { return answer.has_value(); });
      return answer.value_or(nullptr);
    };
    write("first");
    auto first = load();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "first");
    EXPECT_TRUE(rm->IsCached("ui/common/menu"));
    EXPECT_EQ(rm->CacheCount(), 1u);

    // Released with backslashes and capitals, while the cache is checked with the lower-case key:
    // load and release must normalise paths alike.
    rm->ReleaseRes("UI\\Common\\Menu", c.free);
    EXPECT_FALSE(rm->IsCached("ui/common/menu"));
    EXPECT_EQ(rm->CacheCount(), 0u);
    EXPECT_EQ(first->IsAlive(), !c.free);
    // In bundle mode the single request left the count at 0, so the release closes the bundle;
    // with plain files none was ever opened.
    EXPECT_FALSE(rm->AssetBundleCache.CheckAssetBundleExists("ui/common.ab"));

    write("second");
    auto second = load();
    ASSERT_TRUE(second);
    // Compared as objects as well as by text: `first` is still held, so a new object cannot share
    // its address.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->text, "second");
    EXPECT_TRUE(rm->IsCached("ui/common/menu"));
  }
}

// The extension table pairs typeArray with suffixArray; arrays of unequal
// length leave it empty and say so.
TEST_F(ResourcesManagerTest, TheExtensionTablePairsTheTwoArraysAndRefusesUnequalOnes) {
  ASSERT_EQ(rm->typeArray.size(), 12u);
  EXPECT_EQ(rm->typeSuffixArray.at(AssetType::Sprite), (std::vector<std::string>{".png", ".jpg", ".tga"}));
  EXPECT_EQ(rm->typeSuffixArray.at(AssetType::TextAsset), (std::vector<std::string>{".txt", ".json", ".xml", ".bytes"}));
  EXPECT_EQ(rm->typeSuffixArray.at(AssetType::Any), (std::vector<std::string>{""}));

  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // Leaves 12 types against 11 suffix lists; the error message names the types first.
  rm->suffixArray.pop_back();
  rm->InitTypeSuffixArray();
  engine::Debug::SetHandler(nullptr);
  // The old table is not kept on a mismatch, so lookups cannot go on with pairs that no longer fit
  // the arrays.
  EXPECT_TRUE(rm->typeSuffixArray.empty());
  EXPECT_TRUE(log->Contains("InitTypeSuffixArray error: length not equal 12, 11"));
}

TEST_F(ResourcesManagerTest, WithBundleModeOffLayoutsComeFromTheEngineResources) {
  AssetConfigController::Instance()->UseAssetBundle = false;
  auto layout = rm->LoadResource<LayoutAsset>("UIRoot/UILoading");
  ASSERT_TRUE(layout);
  EXPECT_NE(rm->InstantiateLayout("UIRoot/UILoading", nullptr), nullptr);
  EXPECT_EQ(rm->LoadResource<LayoutAsset>("UI/NoSuchWindow"), nullptr);
  // Neither the hit nor the miss went near a bundle.
  EXPECT_EQ(rm->AssetBundleCache.Count(), 0u);
}

// With bundle mode off an atlas is read as the engine reads files: the
// downloaded copy, then the pictures the build painted, then the built-in
// resources (where an atlas may stand as the painter's list, without pages).
TEST_F(ResourcesManagerTest, WithBundleModeOffAPaintedAtlasComesBeforeTheBuiltInList) {
  AssetConfigController::Instance()->UseAssetBundle = false;
  // The roots are static engine state, so the current ones are kept here and put back at the end.
  const fs::path builtIn = engine::Resources::BuiltInRoot();
  const fs::path pictures = engine::Resources::PicturesRoot();
  const fs::path base = engine::Application::PersistentDataPath() / "rm_roots";
  fs::remove_all(base);
  auto write = [](const fs::path& file, const nlohmann::json& doc) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << doc.dump();
  };
  const nlohmann::json sprite = {{"name", "cup"}, {"size", {20, 20}}, {"rect", {0, 0, 8, 8}}};
  // The same atlas path exists under both roots, but only the painted one names an image page, so
  // a sprite with a texture proves which was read.
  write(base / "built/SpriteAtlas/Cups/Cups.json", {{"sprites", {{{"name", "cup"}, {"size", {20, 20}}}}}});
  write(base / "painted/SpriteAtlas/Cups/Cups.json",
        {{"images", {"SpriteAtlas/Cups/Cups_0.png"}}, {"sprites", {sprite}}});
  engine::Resources::SetBuiltInRoot(base / "built");
  engine::Resources::SetPicturesRoot(base / "painted");
  auto painted = rm->GetSprite("Cups/Cups", "cup");
  ASSERT_TRUE(painted);
  EXPECT_TRUE(painted->texture) << "the painted atlas, with its page";
  EXPECT_FLOAT_EQ(painted->size.x, 20);
  engine::Resources::SetBuiltInRoot(builtIn);
  engine::Resources::SetPicturesRoot(pictures);
  fs::remove_all(base);
}

}  // namespace
