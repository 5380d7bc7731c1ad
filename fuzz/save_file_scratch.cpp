/*
 * Puts each fuzz input into a file the save readers can open: the folder is chosen once per
 * process, and every call truncates and rewrites the same file.
 */
#include "save_file_scratch.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    return std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  }();
  return folder;
}

const std::filesystem::path& ScratchFile(std::span<const std::uint8_t> bytes) {
  // The process id keeps parallel targets apart, and each call overwrites the previous input.
  static const std::filesystem::path path = ScratchFolder() / ("brixa-fuzz-" + std::to_string(::getpid()) + ".dat");
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

}  // namespace fuzz
