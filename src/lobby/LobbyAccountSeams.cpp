/*
 * Tells whether an account is bound by asking the installed hook, or by a fallback that warns when
 * the hook is empty.
 */
#include "lobby/LobbyAccountSeams.h"

#include <stdexcept>

#include "engine/Seam.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace Corvane {

LobbyAccountHooks& LobbyAccountHooks::Instance() {
  static LobbyAccountHooks hooks;
  return hooks;
}

bool LobbyAccountHooks::HasBindFacebook() {
  // A filled hook has the last word: its false does not fall through to the save record.
  if (const auto& hook = Instance().hasBindFacebook) return hook();
  engine::WarnSeamUnfilled("LobbyAccountHooks.hasBindFacebook", "the save record's Facebook id tells");
  using CorvaneKit::Storage::StorageManager;
  if (!StorageManager::HasInstance()) return false;
  try {
    return !StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCommon>().FacebookId().empty();
  } catch (const std::out_of_range&) {
    // A failed lookup counts as not bound, so callers see no exception.
    return false;
  }
}

bool LobbyAccountHooks::HasBindApple() {
  if (const auto& hook = Instance().hasBindApple) return hook();
  engine::WarnSeamUnfilled("LobbyAccountHooks.hasBindApple", "no Apple account counts as bound");
  return false;
}

}  // namespace Corvane
