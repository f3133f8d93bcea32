#pragma once

#include <objbase.h>
#include <oaidl.h>

#include <string>

namespace standin {

// A VARIANT as the journal shows it: its type, then its value ("I4 2", "R8 2.5", "BSTR \"text\"",
// "BYREF BSTR \"text\"", "EMPTY", "DISPATCH nothing").
std::wstring DescribeVariant(const VARIANT& value);

// The invocation kinds a call asked for, as "method|get".
std::wstring DescribeFlags(unsigned short flags);

}  // namespace standin
