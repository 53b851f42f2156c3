#pragma once
// The order of a map field's entries as the message's wire bytes list them.
// A parsed map keeps no order; where the sender's order matters, the bytes
// the message was parsed from still hold it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneKit::Network::API::Protocol {

// The keys of the map field `fieldNumber` (string keys) of the message whose
// wire bytes are `messageBytes`, in the order of their first entry, each once.
// The entries are read as the parser reads them: an entry is a length-delimited
// record of that field; in it the key is field 1 (the last one wins, a missing
// one is the empty text) and anything else is skipped; an occurrence of the
// field with another wire type is no entry. So the keys are exactly the map's,
// and a key sent twice stands where it came first (its value is the map's,
// the later one). Nothing for bytes that are not a well-formed message.
std::optional<std::vector<std::string>> MapKeysInWireOrder(std::string_view messageBytes, int fieldNumber);

}  // namespace CorvaneKit::Network::API::Protocol
