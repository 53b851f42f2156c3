#pragma once
// What the lobby main window and its top bar ask of features that are built
// later: the mail and Facebook gift boxes, the daily tasks, the card gallery,
// the leaderboard, the new-chef and store-sale offers, the rogue-like event,
// the express race, the friends window, the buy-energy window and the debug
// menu. One narrow interface; MainUIServices
// hands out the installed provider, or a default that answers as a lobby
// without those features (nothing there, nothing open, false) and logs one
// warning per operation the first time it is asked. Main thread only.
#include <string>

namespace engine {
class Transform;
}

namespace Corvane {

class TopUIController;

class IMainUIFeatures {
 public:
  virtual ~IMainUIFeatures() = default;

  // Mail ("Common/FBMailBox") and Facebook friend gifts.
  virtual int SystemMailCount() = 0;
  virtual int FriendGiftCount() = 0;
  // Recompute the "mailbox.system" and "mailbox.friend" red points.
  virtual void RefreshSystemMailRedPoint() = 0;
  virtual void RefreshFriendGiftRedPoint() = 0;
  virtual bool HasBindFacebook() = 0;
  virtual bool FacebookDescIsOpen() = 0;
  // The friends window on a tab (Send 1, Invite 3) from an entrance.
  virtual void OpenInvite(int tab, const std::string& entrance) = 0;

  // Daily tasks: the entry's rule, its progress widget, and a re-check of the
  // tasks on the model's next step.
  virtual bool ShouldShowTaskIcon() = 0;
  virtual void AttachTaskProgress(engine::Transform* progress) = 0;
  virtual void ResetDailyTaskCheck() = 0;

  // Card gallery: the entries' rule, their icon widgets, the help window.
  virtual bool ShouldShowGalleryIcon() = 0;
  virtual void AttachGalleryIcons(engine::Transform* galleryButton, engine::Transform* drawCardButton) = 0;
  virtual void OpenGalleryHelp() = 0;

  // Leaderboard: whether the player can join, and its entry under `point`,
  // which shows the (hidden) point once the entry's layout has loaded.
  virtual bool CanJoinLeaderboard() = 0;
  virtual void AttachLeaderboardButton(engine::Transform* point) = 0;

  // Offers in the store's reach.
  virtual bool HasGemSaleLive() = 0;
  virtual bool NewChefCanOpen() = 0;
  virtual void NewChefTryAddRedPoint(engine::Transform* storeButton) = 0;
  virtual void NewChefUpdateRedPointData() = 0;
  virtual void TryOpenStarterPack() = 0;
  // The buy-energy window "Common/BuyEnergy".
  virtual void OpenBuyEnergy() = 0;

  // Rogue-like event: its top bar under `parent` (null without one), its
  // main window, and its play action.
  virtual TopUIController* CreateRogueLikeTopBar(engine::Transform* parent) = 0;
  virtual void OpenRogueLikeMainUI() = 0;
  virtual void RogueLikeTryPopPlay() = 0;

  // Express race: whether it is open (its icon goes on the play button).
  virtual bool IsExpressRaceOpened() = 0;

  // The debug menu on its button (non-release builds).
  virtual void AttachDebugButton(engine::Transform* button) = 0;
};

// A layer over the features installed before: every question goes to
// `next`; a feature overrides only the answers it owns.
class ForwardingMainUIFeatures : public IMainUIFeatures {
 public:
  explicit ForwardingMainUIFeatures(IMainUIFeatures& next) : next_(next) {}
  IMainUIFeatures& Next() const { return next_; }

  int SystemMailCount() override { return next_.SystemMailCount(); }
  int FriendGiftCount() override { return next_.FriendGiftCount(); }
  void RefreshSystemMailRedPoint() override { next_.RefreshSystemMailRedPoint(); }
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

// Set keeps the pointer (not owned; null restores the default).
struct MainUIServices {
  static IMainUIFeatures& Features();
  static void SetFeatures(IMainUIFeatures* features);
};

}  // namespace Corvane
