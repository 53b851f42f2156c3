#pragma once
// Text form of protocol enumeration values (headers, analytics texts, logs).

#include <string>
#include <string_view>
#include <type_traits>

#include <google/protobuf/generated_enum_reflection.h>

namespace CorvaneKit::Network::API::Protocol {

// The code-side name of a schema value name of the enumeration `enumName`:
// 1. a beginning that spells the enumeration's name (letters compared ignoring
//    case and underscores) is dropped with the underscores after it, unless
//    nothing would remain;
// 2. the rest is split at underscores; each word keeps its first letter upper
//    case and lowers the others, except that a letter right after a digit is
//    upper case; the words are joined.
// ("PlayerType", "PLAYER_TYPE_GUEST") gives "Guest", ("Platform", "PLATFORM_WP8")
// "Wp8", ("ErrorCode", "TOKEN_EXPIRE_ERROR") "TokenExpireError".
std::string EnumProgramName(std::string_view enumName, std::string_view valueName);

// The text form of `value`: the program name of the value with that number, or
// the number in decimal when the enumeration declares none (or is null).
std::string EnumValueText(const google::protobuf::EnumDescriptor* descriptor, int value);

template <typename E>
  requires std::is_enum_v<E> && google::protobuf::is_proto_enum<E>::value
std::string EnumValueText(E value) {
  return EnumValueText(google::protobuf::GetEnumDescriptor<E>(), static_cast<int>(value));
}

}  // namespace CorvaneKit::Network::API::Protocol
