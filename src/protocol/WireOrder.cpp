/*
 * Walks raw message bytes with protobuf's own stream reader to list a map field's keys. The outer
 * loop passes over top-level fields and hands each matching record to ReadEntryKey under a length
 * limit, both advancing the same stream. Malformed input ends the whole scan without a partial
 * list.
 */
#include "protocol/WireOrder.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

namespace CorvaneKit::Network::API::Protocol {
namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::internal::WireFormatLite;

// The key of one entry record (the input limited to it); false when malformed.
bool ReadEntryKey(CodedInputStream& input, std::string& key) {
  // The caller reuses one string for every entry; without the clear, an entry lacking a key would
  // take the previous entry's.
  key.clear();
  while (true) {
    const std::uint32_t tag = input.ReadTag();
    if (tag == 0) return input.BytesUntilLimit() == 0;  // the record's end, not a zero tag or a cut
    if (WireFormatLite::GetTagFieldNumber(tag) == 1 &&
        WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
      if (!WireFormatLite::ReadString(&input, &key)) return false;
    } else if (WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_END_GROUP ||
               !WireFormatLite::SkipField(&input, tag)) {
      return false;
    }
  }
}

}  // namespace

std::optional<std::vector<std::string>> MapKeysInWireOrder(std::string_view messageBytes, int fieldNumber) {
  // The stream takes its size as an int, so a larger size would not survive the cast below.
  if (messageBytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  CodedInputStream input(reinterpret_cast<const std::uint8_t*>(messageBytes.data()),
                         static_cast<int>(messageBytes.size()));
  std::vector<std::string> keys;
  std::set<std::string, std::less<>> seen;
  std::string key;
  while (true) {
    const std::uint32_t tag = input.ReadTag();
    if (tag == 0) {
      // A zero tag before the last byte is bad input, not the end.
      if (input.CurrentPosition() != static_cast<int>(messageBytes.size())) return std::nullopt;
      break;
    }
    if (WireFormatLite::GetTagFieldNumber(tag) == fieldNumber &&
        WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
      std::uint32_t length = 0;
      if (!input.ReadVarint32(&length) || length > static_cast<std::uint32_t>(INT_MAX)) return std::nullopt;
      // With fieldNumber 1, the bytes 0A 03 0A 01 61 give length 3, and the limited read then
      // yields the key "a".
      const CodedInputStream::Limit limit = input.PushLimit(static_cast<int>(length));
      // The limit stops at the end of the bytes: a shorter one means the record is cut.
      if (input.BytesUntilLimit() != static_cast<int>(length)) return std::nullopt;
      if (!ReadEntryKey(input, key) || input.BytesUntilLimit() != 0) return std::nullopt;
      // Restores the outer limit; otherwise the next ReadTag would report an end at this entry's
      // last byte.
      input.PopLimit(limit);
      // Keys b, a, b come out as b, a.
      if (seen.insert(key).second) keys.push_back(key);
    } else if (WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_END_GROUP ||
               !WireFormatLite::SkipField(&input, tag)) {
      return std::nullopt;
    }
  }
  return keys;
}

}  // namespace CorvaneKit::Network::API::Protocol
