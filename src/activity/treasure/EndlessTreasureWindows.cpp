/*
 * Draws the treasure chain as a scrolling strip of chest cells, with one action button for the
 * current chest, a lobby button and a bubble listing a chest's rewards. The treasure model owns
 * the state: the windows read the current index from it, keep that index in NeedBuyIndex, and hand
 * claims back to it. When a chest is done, RefreshIfOpen makes an open main window read the index
 * again and redraw its cells, strip, buttons and reward lines from it. The strip must be
 * initialised before cells are added, and its anchor set after the last one, because positions
 * come from the widths added so far. The lobby button and the main window each poll the activity
 * state about once a second and retire themselves when it is no longer Open.
 */
#include "activity/treasure/EndlessTreasureWindows.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <type_traits>
#include <utility>

#include "activity/treasure/EndlessTreasureModel.h"
#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "storage/StorageCompetitionRecords.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::EndlessTreasureMainUIController, EndlessTreasureMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::EndlessTreasureHorizontalScroll, EndlessTreasureHorizontalScroll);
ENGINE_REGISTER_COMPONENT_AS(Corvane::EndlessTreasureRewardCellIController, EndlessTreasureRewardCellIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::EndlessTreasureButtonController, EndlessTreasureButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::EndlessTreasureBoxTipsController, EndlessTreasureBoxTipsController);
// The names the window manager derives from the layouts.
ENGINE_REGISTER_COMPONENT_AS(Corvane::EndlessTreasureMainUIController, EndlessTreasureMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::EndlessTreasureBoxTipsController, EndlessTreasureTipRewardController);

