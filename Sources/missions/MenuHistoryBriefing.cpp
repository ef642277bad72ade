#include "missions/MenuHistoryBriefing.h"

#include "foundation/KVLog.h"

MenuHistoryBriefing* MenuHistoryBriefing::create() { return createScreen<MenuHistoryBriefing>(); }

MenuHistoryBriefing::MenuHistoryBriefing() : MenuSceneLayer(kType) {
    KVLog("MenuHistoryBriefing create (%p)", static_cast<void*>(this));
}

MenuHistoryBriefing::~MenuHistoryBriefing() { KVLog("MenuHistoryBriefing destroy (%p)", static_cast<void*>(this)); }

std::string MenuHistoryBriefing::getDescription() const { return "MenuHistoryBriefing"; }
