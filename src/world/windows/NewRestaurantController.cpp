/*
 * Announces an unlocked map, pays its bonus on closing and then lets a chain of follow-up work
 * continue. The follow-up comes in as an opening argument and the map id through SetData, where
 * ReloadUi finds the map's row and keeps it in wmc. OnBtnClose pays from that same row, sets a
 * flag in the save and closes after a tween. Destroying the window starts the follow-up on the UI
 * root; when the window cannot open, Open starts it directly.
 */
#include "world/windows/NewRestaurantController.h"

#include <charconv>
#include <utility>

#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"
#include "world/windows/NewRestaurantSeams.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::NewRestaurantController, NewRestaurantController);

namespace Corvane {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;
constexpr int kTimedRewardType = 4;  // an amount of seconds, shown in minutes

// The position of the first reward row with the id, -1 when none.
int RewardIndexOfId(int id) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows) return -1;
  // Empty rows are skipped but still counted, so the result is a true table position: for ids 10,
  // 20, 30 the id 30 gives 2.
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i] && (*rows)[i]->Id() == id) return static_cast<int>(i);
  return -1;
}

// Accepts any number, including the -1 that RewardIndexOfId returns, so the two calls can be
// chained. The result can also be null for an empty row inside the range.
std::shared_ptr<Config::RewardsConfig> RewardRowAt(int index) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return nullptr;
  return (*rows)[static_cast<size_t>(index)];
}

// Prefers the row of the loaded world model and falls back to the table when there is no model or
// it has no static data. The result may be null.
std::shared_ptr<Config::WorldConfig> CurrentWorldRow() {
  if (auto model = ClientMgr::Instance()->WorldModel(); model && model->StaticData) return model->StaticData;
  return WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
}

// Runs the follow-up with the function kept alive for as long as it runs
// (a coroutine lambda keeps its captures in the function object).
engine::Routine RunOwned(NewRestaurantController::NextCheck next) { co_await next(); }

// The UI root runs the routine because the window that hands it over is being destroyed or was
// never opened. An empty follow-up is accepted and ignored.
void StartOnUiRoot(NewRestaurantController::NextCheck next) {
  if (!next) return;
  if (!UIRoot::HasInstance()) {
    engine::Debug::LogWarning("[NewRestaurant] no UI root to run the follow-up on; it is dropped");
    return;
  }
  UIRoot::Instance()->StartRoutine(RunOwned(std::move(next)));
}

void SetShown(engine::Transform* t, bool shown) {
  if (t && t->gameObject()->ActiveSelf() != shown) t->gameObject()->SetActive(shown);
}

}  // namespace

NewRestaurantController::Bindings::Bindings() {
  Bind("NewRestaurant", NewRestaurant);
  Bind("NewRestaurant/MapImage", MapImage);
  Bind("NewRestaurant/UnlockText", UnlockText);
  Bind("NewRestaurant/BonusLayout/Bonus", Bonus);
  Bind("NewRestaurant/BonusLayout/Button/Button", CloseButton);
  Bind("NewRestaurant/BonusLayout/Button/Button2", ShareButton);
}

bool NewRestaurantController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

NewRestaurantController* NewRestaurantController::Open(int mapID, NextCheck next) {
  // The argument holds a copy of next, so the original is still there to be moved in the failure
  // branch. Its type is exactly NextCheck, which the cast in OnOpenWindow requires.
  auto* window = UIManager::Instance()->OpenWindow<NewRestaurantController>(kPath, UIWindowType::PopupTip,
                                                                            {std::any(next)});
  if (!window) {
    // The chain the opener handed over goes on without the window.
    StartOnUiRoot(std::move(next));
    return nullptr;
  }
  // Until this call the window has no map row to show or to pay from.
  window->SetData(mapID);
  return window;
}

void NewRestaurantController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), true);
  mAniNode = view.NewRestaurant;
  newMapImage = view.MapImage;
  UnlockTextTr = view.UnlockText;
  BonusTr = view.Bonus;
  if (view.CloseButton) view.CloseButton->onClick.Add([this] { OnBtnClose(); });
  if (view.ShareButton) view.ShareButton->onClick.Add([this] { OnBtnShare(); });
}

