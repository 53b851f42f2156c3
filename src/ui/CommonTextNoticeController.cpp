/*
 * Shows a short text and removes itself once its animation is over. Open finds or creates the
 * window, and Init sets the text and starts the movement. The clip's "InEnd" event leads back to
 * InEnd, which closes the window.
 */
#include "ui/CommonTextNoticeController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(CommonTextNoticeController);

namespace {
// The bool exists so that its initializer registers the handler during static initialization,
// before a clip can raise the event.
const bool registeredEnd [[maybe_unused]] = [] {
  engine::AnimationEvents::Register<CommonTextNoticeController>("InEnd", &CommonTextNoticeController::InEnd);
  return true;
}();
}  // namespace

CommonTextNoticeController::Bindings::Bindings() {
  Bind("", _animator);
  Bind("DescriptionText", _text);
}

bool CommonTextNoticeController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

CommonTextNoticeController* CommonTextNoticeController::Open(const std::string& text) {
  auto* manager = Corvane::UIManager::Instance();
  // Cached only while it shows: reuse it without a new open.
  auto* toast = manager->GetUIWindow<CommonTextNoticeController>(kPath);
  if (!toast) toast = manager->OpenWindow<CommonTextNoticeController>(kPath, Corvane::UIWindowType::PopupTip);
  if (toast) toast->Init(text);
  return toast;
}

void CommonTextNoticeController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), true);
  _text = view._text;
  _animator = view._animator;
}

void CommonTextNoticeController::Init(const std::string& text) {
  if (_text) _text->SetText(text);
  // Init also runs on a reused toast, so the movement starts over from 0 for the new text.
  if (_animator) _animator->Play("CommonTextNotice_Movement", 0.0f);
}

void CommonTextNoticeController::InEnd() { CloseWindowWithinUIMgr(true, false); }
