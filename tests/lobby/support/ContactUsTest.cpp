// The support chat against a loopback game server: the conversation, sending
// with an e-mail, the FAQ flow, links in support replies, and the FAQ tables.
#include <algorithm>
#include <string>
#include <vector>

#include "app/RedPointCenter.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "lobby/support/ContactUsCells.h"
#include "lobby/support/ContactUsConfigManager.h"
#include "lobby/support/ContactUsController.h"
#include "lobby/support/LinkImageText.h"
#include "lobby/support/SupportFixture.h"

namespace supporttest {
namespace {

using Corvane::ContactUsController;
using Corvane::ContactUsFaqCellController;
using Corvane::ContactUsMyCellController;
using Corvane::ContactUsOtherCellController;
using Corvane::LinkImageText;
using Corvane::Config::ContactUsConfigManager;
using testsupport::ApiCall;
using testsupport::ApiReply;

// Entry 0 opens with questions 1 and 2; 2 is confirmed by the server with
// successor 3; 1 offers itself again.
constexpr const char* kFaq = R"({
  "faq": [
    {"Id": 0, "AndroidQuestionList": [1, 2], "Question": "q0", "Answer": "a0", "Successor": 0},
    {"Id": 1, "AndroidQuestionList": [1, 9], "Question": "q1", "Answer": "a1", "Successor": 0},
    {"Id": 2, "AndroidQuestionList": [], "Question": "q2", "Answer": "a2", "Successor": 3},
    {"Id": 3, "AndroidQuestionList": [1], "Question": "q3", "Answer": "a3", "Successor": 0}
  ],
  "i18n": [
    {"Key": "q0", "En": "Help"}, {"Key": "a0", "En": "How can we help?"},
    {"Key": "q1", "En": "Lost progress"}, {"Key": "a1", "En": "Log in again."},
    {"Key": "q2", "En": "Missing purchase"}, {"Key": "a2", "En": "We are checking."},
    {"Key": "q3", "En": "Purchase check"}, {"Key": "a3", "En": "Your purchase was found.", "De": "Gefunden."}
  ]})";

// The type arrives as a plain int so that a test can pass a value outside the named message types,
// such as the 7 used below. Messages built without a time share one created_at, so their expected
// order on screen can rest on nothing but their place in the list.
P::UserComplainMessage Msg(const std::string& text, int type, uint64_t at = 1'700'000'000'000) {
  P::UserComplainMessage m;
  m.set_message(text);
  m.set_message_type(static_cast<P::UserComplainMessage::MessageType>(type));
  m.set_created_at(at);
  return m;
}

