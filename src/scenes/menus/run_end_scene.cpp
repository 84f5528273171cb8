/*
 * Builds the screen that follows a run and wires it to one RunOver component. The builders store
 * the texts, pictures, panes and sounds that they make in RunOver's fields, and the buttons call
 * back into its methods; what is shown, and when, is not decided here. The reward window holds
 * four panes over the same area, each switched off at first, so they are meant to be seen one at a
 * time.
 */
#include "run/artifact_holder.h"
#include "run/run_over.h"
#include "scenes/catalog.h"
#include "scenes/inventory/artifact_widgets.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/theme/card_face.h"
#include "scenes/theme/celebration.h"
#include "services/run_data.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

using namespace theme;

// Read from "Tuning/unlocks". The list is required, and goes to RunOver as it stands.
struct UnlockTuning {
    std::vector<int> expToNextLv;

    void read(Fields& fields) { fields.require("expToNextLv", expToNextLv); }
};

/// A pane of the reward window, with light behind the place of its picture.
Ref<Object> pane(Ref<Object> panel, std::string name, float lightHeight) {
    // The 92 units at the bottom are for the close button, which reaches from 26 to 80 and so
    // stays 12 below the pane.
    const Ref<Object> pane = box(panel, std::move(name), filling({28, 92, 28, kDialogHeader}));
    pane->setActive(false);
    rays(pane, {0, lightHeight}, 150);
    return pane;
}

// The top edge stays 116 above the pane's bottom whatever `bottom` is: 0 gives a text 116 high,
// and 48 gives one 68 high. A larger `bottom` thus makes room underneath without moving the text
// up into the picture.
Ref<Text> paneText(Ref<Object> pane, const Caption& caption, float bottom) {
    const Ref<Text> text =
        label(pane, Type::Body, caption, {anchor::kBottom, {0, bottom}, {440, 116 - bottom}});
    text->fontSize = 21;
    return text;
}

void buildArtifactPane(Ref<Object> panel, RunOver& screen) {
    screen.artifactReward = pane(panel, "ArtifactReward", 36);
    const Ref<ChooseArtifacts> picker =
        artifactPicker(screen.artifactReward, "UnlockedArtifact", filling({10, 0, 10, 20}), 2);
    // An unlock is always shown in the second holder.
    picker->choiceOfArtifacts.at(0)->object()->setActive(false);
    // Both calls of `at` need a picker with two holders, and would throw on a shorter list.
    picker->choiceOfArtifacts.at(1)->nullSPrite = resources().sprite("UI/checkmark");
    // RunOver takes over the picker's own texts, so whatever it writes to these fields appears in
    // the picker. They must be set before the two style lines below, which reach the description
    // through them.
    screen.artifactTitle = picker->artifactTitle;
    screen.artifactDesc = picker->artifactDesc;
    screen.artifactDesc->fontSize = 21;
    screen.artifactDesc->alignment = anchor::kCenter;
}

void buildRewardWindow(Ref<RunOver> screen) {
    const Dialog window = dialog(screen->object(), "UnlockWindow", {}, {540, 480}, {0, -24});
    screen->rewardWindow = window.root;
    screen->rwrdTitle = window.title;
    // Shared by both panes that show an emblem. Its height of 54 also goes to `pane` as the height
    // of the light, which keeps the rays centred behind the picture when the emblem is moved here.
    const Place emblem{anchor::kCenter, {0, 54}, {170, 170}};

    screen->cardReward = pane(window.panel, "CardReward", 0);
    addCardFace(screen->cardReward, "UnlockedCard");
    buildArtifactPane(window.panel, *screen);

    screen->genericReward = pane(window.panel, "GenericReward", emblem.offset.y);
    screen->genericImg = picture(screen->genericReward, "", emblem);
    screen->genericRewardDesc = paneText(screen->genericReward, {}, 0);
    screen->mageHeroIcon = resources().sprite("Unlocks/wizard");
    screen->deckEditIcon = resources().sprite("Unlocks/deck_editor");
    screen->skillPointIcon = resources().sprite("Unlocks/skill_point");
    screen->ascensionIcon = resources().sprite("Unlocks/ascension");

    screen->wishlistReward = pane(window.panel, "ClosingPane", emblem.offset.y);
    picture(screen->wishlistReward, "Unlocks/journey", emblem);
    // Begins at 48 because the link buttons take the lowest 46 units of the pane.
    paneText(screen->wishlistReward, "runOver.closing", 48);
    addLinkButtons(
        screen->wishlistReward, {anchor::kBottom, {}, {440, 46}}, [screen] { screen->openChatInviteLink(); },
        [screen] { screen->openStorePage(); });

    const Ref<Button> close = button(window.panel, "CloseUnlock", "runOver.close",
                                     {anchor::kBottom, {0, 26}, {220, 54}}, ButtonKind::Main);
    close->clicked.connect(screen, &RunOver::closeRewardWindowGetReward);
    // The sound manager is looked up at the click, so it need not exist yet while the scene is
    // being built.
    close->clicked.connect([] { RunData::soundManager->clickNormal(); });
}

