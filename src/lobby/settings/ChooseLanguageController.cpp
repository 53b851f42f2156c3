/*
 * Builds the language list from LanguageModel's table and applies the player's choice.
 * OnOpenWindow rebuilds the cells and arms UpdateWaitAction, the next Update scrolls to the
 * selected cell, and taps come back from the cells through ClickLanguageButton. SelectLanguage
 * links these steps: ReloadUi and the taps write it, Update and OnClickOk read it. PrivateAwake
 * has to run first, because ReloadUi needs CellUi and the bound widgets.
 */
#include "lobby/settings/ChooseLanguageController.h"

#include <algorithm>
#include <cctype>

#include "app/CommonUtilsUiRoot.h"
#include "app/scenes/SceneParms.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "lobby/settings/LanguageItemController.h"
#include "lobby/settings/LanguageModel.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

// The registered name is the last part of kPath plus "Controller": "ChooseLanguage" gives
// "ChooseLanguageController".
ENGINE_REGISTER_COMPONENT_AS(Corvane::ChooseLanguageController, ChooseLanguageController);

namespace Corvane {
namespace {

std::string Upper(std::string text) {
  // The parameter is unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

ChooseLanguageController::Lookups::Lookups() {
  Bind("ChooseLanguage/Scroll View/Viewport/Content", Content);
  Bind("ChooseLanguage/Scroll View", ScrollView);
  Bind("ChooseLanguage/OKtButton", OkButton);
}

bool ChooseLanguageController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ChooseLanguageController::PrivateAwake() {
  // The layout is loaded only to learn whether it exists; ReloadUi instantiates it by name for
  // each cell.
  CellUi = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(LanguageItemController::kLayout) != nullptr;
  if (!CellUi)
    engine::Debug::LogError(std::string("ChooseLanguage: the cell layout \"") + LanguageItemController::kLayout +
                            "\" is missing; the list stays empty");
  ui.FindChildren(transform(), false);
  engine::Ref<ChooseLanguageController> self(this);
  if (ui.OkButton)
    CommonUtils::AddClickListener(ui.OkButton.Get(), [self] {
      if (ChooseLanguageController* w = self.Get()) w->OnClickOk();
    });
}

void ChooseLanguageController::OnOpenWindow(const Args&) {
  UpdateWaitAction = 1;
  ReloadUi();
}

void ChooseLanguageController::ReloadUi() {
  for (auto& cell : Cells)
    if (cell) engine::Destroy(cell->gameObject());
  Cells.clear();
  // Cleared before the early return below, so with no cells OnClickOk finds no selection and just
  // closes the window.
  SelectLanguage = nullptr;
  if (!CellUi || !ui.Content) return;

  const std::vector<Language*> table = LanguageModel::GetCfg();
  const std::string current = LanguageModel::GetLocale();
  for (Language* entry : table) {
    // GetCfg enables the codes the localizer supports; table entries still disabled get no cell.
    if (!entry->IsEnabled) continue;
    engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(LanguageItemController::kLayout);
    if (!go) continue;
    UIRoot::LocalizePlainTexts(go);
    auto* cell = go->AddComponent<LanguageItemController>();
    cell->SetData(this, *entry);
    CommonUtils::AddChild(ui.Content.Get(), go->transform());
    if (Upper(entry->LKey) == Upper(current)) SelectLanguage = cell;
    cell->SetState(entry->LKey == current);
    Cells.emplace_back(cell);
  }
}

void ChooseLanguageController::Update() {
  // The old value is compared, so the 1 set on opening lets a single Update through; the 0 and
  // negative values that follow return here.
  if (UpdateWaitAction-- != 1) return;
  // One frame after opening the cells have their places: centre the selection.
  LanguageItemController* selected = SelectLanguage.Get();
  if (!selected || !ui.Content || !ui.ScrollView) return;
  auto* view = dynamic_cast<engine::RectTransform*>(ui.ScrollView->transform());
  const float viewHeight = view ? view->sizeDelta.y : 0;
  // With a view 600 high and the cell at y -400, the content moves to -300 + 400 = 100, which puts
  // the cell 300 below the content's zero position, half the view's height.
  ui.Content->SetLocalPosition({0, -0.5f * viewHeight - selected->transform()->LocalPosition().y, 1});
  ui.ScrollView->StopMovement();
}

void ChooseLanguageController::ClickLanguageButton(LanguageItemController* cell) {
  // The old mark goes off before the new one comes on; in the other order, tapping the selected
  // cell again would leave it unmarked.
  if (LanguageItemController* previous = SelectLanguage.Get()) previous->SetState(false);
  SelectLanguage = cell;
  if (cell) cell->SetState(true);
}

void ChooseLanguageController::OnClickOk() {
  // The selection outlives the window's destruction only as a code.
  LanguageItemController* selected = SelectLanguage.Get();
  const std::string code = selected ? selected->ItemData.LKey : std::string();
  CloseWindowWithinUIMgr(true);
  if (code.empty()) return;
  LocalizationManager& localizer = LocalizationManager::Instance();
  // Choosing the language already in force ends here, so nothing is saved and the lobby is not
  // reloaded.
  if (code == localizer.GetCurrentLocale()) return;
  LanguageModel::SetLocale(code);
  localizer.SetCurrentLocale(code);
  ClientMgr::Instance()->BeforeEnterWorld(EnterWorldParm{});
}

}  // namespace Corvane
