#pragma once
// The level tab of the restaurant window: the grid of the restaurant's level
// cells (three to a row, ended by the key box of a locked round, the next
// restaurant's box or the next world's box), the panel of the selected level,
// scrolling to a cell, round unlocks, the flight of a freshly won key to its
// key box and the first levels' guides. Added to "ROOT/SelectGroup".
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ScrollRect;
class Toggle;
class Transform;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class LevelCellController;
class LevelFindJobStateView;
class LevelModel;
class LevelPropertyView;
class LevelStart2PlayStateView;
struct EnterRestaurantParm;

class LevelListController : public engine::Behaviour {
 public:
  std::shared_ptr<EnterRestaurantParm> parm;
  LevelPropertyView* _view = nullptr;  // the window's binding; outlives the list
  std::vector<std::shared_ptr<LevelModel>> models;
  std::vector<engine::Ref<LevelCellController>> controllers;
  engine::Ref<engine::Toggle> Toggle;
  bool isOn = false;
  engine::Ref<engine::Transform> _scrollViewTransform;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::Transform> Content;
  float _viewportHeight = 0.f;
  LevelStart2PlayStateView* State1 = nullptr;  // a component on the window's State1
  LevelFindJobStateView* State2 = nullptr;  // owned by the window

  void Awake() override;
  void OnDestroy() override;

  void Init(LevelPropertyView* view, engine::Toggle* toggle, std::shared_ptr<EnterRestaurantParm> parm,
            LevelStart2PlayStateView* state1, LevelFindJobStateView* state2);
  // Selects the level's cell (null: the first level) and shows its panel.
  void Focus(std::shared_ptr<LevelModel> model, bool moveScrollView);
  // Focuses the restaurant's default level.
  void Focus2CellBaseOnDefaultRules();
  // Puts the level's row at the top of the viewport as far as the content allows.
  void Scroll2Cell(const std::shared_ptr<LevelModel>& model, int scrollFrames);
  // The opening routine: the key flight, then the guides.
  engine::Routine StartGuider();
  void TryRefreshByActiviyStateChange();
  // The first selected cell in list order, or null.
  LevelCellController* SelectedCell() const;
  bool IsGuiderCollectFrag(const std::shared_ptr<LevelModel>& model) const;

  void OnFocus(BaseEvent* e);
  void OnUnlockNewRound(BaseEvent* e);

  engine::Routine StartKeyAnimation();
  engine::Routine StartGuiderTouchCell(LevelCellController* cell, bool hasGotKey);
  engine::Routine StartGuiderScroll2Cell(std::shared_ptr<LevelModel> model, int step, int tutorialId, bool isSave);
  engine::Routine StartGuiderGotoPlay(std::shared_ptr<LevelModel> model);
  engine::Routine StartGuiderUnlockNewRound(int levelId);
  engine::Routine StartGuiderAfterUnlockNewRound(std::shared_ptr<LevelModel> model);

  // Shows or hides the window's mask; a mask left on is taken down when the
  // list goes.
  void SetMaskActive(bool active);

 private:
  void OnToggle(bool on);
  void RefreshTab();
  void Refresh();
  LevelCellController* CreateCell(const std::shared_ptr<LevelModel>& model);
  LevelCellController* FindCell(const std::shared_ptr<LevelModel>& model) const;
  void HidePanels();

  std::uint64_t touchListener_ = 0;
  std::uint64_t unlockListener_ = 0;
  bool listening_ = false;
  bool maskOn_ = false;
};

}  // namespace Corvane
