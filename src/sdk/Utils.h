#pragma once
// The SDK's stateless helpers: device-clock time (UTC and local), day
// arithmetic, countdown texts, weighted random picks, the player-id text,
// enciphered preference values, number and size texts, query strings, text
// cleaning and small array operations.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/Ciphers.h"
#include "engine/Transform.h"

namespace engine {
class Animator;
class Transform;
}

namespace CorvaneKit {

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time as a clock face shows it: `ticks` are microseconds from
// 1970-01-01 00:00 on the same face (UTC for Utc, the device zone's wall time
// for Local), `kind` says which face.
struct DateTime {
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime UtcNow();
  static DateTime LocalNow();

  int Year() const;
  int Month() const;        // 1..12
  int Day() const;          // 1..31
  int Hour() const;         // 0..23
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;    // 0 Sunday .. 6 Saturday

  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double milliseconds) const;
  // The same instant on the other face; Unspecified counts as local for
  // ToUniversalTime and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // Written with a date pattern ("yyyy-MM-dd HH:mm:ss"), English names.
  std::string ToString(std::string_view format) const;

  bool operator==(const DateTime&) const = default;
};

// Names with their values in the order they first appeared; a name given twice
// keeps both values in order.
class NameValueCollection {
 public:
  void Add(std::string name, std::string value);
  // The values of `name` joined by ","; nothing for an absent name.
  std::optional<std::string> Get(std::string_view name) const;
  std::vector<std::string> GetValues(std::string_view name) const;
  const std::vector<std::pair<std::string, std::vector<std::string>>>& Entries() const { return entries; }
  std::size_t Count() const { return entries.size(); }

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> entries;
};

class Utils {
 public:
  // ---- Time (device clock) ----
  // Current UTC epoch seconds / milliseconds, rounded half to even.
  static std::int64_t TotalSeconds();
  static std::int64_t TotalMilliseconds();
  static DateTime Now();
  static DateTime ParseTime(std::int64_t seconds);
  static DateTime ParseTimeMilliSecond(std::int64_t milliseconds);
  static DateTime ParseTimeFromNow(std::int64_t countdown);
  static double Countdown(const DateTime& dt);
  static double Countdown(std::int64_t seconds);
  static double PastTime(const DateTime& pastTime);
  static std::int32_t GetDayBySeconds(std::int64_t seconds);
  static std::int32_t GetDayInterval(std::int64_t seconds1, std::int64_t seconds2);
  static bool IsSameDay(std::int64_t seconds1, std::int64_t seconds2);
  static std::int64_t GetTomorrowTimestamp();
  static std::string GetDateString();
  // Milliseconds from the local epoch to the local clock now (the schedulers'
  // clock): Unix milliseconds while the zone's offset equals its offset at the
  // epoch.
  static std::int64_t GetTimeStamp();
  // `date` minus the epoch (taken in local time unless `date` is UTC), in
  // whole milliseconds truncated toward zero.
  static std::int64_t GetTimeStamp(const DateTime& date);
  static std::int64_t GetTimeStampSeconds();
  // Fills "%dd", "%d", "%hh", "%h", "%mm", "%m", "%ss", "%s" and "%ms"; the
  // largest unit present is not reduced ("%mm:%ss" of 3725 gives "62:05").
  static std::string GetTimeString(std::string format, std::int32_t seconds);
  // The stamp shown with the device zone's current offset.
  static std::string GetTimeStampDateString(double timeStamp, std::string_view format);

  // ---- Random (the game's generator) ----
  // Ids with their weights, in the order they were added. A total of 0 or
  // less gives the last id (0 for none).
  static std::int32_t RandomByWeight(std::span<const std::pair<std::int32_t, std::int32_t>> idWeights);
  // Index of the pick; 0 when the weights sum to 0 or less, or there are none.
  static std::int32_t RandomByWeight(std::span<const std::int32_t> weightList);
  static std::vector<std::int32_t> GetRandomList(std::int32_t beginInt, std::int32_t endInt);

  // ---- Player id text (shown to players) ----
  static std::string PlayerIdToString(std::uint64_t playerId);
  // Nothing for a text that is not hexadecimal or does not fit 64 bits.
  static std::optional<std::uint64_t> StringToPlayerId(std::string_view str);

