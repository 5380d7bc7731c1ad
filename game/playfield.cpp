// The playfield: sprite arrays, blocks, the level extent and the view that follows the
// heroine.

#include <string>

#include "game/brixa_form.h"

namespace game {

bool Overlaps(int left1, int top1, int height1, int width1, int left2, int top2, int height2,
              int width2) {
  return top1 <= top2 + height2 && top2 <= top1 + height1 && left2 <= left1 + width1 &&
         left1 <= left2 + width2;
}

bool Overlaps(const ui::Control& a, const ui::Control& b) {
  return Overlaps(a.Left, a.Top, a.Height, a.Width, b.Left, b.Top, b.Height, b.Width);
}

void TFormBrixa::BindPools() {
  for (int i = 1; i <= 126; ++i) Blocks[i] = &Spr("Block" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) DeadlyTiles[i] = &Spr("FeindPF" + std::to_string(i));
  for (int i = 1; i <= 9; ++i) DeadlyTiles[6 + i] = &Spr("FeindPW" + std::to_string(i));
  for (int i = 1; i <= 9; ++i) WaterSurfaces[i] = &Spr("HalbWasser" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) FireSurfaces[i] = &Spr("HalbFeuer" + std::to_string(i));
  for (int i = 1; i <= 20; ++i) Shots[i].Image = &Spr("Schuss" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) Aliens[i] = &Spr("AlienAkteX" + std::to_string(i));
  // Slots 1 and 3 share one shot sprite, and so do slots 2 and 4.
  AlienShots[1] = AlienShots[3] = &Spr("SchussAlienAkteX3");
  AlienShots[2] = AlienShots[4] = &Spr("SchussAlienAkteX4");
  Rockets[1] = &Spr("RaketeLinks");
  Rockets[2] = &Spr("RaketeRechts");
  Rockets[3] = &Spr("RaketeOben");
  BindEnemySprites();
}

void TFormBrixa::PlaceBlock(int index, int left, int top, const ui::Sprite& source) {
  ui::Sprite& b = *Blocks.at(static_cast<std::size_t>(index));
  b.Left = left;
  b.Top = top;
  b.SetPicture(source.GetPicture());
  b.Visible = true;
}

void TFormBrixa::SetLevelExtent(int height, int width) {
  PanelY->Height = height;
  PanelX->Width = width;
}

void TFormBrixa::FollowPlayer(int /*step*/) {
  if (CurrentLevel == 9) return;  // the gallery never scrolls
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

}  // namespace game
