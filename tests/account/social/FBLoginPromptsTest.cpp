// The Facebook binding prompts: which style each opener shows and what it
// reports, and what the later, Facebook and Apple buttons leave behind.
#include "account/social/FBLoginPrompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InviteFixture.h"
#include "account/AccountManager.h"
#include "account/social/FBModel.h"
#include "account/social/InviteInstall.h"
#include "app/EventDispatcher.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/settings/SettingsSeams.h"
#include "ui/NoticeController.h"
#include "ui/WaitingController.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"

namespace invitetest {
namespace {

using namespace Corvane;

// Opens the binding prompts and presses their buttons against fake Facebook and Apple services,
// then checks windows, reported events, flags and account state. Open sets the server switch and
// goes through the same opener as the game; the fake services answer with whatever error or user
// the test stored in them beforehand. SetUp also listens for requests to remove a lobby button,
// which is how a test sees that a successful binding took the button away. Event counts add up
// within a test, so later checks expect the running total.
class FBLoginPromptsTest : public InviteFixture {
 protected:
  void SetUp() override {
    InviteFixture::SetUp();
    EventDispatcher::Instance()->AddEventListener(RemoveButtonFromActivityListEvent::kName, [this](BaseEvent& e) {
      // The listener is given the base event type; the cast yields null for another type, which is
      // then ignored.
      if (auto* removed = dynamic_cast<RemoveButtonFromActivityListEvent*>(&e)) removedButtons.push_back(removed->ButtonType);
    });
  }
  // The switch must be set before the opener runs, because the opener picks the window style from
  // it: false gives the first style, true the second.
  static FBLoginPromptBase* Open(bool second, const std::string& source = "lobby") {
    ClientMgr::Instance()->FacebookDescIsOpen = second;
    FBLoginPromptBase* prompt = OpenFacebookBindingPrompt(source);
    Step(2);
    return prompt;
  }
  // Returns null both when there is no notice window and when the one found is closed, so a null
  // result means that no notice is showing.
  static NoticeController* Notice() {
    auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    return notice && notice->mIsOpen ? notice : nullptr;
  }
  std::vector<int> removedButtons;
};

TEST_F(FBLoginPromptsTest, TheServerSwitchPicksTheStyleAndEveryOpenerReportsItsSourceOnce) {
  struct Case {
    bool second;
    const char* source;
    const char* path;
  };
  const std::vector<Case> cases = {{false, "lobby", FBLoginPromptBase::kFirstPath},
                                   {true, "lobby", FBLoginPromptBase::kSecondPath},
                                   {false, "invite", FBLoginPromptBase::kFirstPath},
                                   {true, "level", FBLoginPromptBase::kSecondPath}};
  std::size_t pops = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + std::string(" from ") + c.source);
    FBLoginPromptBase* prompt = Open(c.second, c.source);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->WindowName(), c.path);
    EXPECT_EQ(dynamic_cast<FBLoginSecondController*>(prompt) != nullptr, c.second);
    EXPECT_TRUE(IsOpen(c.path));
    const auto sent = EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_POP);
    // The running total must rise by exactly one per opening, from 1 to 4 over the four cases, so
    // a prompt that reported twice would fail here.
    ASSERT_EQ(sent.size(), ++pops);
    EXPECT_EQ(sent.back().data1, c.source);
    EXPECT_TRUE(sent.back().isAuto);
    // Two cases share each path, so the window is closed to make the next case open a fresh one
    // and report again.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }

  // The main menu opens the path itself with the source as the argument.
  UIManager::Instance()->OpenWindow(FBLoginPromptBase::kFirstPath, UIWindowType::Normal,
                                    UIWindow::Args{std::string("lobby")});
  Step();
  // Expects a fifth event: opening by path must report the pop just as the opener function does.
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_POP).size(), pops + 1);
}

TEST_F(FBLoginPromptsTest, TheSettingsAndLobbyOpenersReachThePromptThroughTheInstalledServices) {
  // The settings and lobby code reach the prompts through service tables, which this call fills
  // in, so it must come before either table is used.
  InstallInviteServices();
  ASSERT_TRUE(SettingsServices::Get().OpenFacebookLoginPrompt(true, "settings"));
  Step(2);
  auto* prompt = UIManager::Instance()->GetUIWindow<FBLoginSecondController>(FBLoginPromptBase::kSecondPath);
  ASSERT_NE(prompt, nullptr);
  // The first argument of the settings opener selects the second style, and from there the prompt
  // has to open as a popup tip.
  EXPECT_EQ(prompt->m_WindowType, UIWindowType::PopupTip);
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_POP).back().data1, "settings");
  UIManager::Instance()->CloseAllWindows(true);
  Step();

  LobbyButtonServices::SideButtons().OpenFacebookLogin(false, "lobby");
  Step(2);
  EXPECT_TRUE(IsOpen(FBLoginPromptBase::kFirstPath));
  // Two openings have happened in this test, one from the settings and one from the lobby, with
  // one event for each.
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_POP).size(), 2u);
}

