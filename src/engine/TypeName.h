#pragma once
// The full name of a type, namespaces joined by dots ("CorvaneKit.Storage.StorageManager"),
// read from the compiler's function signature so no class has to spell it out.
#include <string>
#include <string_view>

namespace engine {

template <class T>
std::string_view RawTypeName() {
  std::string_view sig = __PRETTY_FUNCTION__;
  const std::string_view key = "T = ";
  size_t start = sig.find(key);
  if (start == std::string_view::npos) return "Unknown";
  start += key.size();
  size_t end = sig.find_first_of(";]", start);
  return sig.substr(start, end - start);
}

template <class T>
std::string FullTypeName() {
  std::string name(RawTypeName<T>());
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

// The name without namespaces ("StorageManager").
template <class T>
std::string BareTypeName() {
  std::string full = FullTypeName<T>();
  size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace engine
