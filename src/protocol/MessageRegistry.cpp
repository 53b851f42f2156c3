/*
 * Indexes the generated protobuf classes by bare name and parses bytes into them. The build's file
 * list is included twice, first to declare the descriptor tables and then to fill kLinkedFiles.
 * The constructor looks each listed file up in the generated pool and lets Add register its types
 * recursively; failures are collected in `problems` and do not stop the build-up. After that the
 * registry is only read, and the free functions go through its single instance.
 */
#include "protocol/MessageRegistry.h"

#include <climits>
#include <cstddef>
#include <utility>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/generated_message_reflection.h>
#include <google/protobuf/message.h>

// ProtocolFiles.inc is written by the build from the schema files in this folder:
// one PROTOCOL_FILE(file name, descriptor table) line per file.
#define PROTOCOL_FILE(file, table) extern const ::google::protobuf::internal::DescriptorTable table;
#include "ProtocolFiles.inc"
#undef PROTOCOL_FILE

namespace CorvaneKit::Network::API::Protocol {
namespace {

struct LinkedFile {
  const char* name;
  // Only the address matters, as the reference that pulls the object in; the constructor uses just
  // the name.
  const void* table;
};

// Referencing each file's descriptor table keeps its object linked in (also from
// a static library), so that its descriptors are registered in the generated pool.
[[gnu::used]] const LinkedFile kLinkedFiles[] = {
#define PROTOCOL_FILE(file, table) {file, &table},
#include "ProtocolFiles.inc"
#undef PROTOCOL_FILE
};

}  // namespace

const MessageRegistry& MessageRegistry::Instance() {
  // The language makes this initialization happen once even if several threads arrive together,
  // and the const object needs no lock afterwards.
  static const MessageRegistry registry;
  return registry;
}

MessageRegistry::MessageRegistry() {
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  for (const LinkedFile& linked : kLinkedFiles) {
    const google::protobuf::FileDescriptor* file = pool->FindFileByName(linked.name);
    if (file == nullptr) {
      problems.push_back(std::string("schema file not linked: ") + linked.name);
      continue;
    }
    files.push_back(file->name());
    for (int i = 0; i < file->message_type_count(); ++i) Add(file->message_type(i));
  }
}

void MessageRegistry::Add(const google::protobuf::Descriptor* descriptor) {
  // Protobuf creates an entry type for each map field, nested in the message that declares it, so
  // the recursion below meets them.
  if (descriptor->options().map_entry()) return;
  const std::string name = BareName(*descriptor);
  const google::protobuf::Message* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
  if (prototype == nullptr) {
    problems.push_back("no generated class for " + name + " (" + descriptor->file()->name() + ")");
  } else if (!prototypes.emplace(name, prototype).second) {
    // emplace leaves an existing entry alone, so the first type keeps the name and the second is
    // only reported.
    problems.push_back("type name used twice: " + name + " (again in " + descriptor->file()->name() + ")");
  }
  // Runs even when the type itself was not registered, so its nested types can still be found.
  for (int i = 0; i < descriptor->nested_type_count(); ++i) Add(descriptor->nested_type(i));
}

const google::protobuf::Message* MessageRegistry::FindPrototype(std::string_view bareName) const {
  auto found = prototypes.find(bareName);
  // The prototype belongs to protobuf's factory: callers must neither delete nor change it, and
  // Parse makes its own object with New().
  return found == prototypes.end() ? nullptr : found->second;
}

std::unique_ptr<google::protobuf::Message> MessageRegistry::Parse(std::string_view bareName,
                                                                  std::string_view bytes,
                                                                  std::string* error) const {
  auto fail = [&](std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return nullptr;
  };
  const google::protobuf::Message* prototype = FindPrototype(bareName);
  if (prototype == nullptr) return fail("unknown message type \"" + std::string(bareName) + "\"");
  // ParseFromArray takes an int, so a larger size would be changed by the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    return fail("message " + std::string(bareName) + " too large to parse");
  }
  std::unique_ptr<google::protobuf::Message> message(prototype->New());
  // Empty bytes are valid and give a message with all defaults.
  if (!message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    return fail("cannot parse " + std::string(bareName) + ": malformed protocol-buffer bytes");
  }
  return message;
}

std::vector<std::string> MessageRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(prototypes.size());
  for (const auto& entry : prototypes) names.push_back(entry.first);
  return names;
}

const google::protobuf::Message* FindPrototype(std::string_view bareName) {
  return MessageRegistry::Instance().FindPrototype(bareName);
}

std::unique_ptr<google::protobuf::Message> Parse(std::string_view bareName, std::string_view bytes,
                                                 std::string* error) {
  return MessageRegistry::Instance().Parse(bareName, bytes, error);
}

std::string BareName(const google::protobuf::Descriptor& descriptor) {
  const std::string& package = descriptor.file()->package();
  if (package.empty()) return descriptor.full_name();
  // The extra 1 skips the dot: for "rm9_bi.BiEventRM9" the package has 6 characters, and the text
  // from position 7 is "BiEventRM9".
  return descriptor.full_name().substr(package.size() + 1);
}

// Goes by the spelling alone and does not ask the registry whether either type exists.
std::string ReplyNameFor(std::string_view requestName) {
  if (requestName.size() < 2 || requestName.front() != 'C') return {};
  return "S" + std::string(requestName.substr(1));
}

// The size test on the request covers the reply too, since both must be equally long; front() is
// therefore never called on an empty name.
bool IsRequestReplyPair(std::string_view requestName, std::string_view replyName) {
  return requestName.size() >= 2 && requestName.front() == 'C' && replyName.size() == requestName.size() &&
         replyName.front() == 'S' && requestName.substr(1) == replyName.substr(1);
}

}  // namespace CorvaneKit::Network::API::Protocol
