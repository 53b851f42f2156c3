#include "activity/treasure/EndlessTreasureWindows.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "activity/treasure/EndlessTreasureModel.h"
#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "level/ui/LevelAdPlacements.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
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

EndlessTreasureActivityModel& Treasure() { return *EndlessTreasureActivityModel::Instance(); }

template <class T>
T* Child(engine::Transform* root, std::string_view path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetActive(engine::Transform* root, std::string_view path, bool active) {
  if (engine::Transform* t = root ? root->Find(path) : nullptr) t->gameObject()->SetActive(active);
}

void SetText(engine::Transform* root, std::string_view path, std::string text) {
  if (auto* label = Child<engine::Text>(root, path)) label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::DestroyImmediate(parent->GetChild(i)->gameObject());
}

engine::GameObject* Instantiate(const char* path, engine::Transform* parent) {
  engine::GameObject* object = engine::Resources::InstantiateLayout(path, parent ? parent->gameObject() : nullptr);
  if (!object) return nullptr;
  UIRoot::LocalizePlainTexts(object);
  object->transform()->SetLocalPosition({0, 0, 0});
  return object;
}

// Whether the rewards table knows the id.
bool KnownReward(int rewardId) { return GameConfigManager::Instance()->GetRewardConfig(rewardId) != nullptr; }

// An icon and amount line of one reward; the amount reads as the reward's
// kind gives it (a duration in hours or minutes, else the number), after
// `prefix`.
void FillRewardLine(engine::Transform* line, int rewardId, int amount, const char* prefix = "x") {
  if (auto* icon = Child<engine::Image>(line, "__Icon")) CommonUtils::SetRewardIconAndCountAuto(icon, rewardId, amount);
  if (auto* icon = Child<engine::Image>(line, "__IconImage")) CommonUtils::SetRewardIconAndCountAuto(icon, rewardId, amount);
  SetText(line, "__QuantityText",
          prefix + Config::RewardsConfig::ParseRewardNumTextByRewardId(rewardId, static_cast<uint32_t>(std::max(amount, 0))));
}

int AmountAt(const Chest& chest, size_t i) {
  return i < chest.RewardsCount().size() ? chest.RewardsCount()[i] : 0;
}

}  // namespace

// ---- the strip ----

void EndlessTreasureHorizontalScroll::Init() {
  engine::Transform* content = transform()->Find("Viewport/Content");
  _contentRectTransform = dynamic_cast<engine::RectTransform*>(content);
  _childDimension.clear();
  _ContentWithDimension = 0;
  if (_contentRectTransform) _disPoint = {_contentRectTransform->anchoredPosition.x, _contentRectTransform->anchoredPosition.y, 0};
}

void EndlessTreasureHorizontalScroll::AddChild(engine::RectTransform* cell, float width) {
  engine::RectTransform* content = _contentRectTransform.Get();
  if (!cell || !content) return;
  if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>()) scroll->SetHorizontalNormalizedPosition(0);
  cell->SetParent(content, false);
  _childDimension.push_back(width);
  cell->sizeDelta = {width, cell->sizeDelta.y};
  cell->anchorMin = cell->anchorMax = cell->pivot = {0, 0.5f};
  cell->anchoredPosition = {_ContentWithDimension, 0};
  _ContentWithDimension += width;
  content->sizeDelta = {_ContentWithDimension, content->sizeDelta.y};
}

engine::Vector3 EndlessTreasureHorizontalScroll::CalculateGotoIndexPos(int index) const {
  float x = 0;
  for (int i = 0; i < index && i < static_cast<int>(_childDimension.size()); ++i) x += _childDimension[static_cast<size_t>(i)];
  if (index >= 0 && index < static_cast<int>(_childDimension.size())) x += _childDimension[static_cast<size_t>(index)] / 2;
  x -= _offset;
  if (x <= 0) x = 0;
  // Measured from the strip's left edge: the content's anchored position.
  const engine::Vector2 at = _contentRectTransform ? _contentRectTransform->anchoredPosition : engine::Vector2{};
  return {-x, at.y, 0};
}

void EndlessTreasureHorizontalScroll::GotoIndex(int index) {
  if (!_contentRectTransform) return;
  const engine::Vector3 p = CalculateGotoIndexPos(index);
  _contentRectTransform->anchoredPosition = {p.x, p.y};
}

