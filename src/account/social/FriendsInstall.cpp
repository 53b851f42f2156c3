#include "account/social/FriendsInstall.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/mail/MailboxFriends.h"
#include "account/social/FBModel.h"
#include "engine/Component.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/main/MainUIServices.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/checks/LobbyFeatureChecks.h"

namespace Corvane {

namespace {

FBModel& Model() { return *FBModel::Instance(); }

constexpr const char* kLikeWindow = "Common/FBLike";

// The mailbox's friend tab over the model.
class ModelMailboxFriends final : public IMailboxFriends {
 public:
  std::vector<MailboxGift> Gifts() override {
    std::vector<MailboxGift> gifts;
    for (const auto& [id, gift] : Model().FBGifts()) gifts.push_back(ToMailbox(gift));
    return gifts;
  }
  std::optional<MailboxGift> FindGift(const std::string& giftId) override {
    const auto& gifts = Model().FBGifts();
    auto it = gifts.find(giftId);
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
    Model().AddHead(head ? head->transform() : nullptr, avatarUrl);
  }
  void OpenBindingOffer(const std::string& source) override { Model().OpenBindingPrompt(source, true); }

 private:
  static MailboxGift ToMailbox(const FBModel::FacebookGift& gift) {
    return MailboxGift{gift.Gift.gift_id(), gift.Gift.sender_facebook_id(), static_cast<int>(gift.Gift.gift_status()),
                       gift.Order};
  }
};

// The lobby's Facebook binding icon; the other side buttons go to `next`.
class FriendsSideButtons final : public ILobbySideButtonFeatures {
 public:
  explicit FriendsSideButtons(ILobbySideButtonFeatures& next) : next_(next) {}
  ILobbySideButtonFeatures& Next() const { return next_; }

  bool ShouldShowFBBindingIcon() override { return Model().ShouldShowFBBindingIcon(); }
  bool MainUIShowInvite() override { return next_.MainUIShowInvite(); }
  bool HasInviteWindow() override { return next_.HasInviteWindow(); }
  void OpenFacebookLogin(bool second, const std::string& source) override { next_.OpenFacebookLogin(second, source); }
  void OpenInvite(const std::string& tab, const std::string& entrance) override { next_.OpenInvite(tab, entrance); }
  bool IsMainSceneAdRoundAvailable() override { return next_.IsMainSceneAdRoundAvailable(); }
  void OpenTVReward() override { next_.OpenTVReward(); }
  void BindPlacementMonitor(engine::GameObject* button, const std::string& placementId) override {
    next_.BindPlacementMonitor(button, placementId);
  }
  std::optional<MainSceneAdBonus> RandomMainSceneAdBonus() override { return next_.RandomMainSceneAdBonus(); }

 private:
  ILobbySideButtonFeatures& next_;
};

// The main window's friend gift count and badge and its Facebook switches.
class FriendsMainUIFeatures final : public IMainUIFeatures {
 public:
  explicit FriendsMainUIFeatures(IMainUIFeatures& next) : next_(next) {}
  IMainUIFeatures& Next() const { return next_; }

  int FriendGiftCount() override { return static_cast<int>(Model().FBGifts().size()); }
  void RefreshFriendGiftRedPoint() override { Model().CheckIsNoReadHaveFriendGifts(); }
  bool HasBindFacebook() override { return CorvaneKit::Account::AccountManager::Instance()->HasBindFacebook(); }
  bool FacebookDescIsOpen() override { return ClientMgr::Instance()->FacebookDescIsOpen; }

