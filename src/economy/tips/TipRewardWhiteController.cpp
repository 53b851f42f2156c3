/*
 * Shows rewards in a white bubble, either as a pop-up beside a node or embedded in another window.
 * Both forms bind the same view and fill their rows through FillWhiteRewardRows, which works on
 * rewards keyed by id. The pop-up also places its bubble, closes itself on an empty list and
 * accepts reward text, which it converts from table positions to ids first. The embedded form
 * stretches over its parent instead.
 */
#include "economy/tips/TipRewardWhiteController.h"

#include <memory>

#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/tips/TipRewardRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::TipRewardWhiteController, TipRewardWhiteController);

namespace Corvane {

namespace {

constexpr const char* kRowText = "__QuantityText";
constexpr const char* kRowImage = "__IconImage";

// Anchors at the parent's corners with no offset and no extra size make the rectangle follow its
// parent: in a 600 by 400 parent it is 600 by 400. A transform that is not a RectTransform is left
// as it is.
void Stretch(engine::Transform* t) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
  }
}

}  // namespace

void FillWhiteRewardRows(engine::Transform* templ, const std::map<int, int>& rewards) {
  int n = 0;
  for (const auto& [id, count] : rewards) {
    std::shared_ptr<Config::RewardsConfig> row = GameConfigManager::Instance()->GetRewardConfig(id);
    // The map is walked in ascending id order, so the lowest id fills the template and the others
    // fill copies. An id without a config row still uses up a row, with empty text and sprite.
    tiprows::Fill(tiprows::RowFor(templ, n++), kRowText, kRowImage,
                  row ? Config::RewardsConfig::ParseRewardNumText(row.get(), count) : std::string(),
                  row ? row->AtlasPath() : std::string(), row ? row->Image() : std::string());
  }
}

TipRewardWhiteController* TipRewardWhiteController::Open() {
  return UIManager::Instance()->OpenWindow<TipRewardWhiteController>(TipRewardWhiteView::AssetPath4UIWindow,
                                                                     UIWindowType::PopupTip);
}

void TipRewardWhiteController::PrivateAwake() {
  // A missing reward row is logged by the bind; the tip then shows no rows.
  _view.FindChildren(transform(), true);
  // GetTouchCheckRect, PlaceAt and the row methods go through these three, so the binding above
  // has to come first.
  Back = _view.Input;
  TextBack = _view.BG;
  RewardTr = _view.RewardCell;
}

engine::RectTransform* TipRewardWhiteController::GetTouchCheckRect() { return TextBack.Get(); }

void TipRewardWhiteController::PlaceAt(engine::Transform* node) {
  engine::Transform* back = Back.Get();
  if (!back || !node) return;
  back->SetLocalScale({0, 0, 0});
  engine::Transform* parent = back->Parent();
  // The bubble group is hung under the node for a moment so that local zero means the node's own
  // position. Going back to the old parent with `true` keeps that world position; with `false` the
  // group would land on the parent's origin.
  back->SetParent(node, false);
  back->SetLocalPosition({0, 0, 0});
  back->SetLocalScale({1, 1, 1});
  back->SetParent(parent, true);
  // Keeping the world pose can change the local scale when the node and the parent are scaled
  // differently, so it is set to one again.
  back->SetLocalScale({1, 1, 1});
}

void TipRewardWhiteController::ShowTipMsg(const std::map<int, int>& rewards, engine::Transform* node) {
  if (rewards.empty()) {
    CloseWindow();
    return;
  }
  PlaceAt(node);
  FillWhiteRewardRows(RewardTr.Get(), rewards);
}

void TipRewardWhiteController::ShowTipMsg(const std::map<int, int>& rewards, engine::Transform* node,
                                          float localScalse) {
  // The scale goes on the parent because PlaceAt resets the group's own scale to one and would
  // undo it there.
  if (engine::Transform* back = Back.Get())
    if (engine::Transform* parent = back->Parent()) parent->SetLocalScale({localScalse, localScalse, localScalse});
  ShowTipMsg(rewards, node);
}

void TipRewardWhiteController::ShowTipMsg(const std::string& rewardConfig, engine::Transform* node) {
  CommonUtils::RewardDic byIndex;
  if (!CommonUtils::RewardStringToData(rewardConfig, byIndex, '#', ','))
    engine::Debug::LogError("[TipRewardWhite] reward text \"" + rewardConfig + "\" does not parse");
  // The parse keys the rewards by table position; the rows are keyed by id.
  const auto& table = GameConfigManager::Instance()->RewardsConfigs;
  // Positions outside the table or without a row are left out here, so they get no blank row. If
  // none remains, the map is empty and the window closes. When two positions hold the same id, the
  // later count replaces the earlier one.
  std::map<int, int> byId;
  for (const auto& [index, count] : byIndex)
    if (table && index >= 0 && static_cast<size_t>(index) < table->size() && (*table)[index])
      byId[(*table)[index]->Id()] = count;
  ShowTipMsg(byId, node, 1);
}

void TipRewardWhiteController::AddReward(const std::string& atlasPath, const std::string& imageName,
                                         const std::string& countStr) {
  // Adds a copy even when the template has not been filled, so the template row stays as it was.
  tiprows::Fill(tiprows::AddCopy(RewardTr.Get()), kRowText, kRowImage, countStr, atlasPath, imageName);
}

TipRewardWhiteChildController* TipRewardWhiteChildController::Create(engine::Transform* parent) {
  engine::GameObject* copy = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      TipRewardWhiteView::AssetPath4Component, parent ? parent->gameObject() : nullptr);
  // Nothing is attached when the layout fails, and the caller gets null.
  if (!copy) return nullptr;
  return copy->AddComponent<TipRewardWhiteChildController>();
}

void TipRewardWhiteChildController::Awake() {
  // ShowTipMsg reads RewardTr, which is set from this binding, so rows can be filled only after
  // Awake.
  _view.FindChildren(transform(), true);
  RewardTr = _view.RewardCell;
  // Presses go through to the window that holds the copy.
  if (engine::Image* cover = _view.Image.Get()) cover->raycastTarget = false;
  Stretch(transform());
}

void TipRewardWhiteChildController::ShowTipMsg(const std::map<int, int>& rewards) {
  // The bubble is left unchanged for an empty list; the host window decides whether to hide it.
  if (rewards.empty()) return;
  FillWhiteRewardRows(RewardTr.Get(), rewards);
}

}  // namespace Corvane