void EndlessTreasureHorizontalScroll::SetAnchorIndex(int index) {
  _anchorIndex = index;
  GotoIndex(index);
}

void EndlessTreasureHorizontalScroll::GoToScreen(int index, bool animate) {
  _anchorIndex = index;
  if (!animate) {
    RestLerp();
    GotoIndex(index);
    return;
  }
  _disPoint = CalculateGotoIndexPos(index);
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
  _disPoint = CalculateGotoIndexPos(_anchorIndex);
  RestLerp();
  _lerp = true;
}

void EndlessTreasureHorizontalScroll::Update() {
  if (!_lerp || !_contentRectTransform) return;
  const float dt = engine::Time::DeltaTime();
  if (_currentLerpWaitingTime < LerpWaitTime) {
    _currentLerpWaitingTime += dt;
    return;
  }
  const engine::Vector2 at = _contentRectTransform->anchoredPosition;
  if (std::fabs(at.x - _disPoint.x) < kSnap && std::fabs(at.y - _disPoint.y) < kSnap) {
    _lerp = false;
    _contentRectTransform->anchoredPosition = {_disPoint.x, _disPoint.y};
    return;
  }
  _lerpTotalTime += kLerpSpeed * dt;
  const float t = std::clamp(_lerpTotalTime, 0.0f, 1.0f);
  _contentRectTransform->anchoredPosition = {at.x + (_disPoint.x - at.x) * t, at.y + (_disPoint.y - at.y) * t};
}

// ---- a chest cell ----

EndlessTreasureRewardCellIController* EndlessTreasureRewardCellIController::Create(engine::Transform* parent) {
  engine::GameObject* cell = Instantiate(Define::PATH_REWARD_CELL, parent);
  return cell ? cell->AddComponent<EndlessTreasureRewardCellIController>() : nullptr;
}

void EndlessTreasureRewardCellIController::InitData(int index, std::shared_ptr<Chest> chest, bool claimed,
                                                   int needBuyIndex) {
  Index = index;
  chestConfig = std::move(chest);
  UpdateState(needBuyIndex, claimed);
}

void EndlessTreasureRewardCellIController::UpdateState(int needBuyIndex, bool claimed) {
  claimed_ = claimed;
  if (!chestConfig) return;
  engine::Transform* root = transform();
  SetActive(root, "TagStateGroup/__FinishState", claimed);
  SetActive(root, "TagStateGroup/__LockState", !claimed && needBuyIndex < Index);
  bool free = false;
  if (!claimed) {
    if (Index == needBuyIndex) {
      free = chestConfig->Type() == Chest::kFree;
    } else {
      Treasure().CheckNeedShowFree(*chestConfig, needBuyIndex);
      free = chestConfig->IsShowFree;
    }
  }
  SetActive(root, "TagStateGroup/__FreeState", free);
  const bool single = chestConfig->Rewards().size() == 1;
  SetActive(root, "RewardState/__EndlessTreasureSingleState", single);
  SetActive(root, "RewardState/__EndlessTreasureBoxState", !single);
  if (single && KnownReward(chestConfig->Rewards()[0]))
    FillRewardLine(root->Find("RewardState/__EndlessTreasureSingleState"), chestConfig->Rewards()[0],
                   AmountAt(*chestConfig, 0));
  SetSelect(needBuyIndex == Index);
}