class ContactUsTest : public SupportFixture {
 protected:
  bool UseServer() const override { return true; }
  // The base SetUp runs first because the handlers below are registered on its server. The FAQ
  // tables are loaded here from kFaq, so the texts and question ids that the tests expect come
  // from that table and not from the shipped resource.
  void SetUp() override {
    SupportFixture::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    ASSERT_TRUE(ContactUsConfigManager::Instance().InitConfigForString(kFaq));
    ::RedPointCenter::Instance()->Init();
    // The handler reads conversation when a request arrives, not when it is registered. A test can
    // therefore fill the member at any time before it opens the window.
    server->On("CListUserComplainMessage", [this](const ApiCall&) { return ApiReply::With(conversation); });
    // Echoing the asked id is this server's confirmation, which the FAQ flow waits for before it
    // adds a successor. A request of another type would get a reply with the id left unset.
    server->On("CAutoSendUserComplainMessage", [](const ApiCall& call) {
      P::SAutoSendUserComplainMessage reply;
      if (auto* req = dynamic_cast<const P::CAutoSendUserComplainMessage*>(call.message.get())) reply.set_id(req->id());
      return ApiReply::With(reply);
    });
  }
  // A null window is reported with EXPECT because the ASSERT macros need a function returning
  // void, so the caller still gets the null pointer. Settling before the return lets the request
  // for the conversation finish, and tests can look at the bubbles straight away.
  ContactUsController* Open() {
    ContactUsController* window = ContactUsController::Open();
    EXPECT_NE(window, nullptr);
    Settle();
    return window;
  }
  // The returned pointers belong to the records kept in calls, which each use of this method
  // replaces. Read what you need from one result before asking for the next, and don't hold
  // references into an older one.
  std::vector<const google::protobuf::Message*> Sent(const std::string& name) const {
    std::vector<const google::protobuf::Message*> out;
    // The assignment yields the member itself, so the loop walks the stored records and not a
    // temporary list that would take its messages with it.
    for (const ApiCall& call : calls = server->Calls())
      if (call.requestName == name) out.push_back(call.message.get());
    return out;
  }
  // A cell with neither controller adds no line, so an index here matches the one in Cells() only
  // while each cell is a user or a support bubble. Support text is read through PlainText(), which
  // gives link labels without their tags.
  static std::vector<std::string> Bubbles(ContactUsController* window) {
    std::vector<std::string> out;
    for (engine::GameObject* cell : window->Cells()) {
      if (cell->GetComponent<ContactUsMyCellController>()) out.push_back("me: " + TextOf(cell, "Image/Text"));
      else if (auto* other = cell->GetComponent<ContactUsOtherCellController>())
        out.push_back("support: " + other->Text()->PlainText());
    }
    return out;
  }
  // The question buttons shown under a support bubble.
  static std::vector<std::string> Questions(engine::GameObject* cell) {
    std::vector<std::string> out;
    engine::GameObject* group = cell->Find("Image/AutomaticGroup");
    // A group that still exists but is switched off counts as offering nothing. That is how the
    // tests tell an older answer, whose buttons are gone from view, from the current one.
    if (!group || !group->ActiveSelf()) return out;
    for (int i = 0; i < group->ChildCount(); ++i)
      if (auto* q = group->GetChild(i)->GetComponent<ContactUsFaqCellController>()) out.push_back(TextOf(q->gameObject(), "Text"));
    return out;
  }
  // Both fields are overwritten, so passing an empty address also clears one that the window
  // filled in itself. On return the reply has been handled, and the bubbles, notice and saved
  // address can be checked.
  void Send(ContactUsController* window, const std::string& email, const std::string& message) {
    window->view.EmailInput->SetText(email);
    window->view.MessageInput->SetText(message);
    Tap(window, "ContactUs/Button/UpgradeButton");
    Settle();
  }

  // It starts empty, so a test that adds nothing opens the chat on a conversation without
  // messages.
  P::SListUserComplainMessage conversation;
  // Owns the messages that Sent() hands out pointers to. It is mutable because Sent() is const yet
  // has to refill it.
  mutable std::vector<ApiCall> calls;
};

// Type 0 becomes a bubble of the user and type 1 one of support, while type 7 is dropped, so four
// messages give three bubbles. The badge is set before opening so that the zero afterwards proves
// it was cleared.
TEST_F(ContactUsTest, TheConversationFromTheServerShowsInOrderAndClearsTheBadge) {
  *conversation.add_messages() = Msg("Where is my cake?", 0);
  *conversation.add_messages() = Msg("Here: https://help.example.com/cake?id=7&x=1 thanks", 1);
  *conversation.add_messages() = Msg("internal note", 7);
  *conversation.add_messages() = Msg("<b>Bold?</b> <color=red>no</color>", 1);
  // Set before the window opens, since the address field is checked for it without anything being
  // typed.
  Common().FacebookEmail = "fb@example.com";
  ::RedPointCenter::Instance()->Set(ContactUsController::kRedPointKey, 1);

  ContactUsController* window = Open();
  EXPECT_EQ(Bubbles(window), (std::vector<std::string>{"me: Where is my cake?",
                                                      "support: Here: https://help.example.com/cake?id=7&x=1 thanks",
                                                      "support: <b>Bold?</b> <color=red>no</color>"}));
  EXPECT_EQ(::RedPointCenter::Instance()->Get(ContactUsController::kRedPointKey), 0);
  EXPECT_EQ(window->view.EmailInput->text(), "fb@example.com");
  // The address is one link; the server's own tags style nothing.
  auto* reply = window->Cells()[1]->GetComponent<ContactUsOtherCellController>()->Text();
  ASSERT_EQ(reply->Links().size(), 1u);
  // The link takes in the whole query but ends at the blank, leaving "thanks" as ordinary text.
  EXPECT_EQ(reply->Links()[0].href, "https://help.example.com/cake?id=7&x=1");
  auto* styled = window->Cells()[2]->Find("Image/Text")->GetComponent<engine::Text>();
  for (const auto& run : styled->Runs()) EXPECT_FALSE(run.bold) << run.text;
  // A style change would split the text into several runs: had the color tag taken effect, "no"
  // would be a run of its own. One run means that both tags are shown as characters.
  EXPECT_EQ(styled->Runs().size(), 1u);
  // Loaded bubbles never start the FAQ, and no question is offered.
  EXPECT_TRUE(Questions(window->Cells()[1]).empty());
  // Opening it again over itself fetches the conversation anew, without repeats.
  ASSERT_EQ(ContactUsController::Open(), window);
  Settle();
  // Two fetches of the same three messages would give six bubbles if the second were appended to
  // the first.
  EXPECT_EQ(Bubbles(window).size(), 3u);
  EXPECT_EQ(Sent("CListUserComplainMessage").size(), 2u);
}

