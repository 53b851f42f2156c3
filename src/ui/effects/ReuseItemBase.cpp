/*
 * Reload stores the owning list, clears the item's fbId and records the row; SelfReload draws
 * nothing here.
 */
#include "ui/effects/ReuseItemBase.h"

#include "engine/ComponentRegistry.h"
#include "ui/effects/ReuseScrollView.h"

namespace ui {

ENGINE_REGISTER_COMPONENT(ReuseItemBase);

void ReuseItemBase::Reload(ReuseScrollView* sv, int _index) {
  scrollview = sv;
  fbId.clear();
  SetIndex(_index);
}

void ReuseItemBase::SelfReload() { (void)Index(); }

}  // namespace ui
