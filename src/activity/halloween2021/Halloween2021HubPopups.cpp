/*
 * Connects the Halloween 2021 pop-ups to the code that opens them, so that callers go through
 * shared tables of callbacks instead of the window classes. Install writes lambdas into those
 * singletons; a later call such as hub.openHelp runs one, and the window is created then. The help
 * window and the countdown tag bind their view first, then hook their button and start their
 * timing or text. A bought bundle takes another path: the store calls DeliveredBundle, which looks
 * up the bundle of the shop row and shows its rewards.
 */
#include "activity/halloween2021/Halloween2021HubPopups.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "activity/halloween2021/Halloween2021Sale.h"
#include "app/AudioManager.h"
#include "config/GameTables.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021HelpController, Halloween2021HelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021FloatingObjectController, Halloween2021FloatingObjectController);

namespace Corvane {

namespace {

using namespace easter2020ui;
// Differs from the "Halloween2021Bundle" key that the event's own install uses for the same
// product type, so the two store callbacks can be told apart: that one hands the purchase to the
// model, this one shows the rewards.
constexpr const char* kBundleRewardsCallback = "Halloween2021BundleRewards";

// The pass's reward window: reward-table items by their own icons, decoration
// cards by the pass's reward-image rows.
void OpenPassRewards(const std::vector<std::pair<int, int>>& rewards,
                     const std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>>& images,
                     const std::map<int, std::string>& atlases, float imageScale, std::function<void()> onClose) {
  // The reward window reads an icon name from a JSON row by property name, so each image config is
  // reduced to one field. An image named "cardA" under id 5 gives rows[5] = {"Name": "cardA"} and
  // properties[5] = "Name".
  std::map<int, nlohmann::json> rows;
  std::map<int, std::string> properties;
  for (const auto& [id, image] : images) {
    // A null config adds to neither map, which keeps the ids of rows and properties identical.
    if (!image) continue;
    rows[id] = nlohmann::json{{"Name", image->Name()}};
    properties[id] = "Name";
  }
  CommonGetRewardController::OpenInOrder(rewards, rows, properties, atlases, imageScale, false, std::move(onClose));
}

void DeliveredBundle(const Config::ShopConfig& shop, BIIAPExtra& /*extra*/) {
  // The callback is registered for a whole product type rather than for single shop ids, so a
  // purchase that matches no bundle is expected here and shows nothing.
  if (auto bundle = Halloween2021Model::ConfigManager().GetBundleByShopItem(shop.Id()))
    ShowHalloween2021BundleRewards(*bundle);
}

}  // namespace

// ---- help window -------------------------------------------------------------------------------

Halloween2021HelpController* Halloween2021HelpController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Halloween2021HelpController>(kLayout, UIWindowType::PopupTip, {isAuto});
}

void Halloween2021HelpController::PrivateAwake() {
  // Binding has to come first: the button and the animator used below are fields that this call
  // fills.
  _view.FindChildren(transform(), true);
  // The click handler and the routine can run after the window is gone, so they hold this Ref and
  // test it instead of using a raw pointer.
  engine::Ref<Halloween2021HelpController> self(this);
  if (_view.Button)
    _view.Button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  const auto clips = CommonUtils::GetAnimsTime(_view.Animator.Get());
  const auto it = clips.find(Halloween2021Define::ANI_BATTLEPASS_APPEAR);
  // A missing appear clip counts as zero seconds, which makes the window closable at once. Without
  // this fallback the window would depend on an animation its layout may not have. A clip of 0.5
  // seconds blocks taps for that time.
  m_AnimAppearDuration = it != clips.end() ? it->second : 0;
  isCanClose = m_AnimAppearDuration <= 0;
  // The routine takes its Ref and its seconds as parameters and captures nothing. Parameters are
  // copied into the coroutine's frame, while captures would live in the temporary lambda object,
  // which is destroyed before the wait ends.
  if (!isCanClose)
    StartRoutine([](engine::Ref<Halloween2021HelpController> w, float seconds) -> engine::Routine {
      co_await engine::WaitForSeconds{seconds};
      if (w) w->isCanClose = true;
    }(self, m_AnimAppearDuration));
  Halloween2021ActivityBI::ShowHelp();
  AudioManager::PlaySound(Halloween2021Define::SFX_HALLOWEEN_HELP_POP);
}

void Halloween2021HelpController::OnClick() {
  // A tap made too early is dropped, not remembered: the player has to tap again once the appear
  // time has passed.
  if (isCanClose) CloseWindowWithinUIMgr(true, false);
}