void NewRestaurantController::OnOpenWindow(const Args& objs) {
  closing_ = false;
  // An opening without arguments leaves the stored follow-up as it is; only a first argument
  // replaces or clears it.
  if (!objs.empty()) {
    const std::any& first = objs.front();
    // The pointer form of any_cast returns null for another type instead of throwing.
    if (const auto* next = std::any_cast<NextCheck>(&first)) {
      NextCheckIEnumerator = *next;
    } else {
      // An any without a value is a valid way to say that there is no follow-up, so only a value
      // of a wrong type is logged.
      if (first.has_value())
        engine::Debug::LogError("[NewRestaurant] the first opening argument is not a follow-up routine; none kept");
      NextCheckIEnumerator = nullptr;
    }
  }
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
}

void NewRestaurantController::SetData(int mapID) {
  // Stored first, because both ReloadUi and the event read it.
  MapID = mapID;
  ReloadUi();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_UNLOCK_MAP_POP, std::to_string(MapID));
}

void NewRestaurantController::ReloadUi() {
  // Cleared before the search, so that a failed lookup cannot leave an earlier map's row for
  // OnBtnClose to pay from.
  wmc = nullptr;
  const int worldId = ClientMgr::Instance()->CurrWorldId;
  if (auto world = CurrentWorldRow()) {
    for (const auto& row : world->MapConfigs)
      if (row && row->MapId() == MapID) {
        wmc = row;
        break;
      }
  }
  // Without a row the window still opens with its plain text. Closing it then pays no bonus but
  // still sets the save flag.
  if (!wmc) {
    engine::Debug::LogError("[NewRestaurant] map " + std::to_string(MapID) + " is not a map of world " +
                            std::to_string(worldId) + "; the unlock text shows");
    SetShown(UnlockTextTr.Get(), true);
    SetShown(BonusTr.Get(), false);
    return;
  }

  // An empty name keeps the picture that the layout came with. For world 2 the atlas path below is
  // "World2FgAtlas/World2FgAtlas".
  if (!wmc->MapUnlockImage().empty()) {
    const std::string atlas =
        "World" + std::to_string(worldId) + "FgAtlas/World" + std::to_string(worldId) + "FgAtlas";
    AtlasUtils::SetAtlas(newMapImage.Get(), atlas, wmc->MapUnlockImage());
  }

  // The unlock text and the bonus cells exclude each other: a map without a bonus list shows the
  // text, one with a list shows the cells.
  const auto& types = wmc->UnlockBonusType();
  if (!types) {
    SetShown(UnlockTextTr.Get(), true);
    SetShown(BonusTr.Get(), false);
    return;
  }
  SetShown(UnlockTextTr.Get(), false);
  SetShown(BonusTr.Get(), true);
  // Tested only now because SetShown accepts null, while the lookups below do not.
  if (!BonusTr) return;

  const auto& amounts = wmc->UnlockBonusAmount();
  // Types and amounts are parallel lists joined by n, and cell names count from 1: the bonus at n
  // = 0 goes to "1/Icon" and "1/Number".
  for (size_t n = 0; n < types->size(); ++n) {
    const std::string cell = std::to_string(n + 1);
    engine::Transform* icon = BonusTr->Find(cell + "/Icon");
    engine::Transform* number = BonusTr->Find(cell + "/Number");
    // A cell with just one of its two children is still used; the other half is skipped where it
    // would be written.
    if (!icon && !number) {
      engine::Debug::LogWarning("[NewRestaurant] no bonus cell " + cell + " for bonus " +
                                std::to_string((*types)[n]) + " of map " + std::to_string(MapID));
      continue;
    }
    auto row = RewardRowAt(RewardIndexOfId((*types)[n]));
    if (!row) {
      engine::Debug::LogError("[NewRestaurant] bonus " + std::to_string((*types)[n]) + " of map " +
                              std::to_string(MapID) + " is not a reward id; its cell stays empty");
      continue;
    }
    // The amount list may be absent or shorter than the type list, so its length is checked before
    // each access.
    if (!amounts || n >= amounts->size()) {
      engine::Debug::LogError("[NewRestaurant] bonus " + cell + " of map " + std::to_string(MapID) +
                              " has no amount; its cell stays empty");
      continue;
    }
    const int amount = (*amounts)[n];
    if (icon)
      AtlasUtils::SetAtlas(icon->gameObject()->GetComponent<engine::Image>(), CommonUtils::GetRewardSpriteAtlasname(),
                           row->Image());
    // Timed rewards show whole minutes, rounded down by the integer division: 1800 seconds give 30
    // and 90 give 1, each followed by the localized unit.
    if (number)
      if (auto* text = number->gameObject()->GetComponent<engine::Text>())
        text->SetText(row->Type() == kTimedRewardType
                          ? std::to_string(amount / 60) +
                                LocalizationManager::Instance().GetLocalizedString("&key.UI_common_time_m")
                          : std::to_string(amount));
  }
  // Cells beyond the bonus list stay hidden.
  for (int i = 0; i < BonusTr->ChildCount(); ++i) {
    engine::Transform* cell = BonusTr->GetChild(i);
    const std::string& name = cell->gameObject()->Name();
    size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be a number: "12" counts, while "2b" stops early and "Icon" or an
    // empty name gives an error. Other children therefore keep their state.
    if (error != std::errc() || end != name.data() + name.size()) continue;  // not a numbered cell
    // With 3 bonuses the cells 1 to 3 are shown, and 0 or 4 hidden.
    SetShown(cell, index >= 1 && index <= types->size());
  }
}

