#pragma once
// Shared by the currency, energy and boost models (not a public interface):
// the save record they write, clamped arithmetic on 32-bit balances, and
// warnings written once.
#include <cstdint>
#include <string_view>

namespace CorvaneKit::Storage {
class StorageCook;
}

namespace Corvane::Economy::detail {

// The main save record, or nullptr (logged once) before the save is set up.
CorvaneKit::Storage::StorageCook* Cook();

// `balance + change` kept within [0, INT32_MAX]; a result beyond the top is
// clamped and logged with `what`.
int32_t ClampedAdd(int32_t balance, int64_t change, std::string_view what);

// Logs `message` as a warning the first time `key` is seen (per world).
void WarnOnce(std::string_view key, std::string_view message);

}  // namespace Corvane::Economy::detail
