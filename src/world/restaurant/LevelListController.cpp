/*
 * Builds and runs the level grid of one restaurant: Init picks the restaurant's levels out of the
 * world, RefreshTab builds the cells when the tab first shows, and Focus selects a cell and shows
 * the panel that fits its state. The models list holds the restaurant's levels in world order,
 * while controllers holds the cells made so far, in grid order and ending at the first key box.
 * Taps arrive as events: a selected cell leads to OnFocus, an opened round to OnUnlockNewRound.
 * Key flight, guides and round opening are routines; they hold cells by reference and test them
 * again after waiting, because the window may close meanwhile.
 */
#include "world/restaurant/LevelListController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/KeyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "ui/UIRoot.h"
#include "ui/views/LevelPropertyView.h"
#include "world/ClientMgr.h"
#include "world/EnterRestaurantParm.h"
#include "world/LevelModel.h"
#include "world/ProgressRecords.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/restaurant/LevelCellController.h"
#include "world/restaurant/LevelCollectKeyController.h"
#include "world/restaurant/LevelPropertyPanels.h"
#include "world/restaurant/LevelPropertySeams.h"

#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelListController, LevelListController);

namespace Corvane {

namespace {

using CorvaneKit::Asset::ResourcesManager;

using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;

constexpr int kStepReplay = 8;          // the replay-level guide
constexpr int kStepCollectFrag = 9;     // the collect-key guide
constexpr int kStepSelect1021 = 1021;
constexpr int kStepUnlockRound = 1031;
constexpr int kStepUnlockMap = 111085;
constexpr int kStepPlayAfter = 10051;
constexpr int kStepPlayCircle = 100511;

// Returns -1 for a missing model and for one without static data, such as the box to the next
// world.
int LevelIdOf(const std::shared_ptr<LevelModel>& model) {
  return model && model->StaticData ? model->StaticData->LevelId() : -1;
}

bool GuideFinished(int step) { return LevelUiServices::Guides().IsWorldGuideFinished(step); }

// Takes the window's mask down when the routine that raised it ends in any
// way: completed, stopped, or its host destroyed.
class MaskHold {
 public:
  // Keeps a reference to the list rather than a pointer, so the release does nothing if the list
  // was destroyed first.
  explicit MaskHold(LevelListController* list) : list_(list) { list->SetMaskActive(true); }
  MaskHold(const MaskHold&) = delete;
  MaskHold& operator=(const MaskHold&) = delete;
  ~MaskHold() { Release(); }
  // Can be called early by the routine and again by the destructor. Clearing the reference makes
  // the second call do nothing, so it cannot take down a mask that another routine has raised
  // since.
  void Release() {
    if (auto* list = list_.Get()) list->SetMaskActive(false);
    list_ = nullptr;
  }

 private:
  engine::Ref<LevelListController> list_;
};

std::shared_ptr<LevelModel> RestaurantLevelToPlay(const std::shared_ptr<EnterRestaurantParm>& parm) {
  if (parm && parm->restaurantModel) return RestaurantUtils::FindLevel(parm->restaurantModel);
  return nullptr;
}

}  // namespace

void LevelListController::Awake() {
  if (!_view) {
    // The window binds its view before it adds the list; without one the list
    // finds its scroll view under its own object.
  }
  // A missing scroll view or child leaves the fields unset; CreateCell and Scroll2Cell return
  // early when there is no Content.
  if (engine::Transform* sv = gameObject()->transform()->Find("ScrollView")) {
    _scrollViewTransform = sv;
    _scrollRect = sv->gameObject()->GetComponent<engine::ScrollRect>();
    // Read once here and used by Scroll2Cell to work out how far down the content may go.
    if (engine::Transform* vp = sv->Find("Viewport"))
      if (auto* rt = vp->gameObject()->rectTransform()) _viewportHeight = rt->Size().y;
    Content = sv->Find("Viewport/Content");
  }
  engine::Ref<LevelListController> self = this;
  auto* bus = EventDispatcher::Instance();
  touchListener_ = bus->AddEventListener("TOUCH_LEVEL_CELL", [self](BaseEvent& e) {
    if (auto* list = self.Get()) list->OnFocus(&e);
  });
  unlockListener_ = bus->AddEventListener("UNLOCK_NEW_ROUND", [self](BaseEvent& e) {
    if (auto* list = self.Get()) list->OnUnlockNewRound(&e);
  });
  listening_ = true;
}

void LevelListController::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance()) {
    EventDispatcher::Instance()->RemoveEventListener("TOUCH_LEVEL_CELL", static_cast<EventListenerToken>(touchListener_));
    EventDispatcher::Instance()->RemoveEventListener("UNLOCK_NEW_ROUND",
                                                     static_cast<EventListenerToken>(unlockListener_));
  }
  listening_ = false;
  // The mask belongs to the window, so without this it could stay up after the list is gone.
  SetMaskActive(false);
  models.clear();
  for (auto& cell : controllers)
    if (auto* c = cell.Get()) engine::Destroy(c->gameObject());
  controllers.clear();
}

