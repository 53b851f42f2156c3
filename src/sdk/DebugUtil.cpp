/*
 * Formats texts with numbered placeholders, stamps log texts with the local time, and loads the
 * debug settings on first use. FormatComposite scans a text once and hands each valid placeholder
 * to FormatOne, which picks a number helper by argument kind and format letter. LogStringNow reads
 * the clock and passes its parts to LogStringAt, which puts the stamp before the composed message.
 * The settings sit in one slot that the first successful Instance call fills and a world reset
 * empties.
 */
#include "sdk/DebugUtil.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/World.h"

namespace CorvaneKit {

namespace {

// The largest double has 309 integer digits; with a sign, a point and the 99 decimals FormatOne
// allows at most, that is 410 characters, so the buffer holds it. snprintf returns the length it
// wanted, hence the cap.
std::string Fixed(double value, int decimals) {
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return n < 0 ? std::string() : std::string(buf, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buf - 1));
}

// Puts "," between groups of three digits of the integer part.
std::string Grouped(std::string digits) {
  // The sign is left out of the grouping, so -123456 becomes -123,456 and not -,123,456.
  std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  std::size_t end = digits.find('.');
  if (end == std::string::npos) end = digits.size();
  // Works from right to left, so an insertion never shifts the positions still to be visited. For
  // 1234567.00, end is 7: commas go in at 4 and then at 1, giving 1,234,567.00.
  for (std::size_t pos = end; pos > start + 3; pos -= 3) digits.insert(pos - 3, ",");
  return digits;
}

std::string Shortest(double value) {
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // 0.1 stays 0.1. It adds no terminating zero; the length comes from res.ptr.
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// A letter that is unknown or does not suit the argument's kind leaves the first switch, and the
// value is written in its plain form by the second.
std::string FormatOne(const FormatArg& a, std::string_view fmt) {
  using K = FormatArg::Kind;
  char letter = fmt.empty() ? '\0' : fmt[0];
  int digits = -1;
  if (fmt.size() > 1) {
    int parsed = 0;
    auto res = std::from_chars(fmt.data() + 1, fmt.data() + fmt.size(), parsed);
    // The count must use up the rest of the format: D2 gives 2, while D2x and F100 drop the letter
    // and fall back to the plain form.
    if (res.ec == std::errc() && res.ptr == fmt.data() + fmt.size() && parsed <= 99) digits = parsed;
    else letter = '\0';
  }
  const bool integral = a.kind == K::Signed || a.kind == K::Unsigned;
  const bool negative = a.kind == K::Signed && a.i < 0;
  // Negating in unsigned arithmetic keeps the smallest 64-bit value from overflowing; its
  // magnitude is 2^63.
  const std::uint64_t magnitude =
      a.kind == K::Unsigned ? a.u : (negative ? 0 - static_cast<std::uint64_t>(a.i) : static_cast<std::uint64_t>(a.i));
  const double real = a.kind == K::Real ? a.d : (negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude));
  switch (letter) {
    case 'D': case 'd':
      if (integral) {
        std::string s = std::to_string(magnitude);
        // The count covers digits only, and the sign is added afterwards: -5 with D3 gives -005.
        if (digits > 0 && static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
        return negative ? "-" + s : s;
      }
      break;
    case 'X': case 'x':
      if (integral) {
        char buf[32];
        // Negative values show their 64-bit two's complement, so -1 with X gives sixteen F digits
        // even if the argument was a narrower type.
        std::uint64_t bits = a.kind == K::Unsigned ? a.u : static_cast<std::uint64_t>(a.i);
        std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
        std::string s = buf;
        if (digits > 0 && static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
        return s;
      }
      break;
    case 'F': case 'f':
      if (a.kind != K::Text) return Fixed(real, digits < 0 ? 2 : digits);
      break;
    case 'N': case 'n':
      if (a.kind != K::Text) return Grouped(Fixed(real, digits < 0 ? 2 : digits));
      break;
    default:
      break;
  }
  switch (a.kind) {
    case K::Signed: return std::to_string(a.i);
    case K::Unsigned: return std::to_string(a.u);
    case K::Real: return Shortest(a.d);
    case K::Text: return a.text;
  }
  return a.text;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      out += '}';
      // A lone closing brace is kept, and a doubled one gives a single brace.
      i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // A placeholder: {index[,alignment][:format]}
    std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    std::string_view body = format.substr(i + 1, close - i - 1);
    std::string_view whole = format.substr(i, close - i + 1);
    // Moved on before the checks below, so each continue resumes after this placeholder.
    i = close + 1;
    std::string_view fmt;
    // The format is cut off before the comma search, so a comma inside it is not taken for an
    // alignment.
    if (std::size_t colon = body.find(':'); colon != std::string_view::npos) {
      fmt = body.substr(colon + 1);
      body = body.substr(0, colon);
    }
    int alignment = 0;
    if (std::size_t comma = body.find(','); comma != std::string_view::npos) {
      std::string_view al = body.substr(comma + 1);
      while (!al.empty() && al.front() == ' ') al.remove_prefix(1);
      auto res = std::from_chars(al.data(), al.data() + al.size(), alignment);
      if (res.ec != std::errc() || res.ptr != al.data() + al.size() || alignment > 1000 || alignment < -1000) {
        out.append(whole);
        continue;
      }
      body = body.substr(0, comma);
    }
    while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
    std::size_t index = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), index);
    // Parsing into an unsigned type refuses a minus sign, so {-1} is kept as written, like {2}
    // with two arguments.
    if (body.empty() || res.ec != std::errc() || res.ptr != body.data() + body.size() || index >= args.size()) {
      out.append(whole);
      continue;
    }
    std::string text = FormatOne(args[index], fmt);
    std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    // Alignment only pads: 42 gets three blanks in front for {0,5} and three behind for {0,-5}.
    // Longer text is not cut.
    if (text.size() < width) {
      if (alignment > 0) text.insert(0, width - text.size(), ' ');
      else text.append(width - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

std::string DebugUtil::LogStringAt(const std::tm& localTime, int milliseconds, std::string_view format,
                                   std::span<const FormatArg> args) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", localTime.tm_hour, localTime.tm_min, localTime.tm_sec,
                milliseconds);
  return stamp + FormatComposite(format, args);
}

std::string DebugUtil::LogStringNow(std::string_view format, std::span<const FormatArg> args) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  // A clock before 1970 gives a negative remainder; -1 becomes 999, within the range LogStringAt
  // expects.
  return LogStringAt(local, ms < 0 ? ms + 1000 : ms, format, args);
}

std::unique_ptr<DebugConfigController>& DebugConfigController::Slot() {
  static std::unique_ptr<DebugConfigController> instance;
  return instance;
}

DebugConfigController* DebugConfigController::Instance() {
  auto& slot = Slot();
  if (slot) return slot.get();
  // A missing or malformed resource leaves the slot empty; the loader logs it.
  std::optional<nlohmann::json> json = engine::Resources::LoadJson(DebugConfigControllerPath);
  if (!json) return nullptr;
  if (!json->is_object()) {
    DebugUtil::LogWarning("{0} is not a settings object", DebugConfigControllerPath);
    return nullptr;
  }
  auto loaded = std::make_unique<DebugConfigController>();
  // Fields of the resource override the defaults one by one.
  if (auto it = json->find("_maxEnergy"); it != json->end()) {
    // Read as 64 bits before narrowing, so 2147483648 is refused rather than cut to a wrong int. A
    // fraction or a string is refused too, and the default stays.
    const bool fits = it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN && it->get<std::int64_t>() <= INT32_MAX;
    if (fits) loaded->_maxEnergy = static_cast<int>(it->get<std::int64_t>());
    else DebugUtil::LogWarning("{0}: _maxEnergy is not an integer, keeping {1}", DebugConfigControllerPath, loaded->_maxEnergy);
  }
  slot = std::move(loaded);
  // Tests start from a fresh world (and may point the resources elsewhere).
  engine::World::AddResetHook([] { Slot().reset(); });
  // The slot keeps ownership; the pointer is valid until the next world reset, so callers should
  // ask again rather than store it.
  return slot.get();
}

}  // namespace CorvaneKit