// Registering the request name again puts this error in place of the handler from SetUp. The badge
// staying at 1 shows that it is cleared by a conversation that arrived, not by the opening of the
// window.
TEST_F(ContactUsTest, AFailedConversationLeavesTheChatEmptyAndTheBadgeLit) {
  server->On("CListUserComplainMessage", [](const ApiCall&) { return ApiReply::Error(1, "down"); });
  ::RedPointCenter::Instance()->Set(ContactUsController::kRedPointKey, 1);
  ContactUsController* window = Open();
  EXPECT_TRUE(window->Cells().empty());
  EXPECT_EQ(::RedPointCenter::Instance()->Get(ContactUsController::kRedPointKey), 1);
}

TEST_F(ContactUsTest, APaddedEMailPassesAndIsSentAndSavedAsTypedAndTheFirstSendOpensTheFaq) {
  ContactUsController* window = Open();
  Send(window, "  Player@Example.com  ", "My cake is gone");
  auto sends = Sent("CSendUserComplainMessage");
  ASSERT_EQ(sends.size(), 1u);
  const auto& first = static_cast<const P::CSendUserComplainMessage*>(sends[0])->message();
  EXPECT_EQ(first.email(), "  Player@Example.com  ");
  EXPECT_EQ(first.message(), "My cake is gone");
  EXPECT_EQ(first.message_type(), P::UserComplainMessage::COMPLAIN);
  // The test fixes no clock for the chat, so it can ask no more than that some time was filled in.
  EXPECT_GT(first.created_at(), 0u);
  EXPECT_EQ(Common().Email(), "  Player@Example.com  ");
  EXPECT_EQ(Bubbles(window), (std::vector<std::string>{"me: My cake is gone", "support: How can we help?"}));
  // These are entries 1 and 2, the question list of entry 0, with their texts looked up through
  // the keys q1 and q2.
  EXPECT_EQ(Questions(window->Cells()[1]), (std::vector<std::string>{"Lost progress", "Missing purchase"}));
  EXPECT_EQ(window->view.MessageInput->text(), "");
  EXPECT_EQ(window->view.Counter->text(), "0/2000");
  EXPECT_FALSE(window->view.Preview->ActiveSelf());

  // A second message: no FAQ again; a different address is sent, not saved.
  Send(window, "other@example.com", "Still gone");
  // This replaces the records behind the earlier result, so the reference first must not be read
  // from here on.
  sends = Sent("CSendUserComplainMessage");
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(static_cast<const P::CSendUserComplainMessage*>(sends[1])->message().email(), "other@example.com");
  EXPECT_EQ(Common().Email(), "  Player@Example.com  ");
  // The three are the first message, the FAQ opening and the second message; a repeated opening
  // would make four.
  EXPECT_EQ(Bubbles(window).size(), 3u);
  EXPECT_EQ(Bubbles(window).back(), "me: Still gone");
}

