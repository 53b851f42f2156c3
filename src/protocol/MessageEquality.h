#pragma once
// Value equality and hashing of protocol messages, the same for every class of
// the schema files. Two messages are equal when they are of one class and every
// field, compared in schema order, and then the unknown fields are equal (a
// float by its bits; a map by its entries, whatever their order). The hash
// starts at 1 and combines by exclusive or: each field whose value is not its
// default, each map and repeated field always, each present sub-message, a set
// one-of's member and then its case number, and the unknown fields when there
// are any. Equal messages hash alike; setting a field and clearing it again
// restores the hash.
#include <cstdint>

namespace google::protobuf {
class Message;
}

namespace CorvaneKit::Network::API::Protocol {

// Unequal when either is null or the classes differ; equal for one instance.
bool MessageEquals(const google::protobuf::Message* a, const google::protobuf::Message* b);
bool MessageEquals(const google::protobuf::Message& a, const google::protobuf::Message& b);

std::uint64_t MessageHash(const google::protobuf::Message& message);

}  // namespace CorvaneKit::Network::API::Protocol