void buildHeadline(Ref<RunOver> screen) {
    const Ref<Object> root = box(screen->object(), "Headline", {anchor::kCenter, {0, 140}, {900, 170}});
    enterGently(root, 0.2f, 1.6f, {0, -16});
    screen->endOfRunTxt = label(root, Type::Title, {}, {anchor::kTop, {}, {900, 90}});
    screen->endOfRunTxt->fontSize = 54;
    picture(root, "Title/flourish", {anchor::kTop, {0, -88}, {520, 36}});

    // Hangs from the screen and not from `root`, since it has an entrance of its own that starts
    // later than the headline's.
    const Ref<Text> line =
        label(screen->object(), Type::Body, "runOver.legacy", {anchor::kCenter, {0, 70}, {760, 32}});
    line->fontSize = 22;
    line->outline = {1.5f, kOutline};
    // The headline has arrived after 0.2 + 1.6 = 1.8 seconds, which is just when this line begins;
    // it is complete at 3.0. Change the two calls together to keep them in step.
    enterGently(line->object(), 1.8f, 1.2f);
}

void buildExperienceBar(Ref<RunOver> screen) {
    screen->expSlider =
        bar(screen->object(), "RunExperience", kExperience, {anchor::kCenter, {0, -196}, {436, 32}});
    // Caption, arrow and number are children of the slider, so they appear and disappear with it.
    const Ref<Object> track = screen->expSlider->object();
    fadeInWhenShown(track);
    label(track, Type::Heading, "runOver.experience", {anchor::kTop, {0, 40}, {436, 32}});
    // Reaches 44 units past the right end of the bar and overlaps it by the other 12.
    picture(track, "Unlocks/next", {anchor::kRight, {44, 0}, {56, 56}});
    screen->expCountingText = label(track, Type::Number, {}, filling());
    screen->expCountingText->fontSize = 20;
}

} // namespace

void buildEndOfRunScene() {
    const Ref<Object> root = canvas("EndOfRunCanvas", order::kScene);
    const Ref<RunOver> screen = root->add<RunOver>();
    screen->expToNextLv = resources().load<UnlockTuning>("Tuning/unlocks")->expToNextLv;
    screen->gameoverMusic = resources().sound("Music/game_over");
    screen->expCountSfx = {resources().sound("Interface/exp_tick")};
    screen->expBarLvUp = resources().sound("Interface/level_up");
    screen->getRwrdSfx = {resources().sound("Interface/unlock"), resources().sound("Interface/reward")};
    screen->player = addHiddenHero();

    backdrop(root, "Backdrops/run_end");
    addMotes(root, kGiltLight, {1680, 360}, {0, -160});
    buildHeadline(screen);
    buildExperienceBar(screen);

    const Ref<Button> onward = button(root, "ContinueToHeroSelect", "runOver.continue",
                                      {anchor::kCenter, {0, -284}, {280, 60}}, ButtonKind::Main);
    onward->clicked.connect([] { RunData::soundManager->clickNext(); });
    onward->clicked.connect(screen, &RunOver::loadStartScreen);
    screen->continueBtn = onward->object();
    screen->debugSfx = picture(root, "Icons/debug", {anchor::kBottomLeft, {16, 16}, {40, 40}})->object();
    screen->debugSfx->setActive(false);
    // Built last so that the window lies over the headline, the bar and the button: later children
    // are drawn over earlier ones.
    buildRewardWindow(screen);
}

} // namespace vell
