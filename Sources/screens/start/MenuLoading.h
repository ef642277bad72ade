// The loading screen: fetches the server status and the resource packs before the
// start screen, or tells of a server maintenance. For now only the scene with its
// mode. Reference-counted scene owned by the director; engine thread.
#pragma once

#include "engine/Scene.h"

class MenuLoading : public engine::Scene {
public:
    static MenuLoading* create(bool maintenance);
    ~MenuLoading() override;

    bool isMaintenance() const { return _maintenance; }

protected:
    explicit MenuLoading(bool maintenance);

private:
    bool _maintenance = false;
};
