// The developer viewer's flow between its ship screens and its battles. For now the
// way back from a viewer battle: it opens the viewer screen and counts the calls;
// the viewer's ship selection and battle start are not built. Engine thread.
#pragma once

namespace engine {
class Ref;
} // namespace engine

class ViewerLogic {
public:
    // The viewer screen's type.
    static constexpr int kViewerScreenType = 32;

    // Leaves the viewer battle back to the viewer screen; `sender` is the tapped button.
    static void btnBackClick(engine::Ref* sender);
    static int getBackClicks() { return _backClicks; }

private:
    static int _backClicks;
};