// ---- countdown tag -----------------------------------------------------------------------------

Halloween2021FloatingObjectController* Halloween2021FloatingObjectController::Create(engine::GameObject* node,
                                                                                     ClickOpenUI click) {
  auto* tag = MakeUnder<Halloween2021FloatingObjectController>(node, kLayout, "Halloween2021FloatingObject");
  // The click target may be set after Awake has run, because Awake does not read it; only OnClick
  // does. Until then the tag has the default, BattlePass.
  if (tag) tag->SetData(click);
  return tag;
}

void Halloween2021FloatingObjectController::Awake() {
  // The start window lays the tag out in place: binding keeps where it sits
  // (a tag made by Create already sits at its node's origin).
  _view.FindChildren(transform(), false);
  // The tag's button child may come without its button component.
  engine::Button* button = _view.TipButtonButton.Get();
  // An existing button on the node is reused, and one is added only when there is none. If the
  // path is not found either, the tag goes on without a click handler.
  if (!button)
    if (engine::GameObject* tip = gameObject()->Find("Root/BgImage/TipButton"))
      button = tip->GetOrAddComponent<engine::Button>();
  if (button) {
    engine::Ref<Halloween2021FloatingObjectController> self(this);
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
  // Has to follow the binding, since Countdown() returns a text field that FindChildren fills.
  Refresh();
}

engine::Text* Halloween2021FloatingObjectController::Countdown() const { return _view.__QuantityTextTextMesh.Get(); }
std::string Halloween2021FloatingObjectController::BadgeText() const {
  return Halloween2021Model::Instance()->GetStateLastTimeString();
}

void Halloween2021FloatingObjectController::OnClick() {
  // False marks the opening as the player's own tap. With MainUi the tap falls through and does
  // nothing.
  if (_ClickOpenUI == ClickOpenUI::BattlePass) Halloween2021BattlePassMainUIController::Open(false);
}

// ---- wiring ------------------------------------------------------------------------------------

void InstallHalloween2021HubPopups() {
  // Plain assignments, so a repeated install overwrites these slots instead of adding to them. The
  // hub's other slots, such as enterScene and closeSpin, are filled elsewhere and are not touched
  // here.
  auto& hub = Halloween2021HubWindows::Instance();
  hub.openBattlePass = [](bool isAuto) { Halloween2021BattlePassMainUIController::Open(isAuto); };
  hub.openSale = [](bool isAuto) { Halloween2021SaleController::Open(isAuto); };
  hub.openHelp = [](bool isAuto) { Halloween2021HelpController::Open(isAuto); };
  auto& pass = CommonBattlePassWindows::Instance();
  // The pass model and the hub each have their own slot but reach the same window, so a change of
  // window class must be made in both lambdas.
  pass.openMain = [](bool isAuto) { Halloween2021BattlePassMainUIController::Open(isAuto); };
  pass.openGetReward = &OpenPassRewards;
  auto& event = Halloween2021Windows::Instance();
  event.checkCatchUpNotice = [] { Halloween2021Helper::CheckCatchUpNotice(); };
  event.openConfirm = [](const std::string& textKey) {
    NoticeUIData data;
    // The key is translated when the notice opens, not at install, so the text follows the
    // language in use at that moment.
    data.DescString = Localized(textKey);
    data.HasCloseButton = false;
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
  };
  LobbyFeatureChecks::Register(Halloween2021Helper::kCheckName, &Halloween2021Helper::CheckActNotice);
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::Halloween2021,
                                                    &Halloween2021Helper::CreateButton);
  StoreUIModel::Instance()->AddOnGetIPARewardCallback(kBundleRewardsCallback, &DeliveredBundle,
                                                      static_cast<int>(StoreUIModel::ProductType::ActivityToken));
}

void UninstallHalloween2021HubPopups() {
  auto& hub = Halloween2021HubWindows::Instance();
  // Only the three slots filled by this install are emptied; the remaining hub slots keep their
  // values.
  hub.openBattlePass = {};
  hub.openSale = {};
  hub.openHelp = {};
  // Here the whole table is replaced, so pass slots set by other code are cleared as well.
  CommonBattlePassWindows::Instance() = CommonBattlePassWindows{};
  Halloween2021Windows::Instance().checkCatchUpNotice = {};
  Halloween2021Windows::Instance().openConfirm = {};
  LobbyFeatureChecks::Unregister(Halloween2021Helper::kCheckName);
  // Registering an empty creator under the same button type is how the lobby entry is withdrawn.
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::Halloween2021, {});
}

}  // namespace Corvane
