#pragma once
// The claim badge on one reward of a track cell: the lock image while the
// golden rewards are locked (state 0), nothing while the level is out of
// reach (1), the claim mark (2), the claimed mark (3). A change plays the
// state's clip ("LockedState" is the lock opening); two states can be
// chained. In state 0 the badge sits in its reward button, otherwise on the
// track's overlay at its place in the list content, so it draws above the
// masked cells. With `kPressHook` a press on the reward button plays
// "Avaliable_Press" while the badge is claimable. Main thread only.
#include <memory>
#include <string_view>

#include "activity/ui/UIActivityComponent.h"
#include "app/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "ui/ExtendMethods.h"

namespace Corvane {

template <class TModel, class TConfig, class Self, bool kPressHook = false>
class RewardClaimBadge : public UIActivityComponent<TModel, TConfig, Self> {
 public:
  static constexpr const char* kLocked = "LockedState";
  static constexpr const char* kAvailable = "AvailableState";
  static constexpr const char* kClaimed = "ClaimedState";
  static constexpr const char* kPress = "Avaliable_Press";

  int state() const { return m_state; }
  // A jump to the state's end, without sound.
  void state(int value) { SetState(value, false, false); }
  int endState() const { return m_endState; }

  void SetState(int s, bool animation, bool audio) {
    Bind();
    m_state = s;
    m_endState = -1;
    if (s == 0) UpdateState();
    else if (s >= 1 && s <= 3) PlayAnimation(s - 1, audio, animation ? 0.f : 1.f);
  }
  // Shows `s` animated, then `endS` animated without sound.
  void Transition(int s, int endS) {
    Bind();
    if (s != endS && s != 0) {
      m_state = s;
      m_endState = endS;
      PlayAnimation(s - 1, true, 0.f);
      return;
    }
    SetState(endS, true, s == endS);
  }
  void SetFakeNode(engine::RectTransform* root, engine::RectTransform* fake, engine::RectTransform* view) {
    Bind();
    RemovePressHook();
    m_root = root;
    m_fake = fake;
    m_view = view;
    m_rootAnimator = root ? root->gameObject()->template GetComponent<engine::Animator>() : nullptr;
    BindAnimationState();
    UpdateState();
  }
  void UpdateState() {
    Bind();
    if (engine::Animator* a = m_animator.Get(); a && a->Enabled()) {
      a->Advance(2.f);
      a->SetEnabled(false);
    }
    Show(m_claim.Get(), m_state == 2);
    Show(m_claimed.Get(), m_state == 3);
    if (m_locked) {
      Show(m_locked->gameObject(), m_state == 0);
      if (m_state == 0) {
        engine::Transform* t = m_locked->transform();
        t->SetLocalPosition(m_startPosition);
        t->SetLocalScale(m_startScale);
        t->SetLocalEulerAngles(m_startEuler);
        m_locked->color = engine::Color{1, 1, 1, 1};
        m_locked->SetSprite(m_startSprite);
      }
    }
    ValidatePosition(m_state);
  }
  // Home: the reward button in state 0, the overlay otherwise.
  void ValidatePosition(int s) {
    engine::RectTransform* parent = s == 0 ? m_root.Get() : m_fake.Get();
    if (!parent) return;
    engine::Transform* self = this->transform();
    if (self->Parent() != parent) self->SetParent(parent, true);
    if (parent == m_root.Get()) {
      self->SetLocalPosition(m_defaultPosition);
      m_rootAnimator = m_root->gameObject()->template GetComponent<engine::Animator>();
    } else if (m_root) {
      // The point in the list content's coordinates: the overlay mirrors the
      // content's size and position, so the badge stays on its reward even
      // while the overlay has not yet caught up with a scrolling content.
      const engine::Vector3 world = m_root->TransformPoint(m_defaultPosition);
      engine::Transform* space = m_view ? static_cast<engine::Transform*>(m_view.Get()) : parent;
      self->SetLocalPosition(space->InverseTransformPoint(world));
    }
    BindAnimationState();
  }
  void CheckStateTransition() {
    if (m_endState == -1) UpdateState();
    else SetState(m_endState, true, false);
  }
  // The press on a claimable reward.
  void PlayClickAnimation() {
    engine::Animator* a = m_animator.Get();
    if (!a || a->Enabled() || m_state != 2) return;
    a->SetEnabled(true);
    engine::Ref<Self> me = static_cast<Self*>(this);
    const bool played = ExtendMethods::Play(a, kPress, 0, 0.f, [me](engine::Animator* an) {
      if (!me || !an) return;
      if (an->IsInState(kPress)) {
        an->SetEnabled(false);
        me->UpdateState();
      }
    });
    if (!played) {
      a->SetEnabled(false);
      UpdateState();
    }
  }

