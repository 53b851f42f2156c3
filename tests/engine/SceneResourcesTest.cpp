// Scenes (persistence, async activation hold) and resources (roots, order, path safety, layouts).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <fstream>
#include <limits>
#include <string>

#include "support/engine/WorldTest.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/World.h"

using namespace engine;

namespace {

struct Label : Behaviour {
  std::string text;
  int awakeChildren = -1;
  void Deserialize(const nlohmann::json& f) override { text = f.value("text", std::string()); }
  void Awake() override { awakeChildren = gameObject()->ChildCount(); }
};
ENGINE_REGISTER_COMPONENT(Label);

class SceneResourcesTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = Application::PersistentDataPath() / "res";
    downloaded = Application::PersistentDataPath() / "dl";
    std::filesystem::create_directories(root / "Scenes");
    std::filesystem::create_directories(downloaded);
    Resources::SetBuiltInRoot(root);
  }
  void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path root, downloaded;
};

TEST_F(SceneResourcesTest, PersistentObjectsSurviveSceneLoads) {
  SceneManager::RegisterBuilder("One", [] { GameObject::Create("OneThing"); });
  SceneManager::RegisterBuilder("Two", [] { GameObject::Create("TwoThing"); });
  std::vector<std::string> loaded;
  SceneManager::AddSceneLoadedListener([&](const std::string& n) { loaded.push_back(n); });
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject::Create("Child", keeper);
  DontDestroyOnLoad(keeper->GetChild(0));  // marks its root
  Ref<GameObject> keeperRef = keeper;
  ASSERT_TRUE(SceneManager::LoadScene("One"));
  EXPECT_EQ(GameObject::FindInScene("OneThing"), nullptr);  // not before the frame ends
  Step();
  EXPECT_NE(GameObject::FindInScene("OneThing"), nullptr);
  SceneManager::LoadScene("Two");
  Step();
  EXPECT_EQ(GameObject::FindInScene("OneThing"), nullptr);
  EXPECT_NE(GameObject::FindInScene("TwoThing"), nullptr);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(keeper->ChildCount(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

TEST_F(SceneResourcesTest, AsyncLoadHoldsAtNinetyPercentUntilReleased) {
  SceneManager::RegisterBuilder("Big", [] { GameObject::Create("BigThing"); });
  auto op = SceneManager::LoadSceneAsync("Big");
  ASSERT_TRUE(op);
  op->SetAllowSceneActivation(false);
  Step(10);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(GameObject::FindInScene("BigThing"), nullptr);
  op->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.f);
  EXPECT_NE(GameObject::FindInScene("BigThing"), nullptr);
}

TEST_F(SceneResourcesTest, SceneAndLayoutFromResources) {
  Write(root / "Scenes/Shop.json", R"({"objects":[{"name":"Counter","children":[
      {"name":"Sign","rect":{"sizeDelta":[50,20]},"components":[{"type":"Label","text":"Open"}]}]}]})");
  Write(root / "UI/Badge.json", R"({"name":"Badge","components":[{"type":"Label","text":"3"}],
      "children":[{"name":"Dot"},{"name":"Glow","active":false}]})");
  ASSERT_TRUE(SceneManager::LoadScene("Shop"));
  Step();
  GameObject* sign = GameObject::FindInScene("Counter/Sign");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->GetComponent<Label>()->text, "Open");
  ASSERT_NE(sign->rectTransform(), nullptr);
  EXPECT_FLOAT_EQ(sign->rectTransform()->sizeDelta.x, 50);

  GameObject* badge = Resources::InstantiateLayout("UI/Badge", sign);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->Name(), "Badge(Clone)");
  EXPECT_EQ(badge->GetComponent<Label>()->awakeChildren, 2);  // woke with its whole tree built
  EXPECT_FALSE(badge->Find("Glow")->ActiveSelf());
}

TEST_F(SceneResourcesTest, MalformedLayoutsFailCleanly) {
  Write(root / "UI/Broken.json", "{ not json");
  Write(root / "UI/BadTransform.json", R"({"name":"X","transform":{"position":["a","b"]}})");
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  EXPECT_EQ(Resources::InstantiateLayout("UI/Broken"), nullptr);
  EXPECT_EQ(Resources::InstantiateLayout("UI/BadTransform"), nullptr);
  EXPECT_EQ(Resources::InstantiateLayout("UI/Missing"), nullptr);
  Debug::SetHandler(nullptr);
  EXPECT_TRUE(GameObject::Roots().empty());
  EXPECT_TRUE(handler->Contains("not valid JSON"));
}

