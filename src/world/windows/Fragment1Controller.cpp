/*
 * Shows a key count in a popup whose one action button has two meanings, chosen by keysMissing_.
 * Open creates the window and Init then stores the level and sets texts, icon and that flag. Both
 * buttons share closing_ and a closing tween; after it, the action button either sends the player
 * to find keys or unlocks the level's round and announces the map. A routine started on opening
 * can also show a guide whose tap runs the same action.
 */
#include "world/windows/Fragment1Controller.h"

#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(Fragment1Controller);

namespace {

using BiEventRM9 = RMBI::BiEventRM9;

std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

}  // namespace

// The numbers and the level arrive through Init after the window exists, not as opening arguments.
// Returns null, with the level unused, when the window does not open.
Fragment1Controller* Fragment1Controller::Open(int playerKeys, int keysCost, std::shared_ptr<LevelModel> levelModel) {
  auto* window = UIManager::Instance()->OpenWindow<Fragment1Controller>(kPath, UIWindowType::PopupTip);
  if (window) window->Init(playerKeys, keysCost, std::move(levelModel));
  return window;
}

Fragment1Controller* Fragment1Controller::Open(int playerKeys, std::shared_ptr<LevelModel> levelModel) {
  auto* window = UIManager::Instance()->OpenWindow<Fragment1Controller>(kPath, UIWindowType::PopupTip);
  if (window) window->Init(playerKeys, std::move(levelModel));
  return window;
}

Fragment1Controller::View::View() {
  Bind("Fragment1", Panel);
  Bind("Fragment1/Text1", KeyText);
  Bind("Fragment1/Button/BurronText_Green", ButtonText);
  Bind("Fragment1/Button/Image", ButtonKey);
  Bind("Fragment1/close", CloseButton);
  Bind("Fragment1/Button", FindButton);
}
bool Fragment1Controller::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Fragment1Controller::PrivateAwake() {
  _view.FindChildren(transform(), true);
  mAniNode = _view.Panel;
  KeyText = _view.KeyText;
  _buttonText = _view.ButtonText;
  // The code sets the label: the layout's text is dropped.
  if (auto* label = _buttonText.Get()) label->SetText("");
  _buttonKey = _view.ButtonKey;

  // The handlers hold a Ref instead of a bare this, so a click that arrives after the window is
  // destroyed does nothing.
  engine::Ref<Fragment1Controller> self = this;
  auto hook = [&](engine::Button* button, void (Fragment1Controller::*handler)()) {
    if (!button) return;  // the bind logged it
    button->onClick.Add([self, handler] {
      if (auto* window = self.Get()) (window->*handler)();
    });
  };
  hook(_view.CloseButton.Get(), &Fragment1Controller::OnBtnClose);
  hook(_view.FindButton.Get(), &Fragment1Controller::OnBtnFindKey);
}

void Fragment1Controller::OnOpenWindow(const Args& /*objs*/) {
  // Re-arms both buttons, which the previous close left disabled through this flag.
  closing_ = false;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FIND_KEY_POP);
  if (auto* panel = mAniNode.Get()) CommonUtils::TweenOpen(panel->transform());
  StartRoutine(GuideCheck());
}

// Equal counts are enough: 5 keys against 5 show "5/5" and offer the unlock, while 3 against 5
// show "3/5" and offer the search.
void Fragment1Controller::Init(int playerKeys, int keysCost, std::shared_ptr<LevelModel> levelModel) {
  _levelModel = std::move(levelModel);
  if (auto* text = KeyText.Get()) text->SetText(ExtendMethods::FormatText("{0}/{1}", playerKeys, keysCost));
  ShowKeysMissing(playerKeys < keysCost);
}

// With no cost to compare against, the button always searches for keys. The level then serves only
// the analytics event sent after the search starts.
void Fragment1Controller::Init(int playerKeys, std::shared_ptr<LevelModel> levelModel) {
  _levelModel = std::move(levelModel);
  if (auto* text = KeyText.Get()) text->SetText(std::to_string(playerKeys));
  ShowKeysMissing(true);
}

