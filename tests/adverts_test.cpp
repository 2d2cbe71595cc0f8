#include <map>

#include "tests/fixture.h"

namespace testing_support {
namespace {

using Script = shell::AdvertStandIn::Script;
using engine::Ticks;

const std::string kAsked = "log createAdView";
const std::string kHidden = "log sembunyi iklan";
const std::string kNoView = "log FAILED TO CREATE ADVIEW";
const std::string kHolder = "log createInterstitial";
const std::string kShown = "interstitial show";

class Adverts : public Playing {
 protected:
  Adverts() : Playing(true) {}

  // Drops the sounds and their stops, so that the lists compare advert calls and log lines alone.
  // Reading through happened() also uses the events up: the next call reports what came since.
  Events advertEvents() {
    Events events = happened();
    std::erase_if(events, [](const auto& e) { return e.starts_with("sound") || e == "stop"; });
    return events;
  }

  shell::AdvertStandIn& standIn = recorded.game.standIn;
};

// The rows form one walk, each a tap and whether the banner then shows. Some buttons leave the
// banner alone, so order matters: btn_warna expects none soon after the start, but expects one
// after the numbers menu.
TEST_F(Adverts, TheBannerComesAndGoesWithTheMenus) {
  child.wait(80);
  const std::vector<std::pair<std::string, bool>> steps{{"btn_mulai", false},
                                                        {"btn_warna", false},
                                                        {"btn_kembalimenuwarna", false},
                                                        {"btn_abc", true},
                                                        {"btn_abcpuzzle", true},
                                                        {"btn_backpabc", true},
                                                        {"btn_abctrain", false},
                                                        {"btn_menukereta", false},
                                                        {"btn_kembalimenuabc", false},
                                                        {"btn_123", true},
                                                        {"btn_match123", true},
                                                        {"btn_menumatchangka_1", true},
                                                        {"btn_kembalimenu123", true},
                                                        {"btn_warna", true},
                                                        {"btn_namawarna", false},
                                                        {"btn_menunamawarna", false},
                                                        {"btn_kembalimenuwarna", false},
                                                        {"btn_buah", true},
                                                        {"btn_kembalimenubuah", true},
                                                        {"btn_warna", true},
                                                        {"btn_mainwarna", false},
                                                        {"btn_backmainwarna_1", false},
                                                        {"btn_kembalimenuwarna", false},
                                                        {"btn_hewan", true},
                                                        {"btn_kembalimenuhewan", true},
                                                        {"btn_kembalidepan", false}};
  for (const auto& [button, bannerShows] : steps) {
    child.tap(button);
    child.wait(40);
    // Asserts rather than expects, since the later taps make sense only from the screen that this
    // one should have led to.
    ASSERT_EQ(child.sees("advert_banner"), bannerShows) << button;
  }
  EXPECT_EQ(child["advert_banner"].box(), (Rect{260, 0, 580, 50}));
}

// btn_mulai asks for no banner, so the request behind btn_abc is the first, and it must already
// carry the unit id set on the start screen.
TEST_F(Adverts, TheVeryFirstRequestIsForChildren) {
  child.wait(80);
  child.tap("btn_mulai");
  child.tap("btn_abc");
  const auto& [unitId, configuration] = standIn.lastRequest;
  EXPECT_EQ(unitId, "ca-app-pub-0000000000000000/0000000000");
  EXPECT_TRUE(configuration.childDirected && configuration.underAgeOfConsent);
  EXPECT_EQ(configuration.maxContentRating, "G");
  EXPECT_EQ(configuration.testDevices, Events{"OOGOEJMRT"});
}

TEST_F(Adverts, TheyTakeTheFingerFromTheGameWhichRunsOnBeneath) {
  child.wait(80);
  child.tap("btn_mulai");
  child.tap("btn_buah");
  enter("pb_1", 10);
  // The piece's place and the press at y 25 both lie inside the banner's box, so the banner takes
  // the press, and the drag to y 70 leaves the piece where it was.
  placeJigsawPiece(child, "piece0", {420, 20});
  child.press({420, 25});
  child.move({420, 70});
  child.wait(1);
  child.release();
  EXPECT_EQ(child.placeOf("piece0"), (Point{420, 20}));

  enter("ph3", 10);
  win(child, *findLevel("ph3"));
  child.tap("btn_nextplayphewan_3");
  child.wait(10);
  EXPECT_EQ(child.placeOf("hpuzzle1_4"), (Point{150, 350}));
  // This press lands on the interstitial that ph3's next button brought up, so the label is still
  // ph4 afterwards; once the advert is closed, the same button can be gripped.
  child.press(child.placeOf("btn_kembalihewanpuzzle_4"));
  child.release();
  child.tap("advert_close");
  EXPECT_EQ(child.label(), "ph4");
  EXPECT_TRUE(child.gripOf("btn_kembalihewanpuzzle_4"));
}

TEST_F(Adverts, AnEventForAHolderThatHasGoneDoesNothing) {
  standIn.script.loadError = 3;
  child.wait(80);
  enter("ph1", 2);  // the error is due with the very next tick
  // Leaving ends the visit, and its holder with it, before the error is due. A holder still there
  // would have logged Error3, as in the load_fails row.
  child.tap("btn_kembalihewanpuzzle_1");
  child.wait(20);
  EXPECT_EQ(advertEvents(), kNothing);
}

TEST_F(Adverts, AServiceThatGetsReadyDuringALevelServesFromTheNextVisit) {
  standIn.script.initialisesAfter = Ticks(100);
  child.wait(80);
  enter("ph1");
  // 80 ticks before the level and 60 in it pass the 100 that the service needs, so it gets ready
  // after the holder was made, and going back shows no advert.
  child.wait(60);
  child.tap("btn_kembalihewanpuzzle_1");
  EXPECT_EQ(advertEvents(), Events{"log setup complete"});
  child.tap("btn_puzzlehewan");
  child.wait(10);
  child.tap("btn_kembalihewanpuzzle_1");
  EXPECT_EQ(advertEvents(), (Events{kHolder, kShown}));
}

struct Failure {
  std::string name;
  Script script;
  Events log;
  friend std::ostream& operator<<(std::ostream& out, const Failure& f) { return out << f.name; }
};

class AdvertFailure : public Adverts, public testing::WithParamInterface<Failure> {};

// The walk reaches the advert calls in turn: going back to the start screen hides a banner that
// was never made, btn_hewan asks for one, entering ph1 makes the holder, and its back button asks
// the holder to show. The label check proves that the move happens whatever the service does.
TEST_P(AdvertFailure, IsLoggedWordForWordAndHoldsNothingUp) {
  standIn.script = GetParam().script;
  child.wait(80);
  for (const char* button :
       {"btn_mulai", "btn_kembalidepan", "btn_mulai", "btn_hewan", "btn_puzzlehewan"}) {
    child.tap(button);
    child.wait(5);
  }
  win(child, *findLevel("ph1"));
  child.tap("btn_kembalihewanpuzzle_1");
  EXPECT_EQ(child.label(), "m_hewan");
  child.wait(5);
  EXPECT_EQ(advertEvents(), GetParam().log);
}

const std::string kSetup = "log setup";
const std::string kReady = "log setup complete";
// The slow_load row expects neither this nor kShown, because its 1000 ticks outlast the walk.
const std::string kLoaded = "log adView_loadedHandler";

// clang-format off
INSTANTIATE_TEST_SUITE_P(, AdvertFailure, testing::Values(
    Failure{"none",        {},                                 {kSetup, kReady, kHidden, kNoView, kAsked, "banner show", kLoaded, kHolder, kShown}},
    Failure{"unsupported", {.supportsAdMob = false},           {kSetup, "log AdMob not supported", kHidden, kAsked, kHolder}},
    Failure{"silent",      {.initialisesAfter = std::nullopt}, {kSetup, kHidden, kAsked, kHolder}},
    Failure{"no_view",     {.givesViews = false},              {kSetup, kReady, kHidden, kNoView, kAsked, kNoView, kHolder}},
    Failure{"slow_load",   {.loadsAfter = Ticks(1000)},        {kSetup, kReady, kHidden, kNoView, kAsked, "banner show", kHolder}},
    Failure{"load_fails",  {.loadError = 3},                   {kSetup, kReady, kHidden, kNoView, kAsked, "banner show", "log adView_errorHandler: 3", kHolder, "log Error3"}},
    Failure{"show_fails",  {.failsToShow = true},              {kSetup, kReady, kHidden, kNoView, kAsked, "banner show", kLoaded, kHolder}}));
// clang-format on

const std::map<std::string, std::string> kHolders{
    {"ph1", ""},       {"ph3", "1"},         {"ph5", "2"},      {"ph7", "3"},
    {"ph9", "4"},      {"pb_3", "5"},        {"pb_5", "6"},     {"pb_7", "7"},
    {"pb_9", "8"},     {"pb_11", "9"},       {"pb_13", "10"},   {"mat_4", "11"},
    {"mat_8", "12"},   {"angka5", "13"},     {"p_abc3", "14"},  {"p_abc6", "15"},
    {"p_abc9", "16"},  {"p_abc12", "17"},    {"p_abc15", "18"}, {"p_abc19", "19"},
    {"p_abc23", "20"}, {"main_warna4", "21"}};

class LevelExits : public PlayingLevel {
 protected:
  LevelExits() : PlayingLevel(true) {
    child.wait(80);
    happened();
  }