TEST_F(SceneResourcesTest, ALayerBeyondIntIsMalformedAndAnInRangeOneIsKept) {
  struct Case {
    const char* layer;
    bool builds;
    int expected;
  };
  const Case cases[] = {
      {"5", true, 5},
      {"5.0", true, 5},
      {"-2147483648", true, std::numeric_limits<int>::min()},
      {"2147483647", true, std::numeric_limits<int>::max()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"18446744073709551615", false, 0},
      {"6.1e25", false, 0},
      {"-1e300", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    // A file per case: loaded layouts are cached by path.
    const std::string path = "UI/Layered" + std::to_string(&c - cases);
    Write(root / (path + ".json"), std::string(R"({"name":"L","children":[{"name":"C","layer":)") + c.layer + "}]}");
    GameObject* go = Resources::InstantiateLayout(path);
    EXPECT_EQ(go != nullptr, c.builds);
    if (go) {
      EXPECT_EQ(go->transform()->GetChild(0)->gameObject()->Layer(), c.expected);
      DestroyImmediate(go);
    }
  }
  EXPECT_TRUE(GameObject::Roots().empty());
}

TEST_F(SceneResourcesTest, RootsSearchOrderExtensionsAndPathSafety) {
  Write(root / "Configs/table.json", "built-in");
  Write(downloaded / "Configs/table.json", "downloaded");
  Write(root / "Texts/plain.txt", "plain");
  Write(Application::PersistentDataPath() / "secret.txt", "secret");
  EXPECT_EQ(Resources::LoadText("Configs/table"), "built-in");
  Resources::SetDownloadedRoot(downloaded);
  EXPECT_EQ(Resources::LoadText("Configs/table"), "downloaded");
  Resources::SetSearchOrder(Resources::SearchOrder::BuiltInFirst);
  EXPECT_EQ(Resources::LoadText("Configs/table"), "built-in");
  EXPECT_EQ(Resources::LoadText("Texts/plain"), "plain");
  EXPECT_EQ(Resources::LoadText("Texts/plain.txt"), "plain");
  for (const char* bad : {"../secret", "/etc/passwd", "Configs/../../secret", "a\\b", ""})
    EXPECT_FALSE(Resources::LoadText(bad).has_value()) << bad;
  EXPECT_GT(Resources::CachedCount(), 0u);
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(SceneResourcesTest, ApplicationFactsAreSettableAndRequestsRecorded) {
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(static_cast<int>(Application::InternetReachability()), 0);
  SystemInfo::SetDeviceModel("Phone X");
  EXPECT_EQ(SystemInfo::DeviceModel(), "Phone X");
  Application::OpenURL("https://store.example/app");
  Application::Quit();
  EXPECT_EQ(Application::OpenedUrls().size(), 1u);
  EXPECT_TRUE(Application::QuitRequested());
  World::Reset();
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_TRUE(Application::OpenedUrls().empty());
  EXPECT_EQ(static_cast<int>(Application::InternetReachability()), 2);
}

}  // namespace

namespace {

std::string ReadId(const std::filesystem::path& folder) {
  std::ifstream in(folder / "device_id");
  std::string line;
  std::getline(in, line);
  return line;
}

// One id per data folder: made on first use and kept in the folder, so a
// second installation on the same machine is a second device.
TEST_F(SceneResourcesTest, EachDataFolderIsItsOwnDeviceAndKeepsItsId) {
  const std::filesystem::path a = Application::PersistentDataPath() / "install_a";
  const std::filesystem::path b = Application::PersistentDataPath() / "install_b";
  Application::SetPersistentDataPath(a);
  const std::string first = SystemInfo::DeviceUniqueIdentifier();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(ReadId(a), first);
  Application::SetPersistentDataPath(b);
  const std::string second = SystemInfo::DeviceUniqueIdentifier();
  EXPECT_NE(second, first);
  EXPECT_EQ(ReadId(b), second);
  // The next start of each installation reads its own id back.
  Application::SetPersistentDataPath(a);
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), first);
}

TEST_F(SceneResourcesTest, AKeptIdStaysAndAnUnreadableOneIsReplaced) {
  struct Case {
    const char* kept;
    bool stays;
  };
  const Case cases[] = {{"4f1c0a9e2b7d4c55a3e1f0b2c6d8e9a1\n", true},
                        {"machine-id-of-an-earlier-build", true},
                        {"", false},
                        {"two words\n", false},
                        {"../../etc/passwd", false}};
  int n = 0;
  for (const Case& c : cases) {
    const std::filesystem::path folder = Application::PersistentDataPath() / ("case_" + std::to_string(n++));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "device_id") << c.kept;
    Application::SetPersistentDataPath(folder);
    const std::string id = SystemInfo::DeviceUniqueIdentifier();
    std::string kept = c.kept;
    if (!kept.empty() && kept.back() == '\n') kept.pop_back();
    if (c.stays) EXPECT_EQ(id, kept) << c.kept;
    else EXPECT_NE(id, kept) << c.kept;
    EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_."), std::string::npos);
    EXPECT_EQ(ReadId(folder), id) << c.kept;
    Application::SetPersistentDataPath(folder.parent_path());
  }
}

TEST_F(SceneResourcesTest, APosedDeviceIdWinsOverTheFolder) {
  SystemInfo::SetDeviceUniqueIdentifier("posed-device");
  Application::SetPersistentDataPath(Application::PersistentDataPath() / "elsewhere");
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "posed-device");
  World::Reset();
  EXPECT_NE(SystemInfo::DeviceUniqueIdentifier(), "posed-device");
}

TEST_F(SceneResourcesTest, ATerminationSignalAsksTheFrameLoopToQuit) {
  Application::QuitOnTerminationSignals();
  EXPECT_FALSE(Application::QuitRequested());
  ASSERT_EQ(raise(SIGTERM), 0);
  EXPECT_TRUE(Application::QuitRequested());
  // The loop ends at its next check; no frame runs after the signal.
  int frames = 0;
  World::RunRealtime(60, [&] { return ++frames > 1000; });
  EXPECT_EQ(frames, 0);
  World::Reset();
  EXPECT_FALSE(Application::QuitRequested());
  ASSERT_EQ(raise(SIGINT), 0);
  EXPECT_TRUE(Application::QuitRequested());
  World::Reset();
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
}

}  // namespace
