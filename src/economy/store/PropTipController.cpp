/*
 * Fills and places a pop-up bubble that shows four boosts. PrivateAwake binds the view and
 * collects the cells that FillBoosts writes when the window opens, so it has to run first. Init
 * moves only the bubble, and OnPointerDown closes the window on a press outside it.
 */
#include "economy/store/PropTipController.h"

#include <span>
#include <string>

#include "app/AtlasUtils.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"
#include "ui/widgets/HideWithTouchOutside.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(PropTipController);

namespace {

// Entry i is the boost shown in cell i, so the order here must match the order of _boosts, and
// there must be at least as many ids as cells; the last cell shows boost 9.
constexpr int kBoostIds[4] = {1, 2, 3, 9};

// Skips the call when the object already has the wanted state; a null transform is ignored.
void SetActive(engine::Transform* t, bool on) {
  if (t && t->gameObject()->ActiveSelf() != on) t->gameObject()->SetActive(on);
}

}  // namespace

PropTipController* PropTipController::Open() {
  return UIManager::Instance()->OpenWindow<PropTipController>(PropTipView::AssetPath4UIWindow, UIWindowType::PopupTip);
}

void PropTipController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Transform* back = transform()->Find("Image");
  // Stays null when there is no child named Image; Init and OnPointerDown then do nothing.
  _back = back ? back->gameObject()->rectTransform() : nullptr;
  _boosts = {&_view.xxIconImageGroup1View, &_view.xxIconImageGroup2View, &_view.xxIconImageGroup3View,
             &_view.xxIconImageGroup4View};
}

void PropTipController::Start() {
  // With the anchors at opposite corners, a zero sizeDelta means exactly the parent's size.
  if (engine::RectTransform* root = _view.RectTransform.Get()) {
    root->anchorMin = {0, 0};
    root->anchorMax = {1, 1};
    root->sizeDelta = {0, 0};
    root->anchoredPosition = {0, 0};
  }
}

void PropTipController::OnOpenWindow(const Args& /*objs*/) { FillBoosts(); }

void PropTipController::Init(engine::Vector3 worldPos) {
  if (_back) _back->SetPosition(worldPos);
}

void PropTipController::OnPointerDown(engine::PointerEventData& e) {
  if (_back && IsTouchOutsideRect(_back.Get(), e.position)) CloseWindowWithinUIMgr(true, false);
}

// Finds each boost by scanning the rows for its id, so table order does not matter and the first
// match wins.
void PropTipController::FillBoosts() {
  const auto& rows = GameConfigManager::Instance()->BoostConfigs;
  LocalizationManager& locale = LocalizationManager::Instance();
  for (size_t i = 0; i < _boosts.size(); ++i) {
    std::shared_ptr<Config::BoostConfig> row;
    if (rows) {
      for (const auto& candidate : *rows) {
        if (candidate && candidate->Id() == kBoostIds[i]) {
          row = candidate;
          break;
        }
      }
    }
    if (!row) continue;  // the cell stays as laid out
    PropTipIconImageGroupView& cell = *_boosts[i];
    if (cell.IconImageImage) AtlasUtils::SetCommonAtlas(cell.IconImageImage.Get(), row->Image());
    if (cell.TtileTextTextMesh) cell.TtileTextTextMesh->SetTerm(row->Name());
    // Both branches set both groups, so a refill after an unlock leaves no stale lock visible.
    if (StoreUIModel::Instance()->IsBoostUnlocked(row->Id())) {
      if (LocalizeText* quantity = cell.QuantityTextTextMesh.Get()) {
        quantity->SetText(locale.GetLocalizedStringWithFormats(row->Desc(), std::span<const CorvaneKit::FormatArg>{}));
        quantity->SetTerm({});
      }
      SetActive(cell.QuantityTextTransform.Get(), true);
      SetActive(cell.LockTextGroupTransform.Get(), false);
    } else {
      if (LocalizeText* level = cell.LockLevelTextTextMesh.Get()) {
        level->SetTerm({});
        level->SetText(CommonUtils::GetDisplayIDByLevelId(row->UnlockLevel()));
      }
      SetActive(cell.QuantityTextTransform.Get(), false);
      SetActive(cell.LockTextGroupTransform.Get(), true);
    }
  }
}

}  // namespace Corvane
