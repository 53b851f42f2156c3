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

// ---- element ---------------------------------------------------------------------------------

Halloween2020MainUIScrollViewElement::Halloween2020MainUIScrollViewElement(
    Halloween2020MainUIScrollViewController* v, std::shared_ptr<Halloween2020RewardsConfig> r, int i, bool s)
    : view(v) {
  reward(std::move(r));
  index = i;
  isStatic = s;
}

bool Halloween2020MainUIScrollViewElement::valid() const {
  IHalloween2020MainUIScrollViewElement* cell = controller.get();
  return cell && cell->index() == index;
}

float Halloween2020MainUIScrollViewElement::width() const {
  if (valid())
    if (engine::RectTransform* rect = controller.get()->rectTransform()) return rect->Size().x;
  return m_width;
}

void Halloween2020MainUIScrollViewElement::x(float value) {
  m_x = value;
  if (valid()) controller.get()->OnLayout(m_x, width());
}

void Halloween2020MainUIScrollViewElement::width(float value) {
  m_width = value;
  if (valid()) controller.get()->OnLayout(m_x, width());
}

void Halloween2020MainUIScrollViewElement::SetXW(float x, float w) {
  m_x = x;
  m_width = w;
  if (valid()) controller.get()->OnLayout(m_x, width());
}

void Halloween2020MainUIScrollViewElement::reward(std::shared_ptr<Halloween2020RewardsConfig> value) {
  m_reward = std::move(value);
  UpdateState(M().currentLevel(), progress, false);
}

void Halloween2020MainUIScrollViewElement::SetController(IHalloween2020MainUIScrollViewElement* cell,
                                                         engine::Object* life) {
  controller.cell = cell;
  controller.life = life;
  if (!cell) return;
  cell->index(index);
  if (valid()) {
    cell->OnLayout(m_x, width());
    cell->OnData(this);
  }
}

void Halloween2020MainUIScrollViewElement::SetFakeNode(engine::RectTransform* value) {
  fake = value;
  if (valid()) controller.get()->SetFakeNode(value);
}

void Halloween2020MainUIScrollViewElement::UpdateState(int lv, float prog, bool goldLocked) {
  if (!m_reward) return;
  level = lv;
  lockTarget = m_reward->level() == lv + 1;
  m_gs = goldLocked ? 0 : M().GetRewardState(m_reward->level(), true, lv);
  fs = M().GetRewardState(m_reward->level(), false, lv);
  progress = prog;
  m_width = lockTarget ? kLockWidth : kWidth;
  if (valid()) controller.get()->OnData(this);
}

void Halloween2020MainUIScrollViewElement::SetState(int lv, float prog, int g, int f) {
  level = lv;
  progress = prog;
  m_gs = g;
  fs = f;
  if (valid()) controller.get()->SetState(*this);
}

void Halloween2020MainUIScrollViewElement::OnCloseReward(int type, bool gold) {
  if ((type != 0 && type != 1) || !m_reward) return;
  const int state = M().GetRewardState(m_reward->level(), gold, -1);
  if (gold) m_gs = state;
  else fs = state;
  if (!valid()) return;
  auto* cell = dynamic_cast<Halloween2020MainUIMiddleCellController*>(controller.get());
  if (!cell) return;
  Halloween2020RewardStateController* indicator = gold ? cell->goldState.Get() : cell->freeState.Get();
  if (indicator) indicator->SetState(state, state == 3, true);
  if (engine::Button* button = gold ? cell->gold.Get() : cell->free.Get()) button->interactable = state != 3;
}

void Halloween2020MainUIScrollViewElement::PlayAnimation(bool unlock, float normalized,
                                                         std::function<void()> onComplete) {
  lockTarget = !unlock;
  if (valid()) {
    controller.get()->PlayAnimation(unlock, normalized, std::move(onComplete));
    return;
  }
  if (onComplete) onComplete();
}

// ---- scroll view -----------------------------------------------------------------------------

engine::RectTransform* Halloween2020MainUIScrollViewController::content() { return rectTransform(); }

