/*
 * Opens a popup, fills it with reward rows and lets it be claimed once, by the button or by a
 * timer. The static openers create the window and hand it the data: SetData stores this in members
 * from which ResetUi builds the rows, while SetRewardData builds plain rows straight from its
 * arguments. OnCloseClick asks for the close and then runs the callback. OnDestroy destroys the
 * tracked rows, and their own OnDestroy starts the reward flights. Whatever ResetUi reads, such as
 * AutoClaim, has to be set before SetData.
 */
#include "ui/CommonGetRewardController.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "app/CommonUtilsTweenWork.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonGetRewardItemController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT(CommonGetRewardController);

using Corvane::Config::RewardsConfig;

namespace {

// The result can be null, so each opener tests it before passing data on and returns null to its
// caller.
CommonGetRewardController* OpenNew() {
  return Corvane::UIManager::Instance()->OpenWindow<CommonGetRewardController>(CommonGetRewardController::kPath,
                                                                              Corvane::UIWindowType::PopupTip);
}

// The index only moves forward, so the loop reaches each child only if engine::Destroy leaves it
// in the parent's list until the loop is over.
void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i)->gameObject();
    // A replaced row goes without flying its reward.
    if (auto* row = child->GetComponent<CommonGetRewardItemController>()) row->Detach();
    engine::Destroy(child);
  }
}

}  // namespace

CommonGetRewardController::Bindings::Bindings() {
  Bind("Content", Content);
  Bind("ContentLessThan4", ContentLessThan4);
  Bind("Button", Button);
}

bool CommonGetRewardController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

CommonGetRewardController* CommonGetRewardController::Open(const RewardDic& rewards, Action callback) {
  auto* window = OpenNew();
  if (window) window->SetData(rewards, std::move(callback));
  return window;
}

// Turns "1,20#2,500" into {1: 20, 2: 500}, provided both ids are in the reward table. A bad entry
// is dropped by itself and the others still count. An id given twice keeps its first place but
// takes the last count. Empty text splits into one empty entry with a single field, so the result
// is empty.
CommonGetRewardController::RewardDic CommonGetRewardController::ParseRewardText(std::string_view rewardConfig) {
  RewardDic rewards;
  const auto& table = Corvane::GameConfigManager::Instance()->GetAllRewardsConfig();
  auto split = [](std::string_view text, char by) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(by); at != std::string::npos; at = text.find(by, start)) {
      parts.push_back(text.substr(start, at - start));
      start = at + 1;
    }
    // The rest after the last separator is a part too, even when empty: "1,20#" gives "1,20" and
    // "", and the field count check then drops the empty one.
    parts.push_back(text.substr(start));
    return parts;
  };
  auto number = [](std::string_view text) -> std::optional<int> {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole field must be a number: "12x" stops before the end, and empty text, a leading
    // space or a value too big for int sets an error. A minus sign is accepted.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
  };
  for (std::string_view entry : split(rewardConfig, '#')) {
    const auto fields = split(entry, ',');
    if (fields.size() != 2 && fields.size() != 3) continue;
    const auto id = number(fields[0]);
    if (!id || !table.contains(*id)) continue;
    auto count = number(fields[1]);
    if (fields.size() == 3) {
      const auto cap = number(fields[2]);
      // "1,20,5" gives 5 and "1,3,5" gives 3. If either number is unreadable, the entry is dropped
      // instead of being granted without its cap.
      if (count && cap) count = std::min(*count, *cap);
      else count.reset();
    }
    if (!count) continue;
    rewards[*id] = *count;
  }
  return rewards;
}

CommonGetRewardController* CommonGetRewardController::Open(std::string_view rewardConfig, Action callback) {
  return Open(ParseRewardText(rewardConfig), std::move(callback));
}

CommonGetRewardController* CommonGetRewardController::Open(const RewardDic& rewards, const DestPosDic& destPosDic,
                                                           Action callback) {
  auto* window = OpenNew();
  if (window) window->SetData(rewards, destPosDic, std::move(callback));
  return window;
}

CommonGetRewardController* CommonGetRewardController::Open(const RewardDic& rewards,
                                                           const engine::Canvas* bottomCanvas, Action callback) {
  auto* window = OpenNew();
  if (!window) return nullptr;
  // Without a canvas on both sides the window keeps its own sorting. Otherwise it joins the same
  // layer, and a bottom order of 7 puts it at 17.
  if (auto* canvas = window->gameObject()->GetComponent<engine::Canvas>(); canvas && bottomCanvas) {
    canvas->sortingLayerName = bottomCanvas->sortingLayerName;
    canvas->sortingOrder = bottomCanvas->sortingOrder + 10;
  }
  window->SetData(rewards, std::move(callback));
  return window;
}

