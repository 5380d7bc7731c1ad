#pragma once
// Reading and writing the 1056-byte save record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "savefile/save_data.h"

namespace savefile {

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// Byte-exact encoding. Padding and the bytes after a string's end are written as zeros.
// Texts are converted to Windows-1252 (unmappable characters become '?') and cut to their
// field's maximum number of characters.
RecordBytes Encode(const TSaveData& data);

// Decodes up to 1056 bytes; missing bytes count as zero. A name length above 20 reads as
// 20 characters, a picture path length above 70 as 70.
TSaveData Decode(std::span<const std::uint8_t> bytes);

// The game's reader: false when the file cannot be opened (dest untouched). Otherwise dest
// becomes the decoded first (at most) 1056 bytes of the file, a shorter file padded with
// zeros, and the result is true unless reading failed.
bool ReadSaveFile(const std::filesystem::path& path, TSaveData& dest);

// The editor's reader: false when the file cannot be opened or holds fewer than 1056 bytes
// (dest untouched then); a longer file contributes its first 1056 bytes.
bool ReadSaveFileStrict(const std::filesystem::path& path, TSaveData& dest);

// Writes the whole record. The new record goes to a temporary file beside the target that is
// then renamed over it, so the file is always either the old or the new record. A symbolic
// link is followed: its target is replaced and the link stays. An existing file that cannot
// be read, is write-protected or is no regular file (a folder, a pipe, a device) is never
// replaced. Where the folder allows no temporary file but the file itself is writable, it is
// overwritten in place. False when anything failed; the old file is then untouched.
bool WriteSaveFile(const std::filesystem::path& path, const TSaveData& source);

// The careful replace WriteSaveFile makes, for any small file (the settings file uses it too):
// the same temporary file, rename, link and refusal rules, with `bytes` as the new contents.
bool ReplaceFileContents(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Removes the temporary files a save interrupted by a crash left beside the save file
// (its name followed by ".tmp-" and six letters or digits). For the start of a program.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace savefile
