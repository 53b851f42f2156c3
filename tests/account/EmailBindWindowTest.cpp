// The e-mail binding window over a scripted server: asking for a code, linking
// the address with it, unlinking, and the reason the window gives for each
// refusal; and the settings' entries that open it and the "save your
// progress" window in its binding mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account.pb.h"
#include "account/AccountManager.h"
#include "account/AccountWindowsInstall.h"
#include "account/AppleLoginController.h"
#include "account/EmailBindController.h"
#include "account/SignInServices.h"
#include "app/EventDispatcher.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "lobby/settings/SettingsSeams.h"
#include "platform/signin/AppleSignIn.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/ClientSettings.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"

namespace email_bind_window_test {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Corvane::EmailBindController;
using Corvane::UIManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;
using testsupport::ApiCall;
using testsupport::ApiReply;

// Drives the e-mail binding window against a loopback server and checks what was sent, what the
// window says and what the record in StorageCommon holds. The error fields of the fixture choose
// the server's answer for each of the three requests; a test types into the inputs, taps a button
// and reads the outcome once the requests have settled. The last test turns to the settings
// services, which answer from the same record and open the windows. This service lets it offer
// Apple sign-in on any machine.
struct OfferedApple : CorvaneKit::Account::AppleSignIn {
  bool IsCurrentPlatformSupported() override { return true; }
};

class EmailBindWindowTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::ResetForTests();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    testsupport::PointClientAtServer(server.Port(), "secret");
    testsupport::BootLevelServices(0);
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    P::SLogin login;
    login.set_token("token");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
    engine::Preferences::SetString("RunOnce", "True");
    Corvane::InstallAccountWindows();
    // Each of the three handlers reads its error field when the request arrives, so a test can
    // change the answer between two taps. 0 means success; any other value is sent back as the
    // error code.
    server.On("CSendEmailVerify", [this](const ApiCall&) {
      return sendError ? ApiReply::Error(sendError, "refused") : ApiReply::With(P::SSendEmailVerify{});
    });
    server.On("CBindEmailVerify", [this](const ApiCall& call) {
      if (bindError) return ApiReply::Error(bindError, "refused");
      P::SBindEmailVerify reply;
      // Echoes the address asked for, so the linked address can be compared with the typed one.
      reply.set_email(dynamic_cast<const P::CBindEmailVerify&>(*call.message).email());
      return ApiReply::With(reply);
    });
    server.On("CUnbindEmailVerify", [this](const ApiCall&) {
      return unbindError ? ApiReply::Error(unbindError, "refused") : ApiReply::With(P::SUnbindEmailVerify{});
    });
    // Counts the announcements of a changed login state, which the tests expect once for each
    // successful link or unlink and not at all for a refusal.
    EventDispatcher::Instance()->AddEventListener("LOGIN_STATE_CHANGED", [this](BaseEvent&) { ++stateChanges; });
  }
  void TearDown() override {
    // Apple support is switched in two places, the account's service and the sign-in platform.
    // Both outlive the world, so both are put back here.
    CorvaneKit::Account::SignInServices::SetApple(nullptr);
    CorvaneKit::SignIn::AppleSignInPlatform::Instance().SetSupported(false);
    WorldTest::TearDown();
  }

  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  static std::string Text(const char* key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); }
  // Asks for activity in the hierarchy, so an object under a hidden parent counts as hidden, as
  // does a missing one.
  static bool Shown(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  static void Settle() {
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(2, 0);
  }
  // Copies the messages, so the result stays valid whatever the server records later. The cast is
  // to a reference and throws if a message of that name has another type.
  template <class T>
  std::vector<T> Sent(const std::string& name) const {
    std::vector<T> out;
    for (const ApiCall& call : server.Calls())
      if (call.requestName == name) out.push_back(dynamic_cast<const T&>(*call.message));
    return out;
  }
  EmailBindController* OpenWindow() {
    EmailBindController* window = EmailBindController::Open();
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. The
    // callers check the pointer again before they use it.
    EXPECT_NE(window, nullptr);
    Step(30);  // the open animation
    return window;
  }
  static void Tap(engine::Button* button) {
    // Ends only this function when it fails; the calling test goes on.
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    Settle();
  }

  testsupport::LoopbackApiServer server{"secret"};
  int sendError = 0, bindError = 0, unbindError = 0;
  int stateChanges = 0;
};

