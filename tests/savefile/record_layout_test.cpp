// The 1056-byte record: where every field lies, how damaged fields read, how texts are stored.
//
// The expected bytes are written by hand at the offsets the game and the editor agree on
// (for slot i: Name at 104i-100, MaxLevel at 104i-76, BossChoice at 104i-72, BossPicture at
// 104i-71, Difficulty at 104i, BossTransparent at 104i+1), never computed with Encode.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "print_save_data.h"

namespace savefile {
namespace {

using Bytes = RecordBytes;

constexpr std::size_t NameAt(int i) { return 104 * i - 100; }
constexpr std::size_t MaxLevelAt(int i) { return 104 * i - 76; }
constexpr std::size_t BossChoiceAt(int i) { return 104 * i - 72; }
constexpr std::size_t PictureAt(int i) { return 104 * i - 71; }
constexpr std::size_t DifficultyAt(int i) { return 104 * i; }
constexpr std::size_t TransparentAt(int i) { return 104 * i + 1; }

void PutShortString(Bytes& b, std::size_t at, const std::string& cp1252) {
  b[at] = static_cast<std::uint8_t>(cp1252.size());
  for (std::size_t k = 0; k < cp1252.size(); ++k) b[at + 1 + k] = static_cast<std::uint8_t>(cp1252[k]);
}

// Reports every differing offset, so a shifted field shows where it went.
void ExpectSameBytes(const Bytes& actual, const Bytes& expected) {
  int reported = 0;
  for (std::size_t k = 0; k < actual.size() && reported < 12; ++k) {
    if (actual[k] != expected[k]) {
      ADD_FAILURE() << "offset " << k << ": got " << int(actual[k]) << ", expected " << int(expected[k]);
      ++reported;
    }
  }
}

// One row per slot, each field distinct, so a wrong stride or a swapped field shows.
struct SlotRow {
  std::string name;          // in memory (UTF-8)
  std::string nameOnDisk;    // Windows-1252
  std::int32_t maxLevel;
  std::array<std::uint8_t, 4> maxLevelOnDisk;
  std::uint8_t bossChoice;
  std::string picture;
  std::string pictureOnDisk;
  std::uint8_t difficulty;
  std::uint8_t transparent;
};

const std::string kLongPicture = "/home/kim/Bilder/" + std::string(53, 'x');  // exactly 70

const std::vector<SlotRow> kSlots = {
    {"Anna", "Anna", 0, {0, 0, 0, 0}, 1, "", "", 2, 0},
    {"Jürgen", "J\xFCrgen", 1, {1, 0, 0, 0}, 2, "", "", 1, 0},
    // A free slot still holding the settings of a deleted profile.
    {"", "", 0, {0, 0, 0, 0}, 3, "C:\\Bilder\\alt.bmp", "C:\\Bilder\\alt.bmp", 3, 1},
    {"Ötzi Groß", "\xD6tzi Gro\xDF", 10, {10, 0, 0, 0}, 3, "C:\\Bilder\\Böse.bmp", "C:\\Bilder\\B\xF6se.bmp", 3, 1},
    {"€-Fan", "\x80-Fan", 5, {5, 0, 0, 0}, 1, "", "", 2, 0},
    {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", 3, {3, 0, 0, 0}, 2, "", "", 1, 0},  // 20, the most
    {"Byte order", "Byte order", 0x12345678, {0x78, 0x56, 0x34, 0x12}, 1, "", "", 2, 0},
    {"Negativ", "Negativ", -2, {0xFE, 0xFF, 0xFF, 0xFF}, 1, "", "", 2, 0},
    {"Langer Pfad", "Langer Pfad", 7, {7, 0, 0, 0}, 3, kLongPicture, kLongPicture, 2, 1},  // 70, the most
    {"Zoë", "Zo\xEB", 9, {9, 0, 0, 0}, 0, "", "", 0, 0},
};

// Virtual-key codes W S A D Space Enter Tab Num5: distinct, so the order is visible.
constexpr std::array<std::uint8_t, 8> kKeys{87, 83, 65, 68, 32, 13, 9, 101};

TSaveData SampleData() {
  TSaveData d;
  d.Version = 100;
  for (int i = 1; i <= kSlotCount; ++i) {
    const SlotRow& r = kSlots[i - 1];
    d.Slot(i) = {r.name, r.maxLevel, r.bossChoice, r.picture, r.difficulty, r.transparent};
  }
  d.Speed = 3;
  d.KeyBindings = kKeys;
  return d;
}

Bytes SampleBytes() {
  Bytes b{};
  b[0] = 0x64;  // 100
  b[1] = 0x00;
  for (int i = 1; i <= kSlotCount; ++i) {
    const SlotRow& r = kSlots[i - 1];
    PutShortString(b, NameAt(i), r.nameOnDisk);
    for (std::size_t k = 0; k < 4; ++k) b[MaxLevelAt(i) + k] = r.maxLevelOnDisk[k];
    b[BossChoiceAt(i)] = r.bossChoice;
    PutShortString(b, PictureAt(i), r.pictureOnDisk);
    b[DifficultyAt(i)] = r.difficulty;
    b[TransparentAt(i)] = r.transparent;
  }
  b[1044] = 3;
  for (std::size_t k = 0; k < 8; ++k) b[1045 + k] = kKeys[k];
  return b;
}

TEST(RecordLayout, EncodeWritesEveryFieldAtItsOffset) {
  ExpectSameBytes(Encode(SampleData()), SampleBytes());
}

TEST(RecordLayout, DecodeReadsEveryFieldFromItsOffset) {
  EXPECT_EQ(Decode(SampleBytes()), SampleData());
}

TEST(RecordLayout, DefaultsAreDefaultKeysAndNormalSpeed) {
  const TSaveData d = DefaultSaveData();
  for (int i = 1; i <= kSlotCount; ++i) EXPECT_FALSE(d.Slot(i).InUse()) << "slot " << i;

  Bytes expected{};
  expected[1044] = 2;
  const std::uint8_t keys[8] = {38, 40, 37, 39, 17, 18, 16, 96};  // arrows, Ctrl, Alt, Shift, Num 0
  for (std::size_t k = 0; k < 8; ++k) expected[1045 + k] = keys[k];
  ExpectSameBytes(Encode(d), expected);
}

// Bytes with no meaning: padding and what lies behind a string's end. The editor and older
// saves may leave anything there.
std::vector<std::size_t> MeaninglessOffsets(const Bytes& b) {
  std::vector<std::size_t> at = {2, 3, 1053, 1054, 1055};
  for (int i = 1; i <= kSlotCount; ++i) {
    const std::size_t name = NameAt(i), picture = PictureAt(i);
    for (std::size_t k = name + 1 + std::min<std::size_t>(b[name], 20); k < name + 24; ++k) at.push_back(k);
    for (std::size_t k = picture + 1 + std::min<std::size_t>(b[picture], 70); k < picture + 71; ++k) at.push_back(k);
    at.push_back(TransparentAt(i) + 1);
    at.push_back(TransparentAt(i) + 2);
  }
  return at;
}

TEST(RecordLayout, DecodeIgnoresPaddingAndBytesBehindTexts) {
  Bytes b = SampleBytes();
  for (std::size_t k : MeaninglessOffsets(b)) b[k] = 0xAA;
  EXPECT_EQ(Decode(b), SampleData());
}

// Damage a sample record, then compare with the sample data changed the way it should read.
struct Damage {
  const char* what;
  void (*damage)(Bytes&);
  void (*expect)(TSaveData&);
};

const std::vector<Damage> kDamages = {
    {"name length 255 reads 20 characters, not the padding or MaxLevel behind them",
     [](Bytes& b) {
       b[NameAt(3)] = 255;
       for (std::size_t k = 0; k < 23; ++k) b[NameAt(3) + 1 + k] = static_cast<std::uint8_t>('A' + k);
     },
     [](TSaveData& d) { d.Slot(3).Name = "ABCDEFGHIJKLMNOPQRST"; }},
    {"name length 21 reads 20 characters",
     [](Bytes& b) { b[NameAt(6)] = 21; },
     [](TSaveData&) {}},
    {"picture length 255 reads 70 characters, not the Difficulty behind them",
     [](Bytes& b) { b[PictureAt(9)] = 255; },
     [](TSaveData&) {}},
    {"picture length 71 reads 70 characters",
     [](Bytes& b) { b[PictureAt(9)] = 71; },
     [](TSaveData&) {}},
    {"MaxLevel -5 is kept as read",
     [](Bytes& b) {
       const std::uint8_t v[4] = {0xFB, 0xFF, 0xFF, 0xFF};
       std::copy(v, v + 4, b.begin() + MaxLevelAt(2));
     },
     [](TSaveData& d) { d.Slot(2).MaxLevel = -5; }},
    {"MaxLevel 99 is kept as read",
     [](Bytes& b) { b[MaxLevelAt(2)] = 99; },
     [](TSaveData& d) { d.Slot(2).MaxLevel = 99; }},
};

TEST(RecordLayout, DamagedFieldsReadWithinTheirField) {
  for (const Damage& c : kDamages) {
    SCOPED_TRACE(c.what);
    Bytes b = SampleBytes();
    c.damage(b);
    TSaveData expected = SampleData();
    c.expect(expected);
    EXPECT_EQ(Decode(b), expected);
  }
}

TEST(RecordLayout, DamagedMaxLevelCountsAsNearestOfZeroAndTen) {
  const struct {
    std::int32_t stored;
    int used;
  } cases[] = {
      {-5, 0}, {-1, 0}, {INT_MIN, 0},  // below the range
      {0, 0},  {1, 1},  {10, 10},      // inside
      {11, 10}, {99, 10}, {INT_MAX, 10},  // above
  };
  for (const auto& c : cases) {
    TPlayerSlot slot;
    slot.MaxLevel = c.stored;
    EXPECT_EQ(ClampedMaxLevel(slot), c.used) << "stored " << c.stored;
  }
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

enum class Field { Name, Picture };

struct TextCase {
  const char* what;
  Field field;
  std::string inMemory;
  std::string onDisk;    // Windows-1252, after the length byte
  std::string readBack;  // what the record then holds in memory
};

const std::vector<TextCase> kTexts = {
    {"umlauts", Field::Name, "Jörg Müßig-Äöü", "J\xF6rg M\xFC\xDFig-\xC4\xF6\xFC", "Jörg Müßig-Äöü"},
    {"euro sign", Field::Name, "Preis: 5€", "Preis: 5\x80", "Preis: 5€"},
    {"German quotes", Field::Name, "„Kim“", "\x84Kim\x93", "„Kim“"},
    {"unmappable characters", Field::Name, "王小明", "???", "???"},
    {"a character outside the BMP", Field::Name, "Kim😀", "Kim?", "Kim?"},
    {"empty name frees the slot", Field::Name, "", "", ""},
    {"20 characters are kept", Field::Name, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
    {"25 characters are cut to 20", Field::Name, "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
    {"25 umlauts are cut to 20 characters, not 20 UTF-8 bytes", Field::Name, Repeat("ü", 25),
     std::string(20, '\xFC'), Repeat("ü", 20)},
    {"22 unmappable four-byte characters give 20 '?'", Field::Name, Repeat("😀", 22), std::string(20, '?'),
     std::string(20, '?')},
    {"a path with umlauts", Field::Picture, "C:\\Bilder\\Böse.bmp", "C:\\Bilder\\B\xF6se.bmp", "C:\\Bilder\\Böse.bmp"},
    {"an 80-character path is cut to 70", Field::Picture, "C:\\" + std::string(73, 'p') + ".bmp",
     "C:\\" + std::string(67, 'p'), "C:\\" + std::string(67, 'p')},
    {"80 umlauts are cut to 70 characters", Field::Picture, Repeat("ä", 80), std::string(70, '\xE4'),
     Repeat("ä", 70)},
};

TEST(RecordLayout, TextsAreStoredInWindows1252AndCutToTheirField) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.what);
    TSaveData d = SampleData();
    TPlayerSlot& slot = d.Slot(1);
    (c.field == Field::Name ? slot.Name : slot.BossPicture) = c.inMemory;

    const std::size_t at = c.field == Field::Name ? NameAt(1) : PictureAt(1);
    const std::size_t max = c.field == Field::Name ? 20 : 70;
    Bytes expected = SampleBytes();
    for (std::size_t k = 0; k <= max; ++k) expected[at + k] = 0;
    PutShortString(expected, at, c.onDisk);

    const Bytes actual = Encode(d);
    ExpectSameBytes(actual, expected);
    const TPlayerSlot read = Decode(actual).Slot(1);
    EXPECT_EQ(c.field == Field::Name ? read.Name : read.BossPicture, c.readBack);
  }
}

// Any 1056 bytes, decoded and encoded again, keep every meaningful byte: the editor may open
// a file written by anything and must not change profiles it does not touch.
TEST(RecordLayout, ReencodingArbitraryBytesKeepsEveryMeaningfulByte) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 300; ++round) {
    Bytes raw{};
    for (auto& x : raw) x = static_cast<std::uint8_t>(byte(rng));
    // Keep some lengths in range, so both the cut and the plain path get exercised.
    if (round % 2 == 0) {
      for (int i = 1; i <= kSlotCount; ++i) {
        raw[NameAt(i)] %= 21;
        raw[PictureAt(i)] %= 71;
      }
    }

    Bytes expected = raw;
    for (std::size_t k : MeaninglessOffsets(raw)) expected[k] = 0;
    for (int i = 1; i <= kSlotCount; ++i) {
      expected[NameAt(i)] = std::min<std::uint8_t>(raw[NameAt(i)], 20);
      expected[PictureAt(i)] = std::min<std::uint8_t>(raw[PictureAt(i)], 70);
    }

    SCOPED_TRACE(round);
    ExpectSameBytes(Encode(Decode(raw)), expected);
    if (HasFailure()) break;
  }
}

TEST(RecordLayout, DecodeOfAPartialRecordReadsMissingBytesAsZero) {
  const Bytes full = SampleBytes();
  const struct {
    std::size_t length;
    const char* what;
  } cases[] = {{0, "nothing"}, {1, "half the Version"}, {524, "slots 1..5"}, {1044, "everything but Speed and keys"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes padded{};
    std::copy_n(full.begin(), c.length, padded.begin());
    EXPECT_EQ(Decode(std::span<const std::uint8_t>(full.data(), c.length)), Decode(padded));
  }
  // A longer buffer contributes its first 1056 bytes.
  std::vector<std::uint8_t> longer(full.begin(), full.end());
  longer.resize(2000, 0xEE);
  EXPECT_EQ(Decode(longer), SampleData());
}

}  // namespace
}  // namespace savefile
