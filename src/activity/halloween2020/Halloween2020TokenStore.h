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
#include <string>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/ui/LevelBundleStore.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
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
    : public LevelBundleCell<Halloween2020ActivityModel, Halloween2020ConfigManager,
                             Halloween2020LevelUpBuyCellController, Halloween2020TokenBundleConfig> {
 public:
  // The title by the page's place (the first small, the third and later large).
  static int TitleIndex(const Halloween2020TokenBundleConfig&, int index) { return index; }
};

class Halloween2020LevelUpBuyController
    : public LevelBundleStore<Halloween2020ActivityModel, Halloween2020ConfigManager,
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
  static constexpr const char* kScrollView = "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View";

  // Closes an open store (null returned; `invokeCloseEvent`: the opener's
  // `onClose` runs), else opens one pointing `arrow` at the track level.
  static Halloween2020LevelUpBuyController* ShowHide(engine::GameObject* arrow, bool invokeCloseEvent,
                                                     std::function<void()> onClose);

  void PrivateAwake() override;

  // The page of a bundle id, else the first page; null without pages.
  engine::Transform* PageOf(int bundleID) const { return CellOf(bundleID); }
  PagingScrollRect* Pages() const;

  // ---- what the shared store asks of the edition ----
  static engine::Transform* MainIcon();
  static void MainSetLevelGroupLayer(engine::Canvas* canvas);
  static void MainPlayProgressAndLevelUp(std::function<void()> onComplete);
  static bool FlyCoins(engine::Vector2 from, float seconds, int count, engine::Transform* to,
                       std::function<void()> landed);
  engine::Canvas* StoreCanvas();
  engine::Transform* Content() const;
  // The pages: the content's first page copied per bundle, the last bundle shown first.
  engine::Routine FillCells();

 private:
  View _view;
};

}  // namespace Corvane
