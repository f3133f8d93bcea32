#pragma once

#include <string>

namespace support {

// The full path of a file in the folder of this executable: the build puts every program, library
// and test there, and the stand-in keeps its default script and journal there.
std::wstring BesideThisTest(const std::wstring& fileName);

}  // namespace support