// Does not touch closing_ and leaves the window open, so the player can share and still collect
// the bonus afterwards.
void NewRestaurantController::OnBtnShare() {
  AudioManager::PlaySound("sfx_button_s");
  NewRestaurantServices::Share().ShareRestaurant(MapID);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_UNLOCK_MAP_SHARE, std::to_string(MapID));
}

void NewRestaurantController::OnBtnClose() {
  // One close per announcement: a second tap during the close tween would hand out the bonus again.
  if (closing_) return;
  closing_ = true;
  AudioManager::PlaySound("sfx_button_s");
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_UNLOCK_MAP_OK, std::to_string(MapID));
  // The room comes from the map's row, so this event is sent only when ReloadUi found one.
  if (wmc) RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_UNLOCK_MAP, std::to_string(wmc->MapRoom()));

  if (wmc && wmc->UnlockBonusType()) {
    const auto& types = *wmc->UnlockBonusType();
    const auto& amounts = wmc->UnlockBonusAmount();
    std::map<int, int> rewards;
    for (size_t n = 0; n < types.size(); ++n) {
      // The map row lists reward ids, but the payout is keyed by table position, so each id is
      // translated first. An id without a row is left out and the others are still paid.
      const int index = RewardIndexOfId(types[n]);
      if (index < 0) continue;
      if (!amounts || n >= amounts->size()) {
        engine::Debug::LogError("[NewRestaurant] bonus " + std::to_string(types[n]) + " of map " +
                                std::to_string(MapID) + " has no amount; left out");
        continue;
      }
      rewards[index] = (*amounts)[n];  // a repeated id keeps its last amount
    }
    if (!rewards.empty()) {
      const RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_UNLOCK_MAP);
      // The direct payout runs only when this returns false, so the bonus is not given on both
      // paths. There, amounts of 0 or less are skipped before the cast to unsigned, where a
      // negative one would turn into a huge number.
      if (!NewRestaurantServices::Coupon().OpenCoupon(rewards, reason, "&key.UI_title_take_reward",
                                                      "&key.UI_take_your_reward_text")) {
        // Without the coupon window the bonus is still the player's: the flag
        // below keeps this window from coming back to offer it.
        for (const auto& [index, amount] : rewards)
          if (amount > 0) CommonUtils::AddReward(index, static_cast<uint32_t>(amount), reason);
      }
    }
  }

  // The flag is keyed by the world id as text, not by the map, and is set even when there was no
  // bonus to pay. It is written before the tween, so it does not depend on the animation
  // finishing.
  if (auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>())
    cook->NewWorldBounds.Set(std::to_string(ClientMgr::Instance()->CurrWorldId), true);
  else
    engine::Debug::LogError("[NewRestaurant] no progress save; the new-restaurant bonus flag is not kept");

  // The tween calls back later, so the callback checks through a Ref that the window still exists.
  engine::Ref<NewRestaurantController> self = this;
  auto close = [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, true);
  };
  // Without a panel to animate the window closes at once.
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
}

void NewRestaurantController::ExecuteNextCheck() {
  // The exchange empties the field before the routine starts, so a repeated call finds nothing and
  // the follow-up starts at most once.
  StartOnUiRoot(std::exchange(NextCheckIEnumerator, nullptr));
}

// Tied to destruction instead of the close button, so the chain also continues when something else
// destroys the window.
void NewRestaurantController::OnDestroy() { ExecuteNextCheck(); }

}  // namespace Corvane