TEST_F(FBLoginPromptsTest, LaterClosesThePromptAndClearsTheFirstOfferFlag) {
  FBLoginPromptBase* prompt = Open(false);
  ASSERT_NE(prompt, nullptr);
  // Set after the prompt has opened, so the check at the end can credit the clearing to the button
  // and not to the opening.
  FBModel::Instance()->IsFirstBindPop = true;
  Tap(prompt, "FBLoginFirst/LaterButton");
  Step(30);  // the closing tween
  EXPECT_FALSE(IsOpen(FBLoginPromptBase::kFirstPath));
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_LATER).size(), 1u);
  EXPECT_FALSE(FBModel::Instance()->IsFirstBindPop);
}

TEST_F(FBLoginPromptsTest, AFailedFacebookBindingKeepsThePromptAndShowsTheNotice) {
  // The fake service returns this error on the next login, so it has to be in place before the
  // button is pressed.
  facebook->error = SignInError{1, "the service could not be reached"};
  FBLoginPromptBase* prompt = Open(true);
  ASSERT_NE(prompt, nullptr);
  FBModel::Instance()->IsFirstBindPop = true;
  Tap(prompt, "FBLoginFirst/FirstButton");
  Step(2);
  EXPECT_EQ(facebook->logins, 1);
  EXPECT_TRUE(IsOpen(FBLoginPromptBase::kSecondPath)) << "the prompt stays for another try";
  EXPECT_FALSE(CorvaneKit::Account::AccountManager::Instance()->HasBindFacebook());
  // A waiting overlay left open after the failure would block the prompt that is meant to stay
  // usable.
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  EXPECT_FALSE(FBModel::Instance()->IsFirstBindPop);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->Data.DescString, "Facebook sign-in failed. Please try again.");
  const auto bind = EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_BIND);
  ASSERT_EQ(bind.size(), 1u);
  EXPECT_EQ(bind[0].data1, "popup");
  const auto fail = EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_FAIL);
  ASSERT_EQ(fail.size(), 1u);
  EXPECT_EQ(fail[0].data1, "UNKNOWN");
  EXPECT_EQ(fail[0].status, "False");
  // A failed binding must leave the lobby button in place, as the player still needs a way back to
  // the prompt.
  EXPECT_TRUE(removedButtons.empty());

  // The prompt asks for no cancel answer, so a cancelled sign-in is a failure too: the prompt stays.
  facebook->error = SignInError{CorvaneKit::Account::kSignInCancelledCode, "cancelled"};
  Tap(prompt, "FBLoginFirst/FirstButton");
  Step(2);
  EXPECT_TRUE(IsOpen(FBLoginPromptBase::kSecondPath));
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  // One failure from the error above and one from the cancel; a cancel is reported in the same
  // way.
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_FAIL).size(), 2u);
  EXPECT_TRUE(removedButtons.empty());
}

TEST_F(FBLoginPromptsTest, WithFacebookBoundTheButtonSucceedsAtOnceAndTakesTheLobbyButtonAway) {
  // Set before opening, because the labels checked below depend on whether an account is already
  // bound.
  Common().FacebookId = "10001";
  auto* prompt = dynamic_cast<FBLoginSecondController*>(Open(true));
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(Shown(prompt->second.FBLoginNode.Get()));
  EXPECT_FALSE(Shown(prompt->second.FBUNLogin.Get()));
  Tap(prompt, "FBLoginFirst/FirstButton");
  Step(2);
  EXPECT_EQ(facebook->logins, 0) << "no sign-in when already bound";
  EXPECT_FALSE(IsOpen(FBLoginPromptBase::kSecondPath));
  // Comparing the whole list also proves that the removal was sent once and for no other button.
  EXPECT_EQ(removedButtons, (std::vector<int>{217}));
  EXPECT_TRUE(EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_FAIL).empty());
  EXPECT_EQ(Notice(), nullptr);
}

// Counterpart of the bound case: with no Facebook id stored, the two label nodes swap their
// visibility.
TEST_F(FBLoginPromptsTest, TheUnboundSecondStyleShowsTheConnectLabel) {
  auto* prompt = dynamic_cast<FBLoginSecondController*>(Open(true));
  ASSERT_NE(prompt, nullptr);
  EXPECT_FALSE(Shown(prompt->second.FBLoginNode.Get()));
  EXPECT_TRUE(Shown(prompt->second.FBUNLogin.Get()));
}

