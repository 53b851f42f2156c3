#include "storage/JsonReader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace CorvaneKit::Storage {
namespace {

// Builds the document bottom-up. The members of every open object gather on
// one shared stack whose names are not const (so it grows by moving, and its
// memory is reused from object to object); an object is made from its slice
// once it ends, in one allocation. Arrays work the same way.
class Builder {
 public:
  using Member = std::pair<std::string, Json>;

  bool null() { return Value(Json(nullptr)); }
  bool boolean(bool v) { return Value(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return Value(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return Value(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return Value(Json(v)); }
  bool string(std::string& v) { return Value(Json(std::move(v))); }
  bool binary(Json::binary_t& v) { return Value(Json::binary(std::move(v))); }

  bool start_object(std::size_t) {
    frames_.push_back(Frame{true, members_.size()});
    return true;
  }
  // The member goes on the stack with its name; its value follows.
  bool key(std::string& name) {
    members_.emplace_back(std::move(name), Json());
    return true;
  }
  bool end_object() {
    const std::size_t first = frames_.back().first;
    frames_.pop_back();
    auto begin = members_.begin() + static_cast<std::ptrdiff_t>(first);
    auto end = members_.end();
    if (HasRepeatedNames(begin, end)) end = KeepFirstPlaces(begin, end);
    Json object = Json::object();
    auto& members = detail::ObjectMembers(object);
    members.reserve(static_cast<std::size_t>(end - begin));
    for (auto it = begin; it != end; ++it) members.emplace_back(std::move(it->first), std::move(it->second));
    members_.resize(first);
    return Value(std::move(object));
  }
  bool start_array(std::size_t) {
    frames_.push_back(Frame{false, elements_.size()});
    return true;
  }
  bool end_array() {
    const std::size_t first = frames_.back().first;
    frames_.pop_back();
    Json array = Json::array();
    auto& elements = array.get_ref<Json::array_t&>();
    elements.reserve(elements_.size() - first);
    std::move(elements_.begin() + static_cast<std::ptrdiff_t>(first), elements_.end(), std::back_inserter(elements));
    elements_.resize(first);
    return Value(std::move(array));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ = e.what();
    return false;
  }

  Json TakeResult() { return std::move(result_); }
  const std::string& Error() const { return error_; }

 private:
  using MemberIt = std::vector<Member>::iterator;

  struct Frame {
    bool isObject;
    std::size_t first;  // where its members (or elements) start on the stack
  };

  bool HasRepeatedNames(MemberIt begin, MemberIt end) {
    const auto n = static_cast<std::size_t>(end - begin);
    if (n < 2) return false;
    if (n <= 8) {
      for (auto i = begin + 1; i != end; ++i)
        for (auto j = begin; j != i; ++j)
          if (i->first == j->first) return true;
      return false;
    }
    // An open-addressing table of the names seen, at most half full; names
    // are compared only when their hashes meet.
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    seen_.assign(size, kNoName);
    const std::size_t mask = size - 1;
    for (std::size_t k = 0; k < n; ++k) {
      const std::string& name = begin[static_cast<std::ptrdiff_t>(k)].first;
      for (std::size_t i = std::hash<std::string_view>{}(name) & mask;; i = (i + 1) & mask) {
        const std::uint32_t other = seen_[i];
        if (other == kNoName) {
          seen_[i] = static_cast<std::uint32_t>(k);
          break;
        }
        if (begin[other].first == name) return true;
      }
    }
    return false;
  }

  // The first place of a repeated name takes its last value, as Json::parse
  // gives; returns the end of the members kept, in place.
  static MemberIt KeepFirstPlaces(MemberIt begin, MemberIt end) {
    std::vector<Member> unique;
    unique.reserve(static_cast<std::size_t>(end - begin));
    // The names viewed are those in `unique`, which never reallocates.
    std::unordered_map<std::string_view, std::size_t> place;
    for (auto it = begin; it != end; ++it) {
      if (auto found = place.find(it->first); found != place.end()) {
        unique[found->second].second = std::move(it->second);
      } else {
        unique.push_back(std::move(*it));
        place.emplace(unique.back().first, unique.size() - 1);
      }
    }
    return std::move(unique.begin(), unique.end(), begin);
  }

  bool Value(Json v) {
    if (frames_.empty()) result_ = std::move(v);
    else if (frames_.back().isObject) members_.back().second = std::move(v);
    else elements_.push_back(std::move(v));
    return true;
  }

  std::vector<Frame> frames_;
  std::vector<Member> members_;
  std::vector<Json> elements_;
  static constexpr std::uint32_t kNoName = UINT32_MAX;
  std::vector<std::uint32_t> seen_;
  Json result_;
  std::string error_;
};

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
  Builder builder;
  bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
  if (!ok) {
    out = nullptr;
    error = builder.Error().empty() ? "not JSON" : builder.Error();
    return false;
  }
  out = builder.TakeResult();
  return true;
}

}  // namespace CorvaneKit::Storage
