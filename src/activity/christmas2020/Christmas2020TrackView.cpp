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
template <class T>
T* AtOrAdd(engine::Transform* t, std::string_view path) {
  engine::Transform* c = Child(t, path);
  return c ? c->gameObject()->GetOrAddComponent<T>() : nullptr;
}
engine::RectTransform* RectAt(engine::Transform* t, std::string_view path) {
  return dynamic_cast<engine::RectTransform*>(Child(t, path));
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

Christmas2020MainUIMiddleCellController* Christmas2020MainUIMiddleCellController::Create(
    engine::Transform* parent, engine::GameObject* templateObject) {
  if (engine::GameObject* preloaded = M().GetPreloadCell())
    if (auto* cell = CreateWithTemplate(parent, preloaded, false, true, false)) return cell;
  if (!templateObject) return nullptr;
  return CreateWithTemplate(parent, templateObject, false, true, true);
}

void Christmas2020MainUIMiddleCellController::Awake() { Bind(); }

void Christmas2020MainUIMiddleCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform* t = transform();
  m_animator = gameObject()->GetComponent<engine::Animator>();
  m_animNode = m_lockRect = RectAt(t, "BattlePassMainUILineLockCell");
  m_lockNode = AtOrAdd<engine::Button>(t, "BattlePassMainUILineLockCell/LockImage");
  m_rootRect = RectAt(t, "Root");
  m_levelNode = AtOrAdd<engine::Button>(t, "Root/LevelBG");
  m_level = At<engine::Text>(t, "Root/LevelBG/LevelNormal/LevelText");
  m_levelGray = At<engine::Text>(t, "Root/LevelBG/LevelDisable/LevelText");
  m_level0Icon = At<engine::Image>(t, "Root/LevelBG/LevelNormal/IconImage");
  m_levelGrayNode = RectAt(t, "Root/LevelBG/LevelDisable");
  gold = At<engine::Button>(t, "Root/GoldPassGroup");
  free = At<engine::Button>(t, "Root/FreePassGroup");
  m_goldCount = At<engine::Text>(t, "Root/GoldPassGroup/PropsGroup/QuantityText");
  m_freeCount = At<engine::Text>(t, "Root/FreePassGroup/PropsGroup/QuantityText");
  if (engine::Transform* node = Child(t, "Root/GoldPassGroup/StateGroup"))
    goldState = Christmas2020RewardStateController::CreateWithNode(node, false, true);
  if (engine::Transform* node = Child(t, "Root/FreePassGroup/StateGroup"))
    freeState = Christmas2020RewardStateController::CreateWithNode(node, false, true);
  HookClicks(m_levelNode.Get(), m_lockNode.Get(), gold.Get(), free.Get());
  if (m_animator) m_animator->SetEnabled(false);
  Show(m_animNode.Get(), false);
  DoLayout();
}

void Christmas2020MainUIMiddleCellController::Update() { WatchLockLayout(); }

void Christmas2020MainUIMiddleCellController::OnDestroy() {
  DetachView();
  UIActivityComponent::OnDestroy();
}