namespace Corvane {

namespace {

namespace Define = EndlessTreasureActivityDefine;
using Chest = EndlessTreasureChestsConfig;

// The instance is dereferenced unchecked, so the model must exist before a window, cell or button
// here is used.
EndlessTreasureActivityModel& Treasure() { return *EndlessTreasureActivityModel::Instance(); }

// Gives nullptr for a null root, a path that is not found or a missing component, so the result
// can go straight to FillReward, which checks both of its pointers.
template <class T>
T* Child(engine::Transform* root, std::string_view path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

template <class T>
T* On(engine::Transform* node) {
  return node ? node->gameObject()->GetComponent<T>() : nullptr;
}

// The Show overloads ignore a null part, so a layout that lacks an optional node still works and
// callers need no checks of their own.
template <class C>
void Show(const engine::Ref<C>& part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void Show(engine::Transform* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  // Goes from the last child to the first: each child is destroyed at once, so counting upwards
  // would shift the indexes and skip every second child.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::DestroyImmediate(parent->GetChild(i)->gameObject());
}

// Returns nullptr when the layout cannot be made, and callers must check for it. A null parent is
// passed on as a null object. The local position is zeroed here, so a caller that wants another
// place must set it afterwards, as AddChild does.
engine::GameObject* Instantiate(const char* path, engine::Transform* parent) {
  engine::GameObject* object = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent ? parent->gameObject() : nullptr);
  if (!object) return nullptr;
  UIRoot::LocalizePlainTexts(object);
  object->transform()->SetLocalPosition({0, 0, 0});
  return object;
}

// Whether the rewards table knows the id.
bool KnownReward(int rewardId) { return GameConfigManager::Instance()->GetRewardConfig(rewardId) != nullptr; }

// An icon and amount of one reward; the amount reads as the reward's kind
// gives it (a duration in hours or minutes, else the number), after `prefix`.
void FillReward(engine::Image* icon, engine::Text* quantity, int rewardId, int amount, const char* prefix) {
  if (icon) CommonUtils::SetRewardIconAndCountAuto(icon, rewardId, amount);
  // A negative amount is raised to 0 before the unsigned cast; without that, -1 would read as
  // 4294967295.
  if (quantity)
    quantity->SetText(prefix + Config::RewardsConfig::ParseRewardNumTextByRewardId(
                                   rewardId, static_cast<uint32_t>(std::max(amount, 0))));
}

// A reward line layout under `parent`, bound through its view and filled.
template <class View>
void AddRewardLine(const char* path, engine::Transform* parent, int rewardId, int amount, const char* prefix) {
  // The view is only a local helper for finding the icon and text; once they are filled it is
  // dropped and the line belongs to its parent, where DestroyChildren clears it later.
  engine::GameObject* line = Instantiate(path, parent);
  if (!line) return;
  View view;
  view.FindChildren(line->transform(), true);
  // The two views name their icon member differently. The test is made at compile time, so the
  // branch naming a member the view lacks is never instantiated.
  if constexpr (std::is_same_v<View, EndlessTreasureTipRewardCellView>)
    FillReward(view.__IconImageImage.Get(), view.__QuantityTextTextMesh.Get(), rewardId, amount, prefix);
  else
    FillReward(view.__IconImage.Get(), view.__QuantityTextTextMesh.Get(), rewardId, amount, prefix);
}

// Rewards and amounts are parallel lists. If the amounts list is shorter, the missing entries
// count as 0 instead of reading past its end: with 3 rewards and 2 amounts, index 2 gives 0.
int AmountAt(const Chest& chest, size_t i) {
  return i < chest.RewardsCount().size() ? chest.RewardsCount()[i] : 0;
}

}  // namespace

// ---- the strip ----

void EndlessTreasureHorizontalScroll::Init() {
  // Must run before AddChild: it finds the content node and clears the widths and running total.
  // If the content is missing or is not a RectTransform, the cast gives null and AddChild,
  // GotoIndex and Update then do nothing.
  _scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  _contentTr = transform()->Find("Viewport/Content");
  _contentRectTransform = dynamic_cast<engine::RectTransform*>(_contentTr.Get());
  _childDimension.clear();
  _ContentWithDimension = 0;
  _childAnchorPoint = {0, 0.5f};
  if (_contentRectTransform) _disPoint = {_contentRectTransform->anchoredPosition.x, _contentRectTransform->anchoredPosition.y, 0};
}

// Puts the cell at the running total width and then grows the total. Adding widths 160, 210 and
// 160 places the cells at x = 0, 160 and 370 and leaves the content 530 wide. The list index is
// the adding order, which CalculateGotoIndexPos relies on.
void EndlessTreasureHorizontalScroll::AddChild(engine::RectTransform* cell, float width) {
  engine::RectTransform* content = _contentRectTransform.Get();
  if (!cell || !content) return;
  // Each add sends the strip back to its left end, so a position set earlier is lost; set the
  // anchor after the last cell.
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
  cell->SetParent(content, false);
  _childDimension.emplace_back(cell, width);
  cell->sizeDelta = {width, cell->sizeDelta.y};
  // With both anchors and the pivot at the left middle, the cell's x is the distance between its
  // left edge and the content's left edge, and its size delta is its real width.
  cell->anchorMin = cell->anchorMax = cell->pivot = _childAnchorPoint;
  cell->anchoredPosition = {_ContentWithDimension, 0};
  _ContentWithDimension += width;
  content->sizeDelta = {_ContentWithDimension, content->sizeDelta.y};
}

// Finds the content position that puts the middle of a cell `_offset` from the left edge. With
// widths 160, 210, 160 and offset 410, index 2 gives 160 + 210 + 80 - 410 = 40, so the content
// moves to x = -40. An index past the end uses the sum of all widths with no half cell added: 530
// - 410 = 120, so -120.
engine::Vector3 EndlessTreasureHorizontalScroll::CalculateGotoIndexPos(int index) const {
  float x = 0;
  for (int i = 0; i < index && i < static_cast<int>(_childDimension.size()); ++i)
    x += _childDimension[static_cast<size_t>(i)].second;
  if (index >= 0 && index < static_cast<int>(_childDimension.size()))
    x += _childDimension[static_cast<size_t>(index)].second / 2;
  x -= _offset;
  // Early cells would need the strip pulled right of its start, so they rest at 0: index 1 above
  // gives 160 + 105 - 410 = -145, which becomes 0.
  if (x <= 0) x = 0;
  // Measured from the strip's left edge: the content's anchored position.
  const engine::Vector2 at = _contentRectTransform ? _contentRectTransform->anchoredPosition : engine::Vector2{};
  return {-x, at.y, 0};
}

// Moves the content at once and leaves the resting index alone; use SetAnchorIndex when a later
// drag should also return to this cell.
void EndlessTreasureHorizontalScroll::GotoIndex(int index) {
  if (!_contentRectTransform) return;
  const engine::Vector3 p = CalculateGotoIndexPos(index);
  _contentRectTransform->anchoredPosition = {p.x, p.y};
}

// The stored index is what OnEndDrag glides back to, so it has to follow the current chest
// whenever that changes.
void EndlessTreasureHorizontalScroll::SetAnchorIndex(int index) {
  _anchorIndex = index;
  GotoIndex(index);
}

void EndlessTreasureHorizontalScroll::GoToScreen(int index, bool animate) {
  _anchorIndex = index;
  if (!animate) {
    // A running glide is cancelled before the jump; otherwise the next Update would pull the
    // content back towards the old target.
    RestLerp();
    GotoIndex(index);
    return;
  }
  _disPoint = CalculateGotoIndexPos(index);
  // RestLerp also clears the `_lerp` flag, so it has to come before the flag is set. It leaves
  // `_disPoint` alone, so the target computed above survives.
  RestLerp();
  _lerp = true;
}

void EndlessTreasureHorizontalScroll::RestLerp() {
  _lerp = false;
  _currentLerpWaitingTime = 0;
  _lerpTotalTime = 0;
}

void EndlessTreasureHorizontalScroll::OnBeginDrag(engine::PointerEventData&) { RestLerp(); }

void EndlessTreasureHorizontalScroll::OnEndDrag(engine::PointerEventData&) {
  // The target is the resting cell however far the strip was dragged. It is computed again here
  // because the y part is taken from the content's present position.
  _disPoint = CalculateGotoIndexPos(_anchorIndex);
  RestLerp();
  _lerp = true;
}

// Runs a glide in three stages: wait out LerpWaitTime, ease towards `_disPoint`, then snap and
// stop. The frame that completes the wait only adds its time, so movement starts on the next one.
void EndlessTreasureHorizontalScroll::Update() {
  if (!_lerp || !_contentRectTransform) return;
  const float dt = engine::Time::DeltaTime();
  if (_currentLerpWaitingTime < LerpWaitTime) {
    _currentLerpWaitingTime += dt;
    return;
  }
  const engine::Vector2 at = _contentRectTransform->anchoredPosition;
  // Ends the glide on the exact target. Both axes must be within kSnap, and this is the one place
  // where a finished glide clears its flag.
  if (std::fabs(at.x - _disPoint.x) < kSnap && std::fabs(at.y - _disPoint.y) < kSnap) {
    _lerp = false;
    _contentRectTransform->anchoredPosition = {_disPoint.x, _disPoint.y};
    return;
  }
  // The fraction grows over time and is applied to the gap still left, not to the starting gap. At
  // 0.02 s a frame it is 0.056, then 0.112, so a gap of 100 shrinks to 94.4 and then about 83.8.
  // It reaches 1 after about 0.36 s, which puts the content on the target.
  _lerpTotalTime += _lerpSpeed * dt;
  const float t = std::clamp(_lerpTotalTime, 0.0f, 1.0f);
  _contentRectTransform->anchoredPosition = {at.x + (_disPoint.x - at.x) * t, at.y + (_disPoint.y - at.y) * t};
}

// ---- a chest cell ----

EndlessTreasureRewardCellIController* EndlessTreasureRewardCellIController::Create(engine::Transform* parent) {
  // Adds the controller to the new layout's root and binds the view here rather than on waking, so
  // a cell added in another way has no bound view. The cell has no chest until InitData, and
  // UpdateState and SetSelect do nothing before then.
  engine::GameObject* object = Instantiate(Define::PATH_REWARD_CELL, parent);
  if (!object) return nullptr;
  auto* cell = object->AddComponent<EndlessTreasureRewardCellIController>();
  cell->_view.FindChildren(object->transform(), true);
  return cell;
}

// `index` is the position in the chain, not the chest's id, because it is compared with
// `needBuyIndex`. The fields are stored first since UpdateState reads all of them.
void EndlessTreasureRewardCellIController::InitData(int index, std::shared_ptr<Chest> chest, std::shared_ptr<Entry> entry,
                                                   int needBuyIndex) {
  Index = index;
  chestConfig = std::move(chest);
  StorageData = std::move(entry);
  UpdateState(needBuyIndex);
}

// A cell without a stored entry counts as not claimed.
bool EndlessTreasureRewardCellIController::IsClaimed() const { return StorageData && StorageData->IsGet(); }

// Chooses the finish, lock and free marks from the claim and the position. With `needBuyIndex` 3,
// an unclaimed cell 5 shows the lock, cell 3 shows no lock, and a claimed cell 2 shows only the
// finish mark.
void EndlessTreasureRewardCellIController::UpdateState(int needBuyIndex) {
  if (!chestConfig) return;
  const bool claimed = IsClaimed();
  Show(_view.__FinishStateTransform, claimed);
  Show(_view.__LockStateTransform, !claimed && needBuyIndex < Index);
  bool free = false;
  if (!claimed) {
    if (Index == needBuyIndex) {
      free = chestConfig->Type() == Chest::kFree;
    } else {
      // The answer is read from the chest's IsShowFree after this call, so the two lines must stay
      // in this order.
      Treasure().CheckNeedShowFree(*chestConfig, needBuyIndex);
      free = chestConfig->IsShowFree;
    }
  }
  Show(_view.__FreeStateTransform, free);
  // Exactly one reward uses the single look; any other count, including none, uses the box look.
  // This also guards the reads of `Rewards()[0]` below.
  const bool single = chestConfig->Rewards().size() == 1;
  engine::Transform* singleState = _view.__EndlessTreasureSingleStateTransform.Get();
  Show(singleState, single);
  Show(_view.__EndlessTreasureBoxStateTransform, !single);
  // A reward id the table does not know is not drawn, and the icon and amount keep what they had.
  if (single && KnownReward(chestConfig->Rewards()[0]))
    FillReward(Child<engine::Image>(singleState, "__Icon"), Child<engine::Text>(singleState, "__QuantityText"),
               chestConfig->Rewards()[0], AmountAt(*chestConfig, 0), "x");
  SetSelect(needBuyIndex == Index);
}

// Plays the animation for the cell's look. A single cell that is not selected plays one of two
// states depending on whether it is claimed, so the claim must already be stored when this runs.
void EndlessTreasureRewardCellIController::SetSelect(bool selected) {
  if (!chestConfig) return;
  if (chestConfig->Rewards().size() == 1) {
    if (auto* animator = On<engine::Animator>(_view.__EndlessTreasureSingleStateTransform.Get()))
      animator->Play(selected ? Define::ANIMATION_SELECTED : IsClaimed() ? Define::ANIMATION_AFTERPAY : Define::ANIMATION_NORMAL);
    return;
  }
  engine::Transform* boxState = _view.__EndlessTreasureBoxStateTransform.Get();
  if (!boxState) return;
  // A level other than 2 or 3 falls back to box 1, so one of the three boxes is always chosen: 0
  // and 5 both give 1.
  const int level = chestConfig->BoxLevel == 3 ? 3 : chestConfig->BoxLevel == 2 ? 2 : 1;
  for (int box = 1; box <= 3; ++box) {
    engine::Transform* boxNode = boxState->Find("BoxGroupButton/__Box" + std::to_string(box));
    Show(boxNode, box == level);
    if (box == level)
      if (auto* animator = On<engine::Animator>(boxNode))
        animator->Play(selected ? Define::ANIMATION_SELECTED : Define::ANIMATION_NORMAL);
  }
}

// ---- the main window ----

EndlessTreasureMainUIController* EndlessTreasureMainUIController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<EndlessTreasureMainUIController>(Define::PATH_MAIN, UIWindowType::PopupTip,
                                                                            {std::any(isAuto)});
}

void EndlessTreasureMainUIController::RefreshIfOpen(int chestId) {
  auto* window = UIManager::Instance()->GetUIWindow<EndlessTreasureMainUIController>(Define::PATH_MAIN);
  // The manager can return a window that is not open at the moment, so `mIsOpen` is tested too. A
  // closed window is left alone.
  if (window && window->mIsOpen) window->RefreshGetRewardFinishUI(chestId);
}

void EndlessTreasureMainUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  Treasure().GetActivityStorage();
  // Read before the cells are built, because each cell draws its state against this index.
  NeedBuyIndex = Treasure().GetNeedBuyIndex();
  if (engine::Transform* block = transform()->Find("Root/MainGroup/ClickBlock")) ClickBlock = block->gameObject();
  Show(ClickBlock, false);
  if (engine::Transform* scroll = _view.ScrollViewTransform.Get()) {
    etHorizontalScroll = scroll->gameObject()->GetOrAddComponent<EndlessTreasureHorizontalScroll>();
    etHorizontalScroll->Init();
    etHorizontalScroll->SetOffset(kOffset);
  }
  const auto chain = Treasure().GetAllChests();
  for (size_t i = 0; i < chain.size(); ++i) {
    // Looks up the chest by its stored id for the player's user group. An entry whose chest is not
    // found gets no cell, and the loop goes on with the next one.
    auto chest = Treasure().Config().GetChestsByIDWithUserGroup(chain[i]->Id());
    if (!chest || !etHorizontalScroll) continue;
    auto* cell = EndlessTreasureRewardCellIController::Create(etHorizontalScroll->Content());
    if (!cell) continue;
    cell->InitData(static_cast<int>(i), chest, chain[i], NeedBuyIndex);
    // The key is the chain position, the same number as the cell's Index, so CurrentCell can look
    // it up with NeedBuyIndex directly.
    cellCtrDic[static_cast<int>(i)] = cell;
    etHorizontalScroll->AddChild(cell->view().RectTransform.Get(),
                                 chest->Rewards().size() == 1 ? kSingleWidth : kBoxWidth);
  }
  // Comes after the loop since it needs the widths of all the cells before the current one, and
  // since every AddChild scrolls back to the start.
  if (etHorizontalScroll) etHorizontalScroll->SetAnchorIndex(NeedBuyIndex);
  RefreshButtons();
  RefreshRewards();
  auto bind = [](engine::Button* button, std::function<void()> action) {
    if (!button) return;  // the bind logged it
    // Old handlers are removed first, so one tap runs one action even if the button already had a
    // handler.
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
  };
  bind(_view.CloseButtonButton.Get(), [this] { CloseWindowWithinUIMgr(true); });
  bind(_view.__ReceiveButtonButton.Get(), [this] { ShowReceive(); });
  bind(_view.__AdsButtonButton.Get(), [this] { ShowRVVedio(); });
  bind(_view.__BuyButtonButton.Get(), [this] { ShowBuy(); });
  if (engine::Transform* ads = _view.__AdsButtonTransform.Get())
    AdRewardedVideoPlacementMonitor::Bind(ads->gameObject(), Define::VIDEO_PLACEMENT);
}

