#pragma once
// Parsing of save-map text into the ordered JSON type. It gives the same
// document as Json::parse (members in text order; a repeated name keeps its
// first place and takes the last value) without the cost of growing ordered
// objects one member at a time, which copies every subtree on each growth.
#include <string>
#include <string_view>

#include "storage/StorageBase.h"

namespace CorvaneKit::Storage {

// Parses one JSON value that fills all of `text`. False, with the parser's
// message in `error`, when the text is not JSON; `out` is then null.
bool ParseJson(std::string_view text, Json& out, std::string& error);

}  // namespace CorvaneKit::Storage
