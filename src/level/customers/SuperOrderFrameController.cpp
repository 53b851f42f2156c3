/*
 * Spreads one long order over two rows of icons. Init takes a hidden icon for each food that has a
 * row and a picture, and RefreshOrderFrame shows them while a row has room. ProvideFood marks a
 * slot served and goes through ShowFoodChecked back to RefreshOrderFrame, so serving a dish is
 * what brings in the next. Both parts draw on one slot list, and their bars and praise marks are
 * set alike.
 */
#include "level/customers/SuperOrderFrameController.h"

#include <string>

#include "analytics/GameBIManager.h"
#include "config/MapTables.h"
#include "economy/LevelEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/core/LevelCollection.h"
#include "level/customers/Customer.h"
#include "level/pool/GameItemPool.h"

namespace Corvane {

using engine::Debug;
using engine::GameObject;

namespace {

void SetVisible(GameObject* node, bool visible) {
  if (node) node->SetActive(visible);
}

}  // namespace

void SuperOrderFrameController::PreloadOrderFood(LevelCollection* level) {
  FoodFrame = FindChild("OrderFrame0/FoodFrame");
  FoodFrame1 = FindChild("OrderFrame1/FoodFrame");
  GameItemPool* pool = GameItemPool::Instance();
  for (GameObject* row : {FoodFrame.Get(), FoodFrame1.Get()}) {
    if (!row) continue;
    // Walks a copy of the child list, because destroying a child changes the row's own list during
    // the loop.
    for (const auto& child : std::vector<std::shared_ptr<GameObject>>(row->Children()))
      if (child) engine::DestroyImmediate(child.get());
    if (pool) pool->PreloadOrderFood(level, row);
  }
}

void SuperOrderFrameController::BindElements() {
  // Init runs again for a new customer, so the old parts go first; RefreshOrderFrame switches the
  // parts only when there are exactly two.
  _elements.clear();
  GameObject* root = gameObject();
  for (int k = 0; k < OrderFrameCount; ++k) {
    const std::string part = "OrderFrame" + std::to_string(k);
    CommonElement element;
    element.Root = FindChild(part.c_str());
    element.GreenBar = FindBar(root, (part + "/ProgressBar/GreenBar").c_str());
    element.YellowBar = FindBar(root, (part + "/ProgressBar/YellowBar").c_str());
    element.RedBar = FindBar(root, (part + "/ProgressBar/RedBar").c_str());
    element.PraiseTS = FindChild((part + "/praise").c_str());
    _elements.push_back(element);
  }
}

void SuperOrderFrameController::Init(const Config::TimelineCustomerInfo& entry, LevelCollection* level,
                                     Corvane::Customer* customer) {
  Level = level;
  TimelineInfo = entry;
  Customer = customer;
  FreezedOrderFoodIndexList.clear();

  IsPraise = level && level->CopyConfig &&
             level->CopyConfig->LevelPassType() == static_cast<int>(GamePassTypeEnum::E_Happy);
  // Must come before SetProgress and the bar choice below, which loop over the parts and would do
  // nothing on an empty list.
  BindElements();
  for (auto& element : _elements) SetVisible(element.PraiseTS.Get(), IsPraise);
  CurrentShowFoodCount = 0;

  StartOrder();
  const std::vector<int>& foods = TimelineInfo.Foods.Get();

  if (!FoodFrame.Get()) FoodFrame = FindChild("OrderFrame0/FoodFrame");
  if (!FoodFrame1.Get()) FoodFrame1 = FindChild("OrderFrame1/FoodFrame");
  for (GameObject* row : {FoodFrame.Get(), FoodFrame1.Get()})
    if (row)
      for (const auto& child : row->Children())
        if (child) child->SetActive(false);

  GameItemPool* pool = GameItemPool::Instance();
  // Whole-number division gives the odd dish to the second part: of 7 foods, indexes 0 to 2 start
  // in the first row and 3 to 6 in the second.
  const size_t half = foods.size() / 2;
  for (size_t i = 0; i < foods.size(); ++i) {
    FoodConfigPtr row = level ? level->MapConfigSet.GetFoodConfigByFoodId(foods[i]) : nullptr;
    if (!row) {
      Debug::LogWarning("[bubble] food " + std::to_string(foods[i]) + " has no row; it gets no icon");
      continue;
    }
    GameObject* frame = i < half ? FoodFrame.Get() : FoodFrame1.Get();
    GameObject* node = pool && frame ? pool->GetOrderFoodClone(level, frame, row) : nullptr;
    if (!node) {
      Debug::LogWarning("[bubble] no order picture for food " + std::to_string(foods[i]) + "; it gets no icon");
      continue;
    }
    // Shown while the next icons are taken, so each takes its own copy.
    node->SetActive(true);
    FoodsMap.emplace_back(row, NodeRef(node), false);
  }
  // RefreshOrderFrame passes over icons that are already active, so all are hidden again before it
  // picks and counts the opening ones.
  for (auto& slot : FoodsMap) SetVisible(slot.Item2.Get(), false);

  SetProgress(1);
  for (auto& element : _elements) ShowOnlyBar(element.GreenBar, element.GreenBar, element.YellowBar, element.RedBar);
  RefreshOrderFrame();
  Hide();
}

// Goes by the icon's present parent, since a dish may have been moved to the other row. A served
// icon still showing its mark is not counted, so its place is free at once. ActiveSelf reads the
// icon's own flag, which lets the count hold while the bubble is hidden.
int SuperOrderFrameController::CountShownUnserved(GameObject* row) const {
  int count = 0;
  if (!row) return count;
  for (const auto& slot : FoodsMap) {
    const GameObject* node = slot.Item2.Get();
    if (node && !slot.Item3 && node->ActiveSelf() && node->transform()->Parent() == row->transform()) ++count;
  }
  return count;
}

void SuperOrderFrameController::RefreshOrderFrame() {
  GameObject* first = FoodFrame.Get();
  GameObject* second = FoodFrame1.Get();
  int j = CountShownUnserved(first);
  int i = CountShownUnserved(second);
  const std::vector<int>& foods = TimelineInfo.Foods.Get();
  const size_t half = foods.size() / 2;
  for (size_t k = 0; k < foods.size() && k < FoodsMap.size() && !IsFoodAllShowOnFrame(); ++k) {
    // Past this check at least one row has room, so the fallback row chosen below is never over
    // its limit.
    if (j >= MaxFoodOnFrame && i >= MaxFoodOnFrame) break;
    FoodSlot& slot = FoodsMap[k];
    GameObject* node = slot.Item2.Get();
    // The served flag matters here: a served icon is inactive once its time is up and would
    // otherwise be shown again.
    if (!node || !slot.Item1 || slot.Item1->Id() != foods[k] || node->ActiveSelf() || slot.Item3) continue;
    ++CurrentShowFoodCount;
    GameObject* target = nullptr;
    // With 14 dishes half is 7. Indexes 0 to 5 fill the first row, 6 finds it full and opens in
    // the second, and 7 to 11 bring that to six. Once dish 0 is served, the first row counts five,
    // so index 12 goes there although it belongs to the second half.
    if (k >= half) {
      if (i < MaxFoodOnFrame) {
        target = second;
        ++i;
      } else {
        target = first;
        ++j;
      }
    } else if (j > MaxFoodOnFrame - 1) {
      target = second;
      ++i;
    } else {
      target = first;
      ++j;
    }
    if (target && node->transform()->Parent() != target->transform()) node->transform()->SetParent(target->transform(), false);
    ShowSlotNode(node, foods[k]);
  }
  if (_elements.size() == OrderFrameCount) {
    // A part without unserved icons is hidden whole. An order of one dish has half 0, so it shows
    // in the second part alone.
    SetVisible(_elements[0].Root.Get(), j > 0);
    SetVisible(_elements[1].Root.Get(), i > 0);
  }
}

void SuperOrderFrameController::ShowFoodChecked(GameObject* node, int foodId, bool /*link*/) {
  if (!node) return;
  PlayCheckedMark(node, foodId);
  RefreshOrderFrame();
}

// A slot out of range or holding another food changes nothing. A slot whose node is gone still
// counts as served, but gets no mark and no refill.
void SuperOrderFrameController::ProvideFood(int foodId, int slot, bool /*extra*/) {
  if (slot < 0 || static_cast<size_t>(slot) >= FoodsMap.size()) return;
  FoodSlot& s = FoodsMap[static_cast<size_t>(slot)];
  if (!s.Item1 || s.Item1->Id() != foodId) return;
  // Served first, so the refresh of the mark gives its place to the next dish.
  s.Item3 = true;
  GameObject* node = s.Item2.Get();
  if (!node) return;
  ShowFoodChecked(node, foodId, false);
  LastPrivideFoodTs = NodeRef(node);
  CheckedTSDelayTimeMap.emplace_back(NodeRef(node), kSuperCheckedShowSeconds);
}

std::vector<OrderFrameController::FoodConfigPtr> SuperOrderFrameController::GetCanProvideFoods() const {
  return OrderFrameController::GetCanProvideFoods();
}

bool SuperOrderFrameController::IsFoodAllShowOnFrame() const { return OrderFrameController::IsFoodAllShowOnFrame(); }

bool SuperOrderFrameController::IsProvideAll(bool fromUI) const { return OrderFrameController::IsProvideAll(fromUI); }

void SuperOrderFrameController::SplashSmallFood(std::function<void()> /*callback*/) {}

void SuperOrderFrameController::SetProgress(float ratio) {
  CurrentProcess = ratio;
  // Hidden bars are filled too, so a change of stage shows a bar that already has the right
  // length.
  for (auto& element : _elements) {
    SetBarFill(element.GreenBar, ratio);
    SetBarFill(element.YellowBar, ratio);
    SetBarFill(element.RedBar, ratio);
  }
}

void SuperOrderFrameController::SetStage(PatienceStageEnum stage) {
  // The praise mark needs the happy stage, a level of the happy pass type and at least one slot
  // still unassigned.
  const bool praise = stage == PatienceStageEnum::E_Happy && IsPraise && !IsProvideAll(false);
  for (auto& element : _elements) {
    SetVisible(element.PraiseTS.Get(), praise);
    switch (stage) {
      case PatienceStageEnum::E_Happy: ShowOnlyBar(element.GreenBar, element.GreenBar, element.YellowBar, element.RedBar); break;
      case PatienceStageEnum::E_Normal:
      case PatienceStageEnum::E_Upset:
        ShowOnlyBar(element.YellowBar, element.GreenBar, element.YellowBar, element.RedBar);
        break;
      case PatienceStageEnum::E_Angry: ShowOnlyBar(element.RedBar, element.GreenBar, element.YellowBar, element.RedBar); break;
      // Any other stage leaves the bars as they are, though the praise mark is already hidden.
      default: break;
    }
  }
}

}  // namespace Corvane
