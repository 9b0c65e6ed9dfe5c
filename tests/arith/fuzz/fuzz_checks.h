#pragma once

// Shared by the fuzz targets: a failed check aborts, which the fuzzer reports
// together with the input.

#include "arith/fraction.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzcheck {

inline void require(bool condition, const char *what, std::string_view detail = {})
{
    if (condition)
        return;
    std::fprintf(stderr, "check failed: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// The input split at '\n' into at most `count` texts (the last takes the rest).
inline std::vector<std::string> split(const unsigned char *data, std::size_t size, std::size_t count)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' && parts.size() < count)
            parts.emplace_back();
        else
            parts.back().push_back(static_cast<char>(data[i]));
    }
    parts.resize(count);
    return parts;
}

inline bool isDigits(std::string_view s, bool allowLeadingZero)
{
    if (s.empty() || (!allowLeadingZero && s.size() > 1 && s[0] == '0'))
        return false;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// "0", an integer text, numerator/denominator with denominator 2 or more, or
// the out-of-range text.
inline bool isNormalForm(std::string_view s)
{
    if (s == "0" || s == arith::kOutOfRange)
        return true;
    if (!s.empty() && s[0] == '-')
        s.remove_prefix(1);
    const std::size_t slash = s.find('/');
    const std::string_view numerator = s.substr(0, slash);
    if (!isDigits(numerator, false) || numerator == "0")
        return false;
    if (slash == std::string_view::npos)
        return true;
    const std::string_view denominator = s.substr(slash + 1);
    return isDigits(denominator, false) && denominator != "0" && denominator != "1";
}

} // namespace fuzzcheck
