// The Conqueror chapter's small conquest map through the league fixture layout, whose
// map group gets nine city slots here: the button that waits for the conquest-war
// state and opens the full map only once the Conqueror league has started, the owners'
// colours, marks, emblems and names, the changes the conquest war pushes, and the end
// of the season while the page or the full map above it is open.
#include "fleets/MenuWofPageLeagueMap.h"

#include "LeagueScreenFixture.h"
#include "fleets/MenuCWCountry.h"
#include "fleets/MenuWofChapterConqueror.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Each of country 5's nine cities has a slot of its own. A slot number is the city's "Index" in
// the database and the number in the CITY1 to CITY9 node names, so the three have to agree.
constexpr int kSlots = 9;

// Gives only the keys shared by all layers, without a dict around them, because the callers put
// the name in front and close the dict themselves. All layers lie on the same 40 by 40 square,
// which suits tests that look at visibility, text and colour but not at position.
std::string frame() {
    return "<key>type</key><integer>0</integer><key>left</key><integer>300</integer><key>bottom</key>"
           "<integer>100</integer><key>right</key><integer>340</integer><key>top</key><integer>140</integer>"
           "<key>width</key><integer>40</integer><key>height</key><integer>40</integer><key>visible</key><true/>"
           "<key>opacity</key><integer>255</integer>";
}

// With no children the layers array stays empty, which makes a leaf such as STAR/empty.
std::string group(const std::string& name, const std::string& children = "") {
    return "<dict><key>name</key><string>" + name + "</string>" + frame() + "<key>layers</key><array>" + children +
           "</array></dict>";
}

std::string label(const std::string& name, const std::string& text) {
    std::string layer = frame();
    // Turns the frame's type from 0 to 2 for a text layer. The type comes first in frame(), so the
    // first match is the right one, and 20 is the length of the text being replaced. A change to
    // that first key in frame() has to be matched here.
    layer.replace(layer.find("<integer>0</integer>"), 20, "<integer>2</integer>");
    return "<dict><key>name</key><string>" + name + "</string>" + layer + "<key>text</key><dict><key>string</key>" +
           "<string>" + text + "</string><key>alignment</key><integer>1</integer></dict><key>font</key><dict>" +
           "<key>size</key><real>16</real><key>color</key><integer>4294967295</integer></dict></dict>";
}

// The map's city slots 1 to kSlots (markers, marks, name, fleet emblem and name; area;
// border) and its button.
std::string mapLayers() {
    // A city is spread over three groups that each have a node of the same name, so CITY3 stands
    // for the area, the border and the markers of slot 3. The three strings are built side by side
    // to keep them in step.
    std::string cities, areas, borders;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string name = "CITY" + std::to_string(slot);
        cities += group(name, group("STAR", group("empty") + group("occuped") + group("BASE")) + group("PILLAGE") +
                                  group("WAR") + label("CITYNAME", "city") + group("FLEETICON") +
                                  label("FLEETNAME", "fleet"));
        areas += group(name, group("AREA"));
        borders += group(name, group("BORDER"));
    }
    // The button takes its name from the page's own constant, so the layout follows if that name
    // changes.
    return group("CITY_AREA", areas) + group("CITY_BORDER", borders) + group("CITY", cities) +
           group(MenuWofPageLeagueMap::kButtonCw);
}

// SetUp gives country 5 its nine cities, puts the matching slots into the league layout and
// supplies the files of the full map. openMap() then shows the Conqueror chapter, whose first page
// is the map, with its button disabled. Replying with conquestState() paints the cities and
// enables the button, after which tests read nodes by city ID or push further changes as server
// messages.
class MenuWofPageLeagueMapTest : public LeagueScreenFixture {
protected:
    static constexpr int kCountry = 5;

