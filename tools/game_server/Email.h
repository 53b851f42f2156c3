#pragma once
// Binding an e-mail address with a password on the loopback server
// (CBindEmail, CUnbindEmail) and logging in with that address and password
// (CLogin with Email and Password); the handlers live in Email.cpp. The password is
// never kept or logged: the e-mail binding keeps a salted scrypt record of it
// in its name column, "scrypt$<N>$<r>$<p>$<salt hex>$<key hex>", with a new
// random salt for every binding.
#include <string>
#include <string_view>

namespace Loopback {

// The scrypt record of `password` with a fresh salt; empty when the random
// source or the key derivation fails.
std::string HashEmailPassword(std::string_view password);
// The password matches the record (compared in constant time); false for a
// record that is not one of HashEmailPassword's.
bool CheckEmailPassword(std::string_view record, std::string_view password);

}  // namespace Loopback
