// The login screen's Facebook button and the "save your progress" window:
// which buttons show, a failed or cancelled sign-in, and where a player goes
// after signing in from them. The login screen is booted the real way,
// without network; the sign-in services are test doubles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoginSceneFixture.h"
#include "account/AccountManager.h"
#include "account/AppleLoginController.h"
#include "account/LoginController.h"
#include "account/SignInServices.h"
#include "app/EventDispatcher.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/helpers/GameHelper.h"
#include "lobby/support/PrivacyModel.h"
#include "platform/Offline.h"
#include "platform/signin/AppleSignIn.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"

namespace login_windows_test {

namespace {

using CorvaneKit::Account::AppleSignIn;
using CorvaneKit::Account::FacebookSignIn;
using CorvaneKit::Account::SignInError;
using CorvaneKit::Account::SignInServices;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;
using Corvane::AppleLoginController;

// A Facebook service whose sign-in ends as the test says.
class ScriptedFacebook final : public FacebookSignIn {
 public:
  // With the default left alone, every Facebook sign-in in a test ends as declined. Resetting it
  // to empty makes Login hand out a user with a token instead.
  std::optional<SignInError> failure = SignInError{1, "declined"};
  int logins = 0;
  // The answer comes before Login returns, with exactly one of the two callback arguments filled.
  // The counter goes up first, so a test can tell one click from a repeated request.
  void Login(Callback callback) override {
    ++logins;
    if (failure) callback(std::nullopt, failure);
    else callback(User{"fb-token", 0}, std::nullopt);
  }
};

// An Apple service for the platform switch and a scripted sign-in.
class ScriptedApple final : public AppleSignIn {
 public:
  bool supported = true;
  // Unlike the Facebook double, this one starts out as a cancel. A test that wants a real failure
  // has to put in another code, because the window treats the cancel code differently.
  std::optional<SignInError> failure = SignInError{CorvaneKit::Account::kSignInCancelledCode, "cancelled"};
  bool IsCurrentPlatformSupported() override { return supported; }
  // No user is ever passed, whatever `failure` holds, so this double can play a cancel or an error
  // but not a successful Apple sign-in.
  void Login(Callback callback) override { callback(std::nullopt, failure); }
};

class LoginWindowsTest : public logintest::LoginSceneFixture {
 protected:
  // The base set-up runs first, and the doubles are in place before a test calls BootToLogin, so
  // the login screen is built against them. The fixture keeps its own shared pointers and can
  // change a double's behaviour while it is installed.
  void SetUp() override {
    LoginSceneFixture::SetUp();
    SignInServices::SetFacebook(facebook);
    SignInServices::SetApple(apple);
  }
  // The services and the platform flag are process-wide. If the flag stayed on after a test that
  // turned it on, a later test that expects no Apple button on the login screen would see one.
  void TearDown() override {
    SignInServices::SetFacebook(nullptr);
    SignInServices::SetApple(nullptr);
    CorvaneKit::SignIn::AppleSignInPlatform::Instance().SetSupported(false);
    LoginSceneFixture::TearDown();
  }

  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  // Looks only at the object's own active flag, not at its parents, and counts a null component as
  // not shown.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
  static NoticeController* OpenNotice() {
    // The manager may still hand back a notice that is closed, so the pointer alone proves
    // nothing; `mIsOpen` has to be set as well.
    auto* notice = Corvane::UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    return notice && notice->mIsOpen ? notice : nullptr;
  }
  static std::string Localized(const char* key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); }

  // GoogleTest builds a new fixture object for each test, so both doubles start with their default
  // results and the login count at 0.
  std::shared_ptr<ScriptedFacebook> facebook = std::make_shared<ScriptedFacebook>();
  std::shared_ptr<ScriptedApple> apple = std::make_shared<ScriptedApple>();
};

// The double declines inside the click, so the failure path has to do three things: open the
// notice with the Facebook text, close the waiting window, and leave the scene alone.
TEST_F(LoginWindowsTest, AFailedFacebookLoginShowsTheNoticeAndStaysOnTheLoginScreen) {
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(Shown(login->FacebookButton()));
  EXPECT_FALSE(Shown(login->AppleLoginButton()));  // Sign in with Apple is not offered on this platform
  login->FacebookButton()->onClick.Invoke();
  Step(30);
  EXPECT_EQ(facebook->logins, 1);
  NoticeController* notice = OpenNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString, Localized("&key.UI_bind_fb_fail_authen_error_text"));
  EXPECT_FALSE(Corvane::WaitingManager::Instance()->IsOpening());
  // The scene is checked again after many more frames, because a wrong scene change would only
  // settle some time after the notice opened.
  Step(120);
  EXPECT_TRUE(Settled(SceneType::Login));
  EXPECT_TRUE(Shown(login->FacebookButton()));
}

