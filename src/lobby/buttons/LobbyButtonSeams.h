#pragma once
// What the lobby's button lists and side buttons ask of features that later
// parts of the game build: the Facebook binding and share flags, the invite
// and Facebook login windows, the lobby's TV reward, the ad placement
// monitor, and the event buttons' own guides. LobbyButtonServices hands out
// the installed provider, or a default that answers as a game without that
// feature would (nothing to show, no window, no guide) and logs one warning
// the first time it is asked. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class GameObject;
}

namespace Corvane {

class IMainUIScrollListButton;

// One bonus drawn from the lobby video's reward configuration.
struct MainSceneAdBonus {
  std::string Type;   // "coin" or "gem"; anything else grants nothing
  int Min = 0;
  int Max = 0;        // exclusive (Min when equal)
  std::string Image;  // sprite in "UICommon/UICommon"
};

class ILobbySideButtonFeatures {
 public:
  virtual ~ILobbySideButtonFeatures() = default;
  // Whether the Facebook binding icon is due (the account is not bound).
  virtual bool ShouldShowFBBindingIcon() = 0;
  // The share model's flag that alternates the Facebook and invite buttons.
  virtual bool MainUIShowInvite() = 0;
  // Whether the friend-invitation window exists at all.
  virtual bool HasInviteWindow() = 0;
  // Opens "Common/FBLoginSecond" (second) or "Common/FBLoginFirst", which
  // sends its pop analytics with `source`.
  virtual void OpenFacebookLogin(bool second, const std::string& source) = 0;
  // The invitation window on `tab` from `entrance`.
  virtual void OpenInvite(const std::string& tab, const std::string& entrance) = 0;
  // The lobby's TV reward: a round is available, its window, and the
  // placement monitor bound to a button object.
  virtual bool IsMainSceneAdRoundAvailable() = 0;
  virtual void OpenTVReward() = 0;
  virtual void BindPlacementMonitor(engine::GameObject* button, const std::string& placementId) = 0;
  // One bonus drawn from the reward configuration of the lobby video; none
  // when the position has no configuration.
  virtual std::optional<MainSceneAdBonus> RandomMainSceneAdBonus() = 0;
};

// A layer over the side-button features installed before: every question
// goes to `next`; a feature overrides only the answers it owns.
class ForwardingSideButtonFeatures : public ILobbySideButtonFeatures {
 public:
  explicit ForwardingSideButtonFeatures(ILobbySideButtonFeatures& next) : next_(next) {}
  ILobbySideButtonFeatures& Next() const { return next_; }

  bool ShouldShowFBBindingIcon() override { return next_.ShouldShowFBBindingIcon(); }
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

class IListButtonGuides {
 public:
  virtual ~IListButtonGuides() = default;
  // The own guide of an event-list button (Halloween 2020, Christmas 2020,
  // rogue-like); true when it started.
  virtual bool TryStartButtonOwnGuide(int commonListType, IMainUIScrollListButton* button) = 0;
  // The level rush: its scratch cards are active; its guide analytics.
  virtual bool LevelRushCardsActive() = 0;
  virtual void SendLevelRushGuideBI(const std::string& tutorialId) = 0;
};

// A layer over the guides installed before that answers the own guide of one
// list button type and hands every other question to `next`.
class ListButtonGuideLayer final : public IListButtonGuides {
 public:
  using Guide = std::function<bool(IMainUIScrollListButton* button)>;
  ListButtonGuideLayer(IListButtonGuides& next, int commonListType, Guide guide)
      : next_(next), type_(commonListType), guide_(std::move(guide)) {}
  IListButtonGuides& Next() const { return next_; }
  int Type() const { return type_; }

  bool TryStartButtonOwnGuide(int commonListType, IMainUIScrollListButton* button) override {
    if (commonListType == type_ && guide_) return guide_(button);
    return next_.TryStartButtonOwnGuide(commonListType, button);
  }
  bool LevelRushCardsActive() override { return next_.LevelRushCardsActive(); }
  void SendLevelRushGuideBI(const std::string& id) override { next_.SendLevelRushGuideBI(id); }

  // Puts a layer for the type on top (nothing when the top already answers
  // it); a reset of the engine's world takes it off again.
  static void Push(int commonListType, Guide guide);
  // Takes the top layer off when it answers the type.
  static void Pop(int commonListType);

 private:
  IListButtonGuides& next_;
  int type_;
  Guide guide_;
};

class LobbyButtonServices {
 public:
  // The installed provider or the default; never null.
  static ILobbySideButtonFeatures& SideButtons();
  static IListButtonGuides& Guides();
  // Installs a provider (not owned; null: the default again).
  static void SetSideButtons(ILobbySideButtonFeatures* provider);
  static void SetGuides(IListButtonGuides* provider);
};

}  // namespace Corvane
