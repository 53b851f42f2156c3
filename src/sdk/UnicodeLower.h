#pragma once
// Lower case of one character by the Unicode simple lower-case mapping (one
// character to one character, every script), for matching that ignores case.
// No locale: a dotted capital I lowers to a plain "i".
namespace CorvaneKit {

char32_t UnicodeLower(char32_t c);

}  // namespace CorvaneKit