TEST_F(ContactUsTest, AnEmptyMessageOrABadAddressSendsAndSavesNothing) {
  ContactUsController* window = Open();
  // An empty notice marks a row that must send. The refused addresses have, in turn, no dot in the
  // domain, a dot right before the @, a last label of one letter, and nothing but blanks. In the
  // first row the missing message is what gets reported, since an empty address is allowed.
  struct Case {
    const char* email;
    const char* message;
    const char* notice;
  } cases[] = {
      {"", "", "[&key.UI_contactus_panel_input_popup_text]"},
      {"player@example", "hi", "[&key.UI_contactus_panel_email_err_text]"},
      {"player.@example.com", "hi", "[&key.UI_contactus_panel_email_err_text]"},
      {"player@a.example.c", "hi", "[&key.UI_contactus_panel_email_err_text]"},
      {"   ", "hi", "[&key.UI_contactus_panel_email_err_text]"},  // blanks are no address
      {"", "hi", ""},  // no address: sent as ""
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    // Counting before each row makes the check relative: a row with a notice must add 0 requests
    // and the row without one must add 1.
    const size_t before = Sent("CSendUserComplainMessage").size();
    Send(window, c.email, c.message);
    EXPECT_EQ(NoticeText(), c.notice);
    EXPECT_EQ(Sent("CSendUserComplainMessage").size(), before + (*c.notice ? 0 : 1));
    EXPECT_EQ(Common().Email(), "");
    // The notice is closed so that the next row can't read this row's text as its own.
    Windows().CloseWindow(NoticeController::kPath, true);
    Step();
  }
  auto sends = Sent("CSendUserComplainMessage");
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(static_cast<const P::CSendUserComplainMessage*>(sends[0])->message().email(), "");
}

// The bubble and the FAQ opening both depend on the server taking the message, so after an error
// there are no cells, and the typed text is still there for another try.
TEST_F(ContactUsTest, AFailedSendKeepsTheTextAndSaysSo) {
  server->On("CSendUserComplainMessage", [](const ApiCall&) { return ApiReply::Error(3, "busy"); });
  ContactUsController* window = Open();
  Send(window, "", "Please help");
  EXPECT_EQ(NoticeText(), "[&key.UI_contactus_panel_send_err_text]");
  EXPECT_EQ(window->view.MessageInput->text(), "Please help");
  EXPECT_TRUE(window->Cells().empty());
}

TEST_F(ContactUsTest, AQuestionAddsItsAnswerReportsTheChoiceAndFollowsTheServer) {
  ContactUsController* window = Open();
  Send(window, "", "hello");
  ASSERT_EQ(window->Cells().size(), 2u);
  // "Missing purchase": its answer, then the server confirms and the successor follows.
  engine::GameObject* group = window->Cells()[1]->Find("Image/AutomaticGroup");
  // Children count from 0 in the order of the question list [1, 2], so child 1 is entry 2.
  group->GetChild(1)->GetComponent<engine::Button>()->Press();
  Settle();
  // Entry 2 gives the question bubble and "We are checking."; its Successor 3 then adds the answer
  // of entry 3 without another tap.
  EXPECT_EQ(Bubbles(window), (std::vector<std::string>{"me: hello", "support: How can we help?", "me: Missing purchase",
                                                      "support: We are checking.", "support: Your purchase was found."}));
  EXPECT_TRUE(Questions(window->Cells()[1]).empty()) << "earlier answers offer no questions any more";
  // Entry 2 offers nothing, while entry 3 lists question 1, so the buttons hang under the last
  // bubble.
  EXPECT_EQ(Questions(window->Cells()[4]), (std::vector<std::string>{"Lost progress"}));
  auto autos = Sent("CAutoSendUserComplainMessage");
  ASSERT_EQ(autos.size(), 1u);
  EXPECT_EQ(static_cast<const P::CAutoSendUserComplainMessage*>(autos[0])->id(), 2u);
  EXPECT_EQ(static_cast<const P::CAutoSendUserComplainMessage*>(autos[0])->locale(), "en");

  // An entry among its own follow-ups can be asked again; unknown follow-ups are skipped.
  window->Cells()[4]->Find("Image/AutomaticGroup")->GetChild(0)->GetComponent<engine::Button>()->Press();
  Settle();
  // Five bubbles plus the question and its answer make seven. Entry 1 has Successor 0, which adds
  // no further answer even though an entry with Id 0 exists.
  ASSERT_EQ(window->Cells().size(), 7u);
  // Entry 1 lists 1 and 9; there is no entry 9, which leaves its own question as the one button.
  EXPECT_EQ(Questions(window->Cells()[6]), (std::vector<std::string>{"Lost progress"}));
  EXPECT_TRUE(Questions(window->Cells()[4]).empty());
  window->Cells()[6]->Find("Image/AutomaticGroup")->GetChild(0)->GetComponent<engine::Button>()->Press();
  Settle();
  EXPECT_EQ(Bubbles(window).size(), 9u);
  EXPECT_EQ(Bubbles(window)[7], "me: Lost progress");
  EXPECT_EQ(Sent("CAutoSendUserComplainMessage").size(), 3u);
}

