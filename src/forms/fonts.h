#pragma once

#include "forms/appearance.h"
#include "forms/handles.h"

namespace forms {

// Makes the font a window or a control asks for. Every font of the forms is made here, so that the
// windows' own font and the controls' fonts are asked for alike.
UniqueFont CreateFontFrom(const FontDescription& font);

}  // namespace forms