CommonGetRewardController* CommonGetRewardController::OpenAutoClaim(const RewardDic& rewards, Action callback) {
  auto* window = OpenNew();
  if (!window) return nullptr;
  // Set ahead of SetData because ResetUi reads the flag to hide the button and to start the timer;
  // set later, it would do neither.
  window->AutoClaim = true;
  window->SetData(rewards, std::move(callback));
  return window;
}

CommonGetRewardController* CommonGetRewardController::Open(const std::map<int, int>& rewards,
                                                           const std::map<int, nlohmann::json>& acConfigDataList,
                                                           const std::map<int, std::string>& propertyNameList,
                                                           const std::map<int, std::string>& atlasPathList,
                                                           float imageScale, bool isDrawText, Action callback) {
  // Copying from the map lists the rows by ascending key; OpenInOrder is the way to keep another
  // order.
  return OpenInOrder(std::vector<std::pair<int, int>>(rewards.begin(), rewards.end()), acConfigDataList,
                     propertyNameList, atlasPathList, imageScale, isDrawText, std::move(callback));
}

CommonGetRewardController* CommonGetRewardController::OpenInOrder(
    const std::vector<std::pair<int, int>>& rewards, const std::map<int, nlohmann::json>& acConfigDataList,
    const std::map<int, std::string>& propertyNameList, const std::map<int, std::string>& atlasPathList,
    float imageScale, bool isDrawText, Action callback) {
  auto* window = OpenNew();
  if (window)
    window->SetRewardData(rewards, acConfigDataList, propertyNameList, atlasPathList, imageScale, isDrawText,
                          std::move(callback));
  return window;
}

void CommonGetRewardController::PrivateAwake() {
  mRewardItems.clear();
  // The children must be found before the members below copy them, since ResetUi and SetRewardData
  // use those copies as row parents.
  view.FindChildren(gameObject()->transform(), false);
  ContentTransform = view.Content;
  ContentLessThan4 = view.ContentLessThan4;
  ClaimButton = view.Button;
  if (ClaimButton) ClaimButton->onClick.Add([this] { OnCloseClick(); });
}

void CommonGetRewardController::Start() { Corvane::AudioManager::PlaySound(kSound); }

void CommonGetRewardController::SetData(const RewardDic& rewards, Action callback) {
  Rewards = rewards;
  // Clears positions left by an earlier call, so that ResetUi picks the Init overload without
  // them.
  _destPosDic.reset();
  Callback = std::move(callback);
  ResetUi();
}

void CommonGetRewardController::SetData(const RewardDic& rewards, const DestPosDic& destPosDic, Action callback) {
  Rewards = rewards;
  _destPosDic = destPosDic;
  Callback = std::move(callback);
  ResetUi();
}

void CommonGetRewardController::ResetUi() {
  // Both containers are emptied because the previous fill may have used the other one: going from
  // 5 rewards to 2 moves the rows from Content to ContentLessThan4.
  DestroyChildren(ContentTransform.Get());
  DestroyChildren(ContentLessThan4.Get());
  mRewardItems.clear();
  if (ClaimButton) ClaimButton->gameObject()->SetActive(!AutoClaim);
  engine::Transform* parent = Rewards.size() < 4 ? ContentLessThan4.Get() : ContentTransform.Get();
  for (const auto& [id, count] : Rewards) {
    std::shared_ptr<const RewardsConfig> record = Corvane::GameConfigManager::Instance()->GetRewardConfig(id);
    // A missing record is only logged. The row is still created and takes its place, but with a
    // null record it flies nothing later.
    if (!record) engine::Debug::LogWarning("CommonGetReward: no reward " + std::to_string(id) + " in the reward table");
    auto* row = CommonGetRewardItemController::Create(parent);
    if (!row) continue;
    if (_destPosDic) row->Init(record, count, *_destPosDic);
    else row->Init(record, count);
    mRewardItems.emplace_back(row);
  }
  if (AutoClaim) {
    // The timer holds a Ref and asks it again when it fires, so that a window already gone by then
    // is passed over. A claim made by other means in the meantime is caught by claimed_.
    engine::Ref<CommonGetRewardController> self = this;
    CommonUtils::DelayedCall(kAutoClaimDelay, [self] {
      if (auto* window = self.Get()) window->OnCloseClick();
    }, true);
  }
}

