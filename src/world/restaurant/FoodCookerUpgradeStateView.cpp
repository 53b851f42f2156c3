/*
 * Shows an upgradable item and turns a click on its button into an upgrade. Refresh stores the
 * detail model, works out whether the item's experience pays for the next level, and fills the
 * texts, the bar and the figure rows. OnClick acts on what the last Refresh stored: useExp2LevelUp
 * picks the path and shownLevel_ detects an outdated panel, so Refresh must run again after the
 * item changes.
 */
#include "world/restaurant/FoodCookerUpgradeStateView.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "world/restaurant/FoodCookerUi.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopItemModel.h"

namespace Corvane {

using FoodCookerUi::Child;

namespace {

engine::Transform* Row(engine::Transform* root, const char* kind) {
  return Child<engine::Transform>(root, std::string("ShowGroup/BG/UpgradeInfoGroup/") + kind);
}

}  // namespace

FoodCookerUpgradeStateView::FoodCookerUpgradeStateView(engine::Transform* stateInfo)
    : transform(stateInfo),
      PropCoin(Row(stateInfo, "Coin")),
      PropTime(Row(stateInfo, "Time")),
      PropTrench(Row(stateInfo, "Trench")) {
  Image = Child<engine::Image>(stateInfo, "ShowGroup/BG/Group/Image");
  NameText = Child<engine::Text>(stateInfo, "ShowGroup/BG/NameGroup/NameText");
  Slider = Child<engine::Slider>(stateInfo, "Slider");
  ExpText = Child<engine::Text>(stateInfo, "Slider/ExpText");
  DescriptionText = Child<engine::Text>(stateInfo, "DescriptionText");
  UpgradeButton = Child<engine::Button>(stateInfo, "UpgradeButton");
  UpgradeText = Child<engine::Text>(stateInfo, "UpgradeButton/UpgradeText");
  if (!stateInfo) engine::Debug::LogError("[upgrade] the upgrade panel has no layout node");
  // The handler captures the raw `this`, so the view must stay at one address and the destructor
  // must remove the listener.
  if (UpgradeButton) clickListener_ = UpgradeButton->onClick.Add([this] { OnClick(); });
}

FoodCookerUpgradeStateView::~FoodCookerUpgradeStateView() {
  if (auto* button = UpgradeButton.Get()) button->onClick.Remove(clickListener_);
}

void FoodCookerUpgradeStateView::SetActive(bool active) {
  if (transform) FoodCookerUi::SetVisible(transform->gameObject(), active);
}

bool FoodCookerUpgradeStateView::IsActive() const {
  return transform && FoodCookerUi::IsVisible(transform->gameObject());
}

void FoodCookerUpgradeStateView::Refresh(std::shared_ptr<UpgradeDetailModel> m) {
  detailModel = std::move(m);
  // Both are reset before the check, so that after a failed refresh a click cannot level up on the
  // previous item's result.
  useExp2LevelUp = false;
  shownLevel_ = -1;
  if (!detailModel || !detailModel->TheItemModel || !detailModel->TheItemModel->StaticData) {
    engine::Debug::LogError("[upgrade] the upgrade panel has no item to show");
    return;
  }
  const auto& item = *detailModel->TheItemModel;
  const auto& row = *item.StaticData;
  // Kept for OnClick, which compares it with the live level: if the panel shows 1 and the item is
  // already at 2, the tap is dropped.
  shownLevel_ = item.Level;
  // 12 of 10 is enough. A requirement of 0 never is, although 0 >= 0 holds, hence the second test.
  useExp2LevelUp = item.CookerExp >= row.CookerExp() && row.CookerExp() > 0;

  if (NameText) NameText->SetText(FoodCookerUi::Localize(row.Name()));
  FoodCookerUi::SetSprite(Image.Get(), FoodCookerUi::MapAtlas(item.Mapid), row.Image());

  engine::GameObject* button = UpgradeButton ? UpgradeButton->gameObject() : nullptr;
  engine::GameObject* bar = Slider ? Slider->gameObject() : nullptr;
  // Both branches set the button and the bar, because the panel is reused and may last have shown
  // an item on the other side of the maximum level.
  if (item.Level < Config::UpgradeConfig::MaxLevel) {
    FoodCookerUi::SetVisible(button, true);
    if (DescriptionText) {
      if (useExp2LevelUp) {
        DescriptionText->SetText(FoodCookerUi::Localize("&key.UpgradeItem_Tips_Up"));
      } else {
        // The raw id is the fallback text when the level has no row.
        std::string display = std::to_string(item.UnlockLevelId);
        if (auto levelRow = CommonUtils::GetLevelCfgByLevelId(item.UnlockLevelId))
          display = levelRow->DisplayID();
        else
          engine::Debug::LogError("[upgrade] no level row for the unlock level " + display + " of item " +
                                  std::to_string(item.ID));
        DescriptionText->SetText(
            LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UpgradeItem_Tips_EarnExp", display));
      }
    }
    FoodCookerUi::SetVisible(bar, true);
    const int need = row.CookerExp();
    // 30 of 40 fills 0.75. 50 of 40 is capped at 1, while the text below still reads "50/40". A
    // requirement of 0 gives an empty bar instead of a division by zero.
    const float fill = need == 0 ? 0.f : std::min(static_cast<float>(item.CookerExp) / static_cast<float>(need), 1.f);
    if (Slider) Slider->SetValueWithoutNotify(fill);
    if (ExpText) ExpText->SetText(std::to_string(item.CookerExp) + "/" + std::to_string(need));
  } else {
    FoodCookerUi::SetVisible(button, false);
    if (DescriptionText) DescriptionText->SetText(FoodCookerUi::Localize("&key.UpgradeItem_Exp_Full"));
    FoodCookerUi::SetVisible(bar, false);
  }

  const UpgradeDetailModel& d = *detailModel;
  // Each row shows only if its own flag says that the figure goes up. Just the coin row replaces
  // its icon, and the casts cut fractions off the times, so 2.7 would read 2.
  PropCoin.Refresh(d.UpCoin, item.Level, d.CoinFrom, d.CoinTo, true);
  PropTime.Refresh(d.UpTime, item.Level, static_cast<int>(d.TimeFrom), static_cast<int>(d.TimeTo), false);
  PropTrench.Refresh(d.UpTrench, item.Level, d.TrenchFrom, d.TrenchTo, false);
}

void FoodCookerUpgradeStateView::OnClick() {
  if (!detailModel || !detailModel->TheItemModel) return;
  // This local shared_ptr keeps the item alive even if the upgrade leads back into Refresh, which
  // replaces detailModel.
  auto item = detailModel->TheItemModel;
  if (useExp2LevelUp) {
    // A second tap before the panel shows the new level would spend the next
    // level's experience too.
    if (item->Level != shownLevel_) return;
    item->UpgradeWithCookerExp();
    return;
  }
  // Without enough experience the click spends nothing here; the window receives the same shared
  // detail model that the panel shows.
  UIManager::Instance()->OpenWindow(kLevelUpWindow, UIWindowType::PopupTip, {std::any(detailModel)});
}

}  // namespace Corvane
