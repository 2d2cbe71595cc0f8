#pragma once

#include "shell/scene.h"

namespace shell {

inline constexpr std::string_view kHomeSection = "halaman_utama";

// The category menus, to which the games' back buttons lead.
inline constexpr Destination kAbcMenu{"b_abc", kHomeSection};
inline constexpr Destination kNumbersMenu{"m_angka", kHomeSection};
inline constexpr Destination kColoursMenu{"m_warna", kHomeSection};
inline constexpr Destination kFruitMenu{"m_buah", kHomeSection};
inline constexpr Destination kAnimalsMenu{"m_hewan", kHomeSection};

// The start screen, the main menu and the five category menus.
Scenes menus();

}  // namespace shell