// Checks the map entry, the cell reference and the chest together, so callers may use
// `chestConfig` after one null test.
EndlessTreasureRewardCellIController* EndlessTreasureMainUIController::CurrentCell() const {
  auto it = cellCtrDic.find(NeedBuyIndex);
  return it != cellCtrDic.end() && it->second && it->second->chestConfig ? it->second.Get() : nullptr;
}

void EndlessTreasureMainUIController::RefreshButtons() {
  // An index at or past the cell count means there is no chest left to act on. With 10 cells keyed
  // 0 to 9, index 10 hides the tip text and all three buttons.
  if (NeedBuyIndex >= static_cast<int>(cellCtrDic.size())) {
    Show(_view.__RewardTipTextTransform, false);
    Show(_view.__AdsButtonTransform, false);
    Show(_view.__BuyButtonTransform, false);
    Show(_view.__ReceiveButtonTransform, false);
    return;
  }
  EndlessTreasureRewardCellIController* cell = CurrentCell();
  if (!cell) {
    engine::Debug::LogError("EndlessTreasureMainUIController-->RefreshMainButtonStateWithRewardCellController-> "
                            "cellCtrDic not exist NeedBuyIndex=" + std::to_string(NeedBuyIndex));
    return;
  }
  const Chest& chest = *cell->chestConfig;
  // The three buttons are tested against one type, so at most one is shown; a type that is none of
  // these hides them all.
  Show(_view.__AdsButtonTransform, chest.Type() == Chest::kVideo);
  Show(_view.__BuyButtonTransform, chest.Type() == Chest::kPaid);
  // The price is fetched only for a paid chest, whose button is the one that shows it.
  if (chest.Type() == Chest::kPaid && _view.__LabelText) _view.__LabelText->SetText(Treasure().GetCurrentPrice(chest.Id()));
  Show(_view.__ReceiveButtonTransform, chest.Type() == Chest::kFree);
}