void EndlessTreasureRewardCellIController::SetSelect(bool selected) {
  if (!chestConfig) return;
  engine::Transform* root = transform();
  if (chestConfig->Rewards().size() == 1) {
    if (auto* animator = Child<engine::Animator>(root, "RewardState/__EndlessTreasureSingleState"))
      animator->Play(selected ? Define::ANIMATION_SELECTED : claimed_ ? Define::ANIMATION_AFTERPAY : Define::ANIMATION_NORMAL);
    return;
  }
  const int level = chestConfig->BoxLevel == 3 ? 3 : chestConfig->BoxLevel == 2 ? 2 : 1;
  for (int box = 1; box <= 3; ++box) {
    const std::string path = "RewardState/__EndlessTreasureBoxState/BoxGroupButton/__Box" + std::to_string(box);
    SetActive(root, path, box == level);
    if (box == level)
      if (auto* animator = Child<engine::Animator>(root, path))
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
  if (window && window->mIsOpen) window->RefreshGetRewardFinishUI(chestId);
}

void EndlessTreasureMainUIController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  Treasure().GetActivityStorage();
  NeedBuyIndex = Treasure().GetNeedBuyIndex();
  Show(view_.ClickBlock, false);
  if (engine::GameObject* scroll = view_.Scroll.Get()) {
    etHorizontalScroll = scroll->GetOrAddComponent<EndlessTreasureHorizontalScroll>();
    etHorizontalScroll->Init();
    etHorizontalScroll->SetOffset(kOffset);
  }
  const auto chain = Treasure().GetAllChests();
  for (size_t i = 0; i < chain.size(); ++i) {
    auto chest = Treasure().Config().GetChestsByIDWithUserGroup(chain[i]->Id());
    if (!chest || !etHorizontalScroll) continue;
    auto* cell = EndlessTreasureRewardCellIController::Create(etHorizontalScroll->Content());
    if (!cell) continue;
    cell->InitData(static_cast<int>(i), chest, chain[i]->IsGet(), NeedBuyIndex);
    cellCtrDic[static_cast<int>(i)] = cell;
    etHorizontalScroll->AddChild(dynamic_cast<engine::RectTransform*>(cell->transform()),
                                 chest->Rewards().size() == 1 ? kSingleWidth : kBoxWidth);
  }
  if (etHorizontalScroll) etHorizontalScroll->SetAnchorIndex(NeedBuyIndex);
  RefreshButtons();
  RefreshRewards();
  auto bind = [](engine::Button* button, std::function<void()> action) {
    if (!button) return;  // the bind logged it
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
  };
  bind(view_.CloseButton.Get(), [this] { CloseWindowWithinUIMgr(true); });
  bind(view_.ReceiveButton.Get(), [this] { ShowReceive(); });
  bind(view_.AdsButton.Get(), [this] { ShowRVVedio(); });
  bind(view_.BuyButton.Get(), [this] { ShowBuy(); });
  if (engine::GameObject* ads = view_.AdsButtonObject.Get())
    LevelAdPlacements::BindRewardedVideo(ads, RewardedVideoPositionEnum::E_EndlessTreasure);
}

void EndlessTreasureMainUIController::RefreshButtons() {
  const engine::Ref<engine::GameObject>* kButtons[] = {&view_.ReceiveButtonObject, &view_.AdsButtonObject,
                                                        &view_.BuyButtonObject};
  if (NeedBuyIndex >= static_cast<int>(cellCtrDic.size())) {
    Show(view_.RewardTip, false);
    for (const auto* button : kButtons) Show(*button, false);
    return;
  }
  auto it = cellCtrDic.find(NeedBuyIndex);
  if (it == cellCtrDic.end() || !it->second || !it->second->chestConfig) {
    engine::Debug::LogError("EndlessTreasureMainUIController-->RefreshMainButtonStateWithRewardCellController-> "
                            "cellCtrDic not exist NeedBuyIndex=" + std::to_string(NeedBuyIndex));
    return;
  }
  const Chest& chest = *it->second->chestConfig;
  Show(*kButtons[0], chest.Type() == Chest::kFree);
  Show(*kButtons[1], chest.Type() == Chest::kVideo);
  Show(*kButtons[2], chest.Type() == Chest::kPaid);
  if (chest.Type() == Chest::kPaid && view_.BuyLabel) view_.BuyLabel->SetText(Treasure().GetCurrentPrice(chest.Id()));
}

void EndlessTreasureMainUIController::RefreshRewards() {
  engine::Transform* group = view_.RewardGroup.Get();
  DestroyChildren(group);
  if (NeedBuyIndex >= static_cast<int>(cellCtrDic.size())) {
    Show(view_.RewardTip, false);
    return;
  }
  auto it = cellCtrDic.find(NeedBuyIndex);
  if (it == cellCtrDic.end() || !it->second || !it->second->chestConfig) {
    engine::Debug::LogError("EndlessTreasureMainUIController-->RefreshMainRewardStateWithRewardCellController-> "
                            "cellCtrDic not exist NeedBuyIndex=" + std::to_string(NeedBuyIndex));
    return;
  }
  const Chest& chest = *it->second->chestConfig;
  if (chest.Rewards().size() == 1) {
    Show(view_.RewardTip, true);
    const char* key = chest.Type() == Chest::kVideo ? Define::KEY_WATCHADS
                      : chest.Type() == Chest::kFree ? Define::KEY_FREE_TIP
                                                      : nullptr;
    if (key && view_.RewardTipText) view_.RewardTipText->SetText(LocalizationManager::Instance().GetLocalizedString(key));
    return;
  }
  Show(view_.RewardTip, false);
  for (size_t i = 0; i < chest.Rewards().size(); ++i) {
    if (!KnownReward(chest.Rewards()[i])) continue;
    if (engine::GameObject* line = Instantiate(Define::PATH_MAIN_REWARD_CELL, group))
      FillRewardLine(line->transform(), chest.Rewards()[i], AmountAt(chest, i));
  }
}