  int SystemMailCount() override { return next_.SystemMailCount(); }
  void RefreshSystemMailRedPoint() override { next_.RefreshSystemMailRedPoint(); }
  void OpenInvite(int tab, const std::string& entrance) override { next_.OpenInvite(tab, entrance); }
  bool ShouldShowTaskIcon() override { return next_.ShouldShowTaskIcon(); }
  void AttachTaskProgress(engine::Transform* progress) override { next_.AttachTaskProgress(progress); }
  void ResetDailyTaskCheck() override { next_.ResetDailyTaskCheck(); }
  bool ShouldShowGalleryIcon() override { return next_.ShouldShowGalleryIcon(); }
  void AttachGalleryIcons(engine::Transform* galleryButton, engine::Transform* drawCardButton) override {
    next_.AttachGalleryIcons(galleryButton, drawCardButton);
  }
  void OpenGalleryHelp() override { next_.OpenGalleryHelp(); }
  bool CanJoinLeaderboard() override { return next_.CanJoinLeaderboard(); }
  void AttachLeaderboardButton(engine::Transform* point) override { next_.AttachLeaderboardButton(point); }
  bool HasGemSaleLive() override { return next_.HasGemSaleLive(); }
  bool NewChefCanOpen() override { return next_.NewChefCanOpen(); }
  void NewChefTryAddRedPoint(engine::Transform* storeButton) override { next_.NewChefTryAddRedPoint(storeButton); }
  void NewChefUpdateRedPointData() override { next_.NewChefUpdateRedPointData(); }
  void TryOpenStarterPack() override { next_.TryOpenStarterPack(); }
  void OpenBuyEnergy() override { next_.OpenBuyEnergy(); }
  TopUIController* CreateRogueLikeTopBar(engine::Transform* parent) override {
    return next_.CreateRogueLikeTopBar(parent);
  }
  void OpenRogueLikeMainUI() override { next_.OpenRogueLikeMainUI(); }
  void RogueLikeTryPopPlay() override { next_.RogueLikeTryPopPlay(); }
  bool IsExpressRaceOpened() override { return next_.IsExpressRaceOpened(); }
  void AttachDebugButton(engine::Transform* button) override { next_.AttachDebugButton(button); }

 private:
  IMainUIFeatures& next_;
};

// The lobby checks of the binding and like-our-page prompts.
class FriendsLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool ShouldPopFBLoginFirst() override { return Model().IsShouldPopFBLoginFirst(); }
  void PopFBLoginFirst() override { Model().PopFBLoginFirst(); }
  bool ShouldPopUpFBLikeUs() override { return Model().ShouldPopUpFBLikeUs(); }
  void OpenFBLike() override {
    UIManager::Instance()->OpenWindow(kLikeWindow, UIWindowType::Normal);
    Model().RecordLikeUsPopToday();
  }
};

// Layers are kept for the process: a layer above may still reach one through
// its next. A world reset gives back what was below while a layer is on top.
template <class Layer, class Interface, class Get, class Set>
void PushOnce(Get get, Set set) {
  if (dynamic_cast<Layer*>(&get())) return;
  static std::vector<std::unique_ptr<Layer>> layers;
  layers.push_back(std::make_unique<Layer>(get()));
  Layer* top = layers.back().get();
  set(top);
  engine::World::AddResetHook([top, get, set] {
    if (&get() == static_cast<Interface*>(top)) set(&top->Next());
  });
}

}  // namespace

void InstallFriendsServices() {
  static ModelMailboxFriends mailbox;
  MailboxFriendsServices::Set(&mailbox);
  PushOnce<FriendsSideButtons, ILobbySideButtonFeatures>([]() -> ILobbySideButtonFeatures& {
    return LobbyButtonServices::SideButtons();
  }, [](ILobbySideButtonFeatures* p) { LobbyButtonServices::SetSideButtons(p); });
  PushOnce<FriendsMainUIFeatures, IMainUIFeatures>([]() -> IMainUIFeatures& { return MainUIServices::Features(); },
                                                   [](IMainUIFeatures* p) { MainUIServices::SetFeatures(p); });
  if (!dynamic_cast<FriendsLobbyFeatures*>(&LobbyFeatureChecks::Features()))
    LobbyFeatureChecks::PushLayer(std::make_unique<FriendsLobbyFeatures>(LobbyFeatureChecks::Features()));
}

}  // namespace Corvane
