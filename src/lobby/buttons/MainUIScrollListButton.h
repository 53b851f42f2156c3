#pragma once
// The usual base of a list button: a behaviour on the button's root object.
// Index and SortOrder start at -1; a button names its Key and may pin itself
// with IsTop.
#include <string>

#include "engine/Component.h"
#include "lobby/buttons/IMainUIScrollListButton.h"

namespace Corvane {

class MainUIScrollListButton : public engine::Behaviour, public IMainUIScrollListButton {
 public:
  std::string Key() override = 0;
  int Index() const override { return index_; }
  void SetIndex(int value) override { index_ = value; }
  int SortOrder() const override { return sortOrder_; }
  void SetSortOrder(int value) override { sortOrder_ = value; }
  engine::GameObject* ButtonGameObject() override;
  engine::Transform* ButtonTransform() override;
  bool IsTop() override { return false; }

 private:
  int index_ = -1;
  int sortOrder_ = -1;
};

}  // namespace Corvane
