/*
 * Gives the store's "more" cell a button and a text, filled by FindChildren from the paths the
 * constructor recorded.
 */
#pragma once
// Bindings of the "more" cell "Common/StoreBreviaryItem".
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class LocalizeText;

class StoreBreviaryItemView : public CodeGenView {
 public:
  // The same layout as the constant below, without the "UI/" prefix.
  static constexpr const char* AssetPath4UIWindow = "Common/StoreBreviaryItem";
  static constexpr const char* AssetPath4Component = "UI/Common/StoreBreviaryItem";
  engine::Ref<engine::Button> BreviaryButton;  // "BreviaryButton"
  engine::Ref<LocalizeText> __moreText;  // "__moreText"

  StoreBreviaryItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