void Halloween2020MainUIScrollViewController::Clear() {
  m_children.clear();
  m_pool.clear();
  m_index = 0;
  if (engine::Transform* t = transform())
    for (int i = t->ChildCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
}

std::shared_ptr<Halloween2020MainUIScrollViewElement> Halloween2020MainUIScrollViewController::AddChildTemplate(
    std::shared_ptr<Element> element) {
  if (!element) return nullptr;
  m_children.push_back(element);
  dirty = true;
  return element;
}

std::shared_ptr<Halloween2020MainUIScrollViewElement> Halloween2020MainUIScrollViewController::AddChild(
    IHalloween2020MainUIScrollViewElement* cell, engine::Object* life, std::shared_ptr<Halloween2020RewardsConfig> reward,
    bool isStatic) {
  if (!cell || !life || !cell->rectTransform()) return nullptr;
  auto element = std::make_shared<Element>(this, std::move(reward), childCount(), isStatic);
  if (isStatic) cell->view(this);
  else AddPoolElement(cell, life, false);
  element->SetController(cell, life);
  m_children.push_back(element);
  dirty = true;
  return element;
}

void Halloween2020MainUIScrollViewController::AddPoolElement(IHalloween2020MainUIScrollViewElement* item,
                                                             engine::Object* life, bool reset) {
  if (!item || !life) return;
  for (const auto& c : m_pool)
    if (c.get() == item) return;
  if (reset) {
    item->index(-1);
    item->OnData(nullptr);
  }
  item->view(this);
  Halloween2020TrackCellRef ref;
  ref.cell = item;
  ref.life = life;
  m_pool.push_back(ref);
}

void Halloween2020MainUIScrollViewController::fake(engine::RectTransform* value) {
  if (value == m_fake.Get()) return;
  m_fake = value;
  for (auto& e : m_children) e->SetFakeNode(value);
}

void Halloween2020MainUIScrollViewController::RebuildLayout() {
  UpdateIndex();
  DoLayout();
}

void Halloween2020MainUIScrollViewController::Assign(const Halloween2020TrackCellRef& cell, int idx) {
  IHalloween2020MainUIScrollViewElement* c = cell.get();
  if (!c) return;
  const int n = childCount();
  if (idx >= 0 && idx < n && m_children[static_cast<size_t>(idx)] && !m_children[static_cast<size_t>(idx)]->isStatic) {
    m_children[static_cast<size_t>(idx)]->SetController(c, cell.life.Get());
    return;
  }
  c->index(-1);
  c->OnData(nullptr);
}

void Halloween2020MainUIScrollViewController::UpdateIndex() {
  const int n = childCount();
  if (n == 0) return;
  const float edge = -m_x;
  const int half = n / 2;
  const int s = m_children[static_cast<size_t>(half)]->x() > edge ? 0 : half;
  int found = 0;
  for (int i = s; i < n; ++i)
    if (m_children[static_cast<size_t>(i)]->x() > edge) {
      found = std::max(0, i - 1);
      break;
    }
  found = std::min(found, n - 1);
  if (found == m_index) return;
  const int old = m_index;
  m_index = found;
  dirty = true;
  const int d = found - old;
  const int pool = static_cast<int>(m_pool.size());
  if (pool == 0) return;
  if (std::abs(d) >= pool) {
    for (int i = 0; i < pool; ++i) Assign(m_pool[static_cast<size_t>(i)], m_index + i);
    return;
  }
  for (int i = 0; i < std::abs(d); ++i) {
    if (d > 0) {
      Halloween2020TrackCellRef cell = m_pool.front();
      m_pool.pop_front();
      m_pool.push_back(cell);
      Assign(cell, old + pool + i);
    } else {
      Halloween2020TrackCellRef cell = m_pool.back();
      m_pool.pop_back();
      m_pool.push_front(cell);
      Assign(cell, old - 1 - i);
    }
  }
}

void Halloween2020MainUIScrollViewController::DoLayout() {
  engine::RectTransform* rect = content();
  if (!rect) return;
  if (m_viewWidth < 0) m_viewWidth = rect->Size().x;
  float x = m_padding.x;
  for (auto& e : m_children) {
    e->SetXW(x, e->width());
    x += e->width() + m_spacing;
  }
  if (!m_children.empty()) x -= m_spacing;
  const float total = x + m_padding.y;
  rect->SetSizeWithCurrentAnchors(true, std::max(m_viewWidth, total));
  m_xLimit = std::min(0.f, m_viewWidth - total);
  if (engine::RectTransform* f = m_fake.Get()) {
    f->SetSizeWithCurrentAnchors(true, rect->Size().x);
    f->SetSizeWithCurrentAnchors(false, rect->Size().y);
    for (auto& e : m_children) e->SetFakeNode(f);
  }
  onLayout.Invoke();
}

void Halloween2020MainUIScrollViewController::ScrollTo(int index, float duration, std::function<void()> onComplete) {
  const int n = childCount();
  engine::RectTransform* rect = content();
  if (n == 0 || !rect) {
    if (onComplete) onComplete();
    return;
  }
  index = std::clamp(index, 0, n - 1);
  float target = m_padding.x - m_children[static_cast<size_t>(index)]->x();
  if (target > 0) target = 0;
  if (target < m_xLimit) target = m_xLimit;
  engine::Tweens::KillFor(rect);
  if (duration > 0) {
    engine::TweenTo<float>(
        rect, [rect] { return rect->anchoredPosition.x; }, [rect](float v) { rect->anchoredPosition.x = v; }, target,
        duration)
        .WhenDone([onComplete = std::move(onComplete)] {
          if (onComplete) onComplete();
        });
    return;
  }
  rect->anchoredPosition = {target, 0};
  if (onComplete) onComplete();
}

void Halloween2020MainUIScrollViewController::LateUpdate() {
  if (engine::RectTransform* rect = content(); rect && rect->anchoredPosition.x != m_x) {
    m_x = rect->anchoredPosition.x;
    UpdateIndex();
  }
  if (dirty) {
    dirty = false;
    DoLayout();
  }
  if (engine::RectTransform* f = m_fake.Get())
    if (engine::RectTransform* rect = content()) f->anchoredPosition = rect->anchoredPosition;
}

// ---- cell ------------------------------------------------------------------------------------

Halloween2020MainUIMiddleCellController* Halloween2020MainUIMiddleCellController::Create(engine::Transform* parent,
                                                                                       engine::GameObject* templateObject) {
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
  engine::Ref<Halloween2020MainUIMiddleCellController> self = this;
  if (m_levelNode) m_levelNode->onClick.Add([self] {
      if (self) self->OnClickLevel();
    });
  if (m_lockNode) m_lockNode->onClick.Add([self] {
      if (self) self->OnClickLock();
    });
  if (gold) gold->onClick.Add([self] {
      if (self) self->OnClickReward(true);
    });
  if (free) free->onClick.Add([self] {
      if (self) self->OnClickReward(false);
    });
  if (m_animator) m_animator->SetEnabled(false);
  Show(m_animNode ? m_animNode->gameObject() : nullptr, false);
  DoLayout();
}

void Halloween2020MainUIMiddleCellController::DoLayout() {
  engine::RectTransform* rect = rectTransform();
  const bool shown = m_lockRect && m_lockRect->gameObject()->ActiveSelf();
  const float lockWidth = shown ? m_lockRect->Size().x : 0.f;
  m_lockRectState = shown;
  m_lockRectWidth = lockWidth;
  if (rect && m_rootRect) {
    rect->SetSizeWithCurrentAnchors(true, lockWidth + m_rootRect->Size().x);
    m_rootRect->anchoredPosition = {lockWidth, 0};
  }
  if (m_view) m_view->dirty = true;
}

void Halloween2020MainUIMiddleCellController::Update() {
  if (!watchLock_) return;
  if (!m_lockRect) {
    watchLock_ = false;
    return;
  }
  CheckLockLayout();
}

void Halloween2020MainUIMiddleCellController::CheckLockLayout() {
  if (!m_lockRect) return;
  const bool shown = m_lockRect->gameObject()->ActiveSelf();
  if (shown != m_lockRectState || (shown && m_lockRect->Size().x != m_lockRectWidth)) DoLayout();
}

void Halloween2020MainUIMiddleCellController::OnDestroy() {
  if (m_view && viewListener_) m_view->onLayout.Remove(viewListener_);
  UIActivityComponent::OnDestroy();
}

void Halloween2020MainUIMiddleCellController::view(Halloween2020MainUIScrollViewController* value) {
  if (m_view.Get() == value) return;
  if (m_view && viewListener_) m_view->onLayout.Remove(viewListener_);
  viewListener_ = 0;
  m_view = value;
  if (!value) return;
  engine::Ref<Halloween2020MainUIMiddleCellController> self = this;
  viewListener_ = value->onLayout.Add([self] {
    if (self) self->OnViewLayout();
  });
}

void Halloween2020MainUIMiddleCellController::OnViewLayout() {
  if (goldState) goldState->ValidatePosition(goldState->state());
  if (freeState) freeState->ValidatePosition(freeState->state());
}

void Halloween2020MainUIMiddleCellController::OnLayout(float x, float /*width*/) {
  if (engine::RectTransform* rect = rectTransform()) rect->anchoredPosition = {x, 0};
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
