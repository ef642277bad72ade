// The lines the data services log, as they must, when a test starts them on a
// package without some of the game's data. A test whose subject is not those files
// declares them here instead of building a whole package; a test of the files
// themselves asserts the exact lines.
#pragma once

#include "LogCapture.h"

#include <regex>

namespace PackageLines {

// Every language change first looks for a resource pack's own language folder
// ("en/Localizable.strings"), which a package without installed packs lacks.
inline void expectLanguagePackProbe() {
    LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[[A-Za-z-]+/Localizable\.strings\])"));
}

// Dialogs built without the shared button atlas: the atlas and each of the frames
// of their panel, corner buttons, highlight and bottom buttons are looked up and
// logged as missing, and the dialog is laid out from node sizes alone.
inline void expectNoDialogResources() {
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("engine::FileUtils -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(panel_back_dark|panel_back_black|button_close|button_close_sel|button_previous|button_previous_sel|button_blick|button_white|button_yellow|rounded_white)\.png\])"));
}

// No package at all: no game database, crew table, name filters or string tables.
inline void expectNoPackage() {
    expectLanguagePackProbe();
    expectNoDialogResources();
    LogCapture::expect(std::regex(
        R"(engine::FileUtils -> file not found \[(kvr_dbase\.dbase|sailor_type_info\.plist|name_filter\.txt|bad_filter\.txt|localizable/[A-Za-z-]+/Localizable\.strings)\])"));
    LogCapture::expect("PureSQLite::open() -> database not found [kvr_dbase.dbase]");
    LogCapture::expect("Zarezaduv::loadSailorTypeInfo() -> file not found [sailor_type_info.plist]");
    LogCapture::expect("LocalizationSystem::loadFilters() -> file not found [name_filter.txt]");
    LogCapture::expect("LocalizationSystem::loadFilters() -> file not found [bad_filter.txt]");
    LogCapture::expect(std::regex(
        R"(LocalizationSystem::reloadLocaleTable\(\) -> file not found \[localizable/[A-Za-z-]+/Localizable\.strings\])"));
}

// Water built on a package without the water programs and normal maps: the sea
// and the menu water are logged as undrawn, and the screen goes on without them.
inline void expectNoWaterResources() {
    LogCapture::expect(std::regex(
        R"(engine::FileUtils -> file not found \[(Shaders/water\w+\.vsh|water/wavemap\.png|water/(height|normal)Map5\.png)\])"));
    LogCapture::expect(std::regex(R"(TextureCache::addImage\(\) -> file not found \[water/wavemap\.png\])"));
    LogCapture::expect(
        std::regex(R"((Water3D|WaterSprite)::reloadShader\(\) -> ERROR! Cannot create shader \[water\w+\])"));
}

// Searchlights without their lamp, beam and zone images: each is looked up and
// logged, and the light stands on empty sprites of the same sizes.
inline void expectNoSearchlightImages() {
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[projector/projector_(point|ray|zone)\.png\])"));
}

