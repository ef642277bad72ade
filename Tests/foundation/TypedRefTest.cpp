/*
 * Shows that a TypedRef keeps its own copy of a value, lives under the autorelease pool, and can
 * be told apart by held type through dynamic_cast.
 */
#include "foundation/TypedRef.h"

#include "engine/AutoreleasePool.h"
#include "engine/Node.h"
#include "foundation/Variant.h"

#include <gtest/gtest.h>
#include <string>

TEST(TypedRefTest, HoldsACopyAndIsAutoreleased) {
    std::string text = "ship";
    auto* holder = TypedRef<std::string>::create(text);
    text = "changed";
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->value, "ship");
    EXPECT_EQ(holder->getReferenceCount(), 1u);
    // Without this retain the clear() below would drop the only reference, and the next line would
    // read a destroyed holder. The count goes 1, 2, then back to 1.
    holder->retain();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(holder->getReferenceCount(), 1u);
    holder->release();
}

TEST(TypedRefTest, AReaderTellsTheHeldTypeApart) {
    engine::Node* node = engine::Node::create();
    node->retain();
    VariantMap row{{"ID", Variant(5)}};
    node->setUserObject(TypedRef<std::string>::create("name"));

    EXPECT_EQ(dynamic_cast<TypedRef<VariantMap>*>(node->getUserObject()), nullptr);
    auto* asString = dynamic_cast<TypedRef<std::string>*>(node->getUserObject());
    ASSERT_NE(asString, nullptr);
    EXPECT_EQ(asString->value, "name");

    node->setUserObject(TypedRef<VariantMap>::create(row));
    auto* asMap = dynamic_cast<TypedRef<VariantMap>*>(node->getUserObject());
    ASSERT_NE(asMap, nullptr);
    EXPECT_EQ(asMap->value.at("ID").asInt(), 5);

    // Clearing while the node is still retained leaves one reference for the release below.
    engine::AutoreleasePool::getInstance()->clear();
    node->release();
}