TEST_F(ContactUsTest, OnlyWebLinksOpenWhetherTappedOrMarkedUp) {
  *conversation.add_messages() = Msg("https://help.example.com/start", 1);
  *conversation.add_messages() = Msg("see http://plain.example.com and <a href=javascript:alert(1)>this</a>", 1);
  ContactUsController* window = Open();
  Step(3);  // the chat settles and scrolls
  // A tap on the bubble whose whole text is the secure address opens it.
  engine::GameObject* text = window->Cells()[0]->Find("Image/Text");
  auto* rect = dynamic_cast<engine::RectTransform*>(text->transform());
  // The tap goes in as screen input and has to find the link by position, unlike the ClickHref
  // calls further down. The centre of the bubble is sure to be on the link because the text holds
  // nothing else.
  engine::Input::InjectTap(engine::LocalToScreenPoint(rect, rect->GetRect().center()));
  Step(2);
  ASSERT_EQ(engine::Application::OpenedUrls(), (std::vector<std::string>{"https://help.example.com/start"}));

  // The plain http address is a link that opens too; the server's own
  // markup is no link at all.
  auto* second = window->Cells()[1]->GetComponent<ContactUsOtherCellController>()->Text();
  ASSERT_EQ(second->Links().size(), 1u);
  EXPECT_EQ(second->Links()[0].href, "http://plain.example.com");
  std::vector<std::string> heard;
  second->onHrefClick.Add([&heard](const std::string& href) { heard.push_back(href); });
  second->ClickHref(second->Links()[0].href);
  // One click raises the event once for listeners and also opens the address, as the next check
  // shows.
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(engine::Application::OpenedUrls().back(), "http://plain.example.com");

  // The component itself (as other windows mark links up) refuses other schemes.
  auto* mail = engine::GameObject::Create("Mail");
  mail->AddComponent<engine::Text>();
  auto* links = mail->AddComponent<LinkImageText>();
  links->SetText("<a href=javascript:alert(1)>tap</a> <a href=file:///etc/passwd>file</a> <a href=https://ok.example.com>ok</a>");
  // All three are recognised as links. The scheme is judged on the click, so the two refused ones
  // are still listed here but add nothing to the opened addresses.
  ASSERT_EQ(links->Links().size(), 3u);
  for (const auto& link : links->Links()) links->ClickHref(link.href);
  EXPECT_EQ(engine::Application::OpenedUrls(),
            (std::vector<std::string>{"https://help.example.com/start", "http://plain.example.com",
                                      "https://ok.example.com"}));
  EXPECT_EQ(links->PlainText(), "tap file ok");
}

TEST_F(ContactUsTest, TheMessageFieldRefusesEmojiAndCountsUpToTheLimit) {
  ContactUsController* window = Open();
  engine::InputField* field = window->view.MessageInput.Get();
  field->SetText("Hi \xF0\x9F\x98\x80!");
  // The four-byte character is dropped and the text around it kept: "H", "i", the blank and "!"
  // give the count of 4.
  EXPECT_EQ(field->text(), "Hi !");
  EXPECT_EQ(window->view.Counter->text(), "4/2000");
  EXPECT_TRUE(window->view.Preview->ActiveSelf());
  EXPECT_EQ(window->view.PreviewText->text(), "Hi !");
  field->SetText(std::string(2001, 'a'));
  // One character over the limit is cut off; the text as a whole is not refused.
  EXPECT_EQ(field->text().size(), 2000u);
  EXPECT_EQ(window->view.Counter->text(), "2000/2000");
  field->SetText("");
  EXPECT_FALSE(window->view.Preview->ActiveSelf());
}