void LevelListController::SetMaskActive(bool active) {
  maskOn_ = active;
  if (_view && _view->__MaskTransform) _view->__MaskTransform->gameObject()->SetActive(active);
}

void LevelListController::Init(LevelPropertyView* view, engine::Toggle* toggle,
                               std::shared_ptr<EnterRestaurantParm> p, LevelStart2PlayStateView* state1,
                               LevelFindJobStateView* state2) {
  _view = view;
  Toggle = toggle;
  parm = std::move(p);
  State1 = state1;
  State2 = state2;
  engine::Ref<LevelListController> self = this;
  if (toggle)
    toggle->onValueChanged.Add([self](bool) {
      if (auto* list = self.Get()) {
        AudioManager::PlaySound("sfx_panel_in");
        list->RefreshTab();
      }
    });
  // Keeps the world's level order, on which Refresh and StartGuiderUnlockNewRound depend when they
  // look for what follows the last level.
  models.clear();
  if (parm && parm->worldModel) {
    const std::string mapId = std::to_string(parm->MapId);
    for (const auto& level : parm->worldModel->Levels)
      if (level && level->StaticData && level->StaticData->MapId() == mapId) models.push_back(level);
  }
  controllers.clear();
  // Cleared so that RefreshTab sees a change from off to on and builds the cells. The direct call
  // below covers a missing toggle and one that was on already; if the listener has built the cells
  // by then, it adds none.
  isOn = false;
  if (toggle) toggle->SetIsOn(true);
  RefreshTab();
}

void LevelListController::RefreshTab() {
  // A list without a toggle counts as shown.
  const bool on = !Toggle || Toggle->IsOn();
  gameObject()->SetActive(on);
  // The panels below the grid belong to the level tab as well.
  if (_view && _view->transform)
    if (engine::Transform* panels = _view->transform->Find("ROOT/LevelToggleList")) panels->gameObject()->SetActive(on);
  // Only the step from hidden to shown refreshes the list; RefreshTab calls while it stays visible
  // leave the cells alone.
  if (on && !isOn) Refresh();
  isOn = on;
}

