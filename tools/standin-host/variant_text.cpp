/*
 * Turns a VARIANT or a set of dispatch flags into the short text the journal shows.
 * DescribeVariant writes the BYREF and ARRAY markers, then the base type's name or its hex number,
 * and for non-arrays the value, dereferenced and converted to text.
 */
#include "variant_text.h"

#include <windows.h>
#include <oleauto.h>

#include <cwchar>

#include "host/unique_variant.h"

namespace standin {
namespace {

// Gives null for a type missing from the table, and the caller then prints its number.
const wchar_t* TypeName(VARTYPE type) {
  static constexpr struct { VARTYPE type; const wchar_t* name; } kNames[] = {
      {VT_EMPTY, L"EMPTY"}, {VT_NULL, L"NULL"}, {VT_I1, L"I1"},   {VT_I2, L"I2"},     {VT_I4, L"I4"},
      {VT_I8, L"I8"},       {VT_UI1, L"UI1"},   {VT_UI2, L"UI2"}, {VT_UI4, L"UI4"},   {VT_UI8, L"UI8"},
      {VT_INT, L"INT"},     {VT_UINT, L"UINT"}, {VT_R4, L"R4"},   {VT_R8, L"R8"},     {VT_CY, L"CY"},
      {VT_DATE, L"DATE"},   {VT_BSTR, L"BSTR"}, {VT_BOOL, L"BOOL"}, {VT_DECIMAL, L"DECIMAL"},
      {VT_DISPATCH, L"DISPATCH"}, {VT_UNKNOWN, L"UNKNOWN"}, {VT_VARIANT, L"VARIANT"}, {VT_ERROR, L"ERROR"}};
  for (const auto& known : kNames)
    if (known.type == type) return known.name;
  return nullptr;
}

}  // namespace

std::wstring DescribeVariant(const VARIANT& value) {
  std::wstring prefix;
  if (value.vt & VT_BYREF) prefix = L"BYREF ";
  if (value.vt & VT_ARRAY) prefix += L"ARRAY ";
  // VT_TYPEMASK strips the flag bits, so VT_BYREF|VT_BSTR is named "BSTR" after its prefix.
  const VARTYPE base = value.vt & VT_TYPEMASK;
  const wchar_t* name = TypeName(base);
  std::wstring text = prefix;
  if (name) {
    text += name;
  } else {
    wchar_t number[16];
    std::swprintf(number, sizeof number / sizeof number[0], L"VT 0x%04X", static_cast<unsigned>(base));
    text += number;
  }
  // Arrays show only their type, never their elements.
  if (value.vt & VT_ARRAY) return text;

  host::UniqueVariant held;
  // VariantCopyInd follows a BYREF to its target, so a referenced value prints like a plain one;
  // if the copy fails, only the type is shown.
  if (FAILED(VariantCopyInd(held.Put(), const_cast<VARIANT*>(&value)))) return text;
  VARIANT& plain = held.Get();
  if (plain.vt == VT_BSTR) {
    // The length comes from SysStringLen, so embedded nulls are kept, and a null BSTR shows as "".
    text += L" \"" + std::wstring(plain.bstrVal ? plain.bstrVal : L"", SysStringLen(plain.bstrVal)) + L"\"";
  } else if (plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN) {
    // An interface shows "nothing" only when null; a live pointer adds nothing after its type.
    if (!plain.punkVal) text += L" nothing";
  } else if (plain.vt != VT_EMPTY && plain.vt != VT_NULL) {
    host::UniqueVariant shown;
    // The invariant locale keeps "2.5" the same on any machine; a type that cannot become text
    // shows only its name.
    if (SUCCEEDED(VariantChangeTypeEx(shown.Put(), &plain, LOCALE_INVARIANT, 0, VT_BSTR)))
      text += L" " + std::wstring(shown.Get().bstrVal, SysStringLen(shown.Get().bstrVal));
  }
  return text;
}

std::wstring DescribeFlags(unsigned short flags) {
  static constexpr struct { unsigned short flag; const wchar_t* name; } kFlags[] = {
      {DISPATCH_METHOD, L"method"}, {DISPATCH_PROPERTYGET, L"get"}, {DISPATCH_PROPERTYPUT, L"put"},
      {DISPATCH_PROPERTYPUTREF, L"putref"}};
  std::wstring text;
  for (const auto& known : kFlags)
    if (flags & known.flag) text += (text.empty() ? L"" : L"|") + std::wstring(known.name);
  return text.empty() ? L"none" : text;
}

}  // namespace standin
