#include "activity/halloween2020/Halloween2020TrackView.h"

#include <algorithm>
#include <cstdlib>

#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainUIScrollViewController, Halloween2020MainUIScrollViewController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainUIMiddleCellController, Halloween2020MainUIMiddleCellController);

namespace Corvane {

namespace {

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

using halloween2020ui::At;
using halloween2020ui::Child;
using halloween2020ui::Show;


}  // namespace

// ---- cell ------------------------------------------------------------------------------------

void Halloween2020TrackTypes::ShowTipAnalytics() { Halloween2020ActivityBI::ShowMainUITip(false); }

engine::RectTransform* Halloween2020MainUIMiddleCellController::rectTransform() {
  return UIActivityComponent::rectTransform();
}

void Halloween2020MainUIMiddleCellController::Awake() { Bind(); }

void Halloween2020MainUIMiddleCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  BindCommon();
}

void Halloween2020MainUIMiddleCellController::Update() { WatchLockLayout(); }

void Halloween2020MainUIMiddleCellController::OnDestroy() {
  DetachView();
  UIActivityComponent::OnDestroy();
}

void Halloween2020MainUIMiddleCellController::OnData(Halloween2020MainUIScrollViewElement* element) {
  Bind();
  if (!ShowElement(element)) return;
  if (m_goldCount) m_goldCount->gameObject()->SetActive(m_reward->goldenReward() >= 0);
  if (m_freeCount) m_freeCount->gameObject()->SetActive(m_reward->freeReward() >= 0);
  SetRewardIconAndCount(m_reward->goldenReward(), m_goldIcon.Get(), m_reward->goldenRewardCount(), m_goldCount.Get());
  SetRewardIconAndCount(m_reward->freeReward(), m_freeIcon.Get(), m_reward->freeRewardCount(), m_freeCount.Get());
  ShowBadges(*element);
  if (m_reward->goldenReward() >= 0) {
    Show(m_boxEffect.Get(), false);
  } else {
    if (!m_boxEffect && gold) {
      if (engine::GameObject* fx = InstantiateUIResource(kBoxEffect)) {
        fx->transform()->SetParent(gold->transform(), false);
        fx->transform()->SetAsFirstSibling();
        m_boxEffect = fx;
      }
    }
    Show(m_boxEffect.Get(), true);
  }
}

void Halloween2020MainUIMiddleCellController::SetRewardIconAndCount(int rewardId, engine::Image* icon, int count,
                                                                   engine::Text* countText) {
  if (rewardId >= 0) {
    LocalizeText* localized = countText ? countText->gameObject()->GetOrAddComponent<LocalizeText>() : nullptr;
    CommonUtils::SetRewardIconAndCountAuto(icon, rewardId, count, localized, false, -1, "");
    return;
  }
  SetChestIcon(icon, -rewardId, M().atlasPath());
  if (countText) countText->SetText(std::string("x").append(std::to_string(count)));
}

void Halloween2020MainUIMiddleCellController::ShowRewardTip(bool isGold) {
  const int r = isGold ? m_reward->goldenReward() : m_reward->freeReward();
  const int c = r < 0 ? -r : 0;
  engine::Transform* parent = SideAnchor(isGold);
  if (isGold && !M().goldenTicketState()) {
    ShowTip(parent, 1, 9, c);
    return;
  }
  const int type = r < 0 ? (M().IsRandomChest(r) ? 3 : 2) : 0;
  ShowTip(parent, type, 9, c);
}

}  // namespace Corvane
