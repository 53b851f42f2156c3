/*
 * Builds a transparent layer above the windows and decides, ray-cast by ray-cast, whether that
 * layer or the UI below it gets the pointer. Create sets up the object and stores the callbacks;
 * the work then happens in IsRaycastLocationValid, which casts again without the layer to see what
 * lies underneath. A press found there queues a dismissal for the end of the frame. The
 * dismissing_ flag is shared by these paths and keeps a second dismissal from being queued.
 */
#include "ui/widgets/UIBlockTarget.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT(UIBlockTarget);

namespace {

// The root itself counts as a match, and a null `go` gives false.
bool IsSelfOrBelow(const engine::GameObject* go, const engine::GameObject* root) {
  for (const engine::GameObject* o = go; o; o = o->Parent())
    if (o == root) return true;
  return false;
}

}  // namespace

UIBlockTarget* UIBlockTarget::Create(engine::RectTransform* target, DestroyCallback onDestroy,
                                     TargetCheck onBlockClick) {
  return Create(target, std::move(onDestroy), {}, std::move(onBlockClick));
}

UIBlockTarget* UIBlockTarget::Create(engine::RectTransform* target, DestroyCallback onDestroy, TargetCheck onRayCast,
                                     TargetCheck onBlockClick) {
  engine::GameObject* parent = Corvane::UIRoot::Instance()->mRoot.Get();
  if (!parent) return nullptr;
  // The canvas to sort against is the target's own, else the one on the window root's parent, else
  // the window root's.
  engine::Canvas* reference = target ? target->gameObject()->GetComponent<engine::Canvas>() : nullptr;
  if (!reference && parent->Parent()) reference = parent->Parent()->GetComponent<engine::Canvas>();
  if (!reference) reference = parent->GetComponent<engine::Canvas>();

  engine::GameObject* block = engine::GameObject::Create("Block", parent, true);
  engine::RectTransform* rt = block->rectTransform();
  // Anchors at opposite corners with no extra size stretch the layer over its whole parent.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  rt->anchoredPosition = {0, 0};
  block->SetAsLastSibling();
  auto* image = block->AddComponent<engine::Image>();
  image->color = {1, 1, 1, 0};  // invisible, still hit by ray-casts
  block->SetLayer(target ? target->gameObject()->Layer() : parent->Layer());
  if (reference) {
    auto* canvas = block->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = reference->sortingLayerName;
    // Above both the UI root's order and the reference canvas: with 100 and 120 the layer gets
    // 130.
    canvas->sortingOrder = std::max(Corvane::UIRoot::Instance()->CanvasOrder(), reference->sortingOrder) + 10;
    block->AddComponent<engine::GraphicRaycaster>();
  }

  auto* self = block->AddComponent<UIBlockTarget>();
  self->target = target;
  // Tells a layer created without a target, which stays, from one whose target has since been
  // destroyed, which goes.
  self->hadTarget_ = target != nullptr;
  self->m_onDestroy = std::move(onDestroy);
  self->m_onRayCast = std::move(onRayCast);
  self->m_onBlockClick = std::move(onBlockClick);
  return self;
}

void UIBlockTarget::Update() {
  if (TargetGone()) DestroyQuietly();
}

void UIBlockTarget::DestroyQuietly() {
  // Set first, so a press later in the same frame does not queue a dismissal with callbacks.
  dismissing_ = true;
  engine::Destroy(gameObject());
}

bool UIBlockTarget::IsRaycastLocationValid(engine::Vector2 sp, engine::Camera*) {
  if (TargetGone()) {
    DestroyQuietly();
    return false;
  }
  if (m_raycating) return false;  // the nested ray-cast below must not find the layer itself
  m_raycating = true;
  m_event.position = sp;
  engine::EventSystem::RaycastAll(m_event.position, m_rs);
  bool answer = m_rs.empty();  // over other UI rays go through, over empty space the layer takes them
  // The mouse counts in the frame its button goes down, a touch for as long as it is present.
  const bool press = engine::Input::GetMouseButtonDown(0) || engine::Input::TouchCount() > 0;
  if (press && !dismissing_) {
    engine::GameObject* first = m_rs.empty() ? nullptr : m_rs.front().gameObject;
    engine::RectTransform* tip = target.Get();
    if (first && tip && IsSelfOrBelow(first, tip->gameObject())) {
      engine::RectTransform* hit = first->rectTransform();
      // Without an onRayCast callback the layer takes a press on the tip. The callback runs while
      // m_raycating is still set.
      answer = m_onRayCast ? m_onRayCast(hit) : true;
      // With no onBlockClick callback a press on the tip never dismisses it.
      if (m_onBlockClick) DismissAtEndOfFrame(hit, true);
    } else {
      DismissAtEndOfFrame(nullptr, false);
    }
  }
  m_rs.clear();
  m_raycating = false;
  return answer;
}

// The work waits until the frame ends, when the layer or the pressed object may already be gone.
// Both are therefore held as Refs: a lost layer cancels the work, a lost hit reaches the callback
// as null.
void UIBlockTarget::DismissAtEndOfFrame(engine::RectTransform* hit, bool askBlockClick) {
  // One dismissal per frame, however many ray-casts the press caused.
  dismissing_ = true;
  engine::Ref<UIBlockTarget> self(this);
  engine::Ref<engine::RectTransform> hitRef(hit);
  engine::World::AtEndOfFrame([self, hitRef, askBlockClick] {
    UIBlockTarget* me = self.Get();
    if (!me) return;
    if (askBlockClick) {
      bool dismiss = me->m_onBlockClick && me->m_onBlockClick(hitRef.Get());
      if (!dismiss) {
        // The callback refused, so the layer stays and must accept the next press.
        me->dismissing_ = false;
        return;
      }
    }
    // Called before the layer is destroyed, as the callback is stored in it.
    if (me->m_onDestroy) me->m_onDestroy(me->target.Get());
    engine::Destroy(me->gameObject());
  });
}
