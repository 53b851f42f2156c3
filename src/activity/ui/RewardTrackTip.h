/*
 * Builds a tip from the layout its type names, fills it with text or reward icons, and moves it
 * out of the scrolling track on its first frame. Create closes the open tip, makes the new one
 * under its anchor and hands it to SetTextConstAndReward, which binds the children and picks the
 * filler for the type. Start then puts up the tap shield and opens the tip; ShowHide and OnDestroy
 * give up the static slot that marks the open one. Type 4 keeps working afterwards: a repeating
 * sequence refills its row chest by chest through the code that fills type 2.
 */
#pragma once
// The info tip of a reward-track item that cannot be claimed yet: 0 a text,
// 1 the golden-ticket hint with its purchase button, 2 a chest's rewards,
// 3 a random chest's possible rewards, 4 several chests' rewards in turn,
// 5 a text with the top level and its coins. A tip opens at its anchor, then
// moves above the scrolling track; a tap outside closes it; at most one is
// open. Each event names its layouts and the purchase in a traits type:
//   Model, Config, ResNames() (six layout names), OpenGoldenNotice(),
//   RotatingChests(list) (the default chests of type 4; may leave it empty),
//   kRotatingIconsNativeSize (whether type 4's icons take their sprites' size).
// Main thread only.
#include <algorithm>
#include <string>
#include <vector>

#include "activity/ui/UIActivityComponent.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"

namespace Corvane {

template <class T, class Self>
class RewardTrackTip : public UIActivityComponent<typename T::Model, typename T::Config, Self> {
  using Base = UIActivityComponent<typename T::Model, typename T::Config, Self>;

 public:
  // None (logged) for an unknown type; the open tip closes first.
  static Self* Create(engine::Transform* parent, int type, int textConst, int reward) {
    // Checked before anything else, so an unknown type leaves the open tip as it is.
    if (type < 0 || type >= 6) {
      M().LogError("Failed to create tip with unknow tip type <b>[" + std::to_string(type) + "]</b>");
      return nullptr;
    }
    if (Self* open = m_current.Get()) open->ShowHide(false, false);
    // Searched once and kept in a weak static handle; the search runs again only after that node
    // is gone. The parent of the nearest ScrollRect at or above the anchor lies outside the
    // scrolled content; without a ScrollRect the anchor's own parent serves.
    if (!m_root && parent) {
      engine::Transform* holder = nullptr;
      for (engine::Transform* t = parent; t; t = t->Parent())
        if (t->gameObject()->template GetComponent<engine::ScrollRect>()) {
          holder = t;
          break;
        }
      m_root = holder ? holder->Parent() : parent->Parent();
    }
    Self* tip = Base::Create(parent, m_resNames()[static_cast<size_t>(type)], false, true);
    if (!tip) return nullptr;
    m_current = tip;
    // Must precede SetTextConstAndReward, which switches on the type; left at 0, every tip would
    // be filled as a plain text.
    tip->type = type;
    tip->owner = parent;
    tip->SetTextConstAndReward(textConst, reward);
    return tip;
  }
  static Self* Current() { return m_current.Get(); }
  // The layout of each tip type.
  static const std::vector<std::string>& m_resNames() { return T::ResNames(); }
  // The node that hosts tips above scroll masks.
  static engine::Transform* Root() { return m_root.Get(); }

  int type = 0;
  int textConst = 0;
  engine::Ref<engine::Transform> owner;
  std::vector<int> m_rewardList;

  // Can be called again on a live tip to refill it. For type 4 this restarts the rotation from the
  // first chest.
  void SetTextConstAndReward(int textConst_, int reward) {
    // Create may get here before Awake has run, so the children are bound by whichever call comes
    // first.
    Bind();
    textConst = textConst_;
    m_reward = reward;
    switch (type) {
      case 0:
      case 5: UpdateText(type == 5); break;
      case 1: UpdateButton(); break;
      case 2: UpdateRewards(); break;
      case 3: UpdateRandomRewards(); break;
      case 4: UpdateDynamicRewards(); break;
      default: break;
    }
  }
  // With sound: "sfx_panel_in"/"sfx_panel_out"; hiding destroys the tip.
  void ShowHide(bool show, bool sound) override {
    if (!show && m_current.Get() == this) m_current = nullptr;
    // The shield is a separate object from the tip, so it has to be removed here or it would stay
    // behind after the tip closes.
    if (!show && m_blocker) engine::Destroy(m_blocker.Get());
    if (!show && !placed_) {
      // Closed before its first frame: it never opened, so it goes at once
      // (its first frame would otherwise open it after all).
      placed_ = true;
      engine::Destroy(this->gameObject());
      return;
    }
    Base::ShowHide(show, sound);
  }
  int reward() const { return m_reward; }

