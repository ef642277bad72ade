#include "missions/MenuCampaignMission.h"

#include "foundation/KVLog.h"

MenuCampaignMission* MenuCampaignMission::create(int nation, int chapter) {
    return createScreen<MenuCampaignMission>(nation, chapter);
}

MenuCampaignMission::MenuCampaignMission(int nation, int chapter)
    : MenuSceneLayer(kType), _nation(nation), _chapter(chapter) {
    KVLog("MenuCampaignMission create (%p)", static_cast<void*>(this));
}

MenuCampaignMission::~MenuCampaignMission() { KVLog("MenuCampaignMission destroy (%p)", static_cast<void*>(this)); }

std::string MenuCampaignMission::getDescription() const { return "MenuCampaignMission"; }
