// The boot's connection of the window services: localized window texts, the
// effect layer above every window, and guarded clicks through the UI root.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "app/CommonUtilsUiRoot.h"
#include "app/GameTextUtils.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/input/EventSystem.h"
#include "engine/Application.h"
#include "engine/Transform.h"
#include "support/engine/WorldTest.h"
#include "ui/UIRoot.h"
#include "ui/UIManager.h"
#include "ui/UIServices.h"
#include "ui/widgets/LabelWidgets.h"

namespace ui_services_test {

namespace {

using Corvane::UIRoot;

// The tests connect the window services to the UI root, then check them through UIRoot,
// GameTextUtils, CommonUtils and UIManager. SetUp points the resources at the build's resource
// folder before it calls ConnectUiServices, and TearDown takes the text services out again because
// they are static. Frames advance only through World::Step, so work put off to the end of a frame,
// such as a guarded click, shows only after a step.
class UIServicesTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    Corvane::ConnectUiServices();
  }
  void TearDown() override {
    // The localizer, the localization and the tips dictionary are static and outlive a test. Left
    // in place, they would still answer lookups in the next test of the same process.
    UIRoot::SetTextLocalizer(nullptr);
    Corvane::GameTextUtils::SetLocalization({});
    Corvane::GameTextUtils::localTipsDict.clear();
    WorldTest::TearDown();
  }
};

TEST_F(UIServicesTest, EveryWindowTextIsLookedUpAsAKey) {
  // A term no table holds shows its key, a held one its text, with or without
  // the prefix; a text that is no key stays as written.
  EXPECT_EQ(UIRoot::LocalizePlainText("  &key.UI_no_such_text "), "UI_no_such_text");
  // The blanks around the text and the "&key." prefix are dropped before the lookup: "
  // &key.UI_button_ok " becomes "UI_button_ok", whose text is "OK".
  EXPECT_EQ(UIRoot::LocalizePlainText("  &key.UI_button_ok "), "OK");
  EXPECT_EQ(UIRoot::LocalizePlainText("UI_button_ok"), "OK");
  EXPECT_EQ(UIRoot::LocalizePlainText("Play"), "Play");
}

TEST_F(UIServicesTest, TheLoadingTipsComeFromTheCurrentLanguage) {
  // Each draw is one of the language's twelve tips, never empty and never a key.
  for (int draw = 0; draw < 20; ++draw) {
    const std::string tip = Corvane::GameTextUtils::GetRandomTip();
    EXPECT_FALSE(tip.empty());
    // A term without a text comes back as its own key, so a tip missing from the tables would show
    // up here as a string containing "UI_tips_text".
    EXPECT_EQ(tip.find("UI_tips_text"), std::string::npos) << tip;
  }
}

TEST_F(UIServicesTest, TheEffectLayersSortAboveEveryWindow) {
  engine::GameObject* root = UIRoot::Instance()->gameObject();
  for (const char* path : {"Canvas/UIEffect", "Canvas/UIEffect1"}) {
    engine::GameObject* layer = root->Find(path);
    ASSERT_NE(layer, nullptr) << path;
    auto* canvas = layer->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr) << path;
    // A nested canvas sorts by its own sortingOrder only while overrideSorting is on; without it
    // the number compared next would have no effect.
    EXPECT_TRUE(canvas->overrideSorting);
    // The margin is strict: with a root order of 0 the layer needs at least 10001.
    EXPECT_GT(canvas->sortingOrder, UIRoot::Instance()->CanvasOrder() + 10 * 1000) << path;
  }
}

