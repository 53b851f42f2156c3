// The asset check screen and the asset settings it reads.
#include "assets/AssetCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "assets/AssetBundleFile.h"
#include "assets/AssetConfigController.h"
#include "assets/FilePathTools.h"
#include "assets/AssetFixture.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "bundle_tool/BundleBuilder.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"

namespace {

using namespace CorvaneKit::Asset;
using assettest::ServedFolderTest;
namespace fs = std::filesystem;

// Sets up a served folder, a fixed version code and settings without an initial set, then runs an
// AssetCheck component frame by frame until it finishes. The tests place files under the served
// folder first, call RunCheck, and judge the run by its log text, where the last line is the
// verdict. Version code, resource roots, packed paths and event subscriptions are process-wide, so
// whatever a test changes has to be put back before the next one runs.
class AssetCheckTest : public ServedFolderTest {
 protected:
  void SetUp() override {
    // The base goes first: it resets the world and sets the downloaded root, and a settings copy
    // written before that reset would be dropped.
    ServedFolderTest::SetUp();
    // The code is part of the remote file's name, which is why the tests serve
    // android/Version.7.txt. Changing it here means changing those names and the versionCode given
    // to the bundle builder.
    VersionManager::SetVersionCodeSource([] { return std::string("7"); });
    NoInitialSet();
  }
  // These cases are about the served bundles: the settings name no initial
  // set (the shipped ones list the whole packed set, whose windows need the
  // game's components), as a downloaded copy that a world reset drops.
  void NoInitialSet() {
    // Reads the built-in file directly, so only Groups differs from the shipped settings and an
    // earlier downloaded copy can't slip in.
    std::ifstream in(engine::Resources::BuiltInRoot() / "Settings" / "AssetConfigController.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which the
    // is_object check below turns into a test failure.
    auto settings = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(settings.is_object());
    settings["Groups"] = nlohmann::json::array();
    WriteBytes(engine::Application::PersistentDataPath() / "downloaded" / "Settings" / "AssetConfigController.json",
               settings.dump(2));
    // Settings already loaded would hide the file just written, so cached resources are dropped to
    // force a fresh read.
    engine::Resources::UnloadUnusedAssets();
  }
  // Undoes the set-up in reverse: the version code source is cleared while the world still stands,
  // then the base stops the server and resets the world.
  void TearDown() override {
    VersionManager::SetVersionCodeSource(nullptr);
    ServedFolderTest::TearDown();
  }
  // Adds the check to a new object and steps frames until it reports the end. A timeout is only an
  // EXPECT failure, so the component is returned in either case and the caller can still print its
  // log. The pointer is good until the next world reset.
  AssetCheck* RunCheck() {
    engine::GameObject* go = engine::GameObject::Create("AssetCheck");
    auto* check = go->AddComponent<AssetCheck>();
    EXPECT_TRUE(StepUntil([check] { return check->Finished(); }));
    return check;
  }
};

// The version file parses but has an empty bundle list. The version and copy steps therefore
// succeed, the latter with nothing to copy, and the run stops before any download with a red
// reason followed by the red verdict.
TEST_F(AssetCheckTest, ARemoteVersionFileWithoutBundlesEndsInTheFailureLine) {
  VersionInfo empty;
  empty.Version = "1_0_0";
  WriteBytes(served / "android" / "Version.7.txt", empty.ToJson());
  AssetCheck* check = RunCheck();
  const std::string& log = check->LogText();
  EXPECT_NE(log.find("init version done\n"), std::string::npos) << log;
  EXPECT_NE(log.find("copy initpackage done\n"), std::string::npos) << log;
  EXPECT_NE(log.find("<color=#880000FF>the remote version file lists no bundle</color>\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("download all asset done"), std::string::npos);
  // Matching the end of the text, not just its presence, proves that nothing is logged after the
  // verdict.
  EXPECT_TRUE(log.ends_with("<color=#880000FF>fail!!!</color>\n")) << log;
}

// The shipped settings' initial set is copied from the app package's packed
// bundles and checked against the version file packed with them.
TEST_F(AssetCheckTest, TheShippedInitialSetIsCopiedFromThePackedBundlesWithTheirOwnChecksums) {
  // SetUp wrote a copy with no groups over the shipped settings. Deleting it and dropping the
  // cache brings the real initial set back for this test alone.
  fs::remove(engine::Application::PersistentDataPath() / "downloaded" / "Settings" / "AssetConfigController.json");
  engine::Resources::UnloadUnusedAssets();
  // Must be set before the check runs, because the copy step takes its files and their checksums
  // from here.
  FilePathTools::SetPackedAssets(build_paths::PackedBundlesDir(), build_paths::PackedVersionFile());
  VersionInfo empty;
  empty.Version = "1_0_0";
  WriteBytes(served / "android" / "Version.7.txt", empty.ToJson());
  AssetCheck* check = RunCheck();
  // The packed location is static state, so it is cleared as soon as the run is over. The
  // expectations below are EXPECTs and need only the log and the copied files.
  FilePathTools::SetPackedAssets({}, {});
  const std::string& log = check->LogText();
  // The two lines are searched as one string, so the full progress line has to come directly
  // before the done line.
  EXPECT_NE(log.find("copy progress：100.0%\ncopy initpackage done\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("can not copy file"), std::string::npos) << log;
  EXPECT_EQ(log.find("md5 not equal"), std::string::npos) << log;
  // Asked after the packed location was cleared, so the answer does not lean on that setting.
  EXPECT_TRUE(FilePathTools::IsFileExists("ui/common.ab"));
}

// Runs the whole path twice: build bundles into the served folder, download them, then load and
// instantiate what they hold. An unregistered component type must be reported once for the loaded
// template and once for its clone, and turns the verdict red. With Text neither line appears and
// the verdict is green.
TEST_F(AssetCheckTest, EveryRemoteBundleIsDownloadedAndTriedAndAMissingComponentIsTwoRedLines) {
  struct Case {
    const char* componentType;
    bool fails;
  };
  for (const Case c : {Case{"RectTransformNotRegistered", true}, Case{"Text", false}}) {
    SCOPED_TRACE(c.componentType);
    const fs::path res = base / "res";
    // Both the sources and the built output are emptied, so the second round can't pick up the
    // window or the bundles of the first.
    fs::remove_all(res);
    fs::remove_all(served / "android");
    // The extra pair of braces matters: a list of key and value pairs becomes a JSON object, and
    // one more level around it makes components an array holding that object.
    WriteBytes(res / "UI" / "Main" / "Window.json",
               nlohmann::json{{"name", "Window"}, {"components", {{{"type", c.componentType}}}}}.dump());
    // A second folder without any window, so the run also covers a bundle that holds plain data.
    WriteBytes(res / "Configs" / "Table" / "table.json", "[1,2]");
    BundleTool::Options o;
    o.resourcesDir = res.string();
    o.outDir = served.string();
    o.version = "1_0_0";
    // Has to equal the code set in SetUp, or the check would ask for a version file that was not
    // built.
    o.versionCode = "7";
    auto built = BundleTool::Build(o);
    ASSERT_TRUE(built.ok) << built.error;
    AssetCheck* check = RunCheck();
    const std::string& log = check->LogText();
    EXPECT_NE(log.find("download all asset done\n"), std::string::npos) << log;
    EXPECT_NE(log.find("check all asset done\n"), std::string::npos) << log;
    EXPECT_NE(log.find("download progress：100.0%\n"), std::string::npos) << log;
    // The object phase's lines end in a space, its running line too.
    EXPECT_NE(log.find("Object progress：0.0% \nObject progress：100.0% \n"), std::string::npos) << log;
    // Neither search text can match the other line: the template line has "Window exist", while
    // the clone's has "Window(Clone) instance exist". Each flag therefore stands for its own line.
    const bool templateLine = log.find("Window exist null component in bundle ：ui/main.ab") != std::string::npos;
    const bool instanceLine =
        log.find("Window(Clone) instance exist null component in bundle ：ui/main.ab") != std::string::npos;
    EXPECT_EQ(templateLine, c.fails) << log;
    EXPECT_EQ(instanceLine, c.fails) << log;
    EXPECT_TRUE(log.ends_with(c.fails ? "<color=#880000FF>fail!!!</color>\n" : "<color=#00FF00FF>success!!!</color>\n"))
        << log;
    // The reset drops the finished check along with the downloaded settings, so the server
    // address, the empty initial set and the version code are all set again for the next round.
    // The server is not part of the world and keeps its port.
    engine::World::Reset();
    PointResourcesAt("http://127.0.0.1:" + std::to_string(port) + "/res/");
    NoInitialSet();
    VersionManager::SetVersionCodeSource([] { return std::string("7"); });
  }
}

// No version file is written to the served folder, so the first request already fails. The run
// must end there: the line that closes the version step is missing and Failed() is set.
TEST_F(AssetCheckTest, AnUnreachableVersionFileIsOneRedLineAndTheEnd) {
  AssetCheck* check = RunCheck();
  const std::string& log = check->LogText();
  EXPECT_NE(log.find("Unexpected response from server: "), std::string::npos) << log;
  EXPECT_EQ(log.find("init version done"), std::string::npos);
  EXPECT_TRUE(check->Failed());
}

// A line logged with the flag takes the place of the flagged line before it, but not of an
// unflagged one. Here 50.0% is added after the plain 0.0% line, and 100.0% then replaces 50.0%,
// leaving the first and last progress lines in the text.
TEST_F(AssetCheckTest, ProgressLinesReplaceEachOther) {
  engine::GameObject* go = engine::GameObject::Create("Log");
  auto* check = go->AddComponent<AssetCheck>();
  // No frame runs, so the check itself never starts here.
  check->Log("copy progress：0.0%");
  check->Log("copy progress：50.0%", true);
  check->Log("copy progress：100.0%", true);
  check->Log("copy initpackage done");
  // No failure has been recorded on this component, so the verdict is the green line.
  check->Result();
  EXPECT_EQ(check->LogText(),
            "copy progress：0.0%\ncopy progress：100.0%\ncopy initpackage done\n<color=#00FF00FF>success!!!</color>\n");
}

// A built-in resource root without the packed check scene (or with these
// bytes in its place), for the length of a test.
class NoCheckSceneRoot {
 public:
  // Makes a fresh temporary folder the built-in root. With null it stays empty, so looking up the
  // check scene finds nothing; otherwise the text is written where the packed scene would be. The
  // text is streamed as a C string, so it ends at its first zero byte.
  explicit NoCheckSceneRoot(const char* packedScene = nullptr) {
    // A writable array is needed because mkdtemp replaces the X characters in place with the name
    // it chose.
    char pattern[] = "/tmp/asset_check_no_scene.XXXXXX";
    if (mkdtemp(pattern)) dir_ = pattern;
    if (packedScene) {
      fs::create_directories(dir_ / "Android");
      std::ofstream(dir_ / "Android" / "AssetCheck.bytes", std::ios::binary) << packedScene;
    }
    engine::Resources::SetBuiltInRoot(dir_);
  }
  // Puts the real resource root back before the folder goes, so the root setting does not name a
  // deleted folder.
  ~NoCheckSceneRoot() {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

 private:
  fs::path dir_;
};

// Ten left taps and then ten right taps make one round. The first round only sets both counters
// back to zero, and the second one enters. Since the built-in root has no check scene, entering
// shows as a single dialog and not as a scene change.
TEST(EnterAssetCheckTest, TenTapsEachSideTwiceStartTheCheckAndAnOvershootNever) {
  engine::World::Reset();
  NoCheckSceneRoot noScene;
  int dialogs = 0;
  auto handler = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::ConfirmWindowEvent>(
      [&dialogs](CorvaneKit::ConfirmWindowEvent& e) {
        EXPECT_EQ(e.UiData.DescString, "Not supported on the current platform");
        ++dialogs;
      });
  engine::GameObject* go = engine::GameObject::Create("Enter");
  auto* enter = go->AddComponent<EnterAssetCheck>();
  for (int i = 0; i < 10; ++i) enter->LeftOnClick();
  for (int i = 0; i < 10; ++i) enter->RightOnClick();
  EXPECT_EQ(enter->leftCnt, 0);
  EXPECT_EQ(enter->rightCnt, 0);
  EXPECT_FALSE(enter->Entered());
  for (int i = 0; i < 10; ++i) enter->LeftOnClick();
  for (int i = 0; i < 10; ++i) enter->RightOnClick();
  EXPECT_TRUE(enter->Entered());
  EXPECT_EQ(dialogs, 1);  // no check scene is packed under this root

  auto* over = go->AddComponent<EnterAssetCheck>();
  // A second component on the same object starts with its own counters. Eleven left taps overshoot
  // the ten, and the ten right taps that follow must not complete a round.
  over->loopTime = 0;
  for (int i = 0; i < 11; ++i) over->LeftOnClick();
  for (int i = 0; i < 10; ++i) over->RightOnClick();
  EXPECT_FALSE(over->Entered());
  // The handler refers to a local counter while the event manager outlives the test, so it has to
  // be removed before the function returns.
  CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::ConfirmWindowEvent>(handler.get());
  engine::World::Reset();
}

// Paths are compared in lower case, and bundle names carry an added .ab ending. "UI/Main" is thus
// listed as "ui/main" and found as "ui/main.ab".
TEST(AssetConfigControllerTest, GroupsSelectInitialPackagePathsByOwner) {
  AssetConfigController settings;
  std::string error;
  ASSERT_TRUE(settings.Apply(nlohmann::json::parse(R"({"VersionCode": "9", "Groups": [{"GroupName": "UI", "Paths": [
      {"Path": "UI/Main", "InInitialPacket": true},
      {"Path": "UI/Shop", "InInitialPacket": false},
      {"Path": "Lib/Icons", "InInitialPacket": true, "FromOutside": true, "PathOutside": "Shared/Icons"}]}]})"),
                             error))
      << error;
  EXPECT_EQ(settings.VersionCode, "9");
  ASSERT_EQ(settings.Groups.size(), 1u);
  const BundleGroup& g = settings.Groups[0];
  // True asks for the group's own paths and false for those marked FromOutside. "UI/Shop" is in
  // neither list because its InInitialPacket is false.
  EXPECT_EQ(g.GetInInitialPacketPaths(true), std::vector<std::string>{"ui/main"});
  EXPECT_EQ(g.GetInInitialPacketPaths(false), std::vector<std::string>{"lib/icons"});
  EXPECT_TRUE(g.IsInInitialPacket("ui/main.ab"));
  EXPECT_FALSE(g.IsInInitialPacket("ui/shop.ab"));
  // A bundle the group does not know counts as not in the initial package.
  EXPECT_FALSE(g.IsInInitialPacket("ui/none.ab"));
  // Looks up by PathOutside, so "shared/icons.ab" finds the entry whose own path is "Lib/Icons",
  // still in its original spelling.
  ASSERT_NE(g.GetBundleByPathOutside("shared/icons.ab"), nullptr);
  EXPECT_EQ(g.GetBundleByPathOutside("shared/icons.ab")->Path, "Lib/Icons");

  // Bundle mode whatever UseAssetBundle holds, unless bundles are copied locally.
  settings.UseAssetBundle = false;
  EXPECT_TRUE(settings.BundleMode());
  settings.CopyBundleToDownloadPath = true;
  EXPECT_FALSE(settings.BundleMode());
  settings.UseAssetBundle = true;
  EXPECT_TRUE(settings.BundleMode());
  // A field of the wrong type changes nothing.
  EXPECT_FALSE(settings.Apply(nlohmann::json::parse(R"({"VersionCode": 3})"), error));
  EXPECT_EQ(settings.VersionCode, "9");
}

// Logging only asks for the scroll; the move happens at the end of the frame. The position
// therefore still reads 1 (top) straight after Log and 0 (bottom) after one step.
TEST_F(AssetCheckTest, EachLogLineScrollsTheLogToItsBottomAtTheEndOfTheFrame) {
  // The content is 2000 high in a view of 200, which leaves 1800 to scroll. Without that overflow
  // the top and bottom positions could not be told apart.
  auto layout = nlohmann::json::parse(R"({
    "name": "AssetCheck", "rect": {"sizeDelta": [400, 200]},
    "components": [ {"type": "Canvas"}, {"type": "Image"},
                    {"type": "ScrollRect", "content": "Content", "horizontal": false, "movementType": 2} ],
    "children": [
      { "name": "Content", "rect": {"anchorMin": [0,1], "anchorMax": [1,1], "pivot": [0.5,1], "sizeDelta": [0,2000]},
        "components": [ {"type": "Text"} ] } ]
  })");
  engine::GameObject* root = engine::Layout::Build(layout, nullptr);
  ASSERT_NE(root, nullptr);
  auto* scroll = root->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  scroll->SetVerticalNormalizedPosition(1);  // the top
  auto* check = root->AddComponent<AssetCheck>();
  // Wired by hand, since this layout, unlike the shipped check scene, does not contain the check
  // component.
  check->scrollControl = scroll;
  check->Log("init version done");
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4) << "not before the frame's end";
  engine::World::Step(1.0 / 60);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
  // The check itself started with that frame; it ends on the unreachable version file.
  EXPECT_TRUE(StepUntil([check] { return check->Finished(); }));
}

// Covers the wiring that the direct LeftOnClick and RightOnClick calls skip: presses on the two
// named child buttons must reach the counters.
TEST(EnterAssetCheckTest, TheTapAreasAreTheButtonsOfItsLeftAndRightChildren) {
  engine::World::Reset();
  NoCheckSceneRoot noScene;
  int dialogs = 0;
  auto handler = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::ConfirmWindowEvent>(
      [&dialogs](CorvaneKit::ConfirmWindowEvent&) { ++dialogs; });
  // Created inactive and switched on only after both buttons and the component exist, so the
  // children can be found when the component first becomes active.
  engine::GameObject* go = engine::GameObject::Create("Entry", nullptr, false);
  engine::Button* left = engine::GameObject::Create(EnterAssetCheck::kLeftArea, go)->AddComponent<engine::Button>();
  engine::Button* right = engine::GameObject::Create(EnterAssetCheck::kRightArea, go)->AddComponent<engine::Button>();
  auto* enter = go->AddComponent<EnterAssetCheck>();
  go->SetActive(true);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 10; ++i) left->Press();
    for (int i = 0; i < 10; ++i) right->Press();
  }
  EXPECT_TRUE(enter->Entered());
  EXPECT_EQ(dialogs, 1);  // no check scene is packed under this root
  CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::ConfirmWindowEvent>(handler.get());
  engine::World::Reset();
}

