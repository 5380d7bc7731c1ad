// Writes the seed corpora of the fuzz targets: save files of every size that matters, and
// bitmaps of every kind the reader knows. make_seeds FOLDER makes FOLDER/save and FOLDER/bitmap.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "savefile/save_file.h"
#include "support/bitmap_maker.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A record with every field used: names with umlauts, levels, boss pictures, keys.
savefile::TSaveData Record() {
  savefile::TSaveData d = savefile::DefaultSaveData();
  d.Version = 100;
  for (int i = 1; i <= savefile::kSlotCount; i += 2) {
    savefile::TPlayerSlot& s = d.Slot(i);
    s.Name = "Spielerin " + std::to_string(i) + " Jürgen";
    s.MaxLevel = i;
    s.BossChoice = std::uint8_t(1 + i % 3);
    s.BossPicture = "/home/kim/Bilder/Böse.bmp";
    s.Difficulty = std::uint8_t(1 + i % 3);
    s.BossTransparent = std::uint8_t(i % 2);
  }
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds FOLDER\n");
    return 2;
  }
  const fs::path root = argv[1];
  fs::create_directories(root / "save");
  fs::create_directories(root / "bitmap");

  const savefile::RecordBytes record = savefile::Encode(Record());
  for (std::size_t size : {0u, 1u, 524u, 1045u, 1055u, 1056u, 2000u}) {
    std::vector<std::uint8_t> bytes(record.begin(), record.begin() + std::min(size, record.size()));
    bytes.resize(size, 0xEE);
    Write(root / "save" / ("record-" + std::to_string(size)), bytes);
  }

  int n = 0;
  for (const auto& kind : testsupport::AllBitmapKinds()) {
    const std::size_t colours = kind.Bpp == 1 ? 2 : 8;
    for (int w : {1, 5, 16}) {
      const auto picture = testsupport::PatternPicture(w, 3, std::span(testsupport::kEightColours, colours), unsigned(w));
      Write(root / "bitmap" / ("kind-" + std::to_string(n++)), testsupport::MakeBitmap(picture, kind));
    }
  }
  std::printf("seeds in %s\n", root.c_str());
  return 0;
}
