/*
 * Builds the code-side text of an enumeration value from its schema name. EnumValueText looks the
 * number up in the descriptor and hands both names to EnumProgramName, which drops the
 * enumeration's own name and recases the rest.
 */
#include "protocol/EnumText.h"

#include <cctype>

#include <google/protobuf/descriptor.h>

namespace CorvaneKit::Network::API::Protocol {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The part of `valueName` after a leading spelling of `enumName`, or all of it.
std::string_view StripEnumPrefix(std::string_view enumName, std::string_view valueName) {
  std::size_t at = 0;
  for (char wanted : enumName) {
    if (wanted == '_') continue;
    while (at < valueName.size() && valueName[at] == '_') ++at;
    // A mismatch at any letter gives back the whole name, not the part after the letters matched
    // so far.
    if (at == valueName.size() || Lower(valueName[at]) != Lower(wanted)) return valueName;
    ++at;
  }
  while (at < valueName.size() && valueName[at] == '_') ++at;
  // For "Type" and "TYPE" nothing would remain, so the full name is kept and becomes "Type".
  return at == valueName.size() ? valueName : valueName.substr(at);
}

}  // namespace

std::string EnumProgramName(std::string_view enumName, std::string_view valueName) {
  std::string_view rest = StripEnumPrefix(enumName, valueName);
  std::string result;
  result.reserve(rest.size());
  bool wordStart = true;
  char previous = '_';
  for (char c : rest) {
    if (c == '_') {
      wordStart = true;
    } else {
      // "3D_MODEL" gives "3DModel": "D" follows a digit, "M" starts a word, the others are
      // lowered.
      result.push_back(wordStart || IsDigit(previous) ? Upper(c) : Lower(c));
      wordStart = false;
    }
    previous = c;
  }
  return result;
}

std::string EnumValueText(const google::protobuf::EnumDescriptor* descriptor, int value) {
  const google::protobuf::EnumValueDescriptor* named =
      descriptor == nullptr ? nullptr : descriptor->FindValueByNumber(value);
  if (named == nullptr) return std::to_string(value);
  return EnumProgramName(descriptor->name(), named->name());
}

}  // namespace CorvaneKit::Network::API::Protocol
