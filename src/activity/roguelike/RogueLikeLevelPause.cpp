#include "activity/roguelike/RogueLikeLevelPause.h"

#include <string>
#include <utility>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeLevelEnd.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "app/AudioManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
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

namespace Corvane {

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

void Wire(engine::Transform* root, const char* path, std::function<void()> click) {
  engine::Transform* node = root ? root->Find(path) : nullptr;
  auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
  if (button) button->onClick.Add(std::move(click));
}

void Resume() { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); }

}  // namespace

// ---- the pause window ----------------------------------------------------------------------

RogueLikePauseController* RogueLikePauseController::Open() {
  const std::string folder = M().GetUiPath();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<RogueLikePauseController>(folder + kLayout, UIWindowType::PopupTip);
}

void RogueLikePauseController::PrivateAwake() {
  engine::Ref<RogueLikePauseController> self = this;
  auto later = [self](void (RogueLikePauseController::*fn)()) {
    return [self, fn] {
      if (auto* w = self.Get()) (w->*fn)();
    };
  };
  Wire(transform(), "Pause/MidUI/CloseButton", later(&RogueLikePauseController::OnCloseClick));
  Wire(transform(), "Pause/Button/Cliam", later(&RogueLikePauseController::OnCloseClick));
  Wire(transform(), "Pause/Button/ExitButton", later(&RogueLikePauseController::OnClickExit));
  RogueLikeBuffListTableViewController::AddTo(transform()->Find("Pause/MiddleBG/Scroll View"));
}

void RogueLikePauseController::Init(Corvane::LevelCollection* lc) {
  LevelCollection = lc;
  if (engine::Transform* t = transform()->Find("Pause/MidUI/BG/__Title"))
    if (auto* text = t->gameObject()->GetComponent<engine::Text>())
      text->SetText(LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty") +
                    std::to_string(lc ? lc->ActivityLevelId : 0));
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
}

void RogueLikePauseController::OnCloseClick() {
  if (leaving_) return;
  leaving_ = true;
  Resume();
  CloseWindowWithinUIMgr(true, false);
}

void RogueLikePauseController::OnClickExit() {
  if (leaving_) return;
  leaving_ = true;
  AudioManager::PlaySound("sfx_button_s");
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
  const bool warned = level && level->GameUICtr &&
                      level->GameUICtr->TryWaringBeforeFailing(continueAction, exitAction, "quit");
  if (!warned) exitAction();
}

// ---- the owned-buff list --------------------------------------------------------------------

RogueLikeBuffListTableViewController* RogueLikeBuffListTableViewController::AddTo(engine::Transform* scrollView) {
  if (!scrollView) return nullptr;
  auto* list = scrollView->gameObject()->GetOrAddComponent<RogueLikeBuffListTableViewController>();
  list->Reload();
  return list;
}

const char* RogueLikeBuffListTableViewController::CellLayout(const Buff& row) {
  switch (row.BuffLevel()) {
    case 1: return "/RogueLikePauseBuffLevel1Cell";
    case 2: return "/RogueLikePauseBuffLevel2Cell";
    default: return "/RogueLikePauseBuffLevel3Cell";
  }
}

void RogueLikeBuffListTableViewController::Reload() {
  BuffList.clear();
  if (const auto& rows = Config::RogueLike::RogueLikeBuffConfigManager::Instance().BuffList)
    for (const auto& row : *rows)
      if (row && M().GetHaveBuffCount(row->Id()) >= 1) BuffList.push_back(row);
  engine::Transform* content = transform()->Find("Viewport/Content");
  if (!content) return;
  for (auto* cell : content->gameObject()->GetComponentsInChildren<RogueLikePauseBuffLevel1CellController>(true))
    engine::Destroy(cell->gameObject());
  if (BuffList.empty()) return;
  const std::string folder = M().GetUiPath();
  float y = 0;
  for (const auto& row : BuffList) {
    engine::GameObject* go = engine::Resources::InstantiateLayout("UI/" + folder + CellLayout(*row), content->gameObject());
    if (!go) continue;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
      rect->anchorMin = {0.5f, 1};
      rect->anchorMax = {0.5f, 1};
      rect->anchoredPosition = {0, -y - CellSize(*row) / 2};
    }
    y += CellSize(*row);
    go->GetOrAddComponent<RogueLikePauseBuffLevel1CellController>()->SetData(row);
  }
  if (auto* rect = dynamic_cast<engine::RectTransform*>(content)) rect->sizeDelta.y = y;
  // Opened on the last cell.
  if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>()) scroll->SetNormalizedPosition({0, 0});
}

void RogueLikePauseBuffLevel1CellController::SetData(std::shared_ptr<Config::RogueLike::Buff> row) {
  BuffConfig = std::move(row);
  ResetUI();
}

void RogueLikePauseBuffLevel1CellController::ResetUI() {
  if (!BuffConfig) return;
  auto image = [this](const char* path) -> engine::Image* {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
  };
  SetEventSprite(image("Image/__IconImage"), BuffConfig->BuffImage());
  SetEventSprite(image("Image"), BuffConfig->BuffImageBG());
}

}  // namespace Corvane
