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

template <class T>
T* AtOrAdd(engine::Transform* t, std::string_view path) {
  engine::Transform* c = Child(t, path);
  return c ? c->gameObject()->GetOrAddComponent<T>() : nullptr;
}

}  // namespace

// ---- cell ------------------------------------------------------------------------------------

Halloween2020MainUIMiddleCellController* Halloween2020MainUIMiddleCellController::Create(engine::Transform* parent,
                                                                                       engine::GameObject* templateObject) {
  // The model's ready-made cells first, then copies of the window's template.
  if (engine::GameObject* preloaded = M().GetPreloadCell())
    if (auto* cell = CreateWithTemplate(parent, preloaded, false, true, false)) return cell;
  if (!templateObject) return nullptr;
  return CreateWithTemplate(parent, templateObject, false, true, true);
}

engine::RectTransform* Halloween2020MainUIMiddleCellController::rectTransform() {
  return UIActivityComponent::rectTransform();
}

void Halloween2020MainUIMiddleCellController::Awake() { Bind(); }

void Halloween2020MainUIMiddleCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform* t = transform();
  m_animator = gameObject()->GetComponent<engine::Animator>();
  if (engine::Transform* lock = Child(t, "BattlePassMainUILineLockCell")) {
    m_animNode = dynamic_cast<engine::RectTransform*>(lock);
    m_lockRect = m_animNode;
  }
  m_lockNode = AtOrAdd<engine::Button>(t, "BattlePassMainUILineLockCell/LockImage");
  m_rootRect = dynamic_cast<engine::RectTransform*>(Child(t, "Root"));
  m_levelNode = AtOrAdd<engine::Button>(t, "Root/LevelBG");
  m_level = At<engine::Text>(t, "Root/LevelBG/LevelNormal/LevelText");
  if (engine::Transform* gray = Child(t, "Root/LevelBG/LevelDisable")) m_levelGrayNode = gray->gameObject();
  m_levelGray = At<engine::Text>(t, "Root/LevelBG/LevelDisable/LevelText");
  gold = At<engine::Button>(t, "Root/GoldPassGroup");
  free = At<engine::Button>(t, "Root/FreePassGroup");
  m_goldIcon = At<engine::Image>(t, "Root/GoldPassGroup/PropsGroup/IconImage");
  m_freeIcon = At<engine::Image>(t, "Root/FreePassGroup/PropsGroup/IconImage");
  m_goldCount = At<engine::Text>(t, "Root/GoldPassGroup/PropsGroup/QuantityText");
  m_freeCount = At<engine::Text>(t, "Root/FreePassGroup/PropsGroup/QuantityText");
  if (engine::Transform* node = Child(t, "Root/GoldPassGroup/StateGroup"))
    goldState = Halloween2020RewardStateController::CreateWithNode(node, false, true);
  if (engine::Transform* node = Child(t, "Root/FreePassGroup/StateGroup"))
    freeState = Halloween2020RewardStateController::CreateWithNode(node, false, true);
  HookClicks(m_levelNode.Get(), m_lockNode.Get(), gold.Get(), free.Get());
  if (m_animator) m_animator->SetEnabled(false);
  Show(m_animNode ? m_animNode->gameObject() : nullptr, false);
  DoLayout();
}

void Halloween2020MainUIMiddleCellController::Update() { WatchLockLayout(); }

void Halloween2020MainUIMiddleCellController::OnDestroy() {
  DetachView();
  UIActivityComponent::OnDestroy();
}