void EndlessTreasureMainUIController::RefreshRewards() {
  engine::Transform* group = _view.__RewardGroupTransform.Get();
  if (NeedBuyIndex >= static_cast<int>(cellCtrDic.size())) {
    Show(_view.__RewardTipTextTransform, false);
    DestroyChildren(group);
    return;
  }
  // The old lines go before the cell is looked up, so lines of the previous chest do not stay
  // behind when the lookup fails.
  DestroyChildren(group);
  EndlessTreasureRewardCellIController* cell = CurrentCell();
  if (!cell) {
    engine::Debug::LogError("EndlessTreasureMainUIController-->RefreshMainRewardStateWithRewardCellController-> "
                            "cellCtrDic not exist NeedBuyIndex=" + std::to_string(NeedBuyIndex));
    return;
  }
  const Chest& chest = *cell->chestConfig;
  // A chest with one reward gets a line of text in place of a list; video and free chests each
  // choose their own key.
  if (chest.Rewards().size() == 1) {
    Show(_view.__RewardTipTextTransform, true);
    const char* key = chest.Type() == Chest::kVideo ? Define::KEY_WATCHADS
                      : chest.Type() == Chest::kFree ? Define::KEY_FREE_TIP
                                                      : nullptr;
    if (key && _view.__RewardTipTextTextMesh)
      _view.__RewardTipTextTextMesh->SetText(LocalizationManager::Instance().GetLocalizedString(key));
    return;
  }
  Show(_view.__RewardTipTextTransform, false);
  for (size_t i = 0; i < chest.Rewards().size(); ++i)
    if (KnownReward(chest.Rewards()[i]))
      AddRewardLine<EndlessTreasureMainRewardCellView>(Define::PATH_MAIN_REWARD_CELL, group, chest.Rewards()[i],
                                                       AmountAt(chest, i), "x");
}

