/*
 * Answers the mailbox, the lobby and the main window out of the shared FBModel. The mailbox gets a
 * full adapter that turns the model's gifts and friends into the mailbox's own structs, while the
 * side buttons, the main window and the lobby checks get thin layers that override a few members
 * and inherit the forwarding of the rest. No class here caches model data, so an answer reflects
 * the model at the moment of the call. InstallFriendsServices puts all four in place.
 */
#include "account/social/FriendsInstall.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/mail/MailboxFriends.h"
#include "account/social/FBLikeController.h"
#include "account/social/FBModel.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/Component.h"
#include "engine/ProviderLayers.h"
#include "engine/ui/Graphic.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/main/MainUIServices.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

FBModel& Model() { return *FBModel::Instance(); }

// The mailbox's friend tab over the model.
class ModelMailboxFriends final : public IMailboxFriends {
 public:
  // Gifts come out in the iteration order of the model's container, not by Order; ToMailbox copies
  // Order along so that the receiver can still sort by it.
  std::vector<MailboxGift> Gifts() override {
    std::vector<MailboxGift> gifts;
    for (const auto& [id, gift] : Model().FBGifts()) gifts.push_back(ToMailbox(gift));
    return gifts;
  }
  std::optional<MailboxGift> FindGift(const std::string& giftId) override {
    const auto& gifts = Model().FBGifts();
    auto it = gifts.find(giftId);
    // An unknown id is a normal result, reported as nullopt; find() is used so that a lookup adds
    // no entry to the model.
    if (it == gifts.end()) return std::nullopt;
    return ToMailbox(it->second);
  }
  std::optional<MailboxFriend> FindFriend(const std::string& facebookId) override {
    const auto& friends = Model().FBFriends();
    auto it = friends.find(facebookId);
    if (it == friends.end()) return std::nullopt;
    const auto& info = it->second.Info;
    return MailboxFriend{info.Id, info.Name, info.AvatarUrl};
  }
  bool HasFriends() override { return !Model().FBFriends().empty(); }
  void RequestFacebookFriendsList() override { Model().RequestFacebookFriendsList(); }
  void ClaimGifts(const std::vector<std::string>& giftIds) override { Model().ClaimGifts(giftIds); }
  void ReplyGifts(const std::vector<std::string>& giftIds) override { Model().ReplyGifts(giftIds); }
  void CheckIsNoReadHaveFriendGifts() override { Model().CheckIsNoReadHaveFriendGifts(); }
  void AddHead(engine::Image* head, const std::string& avatarUrl) override {
    // The model takes the picture's transform, so a null head is passed on as a null transform
    // instead of being dereferenced here.
    Model().AddHead(head ? head->transform() : nullptr, avatarUrl);
  }
  void OpenBindingOffer(const std::string& source) override { Model().OpenBindingPrompt(source, true); }

 private:
  // Flattens a gift into plain values. The status enum becomes an int, so code on the mailbox side
  // compares numbers and does not need the model's gift type.
  static MailboxGift ToMailbox(const FBModel::FacebookGift& gift) {
    return MailboxGift{gift.Gift.gift_id(), gift.Gift.sender_facebook_id(), static_cast<int>(gift.Gift.gift_status()),
                       gift.Order};
  }
};

// The lobby's Facebook binding icon; the other side buttons go to `next`.
class FriendsSideButtons final : public ForwardingSideButtonFeatures {
 public:
  using ForwardingSideButtonFeatures::ForwardingSideButtonFeatures;

  bool ShouldShowFBBindingIcon() override { return Model().ShouldShowFBBindingIcon(); }
};

// The main window's friend gift count and badge and its Facebook switches.
class FriendsMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;

  // Counts every gift the model holds, whatever its status: three entries give 3, even if one of
  // them has been dealt with already.
  int FriendGiftCount() override { return static_cast<int>(Model().FBGifts().size()); }
  void RefreshFriendGiftRedPoint() override { Model().CheckIsNoReadHaveFriendGifts(); }
  bool HasBindFacebook() override { return CorvaneKit::Account::AccountManager::Instance()->HasBindFacebook(); }
  bool FacebookDescIsOpen() override { return ClientMgr::Instance()->FacebookDescIsOpen; }
};

// The lobby checks of the binding and like-our-page prompts.
class FriendsLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool ShouldPopFBLoginFirst() override { return Model().IsShouldPopFBLoginFirst(); }
  void PopFBLoginFirst() override { Model().PopFBLoginFirst(); }
  bool ShouldPopUpFBLikeUs() override { return Model().ShouldPopUpFBLikeUs(); }
  void OpenFBLike() override {
    // A prompt that did not open leaves the day open for another try.
    if (FBLikeController::Open()) Model().RecordLikeUsPopToday();
  }
};

}  // namespace

void InstallFriendsServices() {
  // The services keep being asked through this pointer after the function returns, so the adapter
  // has static lifetime; a plain local would leave it dangling.
  static ModelMailboxFriends mailbox;
  MailboxFriendsServices::Set(&mailbox);
  engine::PushLayer<FriendsSideButtons>(&LobbyButtonServices::SideButtons, &LobbyButtonServices::SetSideButtons);
  engine::PushLayer<FriendsMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
  engine::PushLayer<FriendsLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
}

}  // namespace Corvane
