#include "storage/JsonReader.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace CorvaneKit::Storage {
namespace {

// Builds the document bottom-up: an object's members gather in a vector whose
// names are not const (so it grows by moving) and become the object once it
// ends, in one allocation.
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
    frames_.push_back(Frame{true, {}, {}, {}});
    return true;
  }
  bool key(std::string& name) {
    frames_.back().pendingKey = std::move(name);
    return true;
  }
  bool end_object() {
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    Json object = Json::object();
    auto& members = detail::ObjectMembers(object);
    if (HasRepeatedNames(frame.members)) {
      // The first place of a name takes its last value, as Json::parse does.
      // The names viewed are those in `unique`, which never reallocates.
      std::unordered_map<std::string_view, std::size_t> place;
      std::vector<Member> unique;
      unique.reserve(frame.members.size());
      for (auto& m : frame.members) {
        if (auto it = place.find(m.first); it != place.end()) {
          unique[it->second].second = std::move(m.second);
        } else {
          unique.push_back(std::move(m));
          place.emplace(unique.back().first, unique.size() - 1);
        }
      }
      frame.members = std::move(unique);
    }
    members.reserve(frame.members.size());
    for (auto& m : frame.members) members.emplace_back(std::move(m.first), std::move(m.second));
    return Value(std::move(object));
  }
  bool start_array(std::size_t) {
    frames_.push_back(Frame{false, {}, {}, {}});
    return true;
  }
  bool end_array() {
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    Json array = Json::array();
    array.get_ref<Json::array_t&>() = std::move(frame.elements);
    return Value(std::move(array));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ = e.what();
    return false;
  }

  Json TakeResult() { return std::move(result_); }
  const std::string& Error() const { return error_; }

 private:
  struct Frame {
    bool isObject;
    std::string pendingKey;
    std::vector<Member> members;
    std::vector<Json> elements;
  };

  static bool HasRepeatedNames(const std::vector<Member>& members) {
    if (members.size() < 2) return false;
    if (members.size() <= 8) {
      for (std::size_t i = 1; i < members.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
          if (members[i].first == members[j].first) return true;
      return false;
    }
    std::unordered_map<std::string_view, bool> seen;
    seen.reserve(members.size());
    for (auto& m : members)
      if (!seen.try_emplace(m.first, true).second) return true;
    return false;
  }

  bool Value(Json v) {
    if (frames_.empty()) {
      result_ = std::move(v);
    } else if (Frame& top = frames_.back(); top.isObject) {
      top.members.emplace_back(std::move(top.pendingKey), std::move(v));
    } else {
      top.elements.push_back(std::move(v));
    }
    return true;
  }

  std::vector<Frame> frames_;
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
