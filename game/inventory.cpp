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
  int* (*Count)(TFormBrixa&);   // owned when > 0; nullptr: owned by Flag (or always)
  bool* (*Flag)(TFormBrixa&);   // owned when set
};

constexpr ItemRow kItems[] = {
    {kNoItem, "KeineGewahlteWaffe", nullptr, nullptr},  // always owned: the cycle ends here
    {kPistol, "Pistole", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoPistol>, nullptr},
    {kUzi, "GUzi", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoUzi>, nullptr},
    {kRifle, "Gewehr", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoRifle>, nullptr},
    {kFlamethrower, "Flammenwerfer", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoFlamethrower>, nullptr},
    {kRocketLauncher, "Raketenwerfer", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoRockets>, nullptr},
    {kKey, "Schlussel", nullptr, &PartState<&TFormBrixa::Items, &Inventory::HasKey>},
    {kFlashlight, "Taschenlampe", nullptr, &PartState<&TFormBrixa::Items, &Inventory::HasFlashlight>},
    {kMedipack, "Medipack", &PartState<&TFormBrixa::Items, &Inventory::MedipackCount>, nullptr},  // last: after it comes none
};
constexpr int kItemCount = static_cast<int>(std::size(kItems));

bool Owned(TFormBrixa& f, const ItemRow& item) {
  if (item.Count) return *item.Count(f) > 0;
  if (item.Flag) return *item.Flag(f);
  return true;
}

// A pickup lying in the level and what it adds. The amounts do not depend on difficulty.
struct PickupRow {
  const char* Sprite;
  int* (*Count)(TFormBrixa&);
  int Amount;
  byte Item;  // the item whose shown count changes
};

// Checked in this order every tick; the medipack comes after the weapons.
constexpr PickupRow kPickups[] = {
    {"Flammenwerfer1", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoFlamethrower>, 100, kFlamethrower},
    {"GUzi1", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoUzi>, 100, kUzi},
    {"Raketenwerfer1", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoRockets>, 70, kRocketLauncher},
    {"Gewehr1", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoRifle>, 100, kRifle},
    {"Pistole1", &PartState<&TFormBrixa::Weapons, &Projectiles::AmmoPistol>, 120, kPistol},
    {"MediPack1", &PartState<&TFormBrixa::Items, &Inventory::MedipackCount>, 1, kMedipack},
};

}  // namespace

void Inventory::SelectNextItem() {
  f_.TrainingDeed(TrainingStage::SelectItem);
  // The weapon in the hand must not change while it fires.
  if (f_.Brixa.ShootHeld) return;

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
  Play(ui::Sound::ItemSelected);

  f_.GewahlteWaffe->SetPicture(f_.Spr(next->HudPicture).GetPicture());
  if (next->Count) {
    f_.SchussAnzahl->Visible = true;
    f_.SchussAnzahl->SetText(std::to_string(*next->Count(f_)));
  } else {
    f_.SchussAnzahl->Visible = false;
  }
  f_.PlaceHud();
}

void Inventory::UseMedipack() {
  if (MedipackCount <= 0) return;
  const int target = f_.FullEnergy(200);
  // A medipack at full energy would be wasted: it stays in the inventory.
  if (target <= f_.Energy) return;
  f_.Energy = target;
  f_.BrixaEnergiebalken->Width = target;
  --MedipackCount;
  Play(ui::Sound::MedipackUsed);
  f_.SchussAnzahl->SetText(std::to_string(MedipackCount));
}

void Inventory::UseKey() {
  // The HUD keeps the key picture until the next change of item.
  if (Overlaps(*f_.ImageBrixa, *keyhole_) && HasKey) {
    HasKey = false;
    f_.Gear.KeyholeOpened = true;
    Play(ui::Sound::GateOpened);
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
    *row.Count(f_) += row.Amount;
    Play(row.Item == kMedipack ? ui::Sound::PickupMedipack : ui::Sound::PickupWeapon);
    if (f_.SelectedItem == row.Item) f_.SchussAnzahl->SetText(std::to_string(*row.Count(f_)));
    if (row.Item == kPistol) f_.TrainingDeed(TrainingStage::TakePistol);
    pickup.Visible = false;
  }
}

void Inventory::CollectKey() {
  ui::Sprite& key = *f_.Schlussel1;
  if (key.Visible && Overlaps(key, *f_.ImageBrixa)) {
    HasKey = true;
    key.Visible = false;
    Play(ui::Sound::PickupKey);
  }
}

}  // namespace game