void Christmas2020MainUIMiddleCellController::OnData(Christmas2020MainUIScrollViewElement* element) {
  Bind();
  m_reward = element ? element->reward() : nullptr;
  const bool shown = m_reward != nullptr;
  gameObject()->SetActive(shown);
  if (goldState) goldState->gameObject()->SetActive(shown);
  if (freeState) freeState->gameObject()->SetActive(shown);
  if (!shown) return;
  engine::Transform* t = transform();
  if (!m_goldPropsGroup) m_goldPropsGroup = Child(t, "Root/GoldPassGroup/PropsGroup");
  if (!m_freePropsGroup) m_freePropsGroup = Child(t, "Root/FreePassGroup/PropsGroup");
  if (!m_goldHeadGroup) m_goldHeadGroup = Child(t, "Root/GoldPassGroup/HeadImageGroup");
  if (!m_freeHeadGroup) m_freeHeadGroup = Child(t, "Root/FreePassGroup/HeadImageGroup");
  SetFakeNode(element->fake.Get());
  if (gold) gold->interactable = element->gs() != 3;
  if (free) free->interactable = element->fs != 3;
  const int goldType = m_reward->goldenRewardType(), freeType = m_reward->freeRewardType();
  if (m_goldCount) Show(m_goldCount->gameObject(), goldType != 3 && goldType != 4);
  if (m_freeCount) Show(m_freeCount->gameObject(), freeType != 3 && freeType != 4);
  lockTarget = element->lockTarget;
  Show(m_animNode.Get(), lockTarget);
  if (lockTarget) PlayAnimation(false, 1, nullptr);
  // A recycled cell takes its new width at once, so the row's next layout counts it.
  CheckLockLayout();
  m_evaluatedLevel = element->level;
  UpdateLevelNode();
  if (m_reward->level() > 0)
    SetRewardView(goldType, m_goldPropsGroup.Get(), m_goldHeadGroup.Get(), m_reward->goldenReward(),
                  m_reward->goldenRewardCount());
  SetRewardView(freeType, m_freePropsGroup.Get(), m_freeHeadGroup.Get(), m_reward->freeReward(),
                m_reward->freeRewardCount());
  if (goldState) goldState->SetState(element->gs(), false, false);
  if (freeState) freeState->SetState(element->fs, false, false);
  SetBoxEffect(0);
  SetBoxEffect(1);
}

void Christmas2020MainUIMiddleCellController::SetState(Christmas2020MainUIScrollViewElement& element) {
  if (goldState && goldState->state() != element.gs()) goldState->SetState(element.gs(), true, false);
  if (freeState && freeState->state() != element.fs) freeState->SetState(element.fs, true, false);
  if (gold) gold->interactable = element.gs() != 3;
  if (free) free->interactable = element.fs != 3;
  m_evaluatedLevel = element.level;
  UpdateLevelNode();
}

void Christmas2020MainUIMiddleCellController::UpdateLevelNode() {
  if (!m_reward) return;
  const int level = m_reward->level();
  const std::string text = std::to_string(level);
  if (m_level) {
    m_level->SetText(text);
    Show(m_level->gameObject(), level != 0);
  }
  if (m_levelGray) m_levelGray->SetText(text);
  if (m_level0Icon) Show(m_level0Icon->gameObject(), level == 0);
  Show(m_levelGrayNode.Get(), m_evaluatedLevel < level);
}