// A battle scene built on a package without the battle's atlases, music and alarm
// sound: each is looked up, logged as missing, and the battle goes on without it.
inline void expectNoBattleResources() {
    expectNoWaterResources();
    expectNoSearchlightImages();
    // The weather's rain drops and streaks; the sky stays clear without its clouds.
    LogCapture::expect(
        std::regex(R"(Rain(Drop|Line)System::init\(\) -> cannot load batch \[menu/rain_(drop|line)\.png\])"));
    LogCapture::expect(std::regex(
        R"(SpriteFrameCache::addSpriteFramesWithFile\(\) -> file not found \[menu/(menu_buttons_def|ui_battle)\.plist\])"));
    LogCapture::expect(std::regex(
        R"(engine::FileUtils -> file not found \[(menu/menu_buttons_def\.plist|menu/ui_battle\.plist|music/battle2\.ogg|sounds/ui/battle_alarm\.ogg)\])"));
    LogCapture::expect("playMusic() -> file 'music/battle2.ogg' not found");
    LogCapture::expect("preloadSound() -> file 'sounds/ui/battle_alarm.ogg' not found");
    // The HUD's frames of the battle atlas: buttons, ribbons, indicators, arrows, crosses.
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(slot_bar_mini_bar|slot_bar_mini_empty|target_arrow|ui_cross_target|menu_star_gold|menu_star_grey|message_ribbon|ui_signallight|ui_signallight_sel|menu_button_chat|menu_button_chat_sel|menu_button_options|menu_button_options_sel)\.png\])"));
    // The weapon pad's buttons, icons, markers, number badges and aim lines.
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(ui_weapon_[a-z0-9_]+|ui_aircraft_[a-z]+|ui_target_point|ui_air_target|ui_ship_select|menu_button_label)\.png\])"));
    LogCapture::expect("TextureCache::addImage() -> file not found [menu/menu_aim_line_texture.png]");
    // The HUD's texts look up the string tables and the name filters.
    expectLanguagePackProbe();
    LogCapture::expect(std::regex(
        R"(engine::FileUtils -> file not found \[(name_filter\.txt|bad_filter\.txt|localizable/[A-Za-z-]+/Localizable\.strings)\])"));
    LogCapture::expect("LocalizationSystem::loadFilters() -> file not found [name_filter.txt]");
    LogCapture::expect("LocalizationSystem::loadFilters() -> file not found [bad_filter.txt]");
    LogCapture::expect(std::regex(
        R"(LocalizationSystem::reloadLocaleTable\(\) -> file not found \[localizable/[A-Za-z-]+/Localizable\.strings\])"));
    // The ribbon frame is looked up before the atlas is loaded again; the kill lines'
    // voices have no file in a package without the voice table.
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [message_ribbon.png]");
    LogCapture::expect("preloadSound() -> file '' not found");
    // The frames of the health pad, the reward box and the zone timers' bars.
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_progress_bar_128|menu_bubble_20|ui_health_bar(_back|_cover|_indicator)?)\.png\])"));
    // The top bar's layout: the HUD goes on without its top bar.
    LogCapture::expect("PsdScene::init() -> cannot load 'menu_psd/ui_top.xml'");
    LogCapture::expect("engine::FileUtils -> file not found [menu_psd/ui_top.xml]");
    // The indicators' speech bubble layout, and the indicators go on without bubbles.
    LogCapture::expect("PsdScene::init() -> cannot load 'menu_psd/ui_bubble_text.xml'");
    LogCapture::expect(std::regex(R"(.* -> .*not found \[menu_psd/ui_bubble_text\.(xml|plist)\])"));
    // A sinking's effect and sound, and the smoke cloud's frame.
    LogCapture::expect("createAndRunEffectCSB() -> effect [QVBattle/Battle_ShipSunk.csb] not found");
    LogCapture::expect(std::regex(
        R"(engine::FileUtils -> file not found \[(QVBattle/Battle_ShipSunk\.csb|sounds/ship_sunk_all\.ogg)\])"));
    LogCapture::expect("preloadSound() -> file 'sounds/ship_sunk_all.ogg' not found");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [smoke_clouds_512.png]");
    // The HUD's finger markers.
    LogCapture::expect("Sprite::initWithFile() -> image not found [particles/fire.png]");
    LogCapture::expect(std::regex(R"(.* -> .*not found \[particles/fire\.png\])"));
    // The projectile pool's particle atlas, the shells' sprite, the mines' and barrels' atlases.
    LogCapture::expect("Sprite::initWithFile() -> image not found [bullets/gun_small.png]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [particles/particles_def.plist]");
    LogCapture::expect(std::regex(
        R"(TextureCache::addImage\(\) -> file not found \[(particles/particles_def|bullets/gun_small)\.png\])"));
    LogCapture::expect(
        std::regex(R"(engine::FileUtils -> file not found \[(particles/particles_def\.(plist|png)|bullets/.*)\])"));
    LogCapture::expect(std::regex(R"(.* -> .*not found \[bullets/(qvmine|qv_barrel).*\])"));
    // Planes without a graphics folder in the test data, and the planes' line texture.
    LogCapture::expect(std::regex(R"(Not found graphics for TRVQ \[-?\d+\])"));
    LogCapture::expect(std::regex(R"(.* -> .*not found \[menu/menu_air_line_texture\.png\])"));
    LogCapture::expect(
        std::regex(R"(preloadSound\(\) -> file 'sounds/air_(bomb|gun|hit|fly)/OMSE_0\d\d_0\d\.ogg' not found)"));
    // The blast visuals' impact animations, particle lists, explosion parameters and
    // textures, and the strikes' smoke, markers and sounds.
    LogCapture::expect(std::regex(
        R"((engine::FileUtils|TextureCache::addImage\(\)|Sprite::initWithFile\(\)) -> (file|image) not found \[(particles|pd_particle|water|thing|sounds/air_strike)/.*\])"));
    LogCapture::expect(
        std::regex(R"(ParticleSystem::initWithFile\(\) -> file not found \[(particles|pd_particle)/.*\])"));
    LogCapture::expect(std::regex(R"(ExplosionSystem::create\(\) -> parameters not found \[.*\])"));
    // The flying numbers' bitmap fonts and the fireworks' launch sound.
    LogCapture::expect(std::regex(
        R"(BMFontConfiguration::createWithFile\(\) -> file not found \[font/hit_numbers(_critical)?\.fnt\])"));
    LogCapture::expect("preloadSound() -> file 'sounds/ui/UISE_009.ogg' not found");
    LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/air_strike/.*' not found)"));
    // The ships' particle effects (sonar and radar markers, fires), engine sounds and
    // icon bubble.
    LogCapture::expect(
        std::regex(R"(ParticleSystem::initWithFile\(\) -> file not found \[pd_particle/ship_.*\.plist\])"));
    LogCapture::expect(
        std::regex(R"(engine::FileUtils -> file not found \[sounds/(ship|sub)_engine/OMSE_04[45]_0[123]\.ogg\])"));
    LogCapture::expect(
        std::regex(R"(preloadSound\(\) -> file 'sounds/(ship|sub)_engine/OMSE_04[45]_0[123]\.ogg' not found)"));
}

