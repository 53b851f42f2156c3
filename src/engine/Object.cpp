#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> gNextInstanceId{1};
}

Object::Object() : instanceId_(gNextInstanceId++) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(gNextInstanceId++) {}

}  // namespace engine
