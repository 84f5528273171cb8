/*
 * Defines the menu and the samples as scenes, and moves between them. The menu's buttons load a
 * sample's scene by its name; the samples' scenes gain a button that leads back, with Escape doing
 * the same. Both are GUI passes, drawn by the one `Gui` that `defineSamples` creates after
 * defining the scenes.
 */
#include "grid/samples/frame/menu.h"

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "grid/samples/catalog.h"

namespace samples {
namespace {

constexpr Color kBackdrop = Color::hex(0x1d1728);
constexpr Color kGilt = Color::hex(0xfbe7a6);
constexpr Color kIron = Color::hex(0xc9c4d6);
/// The menu is laid out in units of this many design pixels.
constexpr float kZoom = 1.25f;
constexpr float kMargin = 24;

class Menu : public GuiComponent {
public:
    void onGui(Gui& gui) override {
        constexpr int kColumns = 4;
        constexpr float kHeader = 72;
        constexpr Vec2 kGap{10, 6};
        constexpr float kTallestRow = 48;
        gui.scale = Vec2{Canvas::scaleFactor() * kZoom};
        const Vec2 screen = gui.screen();
        gui.label({0, 0, screen.x, kHeader}, "Vell samples", {kGilt, anchor::kCenter, 2});

        // The added 1 makes room for a last, partly filled row and keeps the divisor below from
        // being 0: 10 samples take 3 rows.
        const int rows = countOf(allSamples()) / kColumns + 1;
        // A pitch is a button with its gap. The last column needs no gap, so one is added to the
        // width first: 800 units give (800 - 48 + 10) / 4 = 190.5, and four buttons of 180.5 with
        // three gaps fill the 752 between the margins.
        const Vec2 pitch{(screen.x - 2 * kMargin + kGap.x) / kColumns,
                         std::min((screen.y - 2 * kHeader) / rows, kTallestRow)};
        // Brought into the rectangles' units, from the top, to be compared with the buttons'
        // areas.
        const Vec2 pointer = Vec2{input().pointer().x, screenSize().y - input().pointer().y} / gui.scale;
        std::string_view hint = "Point at a sample to read what it shows.";
        for (int i = 0; const Sample& sample : allSamples()) {
            const Vec2 corner = Vec2{kMargin, kHeader} + pitch * Vec2{i % kColumns, i / kColumns};
            const Rect area = Rect::between(corner, corner + pitch - kGap);
            if (gui.button(area, std::string(sample.name))) scenes().load(sample.name);
            if (area.contains(pointer)) hint = sample.description;
            ++i;
        }
        gui.label({0, screen.y - kHeader, screen.x, kHeader}, hint, {kIron, anchor::kCenter, 1.15f});
    }
};

class WayBack : public GuiComponent {
public:
    void onGui(Gui& gui) override {
        constexpr Vec2 kSize{130, 36};
        gui.scale = Vec2{Canvas::scaleFactor() * kZoom};
        const Vec2 corner = gui.screen() - kMargin / 2;
        if (gui.button(Rect::between(corner - kSize, corner), kBackButton) || input().wasPressed(Key::Escape))
            scenes().load(kMenuScene);
    }
};

void buildMenu() {
    // A sample may have confined the cursor, as the fog's does, and the menu releases it.
    display().confineCursor(false);
    const Ref<Object> menu = Object::create("Menu");
    menu->add<Camera>()->background = kBackdrop;
    menu->add<Menu>();
}

} // namespace

Ref<Gui> defineSamples() {
    scenes().define(std::string(kMenuScene), buildMenu);
    for (const Sample& sample : allSamples()) {
        // The builder holds a reference to the catalogue's entry and runs when its scene is built,
        // so the entries must outlive the definitions.
        scenes().define(std::string(sample.name), [&sample] {
            sample.build();
            Object::create("WayBack")->add<WayBack>();
        });
    }
    return Gui::create();
}

} // namespace samples
