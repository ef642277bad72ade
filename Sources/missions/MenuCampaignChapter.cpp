#include "missions/MenuCampaignChapter.h"

#include "foundation/KVLog.h"

MenuCampaignChapter* MenuCampaignChapter::create(int nation) { return createScreen<MenuCampaignChapter>(nation); }

MenuCampaignChapter::MenuCampaignChapter(int nation) : MenuSceneLayer(kType), _nation(nation) {
    KVLog("MenuCampaignChapter create (%p)", static_cast<void*>(this));
}

MenuCampaignChapter::~MenuCampaignChapter() { KVLog("MenuCampaignChapter destroy (%p)", static_cast<void*>(this)); }

std::string MenuCampaignChapter::getDescription() const { return "MenuCampaignChapter"; }
