// The node built from a layout document ("menu_psd/<name>.xml", a property list
// exported from an image editor) whose images sit in one sprite atlas beside it.
// For now it reads the document's root (name and size) and holds the document's
// atlas for as long as it lives; the layer tree comes with the layout loader.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

#include <string>

class PsdScene : public engine::Node {
public:
    // Autoreleased, or null when the document cannot be read.
    static PsdScene* create(const std::string& path);
    ~PsdScene() override;

    using engine::Node::init;
    virtual bool init(const std::string& path);
    std::string getDescription() const override;

    // The folder of the document, "/", its root name and ".plist".
    std::string getAtlasPath() const;
    const std::string& getRootName() const { return _rootName; }

protected:
    PsdScene() = default;

private:
    VariantMap _layers;
    std::string _dirName;
    std::string _rootName;
};
