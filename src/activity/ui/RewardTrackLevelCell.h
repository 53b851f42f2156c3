#pragma once
// The level cell of a level event's reward track (activity/ui/RewardTrackList.h)
// as the events with a golden and a free side share it: the level badge (its
// grey form while the track has not reached the level), the two reward
// buttons with their claim badges, the lock line before the next level to
// reach with its open and close clips, and the tips of what cannot be
// claimed yet. Taps on a claimable reward claim it through the model.
//
// `T` is the track's traits type; besides what RewardTrackList needs it names
//   Tip (the tip component, with Create(anchor, type, textConst, chest)),
//   ShowTipAnalytics() (a track cell opened a tip),
//   kShowLockWhenClipMissing (a lock-line clip that cannot play still leaves
//   the line as the clip would: shown after a close, hidden after an open).
// T::Cell derives from UIActivityComponent and from this class, and gives
//   kOpenState, kCloseState, OnData (what its edition shows of a reward) and
//   ShowRewardTip(gold) (the tip of a reward that cannot be claimed).
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "activity/ui/NodeLookup.h"
#include "activity/ui/RewardTrackCell.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"

namespace Corvane {

template <class T, class Badge>
class RewardTrackLevelCell : public RewardTrackCell<T, Badge> {
 public:
  using Cell = typename T::Cell;
  using Model = typename T::Model;
  using Reward = typename T::Reward;
  using Element = RewardTrackElement<T>;
  using Tip = typename T::Tip;

  engine::Ref<engine::Button> gold, free;
  bool lockTarget = false;

  // A model's ready-made cell when one is left, else a copy of
  // `templateObject`, under `parent`.
  static Cell* Create(engine::Transform* parent, engine::GameObject* templateObject) {
    if (engine::GameObject* preloaded = Model::Instance()->GetPreloadCell())
      if (auto* cell = Cell::CreateWithTemplate(parent, preloaded, false, true, false)) return cell;
    if (!templateObject) return nullptr;
    return Cell::CreateWithTemplate(parent, templateObject, false, true, true);
  }

  void SetState(Element& element) override {
    if (this->goldState && this->goldState->state() != element.gs()) this->goldState->SetState(element.gs(), true, false);
    if (this->freeState && this->freeState->state() != element.fs) this->freeState->SetState(element.fs, true, false);
    SetTappable(element);
    m_evaluatedLevel = element.level;
    UpdateLevelNode();
  }

  void SetFakeNode(engine::RectTransform* fake) override {
    if (fake == m_fake.Get()) return;
    m_fake = fake;
    engine::RectTransform* viewRect = this->m_view ? this->m_view->content() : nullptr;
    if (this->goldState) this->goldState->SetFakeNode(uinode::RectOf(gold.Get()), fake, viewRect);
    if (this->freeState) this->freeState->SetFakeNode(uinode::RectOf(free.Get()), fake, viewRect);
  }

  void PlayAnimation(bool unlock, float normalized, std::function<void()> onComplete) override {
    using uinode::Show;
    lockTarget = !unlock;
    engine::Animator* animator = m_animator.Get();
    const char* state = unlock ? Cell::kOpenState : Cell::kCloseState;
    if (animator && animator->HasState(state)) {
      Show(m_animNode.Get(), true);
      animator->SetEnabled(true);
      engine::Ref<Cell> self = static_cast<Cell*>(this);
      const bool played =
          ExtendMethods::Play(animator, state, 0, normalized, [self, unlock, onComplete](engine::Animator* a) {
            if (a) a->SetEnabled(false);
            if (self) Show(self->m_animNode.Get(), !unlock);
            if (onComplete) onComplete();
          });
      if (played) return;
      animator->SetEnabled(false);
    }
    if (T::kShowLockWhenClipMissing) Show(m_animNode.Get(), !unlock);
    if (onComplete) onComplete();
  }