// The harbour fleet screen built on a package without its atlases, the map "menu_ha"
// and the battle's resources: its battle scene as above, the screen's frames, and a
// scene without a map.
inline void expectNoHarbourFleetResources() {
    expectNoBattleResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/menu_(ha_def|skill)\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_ha_slot_(free|selected|disable)|menu_button_(ha_log|defence|attack_fleet|defence_fleet|start|back)(_sel)?|menu_refuel_all_button|menu_select_ship_back|menu_eq_icon_refuel)\.png\])"));
    LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[menu_ha(\.tmx|_collision\.png)\])"));
    LogCapture::expect("map not found for level: [menu_ha]");
    // The picker's sliding sound.
    LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/button_scroll.ogg]");
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[avatar_[0-9]+\.png\])"));
}

// The logo and loading screens on a package without their music, logos, backgrounds
// and bar: each is looked up, logged as missing, and the screen shows empty sprites.
inline void expectNoStartScreenImages() {
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(logos/logo_(dev|KV|smartfox)\.png|loading/(welcome_0[1-5]\.jpg|loading_bar(_cover)?\.png)|music/glorius\.ogg)\])"));
    LogCapture::expect("playMusic() -> file 'music/glorius.ogg' not found");
}

inline void expectNoLogoResources() { expectNoStartScreenImages(); }

// The loading screen's status request when no update location answers, and its
// connection-error dialog without the button atlas.
inline void expectNoLoadingResources() {
    expectNoStartScreenImages();
    expectNoDialogResources();
    LogCapture::expect(std::regex(R"(Error: can't get [a-z_]+ asset file! Network problem)"));
    LogCapture::expect(std::regex(R"(AssetsManager\[[a-z_]+\]::onTaskError\(\) -> .*)"));
}

// Screens built on a package without the shared button atlas that every screen loads.
inline void expectNoScreenResources() {
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("engine::FileUtils -> file not found [menu/menu_buttons_def.plist]");
}

