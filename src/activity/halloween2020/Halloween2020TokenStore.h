#pragma once
// The Halloween 2020 token store: one page per level bundle (copies of the
// scroll content's first page, named by bundle id, the last bundle shown
// first), the store period's countdown, and a tap on a page's price that
// starts the store purchase of its shop item. The coins are granted by the
// model when the store delivers the purchase; the store then flies them to
// the main window's coin icon and lets the main window play its level-up
// once. At most one store is open; ShowHide toggles it. It closes itself when
// the store period ends, when a purchase lifts the track to its top level, or
// when the event stops running after a purchase. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/ui/LevelEventPopups.h"
#include "activity/ui/UIActivityComponent.h"
#include "activity/ui/UIActivityWindow.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"

class BaseEvent;

namespace engine {
class Animator;
class Button;
class Text;
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class PagingScrollRect;

// What the token store needs of the event's main window. The main window
// registers itself with Set while it is open and clears it when it closes.
class Halloween2020MainWindowLink {
 public:
  virtual ~Halloween2020MainWindowLink() = default;
  // The track's coin icon, where bought coins fly; null when there is none.
  virtual engine::Transform* Halloween2020Icon() = 0;
  // Plays the progress and level-up animation; `onComplete` runs when it ends,
  // and with a level-up twice: after the badge's animation and after the refill.
  virtual void PlayProgressAndLevelUp(std::function<void()> onComplete) = 0;
  // Lifts the level group above `canvas`; null restores it.
  virtual void SetLevelGroupLayer(engine::Canvas* canvas) = 0;

  // The open main window, or null.
  static Halloween2020MainWindowLink* Get();
  static void Set(Halloween2020MainWindowLink* window);
};

// One page of the store: icon, price, coin count, sale tag and title.
class Halloween2020LevelUpBuyCellController
    : public UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                 Halloween2020LevelUpBuyCellController> {
 public:
  // The level bundles' shared cell binding.
  using View = leveleventui::LevelBundleCellView;
  const View& view() const { return _view; }
  void Awake() override;
  void Refresh(const Halloween2020TokenBundleConfig& bundle, int index);
  void OnBuyClick();
  const Halloween2020TokenBundleConfig* Bundle() const { return m_bundle.get(); }

 private:
  void Bind();
  View _view;
  bool bound_ = false;
  std::shared_ptr<const Halloween2020TokenBundleConfig> m_bundle;
};

class Halloween2020LevelUpBuyController
    : public UIActivityWindow<Halloween2020ActivityModel, Halloween2020ConfigManager,
                              Halloween2020LevelUpBuyController> {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Animator> Mapleleaves;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<PagingScrollRect> ScrollView;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  ACTIVITY_RES_NAME(Halloween2020LevelUpBuyController, "Halloween2020TokenStore");
  static constexpr const char* kRefreshEvent = "REFRESH_TOKEN_BUNDLE";
  static constexpr const char* kCountChangeState = "MainUI_Top_energy";
  static constexpr const char* kScrollView = "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View";

  // Closes an open store (null returned; `invokeCloseEvent`: the opener's
  // `onClose` runs), else opens one pointing `arrow` at the track level.
  static Halloween2020LevelUpBuyController* ShowHide(engine::GameObject* arrow, bool invokeCloseEvent,
                                                     std::function<void()> onClose);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  // The flight of a delivered bundle's coins to the main window.
  void OnBuyLevelBundle(int bundleID);

  // Runs at every close.
  std::function<void()> onClose;

  // The page of a bundle id, else the first page; null without pages.
  engine::Transform* PageOf(int bundleID) const;
  PagingScrollRect* Pages() const;
  engine::Transform* Content() const;

 private:
  View _view;
  engine::Routine FillBundles();
  engine::Routine CountDown();
  void RefreshCountDown();
  void RefreshArrow();
  void ShowArrow(bool on);
  void CloseCheck();
  void CloseByFlow();
  void OnBuyLevelBundleEvent(BaseEvent& e);
  void OnRefreshTokenBundle(BaseEvent& e);

  std::function<void()> m_onClose;
  bool m_clickClose = false;
  engine::Ref<engine::GameObject> m_arrow;
  engine::Ref<engine::Text> m_countDown;
  engine::Ref<engine::Animator> m_countChangeAnimator;
};

}  // namespace Corvane
