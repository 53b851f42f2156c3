// Window stack rules of the window manager, driven headless by the frame step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/engine/WorldTest.h"
#include "assets/AssetConfigController.h"
#include "engine/BuildPaths.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "app/AudioManager.h"
#include "sdk/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace ui_manager_test {

using Corvane::UIManager;
using Corvane::UIRoot;
using Corvane::UIWindow;
using Corvane::UIWindowType;

namespace {

// Hook calls of every test window, in order ("Open:Common/A", "Reload:...").
std::vector<std::string>& Journal() {
  // Built on first use and shared by all tests in the process, so SetUp() has to empty it.
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace

// Found by name: the path "Test/Probe" attaches "ProbeController".
class ProbeController : public UIWindow {
 public:
  void PrivateAwake() override {
    ++awakes;
    // The true includes inactive children; the Title node that Layout() writes is inactive and
    // would be missed otherwise.
    if (auto* text = gameObject()->GetComponentInChildren<engine::Text>(true)) textAtAwake = text->text();
    // Keeps the order as it stands during set-up, so that a test can tell whether the manager had
    // already raised it.
    sortingAtAwake = gameObject()->GetComponent<engine::Canvas>()->sortingOrder;
    Journal().push_back("Awake:" + WindowName());
  }
  void OnOpenWindow(const Args& objs) override {
    lastArgs = objs.size();
    Journal().push_back("Open:" + WindowName());
  }
  void OnReloadWindow() override { Journal().push_back("Reload:" + WindowName()); }
  void OnCloseWindow(bool destroy) override {
    // The two prefixes keep a destroying close apart from one that only hides the window and
    // leaves it cached.
    Journal().push_back(std::string(destroy ? "Destroy:" : "Hide:") + WindowName());
  }
  int awakes = 0;
  std::size_t lastArgs = 0;
  std::string textAtAwake;
  int sortingAtAwake = -1;
};
// Lookup by name finds only registered components. The typed Open() helper below names the class
// itself and so works for any layout path.
ENGINE_REGISTER_COMPONENT(ProbeController);

// Gives each test freshly written layouts, a captured log, an empty journal and counters for the
// two world-check hooks. Tests open windows as ProbeController, then compare the journal for the
// order of hook calls and StackNames() for what remains stacked.
class UIManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Journal().clear();
    capture = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(capture);
    root = engine::Application::PersistentDataPath() / "res";
    engine::Resources::SetBuiltInRoot(root);
    // Far taller than 16 by 10 (2340 / 1080 is about 2.17), so the plain layouts are used unless a
    // test changes the size.
    engine::Screen::SetResolution(1080, 2340);
    for (const char* name : {"Common/A", "Common/B", "Common/C", "Common/Pause", "Common/Tip", "Common/Tip2"})
      Layout(std::string("UI/") + name, 5);
    // The hooks capture this fixture, so TearDown() must take them out before it is destroyed.
    UIManager::SetWorldCheckHooks([this] { ++continues; }, [this] { ++breaks; });
    // The angle brackets mark a text that went through the localizer and show the exact key it was
    // given.
    UIRoot::SetTextLocalizer([](const std::string& key) { return "<" + key + ">"; });
  }
  void TearDown() override {
    UIManager::SetWorldCheckHooks(nullptr, nullptr);
    UIRoot::SetTextLocalizer(nullptr);
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  // Writes a minimal window: a canvas with its own sorting order and one inactive Title text. The
  // default text has spaces around it so that trimming can be seen. Writing the same path again
  // replaces the layout.
  void Layout(const std::string& path, int order, const std::string& text = " hello ") {
    const auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"name": "W", "rect": {}, "components": [{"type": "Canvas", "overrideSorting": true, )"
                        << R"("sortingOrder": )" << order << R"(}], "children": [{"name": "Title", "rect": {}, )"
                        << R"("active": false, "components": [{"type": "Text", "text": ")" << text << R"("}]}]})";
  }
  static ProbeController* Open(const std::string& path, UIWindowType type = UIWindowType::Normal,
                               const UIWindow::Args& args = {}) {
    return UIManager::Instance()->OpenWindow<ProbeController>(path, type, args);
  }
  static UIManager& Mgr() { return *UIManager::Instance(); }
  // Lists the stack from bottom to top. An entry whose window object has been destroyed is empty
  // and shows as "<gone>".
  static std::vector<std::string> StackNames() {
    std::vector<std::string> names;
    for (const auto& entry : Mgr().mStackWindows) names.push_back(entry ? entry->WindowName() : "<gone>");
    return names;
  }
  bool Logged(const std::string& part) const {
    for (const auto& e : capture->entries)
      if (e.second.find(part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<testsupport::CapturingLogHandler> capture;
  std::filesystem::path root;
  int continues = 0;
  int breaks = 0;
};

TEST_F(UIManagerTest, NormalOverNonFriendDestroysTopAndReloadsTheOneUnder) {
  Open("Common/A");
  Open("Common/B", UIWindowType::PopupTip);
  Journal().clear();
  auto* c = Open("Common/C");
  ASSERT_NE(c, nullptr);
  // The name is given once the window is cached, after its set-up step.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:", "Destroy:Common/B", "Reload:Common/A",
                                                 "Open:Common/C"}))
      << "the old top closes, the one under it reloads, all before the new window shows";
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Common/A", "Common/C"}));
  EXPECT_EQ(Mgr().GetUIWindow<ProbeController>("Common/B"), nullptr);
  // B was closed by the opening of C, not by a request to go on with the queue, so it counts as a
  // break.
  EXPECT_EQ(breaks, 1);
  // Runs the frame in which B's object really goes, to show that A is not taken along.
  Step();
  EXPECT_TRUE(Mgr().IsWindowOpen("Common/A")) << "windows under the top stay open";
}

TEST_F(UIManagerTest, PauseWindowStaysUnderAnything) {
  // Both windows open as Normal, which would normally close the old top; the pause window is
  // exempt and remains open below A.
  Open("Common/Pause");
  Open("Common/A");
  EXPECT_TRUE(Mgr().IsWindowOpen("Common/Pause"));
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Common/Pause", "Common/A"}));
}

TEST_F(UIManagerTest, ReopeningAStackedTipClosesTheWindowsAboveIt) {
  auto* tip = Open("Common/Tip", UIWindowType::PopupTip);
  Open("Common/A", UIWindowType::PopupTip);
  Open("Common/B", UIWindowType::PopupTip);
  Journal().clear();
  // The cached window is returned rather than a new one: same pointer, still one awake, but
  // OnOpenWindow() runs again with the two new arguments.
  EXPECT_EQ(Open("Common/Tip", UIWindowType::PopupTip, {1, 2}), tip);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Destroy:Common/B", "Destroy:Common/A", "Open:Common/Tip"}))
      << "closed from above while no longer the top: nothing reloads";
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Common/Tip"}));
  EXPECT_EQ(tip->lastArgs, 2u);
  EXPECT_EQ(tip->awakes, 1);
}

TEST_F(UIManagerTest, LobbyQueueContinuesOrBreaksOnEachClose) {
  Open("Common/A", UIWindowType::PopupTip);
  Open("Common/B", UIWindowType::PopupTip);
  // The second argument chooses destroy or hide, the third which hook is called: true raises
  // continues, false raises breaks. A close calls one of them, not both.
  EXPECT_TRUE(Mgr().CloseWindow("Common/B", true, true));
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(breaks, 0);
  EXPECT_TRUE(Mgr().CloseWindow("Common/A", false, false));
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(Mgr().CloseWindow("Common/Nothing", true, true)) << "an unknown name touches nothing";
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(breaks, 1);
}

TEST_F(UIManagerTest, HiddenTopIsReusedAndNonTopCloseWaitsForTheStack) {
  auto* a = Open("Common/A", UIWindowType::PopupTip);
  auto* b = Open("Common/B", UIWindowType::PopupTip);
  Open("Common/C", UIWindowType::PopupTip);
  // B closes while not on top: nothing reloads and it stays stacked.
  Journal().clear();
  // Hidden from the middle of the stack A, B, C: the entry keeps its place, so the size stays 3
  // and C is undisturbed.
  Mgr().CloseWindow("Common/B", false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Hide:Common/B"}));
  EXPECT_EQ(StackNames().size(), 3u);
  // C closes from the top: B, only hidden, becomes the top and is shown again.
  Journal().clear();
  Mgr().CloseWindow("Common/C", true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Destroy:Common/C", "Reload:Common/B"}));
  EXPECT_TRUE(b->mIsOpen);
  // Destroyed while not on top, B becomes a stale entry popped with the top.
  Open("Common/C", UIWindowType::PopupTip);
  // The stack is A, B, C again, but B is now to be destroyed instead of hidden. Its entry stays
  // until C closes; then both are popped and A, the first usable window below, reloads.
  Mgr().CloseWindow("Common/B", true);
  Journal().clear();
  Mgr().CloseWindow("Common/C", true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Destroy:Common/C", "Reload:Common/A"}));
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Common/A"}));
  // A hidden top is kept and reused by the next open.
  Mgr().CloseWindow("Common/A", false);
  EXPECT_FALSE(a->mIsOpen);
  // The same pointer with one awake shows that hiding kept the object and that the open made no
  // second one.
  EXPECT_EQ(Open("Common/A"), a);
  EXPECT_EQ(a->awakes, 1);
  Step();
}

TEST_F(UIManagerTest, FixedAndPopupTypesFollowTheCreationType) {
  Open("Common/A", UIWindowType::Fixed);
  EXPECT_TRUE(StackNames().empty()) << "fixed windows are never stacked";
  EXPECT_TRUE(Mgr().IsWindowOpen("Common/A"));
  Open("Common/Tip", UIWindowType::PopupTip);
  // Only hidden, so the window stays cached together with the type it was created with; the next
  // open as Normal reuses it.
  Mgr().CloseWindow("Common/Tip", false);
  Open("Common/Tip", UIWindowType::Normal);
  EXPECT_TRUE(Mgr().HasAnyPopupWindow()) << "later opens do not change the creation type";
  EXPECT_TRUE(Mgr().IsPopWindowExits());
  // Closes the stacked tip, but leaves A open, because a fixed window is not on the stack.
  Mgr().CloseAllWindows(true);
  EXPECT_FALSE(Mgr().HasAnyPopupWindow());
  EXPECT_TRUE(Mgr().IsWindowOpen("Common/A"));
}

TEST_F(UIManagerTest, CloseAllStopsAtAStackedFixedWindow) {
  Open("Common/B", UIWindowType::PopupTip);
  Open("Common/A", UIWindowType::Fixed);
  // Hiding keeps A cached as Fixed. The next open, as a popup, then puts it on the stack, which a
  // first open as Fixed does not do.
  Mgr().CloseWindow("Common/A", false);
  Open("Common/A", UIWindowType::PopupTip);  // stacked now, created as Fixed
  Open("Common/C", UIWindowType::PopupTip);
  // Closing runs down from the top: C goes, then the fixed A ends the run, so B below it stays
  // open although it is a popup.
  Mgr().CloseAllWindows(true);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Common/B", "Common/A"}));
  EXPECT_TRUE(Mgr().IsWindowOpen("Common/B"));
  EXPECT_FALSE(Mgr().IsWindowOpen("Common/C"));
}

TEST_F(UIManagerTest, SortingOrderRisesByTenPerCreatedWindowAndTextsAreLocalizedFirst) {
  auto* a = Open("Common/A");
  EXPECT_EQ(a->sortingAtAwake, 5) << "texts and PrivateAwake come before the sorting order";
  EXPECT_EQ(a->textAtAwake, "<hello>") << "trimmed, inactive texts included";
  // The authored 5 plus 10 for the first created window. The second gets 5 + 20 = 25 and the third
  // 5 + 30 = 35.
  EXPECT_EQ(a->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, 15);
  Mgr().CloseWindow("Common/A", true);
  auto* b = Open("Common/B");
  EXPECT_EQ(b->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, 25);
  Mgr().CloseWindow("Common/B", false);
  EXPECT_EQ(Open("Common/B")->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, 25)
      << "a reopened window keeps its order";
  // A was destroyed, so this creates it anew and takes the next step, 30. Neither destroying a
  // window nor reopening the hidden B moved the counter.
  EXPECT_EQ(Open("Common/A")->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, 35);
}

TEST_F(UIManagerTest, TabletLayoutIsTriedFirstOnlyOnScreensUpTo16By10) {
  Layout("UI/Common/A_IPAD", 5, "tablet");
  // 1024 / 768 is about 1.33, below 1.6, so the layout with the _IPAD suffix is looked for first.
  engine::Screen::SetResolution(1024, 768);
  EXPECT_EQ(Open("Common/A")->textAtAwake, "<tablet>");
  EXPECT_EQ(UIRoot::Instance()->GetWindowPath("Common/A"), "UI/Common/A_IPAD");
  // Without this the cached tablet window would be reused, and its text from awake would still be
  // "<tablet>".
  Mgr().ClearAllWindows();
  engine::Screen::SetResolution(1080, 2340);
  EXPECT_EQ(Open("Common/A")->textAtAwake, "<hello>");
}

TEST_F(UIManagerTest, BuiltInLayoutsAreFoundWhileTheResourceManagerReadsBundles) {
  // The asset settings come from the shipped resources; bundle mode is turned on in memory.
  const auto settings = root / "Settings" / "AssetConfigController.json";
  std::filesystem::create_directories(settings.parent_path());
  std::filesystem::copy_file(std::filesystem::path(build_paths::ResourcesDir()) / "Settings" / "AssetConfigController.json",
                             settings, std::filesystem::copy_options::overwrite_existing);
  auto* assets = CorvaneKit::Asset::AssetConfigController::Instance();
  ASSERT_NE(assets, nullptr);
  const bool before = assets->UseAssetBundle;
  assets->UseAssetBundle = true;
  // Written only below Export/UI, so the window can open only if that place is searched too.
  Layout("Export/UI/Common/Shipped", 5, "shipped");
  auto* window = Open("Common/Shipped");
  // Put back before the assertion: a failed ASSERT leaves the test at once, and the shared
  // settings object would carry bundle mode into later tests.
  assets->UseAssetBundle = before;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->textAtAwake, "<shipped>");
  EXPECT_EQ(UIRoot::Instance()->GetWindowPath("Common/Shipped"), "Export/UI/Common/Shipped");
}

TEST_F(UIManagerTest, MissingLayoutOrControllerCreatesNothing) {
  EXPECT_EQ(Mgr().OpenWindow("Common/Nothing"), nullptr);
  EXPECT_TRUE(Logged("Create ui fail: Common/Nothing"));
  // The layout exists, but the untyped open builds the controller's name from the last part of the
  // path. The attempt fails and must leave nothing in the cache or on the stack.
  EXPECT_EQ(Mgr().OpenWindow("Common/A"), nullptr) << "no AController is registered";
  EXPECT_TRUE(Mgr().mMemoryWindows.empty());
  EXPECT_TRUE(StackNames().empty());
  Layout("UI/Test/Probe", 0);
  auto* probe = Mgr().OpenWindow("Test/Probe", UIWindowType::PopupTip);
  ASSERT_NE(dynamic_cast<ProbeController*>(probe), nullptr) << "controllers attach by name through the registry";
}

TEST_F(UIManagerTest, ClearAllWindowsEmptiesTheCacheAndStaleEntriesAreOnlyPopped) {
  Open("Common/A", UIWindowType::PopupTip);
  Open("Common/B", UIWindowType::PopupTip);
  Open("Common/C", UIWindowType::PopupTip);
  Mgr().CloseWindow("Common/A", true);  // not the top: stays stacked, stale
  Step();                               // its object is gone now
  Mgr().ClearAllWindows();
  EXPECT_TRUE(Mgr().mMemoryWindows.empty());
  EXPECT_EQ(Journal().back(), "Destroy:Common/C");
  Step();
  // The new window lies on top of the entries left over from the cleared ones. Closing it pops
  // those as well, down to an empty stack.
  Open("Common/Tip", UIWindowType::PopupTip);
  Journal().clear();
  Mgr().CloseWindow("Common/Tip", true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Destroy:Common/Tip"})) << "stale entries are never reloaded";
  EXPECT_TRUE(StackNames().empty());
}

TEST_F(UIManagerTest, CloseSoundPlaysOnlyForAnOpenWindow) {
  // The clips need a file with a length only; LoadAudio() then yields the clip that the checks
  // below look for among the playing sounds.
  for (const char* sound : {"sfx_panel_in", "sfx_panel_out"}) {
    const auto file = root / "Audios" / "Sound" / (std::string(sound) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"length": 0.5})";
  }
  using Sdk = CorvaneKit::Audio::AudioManager;
  auto out = Corvane::AudioManager::LoadAudio(Corvane::AudioManager::AudioType::SOUND, "sfx_panel_out");
  ASSERT_TRUE(out);
  Open("Common/A", UIWindowType::PopupTip);
  Mgr().CloseWindow("Common/A", false);
  EXPECT_TRUE(Sdk::GetSoundAudio(out)) << "closing an open window plays the close sound";
  // Silences the first close, so that a sound found after the second one could only come from that
  // second close.
  Sdk::StopAllSounds();
  Step();
  ASSERT_FALSE(Sdk::GetSoundAudio(out));
  // The window is still cached although hidden, so this close does destroy it, yet without a
  // sound.
  Mgr().CloseWindow("Common/A", true);
  EXPECT_FALSE(Sdk::GetSoundAudio(out)) << "already hidden: no close sound";
}

}  // namespace ui_manager_test
