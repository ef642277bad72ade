// A named helper attached to one node (an editor node's sound, say). The node
// retains its components and tells them when they are attached and detached.
// Reference counted; engine thread only.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace engine {

class Node;

class Component : public Ref {
public:
    // Autoreleased.
    static Component* create(const std::string& name);

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    // The node it is attached to, or null.
    Node* getOwner() const { return _owner; }

    // Called by the node.
    virtual void onAdd(Node* owner) { _owner = owner; }
    virtual void onRemove() { _owner = nullptr; }

protected:
    explicit Component(const std::string& name) : _name(name) {}

private:
    std::string _name;
    Node* _owner = nullptr;
};

// The sound an editor node plays: a file name and whether it loops. Headless: the
// component only holds what a player would need; the program plays the file.
class AudioComponent : public Component {
public:
    // The name a component gets when the file gives none.
    static constexpr const char* kDefaultName = "AudioComponent";

    // Autoreleased.
    static AudioComponent* create(const std::string& name = kDefaultName);

    const std::string& getFile() const { return _file; }
    void setFile(const std::string& file) { _file = file; }
    bool isLoop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    float getVolume() const { return _volume; }
    void setVolume(float volume) { _volume = volume; }

protected:
    explicit AudioComponent(const std::string& name) : Component(name) {}

private:
    std::string _file;
    bool _loop = false;
    float _volume = 1.0f;
};

} // namespace engine