void Christmas2020MainUIMiddleCellController::SetRewardView(int type, engine::Transform* props, engine::Transform* head,
                                                            int id, int count) {
  Show(props, true);
  Show(head, false);
  auto* icon = At<engine::Image>(props, "IconImage");
  auto* text = At<engine::Text>(props, "QuantityText");
  auto localized = [text] { return text ? text->gameObject()->GetOrAddComponent<LocalizeText>() : nullptr; };
  switch (type) {
    case 1: CommonUtils::SetRewardIconAndCountAuto(icon, id, count, localized(), false, -1, ""); break;
    case 4:
      CommonUtils::SetRewardIconAndCountAuto(icon, Christmas2020ActivityModel::CARD_REWARD_ID, count, localized(), false,
                                             -1, "");
      break;
    case 3: {
      std::string atlas, sprite;
      if (auto chest = M().config().Chest(id)) {
        atlas = chest->atlas().empty() ? M().GetAtlasPath() : chest->atlas();
        sprite = chest->icon();
        // Names from the server's sheet: only paths inside the resource root.
        if (!engine::Resources::IsSafeRelativePath(atlas) || !engine::Resources::IsSafeRelativePath(sprite)) {
          M().LogError("Chest <b>[" + std::to_string(id) + "]</b> names an atlas or icon outside the resources");
          atlas.clear();
          sprite.clear();
        }
      } else {
        M().LogError("Unknow Chest <b>[" + std::to_string(id) + "]</b>");
      }
      if (icon) {
        if (atlas.empty() || sprite.empty()) icon->SetSprite(nullptr);
        else AtlasUtils::SetAtlas(icon, atlas, sprite, false);
      }
      if (text) text->SetText("x" + std::to_string(count));
      break;
    }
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

void Christmas2020MainUIMiddleCellController::SetFakeNode(engine::RectTransform* fake) {
  if (fake == m_fake.Get()) return;
  m_fake = fake;
  engine::RectTransform* viewRect = m_view ? m_view->content() : nullptr;
  auto* goldRect = gold ? dynamic_cast<engine::RectTransform*>(gold->transform()) : nullptr;
  auto* freeRect = free ? dynamic_cast<engine::RectTransform*>(free->transform()) : nullptr;
  if (goldState) goldState->SetFakeNode(goldRect, fake, viewRect);
  if (freeState) freeState->SetFakeNode(freeRect, fake, viewRect);
}

void Christmas2020MainUIMiddleCellController::PlayAnimation(bool unlock, float normalized,
                                                            std::function<void()> onComplete) {
  lockTarget = !unlock;
  engine::Animator* animator = m_animator.Get();
  const char* state = unlock ? kOpenState : kCloseState;
  if (animator && animator->HasState(state)) {
    Show(m_animNode.Get(), true);
    animator->SetEnabled(true);
    engine::Ref<Christmas2020MainUIMiddleCellController> self = this;
    const bool played = ExtendMethods::Play(animator, state, 0, normalized, [self, unlock, onComplete](engine::Animator* a) {
      if (a) a->SetEnabled(false);
      if (self) Show(self->m_animNode.Get(), !unlock);
      if (onComplete) onComplete();
    });
    if (played) return;
    animator->SetEnabled(false);
  }
  if (onComplete) onComplete();
}

engine::Transform* Christmas2020MainUIMiddleCellController::lockNode() const {
  return m_lockNode ? m_lockNode->transform() : nullptr;
}

engine::RectTransform* Christmas2020MainUIMiddleCellController::freeNode() const {
  return free ? dynamic_cast<engine::RectTransform*>(free->transform()) : nullptr;
}

void Christmas2020MainUIMiddleCellController::OnClickReward(bool isGold) {
  if (!m_reward) return;
  const int state = M().GetRewardState(m_reward->level(), isGold, -1);
  if (state == 3) return;
  if (state == 2) {
    AudioManager::PlaySound("sfx_button_s");
    M().ClaimRewards(m_reward, isGold);
    return;
  }
  const int type = isGold ? m_reward->goldenRewardType() : m_reward->freeRewardType();
  const int id = isGold ? m_reward->goldenReward() : m_reward->freeReward();
  const int text = type == 2 ? 23 : 9;
  engine::Button* button = isGold ? gold.Get() : free.Get();
  engine::Transform* parent = button ? button->transform() : transform();
  if (isGold && !M().goldenTicketState()) ShowTip(parent, 1, text, 0);
  else if (type == 3) ShowTip(parent, M().IsRandomChest(id) ? 3 : 2, text, id);
  else ShowTip(parent, 0, text, 0);
}

void Christmas2020MainUIMiddleCellController::OnClickLevel() {
  if (!m_reward || M().currentLevel() >= m_reward->level()) return;
  ShowTip(m_levelNode ? m_levelNode->transform() : transform(), 0, 10, 0);
}

void Christmas2020MainUIMiddleCellController::OnClickLock() {
  ShowTip(m_lockNode ? m_lockNode->transform() : transform(), 0, 11, 0);
}

void Christmas2020MainUIMiddleCellController::ShowTip(engine::Transform* parent, int type, int textConst, int chest) {
  if (Christmas2020TipController* tip = m_tip.Get();
      tip && tip->type == type && tip->textConst == textConst && tip->owner.Get() == parent)
    return;
  m_tip = Christmas2020TipController::Create(parent, type, textConst, chest);
  if (type == 1) AudioManager::PlaySound("sfx_bp_lock");
  Christmas2020ActivityBI::ShowMainUITip(false);
}

}  // namespace Corvane
