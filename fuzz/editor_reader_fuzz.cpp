// The editor's stricter save reader on any file: it refuses exactly the files shorter than a
// record, leaves its destination alone then, and otherwise agrees with the game's reader.

#include "fuzz_target.h"
#include "save_file_scratch.h"
#include "savefile/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& file = fuzz::ScratchFile(std::span<const std::uint8_t>(data, size));
  savefile::TSaveData strict = savefile::DefaultSaveData();
  const bool ok = savefile::ReadSaveFileStrict(file, strict);
  fuzz::Require(ok == (size >= savefile::kRecordSize), "only a whole record is read");
  if (!ok) {
    fuzz::Require(strict == savefile::DefaultSaveData(), "a refused file leaves the record alone");
    return 0;
  }
  savefile::TSaveData game;
  fuzz::Require(savefile::ReadSaveFile(file, game) && game == strict, "both readers agree on a whole record");
  return 0;
}