  // The map's value is the suffix of the holder object's name: empty for ph1, and 1 for ph3, which
  // gives mc_intersitial1.
  const bool hasHolder = kHolders.contains(level.label);
};

TEST_P(LevelExits, BackStopsTheSoundsAndBothButtonsAskTheHolderIfThereIsOne) {
  child.jumpTo(level.label);
  child.wait(40);
  EXPECT_EQ(std::ranges::count(happened(), kHolder), hasHolder ? 1 : 0);
  // The left side guards at(), which throws for a level that is not in the map.
  EXPECT_TRUE(!hasHolder || child.find("mc_intersitial" + kHolders.at(level.label)));

  child.tap(level.backButton);
  Events expected{"stop", kPop};
  // Letter levels show the advert before they stop the sounds, the other kinds after: show, stop,
  // pop against stop, show, pop. The pop comes last because the menu plays it on entry.
  if (hasHolder) expected.insert(expected.begin() + (level.kind == Kind::Letter ? 0 : 1), kShown);
  EXPECT_EQ(happened(), expected);
  EXPECT_EQ(child.label(), level.menu);
  closeAdverts(child);

  enter(level.label);
  win(child, level);
  child.tap(level.nextButton);
  // ph1 has a holder, but its next button is expected to leave without asking it.
  EXPECT_EQ(std::ranges::count(happened(), kShown), hasHolder && level.label != "ph1" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, LevelExits, testing::ValuesIn(allLevels()));

}  // namespace
}  // namespace testing_support
