/*
 * Opens event windows from JSON layouts through the UI manager and checks which layout a class
 * opens, which animation plays, how a close ends, where the input state is kept and how long event
 * listeners live. Each test writes the layout it needs before opening, and varies the controller
 * and the "Root" child to pick the path taken. A closed window can stay cached in the manager, so
 * tests that open several layouts close and destroy the previous window first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ui/UIActivityWindow.h"
#include "app/EventDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ActivityUiTestSupport.h"
#include "ui/UIManager.h"

namespace Corvane {
namespace {

using activitytest::kDay;
using activitytest::kNow;
using Json = nlohmann::json;

class WindowTestEvent : public ActivityEntityBaseModel<WindowTestEvent> {};
class WindowTestConfig : public ActivityBaseConfigManager<WindowTestConfig> {};

// Fixes the event and config types; W is the final window class, handed on to the base.
template <class W>
using EventWindow = UIActivityWindow<WindowTestEvent, WindowTestConfig, W>;

// Declares its own layout.
class TestMainWindow : public EventWindow<TestMainWindow> {
 public:
  ACTIVITY_RES_NAME(TestMainWindow, "TestMain");
  void PrivateAwake() override {}
  int calls = 0;
  void OnPing(BaseEvent&) { ++calls; }
};

// A middle class declares a layout; the final class declares none.
template <class W>
class TestMidWindow : public EventWindow<W> {
 public:
  // The macro is given the middle class, not W, so a final class that inherits the name has no
  // name of its own and realResName() stays empty.
  ACTIVITY_RES_NAME(TestMidWindow, "TestMain");
};
class TestNamelessWindow : public TestMidWindow<TestNamelessWindow> {
 public:
  void PrivateAwake() override {}
};

class UIActivityWindowTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    // resPath is "BaseActivity" + sub type.
    WindowTestEvent::Instance()->SubActivityType = "Test";
  }

  // The window layout: a "Root" child with the given components, and an
  // optional animator controller on the window object.
  void WriteWindow(const Json& rootComponents, const Json& controller = nullptr, const std::string& rootName = "Root",
                   const std::string& file = "TestMain") {
    Json layout{{"name", file},
                {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                {"components", {{{"type", "Canvas"}}, {{"type", "GraphicRaycaster"}}}},
                {"children", Json::array()}};
    // The default controller is JSON null, which leaves the window without an Animator.
    if (!controller.is_null()) layout["components"].push_back({{"type", "Animator"}, {"controller", controller}});
    // An empty root name gives a window without children, so neither the tween nor the input state
    // finds a node.
    if (!rootName.empty())
      layout["children"].push_back({{"name", rootName}, {"rect", {{"sizeDelta", {600, 400}}}}, {"components", rootComponents}});
    WriteResource("UI/BaseActivityTest/" + file, layout);
  }

  // Gives each state a clip of the same name with length 0.5, short enough for Step(60) to play it
  // out.
  static Json Controller(const std::string& name, const std::vector<std::string>& states) {
    Json c{{"name", name}, {"clips", Json::array()}, {"states", Json::array()}};
    for (const auto& s : states) {
      c["clips"].push_back({{"name", s}, {"length", 0.5}});
      c["states"].push_back({{"name", s}});
    }
    return c;
  }

  // Tells whether the manager still holds the window, open or closed. TestMainWindow::Get()
  // differs: it returns null for a window that is closed but cached.
  static bool Cached(const std::string& file = "TestMain") {
    return UIManager::Instance()->Cached("BaseActivityTest/" + file) != nullptr;
  }
};

TEST_F(UIActivityWindowTest, OnlyAClassThatDeclaresItsOwnResNameOpensByIt) {
  WriteWindow(Json::array());
  // The layout file "TestMain" exists at this point, so Open fails for want of an own name and not
  // for want of a layout.
  EXPECT_EQ(TestNamelessWindow::realResName(), std::nullopt);
  EXPECT_EQ(TestNamelessWindow::Open(UIWindowType::Normal), nullptr);
  EXPECT_FALSE(Cached());

  EXPECT_EQ(TestMainWindow::realResName(), "TestMain");
  TestMainWindow* window = TestMainWindow::Open(UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->WindowName(), "BaseActivityTest/TestMain");
  EXPECT_EQ(TestMainWindow::Get(), window);
}

TEST_F(UIActivityWindowTest, TheCommonPopupControllerIsRecognisedInAnyCase) {
  struct Case {
    const char* name;
    bool common;
  };
  // Case does not matter and a "(Clone)" suffix is accepted, but any other addition makes a
  // different name: "COMMON_POPUP(Clone)" matches and "common_popup_big" does not.
  for (const Case c : {Case{"common_popup", true}, Case{"Common_Popup", true}, Case{"COMMON_POPUP(Clone)", true},
                       Case{"common_popup(clone)", true}, Case{"common_popup_big", false}, Case{"TestMain", false},
                       Case{"", false}})
    EXPECT_EQ(activityui::IsCommonPopupController(c.name), c.common) << c.name;
}

TEST_F(UIActivityWindowTest, OpeningPlaysTheCommonOrTheWindowsOwnAppearState) {
  // The controller holds both appear states, so the one that plays shows which name was chosen and
  // not merely which was available.
  WriteWindow(Json::array(), Controller("Common_Popup(Clone)", {"Common_appear", "Common_disappear", "TestMain_appear"}));
  TestMainWindow* window = TestMainWindow::Open(UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsCommonAnimator());
  EXPECT_TRUE(window->animator()->IsInState("Common_appear"));
  // Closes without animation and destroys; the step lets that finish before the next layout is
  // opened.
  TestMainWindow::Close(false, true);
  Step();

  WriteWindow(Json::array(), Controller("TestMainAnimator", {"Common_appear", "TestMain_appear"}), "Root", "TestOwn");
  window = TestMainWindow::Open("TestOwn", UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsCommonAnimator());
  // The file is "TestOwn", yet "TestMain_appear" plays: the state's prefix does not come from the
  // layout file.
  EXPECT_TRUE(window->animator()->IsInState("TestMain_appear"));
}

TEST_F(UIActivityWindowTest, HidingEndsInACloseWithAnimatorTweenOrNeither) {
  // An animator state: closed (and destroyed) when the state has played.
  WriteWindow(Json::array(), Controller("TestMainAnimator", {"TestMain_appear", "TestMain_disappear"}));
  TestMainWindow* window = TestMainWindow::Open(UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  // The first argument asks for animation, the second for destruction. The window stays open while
  // the state plays and is then destroyed although the second argument is false.
  ASSERT_TRUE(TestMainWindow::Close(true, false));
  EXPECT_TRUE(window->animator()->IsInState("TestMain_disappear"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("BaseActivityTest/TestMain"));
  Step(60);
  EXPECT_FALSE(Cached()) << "a close with animation always destroys";
  // Nothing is open any more, so there is nothing to close and the call reports false.
  EXPECT_FALSE(TestMainWindow::Close(true, false));

  // No animator: the "Root" tween, then the close without destroying.
  WriteWindow(Json::array(), nullptr, "Root", "TestTween");
  window = TestMainWindow::Open("TestTween", UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  // Hide starts the tween and returns with the window still open; mIsOpen falls only when the
  // tween has ended.
  window->Hide(true, false);
  EXPECT_TRUE(window->mIsOpen);
  Step(60);
  EXPECT_FALSE(window->mIsOpen);
  EXPECT_TRUE(Cached("TestTween"));

  // Neither animator nor "Root": closed at once.
  TestMainWindow::Close(false, true);
  Step();
  WriteWindow(Json::array(), nullptr, "", "TestBare");
  window = TestMainWindow::Open("TestBare", UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  // Even with animation requested, mIsOpen is false right after the call, because there is nothing
  // to wait for.
  window->Hide(true, true);
  EXPECT_FALSE(window->mIsOpen);
}

TEST_F(UIActivityWindowTest, CloseWithoutAnimationKeepsTheWindowUnlessAskedToDestroy) {
  WriteWindow(Json::array());
  ASSERT_NE(TestMainWindow::Open(UIWindowType::PopupTip), nullptr);
  // Close returns true when it closed an open window; the second call below finds only a cached,
  // closed one and returns false.
  EXPECT_TRUE(TestMainWindow::Close(false, false));
  Step();
  EXPECT_TRUE(Cached());
  EXPECT_EQ(TestMainWindow::Get(), nullptr);
  EXPECT_FALSE(TestMainWindow::Close(false, false));
}

TEST_F(UIActivityWindowTest, InputStateGoesToTheMaskButtonThenTheMaskImageThenACanvasGroup) {
  // A button on the input node.
  WriteWindow(Json{{{"type", "Image"}}, {{"type", "Button"}}});
  TestMainWindow* window = TestMainWindow::Open(UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->inputState());
  // The button comes first in the order of carriers: its interactable flag takes the state, and
  // the image keeps its raycastTarget.
  window->inputState(false);
  EXPECT_FALSE(window->inputMask()->interactable);
  EXPECT_TRUE(window->mask()->raycastTarget) << "the image is left alone while a button takes the state";
  TestMainWindow::Close(false, true);
  Step();

  // Only an image: its raycast flag carries the negated state.
  WriteWindow(Json{{{"type", "Image"}}}, nullptr, "Root", "TestImage");
  window = TestMainWindow::Open("TestImage", UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  // With input off the image catches raycasts (true), and with input on it lets them through
  // (false), so the flag is the opposite of the state read back.
  window->inputState(false);
  EXPECT_TRUE(window->mask()->raycastTarget);
  EXPECT_FALSE(window->inputState());
  window->inputState(true);
  EXPECT_FALSE(window->mask()->raycastTarget);
  TestMainWindow::Close(false, true);
  Step();

  // Nothing on an upper-case "ROOT": a canvas group is added.
  WriteWindow(Json::array(), nullptr, "ROOT", "TestUpper");
  window = TestMainWindow::Open("TestUpper", UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  // The node is found under "ROOT" as well as under "Root".
  ASSERT_NE(window->inputNode(), nullptr);
  window->inputState(false);
  ASSERT_NE(window->canvasGroup(), nullptr);
  EXPECT_FALSE(window->canvasGroup()->blocksRaycasts);
  EXPECT_FALSE(window->inputState());
}

TEST_F(UIActivityWindowTest, ListenersAreRecordedOncePerNameAndGoWithTheClose) {
  WriteWindow(Json::array());
  TestMainWindow* window = TestMainWindow::Open(UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  window->AddListener("TEST_PING", window, &TestMainWindow::OnPing);
  // The second call with the same name is dropped, so one dispatch below raises the count to 1 and
  // not to 2.
  window->AddListener("TEST_PING", window, &TestMainWindow::OnPing);
  window->AddListener("", window, &TestMainWindow::OnPing);
  window->AddListener("TEST_MISSING", EventListener(std::function<void(BaseEvent&)>{}));
  EXPECT_FALSE(EventDispatcher::Instance()->DispatchEventImmediate(std::make_shared<BaseEvent>("TEST_MISSING")))
      << "a missing listener is not registered";
  // No listener was recorded under this name; removing it must leave the TEST_PING listener in
  // place.
  window->RemoveListener("TEST_OTHER", window, &TestMainWindow::OnPing);
  EventDispatcher::Instance()->DispatchEventImmediate(std::make_shared<BaseEvent>("TEST_PING"));
  EXPECT_EQ(window->calls, 1);

  // This dispatch is checked only after a step, unlike the immediate ones above, so the count
  // moves from 1 to 2 once the step has run.
  TestMainWindow::Dispatch("TEST_PING");
  Step();
  EXPECT_EQ(window->calls, 2);

  // Closing without destroying keeps the object alive, so its counter can still be read. The
  // dispatch then finds no listener, which shows that the close itself removed it.
  TestMainWindow::Close(false, false);
  EXPECT_FALSE(EventDispatcher::Instance()->DispatchEventImmediate(std::make_shared<BaseEvent>("TEST_PING")));
  EXPECT_EQ(window->calls, 2);
}

}  // namespace
}  // namespace Corvane