  void Awake() override { Bind(); }
  // First frame: leave the scrolling track, catch outside taps, open.
  void Start() override {
    // Already set when the tip was closed before its first frame; opening now would bring back a
    // tip that is being destroyed.
    if (placed_) return;
    placed_ = true;
    this->gameObject()->template GetOrAddComponent<engine::GraphicRaycaster>();
    // A weak handle, because the shield's callback may run after the tip is gone.
    engine::Ref<Self> me = static_cast<Self*>(this);
    m_blocker = activityui::ShieldTip(dynamic_cast<engine::RectTransform*>(this->transform()), m_root.Get(),
                                      m_button ? m_button->transform() : nullptr, [me] {
                                        if (me) me->ShowHide(false, true);
                                      });
    ShowHide(true, true);
  }
  void OnDestroy() override {
    // The fade tweens hold a raw CanvasGroup pointer, so they must stop before the tip's objects
    // go.
    m_sequence.Kill();
    // A replaced tip can be destroyed after its successor took the slot; the test keeps it from
    // clearing the new tip's entry.
    if (m_current.Get() == this) m_current = nullptr;
    Base::OnDestroy();
  }

 private:
  static typename T::Model& M() { return *T::Model::Instance(); }
  static std::string Localized(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }
  // None when the path is missing as well as when the child lacks the component, so callers need a
  // single null test.
  template <class C>
  static C* At(engine::Transform* t, std::string_view path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject()->template GetComponent<C>() : nullptr;
  }
  static void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
  }

