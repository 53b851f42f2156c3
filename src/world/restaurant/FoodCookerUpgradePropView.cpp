/*
 * Draws one figure row by replaying looks captured from template groups. The constructor finds the
 * live widgets and copies the slider values and positions of the templates into levelStates.
 * Refresh then writes the two figures as texts and applies the record of the item's level, so the
 * bars show that level's fixed look and not the ratio of the figures.
 */
#include "world/restaurant/FoodCookerUpgradePropView.h"

#include <string>

#include "config/WorldConfig.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"
#include "world/restaurant/FoodCookerUi.h"

namespace Corvane {

using FoodCookerUi::Child;

FoodCookerUpgradePropView::FoodCookerUpgradePropView(engine::Transform* row) : transform(row) {
  Title = Child<engine::Text>(row, "Title");
  Icon = Child<engine::Image>(row, "Icon");
  UpgradeScheduleCurrent = Child<engine::Slider>(row, "UpgradeScheduleGroup/UpgradeScheduleCurrent");
  UpgradeScheduleNext = Child<engine::Slider>(row, "UpgradeScheduleGroup/UpgradeScheduleNext");
  ArrowImage = Child<engine::Transform>(row, "UpgradeScheduleGroup/ArrowImage");
  CurrentText = Child<engine::Text>(row, "UpgradeScheduleGroup/CurrentText");
  NextText = Child<engine::Text>(row, "UpgradeScheduleGroup/NextText");
  // The artist's look of each level; a missing template group keeps the zero record.
  for (size_t i = 0; i < levelStates.size(); ++i) {
    // Group names count from 1 and records from 0: level 0 reads "UpgradeScheduleGroupExample1",
    // level 2 reads "UpgradeScheduleGroupExample3".
    engine::Transform* group = Child<engine::Transform>(row, "UpgradeScheduleGroupExample" + std::to_string(i + 1));
    if (!group) continue;
    Example& e = levelStates[i];
    if (auto* s = Child<engine::Slider>(group, "UpgradeScheduleCurrent")) e.currentValue = s->Value();
    if (auto* s = Child<engine::Slider>(group, "UpgradeScheduleNext")) e.nextValue = s->Value();
    if (auto* t = Child<engine::Transform>(group, "ArrowImage")) e.arrowPosition = t->LocalPosition();
    if (auto* t = Child<engine::Transform>(group, "CurrentText")) e.currentTxt = t->LocalPosition();
    if (auto* t = Child<engine::Transform>(group, "NextText")) e.nextTxt = t->LocalPosition();
  }
}

void FoodCookerUpgradePropView::Refresh(bool active, int level, int from, int to, bool changeIcon) {
  if (!transform) return;
  FoodCookerUi::SetVisible(transform->gameObject(), active);
  if (!active) return;
  // The coin picture belongs to the current world, so it is looked up on each such refresh. Rows
  // that pass false keep the icon they have.
  if (changeIcon) {
    auto world = ClientMgr::Instance()->WorldModel();
    if (world && world->StaticData)
      FoodCookerUi::SetSprite(Icon.Get(), FoodCookerUi::kUpgradeCommonAtlas, world->StaticData->UpgradeCoinIconImage());
  }
  if (CurrentText) CurrentText->SetText(std::to_string(from));
  if (NextText) NextText->SetText(std::to_string(to));
  // A level outside 0 to 2 takes the nearest record, so level 3 looks like level 2. Only the look
  // is clamped; the texts show `from` and `to` as given.
  const Example& e = levelStates[static_cast<size_t>(std::clamp(level, 0, 2))];
  if (UpgradeScheduleCurrent) UpgradeScheduleCurrent->SetValueWithoutNotify(e.currentValue);
  if (UpgradeScheduleNext) UpgradeScheduleNext->SetValueWithoutNotify(e.nextValue);
  if (ArrowImage) ArrowImage->SetLocalPosition(e.arrowPosition);
  if (CurrentText) CurrentText->transform()->SetLocalPosition(e.currentTxt);
  if (NextText) NextText->transform()->SetLocalPosition(e.nextTxt);
  // From level 2 up the arrow and the next figure are hidden. Below that they are switched on
  // explicitly, because the same row may have shown a higher item before.
  if (ArrowImage) FoodCookerUi::SetVisible(ArrowImage->gameObject(), level < 2);
  if (NextText) FoodCookerUi::SetVisible(NextText->gameObject(), level < 2);
}

}  // namespace Corvane
