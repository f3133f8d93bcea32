#include "host/document_kind.h"

#include "host/unique_variant.h"

namespace host {
namespace {

bool IsNumber(VARTYPE type) {
  switch (type) {
    case VT_I1: case VT_I2: case VT_I4: case VT_I8: case VT_INT:
    case VT_UI1: case VT_UI2: case VT_UI4: case VT_UI8: case VT_UINT:
    case VT_R4: case VT_R8: case VT_CY: case VT_DECIMAL: case VT_BOOL:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool KindEquals(VARIANT& answer, short kind) {
  // A number held by reference is compared by the number it points to.
  UniqueVariant value;
  if (FAILED(VariantCopyInd(value.Put(), &answer)) || !IsNumber(value.Get().vt)) return false;
  VARIANT constant;
  VariantInit(&constant);
  constant.vt = VT_I2;
  constant.iVal = kind;
  return VarCmp(&value.Get(), &constant, LOCALE_USER_DEFAULT, 0) == static_cast<HRESULT>(VARCMP_EQ);
}

}  // namespace host