  void Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform* t = this->transform();
    m_text = At<engine::Text>(t, "ContentGroup/Text");
    m_superText = At<engine::Text>(t, "ContentGroup/SuperText");
    if (m_superText) m_superText->gameObject()->SetActive(false);
    m_button = At<engine::Button>(t, "Button");
    // Both names point at the same node: type 2 fills it once as m_content, type 4 refills it as
    // m_rearContent. The template below is shared in the same way.
    m_content = m_rearContent = t->Find("ContentGroup/PropsGroup");
    m_rewardTemplate = m_rearTemplate = t->Find("ContentGroup/PropsGroup/IconGroup");
    m_randomContent = t->Find("Image/RewardIconGroup");
    if (m_rearContent) m_rearCanvas = m_rearContent->gameObject()->template GetOrAddComponent<engine::CanvasGroup>();
    if (m_button) {
      engine::Ref<Self> me = static_cast<Self*>(this);
      m_button->onClick.Add([me] {
        if (!me) return;
        engine::Destroy(me->gameObject());
        T::OpenGoldenNotice();
      });
    }
  }
  void UpdateText(bool super) {
    // A text constant of 0 means no text: the labels stay as Bind left them.
    if (textConst == 0 || (!m_text && !m_superText)) return;
    const std::string key = M().GetConst(textConst);
    if (!super) {
      if (m_text) {
        m_text->gameObject()->SetActive(true);
        m_text->SetText(ExtendMethods::FormatText(Localized(key)));
      }
      if (m_superText) m_superText->gameObject()->SetActive(false);
      return;
    }
    if (m_superText) {
      m_superText->gameObject()->SetActive(true);
      // The coins are asked for one level past the top: with a top level of 30, the text gets 30
      // and the coins of level 31.
      m_superText->SetText(
          ExtendMethods::FormatText(Localized(key), M().maxLevel(), M().GetLevelUpCoins(M().maxLevel() + 1)));
    }
    if (m_text) m_text->gameObject()->SetActive(false);
  }
  void UpdateButton() {
    if (m_button) m_button->gameObject()->SetActive(M().state() == 1);
  }
  void UpdateRewards() { FillRewardRow(m_content.Get(), m_rewardTemplate.Get(), m_reward, -1, true); }
  // One chest's rewards in `group`; the last node's width becomes `lastWidth`
  // (its own when negative) less the plus sign's.
  void FillRewardRow(engine::Transform* group, engine::Transform* templ, int chest, float lastWidth, bool nativeSize) {
    if (!group) return;
    const auto pairs = M().GetRewardsPair(chest);
    const int n = static_cast<int>(pairs.size());
    // Covers both surplus nodes and surplus rewards. With 3 rewards and 5 children, the last two
    // children are hidden; with 5 rewards and 2 children, three copies of the template are added.
    const int nodes = std::max(n, group->ChildCount());
    auto it = pairs.begin();
    for (int i = 0; i < nodes; ++i) {
      engine::Transform* node = i < group->ChildCount() ? group->GetChild(i) : nullptr;
      if (!node && templ) node = engine::Instantiate(templ->gameObject(), group->gameObject())->transform();
      if (!node) continue;
      node->gameObject()->SetActive(i < n);
      if (i >= n) continue;
      auto* icon = At<engine::Image>(node, "PropsIcon");
      auto* count = At<LocalizeText>(node, "PropsIcon/QuantityText");
      CommonUtils::SetRewardIconAndCountAuto(icon, it->first, it->second.first, count, false, it->second.second, "x");
      if (icon && nativeSize) icon->SetNativeSize();
      engine::Transform* plus = node->Find("PlusImage");
      Show(plus, i != n - 1);
      // The last reward has no plus sign after it, so its node gives up that width: 120 with a
      // plus sign of 30 becomes 90.
      if (i == n - 1) {
        auto* rect = dynamic_cast<engine::RectTransform*>(node);
        auto* plusRect = plus ? dynamic_cast<engine::RectTransform*>(plus) : nullptr;
        const float plusWidth = plusRect ? plusRect->Size().x : 0.f;
        if (rect) rect->SetSizeWithCurrentAnchors(true, (lastWidth >= 0 ? lastWidth : rect->Size().x) - plusWidth);
      }
      ++it;
    }
  }
  // Uses just the nodes the layout has and makes no copies: 4 nodes show at most 4 rewards, and
  // nodes left over are hidden.
  void UpdateRandomRewards() {
    engine::Transform* group = m_randomContent.Get();
    if (!group) return;
    const auto pairs = M().GetRewardsPair(m_reward);
    auto it = pairs.begin();
    for (int i = 0; i < group->ChildCount(); ++i) {
      engine::Transform* node = group->GetChild(i);
      const bool shown = it != pairs.end();
      node->gameObject()->SetActive(shown);
      if (!shown) continue;
      CommonUtils::SetRewardIconAndCountAuto(At<engine::Image>(node, "IconImage"), it->first, it->second.first,
                                             At<LocalizeText>(node, "QuantityText"), false, it->second.second, "x");
      ++it;
    }
  }
  void UpdateDynamicRewards() {
    // Stops the sequence of an earlier call, so that two never drive the same alpha.
    m_sequence.Kill();
    if (!m_rearCanvas || !m_rearTemplate) return;
    // The defaults go in only when the list is empty, and Create already triggers this. A caller
    // with its own chests writes m_rewardList afterwards; SetNextRewardsIcon reads the list anew
    // on each pass.
    if (m_rewardList.empty()) T::RotatingChests(m_rewardList);
    if (m_rewardList.empty()) {
      m_rearContent->gameObject()->SetActive(false);
      return;
    }
    m_rearContent->gameObject()->SetActive(true);
    // A constant that is zero or negative gives way to the fallback. With all three fallbacks a
    // chest takes 0.2 + 1.4 + 0.4 = 2 seconds.
    auto read = [](int id, float fallback) {
      const float v = M().GetConstFloat(id);
      return v > 0 ? v : fallback;
    };
    m_fadeIn = read(200, 0.2f);
    m_stay = read(201, 1.4f);
    m_fadeOut = read(202, 0.4f);
    m_currentReward = 0;
    engine::CanvasGroup* group = m_rearCanvas.Get();
    engine::Ref<Self> me = static_cast<Self*>(this);
    m_sequence = engine::Sequence::Create();
    // Refilling is the first step of each round, while the row is transparent, so the icons change
    // unseen between fade-out and fade-in.
    m_sequence.ThenCall([me] {
      if (me) me->SetNextRewardsIcon();
    });
    m_sequence.Then(engine::TweenTo<float>(
                        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.f, m_fadeIn)
                        .Curve(engine::Ease::InQuad));
    m_sequence.Wait(m_stay);
    m_sequence.Then(engine::TweenTo<float>(
                        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.f, m_fadeOut)
                        .Curve(engine::Ease::OutQuad));
    m_sequence.BindTo(this);
    m_sequence.Repeat(-1);
  }

 public:
  void SetNextRewardsIcon() {
    if (!m_rearContent || m_rewardList.empty()) return;
    // Needed for the first round above all: no fade-out has run yet, and the fade-in would
    // otherwise start from a visible row.
    if (auto* group = m_rearCanvas.Get()) group->alpha = 0;
    // The index is left one past the chest just shown, so it wraps here: 3 chests give 0, 1, 2,
    // then 3 becomes 0. This also covers a list that has become shorter since the last round.
    if (m_currentReward >= static_cast<int>(m_rewardList.size())) m_currentReward = 0;
    const int chest = m_rewardList[static_cast<size_t>(m_currentReward++)];
    auto* templ = dynamic_cast<engine::RectTransform*>(m_rearTemplate.Get());
    FillRewardRow(m_rearContent.Get(), m_rearTemplate.Get(), chest, templ ? templ->Size().x : -1,
                  T::kRotatingIconsNativeSize);
  }

 private:
  // Static members of a template: each event's tip class has its own slot and root, so "one open
  // tip" holds per event.
  static inline engine::Ref<Self> m_current;
  static inline engine::Ref<engine::Transform> m_root;

  bool bound_ = false;
  // True once the first frame has opened the tip or an early close has ruled that out.
  bool placed_ = false;
  // The chest whose rewards types 2 and 3 show; type 4 takes its chests from m_rewardList instead.
  int m_reward = 0;
  int m_currentReward = 0;
  float m_fadeIn = 0.2f, m_stay = 1.4f, m_fadeOut = 0.4f;
  engine::Ref<engine::Text> m_text, m_superText;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::Transform> m_content, m_rearContent, m_rewardTemplate, m_rearTemplate, m_randomContent;
  engine::Ref<engine::CanvasGroup> m_rearCanvas;
  engine::Sequence m_sequence;
  engine::Ref<engine::GameObject> m_blocker;
};

}  // namespace Corvane
