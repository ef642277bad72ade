// The loading screen: fetches the server status and the resource packs before the
// start screen, or tells of a server maintenance. For now there is nothing to fetch:
// shortly after it shows, a running start logic goes on to the start screen.
// Reference-counted scene owned by the director; engine thread.
#pragma once

#include "engine/Scene.h"

class MenuLoading : public engine::Scene {
public:
    static MenuLoading* create(bool maintenance);
    ~MenuLoading() override;

    bool isMaintenance() const { return _maintenance; }

    void onEnter() override;

    static constexpr float kLoadingSeconds = 1.0f;

protected:
    explicit MenuLoading(bool maintenance);

private:
    bool _maintenance = false;
};
