/*
 * Builds and fills one cell of the bonus chain. Create instantiates the layout and adds this
 * component; InitData then stores the bonus and its position, and InitView writes them into the
 * children found by Bind. The amount comes from the chain's saved draw through
 * MainSceneAdRewardModel, not from the bonus record. The owner switches the finished marks
 * afterwards, since InitView turns them off.
 */
#include "plugins/adrewards/TVRewardPropCellViewController.h"

#include <string>

#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "plugins/adrewards/MainSceneAdRewardModel.h"
#include "plugins/adrewards/views/TVRewardPropCellView.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::TVRewardPropCellViewController, TVRewardPropCellViewController);

namespace Corvane {

namespace {

// Touches the object only when its state differs, so repeated refreshes cause no needless
// activation changes. A missing child is ignored.
void SetShown(engine::Transform* t, bool shown) {
  if (t && t->gameObject()->ActiveSelf() != shown) t->gameObject()->SetActive(shown);
}

void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

TVRewardPropCellViewController* TVRewardPropCellViewController::Create(engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent->gameObject());
  if (!go) return nullptr;
  go->SetActive(true);
  return go->AddComponent<TVRewardPropCellViewController>();
}

// The constructor and destructor live here because the header only forward-declares
// TVRewardPropCellView, and unique_ptr needs the full type to delete it.
TVRewardPropCellViewController::TVRewardPropCellViewController() : _view(std::make_unique<TVRewardPropCellView>()) {}
TVRewardPropCellViewController::~TVRewardPropCellViewController() = default;

void TVRewardPropCellViewController::Awake() { Bind(); }

void TVRewardPropCellViewController::Bind() {
  // Awake and InitData both come here, in whichever order; the flag makes the child search run
  // once.
  if (bound_) return;
  bound_ = true;
  _view->FindChildren(transform(), false);
}

void TVRewardPropCellViewController::InitData(int position, const TVRewardBonus& data) {
  Bind();  // a cell may be filled in the frame it was made
  index = position;
  bonuData = data;
  // Called for its effect, not its result: it applies the day and chain reset, so the amount read
  // in InitView belongs to the current chain.
  MainSceneAdRewardModel::Instance()->GetStorage();
  InitView();
}

void TVRewardPropCellViewController::InitView() {
  // These two are searched by path, beside the children the view finds; the finished mark
  // therefore exists twice, and both are switched together.
  finishStateTr = transform()->Find("NumberGroup/StateGroup/FinishState");
  undoneStateTr = transform()->Find("NumberGroup/StateGroup/UndoneState");
  SetShown(_view->__BetterTypeTransform.Get(), bonuData.IsGold == 1);
  SetShown(_view->__FinishStateTransform.Get(), false);
  SetShown(finishStateTr.Get(), false);

  auto reward = GameConfigManager::Instance()->GetRewardConfig(bonuData.Rewardid);
  // Without a reward configuration the icon keeps the sprite of the layout.
  if (engine::Image* icon = _view->__IconImage.Get(); icon && reward) {
    icon->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(reward->AtlasPath(), reward->Image()));
  }
  // Falls back to the bonus's Min when the chain holds no draw for this id, so a bonus with Min 3
  // and no draw shows 3.
  const int amount = MainSceneAdRewardModel::Instance()->AmountOf(bonuData.Id, bonuData.Min);
  const std::string quantity = Config::RewardsConfig::ParseRewardNumText(reward.get(), amount);
  SetText(_view->__QuantityTextTextMesh.Get(), quantity);
  SetText(_view->__QuantityTextTextMesh_1.Get(), quantity);
  SetText(_view->__LevelTextTextMesh.Get(), std::to_string(index));
  SetText(_view->__LevelTextTextMesh_1.Get(), std::to_string(index));
}

void TVRewardPropCellViewController::ShowFinishState() {
  SetShown(_view->__FinishStateTransform.Get(), true);
  SetShown(finishStateTr.Get(), true);
}

void TVRewardPropCellViewController::ShowDoingState() {
  SetShown(_view->__FinishStateTransform.Get(), false);
  SetShown(finishStateTr.Get(), false);
}

bool TVRewardPropCellViewController::IsFinishShown() const {
  // Reads the view's mark only, and its own active flag: a hidden parent does not change the
  // answer.
  const engine::Transform* mark = _view->__FinishStateTransform.Get();
  return mark && mark->gameObject()->ActiveSelf();
}

}  // namespace Corvane