TEST_F(UIServicesTest, AGuardedClickRaisesTheRootsShieldUntilTheNextFrame) {
  engine::GameObject* go = engine::GameObject::Create("Button");
  auto* button = go->AddComponent<engine::Button>();
  int runs = 0;
  bool shieldUpDuringAction = false;
  // The action itself reads the shield, as its state during the run can't be told from outside
  // once the step has returned. The captures are references to locals, so the button must not be
  // clicked after the test body ends.
  CommonUtils::AddClickListener(button, [&] {
    ++runs;
    shieldUpDuringAction = UIRoot::Instance()->Shield.Get()->ActiveSelf();
  });
  // The click comes in a frame's update, as the event system delivers it.
  struct Clicker : engine::Behaviour {
    engine::Button* button = nullptr;
    int* runs = nullptr;
    // -1 means not clicked yet. The click stores a count of 0 or more, which also stops Update
    // from clicking again in the later frames and raising the run count.
    int runsAtClick = -1;
    void Update() override {
      if (runsAtClick >= 0) return;
      button->onClick.Invoke();
      // Read right after Invoke, still inside Update: 0 shows that the listener has only put the
      // action off.
      runsAtClick = *runs;
    }
  };
  auto* clicker = go->AddComponent<Clicker>();
  clicker->button = button;
  clicker->runs = &runs;
  // One step holds both halves: Update invokes the click, and the action has run by the time Step
  // returns.
  engine::World::Step(1.0 / 60);
  EXPECT_EQ(clicker->runsAtClick, 0) << "the action waits for the end of the click's frame";
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(shieldUpDuringAction);
  // The shield may still be up when the click's frame ends. After two more frames it must be down,
  // and the action must not have run a second time.
  engine::World::Step(1.0 / 60);
  engine::World::Step(1.0 / 60);
  EXPECT_FALSE(UIRoot::Instance()->Shield.Get()->ActiveSelf());
  EXPECT_EQ(runs, 1);
}

TEST_F(UIServicesTest, WhileTheShieldIsUpEveryTouchLandsOnItInsteadOfTheWindowBeneath) {
  engine::Screen::SetResolution(400, 300);
  UIRoot* root = UIRoot::Instance();
  // A window under the root, sorted as the windows are, filling the screen.
  engine::GameObject* window = engine::GameObject::Create("Window", root->mRoot.Get(), true);
  auto* rect = window->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* canvas = window->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = root->CanvasOrder();
  // A touch needs both components: the raycaster makes the canvas take part in the raycast, and
  // the image is the graphic that can be hit.
  window->AddComponent<engine::GraphicRaycaster>();
  window->AddComponent<engine::Image>();
  engine::World::Step(1.0 / 60);
  // The front hit is the one that receives the touch. An empty list gives null, which fails the
  // comparison instead of reading a missing element.
  auto topHit = [](engine::Vector2 at) {
    auto hits = engine::EventSystem::RaycastAll(at);
    return hits.empty() ? nullptr : hits.front().gameObject;
  };
  // The middle of the 400x300 screen and two points 2 pixels in from opposite corners, so a shield
  // that covers only part of the screen is noticed.
  const engine::Vector2 points[] = {{200, 150}, {2, 2}, {398, 298}};
  // The window must be on top first; otherwise the second loop would not show that the shield is
  // what takes the touches away.
  for (engine::Vector2 at : points) {
    EXPECT_EQ(topHit(at), window) << at.x << "," << at.y;
  }
  root->Shield.Get()->SetActive(true);
  engine::World::Step(1.0 / 60);
  for (engine::Vector2 at : points) {
    EXPECT_EQ(topHit(at), root->Shield.Get()) << at.x << "," << at.y;
  }
  root->Shield.Get()->SetActive(false);
}

TEST_F(UIServicesTest, HidingTheLoadingCoverResetsItsBar) {
  engine::GameObject* cover = UIRoot::Instance()->mUILoading.Get();
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(cover->GetComponent<SliderZero>(), nullptr) << "the cover's layout places the bar reset";
  auto* bar = cover->transform()->Find("Slider")->gameObject()->GetComponent<engine::Slider>();
  ASSERT_NE(bar, nullptr);
  Corvane::UIManager::Instance()->ShowLoading();
  engine::World::Step(1.0 / 60);
  // The bar is moved off zero while the cover is shown, so the 0 read below can come only from
  // HideLoading, which resets it without waiting for a frame.
  bar->SetValue(0.6f);
  Corvane::UIManager::Instance()->HideLoading();
  EXPECT_EQ(bar->Value(), 0);
  EXPECT_NE(cover->transform()->Find("Slider/loadingtips")->gameObject()->GetComponent<BMFontScale>(), nullptr);
}

}  // namespace

}  // namespace ui_services_test
