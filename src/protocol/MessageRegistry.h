#pragma once
// Finds every message type of the protocol by its bare type name, its class
// name in the protocol namespace, and parses message bytes by that name. The
// bare name is the one every name used outside the process takes (endpoints,
// replies, pushes, analytics payload types, log lines); it is also the full
// schema name of every file but rm9_bi.proto, the one with a package.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace CorvaneKit::Network::API::Protocol {

// Built once from the descriptors of every linked schema file. A top-level type
// is keyed by its bare name ("CLogin", "BiEventRM9"), a nested one by its dotted
// name inside the file ("SLogin.Region"); map entry types are not messages of
// their own and are left out.
class MessageRegistry {
 public:
  static const MessageRegistry& Instance();

  // The type's default instance, or nullptr when no type has that name.
  const google::protobuf::Message* FindPrototype(std::string_view bareName) const;
  // A new message parsed from proto3 wire bytes; nullptr with a reason in
  // `error` (when given) for an unknown name or malformed bytes.
  std::unique_ptr<google::protobuf::Message> Parse(std::string_view bareName, std::string_view bytes,
                                                   std::string* error) const;

  std::vector<std::string> Names() const;  // sorted
  const std::vector<std::string>& Files() const { return files; }
  // Problems found while building: a schema file missing from the pool, or a
  // name that two types share (the first one keeps it).
  const std::vector<std::string>& Problems() const { return problems; }

 private:
  MessageRegistry();
  void Add(const google::protobuf::Descriptor* descriptor);

  std::map<std::string, const google::protobuf::Message*, std::less<>> prototypes;
  std::vector<std::string> files;
  std::vector<std::string> problems;
};

const google::protobuf::Message* FindPrototype(std::string_view bareName);
std::unique_ptr<google::protobuf::Message> Parse(std::string_view bareName, std::string_view bytes,
                                                 std::string* error);

// The full schema name without its file's package: "CLogin", "SLogin.Region",
// "BiEventRM9" (not "rm9_bi.BiEventRM9").
std::string BareName(const google::protobuf::Descriptor& descriptor);

// "CLogin" gives "SLogin"; a name that is not a request ("C" and a stem) gives "".
std::string ReplyNameFor(std::string_view requestName);
// True when the names pair as "C<Name>" and "S<Name>" with a non-empty stem.
bool IsRequestReplyPair(std::string_view requestName, std::string_view replyName);

}  // namespace CorvaneKit::Network::API::Protocol