TEST_F(EmailBindWindowTest, TheCodeGoesToTheTypedAddressAndEachRefusalSaysWhy) {
  EmailBindController* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->_view.MissingPaths().empty());
  EXPECT_TRUE(Shown(w->_view.BindGroup.Get()));
  EXPECT_FALSE(Shown(w->_view.BoundGroup.Get()));

  // The request count is cumulative because one server and one window serve the whole loop: it
  // stays at 0 for the blank input and then rises by one with each case, up to 5.
  struct Case {
    const char* name;
    std::string typed;
    int error;
    std::size_t requests;  // CSendEmailVerify sent so far
    std::string sentAs;    // the address of the last one
    std::string status;
  };
  // Blank input is stopped in the window and sends nothing, but "ann" does go out: the server
  // judges the format. Three error codes have a text of their own, and UNKNOWN_ERROR gets the
  // general one. In the last case the blanks are gone both from the request and from the status.
  const std::vector<Case> cases = {
      {"nothing typed", "   ", 0, 0, "", "Enter your e-mail address first."},
      {"not an address", "ann", P::EMAIL_FORMAT_ERROR, 1, "ann", Text("&key.UI_email_bind_error_format")},
      {"another player's", "bo@example.com", P::EMAIL_ALREADY_BINDED_ERROR, 2, "bo@example.com",
       Text("&key.UI_email_bind_error_taken")},
      {"too many", "ann@example.com", P::EMAIL_COUNT_ERROR, 3, "ann@example.com",
       Text("&key.UI_email_bind_error_count")},
      {"server down", "ann@example.com", P::UNKNOWN_ERROR, 4, "ann@example.com",
       Text("&key.UI_email_bind_error_failed")},
      {"sent, blanks dropped", " ann@example.com ", 0, 5, "ann@example.com",
       "A code is on its way to ann@example.com."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sendError = c.error;
    w->_view.AddressInput->SetText(c.typed);
    Tap(w->_view.SendButton.Get());
    const auto sent = Sent<P::CSendEmailVerify>("CSendEmailVerify");
    ASSERT_EQ(sent.size(), c.requests);
    // The first case has sent nothing, and back() on an empty vector is undefined.
    if (!sent.empty()) {
      EXPECT_EQ(sent.back().email(), c.sentAs);
    }
    EXPECT_EQ(w->Status(), c.status);
    // The waiting display must be closed after a refusal as well, or it would stay over the
    // window.
    EXPECT_FALSE(Corvane::WaitingManager::Instance()->IsOpening());
    EXPECT_TRUE(Shown(w->_view.BindGroup.Get())) << "still unbound";
  }
  // Asking for a code, even successfully, neither fills the record nor announces a change; that
  // takes the code itself.
  EXPECT_EQ(Common().Email(), "");
  EXPECT_EQ(stateChanges, 0);
}

TEST_F(EmailBindWindowTest, TheCodeLinksTheAddressAndUnlinkingFreesIt) {
  EmailBindController* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  w->_view.AddressInput->SetText("ann@example.com");

  // No code typed: nothing is sent.
  Tap(w->_view.BindButton.Get());
  // The address is filled in, so it is the missing code that stops the tap before a request is
  // made.
  EXPECT_EQ(w->Status(), Text("&key.UI_email_bind_need_code"));
  EXPECT_TRUE(Sent<P::CBindEmailVerify>("CBindEmailVerify").empty());

  // A wrong code: the record stays empty and what was typed stays.
  bindError = P::EMAIL_VERIFY_ERROR;
  w->_view.CodeInput->SetText("000000");
  Tap(w->_view.BindButton.Get());
  EXPECT_EQ(w->Status(), Text("&key.UI_email_bind_error_code"));
  EXPECT_EQ(Common().Email(), "");
  // Both inputs keep their text, so the player can correct the code without typing the address
  // again.
  EXPECT_EQ(w->_view.AddressInput->text(), "ann@example.com");
  EXPECT_EQ(w->_view.CodeInput->text(), "000000");
  EXPECT_TRUE(Shown(w->_view.BindGroup.Get()));
  EXPECT_EQ(stateChanges, 0);

  // The right code links it.
  bindError = 0;
  w->_view.CodeInput->SetText("123456");
  Tap(w->_view.BindButton.Get());
  const auto binds = Sent<P::CBindEmailVerify>("CBindEmailVerify");
  // The wrong code and the right one; the tap without a code is not among them.
  ASSERT_EQ(binds.size(), 2u);
  EXPECT_EQ(binds.back().email(), "ann@example.com");
  EXPECT_EQ(binds.back().verify(), "123456");
  EXPECT_EQ(Common().Email(), "ann@example.com");
  EXPECT_EQ(w->Status(), Text("&key.UI_email_bind_done"));
  // The two groups swap: the one for binding gives way to the one that shows the linked address.
  EXPECT_FALSE(Shown(w->_view.BindGroup.Get()));
  ASSERT_TRUE(Shown(w->_view.BoundGroup.Get()));
  EXPECT_EQ(w->_view.AddressText->text(), "Linked to ann@example.com");
  EXPECT_EQ(stateChanges, 1) << "the settings under the window hear of it";
  EXPECT_FALSE(Corvane::WaitingManager::Instance()->IsOpening());

  // A refused unlinking keeps the address.
  unbindError = P::UNKNOWN_ERROR;
  Tap(w->_view.UnbindButton.Get());
  // The record and the shown group change only once the server agrees, so a refusal leaves the
  // address linked and the count of changes at 1.
  EXPECT_EQ(Common().Email(), "ann@example.com");
  EXPECT_EQ(w->Status(), Text("&key.UI_email_bind_error_failed"));
  EXPECT_TRUE(Shown(w->_view.BoundGroup.Get()));
  EXPECT_EQ(stateChanges, 1);

  unbindError = 0;
  Tap(w->_view.UnbindButton.Get());
  // The refused request and the accepted one.
  EXPECT_EQ(Sent<P::CUnbindEmailVerify>("CUnbindEmailVerify").size(), 2u);
  EXPECT_EQ(Common().Email(), "");
  EXPECT_EQ(w->Status(), Text("&key.UI_email_bind_unbound"));
  EXPECT_TRUE(Shown(w->_view.BindGroup.Get()));
  EXPECT_EQ(stateChanges, 2);

  // Reopened bound, the window shows the address at once.
  Common().Email = "bo@example.com";
  // Closes the window and steps past its closing, so that the next OpenWindow has to fill it from
  // the record. The address was written to the record directly, with no request and no event.
  w->CloseStep();
  Step(30);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Corvane::EmailBindView::kPath));
  EmailBindController* again = OpenWindow();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Shown(again->_view.BoundGroup.Get()));
  EXPECT_EQ(again->_view.AddressText->text(), "Linked to bo@example.com");
  // The status of the earlier unlinking must not show up in the reopened window.
  EXPECT_EQ(again->Status(), "");
}

