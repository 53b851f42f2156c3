#pragma once
// The resource lookup of Resources::Locate in the built-in root alone, for
// what ships with the game and no download may replace (the loading-screen
// texts, the languages' fonts). Same paths, extensions and safety rule.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::filesystem::path> LocateBuiltIn(std::string_view path);
// The text read afresh; not kept in the resource cache, whose entries may be
// downloaded copies of the same path.
std::optional<std::string> LoadBuiltInText(std::string_view path);

}  // namespace engine
