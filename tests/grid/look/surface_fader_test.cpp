/*
 * Plays colour animations on a two by two map and checks the colour, visibility and number of
 * faders as frames pass. The fixture paints cell 0 blue, so the colours met on the way to or from
 * red are mixtures of the two. Waits add up within a test, so each check depends on the time spent
 * before it.
 */
#include "grid/look/surface_fader.h"
#include "grid/territory_test.h"

namespace Mosa::test {
namespace {

constexpr Color kPurple{0.5f, 0, 0.5f};

MATCHER_P(IsAbout, expected, "") {
    const Color off = arg - expected;
    return glm::length(engine::Vec4{off.r, off.g, off.b, off.a}) < 0.01f;
}

class Fader : public TerritoryTest {
protected:
    Fader() { makeMap({"ab", "ab"}).CellSetColor(0, kBlue); }

    void wait(float seconds) { step(engine::roundToInt(seconds / kFrame)); }
    Color shown(int cell = 0) const { return surfaceOf(cell)->material->color(); }
    int faderCount() const { return countOf(grid->object()->getAllInChildren<SurfaceFader>()); }
};

TEST_F(Fader, EachStyleRunsItsCourseAndGivesTheLookBack) {
    struct Case {
        std::function<void()> start;
        Color afterAQuarter, afterAHalf;
    };
    // At a quarter of 2 s a blink is half way up to red, while a flash, which starts at red, has
    // lost a quarter of it. The last case runs 0.65 s three times, 1.95 s, so it too ends between
    // the checks at 1.9 and 2.1 s.
    const Case cases[] = {{[&] { grid->CellBlink(0, kRed, 2, 0); }, kPurple, kRed},
                          {[&] { grid->CellFlash(0, kRed, 2); }, {0.75f, 0, 0.25f}, kPurple},
                          {[&] { grid->CellColorTemp(0, kRed, 0.65f, 3); }, kRed, kRed}};
    const MaterialPtr own = surfaceOf(0)->material;
    for (const Case& c : cases) {
        c.start();
        wait(0.5f);
        EXPECT_THAT(shown(), IsAbout(c.afterAQuarter));
        wait(0.5f);
        EXPECT_THAT(shown(), IsAbout(c.afterAHalf));
        wait(0.9f);
        EXPECT_EQ(faderCount(), 1);
        wait(0.2f);
        EXPECT_EQ(faderCount(), 0);
        EXPECT_EQ(surfaceOf(0)->material, own);
    }
}

TEST_F(Fader, RunsOnWhileItHidesItsSurfaceButNotWhileOthersDo) {
    // Two rounds of 0.99 s: at 1 s the first has just faded to nothing, at 1.5 s the second is
    // half way, and by 2.1 s both are over.
    grid->CellFadeOut(0, kRed, 0.99f, 2);
    wait(1);
    EXPECT_FALSE(showsSurface(0));
    wait(0.5f);
    EXPECT_TRUE(showsSurface(0));
    EXPECT_THAT(shown(), IsAbout(kRed.withAlpha(0.5f)));
    wait(0.6f);
    EXPECT_FALSE(showsSurface(0));
    EXPECT_EQ(grid->CellGetColor(0), kClear);

    grid->CellBlink(1, kRed, 1);
    wait(0.2f);
    grid->HideAll();
    // Only 0.4 s of the blink's 1 s has passed, so a running fader must leave the surface hidden.
    wait(0.2f);
    EXPECT_FALSE(showsSurface(1));
}

TEST_F(Fader, CanBeReplacedCancelledOrFadedOut) {
    grid->CellFadeOut(0, kGreen);
    grid->CellColorTemp(0, kRed);
    wait(0.1f);
    EXPECT_EQ(faderCount(), 1);
    EXPECT_TRUE(showsSurface(0));
    grid->CellCancelAnimations(0, 0.4f);
    wait(0.2f);
    EXPECT_THAT(shown(), IsAbout(kRed.withAlpha(0.5f)));
    grid->CellClear(0);
    EXPECT_EQ(faderCount(), 0);

    const auto surface = grid->TerritoryToggleRegionSurface(1, true, kBlue)->get<engine::MeshRenderer>();
    grid->TerritoryBlink(1, kRed, 2);
    wait(0.5f);
    EXPECT_THAT(surface->material->color(), IsAbout(kPurple));
    grid->TerritoryCancelAnimations(1);
    EXPECT_EQ(surface->material->color(), kBlue);

    grid->TerritoryFlash(1, kRed, 2);
    grid->TerritoryDestroy(1);
    wait(0.1f);
    EXPECT_EQ(faderCount(), 0);
}

TEST_F(Fader, AFadeOutYieldsToTheHighlightAndStillEndsOnTime) {
    grid->CellFadeOut(0, kGreen, 0.1f);
    grid->setHighlightFadeAmount(0);
    grid->object()->setLocalScale(8);
    send({engine::event::PointerMoved{engine::screenSize() / 2.0f - 50.0f}});
    // The fade amount of 0 keeps the highlight's colour steady, which allows the exact comparison
    // below.
    ASSERT_EQ(grid->cellHighlightedIndex(), 0);
    wait(0.2f);
    EXPECT_EQ(faderCount(), 0);
    EXPECT_TRUE(showsSurface(0));
    EXPECT_EQ(shown(), grid->cellHighlightColor());
}

} // namespace
} // namespace Mosa::test
