// The Halloween 2021 decoration scene's main window on the engine's frame
// step: its binding of the shipped layout (the sale button bound in place)
// and its buttons, the right column on a notched screen (and the battle pass
// window's, on the same path), the diamond counter counting up by the event,
// the energy counter's texts and the sale button's times.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/halloween2021/Halloween2021HubPopups.h"
#include "activity/halloween2021/Halloween2021MainViews.h"
#include "activity/halloween2021/Halloween2021MainWindow.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "activity/halloween2021/Halloween2021Sale.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EconomyClock.h"
#include "economy/currency/EnergyModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "sdk/DeviceHelper.h"
#include "sdk/Utils.h"
#include "ui/UIManager.h"

namespace halloween2021mainwindowtest {
namespace {

using namespace halloween2021test;
using Main = Halloween2021MainUIController;
using engine::ScreenOrientation;

// Two clocks drive these tests. clockMs feeds the economy code and so the energy countdowns, while
// now, which comes from the base fixture, decides whether the sale is running. clockMs moves only
// where a test adds to it, so a countdown can be compared to the exact second.
class Halloween2021MainWindowTest : public Halloween2021Fixture {
 protected:
  void SetUp() override {
    Halloween2021Fixture::SetUp();
    // The lambda reads clockMs at each call, so a test that later adds to the field moves the
    // clock without setting it again.
    Economy::SetClock([this] { return clockMs; });
    // The orientation is static state of the engine, so it is set here for each test and an
    // earlier test's landscape cannot leak in. Portrait is one of the orientations that shift the
    // right column on a notched screen.
    engine::Screen::SetOrientation(ScreenOrientation::Portrait);
    PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
    // The listener counts every such event, both those a window sends itself and those the
    // Orientation helper dispatches. Expected counts have to include both.
    orientationEvents = EventDispatcher::Instance()->AddEventListener("SCREEN_ORIENTATION_CHANGED",
                                                                      [this](BaseEvent&) { ++orientationSeen; });
  }
  void TearDown() override {
    // The dispatcher is a singleton that outlives the test, and the callback writes to a field of
    // this object. Left registered, it would run on a destroyed fixture.
    EventDispatcher::Instance()->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", orientationEvents);
    Halloween2021Fixture::TearDown();
  }

  // Opens the window and runs one frame, so the work of the opening frame is done before a test
  // looks at the window.
  static Main* OpenMain() {
    Main* w = Main::Open(false);
    Step();
    return w;
  }
  // Counts 60 frames to the second. Adding 0.5 before the cast rounds to the nearest frame, since
  // the cast alone cuts off: 1.05 s gives 63.5 and so 63 frames.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // The event carries no orientation, so the screen has to be changed before it is dispatched: a
  // handler that asks the screen must find the new value.
  static void Orientation(ScreenOrientation o) {
    engine::Screen::SetOrientation(o);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
    Step();
  }
  static engine::Vector2 SalePos(Main* w) { return w->View().Halloween2021SaleButtonView.RectTransform->anchoredPosition; }
  // Looks the holder up by path on each call. The result is used at once, so the path has to exist
  // in the layout.
  static engine::Vector2 HolderPos(Main* w) {
    return w->gameObject()->Find(Main::kPassHolder)->rectTransform()->anchoredPosition;
  }
  // The suffixed field is the diamonds' text and the plain one in EnergyText is the energy's. Both
  // nodes have the same name in the layout, and the binding test pins down which field is which.
  static std::string DiamondText(Main* w) { return w->View().__QuantityTextTextMesh_632f92f5->text(); }
  static std::string EnergyText(Main* w) { return w->View().__QuantityTextTextMesh->text(); }
  // A reference that is not bound counts as not shown, and so does a node whose own flag is on but
  // whose parent is inactive.
  static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->ActiveInHierarchy(); }
  // Sets the count in the model. The countdown test dispatches the EnergyChangedEvent for the
  // window itself.
  static void Energy(int n) {
    EnergyModel::Instance()->SetEnergy(n, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL));
  }
  // Builds the expected countdown text from milliseconds. The division drops the part of a second,
  // so 6'999 ms counts as 6 s.
  static std::string Clock(int64_t ms) {
    return CorvaneKit::Utils::GetTimeString("%mm:%ss", static_cast<int32_t>(ms / 1000));
  }

  // The sale button and the pass holder as the shipped layout places them.
  static constexpr engine::Vector2 kSaleLaidOut{0, 120};
  static constexpr engine::Vector2 kHolderLaidOut{0, -100};