    void SetUp() override {
        LeagueScreenFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Country 5's cities 29 and 51 to 58 take slots 1 to 9; city 12 of country 1
        // shares slot 2 with city 51. The full map of country 5 is country 1's fixture.
        patchDatabase(R"(
ALTER TABLE CW_CITY ADD COLUMN "Index" INTEGER;
ALTER TABLE CW_COUNTRY ADD COLUMN MenuFile TEXT;
UPDATE CW_COUNTRY SET MenuFile = 'menu_psd/menu_cw_country_1.xml' WHERE ID = 5;
UPDATE CW_CITY SET "Index" = 1 WHERE ID = 29;
UPDATE CW_CITY SET "Index" = 2 WHERE ID = 12;
INSERT INTO CW_CITY (ID, Country, Level, Name, "Index") VALUES (51, 5, 1, 'LS_CW_CITY_51', 2),
    (52, 5, 1, 'LS_CW_CITY_52', 3), (53, 5, 1, 'LS_CW_CITY_53', 4), (54, 5, 1, 'LS_CW_CITY_54', 5),
    (55, 5, 1, 'LS_CW_CITY_55', 6), (56, 5, 1, 'LS_CW_CITY_56', 7), (57, 5, 1, 'LS_CW_CITY_57', 8),
    (58, 5, 1, 'LS_CW_CITY_58', 9);
)");
        Zarezaduv::getInstance();
        // The layout file is edited in the package, so this has to happen before openMap() loads
        // the screen from it.
        addMapToLeagueLayout();
        // These layouts are for the full map behind the button. Country 5 borrows country 1's file
        // through the MenuFile set above.
        for (const char* name : {"menu_cw_country_1.xml", "menu_cw_country_war_info.xml"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name,
                                       package.file("menu_psd/") + name);
        }
        // Only the xml files are copied, so opening the full map logs their sprite sheets as
        // missing.
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_cw_(country_1|country_war_info)\.plist\])"));
        LogCapture::expect(std::regex(
            R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_avatar_back|menu_star_gold)\.png\])"));
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(avatar|clanmark)_[0-9]+\.png\])"));
        // The state of every test holds an owner the server sent no fleet of.
        LogCapture::expect("ERROR: updateCountry fleet 107 no info from server");
        // The end of a season over the full map rebuilds the league screen on the nation hub.
        installFixtureLayouts(package.path(), {"menu_select_nation"});
        PackageLines::expectNoNationScreenResources();
        // Each of the two sounds is reported twice, once by the file lookup and once by the audio
        // call, which makes four lines to expect.
        for (const char* file : {"sounds/ui/button_scroll.ogg", "music/glorius.ogg"}) {
            LogCapture::expect(std::string("engine::FileUtils -> file not found [") + file + "]");
        }
        LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
        LogCapture::expect("playMusic() -> file 'music/glorius.ogg' not found");
    }

    void TearDown() override {
        // The last country shown is kept in a static and would carry over into the next test's
        // full map.
        MenuCWCountry::_lastCountryID = 0;
        LeagueScreenFixture::TearDown();
    }

    void addMapToLeagueLayout() {
        const std::string path = package.file("menu_psd/menu_wof.xml");
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string layout = text.str();
        // The map group is found by its name in the text of the layout, not by parsing it.
        const size_t map = layout.find("<string>MAP_AFRICA</string>");
        ASSERT_NE(map, std::string::npos);
        const std::string empty = "<array></array></dict>";
        // The search starts at the map's name, so empty groups earlier in the file are passed
        // over. It relies on MAP_AFRICA having no layers in the fixture; if it had some, the first
        // empty array could belong to a nested or later group.
        const size_t layers = layout.find(empty, map);
        ASSERT_NE(layers, std::string::npos);
        layout.replace(layers, empty.size(), "<array>" + mapLayers() + "</array></dict>");
        // The stream is a temporary, so the file is truncated, written and closed within this one
        // statement.
        std::ofstream(path) << layout;
    }

    // The name follows from the ID, so a label reading "Fleet 101" also proves which fleet was
    // looked up.
    static Variant fleet(int id) {
        return Variant(VariantMap{{"ID", id}, {"Name", "Fleet " + std::to_string(id)}, {"Icon", 2}});
    }

    // A fleetID of 0 stands for a city without owner.
    static Variant city(int id, int fleetID, bool capital = false) {
        return Variant(VariantMap{{"ID", id}, {"FleetID", fleetID}, {"Capital", capital}});
    }

    // Country 5: 29, the capital, and 51 to 56 of fleets 101 to 107, 57 of fleet 101
    // again, 58 without owner; country 1: city 12 of fleet 101. Fleet 107 is not among
    // the fleets.
    static VariantMap conquestState() {
        VariantVector cities{city(29, 101, true)};
        // Pairs city 51 with fleet 102 and so on up to city 56 with fleet 107.
        for (int i = 0; i < 6; ++i) {
            cities.push_back(city(51 + i, 102 + i));
        }
        cities.push_back(city(57, 101));
        cities.push_back(city(58, 0));
        VariantMap clans;
        // Stops at 106 on purpose: fleet 107 owns city 56 but has no entry here, which is the case
        // of an owner the state knows nothing about.
        for (int id = 101; id <= 106; ++id) {
            clans[std::to_string(id)] = fleet(id);
        }
        // The order of the cities matters, since the page hands out the owners' colours in row
        // order.
        const VariantMap country5{{"ID", kCountry}, {"Cities", cities}};
        const VariantMap country1{{"ID", 1}, {"Cities", VariantVector{city(12, 101)}}};
        return VariantMap{{"countries", VariantVector{Variant(country5), Variant(country1)}},
                          {"wars", VariantVector()},
                          {"pillages", VariantVector()},
                          {"clans", clans}};
    }

    // The league screen on the Conqueror chapter, the Conqueror league started or not.
    MenuWofPageLeagueMap* openMap(bool conquerorStarted) {
        enterFleet(CLAN_ROLE_MEMBER, 3);
        VariantMap current = season(100, kDay);
        current["ConquerorStarted"] = conquerorStarted;
        // The season is set before the screen opens, so the page finds ConquerorStarted already
        // decided.
        setLeague({}, current);
        screen = open(3);
        if (!screen) {
            return nullptr;
        }
        // The map is the chapter's current page as soon as it opens, so no tab has to be flipped.
        auto* page = dynamic_cast<MenuWofPageLeagueMap*>(screen->getCurrChapter()->getCurrPage());
        EXPECT_NE(page, nullptr);
        return page;
    }

    // Runs the callback even when the button is disabled. A test can so check that the callback
    // itself refuses to act, beyond the button merely not taking touches.
    static void tap(ButtonSimple* button) {
        ASSERT_NE(button, nullptr);
        button->getClickCallback()(button);
    }

    static MenuSceneLayer* top() { return GameLogic::getInstance()->getTopSceneLayer(); }

    // Formats a pointer the way the destroy log line shows it. Text made from the address can be
    // compared after the object is gone, without touching the object.
    static std::string pointerText(const void* pointer) {
        char text[32];
        std::snprintf(text, sizeof(text), "%p", pointer);
        return text;
    }

    // Set by openMap() and not owned. It no longer points to a live screen once the end of a
    // season has replaced the screen.
    MenuWof* screen = nullptr;
};

