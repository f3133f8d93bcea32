#pragma once

#include <objbase.h>
#include <oleauto.h>

namespace host {

// Owns one VARIANT and clears it (releasing the object or freeing the string it holds) when it goes.
class UniqueVariant {
 public:
  UniqueVariant() { VariantInit(&value_); }
  ~UniqueVariant() { VariantClear(&value_); }
  UniqueVariant(UniqueVariant&& other) noexcept : UniqueVariant() { Swap(other); }
  UniqueVariant& operator=(UniqueVariant&& other) noexcept {
    Swap(other);
    return *this;
  }
  UniqueVariant(const UniqueVariant&) = delete;
  UniqueVariant& operator=(const UniqueVariant&) = delete;

  const VARIANT& Get() const { return value_; }
  VARIANT& Get() { return value_; }
  // Clears what is held and yields the slot for an API that writes a new value into it.
  VARIANT* Put() {
    VariantClear(&value_);
    return &value_;
  }

 private:
  void Swap(UniqueVariant& other) noexcept {
    const VARIANT held = value_;
    value_ = other.value_;
    other.value_ = held;
  }

  VARIANT value_;
};

}  // namespace host
