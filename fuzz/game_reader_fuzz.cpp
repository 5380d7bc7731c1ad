// The game's save reader on any file: it reads every file, the record is the decoded first
// 1056 bytes (zeros for what is missing), and decoding, encoding and decoding again changes
// nothing.

#include <algorithm>

#include "fuzz_target.h"
#include "save_file_scratch.h"
#include "savefile/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  savefile::TSaveData read;
  fuzz::Require(savefile::ReadSaveFile(fuzz::ScratchFile(bytes), read), "the game reads every regular file");
  const savefile::TSaveData decoded = savefile::Decode(bytes.first(std::min(size, savefile::kRecordSize)));
  fuzz::Require(read == decoded, "the reader gives the decoded first 1056 bytes");
  const savefile::RecordBytes encoded = savefile::Encode(read);
  fuzz::Require(savefile::Decode(encoded) == read, "decode, encode, decode round trip");
  fuzz::Require(savefile::Encode(savefile::Decode(encoded)) == encoded, "encoding is stable");
  return 0;
}
