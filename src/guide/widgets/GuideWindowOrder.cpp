/*
 * Tells earlier windows from later ones by a snapshot of the open windows taken in Remember().
 * Each query scans the UI manager's window table afresh, so opening or closing a window needs no
 * call here. Until Remember() runs, and after Forget(), no window counts as later.
 */
#include "guide/widgets/GuideWindowOrder.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace Corvane {

void GuideWindowOrder::Remember() {
  atShow_.clear();
  remembering_ = true;
  if (!UIManager::HasInstance()) return;
  for (const auto& [path, window] : UIManager::Instance()->mMemoryWindows)
    if (UIWindow* w = window.Get(); w && w->mIsOpen) atShow_.push_back(w);
}

void GuideWindowOrder::Forget() {
  atShow_.clear();
  remembering_ = false;
}

bool GuideWindowOrder::IsEarlier(const UIWindow* window) const {
  return std::any_of(atShow_.begin(), atShow_.end(),
                     [window](const engine::Ref<UIWindow>& at) { return at.Get() == window; });
}

int GuideWindowOrder::LowestLaterOrder(int none) const {
  // Windows proper sort below the effect layers; the idle hint, the spinner
  // and the effects above them neither cover a guide nor take its taps.
  constexpr int kEffects = static_cast<int>(UIWindowLayer::Effect);
  int lowest = none;
  if (!remembering_ || !UIManager::HasInstance()) return lowest;
  for (const auto& [path, window] : UIManager::Instance()->mMemoryWindows) {
    UIWindow* w = window.Get();
    if (!w || !w->mIsOpen || !w->gameObject()->ActiveInHierarchy() || IsEarlier(w)) continue;
    auto* canvas = w->gameObject()->GetComponent<engine::Canvas>();
    const int order = canvas ? canvas->sortingOrder : 0;
    if (order < kEffects) lowest = std::min(lowest, order);
  }
  return lowest;
}

bool GuideWindowOrder::LaterWindowShown() const {
  // The largest int cannot be mistaken for a real order, since an order counts only when it is
  // below the effect layer's value.
  constexpr int kNone = std::numeric_limits<int>::max();
  return LowestLaterOrder(kNone) != kNone;
}

// The fallback own + 1 makes the case without a later window give own back. With own 500, later
// windows at 300 and 420 give 299, while one at 600 leaves 500.
void GuideWindowOrder::Apply(engine::Canvas* canvas, int own) const {
  if (canvas) canvas->sortingOrder = std::min(own, LowestLaterOrder(own + 1) - 1);
}

}  // namespace Corvane
