/*
 * Ties names in code to sound files and their volumes, as compile-time constants. Stage::play
 * hands a cue's asset and volume to the audio service. The letters and the numbers are also
 * gathered into arrays, so that code can go from an index to a sound; the colours, fruits and
 * animals stand by name alone, and their order here has no effect.
 */
#pragma once

#include <array>
#include <string_view>

// The sound cues. Play one with Stage::play.
namespace shell {

// An aggregate, so that cues can be constexpr and written in braces, asset first, volume optional.
// The view does not own its text, so a cue needs a string that outlives it, as the literals below
// do.
struct Cue {
  std::string_view asset;  // a file of assets/sounds
  double volume = 1;
};

inline constexpr Cue suarabalon{"s_balon"};             // pop
// The one cue here with a volume of its own: 0.2 against the default of 1.
inline constexpr Cue suarabenarpuzzle{"suara4", 0.2};   // correct
inline constexpr Cue suarasalah{"tidako"};              // wrong
inline constexpr Cue suarapecahan{"pecahan"};           // pieces scatter
inline constexpr Cue suaramenang{"ye"};                 // win cheer: "Yay!"
inline constexpr Cue suara_anak{"suaraanak"};           // win cheer: children clapping
inline constexpr Cue suarabalon_letus{"s_balonletus"};  // a balloon bursts
inline constexpr Cue suaramenang1{"s_menang"};          // fanfare, which no game plays
// Has the same asset and volume as suara_anak, so replacing that file changes both cues.
inline constexpr Cue suaraanak1{"suaraanak"};           // children clapping, which no game plays

// The letters' names.
inline constexpr Cue suara_a{"s_1a"};
// The number in an asset's name is the letter's place in the alphabet, one more than its index in
// kLetterSounds: s_2b sits at index 1.
inline constexpr Cue suara_b{"s_2b"};
inline constexpr Cue suara_c{"s_3c"};
inline constexpr Cue suara_d{"s_4d"};
inline constexpr Cue suara_e{"s_5e"};
inline constexpr Cue suara_f{"s_6f"};
inline constexpr Cue suara_g{"s_7g"};
inline constexpr Cue suara_h{"s_8h"};
inline constexpr Cue suara_i{"s_9i"};
inline constexpr Cue suara_j{"s_10j"};
inline constexpr Cue suara_k{"s_11k"};
inline constexpr Cue suara_l{"s_12l"};
inline constexpr Cue suara_m{"s_13m"};
inline constexpr Cue suara_n{"s_14n"};
inline constexpr Cue suara_o{"s_15o"};
inline constexpr Cue suara_p{"s_16p"};
inline constexpr Cue suara_q{"s_17q"};
inline constexpr Cue suara_r{"s_18r"};
inline constexpr Cue suara_s{"s_19s"};
inline constexpr Cue suara_t{"s_20t"};
inline constexpr Cue suara_u{"s_21u"};
inline constexpr Cue suara_v{"s_22v"};
inline constexpr Cue suara_w{"s_23w"};
inline constexpr Cue suara_x{"s_24x"};
inline constexpr Cue suara_y{"s_25y"};
inline constexpr Cue suara_z{"s_26z"};

// In alphabetical order, so a lower-case letter minus 'a' is its index: 'c' gives 2, suara_c.
// Dropping or moving a cue shifts the letters after it. The size, 26, is deduced from the list.
inline constexpr std::array kLetterSounds{
    suara_a, suara_b, suara_c, suara_d, suara_e, suara_f, suara_g, suara_h, suara_i,
    suara_j, suara_k, suara_l, suara_m, suara_n, suara_o, suara_p, suara_q, suara_r,
    suara_s, suara_t, suara_u, suara_v, suara_w, suara_x, suara_y, suara_z};

// The numbers.
inline constexpr Cue suara_satu{"s_satu"};          // one
inline constexpr Cue suara_dua{"s_dua"};            // two
inline constexpr Cue suara_tiga{"s_tiga"};          // three
inline constexpr Cue suara_empat{"s_empat"};        // four
inline constexpr Cue suara_lima{"s_lima"};          // five
inline constexpr Cue suara_enam{"s_enam"};          // six
inline constexpr Cue suara_tujuh{"s_tujuh"};        // seven
inline constexpr Cue suara_delapan{"s_delapan"};    // eight
inline constexpr Cue suara_sembilan{"s_sembilan"};  // nine
inline constexpr Cue suara_sepuluh{"s_sepuluh"};    // ten

// Starts at one, so the number n sits at index n - 1: 7 gives index 6, suara_tujuh. There is no
// cue for zero, and ten is the last, at index 9.
inline constexpr std::array kNumberSounds{suara_satu,     suara_dua,    suara_tiga,  suara_empat,
                                          suara_lima,     suara_enam,   suara_tujuh, suara_delapan,
                                          suara_sembilan, suara_sepuluh};

// The colours' names.
inline constexpr Cue suara_red{"s_red"};
inline constexpr Cue suara_blue{"s_blue"};
inline constexpr Cue suara_green{"s_green"};
inline constexpr Cue suara_yellow{"s_yellow"};
inline constexpr Cue suara_pink{"s_pink"};
inline constexpr Cue suara_purple{"s_purple"};
inline constexpr Cue suara_black{"s_black"};
inline constexpr Cue suara_white{"s_white"};

// The fruits' names.
inline constexpr Cue suara_apple{"s_apple"};
inline constexpr Cue suara_orange{"s_orange"};
inline constexpr Cue suara_lemon{"s_lemon"};
inline constexpr Cue suara_cherry{"s_cherry"};
inline constexpr Cue suara_avocado{"s_avocado"};
inline constexpr Cue suara_grape{"s_grape"};
inline constexpr Cue suara_banana{"s_banana"};
inline constexpr Cue suara_pineapple{"s_pineapple"};
inline constexpr Cue suara_coconut{"s_coconut"};
inline constexpr Cue suara_melon{"s_melon"};
inline constexpr Cue suara_watermelon{"s_watermelon"};
inline constexpr Cue suara_kiwi{"s_kiwi"};
inline constexpr Cue suara_strawberry{"s_strawberry"};
inline constexpr Cue suara_papaya{"s_papaya"};

// The animals' names.
inline constexpr Cue suara_chicken{"s_chicken"};
inline constexpr Cue suara_duck{"s_duck"};
inline constexpr Cue suara_cat{"s_cat"};
inline constexpr Cue suara_dog{"s_dog"};
inline constexpr Cue suara_sheep{"s_sheep"};
inline constexpr Cue suara_cow{"s_cow"};
inline constexpr Cue suara_elephant{"s_elephant"};
inline constexpr Cue suara_bear{"s_bear"};
inline constexpr Cue suara_pig{"s_pig"};
inline constexpr Cue suara_goat{"s_goat"};

}  // namespace shell
