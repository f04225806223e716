#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "gas/property_file.hpp"
#include "support/temp_folder.hpp"

namespace marola::testing {

// A private folder with two subfolders: "here", made the current directory
// for the life of the object, and "install", standing for the folder of the
// executable. Neither holds a gasprop until a test writes one.
class PropertyFileFolder {
 public:
  PropertyFileFolder() {
    std::filesystem::create_directory(here());
    std::filesystem::create_directory(install());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(here());
  }
  ~PropertyFileFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
  }
  PropertyFileFolder(const PropertyFileFolder&) = delete;
  PropertyFileFolder& operator=(const PropertyFileFolder&) = delete;

  std::filesystem::path here() const { return root_ / "here"; }
  std::filesystem::path install() const { return root_ / "install"; }

  // Writes a property file of `records` whole records, numbered from 1:
  // those named in `constants`, and filler records of 0xEE bytes between.
  static void write(const std::filesystem::path& file, int records,
                    const std::map<int, ComponentConstants>& constants) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int number = 1; number <= records; ++number) {
      PropertyRecord bytes;
      bytes.fill(0xEE);
      if (auto it = constants.find(number); it != constants.end()) bytes = encodeRecord(number, it->second).value();
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }

  // The gasprop written by the build, beside the marola executable.
  static std::filesystem::path builtPropertyFile() {
    return std::filesystem::path(MAROLA_EXE).parent_path() / std::string(kPropertyFileName);
  }

 private:
  TempFolder root_{"marola-gasprop"};
  std::filesystem::path previous_;
};

}  // namespace marola::testing
