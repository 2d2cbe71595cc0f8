#include "games/letters/abc_train.h"

#include "shell/menus.h"
#include "shell/stage.h"

namespace games {
namespace {

using namespace shell;

constexpr std::string_view kRideStart = "ker_abc";
constexpr int kRideEnd = 692;
constexpr int kUntappedFrame = 1;
constexpr int kTappedFrame = 2;

struct TrainStop {
  int offset;  // from the ride's start; the keyframes in assets/screens/train.txt rest there
  std::string_view letters;
  std::string_view resumeLabel;  // of the position after it
};

constexpr std::array<TrainStop, 7> kStops{{
    {136, "abcd", "ker_abc1"},
    {206, "efgh", "ker_abc2"},
    {275, "ijkl", "ker_abc3"},
    {346, "mnop", "ker_abc4"},
    {421, "qrst", "ker_abc5"},
    {489, "uvw", "ker_abc6"},
    {571, "xyz", "ker_akhir"},
}};

class AbcTrain final : public Screen {
 public:
  explicit AbcTrain(Stage& stage)
      : stage_(stage), kereta_abc_(stage.object("kereta_abc")), tangan_(stage.object("tangan")) {
    stage_.object("btn_menukereta")->on.tap = [this] { kemenukereta(); };
  }

  void arriveAt(int offset) override {
    const auto* stop = std::ranges::find(kStops, offset, &TrainStop::offset);
    if (stop != kStops.end()) waitAt(*stop);
    if (offset == kRideEnd) startNextRide();
  }

 private:
  engine::NodePtr car(char letter) const {
    return kereta_abc_->child(letter + std::string("_ker"));
  }

  void waitAt(const TrainStop& stop) {
    stage_.stop();
    waktukereta_ = 0;
    for (const char letter : stop.letters) {
      car(letter)->on.tap = [this, letter, &stop] { ke_ker(letter, stop); };
    }
  }

  // A car's one tap of the ride.
  void ke_ker(char letter, const TrainStop& stop) {
    stage_.play(kLetterSounds[letter - 'a']);
    if (letter == 'a') tangan_->visible = false;
    car(letter)->showFrame(kTappedFrame);
    stage_.popIn(car(letter));
    kewaktukereta(stop);
    car(letter)->on.tap = nullptr;
  }

  // Counts the tap; the train sets off with the stop's last car.
  void kewaktukereta(const TrainStop& stop) {
    if (++waktukereta_ == stop.letters.size()) stage_.playFrom({stop.resumeLabel});
  }

  void startNextRide() {
    stage_.stopSounds();
    stage_.playFrom({kRideStart});
    for (char letter = 'a'; letter <= 'z'; ++letter) car(letter)->showFrame(kUntappedFrame);
  }

  // To the menu.
  void kemenukereta() {
    stage_.stopSounds();
    stage_.goTo(kAbcMenu);
  }

  Stage& stage_;
  engine::NodePtr kereta_abc_;   // the train
  engine::NodePtr tangan_;       // the hint hand
  std::size_t waktukereta_ = 0;  // cars tapped at this stop
};

}  // namespace

Scene abcTrain() {
  std::vector<Label> labels{{kRideStart}};
  for (const TrainStop& stop : kStops) labels.push_back({stop.resumeLabel, stop.offset + 1});
  return sceneOf<AbcTrain>(kRideStart, labels);
}

}  // namespace games