// The harbour screen built on a package without its picture, atlases and water: each
// is looked up and logged as missing, and the screen lays its buttons out over an
// empty picture of the screen's size.
inline void expectNoHarbourResources() {
    expectNoWaterResources();
    LogCapture::expect("createAndRunEffectCSB() -> effect [QVHarbour/Harbor_Animation_Idle.csb] not found");
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[(QVHarbour/Harbor_Animation_Idle\.csb|menu/menu_(buttons|bottom_info|cap_info|defence)_def\.plist)\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_[a-z0-9_]+\.png\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[building/command_[A-Z]+\.png\])"));
    // The top bar's flag, level and resource gauges.
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[(m_res_full_(back|progress|glass)|flag_button_\d+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/m_button_flag\.plist\])"));
    LogCapture::expect("GameServiceSettings::settings() -> cannot read [game_service.plist]");
    // The tutorial's veil, arrow and admiral, which a harbour without a ship shows.
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(tutorial/tutorial_arrow|admiral_\d+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((MenuLayerDark::init\(\) -> cannot read shader|engine::FileUtils -> file not found) \[Shaders/menuLayerDark\.[fv]sh\])"));
}

// Price buttons built without the menu atlas: their faces, highlight and resource
// icons are looked up, logged as missing, and the buttons go on without them.
inline void expectNoPriceFrames() {
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(button_(white|blue|green|grey|yellow|blick)|mark_[a-z_]+)\.png\])"));
}

// The located-harbours list and its report built on a package without their atlases,
// patterns and avatars: each picture is looked up, logged as missing, and the screen
// goes on without it.
inline void expectNoHarbourListResources() {
    expectNoWaterResources();
    expectNoPriceFrames();
    LogCapture::expect(std::regex(
        R"(engine::FileUtils -> file not found \[(menu/(m_research|m_button_flag|menu_defence_def)\.plist|pattern/(menu_check|m_top_blue_gradient)\.png)\])"));
    LogCapture::expect(std::regex(
        R"(SpriteFrameCache::addSpriteFramesWithFile\(\) -> file not found \[menu/(m_research|m_button_flag|menu_defence_def)\.plist\])"));
    LogCapture::expect(std::regex(
        R"(TextureCache::addImage\(\) -> file not found \[pattern/(menu_check|m_top_blue_gradient)\.png\])"));
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage|Sprite::initWithFile)\(\) -> (file|image) not found \[avatar_\d+\.png\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_bubble_20|menu_star_gold|menu_avatar_back|m_res_full_(back|progress|glass)|menu_mark_range_top|menu_button_(back|chat|options)(_sel)?|menu_rounded_white|m_research_delete(\.sel)?|menu_defence_\w+|flag_button_\d+|menu_mark_grade)\.png\])"));
}

// The mode screen built on a package without its atlas, backgrounds, flare, top bar
// widgets, furniture buttons or tutorial veil (tests that use it as one screen among
// others).
inline void expectNoModeScreenResources() {
    expectNoScreenResources();
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_mode_[a-z_]+|m_res_full_(back|glass|progress)|menu_button_(back|chat|options|store)(_sel)?|menu_mark_(gold|steel|fuel)|menu_opacity_mask|flag_button_\d+)\.png\])"));
    LogCapture::expect(
        std::regex(R"(SpriteFrameCache::getSpriteFrameByName\(\) -> frame not found \[flag_button_\d+\.png\])"));
    LogCapture::expect(std::regex(
        R"(SpriteFrameCache::addSpriteFramesWithFile\(\) -> file not found \[menu/(menu_mode|m_button_flag)\.plist\])"));
    LogCapture::expect(std::regex(
        R"(TextureCache::addImage\(\) -> file not found \[(pattern/menu_leather_(256|top_128)|tutorial/tutorial_arrow|admiral_\d+)\.png\])"));
    LogCapture::expect(
        std::regex(R"(Sprite::initWithFile\(\) -> image not found \[(tutorial/tutorial_arrow|admiral_\d+)\.png\])"));
    LogCapture::expect("MenuLayerDark::init() -> cannot read shader [Shaders/menuLayerDark.fsh]");
    LogCapture::expect(
        "ParticleSystem::initWithFile() -> file not found [QVParticles/particle_texture_jh_fire flare.plist]");
    LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
    LogCapture::expect(std::regex(
        R"(engine::FileUtils -> file not found \[(menu/(menu_mode|m_button_flag)\.plist|pattern/menu_leather_(256|top_128)\.png|tutorial/tutorial_arrow\.png|Shaders/menuLayerDark\.fsh|admiral_\d+\.png|QVParticles/particle_texture_jh_fire flare\.plist)\])"));
    // The game data it reads (levels, nation, rewards).
    LogCapture::expect("PureSQLite::open() -> database not found [kvr_dbase.dbase]");
    LogCapture::expect("Zarezaduv::loadSailorTypeInfo() -> file not found [sailor_type_info.plist]");
}