  // In milliseconds. Tests move time on by adding to it, such as 7'000 for seven seconds.
  int64_t clockMs = 1'700'000'000'000;
  int orientationSeen = 0;
  EventListenerToken orientationEvents = 0;
};

// Binds a bare copy of the layout first, to look at the binding without a window around it, then
// checks that the real window ends up bound in the same way.
TEST_F(Halloween2021MainWindowTest, TheBindingFindsEveryChildOfTheShippedLayoutAndKeepsTheSaleButtonInPlace) {
  engine::GameObject* root = engine::Resources::InstantiateLayout(Halloween2021MainUIView::AssetPath);
  ASSERT_NE(root, nullptr);
  // Moves the root off the origin, so that the reset done by the binding can be seen. At the
  // origin the check for x = 0 would pass without any reset.
  root->transform()->SetLocalPosition({7, 9, 0});
  engine::GameObject* saleNode = root->Find("RightGroup/Halloween2021SaleButton");
  ASSERT_NE(saleNode, nullptr);
  // Copied before the binding runs, because FindChildren is the call that might move the node.
  const engine::Vector3 saleAt = saleNode->transform()->LocalPosition();

  Halloween2021MainUIView view;
  EXPECT_TRUE(view.FindChildren(root->transform()));
  EXPECT_EQ(view.MissingPaths(), std::vector<std::string>{});
  // The nested sale view keeps a list of its own, so an empty list in the outer view says nothing
  // about the sale button's children.
  EXPECT_EQ(view.Halloween2021SaleButtonView.MissingPaths(), std::vector<std::string>{});
  EXPECT_FLOAT_EQ(root->transform()->LocalPosition().x, 0) << "the window's root is reset";
  EXPECT_FLOAT_EQ(saleNode->transform()->LocalPosition().x, saleAt.x);
  EXPECT_FLOAT_EQ(saleNode->transform()->LocalPosition().y, saleAt.y) << "the sale button is not";

  // Children of the same name: the later one carries the suffix.
  struct Case {
    engine::Transform* field;
    const char* path;
  };
  // Compares the nodes themselves. A field bound to the wrong one of two children with the same
  // name would not be reported as missing, so only a comparison with the node at the full path
  // finds the mix-up.
  const std::vector<Case> cases = {
      {view.PlusButtonButton->transform(), "TopGroup/CurrencyGroup/Energy/PlusButton"},
      {view.PlusButtonButton_d5af6459->transform(), "TopGroup/CurrencyGroup/Diamonds/PlusButton"},
      {view.__QuantityTextTextMesh->transform(), "TopGroup/CurrencyGroup/Energy/__QuantityText"},
      {view.__QuantityTextTextMesh_632f92f5->transform(), "TopGroup/CurrencyGroup/Diamonds/__QuantityText"},
      {view.__FlyEnergyPointTransform.Get(), "TopGroup/CurrencyGroup/Energy/CurrencyIcon/__FlyEnergyPoint"},
      {view.__FlyEnergyPointTransform_b02b0f64.Get(), "FlyCurrencyGroup/CurrencyGroup/Energy/CurrencyIcon/__FlyEnergyPoint"},
      {view.__FlyDiamondPointTransform_6015f11d.Get(),
       "FlyCurrencyGroup/CurrencyGroup/Diamonds/CurrencyIcon/__FlyDiamondPoint"},
      {view.__TimerTextTransform.Get(), "TopGroup/Timer/__TimerText"},
      {view.Halloween2021SaleButtonView.__TimerTextTransform.Get(),
       "RightGroup/Halloween2021SaleButton/Root/TimerGroup/__TimerText"},
      {view.Halloween2021SaleButtonView.RootButton->transform(), "RightGroup/Halloween2021SaleButton/Root"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.field, root->Find(c.path)->transform()) << c.path;

  // The window binds through the same binding.
  Main* w = OpenMain();
  ASSERT_NE(w, nullptr);
  // The copy made above still exists with the same child names, so this checks that the window's
  // view is bound to the window's own object.
  EXPECT_EQ(w->View().gameObject.Get(), w->gameObject());
  EXPECT_EQ(w->View().MissingPaths(), std::vector<std::string>{});
}

// The windows are opened one after another and none is closed in between. Checking that each is
// still absent just before its press shows that this press opened it, and not an earlier one.
TEST_F(Halloween2021MainWindowTest, TheBoundButtonsOpenTheirWindows) {
  Main* w = OpenMain();
  // The pass button is reached through this transform while the table below is built, so a null
  // has to stop the test here.
  ASSERT_NE(w->BattlePassTr(), nullptr);
  struct Case {
    const char* what;
    engine::Button* button;
    // A callable, because the window type is a template argument of the lookup and differs from
    // case to case.
    std::function<bool()> opened;
  };
  const std::vector<Case> cases = {
      {"help", w->View().HelpButtonButton.Get(),
       [] { return UIManager::Instance()->GetUIWindow<Halloween2021HelpController>() != nullptr; }},
      {"sale", w->View().Halloween2021SaleButtonView.RootButton.Get(),
       [] { return UIManager::Instance()->GetUIWindow<Halloween2021SaleController>() != nullptr; }},
      {"battle pass", w->BattlePassTr()->gameObject()->Find("Root")->GetComponent<engine::Button>(),
       [] { return UIManager::Instance()->GetUIWindow<Halloween2021BattlePassMainUIController>() != nullptr; }},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.what;
    EXPECT_FALSE(c.opened()) << c.what;
    c.button->Press();
    Step();
    EXPECT_TRUE(c.opened()) << c.what;
  }
}

TEST_F(Halloween2021MainWindowTest, TheCurrencyBarHidesWhileThePassIsOpenAndComesBackWhenItCloses) {
  Main* w = OpenMain();
  engine::GameObject* bar = w->gameObject()->Find("TopGroup/CurrencyGroup");
  ASSERT_NE(bar, nullptr);
  Step();
  // Reads the bar's own flag, so the result does not depend on whether one of its parents is
  // active.
  EXPECT_TRUE(bar->ActiveSelf());
  ASSERT_NE(w->BattlePassTr(), nullptr);
  w->BattlePassTr()->gameObject()->Find("Root")->GetComponent<engine::Button>()->Press();
  // Gives the pass a frame to open and the main window another to react to it.
  Step(2);
  auto* pass = UIManager::Instance()->GetUIWindow<Halloween2021BattlePassMainUIController>();
  ASSERT_NE(pass, nullptr);
  EXPECT_FALSE(bar->ActiveSelf()) << "hidden under the pass";
  pass->OnCloseClick();
  // Sixty frames leave time for the closing to finish. After this the pass is only looked up again
  // and the old pointer is not used, since its window may be gone.
  Step(60);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Halloween2021BattlePassMainUIController>(), nullptr);
  EXPECT_TRUE(bar->ActiveSelf()) << "back once the pass is gone";
}

