#pragma once

#include <string>
#include <string_view>

namespace wintext {

// Windows speaks UTF-16; exception texts, files and scripts are UTF-8.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

}  // namespace wintext