// Starts the check from a running game with the real packed scene. The clear event is raised
// during CheckStart itself, while the scene change needs frames to complete.
TEST_F(AssetCheckTest, TheShippedCheckSceneReplacesTheGameAndRunsTheCheck) {
  int clears = 0, dialogs = 0;
  auto clear = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::AssetCheckClearEvent>(
      [&clears](CorvaneKit::AssetCheckClearEvent&) { ++clears; });
  auto dialog = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::ConfirmWindowEvent>(
      [&dialogs](CorvaneKit::ConfirmWindowEvent&) { ++dialogs; });
  engine::GameObject* game = engine::GameObject::Create("GameObjectOfTheGame");
  // The reference turns false once its object is destroyed; a raw pointer could not show that.
  engine::Ref<engine::GameObject> gameRef = game;
  AssetCheck::CheckStart();
  EXPECT_EQ(dialogs, 0) << "the check scene ships with the game";
  EXPECT_EQ(clears, 1);
  AssetCheck* check = nullptr;
  // The lambda also stores the component it finds, so check is set as soon as the wait succeeds.
  ASSERT_TRUE(StepUntil([&] { return (check = engine::FindObjectOfType<AssetCheck>()) != nullptr; }));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "AssetCheck");
  EXPECT_FALSE(gameRef) << "the game's scene is gone";
  ASSERT_NE(check->text, nullptr) << "the scene's log text";
  ASSERT_NE(check->scrollControl.Get(), nullptr) << "the scene's scroll view";
  // Nothing is served here: the remote version file fails and ends the check.
  ASSERT_TRUE(StepUntil([check] { return check->Finished(); }));
  EXPECT_NE(check->LogText().find("Unexpected response from server: "), std::string::npos) << check->LogText();
  // The visible text has to hold the full log, not just its latest line.
  EXPECT_EQ(check->text->text(), check->LogText());
  CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::AssetCheckClearEvent>(clear.get());
  CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::ConfirmWindowEvent>(dialog.get());
}