// The chest id is ignored and everything is redrawn. The index must be read first, since the
// cells, strip, buttons and reward lines all depend on it.
void EndlessTreasureMainUIController::RefreshGetRewardFinishUI(int) {
  NeedBuyIndex = Treasure().GetNeedBuyIndex();
  for (auto& [index, cell] : cellCtrDic)
    if (cell) cell->UpdateState(NeedBuyIndex);
  if (etHorizontalScroll) etHorizontalScroll->SetAnchorIndex(NeedBuyIndex);
  RefreshButtons();
  RefreshRewards();
}

void EndlessTreasureMainUIController::AfterJump(std::function<void()> action) {
  // Has to be read before the jump, because GoToScreen without animation clears the flag. It is
  // also true during the pause before a glide, so a tap soon after a drag is delayed too.
  const bool gliding = etHorizontalScroll && etHorizontalScroll->IsLerp();
  if (etHorizontalScroll) etHorizontalScroll->GoToScreen(NeedBuyIndex, false);
  if (gliding) StartRoutine(Delayed(0.5f, std::move(action)));
  else action();
}

// The action is taken by value and so lives in the coroutine's own frame; a reference would dangle
// once AfterJump returned.
engine::Routine EndlessTreasureMainUIController::Delayed(float seconds, std::function<void()> action) {
  co_await engine::WaitForSecondsRealtime{seconds};
  action();
}

