/*
 * Shows one language in the list and reports taps to the window that owns the list. The window
 * calls SetData and then SetState right after adding the component; both make sure the widgets are
 * bound, so they do not depend on Awake having run. The cell does not choose itself: a tap goes to
 * ClickLanguageButton, which sets the marks of the old and new cells.
 */
#include "lobby/settings/LanguageItemController.h"

#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "config/CommonUtilsTime.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/settings/ChooseLanguageController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LanguageItemController, LanguageItemController);

namespace Corvane {
namespace {

void SetShown(engine::GameObject* go, bool shown) {
  if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

}  // namespace

LanguageItemController::Lookups::Lookups() {
  Bind("Image", SelectSp);
  Bind("Text", LanguageLabel);
  Bind("", RootButton);
  Bind("THLanguage", THLanguage);
}

bool LanguageItemController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void LanguageItemController::FindWidgets() {
  // Awake, SetData and SetState all come through here. A second pass would add another click
  // listener, and one tap would then count twice.
  if (found_) return;
  found_ = true;
  ui.FindChildren(transform(), false);
  CommonUtils::AdaptArialFont(ui.LanguageLabel.Get());
  engine::Ref<LanguageItemController> self(this);
  if (ui.RootButton)
    CommonUtils::AddClickListener(ui.RootButton.Get(), [self] {
      if (LanguageItemController* cell = self.Get()) cell->OnClickRootButton();
    });
}

void LanguageItemController::Awake() { FindWidgets(); }

void LanguageItemController::Start() {
  // The label is written here and not in SetData, so a cell serves one language; the window builds
  // new cells when it reloads.
  if (ui.LanguageLabel) ui.LanguageLabel->SetText(ItemData.DisStr);
}

void LanguageItemController::SetData(ChooseLanguageController* parent, const Language& itemData) {
  FindWidgets();
  Parent = parent;
  ItemData = itemData;
  // Exactly one of the two names is shown: "th" turns the label off and the ready-made object on,
  // while a code such as "fr" does the reverse.
  const bool thai = ItemData.LKey == kThaiCode;
  if (ui.LanguageLabel) SetShown(ui.LanguageLabel->gameObject(), !thai);
  SetShown(ui.THLanguage.Get(), thai);
}

void LanguageItemController::SetState(bool enabled) {
  FindWidgets();
  SetShown(ui.SelectSp.Get(), enabled);
}

// Reads the mark itself, so there is no separate flag to keep in step; a cell without the mark
// object counts as not selected.
bool LanguageItemController::Selected() const { return ui.SelectSp && ui.SelectSp->ActiveSelf(); }

void LanguageItemController::OnClickRootButton() {
  AudioManager::PlaySound("sfx_button_s");
  if (ChooseLanguageController* window = Parent.Get()) window->ClickLanguageButton(this);
}

}  // namespace Corvane
