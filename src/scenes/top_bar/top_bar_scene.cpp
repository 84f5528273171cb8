/*
 * Assembles the top bar's scene. `buildTopBarScene` creates the canvas and its `TopBar` first,
 * then passes that component to the builders, which fill its fields and connect their buttons to
 * it. The settings window and the curtain get no canvas from here.
 */
#include "scenes/catalog.h"
#include "scenes/services/services.h"
#include "scenes/theme/developer_panel.h"
#include "scenes/top_bar/top_bar_parts.h"
#include "services/screenshot_manager.h"

namespace vell {
namespace {

using namespace theme;

void buildSettings(Ref<TopBar> topBar) {
    const SettingsWindow settings = buildSettingsWindow();
    topBar->settingsWindow = settings.window;
    settings.close->clicked.connect(topBar, &TopBar::closeSettings);

    const Ref<Object> corner =
        panel(settings.window, "Reset", {anchor::kBottomRight, {-20, 20}, {280, 104}}, "UI/panel_iron")
            ->object();
    // Makes the reset panel the window's first child, ahead of what `buildSettingsWindow` has
    // already put there.
    corner->setSiblingIndex(0);
    button(corner, "ResetAllData", "settings.reset", {anchor::kBottom, {0, 42}, {240, 44}})
        ->clicked.connect(topBar, &TopBar::resetAllData);
    label(corner, Type::Note, "settings.resetHint", {anchor::kBottom, {0, 14}, {260, 24}});
    // Sits just outside the panel: raised 30 from the top edge and 26 high, it ends 4 above it. It
    // starts hidden, and `clearConfirm` is the handle for showing it.
    const Ref<Text> done =
        label(corner, Type::Number, "settings.resetDone", {anchor::kTop, {0, 30}, {280, 26}});
    done->color = kGood;
    topBar->clearConfirm = done->object();
    topBar->clearConfirm->setActive(false);
}

} // namespace

void buildTopBarScene() {
    const Ref<Object> root = canvas("TopBarCanvas", order::kTopBar);
    const Ref<TopBar> topBar = root->add<TopBar>();
    buildHud(root, topBar);
    buildLegend(root, topBar);
    buildSettings(topBar);
    buildSceneTransition(topBar);
    buildErrorToast();
    buildTutorialWindow();
    // This scene is loaded beside every other, so the key works everywhere.
    Object::create("ScreenShotMngr")->add<ScreenShotMngr>();
    offerDeveloperAction(root, "Upgrade two cards", [topBar] { topBar->debugCardUpgrade(); });
}

} // namespace vell
