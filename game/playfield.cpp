// The playfield: sprite arrays, blocks, the level extent and the view that follows the
// heroine.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/brixa_form.h"
#include "game/overlay_table.h"

namespace game {

void TFormBrixa::BindPools() {
  for (int i = 1; i <= 126; ++i) Blocks[i] = &Spr("Block" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) DeadlyTiles[i] = &Spr("FeindPF" + std::to_string(i));
  for (int i = 1; i <= 9; ++i) DeadlyTiles[6 + i] = &Spr("FeindPW" + std::to_string(i));
  for (int i = 1; i <= 9; ++i) Gear.WaterSurfaces[i] = &Spr("HalbWasser" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) Gear.FireSurfaces[i] = &Spr("HalbFeuer" + std::to_string(i));
  for (int i = 1; i <= 20; ++i) Weapons.Shots[i].Image = &Spr("Schuss" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) Foes.Aliens[i] = &Spr("AlienAkteX" + std::to_string(i));
  // Slots 1 and 3 share one shot sprite, and so do slots 2 and 4.
  Foes.AlienShots[1] = Foes.AlienShots[3] = &Spr("SchussAlienAkteX3");
  Foes.AlienShots[2] = Foes.AlienShots[4] = &Spr("SchussAlienAkteX4");
  Weapons.Rockets[1] = &Spr("RaketeLinks");
  Weapons.Rockets[2] = &Spr("RaketeRechts");
  Weapons.Rockets[3] = &Spr("RaketeOben");
  Foes.Bind();
  Device.Fuse = &Spr("Zundschnur");
  Device.GreyBlock = &Spr("GrauerBlock");
  Device.Target = &Spr("Zielscheibe");
  Device.Flashlight = &Spr("Taschenlampe1");
  Device.Barrel = &Spr("GlasFass");
  Device.AlienInBarrel = &Spr("ImageKrallenInDose");
  Device.CrackedPane = &Spr("SprungScheibe");
  Device.Egg = &Spr("Ei");
  Device.KeyInventory = &Spr("Schlussel");
  Device.Flamethrower = &Spr("Flammenwerfer1");
  Device.Pistol = &Spr("Pistole1");
  Device.PistolHud = &Spr("Pistole");
  Device.WaterFrames = {&Spr("HalbSaureBild1"), &Spr("HalbSaureBild2")};
  Device.FireFrames = {&Spr("HalbFeuerBild1"), &Spr("HalbFeuerBild2"), &Spr("HalbFeuerBild3")};
  // Each egg (a bullet sprite of the pool) is hit by a click on it.
  for (int n = 1; n <= 20; ++n) Weapons.Shots[std::size_t(n)].Image->OnMouseDown = [this, n] { HitEgg(n); };
}

// The sprites the tick reaches most often are bound once, when the window's components
// exist, so that no tick looks a sprite up by its name.
void TFormBrixa::BindSprites() {
  Brixa.Bind();
  Items.Bind();
  Weapons.Bind();
}

void TFormBrixa::PlaceBlock(int index, int left, int top, const ui::Sprite& source) {
  ui::Sprite& b = *Blocks.at(static_cast<std::size_t>(index));
  b.Left = left;
  b.Top = top;
  b.SetPicture(source.GetPicture());
  b.Visible = true;
  blockIndex_.Invalidate();
}

BlockList TFormBrixa::BlocksNear(int left, int top, int right, int bottom) {
  return blockIndex_.Near(Blocks, BlockCount, HorzScrollBar().Position, VertScrollBar().Position,
                          left, top, right, bottom);
}

void TFormBrixa::SetLevelExtent(int height, int width) {
  PanelY->Height = height;
  PanelX->Width = width;
  // The panels keep the scrollable area at least as large as the level at once, so the view
  // can follow the heroine to a start near the far edge of a level wider than the last one
  // while the level is still being built.
  if (HorzScrollBar().Range < width) SetHorzRange(width);
  if (VertScrollBar().Range < height) SetVertRange(height);
}

void TFormBrixa::SetScrollRangeToLevel() {
  const int horz = HorzScrollBar().Position, vert = VertScrollBar().Position;
  SetHorzRange(PanelX->Width);
  SetVertRange(PanelY->Height);
  // A narrower level clamps the view, which moves every sprite, the HUD with them: the HUD
  // goes back to its place on the screen, as after any scroll.
  if (HorzScrollBar().Position != horz || VertScrollBar().Position != vert) PlaceHud();
}

void TFormBrixa::FollowPlayer() {
  if (!LevelRules().Scrolls()) return;
  const ui::ScreenSize screen = platform().Screen();
  const int sw = screen.Width, sh = screen.Height;
  bool scrolled = false;
  // The heroine's position is read anew before each step: every scroll moves her sprite.
  if (ImageBrixa->Left > (2 * sw) / 3) {
    SetHudVisible(false);
    SetHorzPosition(HorzScrollBar().Position + ImageBrixa->Left - (2 * sw) / 3);
    scrolled = true;
  }
  if (ImageBrixa->Left < sw / 3) {
    SetHudVisible(false);
    SetHorzPosition(HorzScrollBar().Position - (sw / 3 - ImageBrixa->Left));
    scrolled = true;
  }
  if (ImageBrixa->Top < sh / 3) {
    SetHudVisible(false);
    SetVertPosition(VertScrollBar().Position - (sh / 3 - ImageBrixa->Top));
    scrolled = true;
  }
  // The lower threshold is (SH div 3) * 2, one pixel less than 2*SH div 3 for some heights.
  if (ImageBrixa->Top > (sh / 3) * 2) {
    SetHudVisible(false);
    SetVertPosition(VertScrollBar().Position + ImageBrixa->Top - (sh / 3) * 2);
    scrolled = true;
  }
  if (scrolled) {
    PlaceHud();
    SetHudVisible(true);
  }
}

void TFormBrixa::SetHudVisible(bool show) {
  LabelEnergie->Visible = show;
  BrixaEnergiebalken->Visible = show;
  GewahlteWaffe->Visible = show;
  SchussAnzahl->Visible = show && SelectedItem >= 1 && SelectedItem <= 6;
}

void TFormBrixa::PlaceHud() {
  // The HUD scrolls with every other child of the window; placing it anew keeps it fixed on
  // the screen. The item picture and its count hang from the screen's right edge.
  const int w = platform().Screen().Width;
  PlaceControl(*LabelEnergie, 10, 10);
  PlaceControl(*BrixaEnergiebalken, 104, 8);
  PlaceControl(*GewahlteWaffe, w - GewahlteWaffe->Width - 10, 0);
  PlaceControl(*SchussAnzahl, w - SchussAnzahl->Width - 20, GewahlteWaffe->Height + 10);
  SchussAnzahl->Visible = SelectedItem >= 1 && SelectedItem <= 6;
}

}  // namespace game