// The button follows the Facebook id in the save, and the screen is told to look again by
// LOGIN_STATE_CHANGED, so every change of the id is followed by that event. The second half proves
// that the hiding can be undone without a reboot.
TEST_F(LoginWindowsTest, ABoundFacebookAccountHidesTheFacebookButton) {
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(Shown(login->FacebookButton()));
  Common().FacebookId = "1000100010001";
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("LOGIN_STATE_CHANGED"));
  Step(2);
  EXPECT_FALSE(Shown(login->FacebookButton()));
  Common().FacebookId = "";
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("LOGIN_STATE_CHANGED"));
  Step(2);
  EXPECT_TRUE(Shown(login->FacebookButton()));
}

// The rule behind the table: Facebook shows while no Facebook account is bound, and Apple shows
// while it is supported and not bound. For "Facebook bound" the inputs true, false, true give
// Facebook hidden and Apple shown.
TEST_F(LoginWindowsTest, TheSaveProgressWindowShowsOnlyTheAccountsThatCanStillBeLinked) {
  ASSERT_NE(BootToLogin(), nullptr);
  struct Case {
    const char* name;
    bool facebookBound, appleBound, appleSupported;
    bool facebookShown, appleShown;
  };
  const std::vector<Case> cases = {
      {"nothing bound", false, false, true, true, true},
      {"Facebook bound", true, false, true, false, true},
      {"Apple bound", false, true, true, true, false},
      {"Apple not offered here", false, false, false, true, false},
      {"both bound", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both ids are written in every pass because the rows share one save; an id left out would
    // keep its value from the row before.
    Common().FacebookId = c.facebookBound ? "1000100010001" : "";
    Common().AppleAccountId = c.appleBound ? "apple-7" : "";
    // Support is held in two places, the sign-in service and the platform object. They are set
    // together so that the window gets the same answer from either.
    apple->supported = c.appleSupported;
    CorvaneKit::SignIn::AppleSignInPlatform::Instance().SetSupported(c.appleSupported);
    AppleLoginController* window = AppleLoginController::Open();
    ASSERT_NE(window, nullptr);
    window->InitFromLogin();
    Step(2);
    EXPECT_EQ(Shown(window->_view.FBButtonButton.Get()), c.facebookShown);
    EXPECT_EQ(Shown(window->_view.AppleButtonButton.Get()), c.appleShown);
    // Each row closes its window and checks that it is gone; otherwise the next row could read
    // buttons laid out for the previous one.
    window->CloseStep();
    Step(30);
    EXPECT_FALSE(Corvane::UIManager::Instance()->IsWindowOpen(Corvane::AppleLoginView::kPath));
  }
}

// Of the three rows only offered and not linked shows the button. The click needs a shown button,
// so the state is set back to that case after the table has ended on "not offered here".
TEST_F(LoginWindowsTest, TheAppleButtonShowsWhileAnAppleAccountCanBeLinkedAndOpensTheWindowToLogIn) {
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  struct Case {
    const char* name;
    bool offered, bound, shown;
  };
  const std::vector<Case> cases = {
      {"offered, not linked", true, false, true},
      {"offered, linked", true, true, false},
      {"not offered here", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    apple->supported = c.offered;
    CorvaneKit::SignIn::AppleSignInPlatform::Instance().SetSupported(c.offered);
    Common().AppleAccountId = c.bound ? "apple-7" : "";
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("LOGIN_STATE_CHANGED"));
    Step(2);
    EXPECT_EQ(Shown(login->AppleLoginButton()), c.shown);
  }
  apple->supported = true;
  CorvaneKit::SignIn::AppleSignInPlatform::Instance().SetSupported(true);
  Common().AppleAccountId = "";
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("LOGIN_STATE_CHANGED"));
  Step(2);
  ASSERT_TRUE(Shown(login->AppleLoginButton()));
  login->AppleLoginButton()->onClick.Invoke();
  Step(30);
  auto* window = Corvane::UIManager::Instance()->GetUIWindow<AppleLoginController>(Corvane::AppleLoginView::kPath);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->mIsOpen);
  // The close event reveals the mode the window was opened in, so this tells an opening from the
  // login screen apart from any other.
  EXPECT_EQ(window->_closeEvent, RMBI::BiEventRM9::GAME_EVENT_LOGIN_SAVE_PROGRESS_CLOSE) << "the login mode";
  EXPECT_TRUE(Shown(window->_view.AppleButtonButton.Get()));
}