// Follows the sale button and the pass holder through a series of orientations, then through
// switching the window off and on. The x values are measured from the laid-out place, and the y
// values must stay as they were.
TEST_F(Halloween2021MainWindowTest, OnANotchedScreenTheRightColumnShifts60ButInLandscapeRightAndOnlyWhileEnabled) {
  // Set before the window opens, because the layout event expected from the opening frame is sent
  // only on such a screen.
  CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(true);
  Main* w = OpenMain();
  Step();
  // The test has dispatched nothing so far, so the one event counted here came from the window.
  EXPECT_EQ(orientationSeen, 1) << "one layout event at the end of the opening frame";
  const engine::Vector2 sale = SalePos(w);
  EXPECT_FLOAT_EQ(sale.x, kSaleLaidOut.x + Main::kOrientationShift);
  EXPECT_FLOAT_EQ(sale.y, kSaleLaidOut.y);
  EXPECT_FLOAT_EQ(HolderPos(w).x, kHolderLaidOut.x + Main::kOrientationShift);
  EXPECT_FLOAT_EQ(HolderPos(w).y, kHolderLaidOut.y);
  ASSERT_NE(w->BattlePassTr(), nullptr) << "the pass button exists: the holder keeps its own place";

  struct Case {
    ScreenOrientation orientation;
    // The offset from the laid-out place, not from the place the previous case left.
    float dx;
  };
  // Shifted and unshifted orientations alternate, so a shift that was added to the current
  // position would show up. From the opening on, x has to read 60, 0, 60, 0, 60 from the laid-out
  // place and never 120.
  for (const Case& c : {Case{ScreenOrientation::LandscapeRight, 0}, Case{ScreenOrientation::LandscapeLeft, 60},
                        Case{ScreenOrientation::LandscapeRight, 0}, Case{ScreenOrientation::PortraitUpsideDown, 60}}) {
    Orientation(c.orientation);
    EXPECT_FLOAT_EQ(SalePos(w).x, kSaleLaidOut.x + c.dx) << static_cast<int>(c.orientation);
    EXPECT_FLOAT_EQ(SalePos(w).y, kSaleLaidOut.y) << static_cast<int>(c.orientation);
    EXPECT_FLOAT_EQ(HolderPos(w).x, kHolderLaidOut.x + c.dx) << static_cast<int>(c.orientation);
    EXPECT_FLOAT_EQ(HolderPos(w).y, kHolderLaidOut.y) << static_cast<int>(c.orientation);
  }

  // Disabled, the window no longer hears the orientation.
  w->gameObject()->SetActive(false);
  // Taken after the window is switched off. One more event is then the test's own dispatch, and
  // the second is the one the window sends when it is switched on again.
  const int seen = orientationSeen;
  Orientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(orientationSeen, seen + 1);
  // Still at 60 from the last case of the loop, although the screen is now in landscape right.
  EXPECT_FLOAT_EQ(SalePos(w).x, kSaleLaidOut.x + 60);
  // Enabled again, it lays out once more at the end of that frame.
  w->gameObject()->SetActive(true);
  Step(2);
  EXPECT_EQ(orientationSeen, seen + 2);
  // The screen stayed in landscape right while the window was off, so the layout on enabling
  // catches up with the missed change and goes back to the laid-out place.
  EXPECT_FLOAT_EQ(SalePos(w).x, kSaleLaidOut.x);
  EXPECT_FLOAT_EQ(HolderPos(w).x, kHolderLaidOut.x);
}

