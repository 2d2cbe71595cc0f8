#include "tools/bake/embed.h"

#include <iomanip>
#include <sstream>
#include <utility>

namespace bake {
namespace {

// The initialisers of one array, of which other rows refer to slices.
class Array {
 public:
  Array(std::string type, std::string name) : type_(std::move(type)), name_(std::move(name)) {
    rows_ << std::boolalpha << std::setprecision(10);
  }

  template <typename... Fields>
  void add(const Fields&... fields) {
    rows_ << "  {";
    ((rows_ << fields << ", "), ...);
    rows_ << "},\n";
    ++size_;
  }

  // A span over the rows added since the last slice.
  std::string slice() {
    const std::size_t first = std::exchange(sliced_, size_);
    return "{" + name_ + " + " + std::to_string(first) + ", " + std::to_string(size_ - first) + "}";
  }

  std::string declarator() const {
    return type_ + " const " + name_ + "[" + std::to_string(size_) + "]";
  }
  std::string rows() const { return rows_.str(); }

 private:
  std::string type_;
  std::string name_;
  std::ostringstream rows_;
  std::size_t size_ = 0;
  std::size_t sliced_ = 0;
};

// The address of a named row in an array that has the map's order, or a null pointer.
template <typename Map>
std::string address(const Map& map, const std::string& array, const std::string& name) {
  if (!map.contains(name)) return "nullptr";
  return array + " + " + std::to_string(std::distance(map.begin(), map.find(name)));
}

std::string braced(engine::Point p) {
  return "{" + std::to_string(p.x) + ", " + std::to_string(p.y) + "}";
}

class Tables {
 public:
  void add(const Gallery& gallery) {
    for (const auto& [name, exhibit] : gallery) {
      const Picture& p = exhibit.picture;
      for (const auto& [rows, webp] : p.bands) bands_.add(rows, keep(webp));
      pictures_.add(std::quoted(name), p.left, p.top, p.width, p.height, p.opaque, bands_.slice());
    }
  }

  void add(const Sounds& sounds) {
    for (const auto& [name, ogg] : sounds) sounds_.add(std::quoted(name), keep(ogg));
  }

  void add(const Timelines& timelines, const Gallery& gallery) {
    for (const auto& [name, timeline] : timelines) {
      for (const auto& shown : timeline.pictures) shown_.add(address(gallery, "kPictures", shown));
      for (const auto& [first, last] : timeline.loops) loops_.add(first, last);
      for (const Placement& p : timeline.placements) {
        for (const Key& k : p.keys) keys_.add(k.frame, braced(k.at), k.scale, k.opacity, k.easing);
        placements_.add(std::quoted(p.name), address(timelines, "kTimelines", p.what),
                        address(gallery, "kPictures", p.what), braced(p.box), p.inert,
                        keys_.slice());
      }
      timelines_.add(std::quoted(name), timeline.frames, shown_.slice(), loops_.slice(),
                     placements_.slice());
    }
  }

  void write(const fs::path& folder) {
    const fs::path blob = fs::absolute(folder / "content.bin");
    std::ostringstream out;
    out << "// Made by playroom-bake from assets/. Do not edit.\n"
        << "#include \"engine/content.h\"\n"
        << R"(asm(".pushsection .rodata\nkBytes: .incbin \")" << blob.string()
        << R"(\"\n.popsection");)" << '\n'
        << "extern \"C\" const std::uint8_t kBytes[" << bytes_.size() << "];\n"
        << "namespace engine {\n"
        << "extern " << timelines_.declarator() << ";\n";
    for (const Array* array :
         {&bands_, &pictures_, &sounds_, &shown_, &loops_, &keys_, &placements_, &timelines_}) {
      out << "constinit " << array->declarator() << " = {\n" << array->rows() << "};\n";
    }
    out << "Content bakedContent() { return {" << timelines_.slice() << ", " << pictures_.slice()
        << ", " << sounds_.slice() << "}; }\n}\n";
    writeFile(blob, bytes_);
    writeFile(folder / "content.cpp", out.str());
  }

 private:
  std::string keep(const std::string& bytes) {
    const std::string offset = std::to_string(bytes_.size());
    bytes_ += bytes;
    return "{kBytes + " + offset + ", " + std::to_string(bytes.size()) + "}";
  }

  std::string bytes_;
  Array bands_{"Band", "kBands"};
  Array pictures_{"PictureData", "kPictures"};
  Array sounds_{"SoundData", "kSounds"};
  Array shown_{"const PictureData*", "kShown"};
  Array loops_{"FrameRange", "kLoops"};
  Array keys_{"Keyframe", "kKeys"};
  Array placements_{"Placement", "kPlacements"};
  Array timelines_{"Timeline", "kTimelines"};
};

}  // namespace

void embed(const Gallery& gallery, const Timelines& timelines, const Sounds& sounds,
           const fs::path& folder) {
  Tables tables;
  tables.add(gallery);
  tables.add(sounds);
  tables.add(timelines, gallery);
  tables.write(folder);
}

}  // namespace bake
