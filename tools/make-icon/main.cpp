// Rewrites the program's icon from its pixel maps (src/resources/icon_pixels.cpp): the .ico file
// and the raw icon resources that the resource script links into the executable.
//
//   make-icon [folder]      (default: the current folder; scripts/make-icon passes src/resources)
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "resources/icon_file.h"

int main(int argc, char** argv) {
  try {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    for (const auto& file : resources::IconFiles()) {
      const std::filesystem::path path = folder / file.name;
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
      out.close();
      if (!out) {
        std::cerr << "make-icon: cannot write " << path << '\n';
        return 1;
      }
      std::cout << path.string() << " (" << file.bytes.size() << " bytes)\n";
    }
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "make-icon: " << failure.what() << '\n';
    return 1;
  }
}
