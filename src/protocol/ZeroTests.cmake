# Copies a generated message source (IN) to OUT with each float and double
# field's "is it the default" test comparing the value with zero instead of
# its bits: a zero of either sign is the default and is not written, merged
# or counted, and a NaN is written. Run by the protocol library's build.
file(READ "${IN}" text)
string(REGEX REPLACE "if \\(raw_([A-Za-z0-9_]+) != 0\\)" "if (tmp_\\1 != 0)" text "${text}")
file(WRITE "${OUT}" "${text}")
