// Friend gifts end to end in this process, against the loopback game server:
// a gift that a friend sent, put into the server's store for a player bound
// to Facebook, reaches the mailbox's friend tab (drawn), is accepted once for
// one energy, and accepting it again brings nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "account/AccountManager.h"
#include "account/mail/FBMailBoxController.h"
#include "account/mail/MailModel.h"
#include "account/social/FBModel.h"
#include "account/social/FriendsInstall.h"
#include "config/CommonUtilsTime.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ui/Selectable.h"
#include "game_server/Accounts.h"
#include "game_server/GameServer.h"
#include "protocol/gift.proto.h"
#include "platform/social/SocialSdk.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace gift_lobby_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "gift-e2e-secret";
constexpr const char* kMe = "fb-me-e2e";
constexpr const char* kAnn = "fb-ann-e2e";

class GiftLobbyTest : public e2e::LoopbackLobbyFixture {
 protected:
  GiftLobbyTest() : LoopbackLobbyFixture("gift", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    if (HasFatalFailure()) return;
    ASSERT_NE(PlayerId(), 0u);
    MailModel::InstallLobby();
    InstallFriendsServices();
    BindFacebook();
    // Facebook's side: signed in with a live token and its data access, and one friend who plays.
    CorvaneKit::AndroidNative::SetAnswer("isFaceBookAccessTokenActive", true);
    CorvaneKit::AndroidNative::SetAnswer("isFacebookDataAccessExpired", false);
    auto& facebook = CorvaneKit::Social::SocialSdk::Instance();
    facebook.SetFriends({{kAnn, "Ann", ""}});
    facebook.LogInWithReadPermissions({"public_profile", "user_friends"}, {});
    ASSERT_TRUE(StepUntil([&facebook] { return facebook.IsLoggedIn(); }));
  }

  std::uint64_t PlayerId() const {
    const auto& login = CorvaneKit::Account::AccountManager::Instance()->LoginResult();
    return login ? login->player_id() : 0;
  }
  // The player's account bound to Facebook on both sides.
  void BindFacebook() {
    CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCommon>().FacebookId = kMe;
    ASSERT_EQ(server->Data().BindOutside(PlayerId(), Loopback::kFacebookKind, kMe, "Me", "", CommonUtils::GetTimeStamp()),
              Loopback::Store::BindResult::Bound);
  }
  static void Settle() {
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(3);
  }
  static int Energy() { return EnergyModel::Instance()->EnergyNumber(); }
};

TEST_F(GiftLobbyTest, AFriendsGiftFromTheServerIsListedDrawnAndAcceptedOnce) {
  const auto now = CommonUtils::GetTimeStamp();
  ASSERT_EQ(server->Data().PutGifts({{"from-ann", kAnn, kMe, P::SENT, now, 0},
                                     {"to-someone-else", kAnn, "fb-cy", P::SENT, now, 0}}),
            2);

  MainUIController* lobby = OpenMainUI();
  ASSERT_NE(lobby, nullptr);
  auto* box = UIManager::Instance()->OpenWindow<FBMailBoxController>(
      FBMailBoxController::kPath, UIWindowType::Normal, UIWindow::Args{MailModel::MailType::Friend});
  ASSERT_NE(box, nullptr);
  Settle();
  ASSERT_TRUE(StepUntil([box] { return box->FriendMailList.size() == 1; })) << "the friend's gift is listed";
  Settle();
  EXPECT_EQ(box->FriendMailList.front()->GiftId, "from-ann");
  EXPECT_EQ(FBModel::Instance()->FBGifts().size(), 1u) << "a gift between others is not the player's";
  ExpectDrawn("friend-mailbox", box->gameObject(), {"Ann"}, 6);

  const int before = Energy();
  box->FriendMailList.front()->view.ButtonButton2->Press();
  Settle();
  ASSERT_TRUE(StepUntil([&] { return Energy() == before + 1; })) << "one energy for the gift";
  Settle();
  EXPECT_TRUE(box->FriendMailList.empty()) << "the accepted gift's row went";
  EXPECT_TRUE(FBModel::Instance()->FBGifts().empty());
  EXPECT_EQ(CorvaneKit::Storage::StorageManager::Instance()
                ->GetStorage<CorvaneKit::Storage::StorageCook>()
                .LastAcceptEnergyCount(),
            1);

  // Accepted again (a stale row, a second tap): the server closes nothing and nothing more arrives.
  FBModel::Instance()->ClaimGifts({"from-ann"});
  Settle();
  FBModel::Instance()->RequestFacebookFriendsList();
  Settle();
  EXPECT_EQ(Energy(), before + 1);
  EXPECT_TRUE(FBModel::Instance()->FBGifts().empty()) << "the server lists it as claimed";
  const auto gift = server->Data().FindGift("from-ann");
  ASSERT_TRUE(gift.has_value());
  EXPECT_EQ(gift->status, P::CLAIMED);
}

}  // namespace

}  // namespace gift_lobby_test
