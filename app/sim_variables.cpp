/*
 * Lets a script read and write the game form's state by name. Each name is tried in turn: first
 * the fixed scalar table, whose entries are functions that find a field in the form; then the
 * "Save." prefix for the save record; then a few scroll, timer and window properties; and last the
 * indexed paths that Split breaks into base, 1-based index and field. Reads print the value, or
 * return nothing for a name they don't know. Writes parse the text with ParseInt, check it against
 * a Range and return an error text, which is empty on success. VariableNames lists the readable
 * names with every index spelt out.
 */
#include "app/sim_variables.h"

#include <charconv>
#include <functional>
#include <type_traits>
#include <map>
#include <variant>

#include "game/brixa_form.h"

namespace sim {
namespace {

using game::GameState;
using game::TFormBrixa;

// Where a variable lives: a function that finds it in the form.
template <typename T>
using Place = T* (*)(TFormBrixa&);

// A variable of the state every part shares.
template <auto Field>
auto* Shared(TFormBrixa& f) {
  // Applies the member pointer to the form itself. Each instantiation is a separate function whose
  // address fits a Place of the field's type.
  return &(f.*Field);
}
// A variable one part of the game owns.
template <auto Part, auto Field>
constexpr auto Owned = &game::PartState<Part, Field>;

// Member pointers to the form's parts, passed as the Part argument of Owned to choose whose state
// a variable reaches.
constexpr auto kHeroine = &TFormBrixa::Brixa;
constexpr auto kItems = &TFormBrixa::Items;
constexpr auto kWeapons = &TFormBrixa::Weapons;
constexpr auto kFoes = &TFormBrixa::Foes;
constexpr auto kGear = &TFormBrixa::Gear;
using game::Devices;
using game::Enemies;
using game::Heroine;
using game::Inventory;
using game::Projectiles;

// A scalar of the game's state.
using Member = std::variant<Place<int>, Place<game::byte>, Place<bool>, Place<std::string>,
                            Place<game::Side>, Place<game::TrainingStage>, Place<game::BossPhase>>;

// A code with a type reads and writes as its number.
template <typename T>
struct Number {
  using type = T;
};
// Enums read and write through their underlying type. Other types map to themselves, so the
// formatting and range code handle both alike.
template <typename T>
  requires std::is_enum_v<T>
struct Number<T> {
  using type = std::underlying_type_t<T>;
};

// Built once on first call. The Place type of each entry selects the variant alternative, and that
// alternative decides how ScalarText prints the value and how SetScalar parses it.
const std::map<std::string, Member, std::less<>>& Scalars() {
  static const std::map<std::string, Member, std::less<>> table = {
      {"CurrentLevel", &Shared<&GameState::CurrentLevel>},
      {"CurrentPlayer", &Shared<&GameState::CurrentPlayer>},
      {"Energy", &Shared<&GameState::Energy>},
      {"SelectedItem", &Shared<&GameState::SelectedItem>},
      {"BlockCount", &Shared<&GameState::BlockCount>},
      {"AmmoPistol", Owned<kWeapons, &Projectiles::AmmoPistol>},
      {"AmmoUzi", Owned<kWeapons, &Projectiles::AmmoUzi>},
      {"AmmoRifle", Owned<kWeapons, &Projectiles::AmmoRifle>},
      {"AmmoFlamethrower", Owned<kWeapons, &Projectiles::AmmoFlamethrower>},
      {"AmmoRockets", Owned<kWeapons, &Projectiles::AmmoRockets>},
      {"MedipackCount", Owned<kItems, &Inventory::MedipackCount>},
      {"HasKey", Owned<kItems, &Inventory::HasKey>},
      {"HasFlashlight", Owned<kItems, &Inventory::HasFlashlight>},
      {"Facing", Owned<kHeroine, &Heroine::Facing>},
      {"JumpTick", Owned<kHeroine, &Heroine::JumpTick>},
      {"Falling", Owned<kHeroine, &Heroine::Falling>},
      {"DuckKeyHeld", Owned<kHeroine, &Heroine::DuckKeyHeld>},
      {"StandUpPending", Owned<kHeroine, &Heroine::StandUpPending>},
      {"RifleAlternate", Owned<kWeapons, &Projectiles::RifleAlternate>},
      {"UziAlternate", Owned<kWeapons, &Projectiles::UziAlternate>},
      {"FlamePhase", Owned<kWeapons, &Projectiles::FlamePhase>},
      {"TrainingStep", Owned<kGear, &Devices::TrainingStep>},
      {"TrainingStepDone", Owned<kGear, &Devices::TrainingStepDone>},
      {"TrapTriggered", Owned<kGear, &Devices::TrapTriggered>},
      {"KeyholeOpened", Owned<kGear, &Devices::KeyholeOpened>},
      {"FuseTicks", Owned<kGear, &Devices::FuseTicks>},
      {"BlinkCounter", Owned<kGear, &Devices::BlinkCounter>},
      {"EggsLeft", Owned<kGear, &Devices::EggsLeft>},
      {"EggSpawnTicks", Owned<kGear, &Devices::EggSpawnTicks>},
      {"GalleryTimeLeft", Owned<kGear, &Devices::GalleryTimeLeft>},
      {"BossState", Owned<kFoes, &Enemies::BossState>},
      {"BossPicturePath", &Shared<&GameState::BossPicturePath>},
      {"ShootHeld", Owned<kHeroine, &Heroine::ShootHeld>},
      {"JumpHeld", Owned<kHeroine, &Heroine::JumpHeld>},
      {"WalkingRight", Owned<kHeroine, &Heroine::WalkingRight>},
      {"WalkingLeft", Owned<kHeroine, &Heroine::WalkingLeft>},
      {"LookingUp", Owned<kHeroine, &Heroine::LookingUp>},
      {"Ducking", Owned<kHeroine, &Heroine::Ducking>},
      {"WalkingBackwards", Owned<kHeroine, &Heroine::WalkingBackwards>},
      {"PistolReady", Owned<kWeapons, &Projectiles::PistolReady>},
      {"RifleReady", Owned<kWeapons, &Projectiles::RifleReady>},
      {"RocketReady", Owned<kWeapons, &Projectiles::RocketReady>},
      {"GameStarted", &Shared<&GameState::GameStarted>},
      {"SurfacePhase", Owned<kGear, &Devices::SurfacePhase>},
      {"FireFrame", Owned<kGear, &Devices::FireFrame>},
      // Enemies and the end boss.
      {"BeamTicks", Owned<kFoes, &Enemies::BeamTicks>},
  };
  return table;
}

// Per-enemy arrays, indices 1..4.
const std::map<std::string, Place<std::array<int, 5>>, std::less<>>& EnemyArrays() {
  // Each array holds 5 elements. The accessors only use indices 1..4, so element 0 is never read
  // or written here.
  static const std::map<std::string, Place<std::array<int, 5>>, std::less<>> table = {
      {"AlienDirection", Owned<kFoes, &Enemies::AlienDirection>},
      {"AlienEnergy", Owned<kFoes, &Enemies::AlienEnergy>},
      {"AlienRightTurn", Owned<kFoes, &Enemies::AlienRightTurn>},
      {"AlienLeftTurn", Owned<kFoes, &Enemies::AlienLeftTurn>},
  };
  return table;
}

// The values `set` may give: every value play can reach, with room for tests, and never so
// large that the logic's own additions (a position plus a step, energy plus a medipack)
// could overflow. Counts, positions and timers not named below take kAnyAmount.
struct Range {
  // Both ends are inclusive: {1, 2} holds 1 and 2 and nothing else.
  long long Min, Max;
  bool Holds(long long v) const { return v >= Min && v <= Max; }
};
// kAnyAmount is the fallback for numeric scalars and enemy arrays, kAnySize is for sprite Width
// and Height, and kAnyByte is for scalars whose underlying type is game::byte.
constexpr Range kAnyAmount{-1'000'000, 1'000'000};
constexpr Range kAnySize{0, 1'000'000};
constexpr Range kAnyByte{0, 255};

const std::map<std::string, Range, std::less<>>& Ranges() {
  // Per-name limits that replace the type's fallback range. SetScalar is the only code that
  // consults them.
  static const std::map<std::string, Range, std::less<>> table = {
      {"CurrentLevel", {0, 10}},   // the level catalogue
      {"CurrentPlayer", {0, 10}},  // 0 = none, else a slot
      {"SelectedItem", {0, 8}},    // the item codes
      {"Facing", {1, 2}},          // right, left
  };
  return table;
}

// The name must match a key exactly. Names not in the table get `fallback`.
Range RangeOf(std::string_view name, Range fallback) {
  const auto it = Ranges().find(name);
  return it != Ranges().end() ? it->second : fallback;
}

// Builds, for example, "out of range: 11 (0..10)" for CurrentLevel set to 11.
std::string OutOfRange(const std::string& value, Range r) {
  return "out of range: " + value + " (" + std::to_string(r.Min) + ".." + std::to_string(r.Max) + ")";
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The whole text must be a decimal integer. "", " 5", "+5" and "12x" all give nothing, and so does
// a value beyond long long, because from_chars then reports an error.
std::optional<long long> ParseInt(const std::string& s) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// "Name[3].Field" -> base "Name", index 3, field "Field". Index 0 when there is none.
struct Path {
  std::string Base;
  int Index = 0;
  std::string Field;
  bool Ok = true;
};

// Traces: "Shots[3].Kind" gives base Shots, index 3 and field Kind. "ImageBrixa.Top" gives index 0
// and field Top. Ok turns false when ']' is missing, the index is not a number from 1 to 1000, or
// the text after ']' does not start with '.'. Because "[0]" is rejected, index 0 always means
// there was no index.
Path Split(const std::string& name) {
  Path p;
  std::size_t i = 0;
  while (i < name.size() && name[i] != '[' && name[i] != '.') ++i;
  p.Base = name.substr(0, i);
  if (i < name.size() && name[i] == '[') {
    const std::size_t close = name.find(']', i);
    if (close == std::string::npos) {
      p.Ok = false;
      return p;
    }
    const auto idx = ParseInt(name.substr(i + 1, close - i - 1));
    if (!idx || *idx < 1 || *idx > 1000) {
      p.Ok = false;
      return p;
    }
    p.Index = int(*idx);
    i = close + 1;
  }
  if (i < name.size()) {
    if (name[i] != '.') {
      p.Ok = false;
      return p;
    }
    p.Field = name.substr(i + 1);
  }
  return p;
}

// Booleans print as 0/1 and strings in double quotes. Every other type goes through its underlying
// type to int, so a byte prints as a number rather than a character.
std::string ScalarText(TFormBrixa& f, const Member& m) {
  return std::visit(
      [&](auto place) -> std::string {
        const auto& v = *place(f);
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return v ? "1" : "0";
        else if constexpr (std::is_same_v<T, std::string>) return Quote(v);
        else return std::to_string(int(typename Number<T>::type(v)));
      },
      m);
}

// Strings take the value verbatim, and booleans accept only 0 or 1. Numbers are range-checked by
// name, so Facing set to 3 returns "out of range: 3 (1..2)". On any error the target keeps its old
// value.
std::string SetScalar(TFormBrixa& f, std::string_view name, const Member& m, const std::string& value) {
  return std::visit(
      [&](auto place) -> std::string {
        auto& target = *place(f);
        using T = std::decay_t<decltype(target)>;
        if constexpr (std::is_same_v<T, std::string>) {
          target = value;
          return {};
        } else {
          const auto v = ParseInt(value);
          if (!v) return "not a number: " + value;
          if constexpr (std::is_same_v<T, bool>) {
            if (*v != 0 && *v != 1) return "not 0 or 1: " + value;
            target = *v == 1;
          } else {
            using N = typename Number<T>::type;
            const Range r = RangeOf(name, std::is_same_v<N, game::byte> ? kAnyByte : kAnyAmount);
            if (!r.Holds(*v)) return OutOfRange(value, r);
            // Goes through the underlying type, so an enum is built from its number.
            target = T(N(*v));
          }
          return {};
        }
      },
      m);
}

// Only called for names starting with "Save.". Version and Speed are matched whole; everything
// else is split into a base, index and field.
std::optional<std::string> GetSave(TFormBrixa& f, const std::string& name) {
  const auto& d = f.SaveData;
  if (name == "Save.Version") return std::to_string(d.Version);
  if (name == "Save.Speed") return std::to_string(d.Speed);
  // substr(5) drops "Save.", so "Save.Slot[2].Name" splits into base Slot, index 2 and field Name.
  const Path p = Split(name.substr(5));
  if (!p.Ok) return std::nullopt;
  // Keys[1]..Keys[8] map onto KeyBindings[0]..[7].
  if (p.Base == "Keys" && p.Index >= 1 && p.Index <= 8 && p.Field.empty())
    return std::to_string(d.KeyBindings[std::size_t(p.Index - 1)]);
  if (p.Base == "Slot" && p.Index >= 1 && p.Index <= savefile::kSlotCount) {
    const auto& s = d.Slot(p.Index);
    if (p.Field == "Name") return Quote(s.Name);
    if (p.Field == "MaxLevel") return std::to_string(s.MaxLevel);
    if (p.Field == "BossChoice") return std::to_string(s.BossChoice);
    if (p.Field == "BossPicture") return Quote(s.BossPicture);
    if (p.Field == "Difficulty") return std::to_string(s.Difficulty);
    if (p.Field == "BossTransparent") return std::to_string(s.BossTransparent);
  }
  return std::nullopt;
}

// Accepts 0..255 only, for example "256" gives "not a byte: 256", and the target then stays
// unchanged.
std::string SetByte(std::uint8_t& target, const std::string& value) {
  const auto v = ParseInt(value);
  if (!v || *v < 0 || *v > 255) return "not a byte: " + value;
  target = std::uint8_t(*v);
  return {};
}

// A code with a type, set from its byte.
template <typename Code>
std::string SetCode(Code& target, const std::string& value) {
  // Parses into a local byte first, so `target` only changes when the whole value is valid.
  std::uint8_t code = 0;
  std::string error = SetByte(code, value);
  if (error.empty()) target = Code(code);
  return error;
}

// Returns nothing for an unknown name, which SetVariable turns into "unknown name". Otherwise it
// returns an error text, or an empty string on success. Version takes 0..65535 and MaxLevel takes
// the int32 range.
std::optional<std::string> SetSave(TFormBrixa& f, const std::string& name, const std::string& value) {
  auto& d = f.SaveData;
  if (name == "Save.Version") {
    const auto v = ParseInt(value);
    if (!v || *v < 0 || *v > 65535) return "not a 16-bit number: " + value;
    d.Version = std::uint16_t(*v);
    return std::string();
  }
  if (name == "Save.Speed") return SetByte(d.Speed, value);
  const Path p = Split(name.substr(5));
  if (!p.Ok) return std::nullopt;
  if (p.Base == "Keys" && p.Index >= 1 && p.Index <= 8 && p.Field.empty())
    return SetByte(d.KeyBindings[std::size_t(p.Index - 1)], value);
  if (p.Base == "Slot" && p.Index >= 1 && p.Index <= savefile::kSlotCount) {
    auto& s = d.Slot(p.Index);
    // The comma expression stores the text and then yields the empty string that signals success.
    if (p.Field == "Name") return (s.Name = value, std::string());
    if (p.Field == "BossPicture") return (s.BossPicture = value, std::string());
    if (p.Field == "BossChoice") return SetByte(s.BossChoice, value);
    if (p.Field == "Difficulty") return SetByte(s.Difficulty, value);
    if (p.Field == "BossTransparent") return SetByte(s.BossTransparent, value);
    if (p.Field == "MaxLevel") {
      const auto v = ParseInt(value);
      if (!v || *v < INT32_MIN || *v > INT32_MAX) return "not a number: " + value;
      s.MaxLevel = std::int32_t(*v);
      return std::string();
    }
  }
  return std::nullopt;
}

}  // namespace

// The scalar table is tried first, so a scalar name wins over any other reading. A "Save." name
// always returns GetSave's answer, even nothing, and never falls through to the checks below.
std::optional<std::string> GetVariable(TFormBrixa& f, const std::string& name) {
  if (auto it = Scalars().find(name); it != Scalars().end()) return ScalarText(f, it->second);
  if (name.rfind("Save.", 0) == 0) return GetSave(f, name);
  if (name == "HorzScroll") return std::to_string(f.HorzScrollBar().Position);
  if (name == "VertScroll") return std::to_string(f.VertScrollBar().Position);
  if (name == "HorzRange") return std::to_string(f.HorzScrollBar().Range);
  if (name == "VertRange") return std::to_string(f.VertScrollBar().Range);
  if (name == "TimerInterval") return std::to_string(f.Timer.Interval());
  if (name == "Closed") return f.Closed() ? "1" : "0";
  // The rocket in flight, as the rocket step picks it: 1 left, 2 right, 3 up, 0 none.
  if (name == "RocketDirection") return std::to_string(f.Weapons.FlyingRocket());

  const Path p = Split(name);
  // Bare names and sprite fields such as "ImageBrixa.Top" have no index, so they cannot be read
  // here.
  if (!p.Ok || p.Index == 0) return std::nullopt;
  if (auto it = EnemyArrays().find(p.Base); it != EnemyArrays().end() && p.Field.empty()) {
    if (p.Index > 4) return std::nullopt;
    // The arrays are indexed directly with 1..4, because element 0 is left unused.
    return std::to_string((*it->second(f))[std::size_t(p.Index)]);
  }
  if (p.Base == "AlienShotDirection" && p.Field.empty() && p.Index <= 4)
    return std::to_string(int(f.Foes.AlienShotDirection[std::size_t(p.Index)]));
  if (p.Base == "CheatResults" && p.Field.empty() && p.Index <= 7)
    return f.CheatResults[std::size_t(p.Index - 1)] ? "1" : "0";
  if (p.Base == "Shots" && p.Index <= 20) {
    if (p.Field == "Direction") return std::to_string(int(f.Weapons.Shots[std::size_t(p.Index)].Direction));
    if (p.Field == "Kind") return std::to_string(f.Weapons.Shots[std::size_t(p.Index)].Kind);
  }
  return std::nullopt;
}

std::string SetVariable(TFormBrixa& f, const std::string& name, const std::string& value) {
  // Same order as GetVariable, so a scalar name is never read as a sprite or indexed path.
  if (auto it = Scalars().find(name); it != Scalars().end()) return SetScalar(f, name, it->second, value);
  if (name.rfind("Save.", 0) == 0) {
    if (auto r = SetSave(f, name, value)) return *r;
    return "unknown name " + name;
  }
  const Path p = Split(name);
  if (!p.Ok) return "malformed name " + name;
  // A field with no index names a sprite, which the form looks up by name. The number is parsed
  // and range-checked before the field name is looked at.
  if (p.Index == 0 && !p.Field.empty()) {
    ui::Control* c = f.Find(p.Base);
    if (!c) return "unknown sprite " + p.Base;
    const auto v = ParseInt(value);
    if (!v) return "not a number: " + value;
    // Width and Height must not be negative, while Left and Top may be.
    const Range r = p.Field == "Width" || p.Field == "Height" ? kAnySize : kAnyAmount;
    if (!r.Holds(*v)) return OutOfRange(value, r);
    if (p.Field == "Left") c->Left = int(*v);
    else if (p.Field == "Top") c->Top = int(*v);
    else if (p.Field == "Width") c->Width = int(*v);
    else if (p.Field == "Height") c->Height = int(*v);
    else if (p.Field == "Visible" && (*v == 0 || *v == 1)) c->Visible = *v == 1;
    else return "cannot set " + name;
    f.BlocksMoved();  // the sprite may be a block
    return {};
  }
  // Enemy array elements take any value within kAnyAmount. An index outside 1..4 falls through to
  // "unknown name".
  if (auto it = EnemyArrays().find(p.Base);
      it != EnemyArrays().end() && p.Field.empty() && p.Index >= 1 && p.Index <= 4) {
    const auto v = ParseInt(value);
    if (!v) return "not a number: " + value;
    if (!kAnyAmount.Holds(*v)) return OutOfRange(value, kAnyAmount);
    (*it->second(f))[std::size_t(p.Index)] = int(*v);
    return {};
  }
  if (p.Base == "AlienShotDirection" && p.Field.empty() && p.Index >= 1 && p.Index <= 4)
    return SetCode(f.Foes.AlienShotDirection[std::size_t(p.Index)], value);
  if (p.Base == "Shots" && p.Index >= 1 && p.Index <= 20) {
    if (p.Field == "Direction") return SetCode(f.Weapons.Shots[std::size_t(p.Index)].Direction, value);
    if (p.Field == "Kind") return SetByte(f.Weapons.Shots[std::size_t(p.Index)].Kind, value);
  }
  return "unknown name " + name;
}

// The scalars come in the map's key order, then the fixed names, then every indexed element.
// CheatResults is listed even though SetVariable rejects it.
std::vector<std::string> VariableNames() {
  std::vector<std::string> names;
  for (const auto& [name, member] : Scalars()) names.push_back(name);
  for (const char* name : {"HorzScroll", "VertScroll", "HorzRange", "VertRange", "TimerInterval", "Closed",
                           "RocketDirection", "Save.Version", "Save.Speed"})
    names.push_back(name);
  // indexed("Shots", 20, ".Kind") adds "Shots[1].Kind" through "Shots[20].Kind".
  auto indexed = [&](const std::string& base, int count, const std::string& field = {}) {
    for (int i = 1; i <= count; ++i) names.push_back(base + '[' + std::to_string(i) + ']' + field);
  };
  for (const auto& [name, array] : EnemyArrays()) indexed(name, 4);
  indexed("AlienShotDirection", 4);
  indexed("CheatResults", 7);
  indexed("Shots", 20, ".Direction");
  indexed("Shots", 20, ".Kind");
  indexed("Save.Keys", 8);
  for (const char* field : {".Name", ".MaxLevel", ".BossChoice", ".BossPicture", ".Difficulty", ".BossTransparent"})
    indexed("Save.Slot", savefile::kSlotCount, field);
  return names;
}

}  // namespace sim
