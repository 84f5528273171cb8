/*
 * Builds the settings window on a canvas of its own: two volume rows, the screen shake box, the
 * screen modes and the buttons for leaving and closing. The controls pass their changes to one
 * SettingsMenu on the window's root, which holds the sliders and captions it works with. Leaving
 * goes through a second dialog, and the close button is returned for the caller to connect.
 */
#include "scenes/services/services.h"

#include "engine/core/enum_names.h"
#include "engine/platform/display.h"
#include "scenes/theme/widgets.h"
#include "services/run_data.h"
#include "services/settings_menu.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

using namespace theme;

constexpr float kWidth = 500;

/// Frames the button of the screen mode in use.
class ModeMarker : public Component {
public:
    ModeMarker(ScreenMode mode, Ref<Image> frame) : mode_(mode), frame_(frame) {}

    // Asks the display each frame instead of listening to the buttons, so the frame is also right
    // when the mode changes by other means or a click fails to change it.
    void onLateUpdate() override { frame_->setEnabled(display().mode() == mode_); }

private:
    ScreenMode mode_;
    Ref<Image> frame_;
};

void click() {
    RunData::soundManager->clickNormal();
}

// Returns the slider and puts the text into `caption`, which is a reference to the menu's own
// field. The caption ends at 44 + 170 = 214 units and the slider begins at 500 - 280 = 220, so
// little room is left for longer words.
Ref<Slider> volumeRow(Ref<Object> rows, const char* name, std::string_view icon, Ref<Text>& caption) {
    const Ref<Object> line = box(rows, "Volume", sized(kWidth, 48));
    picture(line, icon, {anchor::kLeft, {}, {32, 32}});
    caption = label(line, Type::Body, {}, {anchor::kLeft, {44, 0}, {170, 44}}, anchor::kLeft);
    caption->fontSize = 20;
    return slider(line, name, {anchor::kRight, {}, {280, 48}});
}

void buildScreenModes(Ref<Object> rows, Ref<SettingsMenu> menu) {
    label(rows, Type::Heading, "settings.display", sized(kWidth, 30));
    const Ref<Object> modes = box(rows, "ScreenModes", sized(kWidth, 108));
    // Two columns fill the width, 244 + 12 + 244 = 500, and two rows the height, 48 + 12 + 48 =
    // 108. A fifth mode would need a third row and a box 168 high.
    modes->add<GridLayout>(Vec2{244, 48}, Vec2{12, 12});
    for (const ScreenMode mode : {ScreenMode::Windowed, ScreenMode::MaximizedWindow,
                                  ScreenMode::FullScreenWindow, ScreenMode::ExclusiveFullScreen}) {
        // The enumerator's name serves as object name and as the end of the text key, so a new or
        // renamed mode needs a matching "settings." text.
        const std::string name(enumName(mode));
        const Ref<Button> choice = button(modes, name, "settings." + name, {});
        const Ref<Image> frame =
            picture(buttonFace(choice), "UI/slot_glow", filling(Insets::all(-3)), kGiltLight);
        choice->object()->add<ModeMarker>(mode, frame);
        // The menu gets the mode as its plain number, so `windowSettings` depends on the
        // enumerators' values.
        choice->clicked.connect([menu, mode] { menu->windowSettings(static_cast<int>(mode)); });
        choice->clicked.connect(click);
    }
}

/// Leaving loses the run, so it takes a second press.
void buildLeaveQuestion(Ref<Object> window, Ref<Button> leave, Ref<SettingsMenu> menu) {
    const Dialog question = dialog(window, "LeaveQuestion", "settings.toTitle", {480, 210});
    label(question.panel, Type::Body, "settings.leaveWarning", filling({32, 90, 32, kDialogHeader}))
        ->fontSize = 20;
    const Ref<Object> answers =
        row(question.panel, "Answers", {anchor::kBottom, {0, 28}, {440, 52}}, 16)->object();
    button(answers, "ConfirmLeave", "settings.leave", sized(200, 52), ButtonKind::Danger)
        ->clicked.connect(menu, &SettingsMenu::loadHeroSelect);
    const Ref<Button> stay = button(answers, "Stay", "settings.stay", sized(200, 52), ButtonKind::Main);

    for (const Ref<Button> toggle : {leave, stay}) {
        // Both buttons flip the same dialog, which starts hidden: "ToTitle" opens it and "Stay"
        // closes it again. Neither leaves the run; only "ConfirmLeave" does that.
        toggle->clicked.connect([root = question.root] { root->setActive(!root->activeSelf()); });
        toggle->clicked.connect(click);
    }
}

} // namespace

SettingsWindow buildSettingsWindow() {
    const Dialog window =
        dialog(canvas("SettingsCanvas", order::kSettings), "Settings", "settings.title", {580, 520});
    const Ref<SettingsMenu> menu = window.root->add<SettingsMenu>();
    // The eight rows take 366 units and the seven gaps 56, together 422. Check this against the
    // panel's height before adding another.
    const Ref<Object> rows = column(window.panel, "Rows", filling({0, 20, 0, kDialogHeader}), 8)->object();

    menu->sfxSlider = volumeRow(rows, "SfxSlider", "Icons/sound", menu->sfxText);
    // The new value is dropped, as `changeSfxSlider` takes none; the menu has the slider in its
    // own field.
    menu->sfxSlider->moved.connect([menu](float) { menu->changeSfxSlider(); });
    menu->musicSlider = volumeRow(rows, "MusicSlider", "Icons/music", menu->musicText);
    menu->musicSlider->moved.connect([menu](float) { menu->changeMusicSlider(); });

    const Checkbox shake = checkbox(rows, "ScreenShakeToggle", "settings.screenShake", sized(kWidth, 48));
    menu->screenShakeCheckmark = shake.checkmark;
    shake.button->clicked.connect(menu, &SettingsMenu::changeScreenShake);
    shake.button->clicked.connect(click);

    picture(rows, "UI/divider", sized(320, 12));
    buildScreenModes(rows, menu);
    picture(rows, "UI/divider", sized(320, 20));

    const Ref<Object> actions = row(rows, "Actions", sized(kWidth, 52), 12)->object();
    const Ref<Button> leave =
        button(actions, "ToTitle", "settings.toTitle", sized(244, 52), ButtonKind::Danger);
    const Ref<Button> close =
        button(actions, "CloseSettings", "settings.done", sized(244, 52), ButtonKind::Main);
    // Hung on the root after the panel, so that the question lies over the settings. This call
    // also gives `leave` its click handlers.
    buildLeaveQuestion(window.root, leave, menu);
    return {window.root, close};
}

} // namespace vell