// The notch flag is not set here. The later dispatch does reach the listeners, so unchanged
// positions mean that the window ignores the event on such a device.
TEST_F(Halloween2021MainWindowTest, OnOtherDevicesTheOrientationMovesNothing) {
  Main* w = OpenMain();
  Step(2);
  EXPECT_EQ(orientationSeen, 0) << "no layout event";
  // Landscape left is used because it would shift the column by 60 on a notched screen.
  Orientation(ScreenOrientation::LandscapeLeft);
  EXPECT_FLOAT_EQ(SalePos(w).x, kSaleLaidOut.x);
  EXPECT_FLOAT_EQ(HolderPos(w).x, kHolderLaidOut.x);
}

TEST_F(Halloween2021MainWindowTest, ThePassWindowFollowsTheOrientationOnTheSamePath) {
  using Pass = Halloween2021BattlePassMainUIController;
  // Landscape right is the orientation without a shift. Opening in it makes the position read
  // below the laid-out one; opened in portrait, that starting value would already contain the
  // shift.
  engine::Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(true);
  Pass* w = Pass::Open(false);
  ASSERT_NE(w, nullptr);
  Step(2);
  EXPECT_EQ(orientationSeen, 1) << "one layout event at the end of the opening frame";
  engine::Transform* front = w->gameObject()->Find("Root/Halloween2021BattlePassMainUIFrontCell")->transform();
  const engine::Vector3 laidOut = front->LocalPosition();
  Orientation(ScreenOrientation::Portrait);
  EXPECT_FLOAT_EQ(front->LocalPosition().x, laidOut.x + Pass::kNotchShift);
  EXPECT_FLOAT_EQ(front->LocalPosition().y, laidOut.y);
  Orientation(ScreenOrientation::LandscapeRight);
  EXPECT_FLOAT_EQ(front->LocalPosition().x, laidOut.x);
}

// Sends the event without touching the model, so the text has to take its target and its duration
// from the event.
TEST_F(Halloween2021MainWindowTest, GainedDiamondsPlayTheClipAndCountUpOverTheEventsDuration) {
  Main* w = OpenMain();
  const int start = DiamondModel::Instance()->DiamondNumber();
  ASSERT_EQ(DiamondText(w), std::to_string(start));
  // The arguments are the new total and the change. The text has to end on the total, start + 60.
  auto e = std::make_shared<DiamondChangeEvent>(start + 60, 60);
  e->NumberAnimationDuration = 0.5f;
  EventDispatcher::Instance()->DispatchEvent(e);
  Step();
  EXPECT_TRUE(w->AnimatorDiamond()->IsInState("Currency_GetDiamond"));
  // With the step above this is 16 frames, about 0.27 s of the 0.5 s. The bounds are strict on
  // both sides but name no exact value, so the test does not depend on the curve of the count. The
  // 21 frames after it bring the total to 37, about 0.62 s, past the end.
  Seconds(0.25);
  const int mid = std::stoi(DiamondText(w));
  EXPECT_GT(mid, start);
  EXPECT_LT(mid, start + 60) << "still counting half-way";
  Seconds(0.35);
  EXPECT_EQ(DiamondText(w), std::to_string(start + 60));
}

