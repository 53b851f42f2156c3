#pragma once
// What the lobby controller and the restaurant nodes ask of lobby services
// that are built later: the lobby HUD, the lobby pop-up queue, the new-world
// guide, the map guide's step controls and a few platform answers (the
// save-choice window, the account deletion confirmation, the background
// interstitial, the invite entry, the Christmas event). Each is a narrow interface; LobbyServices hands out the
// installed provider, or a default that answers as a lobby without it
// (nothing shown, nothing open) and logs one warning the first time it is
// asked. Main thread only.
#include <functional>

struct EnterWorldParm;

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace Corvane {

// The lobby HUD window ("Common/MainUI").
class ILobbyHud {
 public:
  virtual ~ILobbyHud() = default;
  // On building the map: the achievement entry hidden, the daily-bonus entry
  // shown by its own rule, the HUD's buttons refreshed.
  virtual void ShowForWorld() = 0;
  // The express race icon on the play button.
  virtual void ShowSelectPlayButtonIcon(bool show) = 0;
};

// The lobby pop-up queue; Init starts its walk.
class ILobbyPopupQueue {
 public:
  virtual ~ILobbyPopupQueue() = default;
  virtual void Init(const EnterWorldParm& parm) = 0;
};

// The guide that leads to the next world's button once its keys are won.
class INewWorldGuide {
 public:
  virtual ~INewWorldGuide() = default;
  virtual bool CanNewWorldBeUnlocked() = 0;
  // Starts the guide routine on `host`: highlights `target`; a tap inside
  // the highlight runs `action`.
  virtual void StartGuiderUnlockNewWorld(engine::Behaviour* host, engine::GameObject* target,
                                         std::function<void()> action) = 0;
  // The first visit of a newly opened world.
  virtual bool Is1stTimeEnterNewWorld();
  // The guide to a new world's first restaurant, run across frames on `host`.
  virtual void StartGuiderNewWorld1stRestaurant(engine::Behaviour* host, engine::GameObject* restaurant);
};

// The world guide's step controls beyond showing a step.
class IMapGuideSteps {
 public:
  virtual ~IMapGuideSteps() = default;
  virtual void SaveStep(int step) = 0;
  virtual void SendBiEventOnCallBack() = 0;
  virtual void HideGuide() = 0;
};

// Platform and social answers the lobby needs.
class ILobbyPlatform {
 public:
  virtual ~ILobbyPlatform() = default;
  // The save-choice window is open.
  virtual bool IsChooseProgressOpen() = 0;
  // Opens the account deletion confirmation (the server has the account
  // marked for deletion).
  virtual void OpenDeletionConfirm() = 0;
  // One interstitial attempt at the background placement.
  virtual void TryShowBackgroundInterstitial() = 0;
  // Flips the lobby menu's invite / account-binding entry.
  virtual void ToggleMainUIShowInvite() = 0;
  // The Christmas event runs (its music replaces the world's).
  virtual bool IsXmasActive() = 0;
};

// A layer over the provider installed before: every call goes to `next`;
// a feature overrides only what it answers.
class ForwardingLobbyPlatform : public ILobbyPlatform {
 public:
  explicit ForwardingLobbyPlatform(ILobbyPlatform& next) : next_(next) {}
  ILobbyPlatform& Next() const { return next_; }

  bool IsChooseProgressOpen() override { return next_.IsChooseProgressOpen(); }
  void OpenDeletionConfirm() override { next_.OpenDeletionConfirm(); }
  void TryShowBackgroundInterstitial() override { next_.TryShowBackgroundInterstitial(); }
  void ToggleMainUIShowInvite() override { next_.ToggleMainUIShowInvite(); }
  bool IsXmasActive() override { return next_.IsXmasActive(); }

 private:
  ILobbyPlatform& next_;
};

// Set* keeps the pointer (not owned; null restores the default).
struct LobbyServices {
  static ILobbyHud& Hud();
  static ILobbyPopupQueue& PopupQueue();
  static INewWorldGuide& NewWorldGuide();
  static IMapGuideSteps& MapGuideSteps();
  static ILobbyPlatform& Platform();
  static void SetHud(ILobbyHud* hud);
  static void SetPopupQueue(ILobbyPopupQueue* queue);
  // Some queue is installed / this one is.
  static bool HasPopupQueue();
  static bool HasPopupQueue(const ILobbyPopupQueue* queue);
  static void SetNewWorldGuide(INewWorldGuide* guide);
  static void SetMapGuideSteps(IMapGuideSteps* steps);
  static void SetPlatform(ILobbyPlatform* platform);
};

}  // namespace Corvane