  // ---- Enciphered preferences (AES-256-CBC, Base64; key and vector from
  // the settings) ----
  // False (logged, nothing stored) when the value cannot be enciphered, e.g.
  // for an empty text or missing key settings.
  static bool SaveToLocal(const std::string& key, const std::string& data);
  // `defaultData` for an absent key; otherwise the deciphered text, or the
  // error of a value that is not Base64 or does not decipher (caller decides).
  static CipherResult<std::string> ReadFromLocal(const std::string& key, const std::string& defaultData);

  // ---- Formatting and text (English conventions) ----
  static std::string FormatNumber(std::int64_t num);
  static std::string FormatNumber(float num);
  static std::string FormatMoney(float num);
  static std::string FormatSize(float fBytes);
  static std::string GetLevelDisplay(std::int32_t levelId);
  static std::string GetMD5Hash(std::string_view input);
  static NameValueCollection ParseQueryString(std::string_view s);
  // Removes control, format, surrogate, private-use and unassigned characters.
  static std::string Validate(std::string_view text);
  // Removes every match of the regular expression `pattern` ("\uXXXX" takes
  // four hex digits); a bad pattern is logged and leaves the text unchanged.
  static std::string RemoveEmoji(std::string_view text, std::string_view pattern);
  static std::string ValidateEx(std::string_view text);
  // Indented by 4 spaces; nothing for text that is not JSON; `str` unchanged
  // for JSON null.
  static std::optional<std::string> ConvertJsonString(const std::string& str);

  template <class T>
  static std::string ArrayToString(const std::vector<T>& array) {
    std::string out;
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (i) out += ',';
      out += ItemText(array[i]);
    }
    return out;
  }

  // ---- Arrays ----
  template <class T>
  static std::vector<T> ArrayAdd(const std::vector<T>& array, T item) {
    std::vector<T> out(array);
    out.push_back(std::move(item));
    return out;
  }
  template <class T, class Pred>
  static T ArrayFind(const std::vector<T>& array, Pred condition) {
    for (const T& item : array)
      if (condition(item)) return item;
    return T{};
  }
  template <class T, class Pred>
  static std::int32_t ArrayFindIndex(const std::vector<T>& array, Pred condition) {
    for (std::size_t i = 0; i < array.size(); ++i)
      if (condition(array[i])) return static_cast<std::int32_t>(i);
    return -1;
  }

  // ---- Other ----
  // A full disk: the result codes 0x80070027 and 0x80070070, or "no space
  // left on device". False for no error.
  static bool IsDiskFull(std::error_code ex);
  static bool IsDiskFull(const std::exception* ex);
  // Blocking GET; the text received, if any, whatever the outcome.
  static std::string WWWLoadText(const std::string& fileName);
  using ADIDCallback = std::function<void(const std::string& id, bool success, const std::string& error)>;
  static void GetADIDByPlatformAsync(ADIDCallback callback);
  // Snaps the local yaw to the nearest quarter turn (boundaries go down).
  static void AmendBuildingRotation(engine::Transform* building);
  // Plays `stateName` from `normalizedTime` (0 its start, 1 its end). The
  // engine's state machines have one layer, so `layer` chooses nothing.
  // Nothing happens for a missing animator; an unknown state is logged by the
  // animator and changes nothing.
  static void JumpToAnimation(engine::Animator* animator, std::string_view stateName, float normalizedTime,
                              std::int32_t layer);

 private:
  template <class T>
  static std::string ItemText(const T& item) {
    if constexpr (std::is_same_v<T, bool>) {
      return item ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(item));
    } else if constexpr (std::is_same_v<T, float>) {
      return FloatText(item);
    } else if constexpr (std::is_floating_point_v<T>) {
      return FloatText(static_cast<double>(item));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(item);
    } else {
      std::ostringstream s;
      s << item;
      return s.str();
    }
  }
  // Shortest round-trip forms.
  static std::string FloatText(double value);
  static std::string FloatText(float value);
};

}  // namespace CorvaneKit