TEST_F(MenuWofPageLeagueMapTest, TheButtonWaitsForTheStateAndOpensTheMapOfTheDefaultCountry) {
    MenuWofPageLeagueMap* page = openMap(true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCountryID(), kCountry);
    EXPECT_EQ(page->getNode(), node(screen, "CW/MAP_AFRICA"));
    ASSERT_NE(page->getButtonCw(), nullptr);
    // The page has asked for the conquest state but has no answer yet, and the button stays
    // disabled until one is taken.
    EXPECT_FALSE(page->getButtonCw()->isEnabled());
    EXPECT_TRUE(waitsFor("requestConquerWarState"));
    EXPECT_EQ(top(), screen);
    tap(page->getButtonCw());
    // A frame is run before looking, so an opening put off to the next frame would be noticed as
    // well.
    frames(1);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(MenuCWCountry::_instance, nullptr);
    // Tapping too early is silent: neither the map nor a message appears.
    EXPECT_EQ(onTopmost<MenuMessage>(), nullptr);

    reply("requestConquerWarState", conquestState());
    EXPECT_TRUE(page->getButtonCw()->isEnabled());
    // The state the page asked for is shown at once.
    EXPECT_TRUE(shown(page->getCityNode(29), "BASE"));
    tap(page->getButtonCw());
    frames(2);
    ASSERT_NE(MenuCWCountry::_instance, nullptr);
    EXPECT_EQ(top(), MenuCWCountry::_instance);
    EXPECT_EQ(MenuCWCountry::_instance->getCountryID(), kCountry);
}

