/*
 * Checks two rules of a slider: its content size comes from the bar picture until a size is set,
 * and its percent stays between 0 and the maximum. The tests only call setters and read the
 * getters back, so the fixture sets up no view or scene.
 */
#include "engine/UISlider.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;
using engine::ui::Slider;

// Sliders on the fixture picture (40 x 20) as their bar.
class UISliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(KVR_FIXTURES_DIR);
        files->setSearchPaths({});
        slider = Slider::create();
        // The fixture keeps a raw pointer, so it takes its own reference here; TearDown gives it
        // back before the director is destroyed.
        slider->retain();
    }
    void TearDown() override {
        slider->release();
        engine::Director::destroyInstance();
    }

    Slider* slider = nullptr;
};

TEST_F(UISliderTest, TheBarGivesTheSliderItsSizeUntilASizeIsSet) {
    slider->loadBarTexture("engine/picture.png");
    EXPECT_EQ(slider->getContentSize(), Size(40.0f, 20.0f));
    slider->setScale9Enabled(true);
    slider->setContentSize(Size(256.0f, slider->getContentSize().height));
    slider->loadBarTexture("engine/picture.png");
    EXPECT_EQ(slider->getContentSize(), Size(256.0f, 20.0f)) << "a set size stays when the bar changes";
    EXPECT_TRUE(slider->isScale9Enabled());
    EXPECT_EQ(slider->getBarFile(), "engine/picture.png");
}

TEST_F(UISliderTest, ThePercentStaysWithinZeroAndTheMaximum) {
    slider->setMaxPercent(100);
    const struct {
        int set;
        int read;
    } cases[] = {{50, 50}, {100, 100}, {101, 100}, {-3, 0}};
    for (const auto& c : cases) {
        slider->setPercent(c.set);
        EXPECT_EQ(slider->getPercent(), c.read) << c.set;
    }
    slider->setPercent(80);
    // Lowering the maximum from 100 to 40 must change what getPercent() returns, 80 before,
    // without another setPercent().
    slider->setMaxPercent(40);
    EXPECT_EQ(slider->getPercent(), 40) << "a lower maximum cuts the percent";
}

} // namespace
