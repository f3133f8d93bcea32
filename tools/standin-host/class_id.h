#pragma once

#include <objbase.h>

namespace standin {

// The ProgID of the host the stand-in plays, and the stand-in's own class id (not the real host's).
inline constexpr wchar_t kProgId[] = L"SldWorks.Application";
inline constexpr wchar_t kClassIdText[] = L"{6FDD16E4-1AF1-417D-AC65-FD311BC2787C}";
inline constexpr CLSID kClassId = {0x6fdd16e4, 0x1af1, 0x417d, {0xac, 0x65, 0xfd, 0x31, 0x1b, 0xc2, 0x78, 0x7c}};

}  // namespace standin