TEST_F(MenuWofPageLeagueMapTest, AStateReplyWithoutCountriesLeavesTheButtonDisabled) {
    MenuWofPageLeagueMap* page = openMap(true);
    ASSERT_NE(page, nullptr);
    LogCapture log;
    // A reply must have the key "countries". Without it the whole reply is ignored, so the page
    // goes on waiting as if nothing had come.
    reply("requestConquerWarState", VariantMap{{"wars", VariantVector()}});
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [requestConquerWarState] ignored, missing key [countries]"));
    EXPECT_FALSE(page->getButtonCw()->isEnabled());
    // The callback is run anyway and still must not open the map or show a message.
    tap(page->getButtonCw());
    frames(2);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(onTopmost<MenuMessage>(), nullptr);
}

TEST_F(MenuWofPageLeagueMapTest, BeforeTheConquerorLeagueStartsTheButtonSaysItIsUnderstaffed) {
    MenuWofPageLeagueMap* page = openMap(false);
    ASSERT_NE(page, nullptr);
    // The state is delivered first so that the button is past its waiting stage; the message then
    // comes from the league not having started.
    reply("requestConquerWarState", conquestState());
    tap(page->getButtonCw());
    frames(2);
    EXPECT_TRUE(messageSays("LS_WOF_CW_UNDERSTAFFED"));
    EXPECT_TRUE(messageSays("LS_ATTENTION"));
    EXPECT_EQ(top(), screen);
    // The message takes the place of the full map, which must not open behind it.
    EXPECT_EQ(MenuCWCountry::_instance, nullptr);
}

TEST_F(MenuWofPageLeagueMapTest, EachOwnerKeepsOneColourInRowOrderAndAnUnknownOneShowsNoName) {
    MenuWofPageLeagueMap* page = openMap(true);
    ASSERT_NE(page, nullptr);
    LogCapture log;
    // Colours go to owners in the order they first appear. City 29 gives fleet 101 colour 0, 51
    // gives 102 colour 1, and so on to 107 with colour 6; city 57 is fleet 101 again and gets 0,
    // not a new colour.
    reply("requestConquerWarState", conquestState());
    EXPECT_TRUE(log.contains("ERROR: updateCountry fleet 107 no info from server"));
    const struct {
        int city;
        int colour; // palette index, -1 for no owner
        const char* marker;
        const char* fleet; // the emblem and name shown, or null
    } cases[] = {{29, 0, "BASE", "Fleet 101"},    {51, 1, "occuped", "Fleet 102"}, {52, 2, "occuped", "Fleet 103"},
                 {53, 3, "occuped", "Fleet 104"}, {54, 4, "occuped", "Fleet 105"}, {55, 5, "occuped", "Fleet 106"},
                 {56, 6, "occuped", nullptr},     {57, 0, "occuped", "Fleet 101"}, {58, -1, "empty", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        engine::Node* city = page->getCityNode(c.city);
        ASSERT_NE(city, nullptr);
        // A city without owner gets one of two empty colours by its slot. City 58 sits in slot 9,
        // an odd one, hence kEmptyOdd.
        EXPECT_EQ(page->getCityAreaNode(c.city)->getColor(),
                  c.colour < 0 ? MenuCWCountry::kEmptyOdd : MenuCWCountry::kPalette[c.colour]);
        // Exactly one of the three markers may be visible, so the other two are checked as hidden
        // too.
        for (const char* marker : {"empty", "occuped", "BASE"}) {
            EXPECT_EQ(shown(city, marker), std::string(marker) == c.marker) << marker;
        }
        // Fleet 107 shows neither name nor emblem, yet its city still counts as owned: it keeps
        // the "occuped" marker and a colour.
        EXPECT_EQ(shown(city, "FLEETNAME"), c.fleet != nullptr);
        EXPECT_EQ(shown(city, "FLEETICON"), c.fleet != nullptr);
        if (c.fleet) {
            EXPECT_EQ(labelText(city, "FLEETNAME"), c.fleet);
            EXPECT_EQ(city->getChildByName("FLEETICON")->getChildrenCount(), 1u);
        }
        EXPECT_EQ(labelText(city, "CITYNAME"), "LS_CW_CITY_" + std::to_string(c.city));
        EXPECT_FALSE(page->getCityBorderNode(c.city)->isVisible());
    }
    EXPECT_EQ(page->getCityNode(0), nullptr);
    // City 12 is in the state and shares slot 2 with city 51, but it belongs to country 1, so the
    // page must not find it.
    EXPECT_EQ(page->getCityNode(12), nullptr);
    EXPECT_EQ(page->getCityData(12), nullptr);
    EXPECT_EQ(page->getCityData(0), nullptr);
    ASSERT_NE(page->getCityData(58), nullptr);
    EXPECT_EQ(Helper::getMapInt(*page->getCityData(58), "Index"), 9);
}

TEST_F(MenuWofPageLeagueMapTest, AnEighthNewFleetTakesTheFirstColourAgain) {
    MenuWofPageLeagueMap* page = openMap(true);
    ASSERT_NE(page, nullptr);
    VariantMap state = conquestState();
    // Cities 29 and 51 to 57 of eight different fleets, all known.
    VariantVector& cities = state["countries"].asValueVector()[0].asValueMap()["Cities"].asValueVector();
    // The first eight entries are 29 and 51 to 57; city 58 after them keeps its missing owner.
    for (size_t i = 0; i < 8; ++i) {
        const int fleetID = 201 + static_cast<int>(i);
        cities[i].asValueMap()["FleetID"] = fleetID;
        // Each new fleet is also added to the known ones, so names can be checked and no owner is
        // reported as unknown.
        state["clans"].asValueMap()[std::to_string(fleetID)] = fleet(fleetID);
    }
    reply("requestConquerWarState", state);
    const int order[] = {29, 51, 52, 53, 54, 55, 56, 57};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(order[i]);
        // The palette has seven colours and wraps around: the eighth fleet, 208, has i = 7 and 7 %
        // 7 = 0, the same colour as fleet 201.
        EXPECT_EQ(page->getCityAreaNode(order[i])->getColor(), MenuCWCountry::kPalette[i % 7]);
        EXPECT_EQ(labelText(page->getCityNode(order[i]), "FLEETNAME"), "Fleet " + std::to_string(201 + i));
    }
}

