#pragma once
// The common recipe of every configuration loader: load a file's text from
// the resources, pass it through the remote override gate under the file's
// key, and parse the text that comes back as one JSON object of named tables.
//
// A missing or empty resource logs the loader's message and gives nothing.
// A remote text that is not valid JSON is reported under its key and the
// local text is parsed instead; a local text that is not valid JSON is
// reported under its path and gives nothing, so the loader keeps its tables.
#include <optional>
#include <string>
#include <string_view>

#include "config/ConfigRecord.h"

namespace Corvane::Config {

// The text of a resource; nothing when it is missing or empty.
std::optional<std::string> LoadConfigResource(std::string_view path);

// What a file's text must parse to: one object of named tables, or a bare
// array of records (the locale tables).
enum class JsonShape { Object, Array };

// Override and parse. An empty key skips the override.
std::optional<Json> ParseConfigText(const std::string& key, const std::string& localText, std::string_view source,
                                    JsonShape shape = JsonShape::Object);

// Both steps; `errorMessage` is logged when the resource is missing or empty.
std::optional<Json> LoadConfigFile(std::string_view path, const std::string& key, std::string_view errorMessage,
                                   JsonShape shape = JsonShape::Object);

}  // namespace Corvane::Config