  engine::Transform* lockNode() const { return m_lockNode ? m_lockNode->transform() : nullptr; }
  engine::RectTransform* freeNode() const { return uinode::RectOf(free.Get()); }

  // The tap on a reward: nothing once claimed, a claim while claimable
  // ("sfx_button_s"), else the edition's tip.
  void OnClickReward(bool isGold) {
    if (!m_reward) return;
    const int state = Model::Instance()->GetRewardState(m_reward->level(), isGold, -1);
    if (state == 3) return;
    if (state == 2) {
      AudioManager::PlaySound("sfx_button_s");
      Model::Instance()->ClaimRewards(m_reward, isGold);
      return;
    }
    static_cast<Cell*>(this)->ShowRewardTip(isGold);
  }
  // The level badge explains a level not reached yet.
  void OnClickLevel() {
    if (!m_reward || Model::Instance()->currentLevel() >= m_reward->level()) return;
    ShowTip(m_levelNode ? m_levelNode->transform() : Self()->transform(), 0, 10, 0);
  }
  void OnClickLock() { ShowTip(m_lockNode ? m_lockNode->transform() : Self()->transform(), 0, 11, 0); }
  // The open tip stays when it is the same tip on the same node.
  void ShowTip(engine::Transform* parent, int type, int textConst, int chest) {
    if (Tip* tip = m_tip.Get(); tip && tip->type == type && tip->textConst == textConst && tip->owner.Get() == parent)
      return;
    m_tip = Tip::Create(parent, type, textConst, chest);
    if (type == 1) AudioManager::PlaySound("sfx_bp_lock");
    T::ShowTipAnalytics();
  }

 protected:
  Cell* Self() { return static_cast<Cell*>(this); }
  // The button under a side's reward (the cell itself without one).
  engine::Transform* SideAnchor(bool isGold) {
    engine::Button* button = isGold ? gold.Get() : free.Get();
    return button ? button->transform() : Self()->transform();
  }

  // The children every edition's cell has, by path; the badges on the two
  // "StateGroup" nodes; the taps; the lock line hidden and the cell laid out.
  void BindCommon() {
    using namespace uinode;
    engine::Transform* t = Self()->transform();
    m_animator = Self()->gameObject()->template GetComponent<engine::Animator>();
    m_animNode = RectAt(t, "BattlePassMainUILineLockCell");
    this->m_lockRect = m_animNode;
    m_lockNode = AtOrAdd<engine::Button>(t, "BattlePassMainUILineLockCell/LockImage");
    this->m_rootRect = RectAt(t, "Root");
    m_levelNode = AtOrAdd<engine::Button>(t, "Root/LevelBG");
    m_level = At<engine::Text>(t, "Root/LevelBG/LevelNormal/LevelText");
    m_levelGray = At<engine::Text>(t, "Root/LevelBG/LevelDisable/LevelText");
    m_levelGrayNode = RectAt(t, "Root/LevelBG/LevelDisable");
    gold = At<engine::Button>(t, "Root/GoldPassGroup");
    free = At<engine::Button>(t, "Root/FreePassGroup");
    m_goldIcon = At<engine::Image>(t, "Root/GoldPassGroup/PropsGroup/IconImage");
    m_freeIcon = At<engine::Image>(t, "Root/FreePassGroup/PropsGroup/IconImage");
    m_goldCount = At<engine::Text>(t, "Root/GoldPassGroup/PropsGroup/QuantityText");
    m_freeCount = At<engine::Text>(t, "Root/FreePassGroup/PropsGroup/QuantityText");
    if (engine::Transform* node = Child(t, "Root/GoldPassGroup/StateGroup"))
      this->goldState = Badge::CreateWithNode(node, false, true);
    if (engine::Transform* node = Child(t, "Root/FreePassGroup/StateGroup"))
      this->freeState = Badge::CreateWithNode(node, false, true);
    this->HookClicks(m_levelNode.Get(), m_lockNode.Get(), gold.Get(), free.Get());
    if (m_animator) m_animator->SetEnabled(false);
    Show(m_animNode.Get(), false);
    this->DoLayout();
  }

