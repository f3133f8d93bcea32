#include "forms/fonts.h"

#include "forms/twips.h"

namespace forms {

UniqueFont CreateFontFrom(const FontDescription& font) {
  // MS Sans Serif is made for the Windows ANSI character set (0). Asked for with the default set
  // instead, a system set to another language may hand out another face.
  return UniqueFont(CreateFontW(PointsToFontHeight(font.points), 0, 0, 0, font.weight, FALSE, FALSE, FALSE,
                                ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, font.face.c_str()));
}

}  // namespace forms
