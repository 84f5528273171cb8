/*
 * Builds the tutorial dialog on its own canvas and hands the window, title, picture and text to
 * the manager, which the next button then calls.
 */
#include "scenes/services/services.h"

#include "scenes/theme/widgets.h"
#include "services/tutorial_manager.h"

namespace vell {

void buildTutorialWindow() {
    using namespace theme;
    const Ref<Object> root = canvas("TutorialCanvas", order::kTutorial);
    const Dialog window = dialog(root, "Tutorial", {}, {640, 530}, {0, -16});

    const Ref<TutorialManager> manager = root->add<TutorialManager>();
    manager->tutorials = *resources().load<Tutorials>("Tutorials/pages");
    manager->tutorialWindow = window.root;
    manager->tutorialTitle = window.title;
    manager->tutorialImage = picture(window.panel, "", {anchor::kTop, {0, -kDialogHeader}, {560, 280}});
    // The text starts 86 above the bottom edge because the button below it reaches up to 26 + 52 =
    // 78.
    manager->tutorialText = label(window.panel, Type::Body, {}, {anchor::kBottom, {0, 86}, {560, 112}});
    manager->tutorialText->fontSize = 20;
    button(window.panel, "TutorialNext", "tutorial.next", {anchor::kBottom, {0, 26}, {220, 52}},
           ButtonKind::Main)
        ->clicked.connect(manager, &TutorialManager::clickNextBtn);
}

} // namespace vell
