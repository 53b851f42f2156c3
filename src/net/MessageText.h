#pragma once
// The text form of a protocol message in log lines: one fixed sentence for
// every message, full or empty, so that no reply's contents (a token, a
// player's details) ever reach a log. Error codes go into log lines through
// EnumValueText (protocol/EnumText.h), never the schema's value names.
#include <string>

namespace google::protobuf {
class Message;
}

namespace CorvaneKit::Network::API {

inline constexpr const char* kMessageTextForm = "Diagnostic text formatting is not supported on this device.";

// kMessageTextForm, whatever the message holds.
inline std::string MessageText(const google::protobuf::Message&) { return kMessageTextForm; }

}  // namespace CorvaneKit::Network::API
