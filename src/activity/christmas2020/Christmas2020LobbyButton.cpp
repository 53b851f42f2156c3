/*
 * Connects the lobby's Christmas 2020 button to the button list and to the event's windows.
 * Install gives the list a creator that leads to CreateButton, and adds a guide step for the same
 * button type. Awake binds the layout and hands its parts to the shared entry button, while Start
 * and a tap go out through the hooks of Christmas2020Windows, which must be filled by then to have
 * an effect.
 */
#include "activity/christmas2020/Christmas2020LobbyButton.h"

#include "activity/seasonal/SeasonalHubListButtonSteps.h"
#include "engine/ComponentRegistry.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020ButtonController, Christmas2020ButtonController);

namespace Corvane {

namespace {

using ButtonType = MainUICommonButtonListController::ButtonType;

}  // namespace

Christmas2020ButtonController* Christmas2020ButtonController::CreateButton(engine::Transform* parent) {
  if (!parent) return nullptr;
  Christmas2020ButtonController* button = Create(parent, false, true);
  if (button) UIRoot::LocalizePlainTexts(button->gameObject());
  return button;
}

Christmas2020ButtonView::Christmas2020ButtonView() {
  Bind("", RectTransform, Animator);
  Bind("Root", RootTransform, RootButton);
  const std::string timer = "Root/TimerGroup/__TimerText";
  Bind(timer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("Root/__Reminder", __ReminderTransform, __ReminderRectTransform);
}

bool Christmas2020ButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Explicit instantiation emits the members of the shared entry button for this event here, from
// the bodies that the included steps header makes visible.
template class SeasonalHubEntryButton<
    UIActivityComponent<Christmas2020ActivityModel, Christmas2020ConfigManager, Christmas2020ButtonController>,
    Christmas2020ActivityModel, Christmas2020ActivityBI, ui::EventChristmas2020CoinsFly>;

void Christmas2020ButtonController::Awake() {
  // Binding comes first, because WireEntry takes the pointers that FindChildren fills in; a
  // reminder node that was not found is passed as null.
  _view.FindChildren(transform(), true);
  WireEntry(_view.RootButton.Get(), _view.__TimerTextTextMesh.Get(),
            _view.__ReminderTransform ? _view.__ReminderTransform->gameObject() : nullptr);
}

void Christmas2020ButtonController::Start() {
  RefreshTimer();
  if (const auto& create = Christmas2020Windows::Instance().createQuickPlay) create();
  else engine::WarnSeamUnfilled("Christmas2020Windows::createQuickPlay", "the lobby gets no Christmas quick-play button");
}

void Christmas2020ButtonController::OnClick() {
  if (const auto& open = Christmas2020Windows::Instance().openMain) open(false, false);
  else engine::WarnSeamUnfilled("Christmas2020Windows::openMain", "the Christmas main window does not open");
}

void Christmas2020ButtonController::Install() {
  MainUICommonButtonListController::RegisterCreator(ButtonType::Christmas2020, [](engine::Transform* parent) {
    return static_cast<IMainUIScrollListButton*>(CreateButton(parent));
  });
  ListButtonGuideLayer::Push(static_cast<int>(ButtonType::Christmas2020), [](IMainUIScrollListButton* button) {
    // A button of another class gives null from the cast, so the guide step answers false instead
    // of starting on the wrong button.
    auto* christmas = dynamic_cast<Christmas2020ButtonController*>(button);
    return christmas && christmas->TryShowGuide();
  });
}

void Christmas2020ButtonController::Uninstall() {
  // An empty creator replaces the one set by Install; Pop uses the same type number as Push.
  MainUICommonButtonListController::RegisterCreator(ButtonType::Christmas2020, {});
  ListButtonGuideLayer::Pop(static_cast<int>(ButtonType::Christmas2020));
}

}  // namespace Corvane