  void Awake() override { Bind(); }
  void OnEnable() override { BindAnimationState(); }
  void OnDestroy() override {
    RemovePressHook();
    UIActivityComponent<TModel, TConfig, Self>::OnDestroy();
  }

 private:
  static void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
  }
  void Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform* t = this->transform();
    m_animator = this->gameObject()->template GetComponent<engine::Animator>();
    if (m_animator) m_animator->SetEnabled(false);
    if (engine::Transform* c = t->Find(kLocked)) m_locked = c->gameObject()->template GetComponent<engine::Image>();
    if (engine::Transform* c = t->Find(kAvailable)) m_claim = c->gameObject();
    if (engine::Transform* c = t->Find(kClaimed)) m_claimed = c->gameObject();
    m_defaultPosition = t->LocalPosition();
    if (m_locked) {
      engine::Transform* lt = m_locked->transform();
      m_startPosition = lt->LocalPosition();
      m_startScale = lt->LocalScale();
      m_startEuler = lt->LocalEulerAngles();
      m_startSprite = m_locked->sprite();
    }
  }
  void PlayAnimation(int type, bool audio, float normalized) {
    static const char* const kStates[3] = {kLocked, kAvailable, kClaimed};
    engine::Animator* animator = m_animator.Get();
    if (animator) animator->SetEnabled(true);
    engine::Ref<Self> me = static_cast<Self*>(this);
    const bool played = animator && ExtendMethods::Play(animator, kStates[type], 0, normalized, [me](engine::Animator* a) {
                          if (!me) return;
                          if (a) a->SetEnabled(false);
                          me->CheckStateTransition();
                        });
    if (!played) {
      if (animator) animator->SetEnabled(false);
      CheckStateTransition();
      return;
    }
    if (normalized == 0.f && audio) {
      if (type == 0) AudioManager::PlaySound("sfx_bp_lockopenrow");
      else if (type == 2) AudioManager::PlaySound("sfx_bp_tick");
    }
  }
  // After the frame's end: the root animator's state hook calls the press animation.
  void BindAnimationState() {
    if constexpr (kPressHook) {
      if (!this->gameObject() || !this->gameObject()->ActiveInHierarchy()) return;
      this->StartRoutine(HookRoutine());
    }
  }
  engine::Routine HookRoutine() {
    co_await engine::EndOfFrame{};
    if (!m_rootBehaviour && m_rootAnimator)
      m_rootBehaviour = m_rootAnimator->gameObject()->template GetComponent<AnimatorStateBehaviour>();
    if (AnimatorStateBehaviour* hook = m_rootBehaviour.Get(); hook && !hook->onEnterState) {
      engine::Ref<Self> me = static_cast<Self*>(this);
      hook->onEnterState = [me](const engine::AnimatorStateInfo&) {
        if (me) me->PlayClickAnimation();
      };
    }
  }
  void RemovePressHook() {
    if (AnimatorStateBehaviour* hook = m_rootBehaviour.Get()) hook->onEnterState = nullptr;
    m_rootBehaviour = nullptr;
  }

  bool bound_ = false;
  int m_state = 0;
  int m_endState = -1;
  engine::Ref<engine::Animator> m_animator, m_rootAnimator;
  engine::Ref<AnimatorStateBehaviour> m_rootBehaviour;
  engine::Ref<engine::Image> m_locked;
  engine::Ref<engine::GameObject> m_claim, m_claimed;
  engine::Ref<engine::RectTransform> m_root, m_fake, m_view;
  std::shared_ptr<engine::Sprite> m_startSprite;
  engine::Vector3 m_startPosition{}, m_startScale{1, 1, 1}, m_startEuler{};
  engine::Vector3 m_defaultPosition{};
};

}  // namespace Corvane
