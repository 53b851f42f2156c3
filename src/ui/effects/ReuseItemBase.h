#pragma once
// Base of the component that draws one row of a ReuseScrollView. The list
// calls Reload whenever the item is moved to another row; row components
// override it to draw their row and call the base first.
#include <climits>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ui {

class ReuseScrollView;

class ReuseItemBase : public engine::Behaviour {
 public:
  engine::Ref<ReuseScrollView> scrollview;
  std::string fbId;

  int Index() const { return index_; }
  void SetIndex(int value) { index_ = value; }

  virtual void Reload(ReuseScrollView* sv, int _index);
  virtual void SelfReload();
  ReuseScrollView* GetInfinityScrollView() const { return scrollview.Get(); }

 private:
  int index_ = INT_MIN;  // no row until the first reload
};

}  // namespace ui
