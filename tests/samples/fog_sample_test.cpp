/*
 * Drives the fog sample through pointer, buttons and agent, and measures where the scout and the
 * camera end up. The fixture opens the scene and keeps references to the scout and its NavAgent.
 * Walking tests set a goal and then call walkToTheEnd, which looks at the scout at each poll until
 * the agent stops, so walls and length are checked along the way.
 */
#include "engine/render/camera.h"
#include "grid/samples/fog/fog_scripts.h"
#include "grid/samples/fog/nav_agent.h"
#include "grid/samples/frame/visitor.h"
#include "support/error_watch.h"

#include <gtest/gtest.h>

namespace samples {
namespace {

class FogSampleTest : public ::testing::Test {
protected:
    FogSampleTest() {
        visitor.open("fog-of-war");
        scout = Object::find("Scout");
        agent = scout->get<NavAgent>();
    }

    /// Fails when the scout comes to stand in a wall, and returns the length of its way.
    float walkToTheEnd() {
        float length = 0;
        Vec3 last = scout->position();
        visitor.waitUntil("the scout arrives", [&] {
            // exchange hands back the previous position and stores the new one, so last is already
            // the current position in the wall check below.
            length += glm::distance(std::exchange(last, scout->position()), scout->position());
            for (const NavObstacle* wall : NavObstacle::allActive())
                EXPECT_FALSE(wall->sibling<Collider>()->bounds().contains(last + Vec3{0, 0.1f, 0}));
            return !agent->isWalking();
        });
        return length;
    }

    // Declared before the visitor, so that it exists while the visitor is built and destroyed.
    test::ErrorWatch errors;
    Visitor visitor;
    Ref<Object> scout;
    Ref<NavAgent> agent;
};

TEST_F(FogSampleTest, TheScoutWalksRoundAWallToTheClickedGround) {
    scout->setPosition({3, 0, 0});
    visitor.clickAt(Visitor::onScreen({-4, 0, 0}));
    const float length = walkToTheEnd();
    EXPECT_LT(glm::distance(scout->position(), Vec3{-4, 0, 0}), 0.05f);
    // The straight line from x = 3 to x = -4 is 7 long, so a way of more than 10 is a detour.
    EXPECT_GT(length, 10);
    EXPECT_LT(length, 14);
}

TEST_F(FogSampleTest, AWallThatAppearsOnTheWayIsWalkedRoundToo) {
    scout->setPosition({18, 0, 8});
    agent->setDestination({18, 0, -4});
    // Placed after the goal is given, halfway along the straight 12 units from z = 8 to z = -4.
    Object::find("Controls")->get<DemoSpawner>()->m_WallPrefab->instantiateAt({18, 0, 2});
    EXPECT_GT(walkToTheEnd(), 13);
    EXPECT_LT(glm::distance(scout->position(), Vec3{18, 0, -4}), 0.05f);
}

TEST_F(FogSampleTest, ButtonsSpawnAtTheScoutAndOnlyGroundIsWalkedTo) {
    const int walls = countOf(NavObstacle::allActive());
    visitor.click("Spawn vision");
    visitor.click("Spawn wall");
    EXPECT_EQ(Object::find("Beacon")->position(), scout->position());
    EXPECT_EQ(countOf(NavObstacle::allActive()), walls + 1);

    Object::find("Ground")->layer = 0;
    visitor.clickAt({640, 360});
    EXPECT_FALSE(agent->destination());
}

TEST_F(FogSampleTest, TheRigZoomsAndScrollsWithinItsLimitsAndFiguresFaceIt) {
    const Ref<Object> rig = Object::find("CameraRig");
    const Ref<Object> eye = Camera::main()->object();
    visitor.scroll(100);
    EXPECT_NEAR(glm::length(eye->localPosition()), 10, 1e-3f);
    visitor.scroll(-100);
    // The far limit is an offset about 25 long: the squares of 21.65 and 12.5 add up to about 625.
    EXPECT_LT(glm::distance(eye->localPosition(), Vec3{0, 21.65f, 12.5f}), 0.01f);

    scout->setPosition({0, 0, 8});
    visitor.moveTo({-5, 730});
    visitor.wait(0.5f);
    EXPECT_EQ(rig->position(), Vec3{0}) << "the pointer has left the window";
    const Ref<Object> figure = scout->findChild("Figure");
    // The figure's forward points away from the eye, so it is compared with the direction from eye
    // to figure.
    EXPECT_GT(glm::dot(figure->forward(), glm::normalize(figure->position() - eye->position())), 0.999f);

    visitor.moveTo({5, 715});
    visitor.wait(2);
    EXPECT_EQ(rig->position(), (Vec3{24, 0, -24}));
}

} // namespace
} // namespace samples
