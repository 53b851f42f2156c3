/*
 * Pauses the level behind a window that lists the buffs the player owns and offers to go on or to
 * leave. The pause begins in Init, not in Open, so a caller needs both, in that order. Closing
 * resumes the level at once, while leaving hands a resume and an exit action to the level's HUD or
 * to the exit window. The list is its table's data source and delegate: it picks a cell type by
 * buff level, and cells get their pictures when they are about to appear.
 */
#include "activity/roguelike/RogueLikeLevelPause.h"

#include <map>
#include <string>
#include <utility>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeLevelEnd.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikePauseController, RogueLikePauseController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffListTableViewController, RogueLikeBuffListTableViewController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikePauseBuffLevel1CellController, RogueLikePauseBuffLevel1CellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikePauseBuffLevel2CellController, RogueLikePauseBuffLevel2CellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikePauseBuffLevel3CellController, RogueLikePauseBuffLevel3CellController);

namespace Corvane {

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// A layout without the button just leaves that action unwired.
void WireClick(engine::Button* button, std::function<void()> click) {
  if (button) button->onClick.Add(std::move(click));
}

void Resume() { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); }

}  // namespace

// ---- the pause window ----------------------------------------------------------------------

RogueLikePauseController* RogueLikePauseController::Open() {
  // Without a folder no window opens, and the level is not paused either, as only Init does that.
  const std::string folder = M().GetUiPath();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<RogueLikePauseController>(folder + kLayout, UIWindowType::PopupTip);
}

void RogueLikePauseController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // The handlers look the window up through the Ref at click time, so a click that arrives after
  // it is destroyed does nothing.
  engine::Ref<RogueLikePauseController> self = this;
  auto later = [self](void (RogueLikePauseController::*fn)()) {
    return [self, fn] {
      if (auto* w = self.Get()) (w->*fn)();
    };
  };
  WireClick(_view.CloseButtonButton.Get(), later(&RogueLikePauseController::OnCloseClick));
  WireClick(_view.CliamButton.Get(), later(&RogueLikePauseController::OnCloseClick));
  WireClick(_view.ExitButtonButton.Get(), later(&RogueLikePauseController::OnClickExit));
  auto* scroll = _view.ScrollViewScrollRect.Get();
  RogueLikeBuffListTableViewController::AddTo(scroll ? scroll->transform() : nullptr);
}

void RogueLikePauseController::Init(Corvane::LevelCollection* lc) {
  // Kept for OnClickExit, which needs the level to reach its HUD and the exit window. With null
  // the title ends in 0 and the level is still paused.
  LevelCollection = lc;
  if (engine::Text* text = _view.__TitleTextMesh.Get())
      text->SetText(LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty") +
                    std::to_string(lc ? lc->ActivityLevelId : 0));
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
}

void RogueLikePauseController::OnCloseClick() {
  // Both click handlers share this flag, so only the first click counts. A second one during the
  // closing would resume twice, or resume a level whose exit question is about to open.
  if (leaving_) return;
  leaving_ = true;
  Resume();
  CloseWindowWithinUIMgr(true, false);
}

void RogueLikePauseController::OnClickExit() {
  if (leaving_) return;
  leaving_ = true;
  AudioManager::PlaySound("sfx_button_s");
  // Copied before the window closes: the actions below may run after it is gone, so they capture
  // the level pointer and not this.
  Corvane::LevelCollection* level = LevelCollection;
  CloseWindowWithinUIMgr(true, false);
  std::function<void()> continueAction = [] { Resume(); };
  std::function<void()> exitAction = [level, continueAction] {
    if (RoguLikeExitController* exit = RoguLikeExitController::Open()) {
      exit->Init(level, continueAction);
    } else {
      // Without the question the level must not stay paused.
      engine::Debug::LogWarning("RogueLike: the exit window does not open; the level goes on");
      continueAction();
    }
  };
  // When the HUD gives a warning it gets both actions and nothing more happens here. Without a
  // level, a HUD or a warning, the exit question opens at once. The level stays paused until one
  // of the actions resumes it.
  const bool warned = level && level->GameUICtr &&
                      level->GameUICtr->TryWaringBeforeFailing(continueAction, exitAction, "quit");
  if (!warned) exitAction();
}

// ---- the owned-buff list --------------------------------------------------------------------

RogueLikeBuffListTableViewController* RogueLikeBuffListTableViewController::AddTo(engine::Transform* scrollView) {
  if (!scrollView) return nullptr;
  return scrollView->gameObject()->GetOrAddComponent<RogueLikeBuffListTableViewController>();
}

// The name is both the layout to load and the reuse key of the cell. The cases must match the
// switch in CellForIndex, or a recycled cell would have the wrong type for its row. Levels other
// than 1 and 2 share the last layout.
const char* RogueLikeBuffListTableViewController::CellLayout(const Buff& row) {
  switch (row.BuffLevel()) {
    case 1: return "/RogueLikePauseBuffLevel1Cell";
    case 2: return "/RogueLikePauseBuffLevel2Cell";
    default: return "/RogueLikePauseBuffLevel3Cell";
  }
}

void RogueLikeBuffListTableViewController::Start() { Reload(); }

