/*
 * Checks the node tree, the conversions between local and world coordinates, bounding boxes, and
 * colour and opacity. The nodes are built directly, without a director or frames, so the results
 * follow from the setters alone. Exact equality is used for stored values and simple products, and
 * a tolerance where a rotation or an inverse comes in.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"

namespace engine {
namespace {

// Builds a node that has an extent to convert and measure, anchored at its centre unless told
// otherwise.
std::unique_ptr<Node> sized(Size size, Vec2 anchor = {0.5f, 0.5f}) {
    auto node = std::make_unique<Node>();
    node->setContentSize(size);
    node->setAnchor(anchor);
    return node;
}

// Lists the children's tags in the order in which the parent keeps them, from low z to high.
std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const Node* child : parent.children()) tags.push_back(child->tag());
    return tags;
}

TEST(NodeTree, EqualZKeepsOrderOfAddingAndSettingZGoesLast) {
    Node parent;
    parent.addChild(std::make_unique<Node>(), 0, 1);
    parent.addChild(std::make_unique<Node>(), -1, 2);
    parent.addChild(std::make_unique<Node>(), 0, 3);
    parent.addChild(std::make_unique<Node>(), 5, 4);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 1, 3, 4}));
    // The z is already 0, yet setting it moves the child behind the others of equal z: 1 and 3
    // change places.
    parent.childByTag(1)->setLocalZOrder(0);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(parent.childByTag(9), nullptr);
    EXPECT_EQ(Node().tag(), kNoTag);
}

TEST(NodeTree, MovingToAnotherParentKeepsTheNode) {
    Node first;
    Node second;
    Node* child = first.add(std::make_unique<Node>(), 0, 7);
    child->moveTo(second, 3);
    EXPECT_TRUE(first.children().empty());
    // The same object under the new parent, tag included: the pointer taken before the move is
    // still good.
    ASSERT_EQ(second.childByTag(7), child);
    EXPECT_EQ(child->parent(), &second);
    EXPECT_EQ(child->localZOrder(), 3);
}

TEST(NodeSpaces, ChildCountsFromParentsLowerLeftCorner) {
    Node parent;
    parent.setContentSize({200, 100});
    parent.setAnchor({0.5f, 0.5f});
    parent.setPosition({500, 400});
    Node* child = parent.add(sized({10, 10}));
    child->setPosition({0, 0});
    // The parent's centre is at (500, 400), so its lower left corner is at (500 - 100, 400 - 50) =
    // (400, 350). The child's position (0, 0) puts its centre exactly there.
    const Vec2 world = child->toWorld({5, 5});  // The child's centre.
    EXPECT_FLOAT_EQ(world.x, 400);
    EXPECT_FLOAT_EQ(world.y, 350);
    const Vec2 back = child->toLocal(world);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
}

TEST(NodeSpaces, LayerScalesAboutTheWindowCentre) {
    Layer layer;
    layer.setScale(0.8f, 1);
    Node* child = layer.add(std::make_unique<Node>());
    child->setPosition({100, 300});
    const Vec2 world = child->toWorld({0, 0});
    // The point is 412 left of the centre at 512. Scaled by 0.8 that is 329.6, which gives 182.4.
    // The height has scale 1 and does not change.
    EXPECT_FLOAT_EQ(world.x, 512 + 0.8f * (100 - 512));
    EXPECT_FLOAT_EQ(world.y, 300);
}

TEST(NodeSpaces, CollapsedNodeGivesNoNaNAndAnEmptyBox) {
    auto node = sized({40, 20});
    node->setPosition({100, 100});
    node->setRotation(30);
    // One flat axis is enough to leave the transform without an inverse, so each axis is tried
    // alone as well as both together.
    for (const Vec2 scale : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        node->setScale(scale.x, scale.y);
        const Vec2 local = node->toLocal({100, 100});
        EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y));
        const Rect box = node->boundingBox();
        EXPECT_FALSE(box.contains({100, 100}));
        EXPECT_FALSE(box.meets(Rect{0, 0, 1000, 1000}));
    }
}

TEST(NodeSpaces, BoundingBoxHasAnchorScaleAndRotationButNotChildren) {
    auto node = sized({40, 20}, {0, 0});
    node->setPosition({10, 10});
    node->setScale(2);
    node->add(sized({500, 500}));
    // With the anchor at the corner the box starts at the position and measures 40 * 2 by 20 * 2.
    // The large child adds nothing.
    EXPECT_EQ(node->boundingBox(), (Rect{10, 10, 80, 40}));
    node->setAnchor({0.5f, 0.5f});
    node->setRotation(90);
    // Now the 80 by 40 box is centred on (10, 10). A quarter turn makes it 40 by 80, so it starts
    // at 10 - 20 = -10 and 10 - 40 = -30.
    const Rect turned = node->boundingBox();
    EXPECT_NEAR(turned.x, -10, 1e-4);
    EXPECT_NEAR(turned.y, -30, 1e-4);
    EXPECT_NEAR(turned.width, 40, 1e-4);
    EXPECT_NEAR(turned.height, 80, 1e-4);
    node->setVisible(false);
    node->setOpacity(0);
    // A hidden, fully transparent node keeps its box. The point lies on the upper edge, at -30 +
    // 80 = 50.
    EXPECT_TRUE(node->boundingBox().contains({10, 50}));  // Edges belong to it.
}

TEST(NodeLooks, OpacityIsExactAndColourAlphaIsIgnored) {
    Node parent;
    Node* child = parent.add(std::make_unique<Node>());
    parent.setOpacity(250);
    EXPECT_EQ(parent.opacity(), 250);
    // The child's own value is untouched by its parent's.
    EXPECT_EQ(child->opacity(), 255);
    child->setColor({10, 20, 30, 0});
    // The alpha of 0 is not taken over: the colour reads back as opaque.
    EXPECT_EQ(child->color(), (Color{10, 20, 30, 255}));
}

}  // namespace
}  // namespace engine