// Packs the source folder again and compares the result byte for byte with the shipped bundle.
// This relies on packing giving the same bytes for the same input, so a change to the scene source
// or to the packer needs a repacked bundle.
TEST(AssetCheckSceneBundleTest, TheShippedBundleIsWhatItsSourceFolderPacksInto) {
  const fs::path source = fs::path(build_paths::ResourcesDir()).parent_path() / "tools" / "bundle_tool" / "assetcheck";
  const fs::path shipped = fs::path(build_paths::ResourcesDir()) / "Android" / "AssetCheck.bytes";
  char pattern[] = "/tmp/asset_check_pack.XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path packed = fs::path(pattern) / "AssetCheck.bytes";
  std::string error;
  ASSERT_TRUE(BundleTool::PackFolder(source.string(), packed.string(), error)) << error;
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string bytes = read(shipped);
  // A file that can't be opened reads as empty, and two empty results would compare equal, so the
  // shipped bytes are checked first.
  EXPECT_FALSE(bytes.empty()) << shipped;
  EXPECT_EQ(bytes, read(packed)) << "repack it: bundle_tool --pack-folder " << source << " --bundle-file " << shipped;
  std::error_code ec;
  fs::remove_all(pattern, ec);
  // The check scene's layout: a scroll view with one text.
  auto entries = AssetBundleFile::Read(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
  ASSERT_TRUE(entries) << error;
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].name, "AssetCheck.json");
  // A folder with nothing to pack is refused.
  EXPECT_FALSE(BundleTool::PackFolder((source / "missing").string(), packed.string(), error));
}

