-- Rows of the host's sample game database, built after the schema in
-- Tests/fixtures/kvr_dbase_schema.sql. Plausible values for a desktop run, not the
-- shipped game's.

-- Every game constant, at the normal, test and deep-test levels.
INSERT INTO CONFIG VALUES ('WOFSeasonDuration', 2419200, 86400, 3600);
INSERT INTO CONFIG VALUES ('WOFSeasonDurationPause', 86400, 3600, 600);
INSERT INTO CONFIG VALUES ('WOFClanRatingLose', 10, 10, 10);
INSERT INTO CONFIG VALUES ('WOFClanRatingWin', 20, 20, 20);
INSERT INTO CONFIG VALUES ('WOFClanRatingLimitExpert', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('WOFClanRatingLimitMaster', 2000, 200, 20);
INSERT INTO CONFIG VALUES ('WOFClanRatingLimitCW', 1500, 150, 15);
INSERT INTO CONFIG VALUES ('ClanBattleHourLockDuration', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('MasterClanCount', 8, 4, 2);
INSERT INTO CONFIG VALUES ('MasterRoundCount', 7, 3, 2);
INSERT INTO CONFIG VALUES ('MasterRoundDuration', 86400, 3600, 600);
INSERT INTO CONFIG VALUES ('ExpertRatingForMasterJoin', 1500, 150, 15);
INSERT INTO CONFIG VALUES ('ExpertBattleMembers', 7, 3, 2);
INSERT INTO CONFIG VALUES ('MasterBattleMembers', 7, 3, 2);
INSERT INTO CONFIG VALUES ('CWBattleMembers', 7, 3, 2);
INSERT INTO CONFIG VALUES ('PillageBattleMembers', 7, 3, 2);
INSERT INTO CONFIG VALUES ('ExpertBattleCostGold', 100, 10, 1);
INSERT INTO CONFIG VALUES ('MasterBattleCostGold', 100, 10, 1);
INSERT INTO CONFIG VALUES ('CWBattleCostGold', 100, 10, 1);
INSERT INTO CONFIG VALUES ('PillageBattleCostGold', 100, 10, 1);
INSERT INTO CONFIG VALUES ('ExpertBattleDelayStart', 300, 60, 30);
INSERT INTO CONFIG VALUES ('MasterBattleDelayStart', 300, 60, 30);
INSERT INTO CONFIG VALUES ('CWBattleDelayStart', 300, 60, 30);
INSERT INTO CONFIG VALUES ('PillageDelayStart', 300, 60, 30);
INSERT INTO CONFIG VALUES ('ExpertBattleDuration', 900, 300, 120);
INSERT INTO CONFIG VALUES ('MasterBattleDuration', 900, 300, 120);
INSERT INTO CONFIG VALUES ('CWBattleDuration', 900, 300, 120);
INSERT INTO CONFIG VALUES ('PillageBattleDuration', 900, 300, 120);
INSERT INTO CONFIG VALUES ('ExpertBattleWear', 10, 5, 1);
INSERT INTO CONFIG VALUES ('ExpertBattleFuel', 10, 5, 1);
INSERT INTO CONFIG VALUES ('MasterBattleWear', 10, 5, 1);
INSERT INTO CONFIG VALUES ('MasterBattleFuel', 10, 5, 1);
INSERT INTO CONFIG VALUES ('CWBattleWear', 10, 5, 1);
INSERT INTO CONFIG VALUES ('CWBattleFuel', 10, 5, 1);
INSERT INTO CONFIG VALUES ('PillageBattleWear', 10, 5, 1);
INSERT INTO CONFIG VALUES ('PillageBattleFuel', 10, 5, 1);
INSERT INTO CONFIG VALUES ('PillageBattleWearBot', 10, 5, 1);
INSERT INTO CONFIG VALUES ('PillageBattleFuelBot', 10, 5, 1);
INSERT INTO CONFIG VALUES ('ExpertBattleWearSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('ExpertBattleFuelSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('MasterBattleWearSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('MasterBattleFuelSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('CWBattleWearSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('CWBattleFuelSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('PillageBattleWearSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('PillageBattleFuelSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('PillageBattleWearBotSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('PillageBattleFuelBotSunk', 10, 5, 1);
INSERT INTO CONFIG VALUES ('ExpertSeasonRewardTop1', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('ExpertSeasonRewardTop2', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('ExpertSeasonRewardTop3', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('ExpertSeasonRewardTop45', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('MasterSeasonRewardTop1', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('MasterSeasonRewardTop2', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('MasterSeasonRewardTop3', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('MasterSeasonRewardTop45', 1000, 100, 10);
INSERT INTO CONFIG VALUES ('BattleNotificationAtTimeLeft', 300, 60, 30);
INSERT INTO CONFIG VALUES ('ExpertBattleLockTimeAfterBattle', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('MasterBattleLockTimeAfterBattle', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('CWBattleLockTimeAfterBattle', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('CWBreakDurationMin', 900, 300, 120);
INSERT INTO CONFIG VALUES ('PillageBreakDurationMin', 900, 300, 120);
INSERT INTO CONFIG VALUES ('CWLockDurationForPlayerOnClanLeave', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('CWLockDurationForCityOnWarCompletion', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('CWLockDurationForCityClanOnWarFailure', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('PillageLockDurationForCityOnPillageSuccess', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('PillageLockDurationForCityOnPillageFailure', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('PillageLockDurationForClan', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('RatingsPeriodUpdate', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('RatingsPeriodReset', 3600, 600, 60);
INSERT INTO CONFIG VALUES ('BattleInviteTimeout', 30, 20, 10);
INSERT INTO CONFIG VALUES ('BattleStartTimeout', 30, 20, 10);
INSERT INTO CONFIG VALUES ('BattleRaidInviteTimeout', 30, 20, 10);
INSERT INTO CONFIG VALUES ('BattleRaidStartTimeout', 30, 20, 10);
INSERT INTO CONFIG VALUES ('BattleWofStartTimeout', 30, 20, 10);
INSERT INTO CONFIG VALUES ('HAProtectionDurationOnLootSuccess', 900, 300, 120);
INSERT INTO CONFIG VALUES ('HAProtectionDurationOnLootFailure', 900, 300, 120);
INSERT INTO CONFIG VALUES ('HAMinSteelPercent', 5, 5, 5);
INSERT INTO CONFIG VALUES ('HAMaxSteelPercent', 20, 20, 20);
INSERT INTO CONFIG VALUES ('HAMinFuelPercent', 10, 5, 1);
INSERT INTO CONFIG VALUES ('HAMaxFuelPercent', 10, 5, 1);
INSERT INTO CONFIG VALUES ('ExpertBattleBBCount', 1, 1, 1);
INSERT INTO CONFIG VALUES ('ExpertBattleCVCount', 1, 1, 1);
INSERT INTO CONFIG VALUES ('ExpertBattleSSCount', 2, 2, 2);
INSERT INTO CONFIG VALUES ('MasterBattleBBCount', 1, 1, 1);
INSERT INTO CONFIG VALUES ('MasterBattleCVCount', 1, 1, 1);
INSERT INTO CONFIG VALUES ('MasterBattleSSCount', 2, 2, 2);

INSERT INTO TIMECOST VALUES (0, 0, 0, 0, 0, 0, 0);
INSERT INTO TIMECOST VALUES (60, 1, 100, 100, 50, 10, 20);
INSERT INTO TIMECOST VALUES (3600, 10, 1000, 1000, 500, 100, 200);
INSERT INTO TIMECOST VALUES (86400, 100, 20000, 20000, 10000, 2000, 4000);

-- Captain levels 1 to 10 (row n-1 is level n).
INSERT INTO LEVEL VALUES (0);
INSERT INTO LEVEL VALUES (100);
INSERT INTO LEVEL VALUES (300);
INSERT INTO LEVEL VALUES (600);
INSERT INTO LEVEL VALUES (1000);
INSERT INTO LEVEL VALUES (1500);
INSERT INTO LEVEL VALUES (2100);
INSERT INTO LEVEL VALUES (2800);
INSERT INTO LEVEL VALUES (3600);
INSERT INTO LEVEL VALUES (4500);

INSERT INTO RANK VALUES (0, 'LS_RANK_1', 'menu_rank_1.png');
INSERT INTO RANK VALUES (100, 'LS_RANK_2', 'menu_rank_2.png');
INSERT INTO RANK VALUES (500, 'LS_RANK_3', 'menu_rank_3.png');
INSERT INTO RANK VALUES (2000, 'LS_RANK_4', 'menu_rank_4.png');

-- Seven nations; the sailor icon columns are the ones sailor_type_info.plist names.
INSERT INTO NATION VALUES (1, 'LS_NATION_1', 'music_nation_1.ogg', 2, 'admiral_1.png', 'flag_button_1.png',
    'flag_port_1.png', 'sailor_1_0.png', 'sailor_1_1.png', 'sailor_1_2.png', 'sailor_1_3.png', 'sailor_1_4.png', 'sailor_1_5.png', 'sailor_1_6.png');
INSERT INTO NATION VALUES (2, 'LS_NATION_2', 'music_nation_2.ogg', 3, 'admiral_2.png', 'flag_button_2.png',
    'flag_port_2.png', 'sailor_2_0.png', 'sailor_2_1.png', 'sailor_2_2.png', 'sailor_2_3.png', 'sailor_2_4.png', 'sailor_2_5.png', 'sailor_2_6.png');
INSERT INTO NATION VALUES (3, 'LS_NATION_3', 'music_nation_3.ogg', 4, 'admiral_3.png', 'flag_button_3.png',
    'flag_port_3.png', 'sailor_3_0.png', 'sailor_3_1.png', 'sailor_3_2.png', 'sailor_3_3.png', 'sailor_3_4.png', 'sailor_3_5.png', 'sailor_3_6.png');
INSERT INTO NATION VALUES (4, 'LS_NATION_4', 'music_nation_4.ogg', 5, 'admiral_4.png', 'flag_button_4.png',
    'flag_port_4.png', 'sailor_4_0.png', 'sailor_4_1.png', 'sailor_4_2.png', 'sailor_4_3.png', 'sailor_4_4.png', 'sailor_4_5.png', 'sailor_4_6.png');
INSERT INTO NATION VALUES (5, 'LS_NATION_5', 'music_nation_5.ogg', 6, 'admiral_5.png', 'flag_button_5.png',
    'flag_port_5.png', 'sailor_5_0.png', 'sailor_5_1.png', 'sailor_5_2.png', 'sailor_5_3.png', 'sailor_5_4.png', 'sailor_5_5.png', 'sailor_5_6.png');
INSERT INTO NATION VALUES (6, 'LS_NATION_6', 'music_nation_6.ogg', 7, 'admiral_6.png', 'flag_button_6.png',
    'flag_port_6.png', 'sailor_6_0.png', 'sailor_6_1.png', 'sailor_6_2.png', 'sailor_6_3.png', 'sailor_6_4.png', 'sailor_6_5.png', 'sailor_6_6.png');
INSERT INTO NATION VALUES (7, 'LS_NATION_7', 'music_nation_7.ogg', 1, 'admiral_7.png', 'flag_button_7.png',
    'flag_port_7.png', 'sailor_7_0.png', 'sailor_7_1.png', 'sailor_7_2.png', 'sailor_7_3.png', 'sailor_7_4.png', 'sailor_7_5.png', 'sailor_7_6.png');
-- What the nation start and add-nation screens offer: every nation, the first three
-- from the start, the others for gold.
ALTER TABLE NATION ADD COLUMN Public INTEGER DEFAULT 1;
ALTER TABLE NATION ADD COLUMN Start INTEGER DEFAULT 0;
ALTER TABLE NATION ADD COLUMN Desc TEXT DEFAULT '';
ALTER TABLE NATION ADD COLUMN CostGold INTEGER DEFAULT 0;
UPDATE NATION SET Start = 1 WHERE ID <= 3;
UPDATE NATION SET Desc = 'LS_NATION_DESC_' || ID, CostGold = 250 * ID;

-- One row per ship grade F to S.
INSERT INTO GACHA VALUES (0, 0, 10, 1.0, 1.0, 1.0);
INSERT INTO GACHA VALUES (1, 10, 20, 1.1, 1.1, 1.1);
INSERT INTO GACHA VALUES (2, 20, 30, 1.2, 1.2, 1.2);
INSERT INTO GACHA VALUES (3, 30, 40, 1.3, 1.3, 1.3);
INSERT INTO GACHA VALUES (4, 40, 50, 1.4, 1.4, 1.4);
INSERT INTO GACHA VALUES (5, 50, 60, 1.5, 1.5, 1.5);
INSERT INTO GACHA VALUES (6, 60, 70, 1.6, 1.6, 1.6);

-- Crews of the six basic classes, seven teams each; times and XP in minutes.
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (0, 0, 2, 4, 8, 5, 10, 20, 0.05, 0.02, 100, 50);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (0, 1, 3, 6, 12, 6, 12, 24, 0.05, 0.02, 110, 55);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (0, 2, 4, 8, 16, 7, 14, 28, 0.05, 0.02, 120, 60);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (0, 3, 5, 10, 20, 8, 16, 32, 0.05, 0.02, 130, 65);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (0, 4, 6, 12, 24, 9, 18, 36, 0.05, 0.02, 140, 70);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (0, 5, 7, 14, 28, 10, 20, 40, 0.05, 0.02, 150, 75);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (0, 6, 8, 16, 32, 11, 22, 44, 0.05, 0.02, 160, 80);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (1, 0, 2, 4, 8, 5, 10, 20, 0.05, 0.02, 100, 50);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (1, 1, 3, 6, 12, 6, 12, 24, 0.05, 0.02, 110, 55);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (1, 2, 4, 8, 16, 7, 14, 28, 0.05, 0.02, 120, 60);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (1, 3, 5, 10, 20, 8, 16, 32, 0.05, 0.02, 130, 65);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (1, 4, 6, 12, 24, 9, 18, 36, 0.05, 0.02, 140, 70);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (1, 5, 7, 14, 28, 10, 20, 40, 0.05, 0.02, 150, 75);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (1, 6, 8, 16, 32, 11, 22, 44, 0.05, 0.02, 160, 80);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (2, 0, 2, 4, 8, 5, 10, 20, 0.05, 0.02, 100, 50);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (2, 1, 3, 6, 12, 6, 12, 24, 0.05, 0.02, 110, 55);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (2, 2, 4, 8, 16, 7, 14, 28, 0.05, 0.02, 120, 60);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (2, 3, 5, 10, 20, 8, 16, 32, 0.05, 0.02, 130, 65);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (2, 4, 6, 12, 24, 9, 18, 36, 0.05, 0.02, 140, 70);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (2, 5, 7, 14, 28, 10, 20, 40, 0.05, 0.02, 150, 75);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (2, 6, 8, 16, 32, 11, 22, 44, 0.05, 0.02, 160, 80);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (3, 0, 2, 4, 8, 5, 10, 20, 0.05, 0.02, 100, 50);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (3, 1, 3, 6, 12, 6, 12, 24, 0.05, 0.02, 110, 55);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (3, 2, 4, 8, 16, 7, 14, 28, 0.05, 0.02, 120, 60);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (3, 3, 5, 10, 20, 8, 16, 32, 0.05, 0.02, 130, 65);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (3, 4, 6, 12, 24, 9, 18, 36, 0.05, 0.02, 140, 70);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (3, 5, 7, 14, 28, 10, 20, 40, 0.05, 0.02, 150, 75);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (3, 6, 8, 16, 32, 11, 22, 44, 0.05, 0.02, 160, 80);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (4, 0, 2, 4, 8, 5, 10, 20, 0.05, 0.02, 100, 50);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (4, 1, 3, 6, 12, 6, 12, 24, 0.05, 0.02, 110, 55);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (4, 2, 4, 8, 16, 7, 14, 28, 0.05, 0.02, 120, 60);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (4, 3, 5, 10, 20, 8, 16, 32, 0.05, 0.02, 130, 65);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (4, 4, 6, 12, 24, 9, 18, 36, 0.05, 0.02, 140, 70);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (4, 5, 7, 14, 28, 10, 20, 40, 0.05, 0.02, 150, 75);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (4, 6, 8, 16, 32, 11, 22, 44, 0.05, 0.02, 160, 80);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (5, 0, 2, 4, 8, 5, 10, 20, 0.05, 0.02, 100, 50);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (5, 1, 3, 6, 12, 6, 12, 24, 0.05, 0.02, 110, 55);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (5, 2, 4, 8, 16, 7, 14, 28, 0.05, 0.02, 120, 60);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (5, 3, 5, 10, 20, 8, 16, 32, 0.05, 0.02, 130, 65);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (5, 4, 6, 12, 24, 9, 18, 36, 0.05, 0.02, 140, 70);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (5, 5, 7, 14, 28, 10, 20, 40, 0.05, 0.02, 150, 75);
INSERT INTO CREW (CLASS, TEAM, XP1, XP2, XP3, TIME1, TIME2, TIME3, HEALTH, SPEED, PromotionCost, MasterCost) VALUES (5, 6, 8, 16, 32, 11, 22, 44, 0.05, 0.02, 160, 80);

-- Three levels of every building and defence weapon; BuildTime in minutes.
INSERT INTO BUILDING VALUES (1, 1, 10, 'menu_building_1.png', 0, 0, 0, 100);
INSERT INTO BUILDING VALUES (1, 2, 20, 'menu_building_1.png', 0, 0, 0, 200);
INSERT INTO BUILDING VALUES (1, 3, 30, 'menu_building_1.png', 0, 0, 0, 300);
INSERT INTO BUILDING VALUES (2, 1, 10, 'menu_building_2.png', 50, 0, 0, 100);
INSERT INTO BUILDING VALUES (2, 2, 20, 'menu_building_2.png', 100, 0, 0, 200);
INSERT INTO BUILDING VALUES (2, 3, 30, 'menu_building_2.png', 150, 0, 0, 300);
INSERT INTO BUILDING VALUES (3, 1, 10, 'menu_building_3.png', 0, 0, 0, 100);
INSERT INTO BUILDING VALUES (3, 2, 20, 'menu_building_3.png', 0, 0, 0, 200);
INSERT INTO BUILDING VALUES (3, 3, 30, 'menu_building_3.png', 0, 0, 0, 300);
INSERT INTO BUILDING VALUES (4, 1, 10, 'menu_building_4.png', 0, 100, 0, 100);
INSERT INTO BUILDING VALUES (4, 2, 20, 'menu_building_4.png', 0, 200, 0, 200);
INSERT INTO BUILDING VALUES (4, 3, 30, 'menu_building_4.png', 0, 300, 0, 300);
INSERT INTO BUILDING VALUES (5, 1, 10, 'menu_building_5.png', 5000, 0, 0, 100);
INSERT INTO BUILDING VALUES (5, 2, 20, 'menu_building_5.png', 10000, 0, 0, 200);
INSERT INTO BUILDING VALUES (5, 3, 30, 'menu_building_5.png', 20000, 0, 0, 300);
INSERT INTO BUILDING VALUES (6, 1, 10, 'menu_building_6.png', 0, 100, 0, 100);
INSERT INTO BUILDING VALUES (6, 2, 20, 'menu_building_6.png', 0, 200, 0, 200);
INSERT INTO BUILDING VALUES (6, 3, 30, 'menu_building_6.png', 0, 300, 0, 300);
INSERT INTO BUILDING VALUES (7, 1, 10, 'menu_building_7.png', 5000, 0, 0, 100);
INSERT INTO BUILDING VALUES (7, 2, 20, 'menu_building_7.png', 10000, 0, 0, 200);
INSERT INTO BUILDING VALUES (7, 3, 30, 'menu_building_7.png', 20000, 0, 0, 300);
INSERT INTO BUILDING VALUES (8, 1, 10, 'menu_building_8.png', 0, 0, 0, 100);
INSERT INTO BUILDING VALUES (8, 2, 20, 'menu_building_8.png', 0, 0, 0, 200);
INSERT INTO BUILDING VALUES (8, 3, 30, 'menu_building_8.png', 0, 0, 0, 300);
INSERT INTO DEFENCE VALUES (1, 1, 5, 1, 100, 50);
INSERT INTO DEFENCE VALUES (1, 2, 10, 1, 200, 100);
INSERT INTO DEFENCE VALUES (1, 3, 15, 1, 300, 150);
INSERT INTO DEFENCE VALUES (2, 1, 5, 1, 100, 50);
INSERT INTO DEFENCE VALUES (2, 2, 10, 1, 200, 100);
INSERT INTO DEFENCE VALUES (2, 3, 15, 1, 300, 150);
INSERT INTO DEFENCE VALUES (3, 1, 5, 5, 100, 50);
INSERT INTO DEFENCE VALUES (3, 2, 10, 5, 200, 100);
INSERT INTO DEFENCE VALUES (3, 3, 15, 5, 300, 150);
INSERT INTO DEFENCE VALUES (4, 1, 5, 1, 100, 50);
INSERT INTO DEFENCE VALUES (4, 2, 10, 1, 200, 100);
INSERT INTO DEFENCE VALUES (4, 3, 15, 1, 300, 150);
INSERT INTO DEFENCE VALUES (5, 1, 5, 1, 100, 50);
INSERT INTO DEFENCE VALUES (5, 2, 10, 1, 200, 100);
INSERT INTO DEFENCE VALUES (5, 3, 15, 1, 300, 150);
INSERT INTO DEFENCE VALUES (6, 1, 5, 1, 100, 50);
INSERT INTO DEFENCE VALUES (6, 2, 10, 1, 200, 100);
INSERT INTO DEFENCE VALUES (6, 3, 15, 1, 300, 150);
INSERT INTO DEFENCE VALUES (7, 1, 5, 1, 100, 50);
INSERT INTO DEFENCE VALUES (7, 2, 10, 1, 200, 100);
INSERT INTO DEFENCE VALUES (7, 3, 15, 1, 300, 150);
INSERT INTO DEFENCE VALUES (8, 1, 5, 1, 100, 50);
INSERT INTO DEFENCE VALUES (8, 2, 10, 1, 200, 100);
INSERT INTO DEFENCE VALUES (8, 3, 15, 1, 300, 150);

INSERT INTO QUEST VALUES (1, 0, 10, 5);
INSERT INTO QUEST VALUES (2, 1, 20, 10);
INSERT INTO QUEST VALUES (3, 2, 5, 20);

INSERT INTO BUFF VALUES (1, 'buff_speed.png', 60, 1);
INSERT INTO BUFF VALUES (2, 'buff_armor.png', 120, 1);
INSERT INTO BUFF VALUES (3, 'buff_fire.png', 30, 0);
-- What each buff changes and by how much: faster engines, less damage taken, a fire
-- that drains a tenth of the hit points over its duration.
ALTER TABLE BUFF ADD COLUMN Param TEXT;
ALTER TABLE BUFF ADD COLUMN Percent INTEGER;
UPDATE BUFF SET Param = 'MaxSpeed', Percent = 120 WHERE ID = 1;
UPDATE BUFF SET Param = 'ReduceDamage', Percent = 120 WHERE ID = 2;
UPDATE BUFF SET Param = 'Health', Percent = 10 WHERE ID = 3;

-- Fleet levels 1 to 10.
INSERT INTO CLAN VALUES (1, 0, 0);
INSERT INTO CLAN VALUES (2, 500, 1);
INSERT INTO CLAN VALUES (3, 1000, 2);
INSERT INTO CLAN VALUES (4, 1500, 3);
INSERT INTO CLAN VALUES (5, 2000, 4);
INSERT INTO CLAN VALUES (6, 2500, 5);
INSERT INTO CLAN VALUES (7, 3000, 6);
INSERT INTO CLAN VALUES (8, 3500, 7);
INSERT INTO CLAN VALUES (9, 4000, 8);
INSERT INTO CLAN VALUES (10, 4500, 9);

-- Five countries of seven cities each.
INSERT INTO CW_COUNTRY VALUES (1, 'LS_CW_COUNTRY_1');
INSERT INTO CW_COUNTRY VALUES (2, 'LS_CW_COUNTRY_2');
INSERT INTO CW_COUNTRY VALUES (3, 'LS_CW_COUNTRY_3');
INSERT INTO CW_COUNTRY VALUES (4, 'LS_CW_COUNTRY_4');
INSERT INTO CW_COUNTRY VALUES (5, 'LS_CW_COUNTRY_5');
INSERT INTO CW_CITY VALUES (1, 1, 1, 'LS_CW_CITY_1');
INSERT INTO CW_CITY VALUES (2, 1, 2, 'LS_CW_CITY_2');
INSERT INTO CW_CITY VALUES (3, 1, 3, 'LS_CW_CITY_3');
INSERT INTO CW_CITY VALUES (4, 1, 1, 'LS_CW_CITY_4');
INSERT INTO CW_CITY VALUES (5, 1, 2, 'LS_CW_CITY_5');
INSERT INTO CW_CITY VALUES (6, 1, 3, 'LS_CW_CITY_6');
INSERT INTO CW_CITY VALUES (7, 1, 1, 'LS_CW_CITY_7');
INSERT INTO CW_CITY VALUES (8, 2, 1, 'LS_CW_CITY_8');
INSERT INTO CW_CITY VALUES (9, 2, 2, 'LS_CW_CITY_9');
INSERT INTO CW_CITY VALUES (10, 2, 3, 'LS_CW_CITY_10');
INSERT INTO CW_CITY VALUES (11, 2, 1, 'LS_CW_CITY_11');
INSERT INTO CW_CITY VALUES (12, 2, 2, 'LS_CW_CITY_12');
INSERT INTO CW_CITY VALUES (13, 2, 3, 'LS_CW_CITY_13');
INSERT INTO CW_CITY VALUES (14, 2, 1, 'LS_CW_CITY_14');
INSERT INTO CW_CITY VALUES (15, 3, 1, 'LS_CW_CITY_15');
INSERT INTO CW_CITY VALUES (16, 3, 2, 'LS_CW_CITY_16');
INSERT INTO CW_CITY VALUES (17, 3, 3, 'LS_CW_CITY_17');
INSERT INTO CW_CITY VALUES (18, 3, 1, 'LS_CW_CITY_18');
INSERT INTO CW_CITY VALUES (19, 3, 2, 'LS_CW_CITY_19');
INSERT INTO CW_CITY VALUES (20, 3, 3, 'LS_CW_CITY_20');
INSERT INTO CW_CITY VALUES (21, 3, 1, 'LS_CW_CITY_21');
INSERT INTO CW_CITY VALUES (22, 4, 1, 'LS_CW_CITY_22');
INSERT INTO CW_CITY VALUES (23, 4, 2, 'LS_CW_CITY_23');
INSERT INTO CW_CITY VALUES (24, 4, 3, 'LS_CW_CITY_24');
INSERT INTO CW_CITY VALUES (25, 4, 1, 'LS_CW_CITY_25');
INSERT INTO CW_CITY VALUES (26, 4, 2, 'LS_CW_CITY_26');
INSERT INTO CW_CITY VALUES (27, 4, 3, 'LS_CW_CITY_27');
INSERT INTO CW_CITY VALUES (28, 4, 1, 'LS_CW_CITY_28');
INSERT INTO CW_CITY VALUES (29, 5, 1, 'LS_CW_CITY_29');
INSERT INTO CW_CITY VALUES (30, 5, 2, 'LS_CW_CITY_30');
INSERT INTO CW_CITY VALUES (31, 5, 3, 'LS_CW_CITY_31');
INSERT INTO CW_CITY VALUES (32, 5, 1, 'LS_CW_CITY_32');
INSERT INTO CW_CITY VALUES (33, 5, 2, 'LS_CW_CITY_33');
INSERT INTO CW_CITY VALUES (34, 5, 3, 'LS_CW_CITY_34');
INSERT INTO CW_CITY VALUES (35, 5, 1, 'LS_CW_CITY_35');
INSERT INTO CW_LEVEL VALUES (1, 5, 2);
INSERT INTO CW_LEVEL VALUES (2, 10, 3);
INSERT INTO CW_LEVEL VALUES (3, 15, 4);
INSERT INTO CW_LEVEL VALUES (4, 20, 5);
INSERT INTO CW_LEVEL VALUES (5, 25, 6);
INSERT INTO CW_LEVEL VALUES (6, 30, 7);
INSERT INTO CW_LEVEL VALUES (7, 35, 8);
INSERT INTO CW_LEVEL VALUES (8, 40, 9);
INSERT INTO CW_LEVEL VALUES (9, 45, 10);
INSERT INTO CW_LEVEL VALUES (10, 50, 11);

INSERT INTO WEATHER VALUES (1, 100, 100);
INSERT INTO WEATHER VALUES (2, 60, 80);
INSERT INTO WEATHER VALUES (3, 40, 60);
INSERT INTO WEATHER_STATE (Probability, Interval, S1, S2, S3) VALUES (60, 600, 1, 1, 2);
INSERT INTO WEATHER_STATE (Probability, Interval, S1, S2, S3) VALUES (40, 300, 1, 2, 3);

-- Ranges and flight times of the destroyer's gun.
INSERT INTO DIST (Serial_TRVQ, altitude, a10, a20, t10, t20, a9000, t9000, a9500, t9500) VALUES (4012, 0.0, 1200.0, 2300.0, 1.5, 2.8, 18000.0, 60.0, NULL, NULL);

INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Type, Shop, Req_CapLevel, Req_CCLevel, DP_Default,
    BuildTime, ValueDefault, Fuel, CrewTrainFactor, No_of_Mount, CodeWeapon1, FCS, Engine, Turn_Differ, AA_Def)
    VALUES (1, 'ship_dd_1', 0, 0, 1, 0, 1, 1, 1, 1000, 30, 500, 100, 1.0, 1, 4012, 2001, 3001, 20, 5);
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Type, Shop, Req_CapLevel, Req_CCLevel, DP_Default,
    BuildTime, Fuel, No_of_Mount, CodeWeapon1, FCS, Engine)
    VALUES (40, 'ship_bb_40', 3, 6, 1, 0, 1, 5, 3, 9000, 600, 400, 1, 4012, 2001, 3001);
INSERT INTO FCS VALUES (2001, 500, 800, 0, 0.05, 0.1);
INSERT INTO ENGINE VALUES (3001, 32, 36, 30);
INSERT INTO GUN (Serial_TRVQ, Name, ShellType, Caliber, Range) VALUES (4012, 'LS_GUN_4012', 0, 127.0, 12000);
INSERT INTO ASSET_SHIP VALUES (1, 'ships/dd_1', 'qv/dd_1', 'qv/dd_basic');
INSERT INTO ASSET_SHIP VALUES (40, 'ships/bb_40', 'qv/bb_40', 'NO');
INSERT INTO ACCURACY VALUES (0, 0.9, 0.6, 0.3);
INSERT INTO ACCURACY VALUES (3, 0.8, 0.5, 0.25);
INSERT INTO AVATAR VALUES (1, 'avatar_1.png', 1, 0);
INSERT INTO AVATAR VALUES (2, 'avatar_2.png', 1, 1);
INSERT INTO CLANMARK VALUES (1, 'clanmark_1.png', 1);
INSERT INTO MAP VALUES (1, 'harbour.tmx', 'LS_MAP_HARBOUR');
INSERT INTO VOICE VALUES (1, 0, 'voice_1_fire');

-- The first session's campaign: chapter 1 of the first nation holds one mission on the
-- sea "first_sea", where the player's destroyer (serial 1, its guns firing on their
-- own at the nearest enemy) meets one unarmed enemy destroyer of the second nation (the
-- first nation's enemy), the mission's primary target, 300 units ahead. Its hull takes
-- a few hits: the battle is won well inside a minute; the timer only ends a run that
-- went wrong. Ship 1 is built the moment it is bought.
ALTER TABLE SHIP ADD COLUMN LayerY1 INTEGER;
ALTER TABLE SHIP ADD COLUMN AngleLimit1a INTEGER;
ALTER TABLE SHIP ADD COLUMN AngleLimit1b INTEGER;
ALTER TABLE SHIP ADD COLUMN DriveLimit1a INTEGER;
ALTER TABLE SHIP ADD COLUMN DriveLimit1b INTEGER;
INSERT INTO GUN (Serial_TRVQ, Name, ShellType, Calibre, ShellMass, AngleMaxVertical, MV_App, VelocityBonus,
                 HEDamage, TaskSpeed, ReloadTime, TurretType, AAW, HitRadius, AADamage)
    VALUES (4101, 'LS_GUN_4101', 0, 127.0, 25.0, 85, 760, 0, 180.0, 20.0, 300, 1, 1, 30, 45);
INSERT INTO DIST (Serial_TRVQ, altitude, a10, t10, a20, t20, a500, t500, a1000, t1000, a1500, t1500, a2000,
                  t2000, a3000, t3000, a4500, t4500, a6000, t6000, a7500, t7500, a9000, t9000)
    VALUES (4101, 0.0, 1520, 2, 1824, 3, 10887, 15, 19456, 28, 26695, 40, 33307, 52, 44004, 75, 51224, 105,
            45372, 129, 26524, 144, 0, 149);
UPDATE SHIP SET BuildTime = 0, Length = 100, Breadth = 12, Depth = 5, No_of_Mount = 1, DriveFlag1 = 1,
    CodeWeapon1 = 4101, LayerY1 = 50, AngleLimit1a = 0, AngleLimit1b = 360, DriveLimit1a = 0, DriveLimit1b = 360
    WHERE Serial_TRVQ = 1;
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Type, Shop, Req_CapLevel, Req_CCLevel, DP_Default,
    BuildTime, Fuel, No_of_Mount, FCS, Engine, Turn_Differ, Length, Breadth, Depth)
    VALUES (201, 'ship_dd_201', 0, 0, 2, 0, 0, 1, 1, 300, 0, 100, 0, 2001, 3001, 20, 100, 12, 5);
INSERT INTO ASSET_SHIP VALUES (201, 'ships/dd_201', 'qv/dd_201', 'NO');

ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN GlobalCSB TEXT;
ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN LocalCSB TEXT;
ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN Brief TEXT;
ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN Debrief TEXT;
ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN RewardGold INTEGER;
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Timer INTEGER;
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN MissionText TEXT;
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN XP INTEGER;
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Steel INTEGER;
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Gold INTEGER;
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Parent INTEGER;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN TRVQ INTEGER;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN Class TEXT;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN SpawnGroupPoint TEXT;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN ShipIndex INTEGER;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN TargetShipIndex INTEGER;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN Power INTEGER;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN Delay INTEGER;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN TargetGroupPoint TEXT;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN SubWeapon INTEGER;
ALTER TABLE CAMPAIGN_SHIP ADD COLUMN Critical INTEGER;
INSERT INTO CAMPAIGN_CHAPTER (Nation, Chapter, Name, GlobalCSB, LocalCSB, Brief, Debrief, RewardGold)
    VALUES (1, 1, 'LS_CHAPTER_1_1', 'first_chapters', 'first_missions', 'LS_CHAPTER_1_1_BRIEF',
            'LS_CHAPTER_1_1_DEBRIEF', 50);
INSERT INTO CAMPAIGN_MISSION (ID, Nation, Chapter, Mission, Map, Timer, MissionText, XP, Steel, Gold, Parent)
    VALUES (101, 1, 1, 1, 'first_sea', 300, 'LS_MISSION_TEXT_1_1_1', 100, 40, 6, 0);
INSERT INTO CAMPAIGN_SHIP (Nation, Chapter, Mission, Serial_TRVQ, Team, ShipName, ShipHealth, TRVQ, Class,
    SpawnGroupPoint, ShipIndex, TargetShipIndex, Power, Delay, TargetGroupPoint, SubWeapon, Critical)
    VALUES (1, 1, 1, 201, 1, 'LS_SHIP_201', 100, 201, 'DD', 'enemy_start', 1, 0, 0, 0, NULL, NULL, 1);
