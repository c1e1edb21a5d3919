#pragma once
// The game's name as the player sees it: the window's and every box's
// caption.
inline constexpr char kGameName[] = "Sorvane";
