// The numberings that the game data hands out with its rows: ship grades, the kinds
// of equipment items (what a serial number stands for) and the crew abilities whose
// factors scale a ship's battle figures. Shared by the game-data service, the account
// and the battle; plain enumerations, no state.
#pragma once

// Grades F to S; the gacha, the shop and the sell prices are keyed by them.
enum ShipGrade {
    SHIP_GRADE_F = 0,
    SHIP_GRADE_E = 1,
    SHIP_GRADE_D = 2,
    SHIP_GRADE_C = 3,
    SHIP_GRADE_B = 4,
    SHIP_GRADE_A = 5,
    SHIP_GRADE_S = 6,
};

// The kind of an equipment item. FCS, Engine, MainGun, Launcher, Aircraft, Armor,
// Oxygen, FlightDeck, Ship and Restore are the common kinds a serial number alone
// tells; the others need the item's own row.
enum EquipmentItemType {
    EQUIPMENT_ITEM_NONE = 0,
    EQUIPMENT_ITEM_FCS = 1,
    EQUIPMENT_ITEM_ENGINE = 2,
    EQUIPMENT_ITEM_MAIN_GUN = 3,
    EQUIPMENT_ITEM_AUTO_GUN = 4,
    EQUIPMENT_ITEM_LAUNCHER = 5,
    EQUIPMENT_ITEM_LAUNCHER_MINE = 6,
    EQUIPMENT_ITEM_LAUNCHER_TORPEDO = 7,
    EQUIPMENT_ITEM_LAUNCHER_HEDGEHOG = 8,
    EQUIPMENT_ITEM_AIRCRAFT = 9,
    EQUIPMENT_ITEM_AIRCRAFT_SCOUT = 10,
    EQUIPMENT_ITEM_AIRCRAFT_FIGHTER = 11,
    EQUIPMENT_ITEM_AIRCRAFT_TORPEDO = 12,
    EQUIPMENT_ITEM_AIRCRAFT_DIVE = 13,
    EQUIPMENT_ITEM_ARMOR = 14,
    EQUIPMENT_ITEM_ARMOR_BELT = 15,
    EQUIPMENT_ITEM_ARMOR_DECK = 16,
    EQUIPMENT_ITEM_ARMOR_BULGE = 17,
    EQUIPMENT_ITEM_ARMOR_HULL = 18,
    EQUIPMENT_ITEM_OXYGEN = 19,
    EQUIPMENT_ITEM_FLIGHTDECK = 20,
    EQUIPMENT_ITEM_SHIP = 21,
    EQUIPMENT_ITEM_RESTORE = 22,
};

// The crew abilities, in the order of an ability-factor vector (one float each).
enum EShipAbility {
    SHIP_ABILITY_HEALTH = 0,
    SHIP_ABILITY_AAW,
    SHIP_ABILITY_TURN,
    SHIP_ABILITY_DIVE_TIME,
    SHIP_ABILITY_ACCURANCY,
    SHIP_ABILITY_SIGHT_RANGE,
    SHIP_ABILITY_GUN_RELOAD,
    SHIP_ABILITY_TORPEDO_RELOAD,
    SHIP_ABILITY_SPEED,
    SHIP_ABILITY_OVERHEAT,
    SHIP_ABILITY_OVERHEAT_TIME,
    SHIP_ABILITY_REPAIR,
    SHIP_ABILITY_REDUCE_DAMAGE,
    SHIP_ABILITY_SKILL_COOLTIME,
    SHIP_ABILITY_AIR_LAUNCH_TIME,
    SHIP_ABILITY_AIR_SPEED,
    SHIP_ABILITY_AIR_FUEL,
    SHIP_ABILITY_AIR_SIGHT_RANGE,
    SHIP_ABILITY_COUNT,
};
