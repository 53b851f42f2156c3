#pragma once
// The Christmas 2020 level-up buy window: one cell per level bundle, the
// event's time left; a delivered bundle's coins fly to the main window, which
// then plays its level-up. Purchases go through the model; the window only
// reacts to its bus events. Main thread only.
#include <functional>
#include <memory>
#include <optional>

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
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
class Canvas;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

// ---- level-up buy ----------------------------------------------------------------------------

class Christmas2020LevelUpBuyCellController
    : public UIActivityComponent<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                 Christmas2020LevelUpBuyCellController> {
 public:
  // The level bundles' shared cell binding.
  using View = leveleventui::LevelBundleCellView;
  static constexpr const char* AssetPath = "UI/Christmas2020/Christmas2020TokenStoreCommodityCell";
  const View& view() const { return _view; }
  void Awake() override;
  // Fills the cell; the title by the bundle's id (1 small, 2 medium, 3 and more large).
  void Refresh(const Christmas2020TokenBundleConfig& bundle, int index);
  void OnBuyClick();
  const Christmas2020TokenBundleConfig* Bundle() const { return m_bundle.get(); }

 private:
  void Bind();
  View _view;
  bool bound_ = false;
  std::shared_ptr<const Christmas2020TokenBundleConfig> m_bundle;
};

class Christmas2020LevelUpBuyController
    : public UIActivityWindow<Christmas2020ActivityModel, Christmas2020ConfigManager,
                              Christmas2020LevelUpBuyController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020LevelUpBuyController, "Christmas2020TokenStore");
  static constexpr const char* kCell = "Christmas2020TokenStoreCommodityCell";
  static constexpr const char* kScrollView = "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View";
  static constexpr const char* kRefreshEvent = "REFRESH_TOKEN_BUNDLE";
  static constexpr const char* kCountChangeState = "MainUI_Top_energy";
  static constexpr float kFlySeconds = 1.2f;

  // Closes an open window (`invokeCloseEvent`: its opener's action runs) and
  // returns null; else opens one with `arrow` shown.
  static Christmas2020LevelUpBuyController* ShowHide(engine::Transform* arrow, bool invokeCloseEvent,
                                                     std::function<void()> onClose);
  // The window's canvas, close, the count-down, the coins' animator and the
  // bundles' scroll view.
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020TokenStore";
    static constexpr const char* AssetPath = "UI/Christmas2020/Christmas2020TokenStore";
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::Animator> Mapleleaves;
    engine::Ref<engine::ScrollRect> ScrollView;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnBuyLevelBundle(int bundleID);
  // The scroll rect's content (the cells), or null.
  engine::Transform* Content() const;
  engine::Transform* CellOf(int bundleID) const;

  // Runs at every close.
  std::function<void()> onClose;
  // The arrow shows while the track's level is at most its top level.
  void RefreshArrow();

 private:
  engine::Routine FillCells();
  engine::Routine CountDown();
  void RefreshCountDown();
  void ShowArrow(bool on);
  void CloseCheck();
  void CloseByFlow();
  void OnBuyLevelBundleEvent(BaseEvent& e);
  void OnRefreshTokenBundle(BaseEvent& e);

  View _view;
  std::function<void()> m_onClose;
  bool m_clickClose = false;
  engine::Ref<engine::Transform> m_arrow;
  engine::Ref<engine::Text> m_countDown;
  engine::Ref<engine::Animator> m_countChangeAnimator;
  std::shared_ptr<CorvaneKit::Asset::LayoutAsset> cell;
  std::optional<EventListenerToken> refreshListener_;
};

}  // namespace Corvane