// Both cases must leave the game untouched: one root has no scene, the other has bytes that begin
// like a bundle but cannot be read as one. The scene therefore has to be checked before the clear
// event is raised.
TEST(EnterAssetCheckTest, WithoutASoundCheckSceneTheGameStaysAndADialogSaysWhy) {
  struct Case {
    const char* packed;  // the packed scene's bytes, or none
    const char* dialog;
  } cases[] = {{nullptr, "Not supported on the current platform"},
               {"CVAB not really a bundle", "The asset check cannot start: its scene is damaged"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    engine::World::Reset();
    // Lives for one pass of the loop, so each case gets its own root and the real one is restored
    // in between.
    NoCheckSceneRoot root(c.packed);
    int clears = 0;
    std::vector<std::string> dialogs;
    auto clear = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::AssetCheckClearEvent>(
        [&clears](CorvaneKit::AssetCheckClearEvent&) { ++clears; });
    auto dialog = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::ConfirmWindowEvent>(
        [&dialogs](CorvaneKit::ConfirmWindowEvent& e) { dialogs.push_back(e.UiData.DescString); });
    engine::Ref<engine::GameObject> game = engine::GameObject::Create("GameObjectOfTheGame");
    AssetCheck::CheckStart();
    // A scene change would take effect over later frames, so a few are run before concluding that
    // nothing happened.
    for (int i = 0; i < 3; ++i) engine::World::Step(1.0 / 60);
    // Comparing the whole list checks the count as well as the text: one dialog, no more.
    EXPECT_EQ(dialogs, std::vector<std::string>{c.dialog});
    EXPECT_EQ(clears, 0);
    EXPECT_TRUE(game) << "the game goes on";
    EXPECT_EQ(engine::FindObjectOfType<AssetCheck>(), nullptr);
    CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::AssetCheckClearEvent>(clear.get());
    CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::ConfirmWindowEvent>(dialog.get());
  }
  engine::World::Reset();
}

}  // namespace