void EndlessTreasureMainUIController::ShowReceive() {
  // The flag covers the time between the tap and the action, which can be half a second after a
  // drag, so a second tap in between does not claim twice. Each way out must clear it, or the
  // receive and video buttons would stop responding.
  if (IsReceiving) return;
  IsReceiving = true;
  if (!cellCtrDic.contains(NeedBuyIndex)) {
    IsReceiving = false;
    return;
  }
  AfterJump([this] {
    IsReceiving = false;
    // The cell is looked up again when the action runs, not at the tap, since the current index
    // may have moved during the delay.
    if (EndlessTreasureRewardCellIController* cell = CurrentCell()) Treasure().GetChestReward(cell->chestConfig.get());
  });
}

void EndlessTreasureMainUIController::ShowRVVedio() {
  if (IsReceiving) return;
  IsReceiving = true;
  // Asked once at the tap and carried into the action, so the choice between the notice and the
  // video does not change during the delay.
  const bool canShow = LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_EndlessTreasure, true);
  AfterJump([this, canShow] {
    IsReceiving = false;
    if (!canShow) {
      NoticeUIData data;
      data.DescString = LocalizationManager::Instance().GetLocalizedString(Define::KEY_NOAD_TIP);
      NoticeController::OpenCommonConfirmWindow(data);
      return;
    }
    // The chest at the current index (the window's NeedBuyIndex), also when
    // the window closed while the video played.
    LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_EndlessTreasure,
                                                [](bool finished, std::string) {
                                                  // A video that was not finished grants nothing.
                                                  // After a finished one the current chest is read
                                                  // afresh from the model, and the type test keeps the
                                                  // reward from going to a free or paid chest if the
                                                  // chain has moved on.
                                                  if (!finished) return;
                                                  auto& model = Treasure();
                                                  auto chest = model.Config().GetChestsByID(model.GetNeedBuyBundleID());
                                                  if (chest && chest->Type() == Chest::kVideo) model.GetChestReward(chest.get());
                                                });
  });
}

