// A pop-up window that closes itself on a press outside its panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/Math.h"
#include "support/engine/WorldTest.h"
#include "ui/UIManager.h"
#include "ui/widgets/CloseWithTouchOutside.h"

namespace close_with_touch_outside_test {

// Found by name: the path "Test/TouchTip" attaches "TouchTipController".
class TouchTipController : public CloseWithTouchOutside {
 public:
  void PrivateAwake() override {}
  // The base class asks for the area in which a press keeps the window open. Null means there is
  // no area to test against, and it is returned when `useRect` is off or the panel is absent.
  engine::RectTransform* GetTouchCheckRect() override {
    if (!useRect) return nullptr;
    engine::Transform* panel = transform()->Find("Panel");
    return panel ? panel->gameObject()->rectTransform() : nullptr;
  }
  bool useRect = true;
};
ENGINE_REGISTER_COMPONENT(TouchTipController);

namespace {

using Corvane::UIManager;

// Serves both as the key in the window manager and as the place of the layout file:
// "res/UI/Test/TouchTip.json".
constexpr const char* kPath = "Test/TouchTip";

class CloseWithTouchOutsideTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The layout is made up for this test, so resources are read from a folder in the test's own
    // data path and not from the shipped ones.
    const auto root = engine::Application::PersistentDataPath() / "res";
    engine::Resources::SetBuiltInRoot(root);
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Only the first hook counts its calls; a test reads `continues` to see whether closing the
    // window set it off.
    UIManager::SetWorldCheckHooks([this] { ++continues; }, [] {});
    // A full-screen catcher so that outside presses reach the window, and a 200 x 200 panel in the middle.
    const auto file = root / "UI" / (std::string(kPath) + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before a test opens the window.
    std::ofstream(file) << R"({"name": "TouchTip", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Canvas", "overrideSorting": true}, {"type": "GraphicRaycaster"},
                     {"type": "Image", "color": "#00000080"}],
      "children": [{"name": "Panel", "rect": {"sizeDelta": [200, 200]},
                    "components": [{"type": "Image", "color": "#FFFFFFFF"}]}]})";
  }
  void TearDown() override {
    // The first hook captures this fixture, so it must be gone before the fixture is.
    UIManager::SetWorldCheckHooks(nullptr, nullptr);
    WorldTest::TearDown();
  }
  static TouchTipController* Open() {
    return UIManager::Instance()->OpenWindow<TouchTipController>(kPath, Corvane::UIWindowType::PopupTip);
  }
  static bool IsOpen() { return UIManager::Instance()->IsWindowOpen(kPath); }
  // An injected tap is only handled when a frame runs, hence the step.
  static void Tap(engine::Vector2 at) {
    engine::Input::InjectTap(at);
    Step();
  }
  int continues = 0;
};

TEST_F(CloseWithTouchOutsideTest, APressOnThePanelKeepsItAndOneOutsideClosesAndDestroysIt) {
  TouchTipController* tip = Open();
  ASSERT_NE(tip, nullptr);
  Step();
  // The centre of the 1080 x 1920 screen. The panel reaches 100 units to each side, from 440 to
  // 640 across and from 860 to 1060 up, so this press is inside and (40, 100) is outside.
  Tap({540, 960});
  EXPECT_TRUE(IsOpen());
  Tap({40, 100});
  EXPECT_FALSE(IsOpen());
  // The window counts as closed at once, but its object needs another frame to go away.
  Step();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<TouchTipController>(kPath), nullptr) << "closed with destroy";
  EXPECT_EQ(continues, 0) << "the lobby pop-up queue does not go on";
}

TEST_F(CloseWithTouchOutsideTest, WithoutACheckRectanglePressesAreIgnored) {
  TouchTipController* tip = Open();
  ASSERT_NE(tip, nullptr);
  // The panel is still in the layout; only the rectangle is withheld, so the same outside press
  // that closed the window above has no effect.
  tip->useRect = false;
  Step();
  Tap({40, 100});
  EXPECT_TRUE(IsOpen());
}

}  // namespace

}  // namespace close_with_touch_outside_test