void RogueLikeBuffListTableViewController::Reload() {
  // One entry per owned buff in config order, however many the player has: rows with counts 0, 1
  // and 3 give two cells, and the list scrolls to cell 1.
  BuffList.clear();
  if (const auto& rows = Config::RogueLike::RogueLikeBuffConfigManager::Instance().BuffList)
    for (const auto& row : *rows)
      if (row && M().GetHaveBuffCount(row->Id()) >= 1) BuffList.push_back(row);
  // Returning here also keeps ScrollToCell from getting -1.
  if (BuffList.empty()) return;
  ui::TableGridView* table = gameObject()->GetOrAddComponent<ui::TableGridView>();
  table_ = table;
  // Source and delegate go in before ReloadData, which reads the list through them.
  table->SetDataSource(this);
  table->SetDelegate(this);
  table->ReloadData();
  table->ScrollToCell(static_cast<int>(BuffList.size()) - 1);
}

int RogueLikeBuffListTableViewController::NumberOfCells(ui::TableGridView&) { return static_cast<int>(BuffList.size()); }

float RogueLikeBuffListTableViewController::CellSize(ui::TableGridView&, int index) {
  if (index < 0 || index >= static_cast<int>(BuffList.size()) || !BuffList[index]) return 180.0f;
  return CellSize(*BuffList[index]);
}

int RogueLikeBuffListTableViewController::CellsPerRow(ui::TableGridView&) { return 1; }

ui::GridRowAlignment RogueLikeBuffListTableViewController::PartialRowAlignment(ui::TableGridView&) {
  return ui::GridRowAlignment::Start;
}

namespace {

// The cell layouts, loaded once each (inactive, outside every window) and
// kept for the process; loaded again only if something destroyed them.
engine::GameObject* CellTemplate(const char* layout) {
  static std::map<std::string, engine::Ref<engine::GameObject>> templates;
  // The reference is to the map's own slot, filled at the end of a load. A failed load leaves it
  // empty, so the next call tries again.
  engine::Ref<engine::GameObject>& kept = templates[layout];
  if (!kept) {
    const std::string folder = M().GetUiPath();
    engine::GameObject* go = folder.empty() ? nullptr : CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + folder + layout);
    if (!go) {
      engine::Debug::LogWarning(std::string("RogueLike: the pause list's cell ") + layout + " does not load");
      return nullptr;
    }
    UIRoot::LocalizePlainTexts(go);
    go->SetActive(false);
    kept = go;
  }
  return kept.Get();
}

}  // namespace

ui::TableGridCell* RogueLikeBuffListTableViewController::CellForIndex(ui::TableGridView& view, int index) {
  if (index < 0 || index >= static_cast<int>(BuffList.size()) || !BuffList[index]) return nullptr;
  const Buff& row = *BuffList[index];
  const char* layout = CellLayout(row);
  // A recycled cell still shows its former row here; CellWillAppear gives it the new one.
  if (ui::TableGridCell* reused = view.DequeueReusableCell(layout)) return reused;
  engine::GameObject* tmpl = CellTemplate(layout);
  switch (row.BuffLevel()) {
    case 1: return view.CreateCell<RogueLikePauseBuffLevel1CellController>(tmpl, layout);
    case 2: return view.CreateCell<RogueLikePauseBuffLevel2CellController>(tmpl, layout);
    default: return view.CreateCell<RogueLikePauseBuffLevel3CellController>(tmpl, layout);
  }
}

void RogueLikeBuffListTableViewController::CellWillAppear(ui::TableGridView&, ui::TableGridCell& cell, int index) {
  if (index < 0 || index >= static_cast<int>(BuffList.size())) return;
  // The cast names the level 1 type, so a cell is filled only if its class is that one or derives
  // from it.
  if (auto* c = dynamic_cast<RogueLikePauseBuffLevel1CellController*>(&cell)) c->SetData(BuffList[index]);
}

RogueLikePauseBuffLevel1CellController::RogueLikePauseBuffLevel1CellController()
    : _view(std::make_unique<RogueLikePauseBuffLevel1CellView>()) {}

// The copy shares the row but gets a fresh view, since the source's view points at the source's
// own children.
RogueLikePauseBuffLevel1CellController::RogueLikePauseBuffLevel1CellController(
    const RogueLikePauseBuffLevel1CellController& other)
    : ui::TableGridCell(other), BuffConfig(other.BuffConfig), _view(std::make_unique<RogueLikePauseBuffLevel1CellView>()) {}

RogueLikePauseBuffLevel1CellController::~RogueLikePauseBuffLevel1CellController() = default;

void RogueLikePauseBuffLevel1CellController::OnCellCreated() { _view->FindChildren(transform(), false); }

void RogueLikePauseBuffLevel1CellController::SetData(std::shared_ptr<Config::RogueLike::Buff> row) {
  BuffConfig = std::move(row);
  ResetUI();
}

void RogueLikePauseBuffLevel1CellController::ResetUI() {
  if (!BuffConfig) return;
  // Binds a cell that gets its data before OnCellCreated has run.
  if (!_view->gameObject) _view->FindChildren(transform(), false);
  auto* model = RogueLikeActivityModel::Instance();
  model->SetBuffSprite(BuffConfig.get(), _view->__IconImageImage.Get(), false);
  model->SetBuffBgSprite(BuffConfig.get(), _view->ImageImage.Get(), false);
}

}  // namespace Corvane