// Returns null without a Content or when the layout cannot be made. A new cell goes to the end of
// controllers, so the order of the calls is the grid order by which Scroll2Cell counts rows.
LevelCellController* LevelListController::CreateCell(const std::shared_ptr<LevelModel>& model) {
  if (!Content) return nullptr;
  engine::GameObject* go =
      ResourcesManager::Instance()->InstantiateLayout(LevelCellView::AssetPath, Content->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* cell = go->AddComponent<LevelCellController>();
  cell->Init(parm, model);
  controllers.emplace_back(cell);
  return cell;
}

void LevelListController::Refresh() {
  if (!controllers.empty()) return;  // cells are built once
  bool endedWithBox = false;
  for (const auto& model : models) {
    CreateCell(model);
    // The first key box closes the grid. With a box at the eleventh level, eleven cells are made
    // and the levels behind it stay out until StartGuiderUnlockNewRound adds them.
    if (model->LevelState == LevelState::KeyBox) {
      endedWithBox = true;
      break;
    }
  }
  // Past this point all rounds of the restaurant are open, and the grid may end with a box for
  // what comes next in the world.
  if (endedWithBox || models.empty() || !parm || !parm->worldModel) return;
  const auto& levels = parm->worldModel->Levels;
  auto last = std::find(levels.begin(), levels.end(), models.back());
  if (last == levels.end()) return;
  auto next = std::next(last);
  // The following level belongs to another restaurant. It gets a cell only while it is still a key
  // box, and its mere existence means this is not the end of the world, so no world box is tried.
  if (next != levels.end()) {
    if (*next && (*next)->LevelState == LevelState::KeyBox) CreateCell(*next);
    return;
  }
  if (!parm->worldModel->StaticData) return;
  auto nextWorld = WorldConfigManager::Instance()->GetWorldConfig(parm->worldModel->StaticData->WorldId() + 1);
  if (!nextWorld || nextWorld->MapConfigs.empty() || !nextWorld->MapConfigs.front()) return;
  // After the last level of world 1, for instance, world 2 is looked up, and its box appears only
  // while the first map of that world is still locked. The model made here lives in its cell and
  // is not added to models.
  if (!ProgressRecords::IsMapUnlocked(nextWorld->MapConfigs.front()->MapId()))
    CreateCell(std::make_shared<LevelModel>(nextWorld->WorldId()));
}

// Compares pointers, not level ids, so the caller has to pass the very model the cell was made
// with.
LevelCellController* LevelListController::FindCell(const std::shared_ptr<LevelModel>& model) const {
  if (!model) return nullptr;
  for (const auto& ref : controllers)
    if (auto* cell = ref.Get(); cell && cell->LevelModel == model) return cell;
  return nullptr;
}

LevelCellController* LevelListController::SelectedCell() const {
  for (const auto& ref : controllers)
    if (auto* cell = ref.Get(); cell && cell->IsSelected()) return cell;
  return nullptr;
}

// Switches the panel objects off by path as well as through their views, so Focus starts with
// neither panel showing.
void LevelListController::HidePanels() {
  if (_view && _view->transform) {
    if (engine::Transform* s1 = _view->transform->Find(LevelPropertyView::kState1Path)) s1->gameObject()->SetActive(false);
    if (engine::Transform* s2 = _view->transform->Find(LevelPropertyView::kState2Path)) s2->gameObject()->SetActive(false);
  }
  panels::ShowStartPanel(State1, false);
  panels::ShowFindJobPanel(State2, false);
}

void LevelListController::Focus(std::shared_ptr<LevelModel> model, bool moveScrollView) {
  // Without a model the first level of the restaurant is taken.
  if (!model && !models.empty()) model = models.front();
  LevelCellController* cell = FindCell(model);
  // A level of a later restaurant has no cell in this grid unless it is the box at the end. The
  // last live cell then stands in, and its own model decides which panel shows.
  if (!cell && model && !controllers.empty() && !models.empty() && model->StaticData && models.front()->StaticData &&
      model->StaticData->RestaurantId() > models.front()->StaticData->RestaurantId()) {
    for (auto it = controllers.rbegin(); it != controllers.rend() && !cell; ++it) cell = it->Get();
    if (cell) model = cell->LevelModel;
  }
  // Only switches a circle on. After a tap, the other cells clear theirs through the same event.
  if (cell) cell->OnSelected(true);
  HidePanels();
  if (!model) return;
  switch (model->LevelState) {
    // Neither a hidden level nor a key box can be played, so both panels stay down.
    case LevelState::Hide:
    case LevelState::KeyBox:
      break;
    // All three stars are won, so the panel offers to find another level instead of starting this
    // one.
    case LevelState::Star3:
      if (_view && _view->transform)
        if (engine::Transform* s2 = _view->transform->Find(LevelPropertyView::kState2Path)) s2->gameObject()->SetActive(true);
      panels::ShowFindJobPanel(State2, true);
      panels::RefreshFindJobPanel(State2, model);
      break;
    default:
      if (_view && _view->transform)
        if (engine::Transform* s1 = _view->transform->Find(LevelPropertyView::kState1Path)) s1->gameObject()->SetActive(true);
      panels::ShowStartPanel(State1, true);
      panels::RefreshStartPanel(State1, model);
      break;
  }
  if (moveScrollView) Scroll2Cell(model, 0);
}

void LevelListController::Focus2CellBaseOnDefaultRules() {
  auto model = RestaurantLevelToPlay(parm);
  // When the restaurant offers no level to play, the view goes to its last level.
  if (!model && !models.empty()) model = models.back();
  Focus(model, true);
}

// Puts the row of the model's cell at the top of the viewport as far as the content allows. With
// scrollFrames 0 it jumps; otherwise it glides. A model without an active cell moves nothing.
void LevelListController::Scroll2Cell(const std::shared_ptr<LevelModel>& model, int scrollFrames) {
  if (!Content) return;
  auto* scroll = _scrollRect.Get();
  const auto movement = scroll ? scroll->movementType : engine::ScrollRect::Movement::Clamped;
  // The content is positioned with clamped movement; the scroll view's own setting is put back at
  // the end of the call.
  if (scroll) scroll->movementType = engine::ScrollRect::Movement::Clamped;

  int active = 0;
  for (const auto& ref : controllers)
    if (auto* cell = ref.Get(); cell && cell->gameObject()->ActiveSelf()) ++active;
  // Rounds up to full rows of three: 7 active cells give (7 + 2) / 3 = 3 rows.
  const int rows = (active + 2) / 3;
  int c = -1;
  int index = 0;
  for (const auto& ref : controllers) {
    auto* cell = ref.Get();
    // Hidden cells are skipped here as in the row count, so index and rows describe the same grid.
    if (!cell || !cell->gameObject()->ActiveSelf()) continue;
    if (cell->LevelModel == model) {
      c = index;
      break;
    }
    ++index;
  }
  if (c >= 0) {
    float cellHeight = 0, spacing = 0;
    if (auto* grid = Content->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
      cellHeight = grid->cellSize.y;
      spacing = grid->spacing.y;
    }
    auto* contentRect = Content->gameObject()->rectTransform();
    float height = contentRect ? contentRect->Size().y : 0;
    // The content may not have been laid out yet and then has no height, so it is worked out from
    // the rows: 3 rows of 200 with a spacing of 20 give 660.
    if (height <= 1) height = rows * cellHeight + rows * spacing;
    // The top row never goes beyond the third row from the end. With 10 rows, cell 20 lies in row
    // 6 and stays there, while cell 29 in row 9 is held at 7. Grids of fewer than three rows give
    // a negative limit, which the next line raises to 0.
    int r = c / 3 < rows - 3 ? c / 3 : rows - 3;
    r = std::max(r, 0);
    float y = r * cellHeight + r * spacing;
    // Keeps the end of the content from rising above the viewport's bottom: at height 2200 and
    // viewport 900, a wanted 1540 becomes 1300. Content shorter than the viewport gives a negative
    // limit and stays at 0.
    y = std::max(0.f, std::min(y, height - _viewportHeight));
    const engine::Vector3 p = Content->LocalPosition();
    if (scrollFrames == 0) {
      Content->SetLocalPosition({p.x, y, p.z});
    } else {
      // Frames are counted at 60 per second, so 30 frames take half a second whatever the real
      // frame rate.
      engine::MoveTo(Content.Get(), {p.x, y, p.z}, static_cast<float>(scrollFrames) / 60.f, engine::Space::Local);
    }
  }
  if (scroll) scroll->movementType = movement;
}

void LevelListController::TryRefreshByActiviyStateChange() {
  for (const auto& ref : controllers)
    if (auto* cell = ref.Get()) {
      // A level cell picks its event background as part of a full Refresh, which leaves the
      // selection circle alone unless the level is locked. A world box needs just the background.
      if (cell->LevelModel && cell->LevelModel->NextWorldId < 0) cell->Refresh();
      else cell->TryShowUnLockNextWorldBoxBGImage();
    }
  if (_view && _view->transform)
    if (engine::Transform* s1 = _view->transform->Find(LevelPropertyView::kState1Path);
        s1 && s1->gameObject()->ActiveSelf())
      panels::TryRefreshStartPanel(State1);
}

// True when the configured pass level is one of this model's three sublevels, it has been passed,
// the level after it is unlocked and the collect-key guide is not finished.
bool LevelListController::IsGuiderCollectFrag(const std::shared_ptr<LevelModel>& model) const {
  if (!model) return false;
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  if (!global) return false;
  const int pass = global->SelectStar2LevelPassLevel();
  bool hasPass = false;
  for (int i = 0; i < 3; ++i)
    if (auto row = model->GetSublevelConfig(i); row && row->LevelId() == pass) hasPass = true;
  return hasPass && CommonUtils::IsPassedLevel(pass) && CommonUtils::IsLevelUnlocked(pass + 1) &&
         !GuideFinished(kStepCollectFrag);
}

void LevelListController::OnFocus(BaseEvent* e) {
  auto* touch = dynamic_cast<TouchLevelCellEvent*>(e);
  LevelCellController* cell = touch ? touch->LevelCellController.Get() : nullptr;
  // An event of another type, or one whose cell is gone, ends here.
  if (!cell) return;
  auto model = cell->LevelModel;
  // The tapped cell is on screen already, so the grid does not move under the finger.
  Focus(model, false);
  StartRoutine(StartGuiderGotoPlay(model));
}

void LevelListController::OnUnlockNewRound(BaseEvent* e) {
  auto* unlock = dynamic_cast<UnlockNewRoundEvent*>(e);
  if (!unlock) return;
  StartRoutine(StartGuiderUnlockNewRound(unlock->levelId));
}

engine::Routine LevelListController::StartGuider() { co_await StartKeyAnimation(); }

// Works in three stages: the flight of a key won in the last game, then the guides of the single
// cells, then the upgrade and boost guides. Without a new key, or without both ends of the flight,
// it goes straight to the guides.
engine::Routine LevelListController::StartKeyAnimation() {
  auto* mgr = ClientMgr::Instance();
  const bool hasGotKey = mgr->EnterWorldParm && mgr->EnterWorldParm->RewardFragment > 0;
  const int completedLevelId = hasGotKey ? mgr->EnterWorldParm->RewardCompletedLevelId : -1;
  if (hasGotKey) {
    engine::Ref<LevelCellController> start, end;
    for (const auto& ref : controllers) {
      auto* cell = ref.Get();
      if (!cell || !cell->LevelModel) continue;
      // The flight starts at the level just completed and ends at the first key box that does not
      // lead to another world.
      if (!start && cell->LevelModel->IsTargetLevelModel(completedLevelId)) start = cell;
      if (!end && cell->LevelModel->NextWorldId < 0 && cell->LevelModel->LevelState == LevelState::KeyBox) end = cell;
    }
    if (start && end) {
      // The box counts one key less until the flying one has landed.
      end->RefreshKeyCount(true);
      // Blocks the window during the flight and comes down even if the routine is stopped halfway.
      MaskHold mask(this);
      Scroll2Cell(start->LevelModel, 0);
      co_await engine::WaitForSeconds{0.1};
      engine::Ref<engine::GameObject> key;
      // The window may have closed during the wait, so both cells and the mask are tested again.
      if (start && end && _view && _view->__MaskTransform) {
        const engine::Vector3 from = start->GetUnlockedKeyPosition();
        // The key hangs under the mask and takes its depth, so the flight only changes x and y.
        const float z = _view->__MaskTransform->Position().z;
        key = ResourcesManager::Instance()->InstantiateLayout(LevelCollectKeyController::AssetPath,
                                                              _view->__MaskTransform->gameObject());
        if (key) {
          UIRoot::LocalizePlainTexts(key.Get());
          key->transform()->SetPosition({from.x, from.y, z});
          auto* collect = key->AddComponent<LevelCollectKeyController>();
          collect->Init(end.Get());
          collect->Play();
        }
      }
      co_await engine::WaitForSeconds{25.0 / 60.0};
      if (end) Scroll2Cell(end->LevelModel, 30);
      co_await engine::WaitForSeconds{25.0 / 60.0};
      if (key && end && _view && _view->__MaskTransform) {
        const engine::Vector3 to = end->GetLockedKeyPosition();
        // The flight takes 34 frames and the wait after it 40, so the key has arrived before it is
        // destroyed and the box shows the full count.
        engine::MoveTo(key->transform(), {to.x, to.y, _view->__MaskTransform->Position().z}, 34.f / 60.f)
            .Curve(engine::Ease::Linear);
      }
      co_await engine::WaitForSeconds{40.0 / 60.0};
      if (key) engine::Destroy(key.Get());
      if (end) end->RefreshKeyCount(false);
      // Released by hand, so the mask is down before the closing scroll.
      mask.Release();
      // The view ends on the box if it can now be opened, otherwise it returns to the selected
      // cell.
      LevelCellController* target = end && end->CanKeyBoxOpen ? end.Get() : SelectedCell();
      if (target) {
        Scroll2Cell(target->LevelModel, 10);
        co_await engine::WaitForSeconds{10.0 / 60.0};
      }
    }
  }
  // Clears the reward so that a later call does not play the same key again. The level id and the
  // key flag were copied above, as the guides below still need them.
  mgr->EnterWorldParm.reset();
  // Works on a copy, because controllers can grow or be cleared while a guide is awaited, which
  // would break a loop over the member.
  const std::vector<engine::Ref<LevelCellController>> cells = controllers;
  for (const auto& ref : cells)
    if (ref) co_await StartGuiderTouchCell(ref.Get(), hasGotKey);
  co_await RestaurantWindowServices::Guides().StartUpgradeGuiderForce(completedLevelId);
  co_await RestaurantWindowServices::Guides().StartBoostGuider(State1);
}

engine::Routine LevelListController::StartGuiderTouchCell(LevelCellController* cellPtr, bool hasGotKey) {
  // The pointer is turned into a reference at once, as the cell may disappear while the routine is
  // suspended.
  engine::Ref<LevelCellController> cell = cellPtr;
  if (!cell || !cell->LevelModel) co_return;
  auto model = cell->LevelModel;
  // Without static data the cell can only be the next world's box, whose guide runs when a key has
  // just been won and that world can be unlocked.
  if (!model->StaticData) {
    if (hasGotKey && model->NextWorldId > 0 && RestaurantWindowServices::Guides().CanNewWorldBeUnlocked()) {
      engine::Ref<LevelListController> self = this;
      // A named local, not a temporary in the co_await (see engine/Routine.h).
      std::function<void()> scroll = [self, model] {
        if (auto* list = self.Get()) list->Scroll2Cell(model, 0);
      };
      co_await RestaurantWindowServices::Guides().StartGuiderGotLastKey2UnlockNewWorld(cell->gameObject(), scroll);
    }
    co_return;
  }
  const int id = model->StaticData->LevelId();
  const LevelState state = model->LevelState;
  // The branches exclude each other, so a cell starts one guide at most per pass, and the order
  // sets which goes first.
  if (id == 1021 && state == LevelState::Normal && !GuideFinished(kStepSelect1021)) {
    Scroll2Cell(model, 0);
    // Taps the cell for the player. The selection event then reaches OnFocus, and
    // StartGuiderGotoPlay points at the play button with sub-step 2 of the same guide.
    if (cell->ClickAction) cell->ClickAction();
  } else if (id == 1031 && state == LevelState::KeyBox && KeyModel::PlayerKeys() >= model->KeysCost() &&
             !GuideFinished(kStepUnlockRound)) {
    RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_POP_UNLOCK_ROUND);
    co_await StartGuiderScroll2Cell(model, kStepUnlockRound, -1, false);
  } else if (IsGuiderCollectFrag(model)) {
    co_await StartGuiderScroll2Cell(model, kStepCollectFrag, 501, false);
  } else if (!GuideFinished(kStepReplay) &&
             id == CommonUtils::GetFirstReunlockLevel(ClientMgr::Instance()->CurrWorldId)) {
    co_await StartGuiderScroll2Cell(model, kStepReplay, 401, true);
  } else if (!GuideFinished(kStepUnlockMap) && !cell->IsBelonged2CurrentRestaurant() && cell->CanKeyBoxOpen) {
    RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_UNLOCK_MAP_START);
    co_await StartGuiderScroll2Cell(model, kStepUnlockMap, -1, false);
  }
}