TEST_F(EmailBindWindowTest, TheSettingsEntriesOpenTheEmailWindowAndTheSaveProgressWindowForBinding) {
  Corvane::ISettingsServices& settings = Corvane::SettingsServices::Get();
  // A new record has no address, and the next lines show that the settings read the record at each
  // call.
  EXPECT_FALSE(settings.HasBindEmail());
  Common().Email = "ann@example.com";
  EXPECT_TRUE(settings.HasBindEmail());

  struct Case {
    const char* name;
    std::string facebookId;
    bool appleOffered;
    std::string appleId;
    bool canSave;
  };
  // Progress can be saved as long as an offered account is still unlinked. With "fb-1" linked and
  // no Apple here nothing is left, so the answer is false; offering Apple with an empty id makes
  // it true again; linking "apple-1" as well makes it false.
  const std::vector<Case> cases = {
      {"nothing linked, no Apple here", "", false, "", true},
      {"Facebook linked, no Apple here", "fb-1", false, "", false},
      {"Facebook linked, Apple offered", "fb-1", true, "", true},
      {"both linked", "fb-1", true, "apple-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Common().FacebookId = c.facebookId;
    Common().AppleAccountId = c.appleId;
    // The service and the platform flag below are switched together, so both places give the same
    // answer about Apple in every case.
    CorvaneKit::Account::SignInServices::SetApple(c.appleOffered ? std::make_shared<OfferedApple>() : nullptr);
    CorvaneKit::SignIn::AppleSignInPlatform::Instance().SetSupported(c.appleOffered);
    EXPECT_EQ(settings.CanSaveProgress(), c.canSave);
  }

  ASSERT_TRUE(settings.OpenEmailBinding());
  Step(2, 0);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Corvane::EmailBindView::kPath));

  // The loop ended with both accounts linked, where nothing is left to save to. Clearing the
  // Facebook id gives the window an account to offer, and the check at the end looks for its
  // button.
  Common().FacebookId = "";
  ASSERT_TRUE(settings.OpenSaveProgress());
  Step(30);
  auto* save = UIManager::Instance()->GetUIWindow<Corvane::AppleLoginController>(Corvane::AppleLoginView::kPath);
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->mIsOpen);
  // The close event tells the modes of this window apart, so it shows which one the settings
  // opened.
  EXPECT_EQ(save->_closeEvent, RMBI::BiEventRM9::GAME_EVENT_SETTING_SAVE_PROGRESS_CLOSE) << "the binding mode";
  EXPECT_TRUE(save->_view.FBButtonButton->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace email_bind_window_test
