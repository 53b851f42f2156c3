/*
 * Builds the cover's asset paths from a folder that a registered callback supplies, and binds the
 * components on its root node. The callback is asked on every path request, so a changed folder
 * shows up in the next path.
 */
#include "ui/views/Protective_cover_TXView.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

namespace {
std::function<std::string()>& FolderSource() {
  // Created on first use, so a source can be set even during static initialisation elsewhere.
  static std::function<std::string()> source;
  return source;
}
}  // namespace

void Protective_cover_TXView::SetUiFolderSource(std::function<std::string()> source) {
  FolderSource() = std::move(source);
}

std::string Protective_cover_TXView::UiFolder() {
  if (FolderSource()) return FolderSource()();
  static bool warned = false;
  if (!warned) {
    warned = true;
    engine::Debug::LogWarning("Protective_cover_TXView: the rogue-like event's UI folder is not connected yet");
  }
  return "";
}

std::string Protective_cover_TXView::AssetPath4UIWindow() { return UiFolder() + "/Protective_cover_TX"; }

// With the folder Event/A this gives UI/Event/A/Protective_cover_TX.
std::string Protective_cover_TXView::AssetPath4Component() { return "UI/" + UiFolder() + "/Protective_cover_TX"; }

Protective_cover_TXView::Protective_cover_TXView() {
  Bind("", RectTransform, Image, Animator);
}

bool Protective_cover_TXView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
