#pragma once

// The maker's credit block, shown on both windows.
namespace maker {

inline constexpr wchar_t kTrade[] = L"Kestrova - CAD tools and engineering services";
inline constexpr wchar_t kPostalAddress[] = L"12 Example Street, Springfield";
inline constexpr wchar_t kPhone[] = L"Phone: +1 555 0100";
inline constexpr wchar_t kFax[] = L"Fax: +1 555 0101";
inline constexpr wchar_t kWeb[] = L"www.kestrova.example";

}  // namespace maker