// The defence weapon screens built on a package without their atlases, the small top
// bar's flags, the corner buttons' faces and the water: each is looked up, logged as
// missing, and the screen goes on with empty sprites.
inline void expectNoDefenceWeaponScreenResources() {
    expectNoWaterResources();
    expectNoPriceFrames();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/(menu_defence_def|menu_bottom_info_def|m_button_flag)\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu/menu_defence_land(_foam0[123])?|menu/menu_ShadowGradient_32X32|menu_defence_\w+|menu_bottom_info_(left|right)|menu_button_(back|chat|options)(_sel)?|menu_button_box_white_50h|menu_page_(on|off)|menu_progress_(bar|colb)_128|flag_button_\d+)\.png\])"));
}

// The building popups built on a package without their atlas: it is looked up and
// logged as missing, and the pictures come from frames already loaded, or none.
inline void expectNoBuildingInfoResources() {
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/menu_building\.plist\])"));
}

// The random box popup built on a package without its atlases, prize pictures,
// explosion and sound: each is looked up, logged as missing, and the popup goes on
// with empty pictures.
inline void expectNoRandomBoxResources() {
    expectNoDialogResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/(menu_items|m_port_flag)\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_item_[a-z]+|flag_port_\d+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((ParticleSystem::initWithFile\(\)|engine::FileUtils) -> file not found \[pd_particle/ui_explosion\.plist\])"));
    LogCapture::expect("preloadSound() -> file 'sounds/gun_fire/OMSE_001_01.ogg' not found");
    LogCapture::expect("engine::FileUtils -> file not found [sounds/gun_fire/OMSE_001_01.ogg]");
}

// The operations screen and its details built on a package without their atlases,
// pictures, leather backgrounds or tutorial veil: each is looked up and logged, and
// the cards and pages are laid out from node sizes alone.
inline void expectNoOperationScreenResources() {
    expectNoScreenResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/menu_(class_select|details)_def\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(class_select_[a-z_]+|details_[a-z_]+|rounded_box|opacity_mask|page_(on|off)|mark_(steel|gold)|button_(back|chat|options|close|start)(_sel)?)\.png\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(pattern/menu_leather_(256|top_128)|tutorial/tutorial_arrow|admiral_\d+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((MenuLayerDark::init\(\) -> cannot read shader|engine::FileUtils -> file not found) \[Shaders/menuLayerDark\.[fv]sh\])"));
}

// The campaign's map screens built on a package without their leather patterns, the
// tutorial's arrow and veil, and the flags' atlas of the experience icon: each is
// looked up, logged as missing, and the screen goes on without it.
inline void expectNoCampaignScreenResources() {
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/m_button_flag.plist]");
    LogCapture::expect("engine::FileUtils -> file not found [menu/m_button_flag.plist]");
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::getSpriteFrameByName\(\)|Sprite::initWithSpriteFrameName\(\)) -> frame not found \[flag_button_\d+\.png\])"));
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|engine::FileUtils -> file|Sprite::initWithFile\(\) -> image) not found \[(pattern/menu_leather_(256|top_128)|tutorial/tutorial_arrow)\.png\])"));
    LogCapture::expect(std::regex(
        R"((MenuLayerDark::init\(\) -> cannot read shader|engine::FileUtils -> file not found) \[Shaders/menuLayerDark\.[fv]sh\])"));
}

// The resource transfer screen built on a package without its atlases and patterns:
// each is looked up and logged as missing, and the screen lays out its widgets over
// empty pictures.
inline void expectNoTransferScreenResources() {
    expectNoScreenResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/m_button_flag\.plist\])"));
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|engine::FileUtils -> file|Sprite::initWithFile\(\) -> image) not found \[pattern/(menu_check|m_top_blue_gradient)\.png\])"));
    // The top bar's flag, level and gauges, and the corner buttons' faces.
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(m_res_full_(back|progress|glass)|menu_mark_debris_top|menu_button_(back|chat|options)(_sel)?)\.png\])"));
}

