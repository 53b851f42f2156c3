/*
 * Runs two main-screen buttons, one opening the gallery and one opening the card-draw panel, each
 * with a reminder mark. Start wires the click, looks up the mark and may launch a tutorial that
 * ends in the same click handler. The gallery button recomputes its mark when gallery events
 * arrive, while the draw button polls the coin balance on every Update. Callbacks hold an
 * engine::Ref and test it before use, because the icon may be gone when they fire. Draw buttons
 * also enter a shared list from Start until OnDestroy.
 */
#include "gallery/icons/GalleryMainUIIcons.h"

#include <algorithm>
#include <functional>

#include "analytics/RMBI.h"
#include "app/CommonUtilsUiRoot.h"
#include "config/WorldConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/WorldGuideData.h"
#include "economy/currency/CoinModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/GalleryUiParts.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"

namespace Corvane {

using G = Config::Gallery::GalleryType;
using K = Config::Gallery::GalleryCardType;
using ST = Config::Gallery::GalleryShopType;

namespace {
// Holds raw pointers, so each icon has to take itself out before it dies. The function-local
// static is built on first use, whatever the initialization order of other files.
std::vector<GalleryLotteryMainUIIconController*>& LiveIcons() {
  static std::vector<GalleryLotteryMainUIIconController*> icons;
  return icons;
}
constexpr const char* kReminder = "Reminder";
// Calls SetActive only on a real change, which matters because the draw button comes here every
// frame. A null mark is ignored.
void ShowReminder(engine::GameObject* reminder, bool shown) {
  if (reminder && reminder->ActiveSelf() != shown) reminder->SetActive(shown);
}
bool ReminderShown(const engine::GameObject* reminder) { return reminder && reminder->ActiveSelf(); }
// The button on the icon's own object, wired to `action`.
engine::Button* WireButton(engine::GameObject* icon, std::function<void()> action) {
  // An icon without a Button component gets no listener, and the caller receives null.
  auto* button = icon->GetComponent<engine::Button>();
  if (button) CommonUtils::AddClickListener(button, std::move(action));
  return button;
}
// Tells whether the main-screen guide counts as closed. When the storage lookup throws
// out_of_range the answer is true, so Start skips the lobby guide and goes on to the other guides.
bool CloseMainUIGuide() {
  try {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().CloseMainUIGuide();
  } catch (const std::out_of_range&) {
    return true;
  }
}
}  // namespace

// ---- the gallery button ----

engine::GameObject* GalleryMainUIIconController::Reminder() {
  // Searches again as long as the reference is empty, so a mark that was not found in Start can
  // still be picked up later.
  if (!_reminder.Get()) _reminder = GalleryUi::Child(transform(), kReminder);
  return _reminder.Get();
}

void GalleryMainUIIconController::Start() {
  engine::Ref<GalleryMainUIIconController> self(this);
  _btn = WireButton(gameObject(), [self] {
    if (auto* icon = self.Get()) icon->OnClickGalleryBtn();
  });
  _reminder = GalleryUi::Child(transform(), kReminder);
  // The events below report only later changes, so the first state has to be computed here.
  RefreshGalleryRedPoint();
  auto* bus = EventDispatcher::Instance();
  // Each token is stored with its event name, because removal in OnDestroy needs both.
  for (const char* name : {GalleryEventNames::kGetNewCard, GalleryEventNames::kCardVisited, GalleryEventNames::kGetRewards})
    tokens_.emplace_back(name, bus->AddEventListener(name, [self](BaseEvent&) {
      if (auto* icon = self.Get()) icon->RefreshGalleryRedPoint();
    }));
  tokens_.emplace_back(GalleryEventNames::kAchievementClosed,
                       bus->AddEventListener(GalleryEventNames::kAchievementClosed, [self](BaseEvent&) {
                         if (auto* icon = self.Get()) icon->AchievementClosed();
                       }));
  // The lobby guide goes first; the return keeps the other icon guides from starting alongside it.
  if (!WorldGuideManager::Instance()->IsFinished(kLobbyGuideStep) && !CloseMainUIGuide()) {
    StartRoutine(StartGuideMainUILeftBottom());
    return;
  }
  // The lottery guide's first step, or else the bell album's; each checks whether it applies.
  GalleryGuides::Get().StartGuiderOnMainUIIcon(*this, gameObject(), [self] {
    if (auto* icon = self.Get()) icon->OnClickGalleryBtn();
  });
}

void GalleryMainUIIconController::OnDestroy() {
  if (!EventDispatcher::HasInstance()) return;
  for (auto& [name, token] : tokens_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  tokens_.clear();
}

// Looks for one reason to show the mark and stops asking once it has it: first the rooms of every
// world, then the checks not tied to a restaurant.
void GalleryMainUIIconController::RefreshGalleryRedPoint() {
  GalleryModelManager* m = GalleryModelManager::Instance();
  bool shown = false;
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    // The break further down leaves only the restaurant loop, so this test skips the remaining
    // worlds after a hit.
    if (!world || shown) continue;
    for (const auto& r : world->Restaurants) {
      if (!r || !r->StaticData) continue;
      const int room = r->StaticData->MapRoom();
      if (m->IsHaveCanClaimReward(G::RESTAURANT, room, K::FOOD) || m->IsHaveCanClaimReward(G::RESTAURANT, room, K::MENU) ||
          m->IsHaveCanClaimReward(G::ACHIEVEMENT, room, K::ACHIEVEMENT)) {
        shown = true;
        break;
      }
    }
  }
  // Achievements are asked about once more with -1 as the room, outside the restaurant loop. The
  // || chain ends at the first true answer.
  if (!shown)
    shown = m->IsHaveCanClaimReward(G::ACHIEVEMENT, -1, K::ACHIEVEMENT) || m->HasAnyAvailablePuzzleReward() ||
            m->HasAnyNewCard() || m->HasAnyNewActivityCard();
  ShowReminder(Reminder(), shown);
}

void GalleryMainUIIconController::AchievementClosed() {
  engine::Ref<GalleryMainUIIconController> self(this);
  GalleryGuides::Get().StartGuiderAchievementClickGalleryIcon(*this, gameObject(), [self] {
    if (auto* icon = self.Get()) icon->OnClickGalleryBtn();
  });
}

void GalleryMainUIIconController::OnClickGalleryBtn() {
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_ALBUM_OPEN, "lobby");
  UIManager::Instance()->OpenWindow("Gallery/GalleryUI", UIWindowType::Normal);
}

