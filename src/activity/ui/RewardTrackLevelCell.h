#pragma once
// The level cell of a level event's reward track (activity/ui/RewardTrackList.h)
// as the events with a golden and a free side share it: the level badge (its
// grey form while the track has not reached the level), the two reward
// buttons with their claim badges, the lock line before the next level to
// reach with its open and close clips, and the tips of what cannot be
// claimed yet. Taps on a claimable reward claim it through the model.
//
// A side's reward is drawn from the model's decoding of the row
// (`Model::TrackSide(row, gold)`, a TrackRewardSide), the same the claim uses.
//
// `T` is the track's traits type; besides what RewardTrackList needs it names
//   Tip (the tip component, with Create(anchor, type, textConst, chest)),
//   ShowTipAnalytics() (a track cell opened a tip),
//   kShowLockWhenClipMissing (a lock-line clip that cannot play still leaves
//   the line as the clip would: shown after a close, hidden after an open),
//   kCardIcon (the item id whose icon a card shows),
//   kCardCountShows (a card's count shows, as an item's does),
//   kLockedTipNamesChest (the golden ticket's purchase tip on a chest names
//   the chest),
//   ChestAtlas() (the atlas of a chest that names none),
//   BoxEffectOn(gold, kind) (whether a side of that kind has a box effect).
// T::Cell derives from RewardTrackLevelCellComponent (which brings this
//   class, the component and OnData), and gives kOpenState, kCloseState and
//   kBoxEffect (the box effect's layout); it may hide ShowPropsGroup(gold)
//   (called before a side's reward is drawn).
// Main thread only.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "activity/level/TrackRewardSide.h"
#include "activity/ui/NodeLookup.h"
#include "activity/ui/RewardTrackCell.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsRewards.h"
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
    ShowRewardTip(isGold);
  }
  // The tip of a side that cannot be claimed (text 23 for a token, else 9):
  // on the golden side without a ticket the ticket's purchase (naming a
  // chest side's chest with T::kLockedTipNamesChest), else a chest's
  // contents (3 for a random chest, 2 for a fixed one), else the plain text.
  void ShowRewardTip(bool isGold) {
    const TrackRewardSide side = Side(isGold);
    const int text = side.kind == TrackRewardSide::kToken ? 23 : 9;
    engine::Transform* parent = SideAnchor(isGold);
    auto& m = *Model::Instance();
    if (isGold && !m.goldenTicketState()) ShowTip(parent, 1, text, T::kLockedTipNamesChest ? side.chest : 0);
    else if (side.kind == TrackRewardSide::kChest)
      ShowTip(parent, m.IsRandomChest(side.chest) ? 3 : 2, text, side.chest);
    else ShowTip(parent, 0, text, 0);
  }
  // The box effect of a side (0 golden, 1 free), or none.
  engine::GameObject* BoxEffect(int side) const {
    return side == 0 || side == 1 ? m_boxEffects[static_cast<size_t>(side)].Get() : nullptr;
  }
  // Called before a side's reward is drawn; a cell whose layout has more to
  // show per side hides it.
  void ShowPropsGroup(bool /*gold*/) {}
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
  // The element's rewards, after ShowElement: each side's count (hidden for
  // a chest, and for a card unless T::kCardCountShows), each side's reward
  // (level 0's golden side keeps what its layout shows), the badges, then
  // the golden and the free side's box effect.
  void ShowRewards(const Element& element) {
    const TrackRewardSide goldSide = Side(true), freeSide = Side(false);
    ShowCount(m_goldCount.Get(), goldSide);
    ShowCount(m_freeCount.Get(), freeSide);
    if (m_reward->level() > 0) DrawSide(true, goldSide);
    DrawSide(false, freeSide);
    ShowBadges(element);
    SetBoxEffect(0);
    SetBoxEffect(1);
  }
  // A reward on its icon and count: an item its own icon and count, a card
  // T::kCardIcon's and its count, a chest its own icon and "x" + count;
  // anything else leaves both as they are.
  static void DrawReward(engine::Image* icon, engine::Text* text, const TrackRewardSide& side) {
    if (side.kind == TrackRewardSide::kItem || side.kind == TrackRewardSide::kCard) {
      LocalizeText* localized = text ? text->gameObject()->GetOrAddComponent<LocalizeText>() : nullptr;
      CommonUtils::SetRewardIconAndCountAuto(icon, side.kind == TrackRewardSide::kCard ? T::kCardIcon : side.id,
                                             side.count, localized, false, -1, "");
    } else if (side.kind == TrackRewardSide::kChest) {
      SetChestIcon(icon, side.chest, T::ChestAtlas());
      if (text) text->SetText("x" + std::to_string(side.count));
    }
  }
  // The box effect of a side (0 golden, 1 free; nothing for other values)
  // where T::BoxEffectOn asks for one, else hidden. It is made from the
  // cell's kBoxEffect on first use, as the first child of the side's button;
  // an effect with the two masks shows "Mask/Mask_Box1" for a chest and
  // "Mask/Mask_Box2" for a card, its "Effect_box2" hidden once.
  void SetBoxEffect(int side) {
    using uinode::Show;
    if (side != 0 && side != 1) return;
    const auto i = static_cast<size_t>(side);
    const TrackRewardSide reward = m_reward ? Side(side == 0) : TrackRewardSide{};
    if (!m_reward || !T::BoxEffectOn(side == 0, reward.kind)) {
      Show(m_boxEffects[i].Get(), false);
      return;
    }
    engine::Button* button = side == 0 ? gold.Get() : free.Get();
    if (!m_boxEffects[i] && button) {
      if (engine::GameObject* fx = Cell::InstantiateUIResource(Cell::kBoxEffect)) {
        fx->transform()->SetParent(button->transform(), false);
        fx->transform()->SetAsFirstSibling();
        m_boxEffects[i] = fx;
        m_boxEffectMask[i] = uinode::Child(fx->transform(), "Mask/Mask_Box1");
        m_boxEffectMask[i + 2] = uinode::Child(fx->transform(), "Mask/Mask_Box2");
        Show(uinode::Child(fx->transform(), "Mask/Mask_Box2/Effect_box2"), false);
      }
    }
    Show(m_boxEffects[i].Get(), true);
    Show(m_boxEffectMask[i].Get(), reward.kind == TrackRewardSide::kChest);
    Show(m_boxEffectMask[i + 2].Get(), reward.kind == TrackRewardSide::kCard);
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
  // The shown row's side as the model decodes it.
  TrackRewardSide Side(bool isGold) const { return Model::Instance()->TrackSide(*m_reward, isGold); }
  static void ShowCount(engine::Text* text, const TrackRewardSide& side) {
    const bool shown =
        side.kind != TrackRewardSide::kChest && (T::kCardCountShows || side.kind != TrackRewardSide::kCard);
    if (text) text->gameObject()->SetActive(shown);
  }
  void DrawSide(bool isGold, const TrackRewardSide& side) {
    Self()->ShowPropsGroup(isGold);
    DrawReward(isGold ? m_goldIcon.Get() : m_freeIcon.Get(), isGold ? m_goldCount.Get() : m_freeCount.Get(), side);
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
  std::array<engine::Ref<engine::GameObject>, 2> m_boxEffects;
  std::array<engine::Ref<engine::Transform>, 4> m_boxEffectMask;  // chest masks by side, then card masks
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
