// The selection cycle, the medipack, the key, pickups and the HUD.

#include <string>
#include <vector>

#include "player_fixture.h"

namespace player_test {
namespace {

using InventoryTest = PlayerTest;

// One walk of change-weapon presses over a given set of owned items.
struct CycleCase {
  const char* What;
  const char* Owned;  // codes of the owned items
  int Start;
  std::vector<int> Presses;  // SelectedItem after each change-weapon press
};

// The order is pistol, uzi, rifle, flamethrower, rockets, key, flashlight, medipack, none, and
// items that are not owned are skipped. From the medipack, and from the flashlight when no
// medipack is owned, the next item is none. A selected rifle with no ammunition stays selected
// until the walk leaves it.
TEST_F(InventoryTest, ChangeWeaponWalksTheCycleOverOwnedItems) {
  const CycleCase cases[] = {
      {"everything", "12345678", 0, {1, 2, 3, 4, 5, 7, 8, 6, 0, 1}},
      {"only the pistol", "1", 0, {1, 0, 1, 0}},
      {"nothing", "", 0, {0, 0}},
      // From the medipack always to none, even with weapons owned; then the pistol.
      {"from the medipack", "12345678", 6, {0, 1}},
      {"flashlight without medipack", "18", 8, {0}},
      {"uzi and key", "27", 0, {2, 7, 0, 2}},
      // An item that ran out stays selected but is skipped by the next walk.
      {"rifle ran out", "14", 3, {4, 0, 1}},
  };
  for (const CycleCase& c : cases) {
    const std::string has = c.Owned;
    // Each digit in Owned gives 5 of the matching count. A missing digit gives 0, and the key and
    // flashlight are plain flags.
    auto owns = [&](char code) { return has.find(code) != std::string::npos; };
    form.Weapons.AmmoPistol = owns('1') ? 5 : 0;
    form.Weapons.AmmoUzi = owns('2') ? 5 : 0;
    form.Weapons.AmmoRifle = owns('3') ? 5 : 0;
    form.Weapons.AmmoFlamethrower = owns('4') ? 5 : 0;
    form.Weapons.AmmoRockets = owns('5') ? 5 : 0;
    form.Items.MedipackCount = owns('6') ? 5 : 0;
    form.Items.HasKey = owns('7');
    form.Items.HasFlashlight = owns('8');
    form.SelectedItem = static_cast<game::byte>(c.Start);
    std::vector<int> seen;
    // There is one press per expected entry, and SelectedItem is recorded after each press.
    for (std::size_t i = 0; i < c.Presses.size(); ++i) {
      form.Items.SelectNextItem();
      seen.push_back(form.SelectedItem);
    }
    EXPECT_EQ(seen, c.Presses) << c.What;
  }
}

struct HudCase {
  int Item;
  const char* Picture;
  int PictureWidth, PictureHeight;
  bool CountShown;
};

// The item picture sits at screen width minus its width minus 10 at the top. The count sits at
// screen width minus its own width minus 20, just below the picture. For example, the pistol's 216
// x 115 picture gives Left = width - 226 and a count Top of 125. The key and flashlight show no
// count.
TEST_F(InventoryTest, TheHudShowsTheSelectedItemAtTheScreensRightEdge) {
  const HudCase cases[] = {
      {1, "Pistole", 216, 115, true},        {2, "GUzi", 175, 106, true},
      {3, "Gewehr", 188, 82, true},          {4, "Flammenwerfer", 193, 87, true},
      {5, "Raketenwerfer", 284, 101, true},  {7, "Schlussel", 120, 48, false},
      {8, "Taschenlampe", 122, 58, false},   {6, "Medipack", 101, 78, true},
  };
  // Counts of 10 plus the item number make each expected caption easy to derive, so the medipack
  // (6) shows 16.
  form.Weapons.AmmoPistol = 11;
  form.Weapons.AmmoUzi = 12;
  form.Weapons.AmmoRifle = 13;
  form.Weapons.AmmoFlamethrower = 14;
  form.Weapons.AmmoRockets = 15;
  form.Items.MedipackCount = 16;
  form.Items.HasKey = form.Items.HasFlashlight = true;
  const int screenWidth = platform.Screen().Width;
  // The cases are listed in walk order starting from none, so each press must land on the next
  // case. ASSERT stops the test at the first step that is out of order.
  for (const HudCase& c : cases) {
    form.Items.SelectNextItem();
    ASSERT_EQ(form.SelectedItem, c.Item);
    const ui::Sprite& hud = *form.GewahlteWaffe;
    EXPECT_EQ(hud.GetPicture().Source, c.Picture);
    EXPECT_EQ(hud.Left, screenWidth - c.PictureWidth - 10) << c.Picture;
    EXPECT_EQ(hud.Top, 0);
    const ui::Label& count = *form.SchussAnzahl;
    EXPECT_EQ(count.Visible, c.CountShown) << c.Picture;
    if (c.CountShown) {
      EXPECT_EQ(count.Caption, std::to_string(10 + c.Item)) << c.Picture;
      EXPECT_EQ(count.Left, screenWidth - count.Width - 20) << c.Picture;
      EXPECT_EQ(count.Top, c.PictureHeight + 10) << c.Picture;
    }
  }
  // The press after the medipack selects none, which shows its own picture and hides the count.
  form.Items.SelectNextItem();
  EXPECT_EQ(form.GewahlteWaffe->GetPicture().Source, "KeineGewahlteWaffe");
  EXPECT_FALSE(form.SchussAnzahl->Visible);
}

// While shoot is held, change presses keep the selection yet still complete the SelectItem step.
// After shoot is released, the next press selects the pistol (1).
TEST_F(InventoryTest, WhileShootIsHeldTheSelectionStaysButTheTrainingStepCompletes) {
  form.Weapons.AmmoPistol = 5;
  form.CurrentLevel = 0;
  form.Gear.TrainingStep = game::TrainingStage::SelectItem;
  Keys("+Shoot +Change +Change");
  EXPECT_EQ(form.SelectedItem, 0);
  EXPECT_TRUE(form.Gear.TrainingStepDone);
  Keys("-Shoot +Change");
  EXPECT_EQ(form.SelectedItem, 1);
}

struct MedipackCase {
  int Difficulty;
  int Energy;
  int Count;
  int EnergyAfter;
  int CountAfter;
};

// A medipack fills energy to the full value for the difficulty: 300, 200 or 100, and 200 for an
// unknown one. It fills rather than adds, so 250 becomes 300 and 99 becomes 100. At full energy or
// with none left, nothing changes.
TEST_F(InventoryTest, AMedipackFillsUpToFullEnergyAndIsKeptWhenNotNeeded) {
  const MedipackCase cases[] = {
      {2, 200, 1, 200, 1},  // at full energy it is not used
      {2, 150, 1, 200, 0},
      {2, 150, 3, 200, 2},
      {1, 250, 1, 300, 0},
      {3, 100, 2, 100, 2},
      {3, 99, 2, 100, 1},
      {0, 150, 1, 200, 0},  // an unknown difficulty fills to 200
      {2, 150, 0, 150, 0},  // none left: nothing happens
  };
  for (const MedipackCase& c : cases) {
    form.SaveData.Slot(1).Difficulty = static_cast<std::uint8_t>(c.Difficulty);
    form.Energy = c.Energy;
    // The bar is set to the energy so that its width after the press shows whether the bar was
    // redrawn.
    form.BrixaEnergiebalken->Width = c.Energy;
    form.Items.MedipackCount = c.Count;
    form.SelectedItem = game::kMedipack;
    form.SchussAnzahl->SetText(std::to_string(c.Count));
    // The held press repeats, yet at most one medipack is used.
    Keys("+Shoot +Shoot -Shoot");  // the repeated press does not use a second one
    EXPECT_EQ(form.Energy, c.EnergyAfter) << c.Difficulty << "/" << c.Energy << "/" << c.Count;
    EXPECT_EQ(form.BrixaEnergiebalken->Width, c.EnergyAfter);
    EXPECT_EQ(form.Items.MedipackCount, c.CountAfter);
    EXPECT_EQ(form.SchussAnzahl->Caption, std::to_string(c.CountAfter));
  }
}

// At kStartLeft + 38 the hole's edge meets her right edge, which counts as touching; one pixel
// further does not. Without the key nothing opens.
TEST_F(InventoryTest, TheKeyOpensTheKeyholeOnlyWhenSheTouchesIt) {
  ui::Sprite& hole = Spr("Schlusselloch");
  struct {
    int HoleLeft;
    bool HasKey;
    bool Opened;
  } const cases[] = {
      {kStartLeft + 38, true, true},  // touching counts
      {kStartLeft + 39, true, false},
      {kStartLeft + 10, false, false},
  };
  for (const auto& c : cases) {
    hole.Left = c.HoleLeft;
    hole.Top = kStartTop + 50;
    form.Items.HasKey = c.HasKey;
    form.Gear.KeyholeOpened = false;
    form.SelectedItem = game::kKey;
    Keys("Shoot");
    EXPECT_EQ(form.Gear.KeyholeOpened, c.Opened) << c.HoleLeft;
    // The key is used up only when the hole actually opens, and the selection stays on the key
    // either way.
    EXPECT_EQ(form.Items.HasKey, c.HasKey && !c.Opened) << c.HoleLeft;
    EXPECT_EQ(form.SelectedItem, game::kKey);
  }
}

// Count returns the address of one counter in the form, so the table can both set and read any
// counter.
struct PickupCase {
  const char* Sprite;
  int* (*Count)(game::TFormBrixa&);
  int Amount;
};

// The amounts are 70 for rockets, 120 for the pistol, 1 for the medipack and 100 for the rest.
const PickupCase kPickups[] = {
    {"Flammenwerfer1", &game::PartState<&game::TFormBrixa::Weapons, &game::Projectiles::AmmoFlamethrower>, 100},
    {"GUzi1", &game::PartState<&game::TFormBrixa::Weapons, &game::Projectiles::AmmoUzi>, 100},
    {"Raketenwerfer1", &game::PartState<&game::TFormBrixa::Weapons, &game::Projectiles::AmmoRockets>, 70},
    {"Gewehr1", &game::PartState<&game::TFormBrixa::Weapons, &game::Projectiles::AmmoRifle>, 100},
    {"Pistole1", &game::PartState<&game::TFormBrixa::Weapons, &game::Projectiles::AmmoPistol>, 120},
    {"MediPack1", &game::PartState<&game::TFormBrixa::Items, &game::Inventory::MedipackCount>, 1},
};

// Edges that meet or overlap take the pickup, but a one-pixel gap or an already hidden pickup does
// not. Every counter is reset to 3 and every pickup hidden first, so only the placed pickup may
// add anything.
TEST_F(InventoryTest, PickupsAddTheirAmountWhenTheEdgesMeet) {
  struct Placement {
    int Dx;  // pickup Left relative to her right edge
    bool Visible;
    bool Taken;
  };
  const Placement placements[] = {
      {0, true, true},     // edges meet: counts
      {-10, true, true},
      {1, true, false},    // one pixel apart
      {0, false, false},   // already taken
  };
  for (const PickupCase& p : kPickups) {
    for (const Placement& at : placements) {
      for (const PickupCase& q : kPickups) {
        *q.Count(form) = 3;
        Spr(q.Sprite).Visible = false;
      }
      ui::Sprite& pickup = Spr(p.Sprite);
      pickup.Left = Hero().Left + Hero().Width + at.Dx;
      // This Top lies within her standing height, so only the horizontal gap decides.
      pickup.Top = kStartTop + 100;
      pickup.Visible = at.Visible;
      form.Items.CollectPickups();
      EXPECT_EQ(*p.Count(form), at.Taken ? 3 + p.Amount : 3) << p.Sprite << " dx " << at.Dx;
      EXPECT_EQ(pickup.Visible, at.Visible && !at.Taken) << p.Sprite << " dx " << at.Dx;
      for (const PickupCase& q : kPickups)
        if (&q != &p) {
          EXPECT_EQ(*q.Count(form), 3) << p.Sprite << " touched " << q.Sprite;
        }
    }
  }
}

// The rifle pickup always adds 100 (5 to 105), but the caption changes only when the rifle is the
// selected item.
TEST_F(InventoryTest, APickupUpdatesTheShownCountOnlyForTheSelectedItem) {
  for (int selected : {int(game::kRifle), int(game::kPistol)}) {
    form.Weapons.AmmoRifle = 5;
    form.SelectedItem = static_cast<game::byte>(selected);
    form.SchussAnzahl->SetText("5");
    ui::Sprite& rifle = Spr("Gewehr1");
    // The pickup is placed at her own corner, so it overlaps her whatever her size.
    rifle.Left = kStartLeft;
    rifle.Top = kStartTop;
    rifle.Visible = true;
    form.Items.CollectPickups();
    EXPECT_EQ(form.Weapons.AmmoRifle, 105);
    EXPECT_EQ(form.SchussAnzahl->Caption, selected == game::kRifle ? "105" : "5");
    EXPECT_EQ(form.SelectedItem, selected);  // picking up never changes the selection
  }
}

// Only the pistol pickup completes the TakePistol step; the uzi pickup, tried first, leaves it
// open.
TEST_F(InventoryTest, PickingUpThePistolCompletesItsTrainingStep) {
  form.CurrentLevel = 0;
  for (const char* name : {"GUzi1", "Pistole1"}) {
    form.Gear.TrainingStep = game::TrainingStage::TakePistol;
    form.Gear.TrainingStepDone = false;
    ui::Sprite& p = Spr(name);
    p.Left = kStartLeft;
    p.Top = kStartTop;
    p.Visible = true;
    form.Items.CollectPickups();
    EXPECT_EQ(form.Gear.TrainingStepDone, std::string(name) == "Pistole1") << name;
  }
}

}  // namespace
}  // namespace player_test
