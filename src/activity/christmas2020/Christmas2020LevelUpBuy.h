#pragma once
// The Christmas 2020 level-up buy window: one cell per level bundle, the
// event's time left; a delivered bundle's coins fly to the main window, which
// then plays its level-up. Purchases go through the model; the window only
// reacts to its bus events. Main thread only.
#include <functional>
#include <memory>

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/ui/LevelBundleStore.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class ScrollRect;
class Text;
}  // namespace engine

namespace Corvane {

// ---- level-up buy ----------------------------------------------------------------------------

class Christmas2020LevelUpBuyCellController
    : public LevelBundleCell<Christmas2020ActivityModel, Christmas2020ConfigManager,
                             Christmas2020LevelUpBuyCellController, Christmas2020TokenBundleConfig> {
 public:
  static constexpr const char* AssetPath = "UI/Christmas2020/Christmas2020TokenStoreCommodityCell";
  // The title by the bundle's id (1 small, 2 medium, 3 and more large).
  static int TitleIndex(const Christmas2020TokenBundleConfig& bundle, int) { return bundle.id() - 1; }
};

class Christmas2020LevelUpBuyController
    : public LevelBundleStore<Christmas2020ActivityModel, Christmas2020ConfigManager,
                              Christmas2020LevelUpBuyController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020LevelUpBuyController, "Christmas2020TokenStore");
  static constexpr const char* kCell = "Christmas2020TokenStoreCommodityCell";
  static constexpr const char* kScrollView = "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View";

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

  // ---- what the shared store asks of the edition ----
  static engine::Transform* MainIcon();
  static void MainSetLevelGroupLayer(engine::Canvas* canvas);
  static void MainPlayProgressAndLevelUp(std::function<void()> onComplete);
  static bool FlyCoins(engine::Vector2 from, float seconds, int count, engine::Transform* to,
                       std::function<void()> landed);
  engine::Canvas* StoreCanvas() { return _view.Canvas.Get(); }
  // The scroll rect's content (the cells), or null.
  engine::Transform* Content() const;
  // One copy of the cell template per bundle, named with its id.
  engine::Routine FillCells();

 private:
  View _view;
  std::shared_ptr<CorvaneKit::Asset::LayoutAsset> cell;
};

}  // namespace Corvane