void EndlessTreasureMainUIController::RefreshGetRewardFinishUI(int) {
  NeedBuyIndex = Treasure().GetNeedBuyIndex();
  const auto chain = Treasure().GetAllChests();
  for (auto& [index, cell] : cellCtrDic)
    if (cell && index < static_cast<int>(chain.size()))
      cell->UpdateState(NeedBuyIndex, chain[static_cast<size_t>(index)]->IsGet());
  if (etHorizontalScroll) etHorizontalScroll->SetAnchorIndex(NeedBuyIndex);
  RefreshButtons();
  RefreshRewards();
}

void EndlessTreasureMainUIController::AfterJump(std::function<void()> action) {
  const bool gliding = etHorizontalScroll && etHorizontalScroll->IsLerp();
  if (etHorizontalScroll) etHorizontalScroll->GoToScreen(NeedBuyIndex, false);
  if (gliding) StartRoutine(Delayed(0.5f, std::move(action)));
  else action();
}

engine::Routine EndlessTreasureMainUIController::Delayed(float seconds, std::function<void()> action) {
  co_await engine::WaitForSecondsRealtime{seconds};
  action();
}

void EndlessTreasureMainUIController::ShowReceive() {
  if (IsReceiving) return;
  IsReceiving = true;
  if (!cellCtrDic.contains(NeedBuyIndex)) {
    IsReceiving = false;
    return;
  }
  AfterJump([this] {
    IsReceiving = false;
    auto it = cellCtrDic.find(NeedBuyIndex);
    if (it != cellCtrDic.end() && it->second) Treasure().GetChestReward(it->second->chestConfig.get());
  });
}

void EndlessTreasureMainUIController::ShowRVVedio() {
  if (IsReceiving) return;
  IsReceiving = true;
  const bool canShow = LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_EndlessTreasure, true);
  AfterJump([this, canShow] {
    IsReceiving = false;
    if (!canShow) {
      NoticeUIData data;
      data.DescString = LocalizationManager::Instance().GetLocalizedString(Define::KEY_NOAD_TIP);
      NoticeController::OpenCommonConfirmWindow(data);
      return;
    }
    LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_EndlessTreasure,
                                                [](bool finished, std::string) {
                                                  if (!finished) return;
                                                  auto& model = Treasure();
                                                  auto chest = model.Config().GetChestsByID(model.GetNeedBuyBundleID());
                                                  if (chest && chest->Type() == Chest::kVideo) model.GetChestReward(chest.get());
                                                });
  });
}

void EndlessTreasureMainUIController::ShowBuy() {
  auto it = cellCtrDic.find(NeedBuyIndex);
  if (it == cellCtrDic.end() || !it->second || !it->second->chestConfig) return;
  if (!StoreUIModel::HasNetwork()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text");
    data.HasCloseButton = false;
    NoticeController::OpenCommonConfirmWindow(data);
    return;
  }
  const int shopId = it->second->chestConfig->ShopId();
  AfterJump([shopId] {
    const BIIAPExtra extra = EndlessTreasureActivityBI::ClickBuyBoxMonetization();
    StoreUIModel::Instance()->Purchase(shopId, &extra);
  });
}

void EndlessTreasureMainUIController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  if (view_.TimerText) view_.TimerText->SetText(Treasure().GetLeftTimeStr(EndlessTreasureState::None));
  if (Treasure().CurrentState() != EndlessTreasureState::Open) CloseWindowWithinUIMgr(true);
}

// ---- the lobby button ----