TEST_F(ContactUsTest, TheFaqTablesTakeAWholeServerCopyOnly) {
  ContactUsConfigManager& faq = ContactUsConfigManager::Instance();
  // The last three are valid JSON objects that still fail: one lacks the i18n table, one repeats
  // an Id and one repeats a Key. A refused text must leave the loaded tables as they were, which
  // the checks after the loop rely on.
  const char* refused[] = {
      "not json",
      "[1, 2]",
      R"({"faq": []})",
      R"({"faq": [{"Id": 1}, {"Id": 1}], "i18n": []})",
      R"({"faq": [], "i18n": [{"Key": "k"}, {"Key": "k"}]})",
  };
  for (const char* text : refused) EXPECT_FALSE(faq.LoadRemoteConfig(text)) << text;
  EXPECT_FALSE(faq.LoadRemoteConfig(""));
  EXPECT_EQ(faq.GetAnswer(3), "Your purchase was found.") << "the tables in use stay";
  EXPECT_EQ(faq.GetAnswer(3, "de"), "Gefunden.");
  // Entry 2 has no German text, and the result is empty instead of falling back to English.
  EXPECT_EQ(faq.GetAnswer(2, "de"), "");
  EXPECT_EQ(faq.GetQuestion(42), "");
  EXPECT_TRUE(faq.GetQuestions(42).empty());
  ASSERT_EQ(faq.GetQuestions(1).size(), 1u) << "unknown follow-ups are skipped";

  // The shipped tables, then the server's copy over them.
  server->On("CGetConfig", [](const ApiCall& call) {
    P::SGetConfig reply;
    auto* req = dynamic_cast<const P::CGetConfig*>(call.message.get());
    // A request for another route gets a reply without any config.
    if (req && req->route() == "config_faq")
      reply.mutable_config()->set_json(R"({"faq": [{"Id": 0, "Answer": "s"}], "i18n": [{"Key": "s", "En": "From the server"}]})");
    return ApiReply::With(reply);
  });
  faq.InitConfigs();
  EXPECT_FALSE(faq.GetAnswer(0).empty()) << "the shipped resource loads";
  // InitConfigs() makes the shipped tables usable at once; the server's copy arrives later, so it
  // must not show before Settle().
  EXPECT_NE(faq.GetAnswer(0), "From the server");
  Settle();
  EXPECT_EQ(faq.GetAnswer(0), "From the server");
  // The server's copy replaces the list as a whole. If it were merged, the shipped entries would
  // still be counted beside its single one.
  EXPECT_EQ(faq.FaqList.size(), 1u);
}

}  // namespace
}  // namespace supporttest

namespace supporttest {
namespace {

// The address serves as both target and label. Query and percent signs belong to it, a closing
// full stop does not, and a host without a dot or a scheme other than http and https leaves the
// text unchanged.
TEST(ContactUsLinksTest, AddressesAreWrappedWholeAndOnlyWhereThePatternHolds) {
  struct Case {
    const char* text;
    const char* wrapped;
  } cases[] = {
      {"see https://a.example.com/p/q?x=1&y=%20 now", "see <a href=https://a.example.com/p/q?x=1&y=%20>https://a.example.com/p/q?x=1&y=%20</a> now"},
      {"http://b.example.com.", "<a href=http://b.example.com>http://b.example.com</a>."},
      {"https://nodot and http://", "https://nodot and http://"},
      {"ftp://c.example.com", "ftp://c.example.com"},
      {"x https://a.b y https://c.d", "x <a href=https://a.b>https://a.b</a> y <a href=https://c.d>https://c.d</a>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Corvane::WrapLinks(c.text), c.wrapped) << c.text;
}

TEST(ContactUsLinksTest, AVeryLongReplyIsScannedWithoutTrouble) {
  // A matcher that recursed once per character could run out of stack at this length.
  const std::string path(200'000, 'a');
  const std::string text = "https://long.example.com/" + path + " and <a href=https://x.example.com>" + path;
  auto* go = engine::GameObject::Create("Long");
  go->AddComponent<engine::Text>();
  auto* links = go->AddComponent<LinkImageText>();
  // Escaping has to come first: it makes the markup already in the text inert, and the anchors
  // added afterwards are the ones that work.
  links->SetText(Corvane::WrapLinks(Corvane::EscapeLinkMarkup(text)));
  ASSERT_EQ(links->Links().size(), 2u);
  // The prefix up to and including the slash is 25 characters, so the link should be 200,025 long,
  // with nothing cut off.
  EXPECT_EQ(links->Links()[0].href.size(), 25 + path.size());
  EXPECT_EQ(links->Links()[1].href, "https://x.example.com") << "inside the inert markup, found as an address";
  // This test has no fixture to clean up after it, so it destroys its own object.
  engine::DestroyImmediate(go);
}

}  // namespace
}  // namespace supporttest
