/*
 * Makes and removes a test's private folder, and reads and writes whole files as raw bytes. Making
 * the folder throws on failure; removing it and the two file helpers report no error.
 */
#include "support/temp_folder.hpp"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace marola::testing {

TempFolder::TempFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the six X's in place, so `pattern` then holds the real
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder under " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  namespace fs = std::filesystem;
  // The error_code overloads keep filesystem errors from throwing out of the destructor.
  std::error_code ec;
  // A folder the test made read-only is opened again, so that what it holds
  // can go.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  // A folder is opened before the increment that descends into it. Symlinks are passed over, since
  // permissions() would follow them to a target outside.
  for (fs::recursive_directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec) && !it->is_symlink(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

std::string readBytes(const std::filesystem::path& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeBytes(const std::filesystem::path& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace marola::testing