void Fragment1Controller::ShowKeysMissing(bool missing) {
  // Kept for AfterFindKeyTween, which must act on the same state that the label and icon show.
  keysMissing_ = missing;
  if (auto* label = _buttonText.Get())
    label->SetText(Localized(missing ? "&key.UI_button_find" : "&key.UI_frag_more_popup_title_text"));
  if (auto* icon = _buttonKey.Get()) icon->SetActive(missing);
}

void Fragment1Controller::OnBtnClose() {
  if (closing_) return;
  // Set before the tween and shared with the other button, so the first tap wins and later ones
  // are ignored while the panel closes.
  closing_ = true;
  engine::Ref<Fragment1Controller> self = this;
  CloseAfterTween([self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
  });
}

void Fragment1Controller::OnBtnFindKey() {
  if (closing_) return;
  closing_ = true;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FIND_KEY);
  engine::Ref<Fragment1Controller> self = this;
  CloseAfterTween([self] {
    if (auto* window = self.Get()) window->AfterFindKeyTween();
  });
}

// Runs done exactly once on the path without a panel, immediately, so the window can still close
// when there is nothing to animate. Otherwise the tween receives it.
void Fragment1Controller::CloseAfterTween(std::function<void()> done) {
  engine::GameObject* panel = mAniNode.Get();
  if (!panel) {
    done();
    return;
  }
  CommonUtils::TweenClose(panel->transform(), std::move(done));
}

void Fragment1Controller::AfterFindKeyTween() {
  // Closing destroys the window: keep what the button does first.
  const bool keysMissing = keysMissing_;
  // Copying the shared pointer keeps the level alive even if the window held the last reference.
  const std::shared_ptr<LevelModel> level = _levelModel;
  CloseWindowWithinUIMgr(true, false);
  // A level without static data counts as no level; -1 stands for both.
  const int levelId = level && level->StaticData ? level->StaticData->LevelId() : -1;
  if (keysMissing) {
    // The search needs no level. Only the event after it does, since it reports the round that the
    // level belongs to.
    RestaurantUtils::FindKey();
    if (levelId != -1)
      RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FIND_KEY, std::to_string(CommonUtils::GetRoundIdByLevelId(levelId)));
    return;
  }
  if (levelId == -1) return;  // enough keys but no level: the button only closes
  // A level id other than -1 proves that level is not null, so it is used without another check.
  // The call returns the map that the event below carries.
  const int mapId = ClientMgr::Instance()->UnlockRoundByLevelId(levelId, level->KeysCost(), true);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<UnlockNewRestaurantEvent>(mapId));
}

// Waits one frame end and a further 0.2 seconds before it looks for the button, so the guide does
// not start in the same frame as the opening.
engine::Routine Fragment1Controller::GuideCheck() {
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{0.2};
  ILevelUiGuides& guides = LevelUiServices::Guides();
  // Asked after the wait, so a guide finished in the meantime is not shown again.
  if (guides.IsWorldGuideFinished(kGuideStep)) co_return;
  WorldGuideData data;
  data.step = kGuideStep;
  data.subStep = 2;
  data.isSave = true;
  data.target = _view.FindButton ? _view.FindButton->gameObject() : nullptr;
  data.hasCircle = true;
  engine::Ref<Fragment1Controller> self = this;
  // A tap inside the guide acts as a tap on the button, including the closing_ check. The two
  // events are sent even when the window is gone or already closing, because they stand outside
  // the check.
  data.callbackInside = [self] {
    if (auto* window = self.Get()) window->OnBtnFindKey();
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_KEY_MAP2_3);
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_KEY_MAP2_4);
  };
  guides.TryShowWorldGuide(data, false);
}

}  // namespace Corvane
