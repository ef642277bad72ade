/*
 * Builds a titled bubble first and fills it with rewards afterwards. The public add methods each
 * turn a reward into a node and hand it to one shared step, which puts it in the row and then
 * refits the bubble. The box, its background and its centred content therefore get their size and
 * position from a single place, and rewards can be added in any order.
 */
#include "battle/view/GuiRewardBox.h"

#include "battle/view/GuiBuff.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/NumberPriceShort.h"

#include <new>

namespace {

constexpr uint8_t kBubbleOpacity = 120;
constexpr float kRewardSpacing = 10.0f;
constexpr float kPriceSpacing = 10.0f;

} // namespace

GuiRewardBox* GuiRewardBox::create(const std::string& boxName) {
    auto* box = new (std::nothrow) GuiRewardBox();
    if (box && box->init(boxName)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool GuiRewardBox::init(const std::string& name) {
    if (!engine::Node::init()) {
        return false;
    }
    boxName = name;
    setName("GuiRewardBox");
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    background = engine::ui::Scale9Sprite::createWithSpriteFrameName("menu_bubble_20.png");
    if (!background) {
        // A plain node stands in when the bubble picture is missing, so the sizing code can use
        // the background without a null check.
        background = engine::Node::create();
    }
    background->setColor(engine::Color3B(0, 0, 0));
    background->setOpacity(kBubbleOpacity);
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(background);
    contentBox = MenuLayoutBoxVertical::create(0.0f);
    rewardRow = MenuLayoutBoxHorizontal::create(kRewardSpacing);
    titleLabel = engine::Label::createWithSystemFont(
        name + " " + LocalizationSystem::getInstance()->getLocalizedString("LS_HAS_GOT_BOX"), "Roboto-Bold", 16.0f);
    // A column starts at the bottom: the rewards under the title.
    contentBox->addChild(rewardRow);
    contentBox->addChild(titleLabel);
    contentBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(contentBox);
    updateContentSize();
    return true;
}

void GuiRewardBox::addResource(ResourceType type, int amount) {
    addReward(NumberPriceShort::create(type, amount, kPriceSpacing));
}

void GuiRewardBox::addHealth(int amount) {
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("menu_mark_add_hp.png");
    if (!mark) {
        return;
    }
    // Lets the amount label fade together with the mark it sits on.
    mark->setCascadeOpacityEnabled(true);
    engine::Label* label = engine::Label::createWithSystemFont(Helper::toStringShort(amount), "Roboto-Bold", 18.0f);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    // Normalized to the mark's own size: centred across it, a tenth of its height up from the
    // bottom.
    label->setPositionNormalized(engine::Vec2(0.5f, 0.1f));
    mark->addChild(label);
    addReward(mark);
}

void GuiRewardBox::addBuff(int buffID) { addReward(GuiBuff::create(buffID)); }

void GuiRewardBox::addReward(engine::Node* item) {
    // A null item adds nothing to the row; the refit below then just measures the content as it
    // stands.
    if (item) {
        rewardRow->addChild(item);
    }
    updateContentSize();
}

void GuiRewardBox::updateContentSize() {
    // Must run after the content changes, since it measures the content box at that moment.
    // Content of 200 x 60 gives a bubble of 240 x 70 with its middle at (120, 35), which leaves 20
    // free on the left and right and 5 above and below.
    const engine::Size size = contentBox->getContentSize() + engine::Size(kMarginWidth, kMarginHeight);
    background->setContentSize(size);
    setContentSize(size);
    const engine::Vec2 middle(size.width * 0.5f, size.height * 0.5f);
    background->setPosition(middle);
    contentBox->setPosition(middle);
}