// The bonus popups built on a package without their atlases: each is looked up and
// logged as missing, and the popups lay out over empty pictures.
inline void expectNoBonusPopupResources() {
    expectNoDialogResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/(menu_store|menu_beginner)\.plist\])"));
    // The layouts' own atlases: the fixture layouts are groups and texts only.
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/(menu_daily|menu_coupon)\.plist\])"));
}

// The screen base's back, chat and options buttons built without the button atlas:
// their faces are looked up, logged as missing, and the buttons go on without them.
inline void expectNoCornerButtonFaces() {
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_(back|chat|options)(_sel)?\.png\])"));
}

// The nation start, add-nation and hub screens built on a package without their
// atlases, backgrounds, music and sounds: each is looked up, logged as missing, and
// the screen goes on without it.
inline void expectNoNationScreenResources() {
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_button_(options|store|chat|back)(_sel)?|menu_mark_gold)\.png\])"));
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/m_port_flag.plist]");
    LogCapture::expect(
        std::regex(R"(TextureCache::addImage\(\) -> file not found \[menu/menu_leather_(256|top_128)\.png\])"));
    LogCapture::expect("playMusic() -> file 'music/glorius.ogg' not found");
    LogCapture::expect(
        std::regex(R"(preloadSound\(\) -> file 'sounds/ui/(button_scroll|light_typing)\.ogg' not found)"));
    // The hub's tutorial veil over the first port, for a new account.
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file) not found \[(tutorial/tutorial_arrow|admiral_\d+)\.png\])"));
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_opacity_mask.png]");
    LogCapture::expect("MenuLayerDark::init() -> cannot read shader [Shaders/menuLayerDark.fsh]");
}

// The campaign's map screens opened on game data without their pictures: each map is
// looked up and logged as missing, and the screen shows only its bars.
inline void expectNoCampaignMaps() {
    LogCapture::expect(std::regex(
        R"(MenuCampaign(Chapter|Mission)::createBackgroundMap\(\) -> error loading \[Campaign_CSB/\w*\.csb\]\. File not exist\.)"));
    LogCapture::expect(std::regex(R"(MenuCampaign(Chapter|Mission)::createBackgroundMap\(\) -> fullPath\[\])"));
    LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[Campaign_CSB/\w*\.csb\])"));
    LogCapture::expect(
        std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_harbour(_sel)?\.png\])"));
}

// The survival screen built on a package without its chart atlas and background: the
// chart and its buttons are not built, the furniture buttons have no pictures.
inline void expectNoSurvivalScreenResources() {
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/menu_map_def\.plist\])"));
    LogCapture::expect(std::regex(R"(TextureCache::addImage\(\) -> file not found \[pattern/menu_metal1_128\.png\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_map_(back|btn|btn_on)|menu_button_(back|chat|options|harbour)(_sel)?)\.png\])"));
}

// The ship store built on a package without its atlases, leather, water, top bar
// widgets and tutorial veil: each is looked up, logged as missing, and the store goes
// on with empty pictures.
inline void expectNoShipStoreResources() {
    expectNoScreenResources();
    expectNoWaterResources();
    expectNoPriceFrames();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/(menu_create_def|m_button_flag)\.plist\])"));
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image|engine::FileUtils -> file) not found \[(menu/menu_leather_(256|top_128)|tutorial/tutorial_arrow|admiral_\d+)\.png\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(flag_button_\d+|menu_button_(back|chat|options)(_sel)?|menu_opacity_mask|m_res_full_(back|progress|glass)|menu_mark_grade)\.png\])"));
    LogCapture::expect(
        std::regex(R"(SpriteFrameCache::getSpriteFrameByName\(\) -> frame not found \[flag_button_\d+\.png\])"));
    LogCapture::expect(std::regex(
        R"((MenuLayerDark::init\(\) -> cannot read shader|engine::FileUtils -> file not found) \[Shaders/menuLayerDark\.fsh\])"));
    LogCapture::expect(
        std::regex(R"(preloadSound\(\) -> file 'sounds/ui/(light_typing|heavy_button_click)\.ogg' not found)"));
    LogCapture::expect(
        std::regex(R"(engine::FileUtils -> file not found \[sounds/ui/(light_typing|heavy_button_click)\.ogg\])"));
    // The cards: their frames, and the ship pictures, without which a card is its frame.
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(rounded_white|button_box(_cover|_opacity_50h)?|progress_(bar|colb)_256)\.png\])"));
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image|engine::FileUtils -> file) not found \[([\w/]+/)?Image400\.png\])"));
    LogCapture::expect(std::regex(
        R"(MenuPlayerShipInfo::runScene\(\) -> ERROR! Cannot load ship image \(TRVQ\[\d+\] path\[([\w/]+/)?Image400\.png\]\))"));
}

