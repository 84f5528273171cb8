/*
 * Checks the order of component callbacks, the loading of scenes and the destruction of objects at
 * awkward moments. Witness components write their callbacks into one journal that the tests
 * compare, and Updater runs a given function on each update. Scene loads and destroy() take effect
 * during a later step, whereas destroyNow() acts at once, so the place of each step call is part
 * of what is tested.
 */
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

/// Writes each of its callbacks into a shared journal.
struct Witness : Component {
    Witness(std::vector<std::string>& lines, std::string label) : journal(lines), name(std::move(label)) {}

    void note(const char* what) { journal.push_back(name + ' ' + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onRegister() override { note("register"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    // A reference, so the vector must outlive this component, including the callbacks sent while
    // the engine shuts down.
    std::vector<std::string>& journal;
    std::string name;
};

struct Updater : Component {
    explicit Updater(std::function<void()> each) : action(std::move(each)) {}
    void onUpdate() override { action(); }
    std::function<void()> action;
};

/// A base, so that the journal outlives the engine.
struct Journal {
    std::vector<std::string> journal;
};

// Bases are destroyed in reverse order, so with Journal first the engine goes while the vector
// still exists.
class SceneTest : protected Journal, public test::EngineTest {
protected:
    Ref<Witness> witness(const char* name) { return Object::create(name)->add<Witness>(journal, name); }
};

TEST_F(SceneTest, StartsUpInPhasesOnALaterFrame) {
    scenes().define("Level", [&] {
        witness("a");
        witness("b")->startOrder = -1;
        // Deactivated after the component was added, yet no "hidden create" appears below:
        // callbacks wait until the whole scene has been built.
        witness("hidden")->object()->setActive(false);
    });
    const SceneOperation load = scenes().loadAdditive("Level");
    EXPECT_FALSE(load.isDone() || scenes().isLoaded("Level"));
    step();
    EXPECT_TRUE(load.isDone());
    // Each phase finishes for the whole scene before the next begins. The hidden object is
    // registered but not created, and b starts before a because of its lower startOrder.
    EXPECT_THAT(journal, ElementsAre("a create", "b create", "a enable", "b enable", "a register",
                                     "b register", "hidden register", "b start", "a start"));

    journal.clear();
    EXPECT_FALSE(Object::find("hidden"));
    // The hidden object was made last, so it is the last root. Find passes over it while it is
    // inactive.
    scenes().roots().back()->setActive(true);
    step();
    // There is no second "register", since that was sent when the scene loaded.
    EXPECT_THAT(journal, ElementsAre("hidden create", "hidden enable", "hidden start"));
}

TEST_F(SceneTest, AFrameKeepsItsOrder) {
    struct Phases : Component {
        std::string order;
        Routine routine() {
            co_await nextFrame();
            order += "routine ";
            co_await endOfFrame();
            order += "end";
        }
        void onStart() override { order += "start "; }
        void onFixedUpdate() override { order += "fixed "; }
        void onUpdate() override { order += "update "; }
        void onAnimate() override { order += "animate "; }
        void onLateUpdate() override { order += "late "; }
    };
    const Ref<Phases> phases = Object::create("")->add<Phases>();
    // Runs up to its first wait right here, so "routine" is written during the step, after the
    // updates.
    phases->start(phases->routine());
    phases->startTimer(0, [phases] { phases->order += "timer "; });
    step();
    EXPECT_EQ(phases->order, "start fixed update routine timer animate late end");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
    const Ref<Witness> child = witness("child");
    const Ref<Object> parent = Object::create("parent");
    child->object()->setParent(parent);
    step();
    journal.clear();

    parent->destroy();
    parent->destroy();
    child->object()->destroy();
    child->destroy();
    // Handles stay valid until the frame ends, however often destruction was asked for.
    EXPECT_TRUE(parent && child);
    step();
    EXPECT_FALSE(parent || child);
    EXPECT_THAT(journal, ElementsAre("child disable", "child destroy"));
}

TEST_F(SceneTest, AnUpdateMayDestroyItsOwnObjectAndOthersAtOnce) {
    const Ref<Object> first = Object::create("first");
    const Ref<Object> second = Object::create("second");
    // The handles are captured by value inside the component that is being destroyed. They are
    // read after destroyNow, so the component's memory has to last until its callback returns.
    first->add<Updater>([=] {
        second->destroyNow();
        first->destroyNow();
        EXPECT_FALSE(first || second);
    });
    // Second was created later, so its update would have come after first's in the same frame.
    second->add<Updater>([] { FAIL() << "updated after its destruction"; });
    step(2);
    EXPECT_TRUE(scenes().roots().empty());
}

TEST_F(SceneTest, AComponentThatRemovesItselfCostsItsSiblingNoCallback) {
    struct Quitter : Component {
        // Leaves the object's list of components while that list is being walked, which must not
        // make the walk skip the sibling.
        void onDisable() override { destroyNow(); }
    };
    for (const bool destroyed : {false, true}) {
        const Ref<Object> object = Object::create("");
        object->add<Quitter>();
        object->add<Witness>(journal, "sibling");
        journal.clear();
        destroyed ? object->destroyNow() : object->setActive(false);
        EXPECT_THAT(journal, testing::Contains("sibling disable")) << destroyed;
    }
}

TEST_F(SceneTest, ADestructorMayDestroyOtherObjects) {
    struct Keeper : Component {
        // Runs while the engine is already clearing away the keeper, so the removal of objects
        // must cope with more being removed in the middle of it.
        ~Keeper() override { kept->destroyNow(); }
        Ref<Object> kept;
    };
    int updates = 0;
    const Ref<Keeper> keeper = Object::create("keeper")->add<Keeper>();
    keeper->kept = Object::create("kept")->add<Updater>([&] { ++updates; })->object();
    keeper->object()->destroy();
    step(3);
    // Both objects live through the first frame, as destroy() waits for its end. The kept one
    // updates once and is gone before the second.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(scenes().roots().empty());
}

TEST_F(SceneTest, AnObjectBelongsToTheSceneOfItsParent) {
    // The name is captured by value because the builder runs later, in a step, when the loop
    // variable no longer exists. Each scene holds one object of the same name, which find looks up
    // below.
    for (const char* name : {"Home", "Away", "Next"}) scenes().define(name, [name] { Object::create(name); });
    scenes().load("Home");
    scenes().loadOnce("Away");
    // The second request adds nothing, so the scene is listed once.
    scenes().loadOnce("Away");
    step();
    EXPECT_THAT(scenes().loadedNames(), ElementsAre("Home", "Away"));

    const Ref<Object> traveller = Object::create("traveller");
    const Ref<Object> resident = Object::create("resident", Object::find("Away"));
    const Ref<Object> lasting = Object::create("lasting", resident);
    // Moves the traveller to the parent's scene, which is why it survives the unloading of Home.
    traveller->setParent(Object::find("Away"));
    // Takes the object out of its scene although its parent stays there, so loading Next removes
    // the resident but not this one.
    lasting->makePersistent();
    scenes().unload("Home");
    step();
    EXPECT_EQ(traveller->sceneName(), "Away");

    scenes().load("Next");
    step();
    EXPECT_FALSE(traveller || resident);
    EXPECT_TRUE(lasting);
}

TEST_F(SceneTest, ASlipEndsOnlyItsOwnCallback) {
    int updates = 0;
    // Find returns a null handle, and using it throws. The error is logged and the other component
    // still gets its update.
    Object::create("")->add<Updater>([] { Object::find("nothing")->destroy(); });
    Object::create("")->add<Updater>([&] { ++updates; });
    step();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(errors.take(), ElementsAre(testing::HasSubstr("null handle to engine::Object")));
}

TEST_F(SceneTest, APrefabIsFurnishedAndPlacedBeforeItsCallbacks) {
    // The name changes after the component was added, so "named create" shows that the callbacks
    // waited for this function to finish.
    const Prefab prefab(
        "made", [&](Ref<Object> object) { object->add<Witness>(journal, "unnamed")->name = "named"; });
    EXPECT_EQ(prefab.instantiateAt({1, 2, 3})->position(), (Vec3{1, 2, 3}));
    EXPECT_THAT(journal, ElementsAre("named create", "named enable", "named register"));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPlaceAndACircleIsRefused) {
    const Ref<Object> parent = Object::create("parent");
    parent->setPosition({5, 0, 0});
    parent->setLocalScale(2);
    parent->setRotation(fromEuler({0, 0, 90}));
    const Ref<Object> child = Object::create("child");
    child->setPosition({5, 4, 0});
    child->setParent(parent);
    // The offset from the parent is (0, 4, 0). Undoing the quarter turn gives (4, 0, 0), and
    // dividing by the scale of 2 gives (2, 0, 0).
    EXPECT_LT(glm::distance(child->localPosition(), Vec3{2, 0, 0}), 1e-5);
    EXPECT_EQ(child->worldScale(), Vec3{1});

    parent->setPosition({});
    // The child follows its parent with the same world offset as before.
    EXPECT_LT(glm::distance(child->position(), Vec3{0, 4, 0}), 1e-5);
    // The child already hangs below this object, so the request is logged as an error and the
    // parent stays a root.
    parent->setParent(child);
    EXPECT_FALSE(parent->parent());
    EXPECT_EQ(errors.take().size(), 1u);
}

} // namespace
} // namespace engine