// Messages have to reach the page while another tab is shown, or it would come back with outdated
// owners. Each message carries the whole country, so losses and gains arrive together.
TEST_F(MenuWofPageLeagueMapTest, ACountryChangeRepaintsLostAndGainedCitiesEvenWhileHidden) {
    MenuWofPageLeagueMap* page = openMap(true);
    ASSERT_NE(page, nullptr);
    reply("requestConquerWarState", conquestState());
    // Another page of the chapter is shown.
    screen->getCurrChapter()->setCurrPage(1);
    // Makes sure the page really is hidden; otherwise the test would only repeat the visible case.
    ASSERT_FALSE(page->isActive());
    // Fleet 8 took city 58 from nobody, and city 51 (slot 2) and 52 (slot 3) lost their owners.
    VariantMap country{
        {"ID", kCountry},
        {"Cities", VariantVector{city(29, 101, true), city(51, 0), city(52, 0), city(53, 104), city(54, 105),
                                 city(55, 106), city(56, 107), city(57, 101), city(58, 8)}}};
    LogCapture log;
    reply("completeWar", VariantMap{{"war", VariantMap{{"ID", 4}, {"AttackerClanID", 8}, {"DefenderCityID", 58}}},
                                    {"attackerWon", true},
                                    {"defenderCityID", 58},
                                    {"attackerClanID", 8},
                                    {"countryState", country}});
    EXPECT_TRUE(log.contains("ERROR: updateCountry fleet 8 no info from server"));
    // Fleet 8 was not in the state: it wears no emblem or name, but its colour is the
    // sixth fleet met now (101, 104, 105, 106, 107, then 8).
    EXPECT_EQ(page->getCityAreaNode(58)->getColor(), MenuCWCountry::kPalette[5]);
    EXPECT_TRUE(shown(page->getCityNode(58), "occuped"));
    EXPECT_FALSE(shown(page->getCityNode(58), "FLEETNAME"));
    // Both cities had a name and an emblem from the first state, so these have to be taken away
    // again, not just left unset.
    for (int lost : {51, 52}) {
        SCOPED_TRACE(lost);
        engine::Node* city = page->getCityNode(lost);
        EXPECT_TRUE(shown(city, "empty"));
        EXPECT_FALSE(shown(city, "occuped"));
        EXPECT_FALSE(shown(city, "FLEETNAME"));
        EXPECT_FALSE(shown(city, "FLEETICON"));
    }
    // Slot 2 is even, slot 3 odd.
    EXPECT_EQ(page->getCityAreaNode(51)->getColor(), MenuCWCountry::kEmptyEven);
    EXPECT_EQ(page->getCityAreaNode(52)->getColor(), MenuCWCountry::kEmptyOdd);
    // Fleet 104 had colour 3 in the first state and has 1 now. The colours are dealt afresh at
    // each repaint, and the ownerless cities 51 and 52 use none up.
    EXPECT_EQ(page->getCityAreaNode(53)->getColor(), MenuCWCountry::kPalette[1]);

    // Fleet 103 takes city 52 back.
    country["Cities"].asValueVector()[2] = city(52, 103);
    reply("completeWar", VariantMap{{"war", VariantMap{{"ID", 5}, {"AttackerClanID", 103}, {"DefenderCityID", 52}}},
                                    {"attackerWon", true},
                                    {"defenderCityID", 52},
                                    {"attackerClanID", 103},
                                    {"countryState", country}});
    EXPECT_TRUE(shown(page->getCityNode(52), "occuped"));
    EXPECT_TRUE(shown(page->getCityNode(52), "FLEETNAME"));
    EXPECT_EQ(labelText(page->getCityNode(52), "FLEETNAME"), "Fleet 103");
    // City 52 already had an emblem for fleet 103 before it was lost. One child means the emblem
    // is replaced or reused and does not pile up with each repaint.
    EXPECT_EQ(page->getCityNode(52)->getChildByName("FLEETICON")->getChildrenCount(), 1u);
}

