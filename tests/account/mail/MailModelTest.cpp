// The mailbox model against a scripted server: the list request's cool-down,
// which mail pops, the badge and the read marks, the language of a mail, the
// reward lookups, and claims that credit exactly what the server closed.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/mail/MailFixture.h"
#include "app/RedPointCenter.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/Preferences.h"

namespace mailtest {
namespace {

// Drives the mailbox model by scripting what the server answers, triggering a list or claim
// request, and then reading the model, the player's gems and the recorded events. Tests serve a
// list and fetch it before they claim, because a reward is paid from the mails the model knows.
// Replies arrive asynchronously, so Settle has to run between a request and the checks on it. Read
// marks live in a preference and outlast both the list and the model object, which is why some
// tests undo them or destroy the object on purpose.
class MailModelTest : public MailFixture {};

TEST_F(MailModelTest, AListRequestInsideTheCooldownIsDroppedAndOneAfterItGoesOut) {
  M().RequestMailList();
  Settle();
  Step(60, 1.0 / 60);  // 1 s later
  M().RequestMailList();
  Settle();
  EXPECT_EQ(ListCalls(), 1);
  // 66 more steps after the first 60 make 126/60 = 2.1 s. The two halves together place the
  // cool-down between 1 s and 2.1 s and do not fix its exact length.
  Step(66, 1.0 / 60);  // 2.1 s after the first
  M().RequestMailList();
  Settle();
  EXPECT_EQ(ListCalls(), 2);
}

TEST_F(MailModelTest, TheLastAnnouncementOrUnreadPopMailPopsAndEveryReplyRefreshes) {
  struct Case {
    const char* name;
    std::vector<P::Mail> list;
    std::vector<std::string> read;
    // nullopt means that the reply must pop nothing.
    std::optional<std::string> pop;
  };
  // The last candidate in list order wins. In the first case "pop" (index 0) and "news" (index 3)
  // both qualify, while n1 and n2 carry no pop flag, so "news" is expected. Reading disqualifies a
  // pop mail but not an announcement.
  const std::vector<Case> cases = {
      {"announcement after an unread pop mail",
       {MakeMail("pop", P::Mail::NORMAL, {}, true), MakeMail("n1", P::Mail::NORMAL), MakeMail("n2", P::Mail::NORMAL),
        MakeMail("news", P::Mail::ANNOUNCEMENT)},
       {},
       "news"},
      {"a read announcement still pops", {MakeMail("news", P::Mail::ANNOUNCEMENT)}, {"news"}, "news"},
      {"read pop mails do not", {MakeMail("a", P::Mail::NORMAL, {}, true), MakeMail("b", P::Mail::COUPON, {}, true)},
       {"a", "b"}, std::nullopt},
      {"the later unread pop mail wins",
       {MakeMail("a", P::Mail::QUESTIONNAIRE, {}, true), MakeMail("b", P::Mail::NORMAL, {}, true)}, {}, "b"},
      {"an empty list", {}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marks have to stand before the list arrives, since the reply itself decides what pops.
    for (const auto& id : c.read) M().SetIsReadStateById(id, true);
    Step(1, 0);  // the last case's own check is delivered before counting
    events.clear();
    pops.clear();
    ServeList(c.list);
    FetchList();
    EXPECT_EQ(M().Mails().size(), c.list.size());
    EXPECT_EQ(pops.size(), c.pop ? 1u : 0u);
    // The count above is a soft check, so front() needs its own guard against an empty list.
    if (c.pop && !pops.empty()) {
      EXPECT_EQ(pops.front(), *c.pop);
    }
    EXPECT_EQ(Count("REFRESH_SYSTEM_MAIL"), 1);
    EXPECT_EQ(Count("REFRESH_MAILBOX_VISIBLE"), 1);
    EXPECT_EQ(M().CheckIsHaveSystemMails(), !c.list.empty());
    // Marks are kept by id and the cases reuse ids. If "a" and "b" stayed read after the third
    // case, the fourth would pop nothing.
    for (const auto& id : c.read) M().SetIsReadStateById(id, false);
  }
}

TEST_F(MailModelTest, AReplyThatRepeatsAnIdListsTheMailOnceInItsFirstPlace) {
  // The repeated "a" has another type than the first one, so the checks below can tell whether the
  // later entry replaced the earlier.
  ServeList({MakeMail("a", P::Mail::NORMAL), MakeMail("b", P::Mail::NORMAL), MakeMail("a", P::Mail::QUESTIONNAIRE)});
  FetchList();
  ASSERT_EQ(M().Mails().size(), 2u);
  EXPECT_EQ(M().Find("a")->Order, 0);
  EXPECT_EQ(M().Find("a")->Mail.mail_type(), P::Mail::NORMAL);
  // Order counts the listed mails: "a" is 0 and "b" is 1, and the dropped repeat takes no
  // position.
  EXPECT_EQ(M().Find("b")->Order, 1);
}

TEST_F(MailModelTest, ReadMarksSurviveARestartAndAListedQuestionnaireKeepsTheBadgeLit) {
  EXPECT_FALSE(M().GetIsReadStateById("a")) << "no preference yet";
  ServeList({MakeMail("a", P::Mail::NORMAL), MakeMail("q", P::Mail::QUESTIONNAIRE)});
  FetchList();
  RedPointCenter::Instance()->Init();
  EXPECT_TRUE(M().CheckIsHaveNoReadSystemMails());
  M().SetIsReadStateById("a", true);
  M().SetIsReadStateById("q", true);
  // Both mails are marked read by now, so the questionnaire alone keeps the badge at 1.
  EXPECT_TRUE(M().CheckIsHaveNoReadSystemMails()) << "a questionnaire stays lit while listed";
  EXPECT_EQ(RedPointCenter::Instance()->Get("mailbox.system"), 1);

  // With "q" gone from the list the badge goes out, although its read mark is still stored.
  ServeList({MakeMail("a", P::Mail::NORMAL)});
  FetchList();
  EXPECT_FALSE(M().CheckIsHaveNoReadSystemMails());
  EXPECT_EQ(RedPointCenter::Instance()->Get("mailbox.system"), 0);

  const auto stored = nlohmann::json::parse(engine::Preferences::GetString(MailModel::MAIL_READ_STATE));
  // "q" is no longer listed but still in the preference: a new list does not prune old marks.
  EXPECT_EQ(stored, nlohmann::json({{"a", true}, {"q", true}}));
  engine::DestroyImmediate(M().gameObject());  // a new process reads the marks back
  EXPECT_TRUE(M().GetIsReadStateById("q"));
  EXPECT_FALSE(M().GetIsReadStateById("other"));

  // "q" was marked read until here, so a false answer below shows that the unreadable text
  // replaced the old marks and that the failed parse did not stop the model from starting.
  engine::Preferences::SetString(MailModel::MAIL_READ_STATE, "not json");
  engine::DestroyImmediate(M().gameObject());
  EXPECT_FALSE(M().GetIsReadStateById("q")) << "a broken preference reads as nothing read";
}

TEST_F(MailModelTest, AMailSpeaksThePlayersLanguageElseEnglishElseItsDefault) {
  P::Mail mail = MakeMail("m", P::Mail::NORMAL);
  MailModel::SystemMail listed{mail, 0};
  const std::string locale = Corvane::LocalizationManager::Instance().GetCurrentLocale();
  // The mail has no entry for any language yet, so its default text is used.
  EXPECT_EQ(MailModel::GetSystemMailTitle(listed), "title of m");
  (*listed.Mail.mutable_locale_mail_infos())["en"].set_title("english");
  (*listed.Mail.mutable_locale_mail_infos())["en"].set_message("english body");
  // When the player's own language is English, the fallback can't be told apart from a direct
  // match, so the check is skipped.
  if (locale != "en") {
    EXPECT_EQ(MailModel::GetSystemMailTitle(listed), "english");
  }
  (*listed.Mail.mutable_locale_mail_infos())[locale].set_title("");
  // The entry's presence decides, not its content: an empty title in the player's language does
  // not fall through to "english".
  EXPECT_EQ(MailModel::GetSystemMailTitle(listed), "") << "an entry with empty texts still wins";
  listed.Mail.clear_locale_mail_infos();
  listed.Mail.clear_mail_info();
  EXPECT_EQ(MailModel::GetSystemMailMessage(listed), "") << "no texts at all";
}

TEST_F(MailModelTest, RewardLookupsGiveTheFirstMatchingRowsPosition) {
  Corvane::Config::Rows<Corvane::Config::RewardsConfig> rows;
  // The rows are 0: (7, gem), 1: (9, coin), 2: (7, coin). "coin" matches rows 1 and 2 and gives 1;
  // id 7 matches rows 0 and 2 and gives 0. The result is a row index, not the row's Id, and -1
  // when nothing matches.
  for (auto [id, name] : std::vector<std::pair<int, std::string>>{{7, "gem"}, {9, "coin"}, {7, "coin"}}) {
    auto row = std::make_shared<Corvane::Config::RewardsConfig>();
    row->Id = id;
    row->Name = name;
    rows.push_back(row);
  }
  Corvane::GameConfigManager::Instance()->RewardsConfigs = rows;
  EXPECT_EQ(MailModel::ParseRewardId(std::string("coin")), 1);
  EXPECT_EQ(MailModel::ParseRewardId(std::string("gem")), 0);
  EXPECT_EQ(MailModel::ParseRewardId(std::string("none")), -1);
  EXPECT_EQ(MailModel::ParseRewardId(7), 0);
  EXPECT_EQ(MailModel::ParseRewardId(9), 1);
  EXPECT_EQ(MailModel::ParseRewardId(8), -1);
}

TEST_F(MailModelTest, AClaimCreditsItsMailOnceAndAQuestionnaireStaysListed) {
  // The same reward kind appears twice, on both sides of an unknown one: 30 + 2 = 32 shows that
  // neither entry hides the other and that the unknown kind does not end the loop.
  ServeList({MakeMail("gift", P::Mail::NORMAL, {{kGem, 30}, {"NO_SUCH_REWARD", 5}, {kGem, 2}}),
             MakeMail("q", P::Mail::QUESTIONNAIRE, {{kGem, 10}})});
  FetchList();
  const int before = Diamonds();
  // The server closes each mail once and refuses a second claim.
  std::map<std::string, int> answered;
  claimAnswer = [&](const std::string& id) {
    if (answered[id]++ > 0) return ApiReply::Error(2, "mail already claimed");
    P::SClaimMail reply;
    reply.set_mail_id(id);
    return ApiReply::With(reply);
  };
  M().ClaimMail("gift");
  Settle();
  EXPECT_EQ(Diamonds(), before + 32) << "the unknown reward kind is skipped, the others granted";
  EXPECT_EQ(M().Find("gift"), nullptr);
  EXPECT_EQ(claimEvents, std::vector<std::string>{"gift"});

  M().ClaimMail("q");
  Settle();
  EXPECT_EQ(Diamonds(), before + 42);
  ASSERT_NE(M().Find("q"), nullptr) << "a claimed questionnaire stays in the list";
  M().ClaimMail("q");
  // "q" is still listed and can be asked for again, while "gift" has left the list. Neither may
  // move the total from 32 + 10 = 42.
  M().ClaimMail("gift");
  Settle();
  EXPECT_EQ(Diamonds(), before + 42) << "a refused second claim gives nothing";
  // Claiming the questionnaire raised no claim event, so "gift" is still the one entry.
  EXPECT_EQ(claimEvents, std::vector<std::string>{"gift"});
}

TEST_F(MailModelTest, AReplyForAnotherMailThanAskedGrantsNothing) {
  // The amounts differ so that a wrong credit shows which mail was paid: 5 for the mail asked for,
  // 50 for the one the reply names.
  ServeList({MakeMail("a", P::Mail::NORMAL, {{kGem, 5}}), MakeMail("b", P::Mail::NORMAL, {{kGem, 50}})});
  FetchList();
  const int before = Diamonds();
  claimAnswer = [](const std::string&) {
    P::SClaimMail reply;
    reply.set_mail_id("b");
    return ApiReply::With(reply);
  };
  M().ClaimMail("a");
  Settle();
  EXPECT_EQ(Diamonds(), before);
  EXPECT_NE(M().Find("a"), nullptr);
  EXPECT_NE(M().Find("b"), nullptr);
  EXPECT_TRUE(claimEvents.empty());
}

TEST_F(MailModelTest, AMailThatLeftTheListDuringItsClaimIsStillCreditedOnce) {
  ServeList({MakeMail("a", P::Mail::NORMAL, {{kGem, 7}})});
  FetchList();
  const int before = Diamonds();
  Hold();
  M().ClaimMail("a");
  // The claim must have reached the server before the list changes; otherwise the mail could
  // vanish before it was asked for.
  ASSERT_TRUE(WaitForClaims(1));
  ServeList({});
  // Without this reset the cool-down could drop the request, and the list would keep its mail.
  M().CooldownTick = 0;
  M().RequestMailList();
  // The empty list has to be in place while the claim's reply is still held back. Releasing
  // earlier would test an ordinary claim.
  ASSERT_TRUE(StepUntilQuiet([&] { return M().Mails().empty(); }));
  Release();
  Settle();
  EXPECT_EQ(Diamonds(), before + 7) << "the server closed it: its copy from the claim is credited";
  EXPECT_EQ(claimEvents, std::vector<std::string>{"a"});
}

TEST_F(MailModelTest, ErrorRepliesChangeNothing) {
  ServeList({MakeMail("a", P::Mail::NORMAL, {{kGem, 5}})});
  FetchList();
  const int before = Diamonds();
  claimAnswer = [](const std::string&) { return ApiReply::Error(1, "server broke"); };
  M().ClaimMail("a");
  Settle();
  EXPECT_EQ(Diamonds(), before);
  EXPECT_NE(M().Find("a"), nullptr) << "a failed claim stays claimable";

  // From here the list call fails as well, and the model must keep the mails of the last good
  // reply.
  server.On("CListMail", [](const ApiCall&) { return ApiReply::Error(1, "down"); });
  FetchList();
  EXPECT_NE(M().Find("a"), nullptr) << "a failed list keeps the last one";
}

}  // namespace
}  // namespace mailtest
