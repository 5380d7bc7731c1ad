#pragma once
// A file for the save readers to read: the input written to a fixed place in the fastest
// temporary folder there is, once per run of a target.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace fuzz {

// The fastest temporary folder there is (/dev/shm where it exists).
const std::filesystem::path& ScratchFolder();

// Writes the bytes into the scratch file and returns its path.
const std::filesystem::path& ScratchFile(std::span<const std::uint8_t> bytes);

}  // namespace fuzz