engine::Routine LevelListController::StartGuiderScroll2Cell(std::shared_ptr<LevelModel> model, int step,
                                                            int tutorialId, bool isSave) {
  // One frame lets new cells be laid out before the scroll, and the second lets the scroll take
  // effect before the guide points at the cell. The cell is looked up only after both waits, since
  // it may be gone by then.
  co_await engine::EndOfFrame{};
  Scroll2Cell(model, 0);
  co_await engine::EndOfFrame{};
  LevelCellController* cell = FindCell(model);
  if (!cell) co_return;
  WorldGuideData data;
  data.step = step;
  data.subStep = 1;
  data.target = cell->gameObject();
  data.tutorialId = tutorialId;
  data.isSave = isSave;
  data.callbackInside = cell->ClickAction;
  LevelUiServices::Guides().TryShowWorldGuide(data, false);
}

// Follows the tap on a cell and points the player at the play button of the start panel. At most
// one guide is shown, chosen by the level, its state and the guides already finished.
engine::Routine LevelListController::StartGuiderGotoPlay(std::shared_ptr<LevelModel> model) {
  if (!model || !model->StaticData) co_return;
  const int id = model->StaticData->LevelId();
  const LevelState state = model->LevelState;
  engine::Ref<LevelListController> self = this;
  // Fetches the play action through the list reference and gives an empty function if the list is
  // gone, which is why the callbacks test it before calling.
  auto play = [self]() -> std::function<void()> {
    auto* list = self.Get();
    return list ? panels::StartPanelPlayAction(list->State1) : std::function<void()>{};
  };
  // The guides here share the play button as their target and differ only in step, sub-step,
  // tutorial id, saving and the action on a tap.
  auto show = [&](int step, int subStep, int tutorialId, bool isSave, std::function<void()> inside) {
    WorldGuideData data;
    data.step = step;
    data.subStep = subStep;
    data.target = panels::StartPanelPlayButton(State1);
    data.tutorialId = tutorialId;
    data.isSave = isSave;
    data.callbackInside = std::move(inside);
    return data;
  };
  if (id == 1021 && state == LevelState::Normal && !GuideFinished(kStepSelect1021)) {
    co_await engine::EndOfFrame{};
    RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_HIGHLIGHT_PLAY_ENTRY_2_1);
    auto action = play();
    // The callback starts the game first and reports the tap afterwards.
    LevelUiServices::Guides().TryShowWorldGuide(show(kStepSelect1021, 2, -1, false, [action] {
      if (action) action();
      RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_TAP_PLAY_2_1);
    }), false);
  } else if (id == 1031 && state == LevelState::Normal && !GuideFinished(kStepUnlockRound)) {
    co_await engine::EndOfFrame{};
    RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_HIGHLIGHT_PLAY_ENTRY_3_1);
    auto action = play();
    LevelUiServices::Guides().TryShowWorldGuide(show(kStepUnlockRound, 3, -1, false, [action] {
      if (action) action();
      RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_TAP_PLAY_3_1);
    }), false);
  } else if (IsGuiderCollectFrag(model)) {
    co_await engine::EndOfFrame{};
    RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_TAP_TIER2_11_2);
    LevelUiServices::Guides().TryShowWorldGuide(show(kStepCollectFrag, 2, 502, true, play()), false);
  } else if (GuideFinished(kStepPlayAfter) && !GuideFinished(kStepPlayCircle)) {
    WorldGuideData data = show(kStepPlayCircle, 1, -1, true, play());
    data.hasCircle = true;
    // A tap outside the circle also saves the step, so dismissing the hint counts as having seen
    // it. The callback captures nothing and works even after the list is closed.
    data.callbackOutside = [] {
      RestaurantWindowServices::Guides().SaveWorldGuideStep(kStepPlayCircle);
      RestaurantWindowServices::Guides().HideWorldGuide();
    };
    LevelUiServices::Guides().TryShowWorldGuide(data, false);
  }
}