void EndlessTreasureMainUIController::ShowBuy() {
  EndlessTreasureRewardCellIController* cell = CurrentCell();
  if (!cell) return;
  // Checked before the strip jumps, so without a network the player gets the notice and the strip
  // stays where it is.
  if (!StoreUIModel::HasNetwork()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text");
    data.HasCloseButton = false;
    NoticeController::OpenCommonConfirmWindow(data);
    return;
  }
  // The shop id is copied at the tap, so the purchase is for the chest that was current then, even
  // if the action runs half a second later.
  const int shopId = cell->chestConfig->ShopId();
  AfterJump([shopId] {
    const BIIAPExtra extra = EndlessTreasureActivityBI::ClickBuyBoxMonetization();
    StoreUIModel::Instance()->Purchase(shopId, &extra);
  });
}

void EndlessTreasureMainUIController::Update() {
  // `_timer` starts at 0, so the first frame fills in the time left; after that the text and the
  // state check run about once a second. The window can therefore stay up for about a second after
  // the activity leaves the Open state.
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  if (_view.__TimerTextTextMesh)
    _view.__TimerTextTextMesh->SetText(Treasure().GetLeftTimeStr(EndlessTreasureState::None));
  if (Treasure().CurrentState() != EndlessTreasureState::Open) CloseWindowWithinUIMgr(true);
}

// ---- the lobby button ----

EndlessTreasureButtonController* EndlessTreasureButtonController::CreateButton(engine::Transform* parent) {
  // Outside the Open state no button is made, so callers must accept nullptr.
  if (Treasure().CurrentState() != EndlessTreasureState::Open) return nullptr;
  engine::GameObject* object = Instantiate(Define::PATH_BUTTON, parent);
  if (!object) return nullptr;
  object->SetName("EndlessTreasure2022");  // the name the lobby's tools tap
  return object->AddComponent<EndlessTreasureButtonController>();
}

std::string EndlessTreasureButtonController::Key() { return Treasure().ActivityId; }

void EndlessTreasureButtonController::Awake() {
  _view.FindChildren(transform(), true);
  if (engine::Button* button = _view.RootButton.Get()) button->onClick.Add([this] { OnClick(); });
  EndlessTreasureActivityBI::ShowButton();
  Refresh();
  RefreshRedNotice();
}

void EndlessTreasureButtonController::Update() {
  // Once the button has retired there is no more polling, and a later return to Open does not
  // bring this button back.
  if (ended_) return;
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  Refresh();
  RefreshRedNotice();
}

// While the activity is open this only updates the time. The first call in any other state retires
// the button: it is hidden, the lobby layout is rebuilt, the end is logged and the list is told to
// drop it.
void EndlessTreasureButtonController::Refresh() {
  if (Treasure().CurrentState() == EndlessTreasureState::Open) {
    SetTimerText();
    return;
  }
  // Refresh is public and can be called again after the end; this keeps the end event and the
  // removal event from being sent twice.
  if (ended_) return;
  ended_ = true;
  gameObject()->SetActive(false);
  // Started on UIRoot rather than on this button, whose own object was switched off just above.
  UIRoot::Instance()->StartRoutine(CommonUtils::SetActivityLayoutVertical());
  EndlessTreasureActivityBI::EndActivity();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(
      static_cast<int>(MainUIActivityButtonListController::ButtonType::EndlessTreasure2022)));
  // In the reward period the hidden button's timer still reads the time left.
  if (Treasure().CurrentState() == EndlessTreasureState::Reward) SetTimerText();
}

void EndlessTreasureButtonController::SetTimerText() {
  if (_view.__TimerTextTextMesh)
    _view.__TimerTextTextMesh->SetText(Treasure().GetLeftTimeStr(EndlessTreasureState::None));
}

void EndlessTreasureButtonController::RefreshRedNotice() {
  engine::Transform* reminder = _view.__ReminderTransform.Get();
  const bool show = Treasure().IsHasRedPoint();
  // SetActive is called only when the state differs, so the poll each second does not switch the
  // reminder needlessly.
  if (reminder && reminder->gameObject()->ActiveSelf() != show) reminder->gameObject()->SetActive(show);
}