void Halloween2020MainUIMiddleCellController::OnData(Halloween2020MainUIScrollViewElement* element) {
  Bind();
  m_reward = element ? element->reward() : nullptr;
  if (!m_reward) {
    gameObject()->SetActive(false);
    if (goldState) goldState->gameObject()->SetActive(false);
    if (freeState) freeState->gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (goldState) goldState->gameObject()->SetActive(true);
  if (freeState) freeState->gameObject()->SetActive(true);
  SetFakeNode(element->fake.Get());
  m_evaluatedLevel = element->level;
  if (gold) gold->interactable = element->gs() != 3;
  if (free) free->interactable = element->fs != 3;
  if (m_goldCount) m_goldCount->gameObject()->SetActive(m_reward->goldenReward() >= 0);
  if (m_freeCount) m_freeCount->gameObject()->SetActive(m_reward->freeReward() >= 0);
  lockTarget = element->lockTarget;
  Show(m_animNode ? m_animNode->gameObject() : nullptr, lockTarget);
  if (lockTarget) PlayAnimation(false, 1, nullptr);
  // A recycled cell takes its new width at once, so the row's next layout counts it.
  CheckLockLayout();
  UpdateLevelNode();
  SetRewardIconAndCount(m_reward->goldenReward(), m_goldIcon.Get(), m_reward->goldenRewardCount(), m_goldCount.Get());
  SetRewardIconAndCount(m_reward->freeReward(), m_freeIcon.Get(), m_reward->freeRewardCount(), m_freeCount.Get());
  if (goldState) goldState->SetState(element->gs(), false, false);
  if (freeState) freeState->SetState(element->fs, false, false);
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

void Halloween2020MainUIMiddleCellController::SetState(Halloween2020MainUIScrollViewElement& element) {
  if (goldState && goldState->state() != element.gs()) goldState->SetState(element.gs(), true, false);
  if (freeState && freeState->state() != element.fs) freeState->SetState(element.fs, true, false);
  if (gold) gold->interactable = element.gs() != 3;
  if (free) free->interactable = element.fs != 3;
  m_evaluatedLevel = element.level;
  UpdateLevelNode();
}

void Halloween2020MainUIMiddleCellController::UpdateLevelNode() {
  if (!m_reward) return;
  const std::string text = std::to_string(m_reward->level());
  if (m_level) m_level->SetText(text);
  if (m_levelGray) m_levelGray->SetText(text);
  Show(m_levelGrayNode.Get(), m_evaluatedLevel < m_reward->level());
}

void Halloween2020MainUIMiddleCellController::SetFakeNode(engine::RectTransform* fake) {
  if (fake == m_fake.Get()) return;
  m_fake = fake;
  engine::RectTransform* viewRect = m_view ? m_view->content() : nullptr;
  auto* goldRect = gold ? dynamic_cast<engine::RectTransform*>(gold->transform()) : nullptr;
  auto* freeRect = free ? dynamic_cast<engine::RectTransform*>(free->transform()) : nullptr;
  if (goldState) goldState->SetFakeNode(goldRect, fake, viewRect);
  if (freeState) freeState->SetFakeNode(freeRect, fake, viewRect);
}

void Halloween2020MainUIMiddleCellController::PlayAnimation(bool unlock, float normalized,
                                                            std::function<void()> onComplete) {
  lockTarget = !unlock;
  engine::Animator* animator = m_animator.Get();
  const char* state = unlock ? kOpenState : kCloseState;
  if (animator && animator->HasState(state)) {
    Show(m_animNode ? m_animNode->gameObject() : nullptr, true);
    animator->SetEnabled(true);
    engine::Ref<Halloween2020MainUIMiddleCellController> self = this;
    const bool played = ExtendMethods::Play(animator, state, 0, normalized,
                                            [self, unlock, onComplete](engine::Animator* a) {
                                              if (a) a->SetEnabled(false);
                                              if (self && self->m_animNode) self->m_animNode->gameObject()->SetActive(!unlock);
                                              if (onComplete) onComplete();
                                            });
    if (played) return;
    animator->SetEnabled(false);
  }
  Show(m_animNode ? m_animNode->gameObject() : nullptr, !unlock);
  if (onComplete) onComplete();
}

engine::Transform* Halloween2020MainUIMiddleCellController::lockNode() const {
  return m_lockNode ? m_lockNode->transform() : nullptr;
}

engine::RectTransform* Halloween2020MainUIMiddleCellController::freeNode() const {
  return free ? dynamic_cast<engine::RectTransform*>(free->transform()) : nullptr;
}

void Halloween2020MainUIMiddleCellController::SetRewardIconAndCount(int rewardId, engine::Image* icon, int count,
                                                                   engine::Text* countText) {
  if (rewardId >= 0) {
    LocalizeText* localized = countText ? countText->gameObject()->GetOrAddComponent<LocalizeText>() : nullptr;
    CommonUtils::SetRewardIconAndCountAuto(icon, rewardId, count, localized, false, -1, "");
    return;
  }
  const std::string text = "x" + std::to_string(count);
  std::string atlas, sprite;
  if (auto chest = M().config().Chest(-rewardId)) {
    atlas = chest->atlas().empty() ? M().atlasPath() : chest->atlas();
    sprite = chest->icon();
    // Names from the server's sheet: only paths inside the resource root.
    if (!engine::Resources::IsSafeRelativePath(atlas) || !engine::Resources::IsSafeRelativePath(sprite)) {
      M().LogError("Chest <b>[" + std::to_string(-rewardId) + "]</b> names an atlas or icon outside the resources");
      atlas.clear();
      sprite.clear();
    }
  } else {
    M().LogError("Unknow Chest <b>[" + std::to_string(-rewardId) + "]</b>");
  }
  if (icon) {
    if (atlas.empty() || sprite.empty()) icon->SetSprite(nullptr);
    else AtlasUtils::SetAtlas(icon, atlas, sprite, false);
  }
  if (countText) countText->SetText(text);
}

void Halloween2020MainUIMiddleCellController::OnClickReward(bool isGold) {
  if (!m_reward) return;
  const int state = M().GetRewardState(m_reward->level(), isGold, -1);
  if (state == 3) return;
  if (state == 2) {
    AudioManager::PlaySound("sfx_button_s");
    M().ClaimRewards(m_reward, isGold);
    return;
  }
  const int r = isGold ? m_reward->goldenReward() : m_reward->freeReward();
  const int c = r < 0 ? -r : 0;
  engine::Button* button = isGold ? gold.Get() : free.Get();
  engine::Transform* parent = button ? button->transform() : transform();
  if (isGold && !M().goldenTicketState()) {
    ShowTip(parent, 1, 9, c);
    return;
  }
  const int type = r < 0 ? (M().IsRandomChest(r) ? 3 : 2) : 0;
  ShowTip(parent, type, 9, c);
}

void Halloween2020MainUIMiddleCellController::OnClickLevel() {
  if (!m_reward || M().currentLevel() >= m_reward->level()) return;
  ShowTip(m_levelNode ? m_levelNode->transform() : transform(), 0, 10, 0);
}

void Halloween2020MainUIMiddleCellController::OnClickLock() {
  ShowTip(m_lockNode ? m_lockNode->transform() : transform(), 0, 11, 0);
}

void Halloween2020MainUIMiddleCellController::ShowTip(engine::Transform* parent, int type, int textConst, int chest) {
  if (Halloween2020TipController* tip = m_tip.Get();
      tip && tip->type == type && tip->textConst == textConst && tip->owner.Get() == parent)
    return;
  m_tip = Halloween2020TipController::Create(parent, type, textConst, chest);
  if (type == 1) AudioManager::PlaySound("sfx_bp_lock");
  Halloween2020ActivityBI::ShowMainUITip(false);
}

}  // namespace Corvane