// Plays the opening of a round: the box turns into a level, the levels behind it appear one after
// another up to the next key box, and the follow-up guide or focus comes last.
engine::Routine LevelListController::StartGuiderUnlockNewRound(int levelId) {
  LevelCellController* last = nullptr;
  for (auto it = controllers.rbegin(); it != controllers.rend() && !last; ++it) last = it->Get();
  const int lastId = last ? LevelIdOf(last->LevelModel) : -1;
  // The opened box has to be the last live cell, because new cells are only ever added at the end.
  // On a mismatch the grid is left as it is.
  if (!last || lastId != levelId) {
    engine::Debug::LogError("OnUnlockNewRound: " + std::to_string(levelId) + " != " + std::to_string(lastId));
    co_return;
  }
  engine::Ref<LevelCellController> unlocked = last;
  {
    // The mask covers only this inner block. It has to be down before the guide that follows,
    // which waits for a tap.
    MaskHold mask(this);
    for (const auto& ref : controllers)
      if (auto* cell = ref.Get()) cell->OnSelected(false);
    HidePanels();
    unlocked->PlayOpenBoxAnimation();
    co_await engine::WaitForSeconds{1.3};
    // The round is open by now, so the model is no longer a key box and Refresh shows the cell as
    // a level.
    if (unlocked) unlocked->Refresh();
    bool createdBox = false;
    bool after = false;
    // A copy, because the loop waits between cells and Init or OnDestroy may clear the member
    // meanwhile.
    const auto restaurantLevels = models;
    for (const auto& model : restaurantLevels) {
      // Skips the levels up to and including the opened one, which have cells already. If the
      // opened box is the sixth level and the next box the eleventh, cells are made for levels
      // seven to eleven.
      if (!after) {
        after = model->IsTargetLevelModel(levelId);
        continue;
      }
      LevelCellController* cell = CreateCell(model);
      if (cell) cell->PlayAppearAnimation();
      co_await engine::WaitForSeconds{0.15};
      if (model->LevelState == LevelState::KeyBox) {
        createdBox = true;
        break;
      }
    }
    // No further box in this restaurant means its last round was opened, so the next restaurant's
    // box is added if the following level is one, as Refresh would do.
    if (!createdBox && !models.empty() && parm && parm->worldModel) {
      const auto& levels = parm->worldModel->Levels;
      auto lastLevel = std::find(levels.begin(), levels.end(), models.back());
      if (lastLevel != levels.end() && std::next(lastLevel) != levels.end()) {
        const auto& next = *std::next(lastLevel);
        if (next && next->LevelState == LevelState::KeyBox) {
          if (LevelCellController* cell = CreateCell(next)) cell->PlayAppearAnimation();
          co_await engine::WaitForSeconds{0.15};
        }
      }
    }
  }
  if (unlocked) co_await StartGuiderAfterUnlockNewRound(unlocked->LevelModel);
}

// For level 1031 with its guide unfinished this shows sub-step 2 on the new level's cell; sub-step
// 1 pointed at the box, and a tap here leads on to sub-step 3. In other cases the new level is
// simply selected with its panel.
engine::Routine LevelListController::StartGuiderAfterUnlockNewRound(std::shared_ptr<LevelModel> model) {
  if (!model) co_return;
  if (LevelIdOf(model) == 1031 && model->LevelState == LevelState::Normal && !GuideFinished(kStepUnlockRound)) {
    RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_TAP_UNLOCK_ROUND);
    co_await engine::EndOfFrame{};
    RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_HIGHLIGHT_ENTRY_3_1);
    // Looked up after the wait, since the cell may have gone during that frame.
    if (LevelCellController* cell = FindCell(model)) {
      WorldGuideData data;
      data.step = kStepUnlockRound;
      data.subStep = 2;
      data.isSave = false;
      data.target = cell->gameObject();
      data.callbackInside = cell->ClickAction;
      LevelUiServices::Guides().TryShowWorldGuide(data, false);
    }
    co_return;
  }
  Focus(model, false);
}

}  // namespace Corvane