TEST_F(MenuWofPageLeagueMapTest, WarsAndPillagesMarkOnlyTheCitiesOfTheCountry) {
    MenuWofPageLeagueMap* page = openMap(true);
    ASSERT_NE(page, nullptr);
    reply("requestConquerWarState", conquestState());
    // Writes two characters per slot, W for a war and P for a pillage, so slot n takes positions
    // 2(n - 1) and 2(n - 1) + 1 of an 18-character string.
    const auto marks = [page] {
        std::string shownMarks;
        for (int slot = 1; slot <= kSlots; ++slot) {
            engine::Node* city = Helper::getChildByPath(page->getNode(), "CITY/CITY" + std::to_string(slot));
            shownMarks += shown(city, "WAR") ? "W" : "-";
            shownMarks += shown(city, "PILLAGE") ? "P" : "-";
        }
        return shownMarks;
    };
    const std::string none = marks();
    // The state came with empty wars and pillages, so no mark may show before the first
    // declaration.
    EXPECT_EQ(none, std::string(2 * kSlots, '-'));
    // City 12 of country 1 shares slot 2 with city 51.
    const auto declare = [](const char* command, int id, int cityID) {
        // The entry's key depends on the command, "war" or "pillage". The command is compared as a
        // std::string because comparing two char pointers would compare addresses, not text.
        reply(command,
              VariantMap{{"senderID", 900},
                         {command == std::string("declareWar") ? "war" : "pillage",
                          VariantMap{{"ID", id}, {"AttackerClanID", 102}, {"DefenderCityID", cityID}, {"State", 0}}},
                         {"clanID", 102},
                         {"clans", VariantMap{{"102", fleet(102)}}}});
    };
    // A page that matched by slot alone would now mark city 51, so both declarations against city
    // 12 must leave the string unchanged.
    declare("declareWar", 1, 12);
    declare("declarePillage", 2, 12);
    EXPECT_EQ(marks(), none);
    declare("declareWar", 3, 51);
    declare("declarePillage", 4, 53);
    // City 51 in slot 2 puts its W at position 2, and city 53 in slot 4 puts its P at position 7,
    // counting from 0.
    EXPECT_EQ(marks(), "--W----P----------");
}

