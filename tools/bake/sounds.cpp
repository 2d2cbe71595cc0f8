/*
 * Keeps each listed sound as the bytes of its file and decodes it only as a test. The folder is
 * then held against the list, so a sound missing from either one stops the build.
 */
#include "tools/bake/sounds.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>

namespace bake {
namespace {

bool decodes(const fs::path& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) return false;
  std::array<char, 4096> samples{};
  long total = 0;
  long bytes = 0;
  // ov_read gives 0 at the end and a negative number on an error, and both end the loop. The
  // return below tells them apart and also refuses a file without samples.
  while ((bytes = ov_read(&ogg, samples.data(), samples.size(), 0, 2, 1, nullptr)) > 0) {
    total += bytes;
  }
  ov_clear(&ogg);
  return bytes == 0 && total > 0;
}

}  // namespace

Sounds readSounds(const fs::path& assets) {
  const fs::path folder = assets / "sounds";
  Sounds sounds;
  for (const std::string& line : split(readFile(folder / "index.txt"), '\n')) {
    for (const std::string& name : wordsOf(line.substr(0, line.find('#')))) {
      const fs::path file = folder / (name + ".ogg");
      sounds[name] = readFile(file);
      if (!decodes(file)) throw Fault(file, "is not sound in Ogg Vorbis");
    }
  }
  for (const fs::path& file : filesIn(folder, ".ogg")) {
    if (!sounds.contains(file.stem())) throw Fault(file, "is not listed in index.txt");
  }
  return sounds;
}

}  // namespace bake