TEST_F(FBLoginPromptsTest, TheAppleButtonDoesNothingWhenBoundAndACancelOnlyReportsTheFailure) {
  // A stored Apple id marks the account as bound. The press must then stop before the login, the
  // waiting overlay and the start event.
  Common().AppleAccountId = "apple-1";
  FBLoginPromptBase* prompt = Open(true);
  ASSERT_NE(prompt, nullptr);
  Tap(prompt, "FBLoginFirst/AppleButton");
  EXPECT_EQ(apple->logins, 0);
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  EXPECT_TRUE(EventsOf(BiEventRM9::GAME_EVENT_LOGIN_APPLE_START).empty());

  // Clearing the id makes the account unbound again while the same prompt stays open, so the
  // button has to check the binding at the time of the press.
  Common().AppleAccountId = "";
  apple->error = SignInError{CorvaneKit::Account::kSignInCancelledCode, "cancelled"};
  Tap(prompt, "FBLoginFirst/AppleButton");
  Step(2);
  EXPECT_EQ(apple->logins, 1);
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_LOGIN_APPLE_START).size(), 1u);
  const auto failed = EventsOf(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].data1, "login");
  // This is where a cancel differs from a failure: both send the failure event, but the notice is
  // kept for real errors.
  EXPECT_EQ(Notice(), nullptr) << "a cancel shows no notice";
  EXPECT_TRUE(IsOpen(FBLoginPromptBase::kSecondPath));

  // A failure also shows the notice; the prompt stays and nothing is bound.
  apple->error = SignInError{1, "no Apple account"};
  Tap(prompt, "FBLoginFirst/AppleButton");
  Step(2);
  // The total covers the earlier cancel and this failure.
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE).size(), 2u);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->Data.DescString,
            "Signing in with Apple did not work. Please check your Apple account and try again.");
  EXPECT_TRUE(IsOpen(FBLoginPromptBase::kSecondPath));
  EXPECT_FALSE(CorvaneKit::Account::AccountManager::Instance()->HasBindApple());
  // No finish event may appear after any of the three presses, since none of them led to a
  // binding.
  EXPECT_TRUE(EventsOf(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FINISH).empty());
}

TEST_F(FBLoginPromptsTest, ASuccessfulAppleBindingBeforeTheFirstGuideStartsTheFirstLevel) {
  namespace P = CorvaneKit::Network::API::Protocol;
  using testsupport::ApiCall;
  using testsupport::ApiReply;
  testsupport::LoopbackApiServer& s = StartServer();
  // The id in this reply is what makes the account count as bound; HasBindApple is checked once
  // the exchange is over.
  s.On("CBindApple", [](const ApiCall&) {
    P::SBindApple reply;
    reply.set_apple_account_id("apple-7");
    return ApiReply::With(reply);
  });
  s.On("CGetProfile", [](const ApiCall&) { return ApiReply::With(P::SGetProfile()); });
  // Sends the uploaded profile back as the stored one. If the message is of another type, the
  // reply carries an unset profile.
  s.On("CUpdateProfile", [](const ApiCall& call) {
    P::SUpdateProfile reply;
    if (auto* update = dynamic_cast<const P::CUpdateProfile*>(call.message.get())) *reply.mutable_profile() = update->profile();
    return ApiReply::With(reply);
  });
  // Must be set before the press, and here the name still means the fake service: further down, a
  // local list called apple hides it.
  apple->user = AppleSignIn::User{"apple-id-token", "apple-code"};
  FBLoginPromptBase* prompt = Open(true);
  ASSERT_NE(prompt, nullptr);
  Tap(prompt, "FBLoginFirst/AppleButton");
  // The binding takes several requests that follow one another, so a single round of settling may
  // not carry it through to the end.
  for (int i = 0; i < 5; ++i) Settle();
  Step(3);
  EXPECT_TRUE(CorvaneKit::Account::AccountManager::Instance()->HasBindApple());
  EXPECT_FALSE(IsOpen(FBLoginPromptBase::kSecondPath));
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  // Start, then the loading start and the finish, in that order.
  std::vector<BiEventRM9::GameEventType> apple;
  // Keeps just the four event types that matter, in the order they were sent, so unrelated events
  // in between cannot upset the comparison. The failure type is included so that a stray failure
  // would show up in the list.
  for (auto type : EventTypes())
    if (type == BiEventRM9::GAME_EVENT_LOGIN_APPLE_START || type == BiEventRM9::GAME_EVENT_ENTER_GAME_LOADING_START ||
        type == BiEventRM9::GAME_EVENT_LOGIN_APPLE_FINISH || type == BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE)
      apple.push_back(type);
  EXPECT_EQ(apple, (std::vector<BiEventRM9::GameEventType>{BiEventRM9::GAME_EVENT_LOGIN_APPLE_START,
                                                            BiEventRM9::GAME_EVENT_ENTER_GAME_LOADING_START,
                                                            BiEventRM9::GAME_EVENT_LOGIN_APPLE_FINISH}));
  // Exactly one scene load may be recorded; a second entry would mean that the level was started
  // twice.
  ASSERT_EQ(loadingEntries.size(), 1u);
  const ObjectArray& entry = loadingEntries[0];
  // The size is asserted before the two entries are read by index: the scene comes first and the
  // level parameters second.
  ASSERT_EQ(entry.size(), 2u);
  EXPECT_EQ(std::any_cast<SceneType>(entry[0]), SceneType::Game);
  // any_cast throws if the stored type differs, so this line checks the type of the parameter as
  // well as the level number, 1011.
  EXPECT_EQ(std::any_cast<EnterGameParm>(entry[1]).LevelID, 1011);
}

}  // namespace
}  // namespace invitetest
