// The mailbox in the lobby: the letter button and its badge on the main
// window, and the list request when the lobby starts its checks. Both are
// layers over the features installed before, which keep answering the rest.
#include <memory>
#include <string>
#include <vector>

#include "account/mail/MailModel.h"
#include "engine/World.h"
#include "lobby/main/MainUIServices.h"
#include "world/checks/LobbyFeatureChecks.h"

namespace Corvane {

namespace {

class MailLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  void StartBackgroundWork() override {
    Next().StartBackgroundWork();
    MailModel::Instance()->RequestMailList();
  }
};

// The main window's mail answers; every other question goes to `next`.
class MailMainUIFeatures final : public IMainUIFeatures {
 public:
  explicit MailMainUIFeatures(IMainUIFeatures& next) : next_(next) {}
  IMainUIFeatures& Next() const { return next_; }

  int SystemMailCount() override { return static_cast<int>(MailModel::Instance()->Mails().size()); }
  void RefreshSystemMailRedPoint() override { MailModel::Instance()->CheckIsHaveNoReadSystemMails(); }

  int FriendGiftCount() override { return next_.FriendGiftCount(); }
  void RefreshFriendGiftRedPoint() override { next_.RefreshFriendGiftRedPoint(); }
  bool HasBindFacebook() override { return next_.HasBindFacebook(); }
  bool FacebookDescIsOpen() override { return next_.FacebookDescIsOpen(); }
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

}  // namespace

void MailModel::InstallLobby() {
  if (!dynamic_cast<MailLobbyFeatures*>(&LobbyFeatureChecks::Features()))
    LobbyFeatureChecks::PushLayer(std::make_unique<MailLobbyFeatures>(LobbyFeatureChecks::Features()));
  if (!dynamic_cast<MailMainUIFeatures*>(&MainUIServices::Features())) {
    // Kept for the process: a layer below may be reached through it.
    static std::vector<std::unique_ptr<MailMainUIFeatures>> layers;
    layers.push_back(std::make_unique<MailMainUIFeatures>(MainUIServices::Features()));
    MailMainUIFeatures* top = layers.back().get();
    MainUIServices::SetFeatures(top);
    // A world reset gives back the features below while this layer is on top.
    engine::World::AddResetHook([top] {
      if (&MainUIServices::Features() == top) MainUIServices::SetFeatures(&top->Next());
    });
  }
}

}  // namespace Corvane