void EndlessTreasureButtonController::OnClick() {
  if (!Treasure().IsActivityOpened()) return;
  EndlessTreasureActivityBI::PopMain(false);
  EndlessTreasureMainUIController::Open(false);
}

// ---- the chest tips ----

EndlessTreasureBoxTipsController* EndlessTreasureBoxTipsController::Open(const Chest& chest, engine::Transform* node,
                                                                         int offsetX, int offsetY) {
  auto* window = UIManager::Instance()->OpenWindow<EndlessTreasureBoxTipsController>(Define::PATH_TIPS,
                                                                                     UIWindowType::PopupTip);
  // Filling needs the view that PrivateAwake binds, so it comes after the window is opened. A null
  // window is returned to the caller unfilled.
  if (window) window->SetReward(chest, node, offsetX, offsetY);
  return window;
}

void EndlessTreasureBoxTipsController::PrivateAwake() { _view.FindChildren(transform(), true); }

int EndlessTreasureBoxTipsController::LineCount() const {
  return _view.rewardsContent ? _view.rewardsContent->ChildCount() : 0;
}

void EndlessTreasureBoxTipsController::SetReward(const Chest& chest, engine::Transform* node, int offsetX, int offsetY) {
  // Allows the bubble to close again when the same window is filled a second time; with the flag
  // left set, presses outside would be ignored.
  closing_ = false;
  engine::Transform* back = _view.root.Get();
  // Borrows the node as a parent to place the bubble in the node's own coordinates, then returns
  // it to its former parent keeping that place. Offsets (0, 50) put it 50 of the node's units
  // above the node. The scale is set again at the end because moving between parents of different
  // scale can change it.
  if (back && node) {
    engine::Transform* parent = back->Parent();
    back->SetLocalScale({0, 0, 0});
    back->SetParent(node, true);
    back->SetLocalPosition({static_cast<float>(offsetX), static_cast<float>(offsetY), 0});
    back->SetLocalScale({1, 1, 1});
    back->SetParent(parent, true);
    back->SetLocalScale({1, 1, 1});
  }
  engine::Transform* content = _view.rewardsContent.Get();
  // Lines from an earlier chest are removed first, so LineCount gives the lines of this chest
  // alone.
  DestroyChildren(content);
  for (size_t i = 0; i < chest.Rewards().size(); ++i)
    AddRewardLine<EndlessTreasureTipRewardCellView>(Define::PATH_TIPS_CELL, content, chest.Rewards()[i],
                                                    AmountAt(chest, i), "");
}

bool EndlessTreasureBoxTipsController::TakesPress(engine::Vector2 local) const {
  engine::RectTransform* content = _view.rewardsContent.Get();
  if (!content) return false;
  const engine::Rect r = content->GetRect();
  // The left and lower edges count as inside, the right and upper edges do not: with x = -100 and
  // width 200, -100 is taken and 100 is not.
  return local.x >= r.x && local.x < r.x + r.width && local.y >= r.y && local.y < r.y + r.height;
}

// Called by the UI's hit test. True lets the bubble take the press, false lets it fall through to
// what lies below. The screen point is converted to the content's local space first, because
// TakesPress compares it with the content's own rectangle.
bool EndlessTreasureBoxTipsController::IsRaycastLocationValid(engine::Vector2 sp, engine::Camera*) {
  engine::RectTransform* content = _view.rewardsContent.Get();
  const bool inside = content && TakesPress(CommonUtils::ScreenToCanvasPos(content, {sp.x, sp.y, 0}));
  if (inside) return true;
  // Hit tests also happen without a press, so only a frame in which the button goes down closes
  // the bubble. `closing_` keeps several tests in one frame from starting several closes.
  if (engine::Input::GetMouseButtonDown(0) && !closing_) {
    closing_ = true;
    StartRoutine(DeleyTimeAction());
  }
  return false;
}

engine::Routine EndlessTreasureBoxTipsController::DeleyTimeAction() {
  // Waiting for the end of the frame keeps the window from being taken down in the middle of the
  // hit test that started this routine.
  co_await engine::EndOfFrame{};
  CloseWindowWithinUIMgr(true);
}

}  // namespace Corvane
