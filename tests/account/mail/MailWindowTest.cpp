// The mail window and the mailbox window over a scripted server: what the
// mail window shows and which of its buttons claims, the time left, the
// questionnaire's address, and the mailbox's rows, order and marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/mail/FBMailBoxController.h"
#include "assets/ResourcesManager.h"
#include "account/mail/MailController.h"
#include "account/mail/MailFixture.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/LinkImageText.h"
#include "sdk/Ciphers.h"
#include "sdk/NetworkFileIOManager.h"
#include "support/platform/LoopbackFileServer.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace mailtest {
namespace {

using Corvane::FBMailBoxController;
using Corvane::MailController;
using Corvane::UIManager;
using Corvane::UIWindow;
using Corvane::UIWindowType;

// Opens the mail window and the mailbox window through the UI manager, presses their buttons and
// checks what they show, what was claimed and what the model still lists. The windows find their
// mails in the model, so a test first serves a list and fetches it, then opens a window with a
// mail id or a tab as its argument. A press needs some steps for the window to act and close, and
// Settle for the server's reply. Setup fixes the language to English and the network to reachable,
// which the expected texts, links and claims depend on.
class MailWindowTest : public MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // The first argument names the mail to show. Two steps run before the window is handed back, so
  // callers see it after its first frames; they check the pointer themselves.
  static MailController* OpenMail(const UIWindow::Args& args) {
    auto* window = UIManager::Instance()->OpenWindow<MailController>(MailController::kPath, UIWindowType::PopupTip, args);
    Step(2);
    return window;
  }
  // A missing element counts as hidden, so a check for "not active" also passes when the layout
  // lacks it.
  static bool Active(const engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
  static bool Active(const engine::GameObject* go) { return go && go->ActiveSelf(); }
  std::size_t Claims() {
    // The list of claims is shared with the scripted server's side, so it is read under the
    // fixture's lock.
    std::lock_guard guard(lock);
    return claimed.size();
  }
};

TEST_F(MailWindowTest, TheTimeLeftShowsDaysAndHoursAboveADayElseHoursAndMinutes) {
  const std::string prefix = Corvane::UIRoot::LocalizePlainText("&key.UI_common_expired_time");
  const std::string d = Corvane::UIRoot::LocalizePlainText("&key.UI_common_time_d");
  const std::string h = Corvane::UIRoot::LocalizePlainText("&key.UI_common_time_h");
  // The values are milliseconds. 90,000,000 is 25 hours, so 1 day 1 hour; 3,599,000 is 59 min 59 s
  // and its seconds are dropped. Exactly one day still uses the clock form, "24:00", since the day
  // form starts above it. Zero shows "00:00", but a negative value gives an empty text without the
  // prefix.
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {90'000'000, prefix + "1" + d + "1" + h},
      {3'599'000, prefix + "00:59"},
      {86'400'000, prefix + "24:00"},
      {3 * 86'400'000LL + 5 * 3'600'000LL + 59'000, prefix + "3" + d + "5" + h},
      {0, prefix + "00:00"},
      {-1, ""},
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(MailController::RemainingTimeText(left), text) << left;
}

TEST_F(MailWindowTest, AMailShowsThreeOfItsRewardsAndOkClaimsOnlyMailsWithRewardsOrAnnouncements) {
  std::vector<std::pair<std::string, int>> five;
  // The amounts run from 1 to 5, so a slot's number tells which reward it shows and the sum, 15,
  // tells whether all were granted.
  for (int i = 1; i <= 5; ++i) five.push_back({kGem, i});
  ServeList({MakeMail("five", P::Mail::NORMAL, five), MakeMail("empty", P::Mail::NORMAL),
             MakeMail("news", P::Mail::ANNOUNCEMENT)});
  FetchList();
  const int before = Diamonds();

  MailController* window = OpenMail({std::string("five")});
  ASSERT_NE(window, nullptr);
  for (const auto& slot : window->view.slots) EXPECT_TRUE(Active(slot.Item.Get()));
  // The third slot shows the third reward, so the slots follow the mail's order.
  EXPECT_EQ(window->view.slots[2].Number->GetText(), "3");
  EXPECT_TRUE(Active(window->view.ButtonOkButton.Get()));
  EXPECT_FALSE(Active(window->view.ButtonGotoButton.Get()));
  EXPECT_EQ(window->view.TextMailContent->PlainText(), "message of five");
  EXPECT_FALSE(Active(window->view.DeleteTimeText.Get())) << "no expiry, no time left";
  window->view.ButtonOkButton->Press();
  Step(3);
  Settle();
  // Three slots are shown but the claim pays 1 + 2 + 3 + 4 + 5 = 15: the window's limit must not
  // reach the claim.
  EXPECT_EQ(Diamonds(), before + 15) << "all five are granted";

  window = OpenMail({std::string("empty")});
  ASSERT_NE(window, nullptr);
  for (const auto& slot : window->view.slots) EXPECT_FALSE(Active(slot.Item.Get()));
  window->view.ButtonOkButton->Press();
  Step(3);
  Settle();
  // The count is still the one from "five".
  EXPECT_EQ(Claims(), 1u) << "a normal mail without rewards is not claimed";
  EXPECT_NE(M().Find("empty"), nullptr);

  window = OpenMail({std::string("news")});
  window->view.ButtonOkButton->Press();
  Step(3);
  Settle();
  EXPECT_EQ(Claims(), 2u) << "an announcement is claimed without rewards";
  EXPECT_EQ(M().Find("news"), nullptr);
}

TEST_F(MailWindowTest, OfflineTheButtonsClaimNothingAndTheWindowCloses) {
  ServeList({MakeMail("gift", P::Mail::NORMAL, {{kGem, 5}})});
  FetchList();
  // The network goes away after the fetch, because the list had to arrive first for the window to
  // have a mail.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  MailController* window = OpenMail({std::string("gift")});
  ASSERT_NE(window, nullptr);
  window->view.ButtonOkButton->Press();
  Step(5);
  EXPECT_EQ(Claims(), 0u);
  // Offline, the press still closes the window, and the mail stays listed for a later claim.
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<MailController>(MailController::kPath), nullptr);
  EXPECT_NE(M().Find("gift"), nullptr);
}

TEST_F(MailWindowTest, TheQuestionnaireAddressFallsBackToTheLinkAndOnlyHttpsOpens) {
  struct Case {
    const char* name;
    std::string localeLink, link;
    std::string opened;  // empty: nothing opened and nothing claimed
  };
  // localeLink is stored as the entry for "en", the language set up for the tests. An empty entry
  // counts as absent here, so the mail's general link is tried next. The scheme is checked on
  // whichever address results.
  const std::vector<Case> cases = {
      {"the player's language", "https://example.org/en", "https://example.org/any", "https://example.org/en"},
      {"an empty entry falls back", "", "https://example.org/any", "https://example.org/any"},
      {"no address at all", "", "", ""},
      {"not https", "", "http://example.org/plain", ""},
      {"another scheme", "javascript:alert(1)", "", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A claimed questionnaire stays in the list, so each case gets its own id and starts with an
    // unclaimed mail.
    const std::string id = "q" + std::to_string(n++);
    P::Mail mail = MakeMail(id, P::Mail::QUESTIONNAIRE, {{kGem, 1}});
    mail.set_link(c.link);
    (*mail.mutable_locale_links())["en"] = c.localeLink;
    ServeList({mail});
    FetchList();
    // Opened addresses and claims add up over the cases, so each case compares with the counts
    // taken before its press.
    const std::size_t urls = engine::Application::OpenedUrls().size();
    const std::size_t claims = Claims();
    MailController* window = OpenMail({id});
    ASSERT_NE(window, nullptr);
    // A questionnaire has the goto button and the close button in place of OK.
    EXPECT_FALSE(Active(window->view.ButtonOkButton.Get()));
    EXPECT_TRUE(Active(window->view.CloseButton.Get()));
    window->view.ButtonGotoButton->Press();
    Step(3);
    Settle();
    // A refused address must not claim either, or the reward would be paid for a questionnaire
    // that was not opened.
    if (c.opened.empty()) {
      EXPECT_EQ(engine::Application::OpenedUrls().size(), urls);
      EXPECT_EQ(Claims(), claims);
    } else {
      // back() below needs a newly opened address; without this stop it could read the previous
      // case's one.
      ASSERT_EQ(engine::Application::OpenedUrls().size(), urls + 1);
      EXPECT_EQ(engine::Application::OpenedUrls().back(), c.opened);
      EXPECT_EQ(Claims(), claims + 1);
    }
  }
}

TEST_F(MailWindowTest, APictureShowsWhenItDecodesAndStaysHiddenOtherwise) {
  // A 1x1 PNG.
  constexpr const char* kPng =
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";
  testsupport::LoopbackFileServer files;
  // Three outcomes are served: a real picture, a good reply whose bytes are no picture, and a 404.
  files.Put("/ok.png", {.body = *CorvaneKit::Base64::Decode(kPng)});
  files.Put("/text.png", {.body = CorvaneKit::Bytes{'n', 'o', 't'}});
  files.Put("/gone.png", {.body = {}, .status = 404});
  const std::vector<std::pair<std::string, bool>> cases = {{"/ok.png", true}, {"/text.png", false}, {"/gone.png", false}};
  for (const auto& [path, shown] : cases) {
    SCOPED_TRACE(path);
    // The path is part of the id, so no two cases share a mail.
    P::Mail mail = MakeMail("pic" + path, P::Mail::NORMAL);
    mail.set_img_url(files.Url(path));
    ServeList({mail});
    FetchList();
    MailController* window = OpenMail({mail.mail_id()});
    ASSERT_NE(window, nullptr);
    // A second asker of the same address is answered after the window was.
    bool answered = false;
    CorvaneKit::NetworkFileIOManager::Instance()->GetFileBytesWithUrl(
        mail.img_url(), [&](bool, CorvaneKit::FileBytes, int32_t) { answered = true; });
    // The callback ignores its success flag because the 404 also has to count as answered.
    ASSERT_TRUE(StepUntilQuiet([&] { return answered; }));
    Step(1, 0);
    EXPECT_EQ(Active(window->view.ImageImage.Get()), shown);
    EXPECT_TRUE(Active(window->view.TextTitle.Get())) << "the rest of the mail shows";
    // Closes the window before the next case opens its own. The mail is a normal one without
    // rewards, so the press claims nothing.
    window->view.ButtonOkButton->Press();
    Step(5);
  }
}

TEST_F(MailWindowTest, AWindowWithoutAListedMailOnlyCloses) {
  // No argument at all, an id that is not listed, and an argument of the wrong type: an int where
  // a string is expected.
  for (const UIWindow::Args& args : {UIWindow::Args{}, UIWindow::Args{std::string("gone")}, UIWindow::Args{42}}) {
    MailController* window = OpenMail(args);
    ASSERT_NE(window, nullptr);
    window->view.ButtonOkButton->Press();
    Step(5);
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<MailController>(MailController::kPath), nullptr);
  }
  EXPECT_EQ(Claims(), 0u);
}

TEST_F(MailWindowTest, TheMailboxListsMailsInServerOrderAndTracksClaims) {
  P::Mail a = MakeMail("a", P::Mail::NORMAL, {{kGem, 5}}), b = MakeMail("b", P::Mail::QUESTIONNAIRE),
          c = MakeMail("c", P::Mail::NORMAL);
  ServeList({a, b, c});
  FetchList();
  // "c" is marked read before the box opens, so its row is built without the New mark.
  M().SetIsReadStateById("c", true);
  auto* box = UIManager::Instance()->OpenWindow<FBMailBoxController>(FBMailBoxController::kPath, UIWindowType::Normal,
                                                                      UIWindow::Args{MailModel::MailType::System});
  ASSERT_NE(box, nullptr);
  Step(2);
  Settle();
  ASSERT_EQ(box->SystemMailList.size(), 3u);
  EXPECT_TRUE(CorvaneKit::Asset::ResourcesManager::Instance()->IsCached(Corvane::FBMailBoxSystemItemController::kLayout))
      << "the row comes through the resources manager";
  std::vector<std::string> order;
  for (const auto& row : box->SystemMailList) order.push_back(row->MailId);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(Active(box->SystemMailList[0]->view.RedPoint.Get()));
  EXPECT_FALSE(Active(box->SystemMailList[2]->view.RedPoint.Get())) << "a read mail shows no New";
  EXPECT_FALSE(Active(box->SystemMailList[2]->view.ImageItemIcon.Get())) << "no reward, no icon";
  EXPECT_TRUE(Active(box->view.TransformScrollView.Get()));
  EXPECT_FALSE(Active(box->view.TransformNoMessages.Get()));

  M().ClaimMail("a");
  // Both claims go out before either reply is handled. "a" must lose its row and "b" keep its own,
  // with the box open all the while.
  M().ClaimMail("b");
  Settle();
  order.clear();
  for (const auto& row : box->SystemMailList) order.push_back(row->MailId);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c"})) << "a claimed questionnaire keeps its row";

  // With no mails the box swaps its scroll view for the "no messages" view; the two are not shown
  // together.
  ServeList({});
  FetchList();
  EXPECT_TRUE(box->SystemMailList.empty());
  EXPECT_TRUE(Active(box->view.TransformNoMessages.Get()));
  EXPECT_FALSE(Active(box->view.TransformScrollView.Get()));

  // The friend tab without a bound Facebook account offers the binding.
  box->view.ButtonFriendButton->Press();
  Step(2);
  EXPECT_EQ(box->TabType, static_cast<int>(MailModel::MailType::Friend));
  EXPECT_TRUE(Active(box->view.TransformGivePermission.Get()));
  EXPECT_FALSE(Active(box->view.TransformScrollView.Get()));
}

// The rows sit inside the list's frame (its painted border, 30 units, stays
// clear) and each row's pictures and texts, its New mark too, inside the row.
TEST_F(MailWindowTest, TheMailboxRowsStayInsideTheListsFrame) {
  ServeList({MakeMail("a", P::Mail::NORMAL, {{kGem, 5}}), MakeMail("b", P::Mail::NORMAL)});
  FetchList();
  auto* box = UIManager::Instance()->OpenWindow<FBMailBoxController>(FBMailBoxController::kPath, UIWindowType::Normal,
                                                                      UIWindow::Args{MailModel::MailType::System});
  ASSERT_NE(box, nullptr);
  Step(2);
  Settle();
  ASSERT_EQ(box->SystemMailList.size(), 2u);
  auto* list = box->view.TransformScrollView.Get();
  ASSERT_NE(list, nullptr);
  // The corners are bottom left (0), top left (1), top right (2) and bottom right (3). So 0 and 2
  // give the left and right edges, and 0 and 1 the bottom and top.
  const auto frame = list->gameObject()->rectTransform()->GetWorldCorners();
  constexpr float kFrame = 30;
  for (const auto& row : box->SystemMailList) {
    const auto r = row->gameObject()->rectTransform()->GetWorldCorners();
    // Rows are held against the frame sideways only; their height in the list is not checked.
    EXPECT_GE(r[0].x, frame[0].x + kFrame) << row->MailId;
    EXPECT_LE(r[2].x, frame[2].x - kFrame) << row->MailId;
    // The search goes through the whole row, so a picture or text added to the layout later is
    // measured too.
    for (auto* g : row->gameObject()->GetComponentsInChildren<engine::Graphic>()) {
      const auto c = g->gameObject()->rectTransform()->GetWorldCorners();
      const std::string what = row->MailId + "/" + g->gameObject()->Name();
      // Half a unit of slack absorbs rounding in the layout.
      EXPECT_GE(c[0].x, r[0].x - 0.5f) << what;
      EXPECT_LE(c[2].x, r[2].x + 0.5f) << what;
      EXPECT_GE(c[0].y, r[0].y - 0.5f) << what;
      EXPECT_LE(c[1].y, r[1].y + 0.5f) << what;
    }
  }
}

}  // namespace
}  // namespace mailtest
