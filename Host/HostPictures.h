// Where the host's pictures of the running scene go and what they are called: one
// after each input step, named by the step's index and target
// ("step_003_tap_button_sail.png"), and one every N frames with --screenshot-every
// ("frame_000120.png"), all in one folder (--pictures, by default "pictures/" in the
// writable folder). Used on the frame loop's thread.
#pragma once

#include "HostInputStep.h"

#include <string>
#include <utility>

class HostSceneLink;

class HostPictures {
public:
    HostPictures(std::string folder, HostSceneLink& link) : _folder(std::move(folder)), _link(link) {}

    // Creates the folder; false (and a line on stderr) when it cannot be made.
    bool prepare() const;
    const std::string& folder() const { return _folder; }

    static std::string stepFileName(size_t index, const HostInputStep& step);
    static std::string frameFileName(long frame);

    // False (and a line on stderr) when the picture was not written.
    bool writeStep(size_t index, const HostInputStep& step);
    bool writeFrame(long frame);

private:
    bool write(const std::string& name);

    std::string _folder;
    HostSceneLink& _link;
};
