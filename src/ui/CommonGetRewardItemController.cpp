/*
 * Shows one reward and, when destroyed, sends it flying to its counter. Create instantiates the
 * layout and binds the view, Init stores the record, count and optional target positions, and Fill
 * draws them. The stored record also decides the end: OnDestroy starts a flight only while _config
 * is set, so clearing it through Detach silences the row.
 */
#include "ui/CommonGetRewardItemController.h"

#include <memory>
#include <string>

#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "app/GameEvents.h"
#include "config/GameTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "ui/CurrencyBalances.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT(CommonGetRewardItemController);

using Corvane::Config::RewardsConfig;
using Corvane::Config::RewardType;

CommonGetRewardItemController* CommonGetRewardItemController::Create(engine::Transform* parent) {
  // Through the resource manager: the layout stays cached for the next rows
  // until the window releases it.
  engine::GameObject* row = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      kLayout, parent ? parent->gameObject() : nullptr);
  if (!row) {
    engine::Debug::LogError(std::string("CommonGetRewardItem: cannot load the row layout ") + kLayout);
    return nullptr;
  }
  // The component is added in code and its view bound here, so a row has to come from Create
  // before Init can fill it.
  auto* item = row->AddComponent<CommonGetRewardItemController>();
  item->_view.FindChildren(row->transform(), true);
  return item;
}

void CommonGetRewardItemController::Init(std::shared_ptr<const RewardsConfig> rewardConfig, int num) {
  _config = std::move(rewardConfig);
  _num = num;
  // Init may be called again on the same row; dropping old positions makes OnDestroy choose the
  // flight without them.
  _destPosDic.reset();
  Fill();
}

void CommonGetRewardItemController::Init(std::shared_ptr<const RewardsConfig> rewardConfig, int num,
                                         const DestPosDic& destPosDic) {
  _config = std::move(rewardConfig);
  _num = num;
  _destPosDic = destPosDic;
  Fill();
}

void CommonGetRewardItemController::Fill() {
  if (_view.Text) _view.Text->SetText(RewardsConfig::ParseRewardNumText(_config.get(), _num));
  // With no record the image keeps the layout's picture. If SetSprite reports failure, a flat
  // sprite takes the rectangle's size, or 100 by 100 when there is no rectangle.
  if (_view.Image && _config && !_view.Image->SetSprite(_config->MaxAtlasPath.Get(), _config->MaxImage.Get())) {
    // No picture: a rectangle labelled with the icon's name.
    const engine::RectTransform* rect = _view.Image->rectTransform();
    _view.Image->SetSprite(engine::Sprite::Flat(_config->MaxImage.Get(), rect ? rect->Size() : engine::Vector2{100, 100}));
  }
}

void CommonGetRewardItemController::OnDestroy() {
  if (!_config) return;
  // Moving the record out empties _config, so a second call returns at the check above.
  const auto config = std::move(_config);  // once per row
  const engine::Vector3 world = transform()->Position();
  const engine::Vector2 from{world.x, world.y};
  const int id = config->Id.Get();
  const int type = config->Type.Get();
  const int num = _num;
  // Captures plain values and not the row, because the row is being destroyed and the flight lasts
  // beyond it. Balances are read when this runs, not when the flight starts. Types without a case
  // still fly but dispatch no event.
  auto end = [type, num] {
    switch (static_cast<RewardType>(type)) {
      case RewardType::Gem:
        EventDispatcher::Instance()->DispatchEvent(
            std::make_shared<DiamondChangeEvent>(ui::CurrencyBalances::Diamonds(), num));
        break;
      case RewardType::Coin:
        // The balance changed when the reward was granted, not now.
        EventDispatcher::Instance()->DispatchEvent(
            std::make_shared<CoinChangedEvent>(ui::CurrencyBalances::Coins(), num, true, false));
        break;
      case RewardType::Boost:
        EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshBoostStoreEvent>());
        break;
      case RewardType::UnlimitedBoost:
        EventDispatcher::Instance()->DispatchEvent(std::make_shared<UnlimitedBoostChanged>());
        break;
      default:
        break;
    }
  };
  if (_destPosDic)
    ui::EffectManager::Instance()->FlyReward(id, num, from, *_destPosDic, kFlyTime, std::move(end));
  else
    ui::EffectManager::Instance()->FlyReward(id, num, from, kFlyTime, std::move(end));
}
