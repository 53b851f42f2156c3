#pragma once
// The more-guests offer "Common/Moreguest": opened by the level driver when a
// level is about to be lost, it offers one boost that can save it —
// resurgence after a triggered fail, more customers on a level without a time
// limit, more time otherwise — by a rewarded video (a third of the effect, the
// full resurgence; only on the first two offers of an attempt), an owned
// boost, one boost bought with diamonds and used at once, or the bundle from
// the store. Closing it goes on to the event warnings and the failed window.
// The level stays paused while the offer is open; only an applied boost
// resumes it. Every close destroys the window. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "economy/LevelEnums.h"
#include "economy/LevelUiSeams.h"
#include "engine/Object.h"
#include "level/ui/MoreguestView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;
class MoreguestBundleController;

class MoreguestController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Moreguest";
  MoreguestController();
  // An edition's own binding of its layout (a MoreguestView with more children).
  explicit MoreguestController(std::unique_ptr<MoreguestView> view);
  ~MoreguestController() override;
  static constexpr const char* kLevelFailedPath = "Common/LevelFailedUI";

  // The event layer's take-overs of the offer's close (an event's quit
  // window, an event's fail window): each answers true when it took over.
  // Until set, each warns once and answers false.
  struct EventHooks {
    std::function<bool(LevelCollection*)> onClickCloseInMoreguest;
    std::function<bool(LevelCollection*)> onGameFail;
  };
  static void SetEventHooks(EventHooks hooks);
  // A further layout of an offer (an event's edition) that PlayAnim looks for.
  static void AddOfferPath(const std::string& path);

  // Fills the window for the level; called right after the window opened.
  void Init(Corvane::LevelCollection* level);
  // Opens a new offer for the same level (the counter is not raised).
  void Continue();
  // Opens the level-failed window for the level.
  void Failed();
  // After a bundle purchase: replays the boost clip on the open offer (of any
  // edition) and refreshes its counts; nothing without an open offer.
  static void PlayAnim();
  // What PlayAnim does on the open offer: the boost clip, the return clip and the counts.
  virtual void OnBundleBought();
  // Owned count, price, and which of "ButtonOK" / "ButtonBuy" shows.
  void SetBoostCountUI();
  void OnBoostValueChanged(BaseEvent& event);

  void OnClickClose();
  void OnClickOk();
  void OnClickBuy();
  void OnClickVideo();

  // The placement of the offer's video.
  RewardedVideoPositionEnum VideoPosition() const;
  bool VideoGroupShown() const;

  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  engine::Ref<engine::Transform> mAniNode;
  BoostTypeEnum BoostType = BoostTypeEnum::E_None;
  int currentBoostPrice = 0;
  engine::Ref<Corvane::MoreguestBundleController> MoreguestBundleController;

 private:
  std::unique_ptr<MoreguestView> viewStore_;

 public:
  MoreguestView& _view;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

 protected:
  void OnDestroy() override;
  // The bundle panel at the end of Init (the common one: the bundle when it is on sale).
  virtual void ShowBundle();
  // The bundle panel's controller, added to the bundle group once per window.
  virtual Corvane::MoreguestBundleController* AddBundleController(engine::GameObject* propsGroup);
  // Opens a new offer for the same level (its video not watched, or a
  // warning's "stay"); it needs no live window.
  virtual std::function<void()> ReopenAction(Corvane::LevelCollection* level);
  // The gift-bag store when diamonds are short.
  virtual void OpenGiftStore();

 private:
  engine::GameObject* Node(const std::string& path) const;
  engine::Text* TextAt(const std::string& path) const;
  void CloseSelf();
  // True when the level driver applied the boost (the level runs again).
  bool BoostApplied() const;
  // After a dispatched boost: closes when it was applied, else keeps the
  // offer (logged) so the paused level is never left without a window.
  void CloseIfApplied(const char* what);
  bool listening_ = false;
};

}  // namespace Corvane
