// Inventory, pickups and the HUD.

#include <iterator>
#include <string>

#include "game/brixa_form.h"
#include "game/inventory.h"

namespace game {
namespace {

// One selectable item: its HUD picture and where its count lives. Items without a count
// (none, key, flashlight) show no number in SchussAnzahl.
struct ItemRow {
  byte Code;
  const char* HudPicture;     // template sprite whose picture GewahlteWaffe shows
  int GameState::*Count;      // owned when > 0; nullptr: owned by Flag (or always)
  bool GameState::*Flag;      // owned when set
};

constexpr ItemRow kItems[] = {
    {kNoItem, "KeineGewahlteWaffe", nullptr, nullptr},  // always owned: the cycle ends here
    {kPistol, "Pistole", &GameState::AmmoPistol, nullptr},
    {kUzi, "GUzi", &GameState::AmmoUzi, nullptr},
    {kRifle, "Gewehr", &GameState::AmmoRifle, nullptr},
    {kFlamethrower, "Flammenwerfer", &GameState::AmmoFlamethrower, nullptr},
    {kRocketLauncher, "Raketenwerfer", &GameState::AmmoRockets, nullptr},
    {kKey, "Schlussel", nullptr, &GameState::HasKey},
    {kFlashlight, "Taschenlampe", nullptr, &GameState::HasFlashlight},
    {kMedipack, "Medipack", &GameState::MedipackCount, nullptr},  // last: after it comes none
};
constexpr int kItemCount = static_cast<int>(std::size(kItems));

bool Owned(const GameState& s, const ItemRow& item) {
  if (item.Count) return s.*item.Count > 0;
  if (item.Flag) return s.*item.Flag;
  return true;
}

// A pickup lying in the level and what it adds. The amounts do not depend on difficulty.
struct PickupRow {
  const char* Sprite;
  int GameState::*Count;
  int Amount;
  byte Item;  // the item whose shown count changes
};

// Checked in this order every tick; the medipack comes after the weapons.
constexpr PickupRow kPickups[] = {
    {"Flammenwerfer1", &GameState::AmmoFlamethrower, 100, kFlamethrower},
    {"GUzi1", &GameState::AmmoUzi, 100, kUzi},
    {"Raketenwerfer1", &GameState::AmmoRockets, 70, kRocketLauncher},
    {"Gewehr1", &GameState::AmmoRifle, 100, kRifle},
    {"Pistole1", &GameState::AmmoPistol, 120, kPistol},
    {"MediPack1", &GameState::MedipackCount, 1, kMedipack},
};

}  // namespace

void Inventory::SelectNextItem() {
  f_.TrainingDeed(TrainingStage::SelectItem);
  // The weapon in the hand must not change while it fires.
  if (f_.ShootHeld) return;

  int at = 0;  // an unknown code starts the walk as if nothing were selected
  for (int i = 0; i < kItemCount; ++i)
    if (kItems[i].Code == f_.SelectedItem) at = i;
  // Item 0 is always owned, so the walk stops there at the latest.
  const ItemRow* next = &kItems[0];
  for (int i = 1; i <= kItemCount; ++i) {
    const ItemRow& cand = kItems[(at + i) % kItemCount];
    if (Owned(f_, cand)) {
      next = &cand;
      break;
    }
  }
  f_.SelectedItem = next->Code;

  f_.GewahlteWaffe->SetPicture(f_.Spr(next->HudPicture).GetPicture());
  if (next->Count) {
    f_.SchussAnzahl->Visible = true;
    f_.SchussAnzahl->SetText(std::to_string(f_.*next->Count));
  } else {
    f_.SchussAnzahl->Visible = false;
  }
  f_.PlaceHud();
}

void Inventory::UseMedipack() {
  if (f_.MedipackCount <= 0) return;
  const int target = f_.FullEnergy(200);
  // A medipack at full energy would be wasted: it stays in the inventory.
  if (target <= f_.Energy) return;
  f_.Energy = target;
  f_.BrixaEnergiebalken->Width = target;
  --f_.MedipackCount;
  f_.SchussAnzahl->SetText(std::to_string(f_.MedipackCount));
}

void Inventory::UseKey() {
  // The HUD keeps the key picture until the next change of item.
  if (Overlaps(*f_.ImageBrixa, *keyhole_) && f_.HasKey) {
    f_.HasKey = false;
    f_.KeyholeOpened = true;
  }
}

void Inventory::Bind() {
  static_assert(std::size(kPickups) == std::tuple_size_v<decltype(pickups_)>);
  for (std::size_t i = 0; i < std::size(kPickups); ++i) pickups_[i] = &f_.Spr(kPickups[i].Sprite);
  keyhole_ = &f_.Spr("Schlusselloch");
}

void Inventory::CollectPickups() {
  for (std::size_t i = 0; i < std::size(kPickups); ++i) {
    const PickupRow& row = kPickups[i];
    ui::Sprite& pickup = *pickups_[i];
    // A hidden pickup was taken already; touching edges count as overlap.
    if (!Overlaps(*f_.ImageBrixa, pickup) || !pickup.Visible) continue;
    f_.*row.Count += row.Amount;
    if (f_.SelectedItem == row.Item) f_.SchussAnzahl->SetText(std::to_string(f_.*row.Count));
    if (row.Item == kPistol) f_.TrainingDeed(TrainingStage::TakePistol);
    pickup.Visible = false;
  }
}

}  // namespace game