TEST_F(Halloween2021MainWindowTest, ADiamondChangeWithoutDurationShowsAtOnceAndOnlyAGainPlaysTheClip) {
  struct Case {
    int changed;
    bool clip;
  };
  // Each case opens a new window and closes it at the end. The gain leaves the animator in the
  // clip, and in a shared window the cases after it could find that state.
  for (const Case& c : {Case{25, true}, Case{0, false}, Case{-40, false}}) {
    Main* w = OpenMain();
    // The totals are 1025, 1000 and 960. They come from the event alone, and the text must show
    // them whatever the model holds.
    const int shown = 1000 + c.changed;
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<DiamondChangeEvent>(shown, c.changed));
    Step();
    EXPECT_EQ(DiamondText(w), std::to_string(shown)) << c.changed;
    EXPECT_EQ(w->AnimatorDiamond()->IsInState("Currency_GetDiamond"), c.clip) << c.changed;
    w->CloseWindowWithinUIMgr(true);
    Step();
  }
}

TEST_F(Halloween2021MainWindowTest, ADiamondEventOfAnotherKindIsLoggedAndChangesNothing) {
  Main* w = OpenMain();
  const std::string before = DiamondText(w);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // The log handler is shared by the whole process, so the old one is kept and put back right
  // after the frame, before any check can fail.
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  // Has the name the window listens for but is a plain BaseEvent. It reaches the window's handler,
  // which has to check the type before reading a total from it.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("DIAMOND_CHANGED"));
  Step();
  engine::Debug::SetHandler(saved);
  EXPECT_TRUE(log->Contains("TopUI RefreshDiamondNumChanged Event invalid, baseEvent is DIAMOND_CHANGED"));
  EXPECT_EQ(DiamondText(w), before);
  EXPECT_FALSE(w->AnimatorDiamond()->IsInState("Currency_GetDiamond"));
}

TEST_F(Halloween2021MainWindowTest, TheEnergyTextShowsTheCountOrCountsDownEveryFrame) {
  // Set before the window opens, so the first text already has to show this count.
  Energy(3);
  Main* w = OpenMain();
  EXPECT_EQ(EnergyText(w), "3/" + std::to_string(EnergyModel::Instance()->MaxEnergy()));
  EXPECT_FALSE(Shown(w->View().__InfiniteTransform));

  // Empty: the refill countdown, rewritten on every frame (not once a second).
  Energy(0);
  // Starts the refill at the current clock time, so the time left is read from the model at the
  // very start of the period.
  EnergyModel::Instance()->StorageAutoAddEnergyTime(clockMs);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<EnergyChangedEvent>(false, 0, -3));
  Step();
  const int64_t period = EnergyModel::Instance()->LeftAutoAddEnergyTime();
  // The clock moves on by seven seconds below, so the period has to be longer than that for a
  // countdown to remain.
  ASSERT_GT(period, 10'000);
  EXPECT_EQ(EnergyText(w), Clock(period));
  // No event follows and only one frame runs, so the new text can come only from a rewrite in that
  // frame.
  clockMs += 7'000;
  Step();
  EXPECT_EQ(EnergyText(w), Clock(period - 7'000));

  // Unlimited: the time left, with the infinity mark.
  EnergyModel::Instance()->SetEnergyUnlimitedTimeDirectly(125'000);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<EnergyChangedEvent>(true, 0, 0));
  Step();
  EXPECT_EQ(EnergyText(w), "02:05");
  EXPECT_TRUE(Shown(w->View().__InfiniteTransform));
  clockMs += 5'000;
  Step();
  EXPECT_EQ(EnergyText(w), "02:00");
}

TEST_F(Halloween2021MainWindowTest, TheSaleButtonShowsItsTimeLeftAndGoesWithinASecondOfTheSaleEnding) {
  Main* w = OpenMain();
  const auto& sale = w->View().Halloween2021SaleButtonView;
  ASSERT_TRUE(Shown(w->View().Halloween2021SaleButtonTransform));
  EXPECT_EQ(sale.__TimerTextTextMesh->text(), M().SalePacagteLeftTime());
  // Two empty texts would also be equal, so the comparison above needs this check beside it.
  EXPECT_FALSE(sale.__TimerTextTextMesh->text().empty());
  now = kStart + 3'600'001;  // past the sale's window of the event configuration
  // 63 frames, a little over a second, so a check made once a second has run at least once.
  Seconds(1.05);
  EXPECT_FALSE(Shown(w->View().Halloween2021SaleButtonTransform));
  // Puts the time back into the sale. The button has to return, so the check of the sale must go
  // on while the button itself is hidden.
  now = kStart + 10;
  Seconds(1.05);
  EXPECT_TRUE(Shown(w->View().Halloween2021SaleButtonTransform));
}

}  // namespace
}  // namespace halloween2021mainwindowtest
