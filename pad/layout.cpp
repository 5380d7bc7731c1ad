/*
 * Holds the one table that ties each pad input to its text name, its default action and its window
 * key, and answers lookups from it in both directions. Inputs index the table directly, which a
 * compile-time check enforces, while names are found by linear search that returns nothing for
 * unknown text. Action names live in a separate array indexed by the Action value. The default
 * mapping is built once from the table on first use.
 */
#include "pad/layout.h"

namespace pad {
namespace {

struct InputRow {
  Input In;
  std::string_view Name;  // SDL's names of the buttons, so a mapping string reads the same
  Action Default;
  std::optional<WindowKey> InWindow;
};

// The layout players know from other platformers: the D-pad and the stick walk, look up and
// duck, the bottom button jumps, the side buttons shoot.
constexpr std::array<InputRow, kInputCount> kInputs{{
    {Input::A, "a", Action::Jump, WindowKey::Press},
    {Input::B, "b", Action::Shoot, WindowKey::Cancel},
    {Input::X, "x", Action::Shoot, std::nullopt},
    {Input::Y, "y", Action::NextItem, std::nullopt},
    {Input::Back, "back", Action::Escape, std::nullopt},
    {Input::Start, "start", Action::Pause, std::nullopt},
    {Input::LeftShoulder, "leftshoulder", Action::Backwards, std::nullopt},
    {Input::RightShoulder, "rightshoulder", Action::NextItem, std::nullopt},
    {Input::DpadUp, "dpup", Action::Up, WindowKey::FocusPrevious},
    {Input::DpadDown, "dpdown", Action::Down, WindowKey::FocusNext},
    {Input::DpadLeft, "dpleft", Action::Left, WindowKey::FocusPrevious},
    {Input::DpadRight, "dpright", Action::Right, WindowKey::FocusNext},
    {Input::StickUp, "leftstickup", Action::Up, WindowKey::FocusPrevious},
    {Input::StickDown, "leftstickdown", Action::Down, WindowKey::FocusNext},
    {Input::StickLeft, "leftstickleft", Action::Left, WindowKey::FocusPrevious},
    {Input::StickRight, "leftstickright", Action::Right, WindowKey::FocusNext},
}};

// Sized by the last Action so that casting any Action gives a valid index; the names must stay in
// enum order, since ActionNamed casts the position back to an Action.
constexpr std::array<std::string_view, static_cast<std::size_t>(Action::Escape) + 1> kActionNames{
    "none", "up", "down", "left", "right", "shoot", "jump", "nextitem", "backwards", "pause", "escape"};

constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kInputs.size(); ++i)
    if (Index(kInputs[i].In) != i) return false;
  return true;
}
// Evaluated at compile time, so reordering the rows or the Input values without the other fails
// the build.
static_assert(RowsInOrder(), "the input table is indexed by Input");

}  // namespace

std::string_view InputName(Input input) { return kInputs[Index(input)].Name; }

std::optional<Input> InputNamed(std::string_view name) {
  for (const InputRow& row : kInputs)
    if (row.Name == name) return row.In;
  return std::nullopt;
}

std::string_view ActionName(Action action) { return kActionNames[static_cast<std::size_t>(action)]; }

std::optional<Action> ActionNamed(std::string_view name) {
  for (std::size_t i = 0; i < kActionNames.size(); ++i)
    if (kActionNames[i] == name) return static_cast<Action>(i);
  return std::nullopt;
}

std::optional<WindowKey> WindowKeyOf(Input input) { return kInputs[Index(input)].InWindow; }

const Mapping& DefaultMapping() {
  // A function-local static: built on the first call and handed by reference to every later
  // caller.
  static const Mapping mapping = [] {
    Mapping m{};
    for (const InputRow& row : kInputs) m[Index(row.In)] = row.Default;
    return m;
  }();
  return mapping;
}

}  // namespace pad
