// The model's layers: the mailbox's friend tab reads the model, the lobby's
// binding icon, gift count and prompt checks answer from it, and every
// question the layers do not own still reaches what was installed before.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FBModelFixture.h"
#include "account/mail/MailboxFriends.h"
#include "account/social/FriendsInstall.h"
#include "economy/LobbyFeatureChecks.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/main/MainUIServices.h"

namespace fbtest {
namespace {

using namespace Corvane;

// What was installed before: answers true to everything it is asked.
class EarlierSideButtons final : public ILobbySideButtonFeatures {
 public:
  // Not counted in asked. While the account is bound the test expects false here, which can then
  // only come from the new layer, since this one says true.
  bool ShouldShowFBBindingIcon() override { return true; }
  // The comma operator raises the count and then yields true, so asked tells how many questions
  // were passed on.
  bool MainUIShowInvite() override { return ++asked, true; }
  bool HasInviteWindow() override { return ++asked, true; }
  void OpenFacebookLogin(bool, const std::string& source) override { sources.push_back(source); }
  void OpenInvite(const std::string&, const std::string&) override { ++asked; }
  bool IsMainSceneAdRoundAvailable() override { return ++asked, true; }
  void OpenTVReward() override { ++asked; }
  void BindPlacementMonitor(engine::GameObject*, const std::string&) override { ++asked; }
  std::optional<MainSceneAdBonus> RandomMainSceneAdBonus() override { return ++asked, MainSceneAdBonus{"coin", 1, 2, ""}; }
  int asked = 0;
  std::vector<std::string> sources;
};

class FriendsInstallTest : public FBModelFixture {
 protected:
  // The services are handed a pointer to a local of the test body, which no longer exists when
  // TearDown runs, so it must not stay installed for the next test.
  void TearDown() override {
    LobbyButtonServices::SetSideButtons(nullptr);
    MailboxFriendsServices::Set(nullptr);
    FBModelFixture::TearDown();
  }
};

TEST_F(FriendsInstallTest, TheMailboxReadsTheModelsGiftsAndFriends) {
  InstallFriendsServices();
  ServeGifts({MakeGift("g1", "ann", "me", P::SENT), MakeGift("a1", "bob", "me", P::ASKED)});
  Friends({"ann", "bob"});
  IMailboxFriends& mailbox = MailboxFriendsServices::Friends();
  EXPECT_TRUE(mailbox.HasFriends());
  ASSERT_EQ(mailbox.Gifts().size(), 2u);
  const auto ask = mailbox.FindGift("a1");
  ASSERT_TRUE(ask.has_value());
  EXPECT_EQ(ask->status, MailboxGift::ASKED);
  EXPECT_EQ(ask->senderFacebookId, "bob");
  // The zero-based place in the served list: a1 came second, after g1.
  EXPECT_EQ(ask->order, 1);
  EXPECT_FALSE(mailbox.FindGift("nothing").has_value());
  const auto ann = mailbox.FindFriend("ann");
  ASSERT_TRUE(ann.has_value());
  EXPECT_EQ(ann->name, "name of ann");
  EXPECT_EQ(ann->avatarUrl, "https://example.org/ann.png");

  mailbox.ClaimGifts({"g1"});
  Settle();
  EXPECT_EQ(claimedIds, std::vector<std::string>{"g1"});
  // Two gifts were served and g1 has been claimed, which leaves the ask a1.
  EXPECT_EQ(MainUIServices::Features().FriendGiftCount(), 1);
}

TEST_F(FriendsInstallTest, TheLobbyLayersAnswerTheirQuestionsAndPassOnTheRest) {
  EarlierSideButtons earlier;
  // Has to come before the install, which puts its layer over whatever is set at that moment.
  LobbyButtonServices::SetSideButtons(&earlier);
  InstallFriendsServices();
  InstallFriendsServices();  // a second install adds no second layer
  ILobbySideButtonFeatures& side = LobbyButtonServices::SideButtons();
  EXPECT_FALSE(side.ShouldShowFBBindingIcon()) << "bound";
  // An empty id means unbound. The same side reference now answers differently, so the layer reads
  // the binding at each question and not once at install.
  Bind("");
  EXPECT_TRUE(side.ShouldShowFBBindingIcon());
  EXPECT_TRUE(side.MainUIShowInvite());
  EXPECT_TRUE(side.HasInviteWindow());
  side.OpenFacebookLogin(true, "lobby");
  EXPECT_TRUE(side.RandomMainSceneAdBonus().has_value());
  // MainUIShowInvite, HasInviteWindow and RandomMainSceneAdBonus make 3. The login goes to sources
  // instead, with its source text unchanged.
  EXPECT_EQ(earlier.asked, 3);
  EXPECT_EQ(earlier.sources, std::vector<std::string>{"lobby"});

  EXPECT_FALSE(MainUIServices::Features().HasBindFacebook());
  Bind("me");
  EXPECT_TRUE(MainUIServices::Features().HasBindFacebook());

  ILobbyFeatures& lobby = LobbyFeatureChecks::Features();
  EXPECT_FALSE(lobby.ShouldPopFBLoginFirst()) << "bound";
  EXPECT_FALSE(lobby.ShouldPopUpFBLikeUs()) << "no level won";
  lobby.OpenFBLike();
  EXPECT_EQ(Cook().LikeUsData->Dt(), now) << "the like prompt's day is recorded";
  Bind("");
  lobby.PopFBLoginFirst();
  // Showing the login prompt records the time of this pop.
  EXPECT_EQ(Cook().FacebookLoginLastPopTime(), now);
}

}  // namespace
}  // namespace fbtest