// ---- The end of the season.

TEST_F(MenuWofPageLeagueMapTest, TheSeasonFinishingUnderThePageKeepsTheScreenAndItsMap) {
    MenuWofPageLeagueMap* page = openMap(true);
    ASSERT_NE(page, nullptr);
    reply("requestConquerWarState", conquestState());
    VariantMap clan{{"ID", kOwnFleet}, {"Name", "Own fleet"}, {"League", 3}, {"Level", 4}};
    reply("wofSeasonFinish", VariantMap{{"senderID", 0}, {"clan", clan}});
    // Three steps of half a second last longer than the one-second fade, so a rebuilt screen would
    // have shown up by now.
    frames(3, 0.5f);
    EXPECT_EQ(MenuWof::_instance, screen);
    EXPECT_EQ(top(), screen);
    // The new level shows that the message was taken in, so the unchanged screen is not just the
    // result of a message ignored.
    EXPECT_EQ(clans()->getClanLevel(), 4);
    EXPECT_EQ(screen->getCurrChapter()->getCurrPage(), page);
    EXPECT_TRUE(page->isActiveWithChapter());
    // The map keeps the state it had: no new reply is given, yet the button stays enabled and the
    // owners stay painted.
    EXPECT_TRUE(page->getButtonCw()->isEnabled());
    EXPECT_TRUE(shown(page->getCityNode(29), "BASE"));
    EXPECT_EQ(labelText(page->getCityNode(51), "FLEETNAME"), "Fleet 102");
}

TEST_F(MenuWofPageLeagueMapTest, TheSeasonFinishingOverTheFullMapOpensAFreshLeagueScreen) {
    MenuWofPageLeagueMap* page = openMap(true);
    ASSERT_NE(page, nullptr);
    reply("requestConquerWarState", conquestState());
    tap(page->getButtonCw());
    frames(2);
    ASSERT_NE(MenuCWCountry::_instance, nullptr);
    // Kept for comparing addresses and for the log text only; after the season ends it must not be
    // dereferenced.
    MenuWof* old = screen;
    LogCapture log;
    reply("wofSeasonFinish", VariantMap{{"senderID", 0}, {"clan", VariantMap{{"ID", kOwnFleet}, {"Level", 4}}}});
    // The fade through white takes a second.
    frames(6, 0.5f);
    EXPECT_EQ(MenuCWCountry::_instance, nullptr);
    ASSERT_NE(MenuWof::_instance, nullptr);
    EXPECT_NE(MenuWof::_instance, old);
    // A changed instance alone would not show that the old screen was destroyed; the log line with
    // its address does.
    EXPECT_TRUE(log.contains("MenuWof destroy (" + pointerText(old) + ")"));
    MenuWof* fresh = MenuWof::_instance;
    EXPECT_EQ(fresh->getLeague(), 0);
    EXPECT_EQ(top(), fresh);
    // In a fleet, league 0 is the fleet's chapter; the new map asks for the state again.
    EXPECT_EQ(fresh->getCurrChapter(), fresh->getChapter(0));
    // The Conqueror chapter and its map exist on the fresh screen although the fleet's chapter is
    // the current one, so the map can be reached without showing it.
    auto* conqueror = dynamic_cast<MenuWofChapterConqueror*>(fresh->getChapter(3));
    ASSERT_NE(conqueror, nullptr);
    auto* map = dynamic_cast<MenuWofPageLeagueMap*>(conqueror->getPage(0));
    ASSERT_NE(map, nullptr);
    // The new page does not inherit the old one's state. Its button starts disabled although the
    // previous map had been enabled by the same kind of reply.
    EXPECT_FALSE(map->getButtonCw()->isEnabled());
    EXPECT_EQ(waiting("requestConquerWarState"), 2u);
    reply("requestConquerWarState", conquestState());
    EXPECT_TRUE(map->getButtonCw()->isEnabled());
    // Painting works on the fresh map as well while its chapter is not the one on screen.
    EXPECT_EQ(labelText(map->getCityNode(51), "FLEETNAME"), "Fleet 102");
}

} // namespace
