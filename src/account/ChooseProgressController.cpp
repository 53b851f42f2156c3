/*
 * Lets the player choose between the device's save and the server's when the two conflict. SetData
 * turns both save texts into short summaries and ReloadUi writes them into the two panels. A
 * button press then reaches Resolve, which passes the server profile and the choice to
 * StorageManager. The summaries serve display only; the decision works on the profile itself. The
 * static IsOpenWindow tells other code whether the window is up.
 */
#include "account/ChooseProgressController.h"

#include <nlohmann/json.hpp>

#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "sdk/Utils.h"
#include "storage/StorageManager.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(ChooseProgressController);

namespace {

using nlohmann::json;

// The member `key` of `object` as a number, or nothing when it is absent or
// not a number.
std::optional<double> Number(const json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

// Absent or non-numeric members give 0, and fractions are cut, so 12.9 becomes 12. The limits are
// tested before the cast because converting an out-of-range double to int is undefined in C++;
// 3000000000 gives 2147483647.
int Int(const json& object, const char* key) {
  const auto value = Number(object, key);
  if (!value || *value != *value) return 0;
  if (*value > 2147483647.0) return 2147483647;
  if (*value < -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(*value);
}

// A missing member yields a shared null value, so lookups can be chained without checks: the next
// Member or Number on it finds nothing. The result refers into `object`, which must outlive it.
const json& Member(const json& object, const char* key) {
  static const json none;
  if (!object.is_object()) return none;
  auto it = object.find(key);
  return it == object.end() ? none : *it;
}

// The diamond count the save record keeps: a record {"value": n}, or a bare
// number in older saves.
int CookingDiamond(const json& cook) {
  const json& diamond = Member(cook, "cookingDiamond");
  if (diamond.is_number()) return Int(cook, "cookingDiamond");
  return Int(diamond, "value");
}

}  // namespace

ChooseProgressData::ChooseProgressData(std::string text) : json(std::move(text)) {
  // Parses the member, since `text` has been moved from. That member also hides the `json` alias,
  // hence the full type name. The last argument turns exceptions off, so bad text comes back as a
  // discarded value.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Debug::LogWarning("[choose progress] a save summary is not a save map; its panel shows defaults");
    return;
  }
  const nlohmann::json& cook = Member(doc, "StorageCook");
  WorldIndex = Int(cook, "maxWorld");
  Level = Int(cook, "maxLevel");
  const nlohmann::json& merged = Member(cook, "mergedDiamond");
  // Only a boolean true selects the newer count. With mergedDiamond true, cookingDiamond {"value":
  // 250} and diamond 40, the panel shows 250; without the flag it shows 40.
  DiamoNum = merged.is_boolean() && merged.get<bool>() ? CookingDiamond(cook) : Int(cook, "diamond");
  if (auto updated = Number(Member(doc, "StorageCommon"), "updatedAt")) Time = *updated;
}

// Progress1 is the server's panel and Progress2 the device's. Swapping them would make each button
// keep the other save.
ChooseProgressController::Bindings::Bindings() {
  Bind("ChooseProgress/Progress1/Button", ServerButton);
  Bind("ChooseProgress/Progress1/Diamonds/Textcontent/Text", ServerDiamondText);
  Bind("ChooseProgress/Progress1/Level", ServerLevelText);
  Bind("ChooseProgress/Progress1/Time", ServerTimeText);
  Bind("ChooseProgress/Progress2/Button", LocalButton);
  Bind("ChooseProgress/Progress2/Diamonds/Textcontent/Text", LocalDiamondText);
  Bind("ChooseProgress/Progress2/Level", LocalLevelText);
  Bind("ChooseProgress/Progress2/Time", LocalTimeText);
}

bool ChooseProgressController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ChooseProgressController::PrivateAwake() {
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;
  view.FindChildren(gameObject()->transform(), false);
  if (view.LocalButton) view.LocalButton->onClick.Add([this] { OnClickLocalButton(); });
  if (view.ServerButton) view.ServerButton->onClick.Add([this] { OnClickServerButton(); });
  IsOpenWindow = true;
}

void ChooseProgressController::OnCloseWindow(bool) { IsOpenWindow = false; }

// Clears the flag for a window destroyed without being closed; otherwise the lobby would go on
// being told that the choice is open.
void ChooseProgressController::OnDestroy() { IsOpenWindow = false; }

void ChooseProgressController::SetData(const Profile& profile) {
  serverProfile_ = profile;
  // A newly handed profile is a new decision, so the buttons must work again even if an earlier
  // one was settled.
  resolved_ = false;
  if (CorvaneKit::Storage::StorageManager::HasInstance())
    LocalData = ChooseProgressData(CorvaneKit::Storage::StorageManager::Instance()->ToJson());
  ServerData = ChooseProgressData(profile.json());
  ReloadUi();
}

std::string ChooseProgressController::LevelText(int level) {
  // The world name is derived from the level after this substitution, not from the summary's
  // WorldIndex.
  if (level < kFirstShownLevel) level = kFallbackLevel;
  const auto& texts = LocalizationManager::Instance();
  const int world = CommonUtils::GetWorldIdByRoundId(CommonUtils::GetRoundIdByLevelId(level));
  const std::string worldName = texts.GetLocalizedString("&key.UI_world_name") + std::to_string(world);
  // From here each missing piece, whether the config manager, the level's map or its record,
  // shortens the text to the world name alone.
  if (!MapConfigManager::HasInstance()) return worldName;
  const auto& sets = MapConfigManager::Instance()->MapConfigDict();
  auto it = sets.find(CommonUtils::GetMapIdByLevelId(level));
  if (it == sets.end() || !it->second) return worldName;
  auto record = it->second->GetCopyConfig(level);
  if (!record) return worldName;
  return worldName + " " + texts.GetLocalizedString("&key.UI_common_text_LevelLabel") + " " + record->DisplayID();
}

std::string ChooseProgressController::TimeText(double ms) {
  return CorvaneKit::Utils::GetTimeStampDateString(ms, "yyyy-MM-dd HH:mm:ss");
}

void ChooseProgressController::ReloadUi() {
  auto fill = [](const ChooseProgressData& data, LocalizeText* diamonds, LocalizeText* level, LocalizeText* time) {
    if (diamonds) diamonds->SetText(std::to_string(data.DiamoNum));
    if (level) level->SetText(LevelText(data.Level));
    if (time) time->SetText(TimeText(data.Time));
  };
  fill(LocalData, view.LocalDiamondText.Get(), view.LocalLevelText.Get(), view.LocalTimeText.Get());
  fill(ServerData, view.ServerDiamondText.Get(), view.ServerLevelText.Get(), view.ServerTimeText.Get());
}

void ChooseProgressController::OnClickLocalButton() { Resolve(false); }

void ChooseProgressController::OnClickServerButton() { Resolve(true); }

void ChooseProgressController::Resolve(bool useServer) {
  if (resolved_) return;
  using CorvaneKit::Storage::StorageManager;
  // Without a storage manager nothing can be decided, so the window stays open and unresolved.
  if (!StorageManager::HasInstance()) return;
  StorageManager& storage = *StorageManager::Instance();
  // Without a handed profile the manager's open conflict is the one decided.
  const Profile* profile = serverProfile_ ? &*serverProfile_ : nullptr;
  if (!profile && storage.InConflictProfile()) profile = &*storage.InConflictProfile();
  if (!profile) {
    engine::Debug::LogWarning("[choose progress] no server profile to decide on; the window closes");
    resolved_ = true;
    CloseWindowWithinUIMgr(true);
    return;
  }
  // Copied because the pointer may lead into the manager's own open conflict, which the next call
  // settles.
  const Profile chosen = *profile;
  if (!storage.ResolveProfileConfict(chosen, useServer)) {
    // The server's copy could not be read: the device's save is untouched and
    // stays the only choice.
    engine::Debug::LogError("[choose progress] the server copy cannot be taken; the device's save is kept as it is");
    // `resolved_` stays false on this path, so the local button can still settle the conflict.
    if (view.ServerButton) view.ServerButton->gameObject()->SetActive(false);
    return;
  }
  resolved_ = true;
  CloseWindowWithinUIMgr(true);
}

}  // namespace Corvane
