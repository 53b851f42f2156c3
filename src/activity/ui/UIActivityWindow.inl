#pragma once
// Template bodies of UIActivityWindow (included by its header).
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

namespace Corvane {

template <class TActivity, class TConfig, class TWindow>
TWindow* UIActivityWindow<TActivity, TConfig, TWindow>::OpenAtPath(const std::string& path, UIWindowType openType) {
  return UIManager::Instance()->OpenWindow<TWindow>(path, openType);
}

template <class TActivity, class TConfig, class TWindow>
engine::Transform* UIActivityWindow<TActivity, TConfig, TWindow>::inputNode() {
  if (engine::Transform* node = m_parts.m_inputNode.Get()) return node;
  engine::Transform* node = activityui::FindInputNode(transform(), canvasNode());
  if (!node) {
    Shared::activity()->LogError("Root node <b>[" + canvasNode() + "]</b> of <b>[" + engine::BareTypeName<TWindow>() +
                                 "]</b> not found.");
    return nullptr;
  }
  m_parts.m_inputNode = node;
  return node;
}

template <class TActivity, class TConfig, class TWindow>
engine::Button* UIActivityWindow<TActivity, TConfig, TWindow>::inputMask() {
  if (engine::Button* b = m_parts.m_inputMask.Get()) return b;
  engine::Transform* node = m_parts.m_inputNode ? m_parts.m_inputNode.Get() : inputNode();
  if (!node) return nullptr;
  m_parts.m_inputMask = node->gameObject()->GetComponent<engine::Button>();
  return m_parts.m_inputMask.Get();
}

template <class TActivity, class TConfig, class TWindow>
engine::Image* UIActivityWindow<TActivity, TConfig, TWindow>::mask() {
  if (engine::Image* i = m_parts.m_mask.Get()) return i;
  engine::Transform* node = m_parts.m_inputNode ? m_parts.m_inputNode.Get() : inputNode();
  if (!node) return nullptr;
  m_parts.m_mask = node->gameObject()->GetComponent<engine::Image>();
  return m_parts.m_mask.Get();
}

template <class TActivity, class TConfig, class TWindow>
engine::CanvasGroup* UIActivityWindow<TActivity, TConfig, TWindow>::canvasGroup() {
  if (engine::CanvasGroup* g = m_parts.m_canvasGroup.Get()) return g;
  engine::Transform* node = m_parts.m_inputNode ? m_parts.m_inputNode.Get() : inputNode();
  if (!node) return nullptr;
  engine::GameObject* go = node->gameObject();
  engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
  if (!group) group = go->AddComponent<engine::CanvasGroup>();
  m_parts.m_canvasGroup = group;
  return group;
}

template <class TActivity, class TConfig, class TWindow>
void UIActivityWindow<TActivity, TConfig, TWindow>::PlayAnimation(bool show, std::optional<std::string> stateName,
                                                                  bool destroy) {
  engine::Animator* anim = animator();
  if (anim && anim->Controller()) {
    int32_t id;
    if (stateName) id = activityui::StateHash(*stateName);
    else if (show) id = m_parts.isCommonAnimator ? commonAppearHash() : appearHash();
    else id = m_parts.isCommonAnimator ? commonDisappearHash() : disappearHash();
    anim->SetEnabled(false);  // playing a state switches it on again
    engine::Ref<UIActivityWindow> self(this);
    engine::Ref<engine::Animator> held(anim);
    const bool started = activityui::PlayState(anim, id, [self, held, show, destroy] {
      if (held && self) self->OnAnimation(show, destroy);
    });
    if (started) {
      if (!show) inputState(false);
      return;
    }
  }
  engine::Transform* root = transform()->Find("Root");
  if (root) {
    if (show) {
      activityui::TweenOpen(root);
    } else {
      inputState(false);
      engine::Ref<UIActivityWindow> self(this);
      activityui::TweenClose(root, [self, destroy] {
        if (self) self->OnAnimation(false, destroy);
      });
    }
    return;
  }
  if (!show) CloseWindowWithinUIMgr(destroy, false);
}

}  // namespace Corvane
