#pragma once

#include <objbase.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <span>
#include <string_view>

#include "host/busy_retry.h"
#include "host/save_error.h"
#include "host/unique_variant.h"

// Late binding: every member is looked up by its name on the object at the time of the call, with
// no type library. Each failure is thrown as a SaveError for the given step. A call answered "busy"
// is made again until the save's busy budget is used up.
namespace host {

// Creates the object registered under the ProgID (a local server or an in-process one).
Microsoft::WRL::ComPtr<IDispatch> CreateObject(std::wstring_view progId, BusyBudget& budget);

// Calls a member for its value, as a method or a readable property, whichever the object has.
UniqueVariant CallForValue(IDispatch& object, std::wstring_view member, SaveStep step, BusyBudget& budget);

// Calls a method with positional arguments, in the order written; its result is released unread.
void CallWithoutValue(IDispatch& object, std::wstring_view member, std::span<const VARIANT> arguments,
                      SaveStep step, BusyBudget& budget);

}  // namespace host
