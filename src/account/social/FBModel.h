#pragma once
// The player's Facebook friends and the energy gifts they send and ask for.
// Holds, in memory only, the friends who play the game, the friends who may
// still be sent a gift today, those who may still be asked for one today, and
// the gifts addressed to the player; sends, asks for, claims and answers
// gifts on the game server; caps the gift energy claimed per UTC day; and
// decides when the lobby offers the binding and like-our-page prompts.
//
// A claim or answer reply counts only the ids its own request asked for,
// each once: an id the server names that was not asked (or is named twice)
// grants and removes nothing. Claims still under way count against the daily
// cap. Daily counters and prompt times live in the save record StorageCook;
// days are UTC calendar days of the device clock.
//
// Main thread only; replies arrive there through the API manager.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "account/social/FacebookManager.h"
#include "engine/Singleton.h"
#include "protocol/gift.proto.h"

namespace engine {
class Transform;
}

namespace Corvane {

class FriendHeadController;

class FBModel : public Manager<FBModel> {
 public:
  using Gift = CorvaneKit::Network::API::Protocol::Gift;

  // A friend as the social SDK reports one.
  using FriendInfo = CorvaneKit::Account::FacebookFriendInfoModel;
  struct FacebookFriend {
    FriendInfo Info;
    int32_t Order = 0;  // position in the friend list that filled the model
  };
  struct FacebookGift {
    CorvaneKit::Network::API::Protocol::Gift Gift;
    int32_t Order = 0;  // position in the gift list reply, counting every listed gift
  };
  using FriendMap = std::map<std::string, FacebookFriend>;
  using GiftMap = std::map<std::string, FacebookGift>;

  // Where the friend list comes from: the friends who play the game, in the
  // social SDK's order, delivered on the main thread.
  using FriendListSource = std::function<void(std::function<void(const std::vector<FriendInfo>&)>)>;

  float RequestCooldown = 10.0f;
  // Set when the binding-prompt rule offers the prompt to a player who was
  // never offered it; cleared when a binding prompt closes or its binding ends.
  bool IsFirstBindPop = false;
  float CooldownTick = 0;

  const FriendMap& FBFriends() const { return fbFriends_; }
  const FriendMap& FBFriendsSendingTo() const { return fbFriendsSendingTo_; }
  const FriendMap& FBFriendsAskingFor() const { return fbFriendsAskingFor_; }
  const GiftMap& FBGifts() const { return fbGifts_; }

  // Asks for the friend list when Facebook is bound; the list then asks for the gifts.
  void RequestFacebookFriendsList();
  // The friend list arrived: rebuilds the friends, then asks for the gifts.
  void OnFacebookFriendsList(const std::vector<FriendInfo>& friends);
  void RequestGifts();

  void SendGifts(const std::vector<std::string>& targetFacebookIds);
  void SendAllGifts();
  void AskGifts(const std::vector<std::string>& targetFacebookIds);
  void AskAllGifts();
  // Claims received gifts within the daily cap; over it, the limit notice and nothing sent.
  void ClaimGifts(const std::vector<std::string>& giftIds);
  void ReplyGifts(const std::vector<std::string>& giftIds);

  void RemoveFromSendingTo(const std::string& facebookId);
  void RemoveFromAskingFor(const std::string& facebookId);
  void RemoveFromGifts(const std::string& giftId);
  bool IsCanSendingTo(const std::string& facebookId) const;
  bool IsCanAskingFor(const std::string& facebookId) const;

  // True when gifts wait; raises "REFRESH_MAILBOX_VISIBLE" on every call.
  bool CheckIsHaveFriendGifts();
  // True when a waiting gift is unread and there are friends; sets the "mailbox.friend" badge.
  bool CheckIsNoReadHaveFriendGifts();

  // The friend picture "UI/Common/FriendHead" under `parent`, showing `url`; null without a parent.
  FriendHeadController* AddHead(engine::Transform* parent, const std::string& url);

  // ---- prompt rules ----
  bool ShouldShowFBBindingIcon();
  bool ShouldPopUpFBLikeUs();
  void RecordLikeUsPopToday();
  void LikeUs();
  bool IsShouldPopFBLoginFirst();
  // Stamps the day, then opens the binding prompt from the lobby.
  void PopFBLoginFirst();
  // The binding prompt by its opening rule, with its analytics source.
  static void OpenBindingPrompt(const std::string& source, bool popupTip);

  void EnterCooldown() { CooldownTick = RequestCooldown; }
  bool IsRequestCooldownGood() const { return CooldownTick <= 0; }

  // The daily claim limit of the global table; 0 without it.
  static int DailyClaimLimit();
  // Gift ids whose claim is under way.
  int PendingClaims() const { return pendingClaims_; }

  // Where the friend list comes from (null: the Facebook sign-in service's
  // friends who play the game).
  static void SetFriendListSource(FriendListSource source);
  // The device clock in ms since 1970 UTC (tests pose another; null restores it).
  static int64_t NowMs();
  static void SetClock(std::function<int64_t()> clock);

  void Update() override;

 private:
  void OnGiftList(const CorvaneKit::Network::API::Protocol::SListGifts& reply);
  void OnSendReply(const std::vector<std::string>& ids, bool ask);
  void OnClaimReply(const std::vector<std::string>& asked, const CorvaneKit::Network::API::Protocol::SClaimGifts& reply);
  void OnReplyReply(const std::vector<std::string>& asked, const CorvaneKit::Network::API::Protocol::SReplyGifts& reply);
  void SendOrAsk(const std::vector<std::string>& ids, bool ask);

  FriendMap fbFriends_, fbFriendsSendingTo_, fbFriendsAskingFor_;
  GiftMap fbGifts_;
  int pendingClaims_ = 0;
};

}  // namespace Corvane