engine::Routine GalleryMainUIIconController::StartGuideMainUILeftBottom() {
  // The step is claimed before the wait, so it is already current during the 0.8 seconds before
  // the guide appears.
  WorldGuideManager::Instance()->CurrentStep = kLobbyGuideStep;
  co_await engine::WaitForSeconds{0.8};
  WorldGuideData data;
  data.step = kLobbyGuideStep;
  data.isSave = true;
  data.tutorialId = 20007;
  data.target = gameObject();
  data.callbackInside = [] {};
  data.radiusScale = 1.8f;
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

// ---- the draw-card button ----

engine::GameObject* GalleryLotteryMainUIIconController::Reminder() {
  if (!_reminder.Get()) _reminder = GalleryUi::Child(transform(), kReminder);
  return _reminder.Get();
}

void GalleryLotteryMainUIIconController::Start() {
  LiveIcons().push_back(this);
  engine::Ref<GalleryLotteryMainUIIconController> self(this);
  _btn = WireButton(gameObject(), [self] {
    if (auto* icon = self.Get()) icon->OnClickGalleryBtn();
  });
  _reminder = GalleryUi::Child(transform(), kReminder);
  GalleryGuides::Get().StartGuiderOnBingoMainUIIcon(*this, gameObject(), [self] {
    if (auto* icon = self.Get()) icon->OnClickGalleryBtn();
  });
}

// This icon listens to no coin event, so polling is what keeps its mark current.
void GalleryLotteryMainUIIconController::Update() { RefreshRemind(); }

// Walks the shop rows and turns the mark on at the first price the coins cover. With 80 coins, a
// guide pack at 100 and the row's own pack at 60, the second check shows it.
void GalleryLotteryMainUIIconController::RefreshRemind() {
  GalleryConfigManager* configs = GalleryConfigManager::Instance();
  const int coins = CoinModel::Instance()->CoinNumber();
  const auto& rows = configs->BagShopConfigs;
  for (const auto& row : rows) {
    if (!row) continue;
    switch (row->GalleryShopType()) {
      case ST::CardBag: {
        // This lookup takes no row id, unlike the one below. The break after it leaves the switch,
        // not the loop, so the next row is still tried.
        auto guide = GalleryModelManager::Instance()->GetCardBagConfig();
        if (!guide) break;
        if (coins >= guide->ItemPrice()) {
          ShowReminder(Reminder(), true);
          return;
        }
        auto pack = configs->GetCardBagConfig(row->IdNum());
        if (pack && coins >= pack->ItemPrice()) {
          ShowReminder(Reminder(), true);
          return;
        }
        break;
      }
      case ST::RotaryTable: {
        auto wheel = configs->GetRotaryTableConfig(row->IdNum());
        // Having exactly the price is enough: 50 coins cover a price of 50.
        if (wheel && coins >= wheel->ItemPrice()) {
          ShowReminder(Reminder(), true);
          return;
        }
        break;
      }
      default:
        ShowReminder(Reminder(), false);
        break;
    }
  }
  // With no rows the loop body never runs, so the mark is hidden here.
  if (rows.empty()) ShowReminder(Reminder(), false);
}

// Reads the stored reference without searching, so it answers false until the mark has been found.
bool GalleryLotteryMainUIIconController::IsRemind() const { return ReminderShown(_reminder.Get()); }

void GalleryLotteryMainUIIconController::OnClickGalleryBtn() {
  GalleryModelManager* m = GalleryModelManager::Instance();
  // Reset before the panel opens, so no value from an earlier visit remains in the shared model.
  m->biGalleryType = -1;
  m->biGalleryPuzzleType = -1;
  m->biGalleryMapRoom = -1;
  GalleryUtils::OpengGalleryFunctionListPanel(-1, ClientMgr::Instance()->CurrWorldId, true);
}

// Does nothing if Start never ran; otherwise it keeps Live from returning a destroyed icon.
void GalleryLotteryMainUIIconController::OnDestroy() { std::erase(LiveIcons(), this); }

// Returns the most recently started icon still alive, or null when there is none.
GalleryLotteryMainUIIconController* GalleryLotteryMainUIIconController::Live() {
  auto& icons = LiveIcons();
  return icons.empty() ? nullptr : icons.back();
}

}  // namespace Corvane