// The window is opened through the click handler itself, since Apple support is switched on only
// after the boot and no event has told the screen to show its button.
TEST_F(LoginWindowsTest, TheSaveProgressWindowKeepsThePlayerAfterAFailureAndSaysNothingOnACancel) {
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  CorvaneKit::SignIn::AppleSignInPlatform::Instance().SetSupported(true);
  login->OnAppleLoginClick();
  Step(2);
  auto* window = Corvane::UIManager::Instance()->GetUIWindow<AppleLoginController>(Corvane::AppleLoginView::kPath);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->mIsOpen);
  // A cancelled Apple sign-in: the waiting window closes, no notice.
  window->_view.AppleButtonButton->onClick.Invoke();
  Step(5);
  EXPECT_EQ(OpenNotice(), nullptr);
  EXPECT_FALSE(Corvane::WaitingManager::Instance()->IsOpening());
  // A failed Apple sign-in and a failed Facebook sign-in: their notices; the window stays.
  apple->failure = SignInError{1, "denied"};
  // The same button now gets code 1 instead of the cancel code, and that alone turns the silent
  // ending into a notice.
  window->_view.AppleButtonButton->onClick.Invoke();
  Step(5);
  ASSERT_NE(OpenNotice(), nullptr);
  EXPECT_EQ(OpenNotice()->Data.DescString, Localized("&key.UI_Apple_accesstoken_ru_pwchange_text"));
  // The Apple notice is dismissed and given time to close. If it stayed open, the next check for
  // an open notice could be met by this one instead of the Facebook one.
  OpenNotice()->view.OKButton->onClick.Invoke();
  Step(60);
  window->_view.FBButtonButton->onClick.Invoke();
  Step(5);
  ASSERT_NE(OpenNotice(), nullptr);
  EXPECT_EQ(OpenNotice()->Data.DescString, Localized("&key.UI_bind_fb_fail_authen_error_text"));
  EXPECT_TRUE(window->mIsOpen);
  EXPECT_TRUE(Settled(SceneType::Login));
}

// Each row stores the same level progress, so only the guide flag and the argument decide. With
// both false the player goes to Game; either one being true leads to World.
TEST_F(LoginWindowsTest, AfterASignInThePlayerGoesToTheLobbyOnlyOnceTheFirstGuideGroupIsDone) {
  // Level 1011 passed but the first guide group not finished: Play looks at
  // the level, a Facebook or Apple sign-in does not.
  struct Case {
    const char* name;
    bool guideDone, lookAtFirstLevel;
    SceneType want;
  };
  const std::vector<Case> cases = {
      {"sign-in, guide not done", false, false, SceneType::Game},
      {"Play, level passed", false, true, SceneType::World},
      {"sign-in, guide done", true, false, SceneType::World},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest calls SetUp once per test, but each row needs its own boot from the first scene,
    // so the world is reset and SetUp is run again by hand.
    engine::World::Reset();
    SetUp();
    ASSERT_NE(BootToLogin(), nullptr);
    // Progress is written after the boot and before ContinueIntoGame, which picks the scene from
    // it.
    StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().MaxLevel = 1013;
    CommonUtils::LevelPassed(LoginController::kFirstLevelId);
    Corvane::GameHelper::SaveGameGuide(LoginController::kFirstGuideGroup, c.guideDone);
    LoginController::ContinueIntoGame(c.lookAtFirstLevel);
    // Settled also requires the loading scene to be gone, so a state that has switched while the
    // load is still running does not count as arrived.
    ASSERT_TRUE(StepUntil([&] { return Settled(c.want); }));
  }
}

}  // namespace

}  // namespace login_windows_test