  // The start of every edition's OnData: the element's reward (none hides
  // the cell and its badges), the overlay, the taps, the lock line and the
  // level. False when there is nothing to show.
  bool ShowElement(Element* element) {
    using uinode::Show;
    m_reward = element ? element->reward() : nullptr;
    const bool shown = m_reward != nullptr;
    Self()->gameObject()->SetActive(shown);
    if (this->goldState) this->goldState->gameObject()->SetActive(shown);
    if (this->freeState) this->freeState->gameObject()->SetActive(shown);
    if (!shown) return false;
    SetFakeNode(element->fake.Get());
    SetTappable(*element);
    lockTarget = element->lockTarget;
    Show(m_animNode.Get(), lockTarget);
    if (lockTarget) PlayAnimation(false, 1, nullptr);
    // A recycled cell takes its new width at once, so the row's next layout counts it.
    this->CheckLockLayout();
    m_evaluatedLevel = element->level;
    UpdateLevelNode();
    return true;
  }
  // The badges take the element's states at once, without sound.
  void ShowBadges(const Element& element) {
    if (this->goldState) this->goldState->SetState(element.gs(), false, false);
    if (this->freeState) this->freeState->SetState(element.fs, false, false);
  }
  void SetTappable(const Element& element) {
    if (gold) gold->interactable = element.gs() != 3;
    if (free) free->interactable = element.fs != 3;
  }
  // Both level texts show the level; with a level-0 icon in the layout, level
  // 0 shows the icon instead of the number. The grey badge shows while the
  // track has not reached the level.
  void UpdateLevelNode() {
    using uinode::Show;
    if (!m_reward) return;
    const int level = m_reward->level();
    const std::string text = std::to_string(level);
    if (m_level) {
      m_level->SetText(text);
      if (m_level0Icon) Show(m_level.Get(), level != 0);
    }
    if (m_levelGray) m_levelGray->SetText(text);
    if (m_level0Icon) Show(m_level0Icon.Get(), level == 0);
    Show(m_levelGrayNode.Get(), m_evaluatedLevel < level);
  }
  // A chest's own icon: its atlas (the event's when it names none) and
  // sprite; an unknown chest is logged. Names come from the server's sheet,
  // so only paths inside the resource root are used. No sprite on a failure.
  static void SetChestIcon(engine::Image* icon, int chestId, const std::string& eventAtlas) {
    auto& m = *Model::Instance();
    std::string atlas, sprite;
    if (auto chest = m.config().Chest(chestId)) {
      atlas = chest->atlas().empty() ? eventAtlas : chest->atlas();
      sprite = chest->icon();
      if (!engine::Resources::IsSafeRelativePath(atlas) || !engine::Resources::IsSafeRelativePath(sprite)) {
        m.LogError("Chest <b>[" + std::to_string(chestId) + "]</b> names an atlas or icon outside the resources");
        atlas.clear();
        sprite.clear();
      }
    } else {
      m.LogError("Unknow Chest <b>[" + std::to_string(chestId) + "]</b>");
    }
    if (!icon) return;
    if (atlas.empty() || sprite.empty()) icon->SetSprite(nullptr);
    else AtlasUtils::SetAtlas(icon, atlas, sprite, false);
  }

  std::shared_ptr<Reward> m_reward;
  int m_evaluatedLevel = 0;
  engine::Ref<engine::Text> m_level, m_levelGray, m_goldCount, m_freeCount;
  engine::Ref<engine::Image> m_goldIcon, m_freeIcon, m_level0Icon;
  engine::Ref<engine::Button> m_levelNode, m_lockNode;
  engine::Ref<Tip> m_tip;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::RectTransform> m_animNode, m_levelGrayNode;
  engine::Ref<engine::RectTransform> m_fake;
};

}  // namespace Corvane
