#pragma once
// The configuration step of the loading sequence.
//
// A full run (the first of a process, and the first after the client was
// reset) loads, in this order: the hot-patch list, the game-wide files, the
// config hub's modules, the world file, the NPC file, the map sets of every
// world (clearing, with the current world's other half marked), the window
// conflict rules with the main locale tables, and the gallery's achievement
// table. Every other run loads the map sets again without clearing. Each run
// ends by asking for a remote fetch.
//
// Steps that belong to other parts of the game (hot patches, the config hub,
// the locale tables) are hooks; an unset hook logs one warning when its turn
// comes. A file that is missing or malformed is reported and skipped: the
// step always ends, and the game goes on with what loaded. A shipped file
// that does not parse or holds a value of the wrong type is also a built-in
// fault (see `ConfigText.h`), which the boot hears and stops on; the first
// run also checks that the current world's map files read on first use parse.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/Routine.h"

namespace Corvane {

class ConfigLoader {
 public:
  struct Hooks {
    std::function<void()> hotPatchList;  // the hot-patch list, first in a full run
    std::function<void()> configHub;     // the config hub's ad and level modules and the hub
    std::function<void()> localeTables;  // the main locale tables, after the conflict rules
    // Texts loaded by the locale step, for the boot line.
    std::function<std::size_t()> textCount;
  };
  static Hooks& GetHooks();

  // The groups of a full run, in their order, as they finish.
  enum class StepName { HotPatches, GameTables, GameFiles, ConfigHub, World, NPC, Maps, Conflict, Gallery };
  using StepListener = std::function<void(StepName)>;

  // One configuration step: a full run when `fullRun` says so, else when no
  // run was made in this process yet. `onStep` hears each group of a full run
  // finish (the loading bar counts them).
  static void Load(int currentWorldId, const StepListener& onStep = {}, std::optional<bool> fullRun = std::nullopt);
  static bool HasLoadedOnce();
  // The map sets alone, spread over frames (MapConfigManager::E_InitConfigs),
  // for a host's routine; it ends when the last world is loaded.
  static engine::Routine E_ReadMapJson(int worldId, bool clearAll);

  // How many configuration tables are loaded right now (lists present in the
  // managers, map sets included), and how many texts the locale step gave
  // (nothing while the locale step is not hooked).
  static std::size_t LoadedTableCount();
  static std::optional<std::size_t> LoadedTextCount();
};

}  // namespace Corvane