// Fills a freshly opened window: it clears neither container, so a second call would add to the
// rows already there. It adds no CommonGetRewardItemController and leaves mRewardItems alone, so
// OnDestroy has no tracked rows here to send flying.
void CommonGetRewardController::SetRewardData(const std::vector<std::pair<int, int>>& rewards,
                                              const std::map<int, nlohmann::json>& acConfigDataList,
                                              const std::map<int, std::string>& propertyNameList,
                                              const std::map<int, std::string>& atlasPathList, float imageScale,
                                              bool isDrawText, Action callback) {
  Callback = std::move(callback);
  engine::Transform* parent = rewards.size() < 4 ? ContentLessThan4.Get() : ContentTransform.Get();
  const auto& table = Corvane::GameConfigManager::Instance()->GetAllRewardsConfig();
  for (const auto& [key, count] : rewards) {
    // Through the resource manager, which caches the layout until the window releases it.
    engine::GameObject* row = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
        CommonGetRewardItemController::kLayout, parent ? parent->gameObject() : nullptr);
    if (!row) {
      engine::Debug::LogError(std::string("CommonGetReward: cannot load the row layout ") +
                              CommonGetRewardItemController::kLayout);
      // Each row uses the same layout, so the loop gives up at the first failure. Callback is
      // already stored, so closing the window still runs it.
      return;
    }
    row->transform()->SetLocalPosition({0, 0, 0});
    row->transform()->SetLocalRotation(engine::Quaternion::Identity());
    row->transform()->SetLocalScale({1, 1, 1});
    Corvane::CommonGetRewardItemView rowView;
    rowView.FindChildren(row->transform(), false);
    // The reward table comes first: a key it holds with a record ignores the event maps,
    // imageScale and isDrawText. A null record is treated like an absent key.
    if (auto it = table.find(key); it != table.end() && it->second) {
      if (rowView.Image) rowView.Image->SetSprite(it->second->AtlasPath.Get(), it->second->Image.Get());
      if (rowView.Text)
        rowView.Text->SetText(RewardsConfig::ParseRewardNumTextByRewardId(key, static_cast<uint32_t>(count)));
      continue;
    }
    // An event item: the icon's name is a field of the item's own record.
    const auto data = acConfigDataList.find(key);
    const auto property = propertyNameList.find(key);
    const auto atlas = atlasPathList.find(key);
    std::string sprite;
    // For key 900 with the property name "icon" and the record {"icon": "cake"}, the sprite is
    // "cake". A missing entry, a record that is no object or a field that is no string leaves the
    // name empty.
    if (data != acConfigDataList.end() && property != propertyNameList.end() && data->second.is_object()) {
      if (auto field = data->second.find(property->second); field != data->second.end() && field->is_string())
        sprite = field->get<std::string>();
    }
    if (sprite.empty() || atlas == atlasPathList.end())
      engine::Debug::LogWarning("CommonGetReward: no icon for the event item " + std::to_string(key));
    // Without an icon the image keeps the layout's picture, but the scale and the count below are
    // still applied.
    if (rowView.Image) {
      if (!sprite.empty() && atlas != atlasPathList.end()) rowView.Image->SetSprite(atlas->second, sprite);
      rowView.Image->transform()->SetLocalScale({imageScale, imageScale, imageScale});
    }
    if (rowView.Text) {
      rowView.Text->gameObject()->SetActive(isDrawText);
      rowView.Text->SetText(std::to_string(count));
    }
  }
}

// Both the button and the automatic claim end here. The callback runs after the close request, so
// it can open the next window. It is read from a member at that point, so this object must outlive
// the CloseWindowWithinUIMgr call.
void CommonGetRewardController::OnCloseClick() {
  if (claimed_) return;  // one claim per window, even with the automatic one pending
  claimed_ = true;
  CloseWindowWithinUIMgr(true, false);
  if (Callback) Callback();
}

void CommonGetRewardController::OnDestroy() {
  for (const auto& row : mRewardItems) {
    // A row may have been destroyed already, in which case its Ref gives null and it is skipped.
    if (auto* item = row.Get()) engine::Destroy(item->gameObject());
  }
  mRewardItems.clear();
  Corvane::UIRoot::ReleaseLayout(CommonGetRewardItemController::kLayout);
}