// The shipyard built on a package without its atlas, dock, ship pictures, water or
// sounds: each is looked up and logged as missing (a ship without foam pictures also
// says so), and the pages and buttons go on with empty sprites.
inline void expectNoShipyardResources() {
    expectNoScreenResources();
    expectNoWaterResources();
    expectNoPriceFrames();
    LogCapture::expect(std::regex(R"(playMusic\(\) -> file 'music_nation_\d+\.ogg' not found)"));
    LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[music_nation_\d+\.ogg\])"));
    LogCapture::expect(std::regex(R"(Foam texture not found for ship \(TRVQ\[-?\d+\]\))"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(menu/menu_shipyard_tiled\.png|([a-z0-9_/]*/)?(Image|Foam0[12])\.png|tutorial/tutorial_arrow\.png|admiral_\d+\.png)\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[(menu_[a-z0-9_]+|m_res_full_(back|progress|glass)|flag_button_\d+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/m_button_flag\.plist\])"));
    LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/[a-z_/]+/[A-Za-z0-9_]+\.ogg' not found)"));
    LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[sounds/[a-z_/]+/[A-Za-z0-9_]+\.ogg\])"));
    LogCapture::expect(std::regex(
        R"((MenuLayerDark::init\(\) -> cannot read shader|engine::FileUtils -> file not found) \[Shaders/menuLayerDark\.[fv]sh\])"));
}

// The research screens built on a package without their atlases, patterns, ship card
// pictures, sliders, flags, top bar widgets and tutorial veil: each is looked up and
// logged as missing, and the screens go on with empty pictures.
inline void expectNoResearchResources() {
    expectNoScreenResources();
    expectNoPriceFrames();
    expectNoWaterResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/(m_research|m_button_flag)\.plist\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(pattern/(menu_check|m_top_blue_gradient)|menu/decoration/menu_research_background|tutorial/tutorial_arrow|admiral_\d+|([\w/]*/)?Image(Small|400))\.png\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[(m_research_[a-z0-9_]+|menu_[a-z0-9_]+|m_res_full_(back|progress|glass)|flag_button_\d+)\.png\])"));
    LogCapture::expect(std::regex(
        R"(MenuResearchList::createShipCard -> ERROR! Cannot load ship image \(TRVQ\[\d+\] path\[([\w/]*/)?ImageSmall\.png\]\))"));
}

// The crew screen and its sailor dialogs built without the crew atlas, the panel
// picture, the background pattern and the slide sound: each is looked up and logged
// as missing, and the slots, panels and dialogs lay out from node sizes alone. Without
// the sailor type info the welcome panel's icon is not found either.
inline void expectNoCrewScreenResources() {
    expectNoScreenResources();
    LogCapture::expect(std::regex(R"(Zarezaduv::getSailorTypeIcon\(\) -> sailor type out of range \[\d+\])"));
    expectNoPriceFrames();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/(menu_crew|m_button_flag)\.plist\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(menu/crew_panel_background|pattern/menu_metal1_128|tutorial/tutorial_arrow)\.png\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[(menu_[a-z0-9_]+|ui_sailor_[a-z_]+|m_res_full_(back|progress|glass)|flag_button_\d+|[A-Za-z0-9_]*sailor[A-Za-z0-9_]*)\.png\])"));
    LogCapture::expect(
        std::regex(R"(preloadSound\(\) -> file 'sounds/ui/(button_scroll|light_typing)\.ogg' not found)"));
    LogCapture::expect(
        std::regex(R"(engine::FileUtils -> file not found \[sounds/ui/(button_scroll|light_typing)\.ogg\])"));
    LogCapture::expect(std::regex(
        R"((MenuLayerDark::init\(\) -> cannot read shader|engine::FileUtils -> file not found) \[Shaders/menuLayerDark\.[fv]sh\])"));
}

