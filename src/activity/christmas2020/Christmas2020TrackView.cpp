#include "activity/christmas2020/Christmas2020TrackView.h"

#include <algorithm>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUIScrollViewController, Christmas2020MainUIScrollViewController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUIFrontCellController, Christmas2020MainUIFrontCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUIMiddleCellController, Christmas2020MainUIMiddleCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020RewardStateController, Christmas2020RewardStateController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020TipController, Christmas2020TipController);

namespace Corvane {

namespace {

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }

engine::Transform* Child(engine::Transform* t, std::string_view path) { return t ? t->Find(path) : nullptr; }
template <class T>
T* At(engine::Transform* t, std::string_view path) {
  engine::Transform* c = Child(t, path);
  return c ? c->gameObject()->GetComponent<T>() : nullptr;
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Show(engine::Transform* t, bool on) { Show(t ? t->gameObject() : nullptr, on); }

}  // namespace

// ---- tips ------------------------------------------------------------------------------------

const std::vector<std::string>& Christmas2020TipTypes::ResNames() {
  static const std::vector<std::string> names{"Christmas2020TipText",      "Christmas2020TipButton",
                                              "Christmas2020TipRewards",   "Christmas2020TipMysteryBox",
                                              "Christmas2020TipRearRewards", "Christmas2020TipText"};
  return names;
}

void Christmas2020TipTypes::OpenGoldenNotice() {
  auto& hook = Christmas2020Windows::Instance().openGoldenCouponNotice;
  if (hook) hook();
  else M().LogWarning("Christmas2020Windows.openGoldenCouponNotice is not set");
}

// ---- front cell ------------------------------------------------------------------------------

void Christmas2020MainUIFrontCellController::Awake() {
  m_button = At<engine::Button>(transform(), "GoldPassGroup");
  if (m_button) {
    engine::Ref<Christmas2020MainUIFrontCellController> self = this;
    m_button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
  UpdateButton();
  AddListener(Christmas2020ActivityModel::EVENT_STATE_UPDATE, EventListener([this](BaseEvent&) { UpdateButton(); }));
}

void Christmas2020MainUIFrontCellController::UpdateButton() {
  if (m_button) m_button->interactable = M().state() == 1;
}

void Christmas2020MainUIFrontCellController::OnClick() {
  if (M().state() == 1) Christmas2020TipTypes::OpenGoldenNotice();
}

void Christmas2020MainUIFrontCellController::OnLayout(float x, float /*width*/) {
  if (engine::RectTransform* rect = rectTransform()) rect->anchoredPosition = {x, 0};
}

// ---- level cell ------------------------------------------------------------------------------

void Christmas2020TrackTypes::ShowTipAnalytics() { Christmas2020ActivityBI::ShowMainUITip(false); }

Christmas2020MUIFixedRewardMiddleCellView::Christmas2020MUIFixedRewardMiddleCellView() {
  Bind("", RectTransform, Animator);
  Bind("Root/GoldPassGroup", GoldPassGroupTransform, GoldPassGroupButton);
  Bind("Root/FreePassGroup", FreePassGroupTransform, FreePassGroupButton);
}

bool Christmas2020MUIFixedRewardMiddleCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Christmas2020MainUIMiddleCellController::Awake() { Bind(); }

void Christmas2020MainUIMiddleCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  m_level0Icon = At<engine::Image>(transform(), "Root/LevelBG/LevelNormal/IconImage");
  BindCommon();
}

void Christmas2020MainUIMiddleCellController::Update() { WatchLockLayout(); }

void Christmas2020MainUIMiddleCellController::OnDestroy() {
  DetachView();
  UIActivityComponent::OnDestroy();
}

void Christmas2020MainUIMiddleCellController::OnData(Christmas2020MainUIScrollViewElement* element) {
  Bind();
  if (!ShowElement(element)) return;
  engine::Transform* t = transform();
  if (!m_goldPropsGroup) m_goldPropsGroup = Child(t, "Root/GoldPassGroup/PropsGroup");
  if (!m_freePropsGroup) m_freePropsGroup = Child(t, "Root/FreePassGroup/PropsGroup");
  if (!m_goldHeadGroup) m_goldHeadGroup = Child(t, "Root/GoldPassGroup/HeadImageGroup");
  if (!m_freeHeadGroup) m_freeHeadGroup = Child(t, "Root/FreePassGroup/HeadImageGroup");
  const int goldType = m_reward->goldenRewardType(), freeType = m_reward->freeRewardType();
  if (m_goldCount) Show(m_goldCount->gameObject(), goldType != 3 && goldType != 4);
  if (m_freeCount) Show(m_freeCount->gameObject(), freeType != 3 && freeType != 4);
  if (m_reward->level() > 0)
    SetRewardView(goldType, m_goldPropsGroup.Get(), m_goldHeadGroup.Get(), m_reward->goldenReward(),
                  m_reward->goldenRewardCount());
  SetRewardView(freeType, m_freePropsGroup.Get(), m_freeHeadGroup.Get(), m_reward->freeReward(),
                m_reward->freeRewardCount());
  ShowBadges(*element);
  SetBoxEffect(0);
  SetBoxEffect(1);
}

void Christmas2020MainUIMiddleCellController::SetRewardView(int type, engine::Transform* props, engine::Transform* head,
                                                            int id, int count) {
  Show(props, true);
  Show(head, false);
  const bool goldSide = props == m_goldPropsGroup.Get();
  engine::Image* icon = goldSide ? m_goldIcon.Get() : m_freeIcon.Get();
  engine::Text* text = goldSide ? m_goldCount.Get() : m_freeCount.Get();
  auto localized = [text] { return text ? text->gameObject()->GetOrAddComponent<LocalizeText>() : nullptr; };
  switch (type) {
    case 1: CommonUtils::SetRewardIconAndCountAuto(icon, id, count, localized(), false, -1, ""); break;
    case 4:
      CommonUtils::SetRewardIconAndCountAuto(icon, Christmas2020ActivityModel::CARD_REWARD_ID, count, localized(), false,
                                             -1, "");
      break;
    case 3:
      SetChestIcon(icon, id, M().GetAtlasPath());
      if (text) text->SetText("x" + std::to_string(count));
      break;
    default: break;
  }
}

void Christmas2020MainUIMiddleCellController::SetBoxEffect(int side) {
  if (side != 0 && side != 1) return;
  const int type = !m_reward ? 0 : side == 0 ? m_reward->goldenRewardType() : m_reward->freeRewardType();
  const bool wanted = m_reward && (type == 4 || (type == 3 && side == 0));
  engine::Button* button = side == 0 ? gold.Get() : free.Get();
  if (!wanted) {
    Show(m_boxEffects[static_cast<size_t>(side)].Get(), false);
    return;
  }
  if (!m_boxEffects[static_cast<size_t>(side)] && button) {
    if (engine::GameObject* fx = InstantiateUIResource(kBoxEffect)) {
      fx->transform()->SetParent(button->transform(), false);
      fx->transform()->SetAsFirstSibling();
      m_boxEffects[static_cast<size_t>(side)] = fx;
      m_boxEffectMask[static_cast<size_t>(side)] = Child(fx->transform(), "Mask/Mask_Box1");
      m_boxEffectMask[static_cast<size_t>(side + 2)] = Child(fx->transform(), "Mask/Mask_Box2");
      Show(Child(fx->transform(), "Mask/Mask_Box2/Effect_box2"), false);
    }
  }
  Show(m_boxEffects[static_cast<size_t>(side)].Get(), true);
  Show(m_boxEffectMask[static_cast<size_t>(side)].Get(), type == 3);
  Show(m_boxEffectMask[static_cast<size_t>(side + 2)].Get(), type == 4);
}

void Christmas2020MainUIMiddleCellController::ShowRewardTip(bool isGold) {
  const int type = isGold ? m_reward->goldenRewardType() : m_reward->freeRewardType();
  const int id = isGold ? m_reward->goldenReward() : m_reward->freeReward();
  const int text = type == 2 ? 23 : 9;
  engine::Transform* parent = SideAnchor(isGold);
  if (isGold && !M().goldenTicketState()) ShowTip(parent, 1, text, 0);
  else if (type == 3) ShowTip(parent, M().IsRandomChest(id) ? 3 : 2, text, id);
  else ShowTip(parent, 0, text, 0);
}

}  // namespace Corvane