EndlessTreasureButtonController* EndlessTreasureButtonController::CreateButton(engine::Transform* parent) {
  if (Treasure().CurrentState() != EndlessTreasureState::Open) return nullptr;
  engine::GameObject* object = Instantiate(Define::PATH_BUTTON, parent);
  if (!object) return nullptr;
  object->SetName("EndlessTreasure2022");  // the name the lobby's tools tap
  return object->AddComponent<EndlessTreasureButtonController>();
}

std::string EndlessTreasureButtonController::Key() { return Treasure().ActivityId; }

void EndlessTreasureButtonController::Awake() {
  if (auto* button = Child<engine::Button>(transform(), "Root")) button->onClick.Add([this] { OnClick(); });
  EndlessTreasureActivityBI::ShowButton();
  Refresh();
  RefreshRedNotice();
}

void EndlessTreasureButtonController::Update() {
  if (ended_) return;
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  Refresh();
  RefreshRedNotice();
}

void EndlessTreasureButtonController::Refresh() {
  if (Treasure().CurrentState() == EndlessTreasureState::Open) {
    SetText(transform(), "Root/TimerGroup/__TimerText ", Treasure().GetLeftTimeStr(EndlessTreasureState::None));
    return;
  }
  if (ended_) return;
  ended_ = true;
  gameObject()->SetActive(false);
  UIRoot::Instance()->StartRoutine(CommonUtils::SetActivityLayoutVertical());
  EndlessTreasureActivityBI::EndActivity();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(
      static_cast<int>(MainUIActivityButtonListController::ButtonType::EndlessTreasure2022)));
  // In the reward period the hidden button's timer still reads the time left.
  if (Treasure().CurrentState() == EndlessTreasureState::Reward)
    SetText(transform(), "Root/TimerGroup/__TimerText ", Treasure().GetLeftTimeStr(EndlessTreasureState::None));
}

void EndlessTreasureButtonController::RefreshRedNotice() {
  engine::Transform* reminder = transform()->Find("Root/__Reminder");
  const bool show = Treasure().IsHasRedPoint();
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
  if (window) window->SetReward(chest, node, offsetX, offsetY);
  return window;
}

void EndlessTreasureBoxTipsController::PrivateAwake() { view_.FindChildren(transform(), true); }

int EndlessTreasureBoxTipsController::LineCount() const {
  return view_.RewardsContent ? view_.RewardsContent->ChildCount() : 0;
}

void EndlessTreasureBoxTipsController::SetReward(const Chest& chest, engine::Transform* node, int offsetX, int offsetY) {
  closing_ = false;
  engine::Transform* back = view_.Back.Get();
  if (back && node) {
    engine::Transform* parent = back->Parent();
    back->SetLocalScale({0, 0, 0});
    back->SetParent(node, true);
    back->SetLocalPosition({static_cast<float>(offsetX), static_cast<float>(offsetY), 0});
    back->SetLocalScale({1, 1, 1});
    back->SetParent(parent, true);
    back->SetLocalScale({1, 1, 1});
  }
  engine::Transform* content = view_.RewardsContent.Get();
  DestroyChildren(content);
  for (size_t i = 0; i < chest.Rewards().size(); ++i)
    if (engine::GameObject* line = Instantiate(Define::PATH_TIPS_CELL, content))
      FillRewardLine(line->transform(), chest.Rewards()[i], AmountAt(chest, i), "");
}

bool EndlessTreasureBoxTipsController::TakesPress(engine::Vector2 local) const {
  engine::RectTransform* content = view_.RewardsContent.Get();
  if (!content) return false;
  const engine::Rect r = content->GetRect();
  return local.x >= r.x && local.x < r.x + r.width && local.y >= r.y && local.y < r.y + r.height;
}

bool EndlessTreasureBoxTipsController::IsRaycastLocationValid(engine::Vector2 sp, engine::Camera*) {
  engine::RectTransform* content = view_.RewardsContent.Get();
  const bool inside = content && TakesPress(CommonUtils::ScreenToCanvasPos(content, {sp.x, sp.y, 0}));
  if (inside) return true;
  if (engine::Input::GetMouseButtonDown(0) && !closing_) {
    closing_ = true;
    StartRoutine(DeleyTimeAction());
  }
  return false;
}

engine::Routine EndlessTreasureBoxTipsController::DeleyTimeAction() {
  co_await engine::EndOfFrame{};
  CloseWindowWithinUIMgr(true);
}

}  // namespace Corvane