// Radio messages on a package without the radio operator's and admirals' pictures or
// the radio's sound: each is looked up and logged, and the message shows its text.
inline void expectNoRadioResources() {
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image|engine::FileUtils -> file) not found \[(menu/girl/girl_radio|([\w/]*/)?admiral_\d+)\.png\])"));
    LogCapture::expect(std::regex(R"((preloadSound|playEffect)\(\) -> file 'sounds/ui/UISE_000\.ogg' not found)"));
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/UISE_000.ogg]");
}

// The developer and viewer screens built on a package without the button and
// equipment atlases: their faces, marks, icons and bars are looked up, logged as
// missing, and the widgets go on without them.
inline void expectNoViewerResources() {
    expectNoScreenResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/menu_equip_small_items\.plist\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_[a-z0-9_]+\.png\])"));
}

// The ship picker built on a package without its atlases, frames, ship pictures,
// water or sound: each is looked up and logged, and the buttons go on empty.
inline void expectNoShipPickerResources() {
    expectNoWaterResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/menu_(options|buttons)_def\.plist\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[(menu_[a-z0-9_]+|mark_grade_\w+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image|engine::FileUtils -> file) not found \[([\w/]*/)?ImageSmall\.png\])"));
    LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/ui/light_typing\.ogg' not found)"));
    LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[sounds/ui/light_typing\.ogg\])"));
}

// The chat panel and the chat notification strip built without the button atlas and
// the panel's slide sound: the atlas, the panel's background and tab frames, the
// notices' and day separators' bubbles and avatar backgrounds and the sound are looked up and logged as
// missing; both are laid out from node sizes and slide silently.
inline void expectNoChatResources() {
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("engine::FileUtils -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName|SpriteFrameCache::getSpriteFrameByName)\(\) -> frame not found \[menu_(bubble_20|rounded_box_shadow|rounded_chat|rounded_chat_sel|rounded_white|message_white_shadow|avatar_back|button_label)\.png\])"));
    LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/button_scroll.ogg]");
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[avatar_[0-9]+\.png\])"));
}

// The name entry overlay built on a package without its atlases and slide sound:
// each is looked up and logged as missing, and the panel is laid out over empty
// plates.
inline void expectNoNameEntryResources() {
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/menu_(create|buttons)_def\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(create_name_back|create_name_textfield|button_back|button_back_sel|button_blue|button_yellow|button_blick)\.png\])"));
    LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/button_scroll.ogg]");
}

// The name change screen on the same package: its leather background, strip and
// decorations are missing too.
inline void expectNoNameScreenResources() {
    expectNoNameEntryResources();
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[menu/menu_leather_(256|top_128)\.png\])"));
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/menu_leather_def\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_leather_deco_(right|photo)\.png\])"));
}

// The avatar change screen on the same package: besides the leather, the tab faces,
// the corner buttons and the avatar pictures are missing.
inline void expectNoIconScreenResources() {
    expectNoNameScreenResources();
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[avatar_[0-9]+\.png\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_[a-z0-9_]+\.png\])"));
}

// Top banners built on a package without their sound, the button and flag atlases, the
// frames of their panels, the avatars' background and pictures: each is looked up and
// logged, and the banner is laid out from its texts alone.
inline void expectNoBannerResources() {
    LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/button_scroll.ogg]");
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/(menu_buttons_def|m_button_flag)\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_panel_back_(dark|blue|royal)|menu_message_white_shadow|menu_avatar_back|menu_star_gold|flag_button_[0-9]+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[avatar_[0-9]+\.png\])"));
}

// The rating reward dialogs built without their atlas, pictures and effects: each is
// looked up, logged as missing, and the dialog goes on without it.
inline void expectNoRatingRewardResources() {
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/menu_rating\.plist\])"));
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(rating_[a-z_]+|rounded_[a-z_]+|mark_gold)\.png\])"));
    LogCapture::expect(
        std::regex(R"(createAndRunEffectCSB\(\) -> effect \[QVHarbour/daily_bonus_effect_[13]\.csb\] not found)"));
    LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[QVHarbour/daily_bonus_effect_[13]\.csb\])"));
}

} // namespace PackageLines
