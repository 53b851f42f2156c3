#pragma once
// Template bodies of UIActivityComponent (included by its header).
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {

template <class TActivity, class TConfig, class TComponent>
TComponent* UIActivityComponent<TActivity, TConfig, TComponent>::CreateWithTemplate(
    engine::Transform* parent, engine::GameObject* templateObject, bool setParentState, bool ignoreRewardState,
    bool instantiate) {
  if (!parent || !templateObject) {
    Shared::activity()->LogError("Failed to create <b>[" + engine::BareTypeName<TComponent>() + "]</b>, " +
                                 (parent ? "template object" : "parent node") + " is null.");
    return nullptr;
  }
  if (!Allowed(ignoreRewardState)) {
    if (setParentState) activityui::SetActive(parent, false);
    return nullptr;
  }
  TComponent* made = nullptr;
  if (engine::GameObject* go = activityui::AdoptTemplate(templateObject, parent, instantiate)) {
    made = go->GetComponent<TComponent>();
    if (!made) made = go->AddComponent<TComponent>();
  }
  if (setParentState) activityui::SetActive(parent, made != nullptr);
  return made;
}

template <class TActivity, class TConfig, class TComponent>
TComponent* UIActivityComponent<TActivity, TConfig, TComponent>::CreateWithNode(engine::Transform* node,
                                                                                bool setNodeState,
                                                                                bool ignoreRewardState) {
  if (!node) {
    Shared::activity()->LogError("Failed to create <b>[" + engine::BareTypeName<TComponent>() + "]</b>, node is null.");
    return nullptr;
  }
  if (!Allowed(ignoreRewardState)) {
    if (setNodeState) activityui::SetActive(node, false);
    return nullptr;
  }
  engine::GameObject* go = node->gameObject();
  TComponent* made = go->GetComponent<TComponent>();
  if (!made) made = go->AddComponent<TComponent>();
  activityui::SetActive(node, made != nullptr);
  return made;
}

template <class TActivity, class TConfig, class TComponent>
void UIActivityComponent<TActivity, TConfig, TComponent>::ShowHide(bool show, bool sound) {
  if (!gameObject()) return;
  if (m_state == (show ? kShowing : kHiding)) return;
  // A killed tween still reports its end: only the latest run may act on it.
  const uint64_t run = ++m_showHideRun;
  m_state = show ? kShowing : kHiding;
  engine::Ref<UIActivityComponent> self(this);
  activityui::RunShowHide(transform(), show, [self, show, run] {
    UIActivityComponent* part = self.Get();
    if (!part || part->m_showHideRun != run) return;
    part->m_state = kIdle;
    if (!show) engine::Destroy(part->gameObject());
  });
  if (sound) activityui::PlayPanelSound(show);
}

}  // namespace Corvane
