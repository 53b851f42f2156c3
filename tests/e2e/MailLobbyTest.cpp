// The mailbox end to end in this process, against the loopback game server:
// mail sent from the server's store is listed in the lobby (the letter button
// shows), the mailbox and mail windows are drawn, the mail window's OK claims
// a reward mail and the diamonds arrive once; a second claim gives nothing
// more. A questionnaire opens its https page and is credited once; one whose
// page is not https opens nothing and is not claimed.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "account/AccountManager.h"
#include "account/mail/FBMailBoxController.h"
#include "account/mail/MailController.h"
#include "account/mail/MailModel.h"
#include "config/CommonUtilsTime.h"
#include "config/ConfigSources.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Application.h"
#include "engine/ui/Selectable.h"
#include "game_server/GameServer.h"
#include "lobby/main/MainUIFixture.h"
#include "protocol/mail.proto.h"
#include "net/APIManager.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"
#include "ui/UIServices.h"
#include "ui/views/MainUIView.h"

namespace mail_lobby_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "mail-e2e-secret";
constexpr const char* kGem = "REWARD_gem_name";
constexpr const char* kSurvey = "https://example.org/survey";

class MailLobbyTest : public e2e::LoopbackLobbyFixture {
 protected:
  MailLobbyTest() : LoopbackLobbyFixture("mail", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    MailModel::InstallLobby();
  }

  static void Settle() {
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(3);
  }
  void Send(const std::string& id, P::Mail::MailType type, int gems, const std::string& link = {}) {
    P::Mail mail;
    mail.set_mail_id(id);
    mail.set_mail_type(type);
    mail.mutable_mail_info()->set_title("Title " + id);
    mail.mutable_mail_info()->set_message("A message with a <a href=https://example.org/news>link</a>.");
    mail.set_link(link);
    mail.set_expire(static_cast<uint64_t>(CommonUtils::GetTimeStamp()) + 90'000'000);
    auto* reward = mail.add_rewards();
    reward->set_reward_type(kGem);
    reward->set_reward_value(static_cast<uint32_t>(gems));
    server->Data().PutMail({id, 0, mail.expire(), mail.SerializeAsString()});
  }
  // The mail window's close tween has run and the window is gone.
  static bool MailWindowGone() {
    return StepUntil([] { return !UIManager::Instance()->GetUIWindow<MailController>(MailController::kPath); });
  }
  static int Diamonds() { return DiamondModel::Instance()->DiamondNumber(); }

};

TEST_F(MailLobbyTest, MailSentFromTheServerIsListedDrawnAndClaimedOnce) {
  Send("gift-1", P::Mail::NORMAL, 25);
  Send("survey-1", P::Mail::QUESTIONNAIRE, 10, kSurvey);
  Send("survey-http", P::Mail::QUESTIONNAIRE, 99, "http://example.org/plain");
  features.systemMails = 0;

  // The lobby's arrival asks for the list; the letter button shows for it.
  MainUIController* lobby = OpenMainUI();
  ASSERT_NE(lobby, nullptr);
  // What the lobby's pop-up queue does on arrival (the fixture records the queue itself).
  LobbyFeatureChecks::Features().RequestMailList();
  Settle();
  ASSERT_TRUE(StepUntil([] { return MailModel::Instance()->Mails().size() == 3; })) << "the server's mail is listed";
  Settle();
  EXPECT_TRUE(Shown(lobby->View().LetterButtonTransform)) << "the letter button shows for listed mail";

  lobby->View().LetterButtonButton->Press();
  Step(10);
  auto* box = UIManager::Instance()->GetUIWindow<FBMailBoxController>(FBMailBoxController::kPath);
  ASSERT_NE(box, nullptr) << "the letter button opened no mailbox";
  Settle();
  ASSERT_EQ(box->SystemMailList.size(), 3u);
  EXPECT_EQ(box->SystemMailList.front()->MailId, "gift-1") << "rows in the server's order";
  ExpectDrawn("mailbox", box->gameObject(), {"Mailbox", "Title gift-1", "Title survey-1"}, 6);

  // The row opens the mail window over the mailbox.
  box->SystemMailList.front()->view.ButtonButton1->Press();
  Step(5);
  auto* mail = UIManager::Instance()->GetUIWindow<MailController>(MailController::kPath);
  ASSERT_NE(mail, nullptr);
  EXPECT_TRUE(MailModel::Instance()->GetIsReadStateById("gift-1"));
  ExpectDrawn("mail", mail->gameObject(), {"Title gift-1", "25"}, 6);

  const int before = Diamonds();
  mail->view.ButtonOkButton->Press();
  ASSERT_TRUE(MailWindowGone());
  Settle();
  EXPECT_EQ(Diamonds(), before + 25) << "the claim credits the mail's rewards";
  EXPECT_EQ(MailModel::Instance()->Find("gift-1"), nullptr);
  ASSERT_NE(UIManager::Instance()->GetUIWindow<FBMailBoxController>(FBMailBoxController::kPath), nullptr);
  EXPECT_EQ(box->SystemMailList.size(), 2u) << "the claimed mail's row went";

  // Claimed again (a stale window, a second tap): the server refuses, nothing more arrives.
  MailModel::Instance()->ClaimMail("gift-1");
  Settle();
  EXPECT_EQ(Diamonds(), before + 25);

  // The questionnaire opens its https page and is credited once; it stays listed.
  const std::size_t opened = engine::Application::OpenedUrls().size();
  for (int press = 0; press < 2; ++press) {
    mail = UIManager::Instance()->OpenWindow<MailController>(MailController::kPath, UIWindowType::Normal,
                                                             UIWindow::Args{std::string("survey-1")});
    ASSERT_NE(mail, nullptr);
    Step(3);
    EXPECT_FALSE(mail->view.ButtonOkButton->gameObject()->ActiveSelf());
    mail->view.ButtonGotoButton->Press();
    ASSERT_TRUE(MailWindowGone());
    Settle();
  }
  EXPECT_EQ(Diamonds(), before + 35) << "a questionnaire is credited once";
  ASSERT_GE(engine::Application::OpenedUrls().size(), opened + 1);
  EXPECT_EQ(engine::Application::OpenedUrls()[opened], kSurvey);
  EXPECT_NE(MailModel::Instance()->Find("survey-1"), nullptr);

  // A page that is not https is neither opened nor claimed.
  const std::size_t openedBefore = engine::Application::OpenedUrls().size();
  mail = UIManager::Instance()->OpenWindow<MailController>(MailController::kPath, UIWindowType::Normal,
                                                           UIWindow::Args{std::string("survey-http")});
  ASSERT_NE(mail, nullptr);
  Step(3);
  mail->view.ButtonGotoButton->Press();
  ASSERT_TRUE(MailWindowGone());
  Settle();
  EXPECT_EQ(engine::Application::OpenedUrls().size(), openedBefore);
  EXPECT_EQ(Diamonds(), before + 35);
  const auto& login = CorvaneKit::Account::AccountManager::Instance()->LoginResult();
  ASSERT_TRUE(login.has_value());
  const auto open = server->Data().OpenMails(login->player_id(), CommonUtils::GetTimeStamp());
  ASSERT_EQ(open.size(), 1u) << "the server closed the two claimed mails only";
  EXPECT_EQ(open.front().id, "survey-http");
}

}  // namespace

}  // namespace mail_lobby_test
