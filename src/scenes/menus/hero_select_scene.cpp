/*
 * Builds the hero selection screen: a page for the class, one for attributes, deck and ascension,
 * and one for the starting artifact. SelectHeroController on the canvas holds the pages and
 * answers the Back and Next buttons, while ChooseHero on the first page holds the class pictures
 * and decks. Only the hero page starts visible. The build functions fill in the fields of these
 * two components as they go, so the hero page must be built first: the deck panel and the page
 * animator both use the ChooseHero it returns.
 */
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "run/artifact.h"
#include "run/artifact_holder.h"
#include "run/ascension_controller.h"
#include "run/choose_hero.h"
#include "run/hero_tuning.h"
#include "run/select_hero_controller.h"
#include "run/unlocks.h"
#include "scenes/catalog.h"
#include "scenes/inventory/artifact_widgets.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/theme/celebration.h"
#include "scenes/theme/developer_panel.h"
#include "scenes/theme/stat_allocator.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

using namespace theme;

// Every page lies in the same rectangle, with the two buttons under it.
constexpr Vec2 kPageSize{1040, 460};
constexpr Vec2 kPageOffset{0, -14};
// The right column of the attribute page: the deck, the ascension where there is a choice, the story.
constexpr float kRightColumn = 540;
constexpr float kColumnGap = 12;
constexpr float kStoryHeight = 60;
constexpr float kAscensionHeight = 140;

/// Gives the deck's panel the room of the ascension's while that is hidden.
class DeckPanelFit : public Component {
public:
    explicit DeckPanelFit(Ref<Object> ascension) : ascension_(ascension) {}

    // Runs after the regular updates, so a change to the ascension panel made there is followed in
    // the same frame. The size is set only when it differs, which spares needless layout work.
    void onLateUpdate() override {
        // Looks at the panel's own switch, not at whether it can be seen, so hiding the whole page
        // does not change the deck's size.
        const float taken = ascension_->activeSelf() ? kAscensionHeight + kColumnGap : 0;
        // With the ascension shown the deck gets 460 - 60 - 12 - 152 = 236 pixels of height;
        // without it, 388.
        const Vec2 size{kRightColumn, kPageSize.y - kStoryHeight - kColumnGap - taken};
        if (size != object()->size()) object()->setSize(size);
    }

private:
    Ref<Object> ascension_;
};

// Makes an empty page, hidden until someone activates it, with its title ribbon above the top
// edge. The offset is measured from the parent's centre, so a page inside an already shifted box
// has to be stretched afterwards.
Ref<Object> page(Ref<Object> parent, std::string name, const char* title) {
    const Ref<Object> page = box(parent, std::move(name), {anchor::kCenter, kPageOffset, kPageSize});
    page->setActive(false);
    ribbon(page, title, {anchor::kTop, {0, 72}, {480, 56}});
    return page;
}

// Takes up the top 64 pixels of a panel, as the divider starts at 52 and is 12 high. Content below
// has to leave at least that much room.
void heading(Ref<Object> panel, const char* caption) {
    label(panel, Type::Heading, caption, {anchor::kTop, {0, -18}, {400, 32}});
    picture(panel, "UI/divider", {anchor::kTop, {0, -52}, {320, 12}});
}

Ref<Object> deckRow(Ref<Object> parent, std::string name, const Place& place) {
    const Ref<LineLayout> cards = row(parent, std::move(name), place, 14);
    cards->squeeze = true;
    return cards->object();
}

// Adds one hero to the page and returns the button's face, so that a lock can be laid over it. The
// highlight, portrait and scenery go to the end of three lists, so one index means the same hero
// in all of them, and the order of the calls decides that index. The art name "wizard" leads to
// "Units/wizard", "Heroes/wizard" and "Heroes/wizard_scenery".
Ref<Object> heroButton(Ref<Object> parent, Ref<ChooseHero> chooser, const char* name, const std::string& art,
                       float x) {
    const Ref<Button> button = blankButton(parent, name, {anchor::kBottom, {x, 26}, {190, 208}});
    const Ref<Object> face = buttonFace(button);
    picture(face, "UI/well", filling());
    const Ref<Object> highlight =
        chooser->listOfHeroHighlights.emplace_back(box(face, std::string(name) + "Highlight", filling()));
    rays(highlight, {}, 84);
    picture(highlight, "UI/slot_glow", filling(Insets::all(-6)), kGiltLight);
    picture(face, "Units/" + art, sized(116, 168));

    chooser->heroImgs.push_back(resources().sprite("Heroes/" + art));
    chooser->heroBkgs.push_back(resources().sprite("Heroes/" + art + "_scenery"));
    // The chooser is told which hero was picked by the button's object, not by an index.
    button->clicked.connect([chooser, button] { chooser->chooseHero(button->object()); });
    return face;
}

// A dark cover, 86 percent opaque, with a padlock and a hint. It is built visible; the chooser
// gets it as mageLockObj to show or hide.
Ref<Object> buildLock(Ref<Object> face) {
    const Ref<Object> lock = box(face, "MageLock", filling(Insets::all(4)));
    lock->add<Image>(nullptr, kOutline.withAlpha(0.86f));
    picture(lock, "Icons/lock", {anchor::kCenter, {0, 22}, {60, 60}});
    const Ref<Text> hint =
        label(lock, Type::Body, "heroSelect.mageHint", {anchor::kBottom, {0, 18}, {166, 56}});
    hint->outline = {2, kOutline};
    return lock;
}

Ref<ChooseHero> buildHeroPage(Ref<SelectHeroController> flow) {
    const Ref<Object> root = flow->selectHeroPane = page(flow->object(), "HeroPage", "heroSelect.title");
    // page() hides what it makes, and this is the page the screen opens with.
    root->setActive(true);
    const Ref<ChooseHero> chooser = root->add<ChooseHero>();
    chooser->warriorStartDeck = HeroTuning::load().warriorStartDeck;
    chooser->mageStartDeck = HeroTuning::load().mageStartDeck;

    chooser->heroPortraitBkg = picture(root, "", {anchor::kLeft, {}, {420, kPageSize.y}});
    // The figure is a child of the scenery and fills it, so buildPageAnimator can slide the figure
    // while the scenery stays put.
    chooser->classChoiceImg = picture(chooser->heroPortraitBkg->object(), "", filling());

    // The portrait's 420 and this panel's 600 leave a gap of 20 in the page's 1040.
    const Ref<Object> about = panel(root, "AboutHero", {anchor::kRight, {}, {600, kPageSize.y}})->object();
    chooser->classChoice = label(about, Type::Title, {}, {anchor::kTop, {0, -22}, {500, 56}});
    chooser->classChoice->fontSize = 42;
    picture(about, "UI/divider", {anchor::kTop, {0, -82}, {320, 12}});
    chooser->classDesc = label(about, Type::Body, {}, {anchor::kTop, {0, -102}, {500, 108}});
    chooser->classDesc->fontSize = 21;

    // The warrior has to be added first: this makes him index 0 and the mage index 1 in the
    // chooser's lists.
    heroButton(about, chooser, "Warrior", "warrior", -110);
    chooser->mageLockObj = buildLock(heroButton(about, chooser, "Mage", "wizard", 110));

    const Ref<Object> portrait = chooser->heroPortraitBkg->object();
    // The two rows lie one above the other, at 100 to 172 and 20 to 92 pixels from the bottom, so
    // they do not overlap even when both are shown.
    chooser->startingDeckPreviewWarrior =
        deckRow(portrait, "WarriorDeck", {anchor::kBottom, {0, 100}, {390, 72}});
    chooser->startingDeckPreviewMage = deckRow(portrait, "MageDeck", {anchor::kBottom, {0, 20}, {390, 72}});
    chooser->startingDeckPreviewWarrior->setActive(false);
    chooser->startingDeckPreviewMage->setActive(false);
    return chooser;
}

// Builds the ascension picker just above the story's strip, 60 + 12 = 72 pixels from the bottom.
// It returns the outer frame, because the stat allocator and DeckPanelFit must deal with the panel
// as a whole.
Ref<Object> buildAscension(Ref<Object> statsPage) {
    const Place place{anchor::kBottomRight, {0, kStoryHeight + kColumnGap}, {kRightColumn, kAscensionHeight}};
    const Ref<Object> frame = panel(statsPage, "Ascension", place)->object();
    heading(frame, "heroSelect.ascension");
    const Ref<AscensionController> picker = frame->add<AscensionController>();
    const Ref<Object> root = box(frame, "AscensionPicker", filling({28, 14, 28, 66}));
    // Added in level order, so that a level is also the index of its description.
    for (const char* level : {"0", "1", "2"})
        picker->ascensionDescriptions.push_back(uiText(std::string("ascension.") + level));
    // The row runs from left to right: lower button to 46, number from 48 to 106, raise button
    // from 108 to 154, and the description from 174 on.
    const Ref<Button> lower = stepButton(root, "LowerAscension", -1, {anchor::kLeft, {}, {46, 46}});
    picker->ascensionText = label(root, Type::Number, {}, {anchor::kLeft, {48, 0}, {58, 46}});
    picker->ascensionText->fontSize = 30;
    const Ref<Button> raise = stepButton(root, "RaiseAscension", 1, {anchor::kLeft, {108, 0}, {46, 46}});
    picker->ascensionDesc = label(root, Type::Body, {}, filling({174, 0, 0, 0}), anchor::kLeft);
    lower->clicked.connect(picker, &AscensionController::dcrAscensionLv);
    raise->clicked.connect(picker, &AscensionController::incrAscensionLv);
    for (const Ref<Button> step : {lower, raise})
        step->clicked.connect([] { RunData::soundManager->clickNormal(); });
    offerDeveloperAction(root, "Reset ascension", [picker] { picker->resetAscension(); });

    return frame;
}

// Builds the deck preview with its edit and reset buttons, and stores the panel and the edit
// button in the flow's fields. The height of 268 given here is only a first value, since
// DeckPanelFit sets the real one.
void buildDeckPanel(Ref<Object> parent, Ref<SelectHeroController> flow, Ref<ChooseHero> chooser) {
    const Ref<Object> root = flow->editDeckPane =
        panel(parent, "DeckPanel", {anchor::kTopRight, {}, {kRightColumn, 268}})->object();
    root->setActive(false);
    heading(root, "heroSelect.deck");
    // The 66 pixels at the top clear the heading and the 78 at the bottom clear the buttons, which
    // reach up to 24 + 50 = 74.
    const Ref<Object> table = box(root, "DeckTable", filling({12, 78, 12, 66}));
    // Cuts the rays off at the table's edge; they would otherwise spread over the heading and the
    // buttons.
    table->add<Clip>();
    rays(table, {}, 190);
    chooser->selHeroDeckPreview = deckRow(table, "DeckPreview", sized(420, 80));
    // Enlarged, the row is 88 pixels high. That just fits the table at its smallest, 236 - 66 - 78
    // = 92.
    chooser->selHeroDeckPreview->setLocalScale(1.1f);

    const Ref<Button> edit = flow->deckBuilderBtn =
        button(root, "EditDeck", "heroSelect.editDeck", {anchor::kBottomLeft, {40, 24}, {220, 50}});
    edit->clicked.connect(chooser, &ChooseHero::editDeck);
    // The reset button and the hint share this spot. Their conditions are exact opposites, so one
    // of them is shown at a time, and the edit button's interactable flag decides which.
    const Place beside{anchor::kBottomRight, {-40, 24}, {220, 50}};
    const Ref<Button> reset = button(root, "ResetDeck", "heroSelect.resetDeck", beside);
    reset->clicked.connect(chooser, &ChooseHero::resetDeckToDefault);
    reset->clicked.connect([] { RunData::soundManager->clickBack(); });
    showWhile(reset->object(), [edit] { return edit->interactable; });
    showWhile(label(root, Type::Note, "heroSelect.deckHint", beside, anchor::kLeft)->object(),
              [edit] { return !edit->interactable; });
}

/// Returns the object that holds all three parts of the page.
Ref<Object> buildStatsPage(Ref<SelectHeroController> flow, Ref<ChooseHero> chooser) {
    // The deck panel and the story option are siblings of the stats page, not children, so each
    // can be shown without it. This box stays active and lets all three fade and slide as one.
    const Ref<Object> parts = box(flow->object(), "Preparations", {anchor::kCenter, kPageOffset, kPageSize});
    const Ref<Object> root = flow->setHeroStats = page(parts, "StatsPage", "heroSelect.prepare");
    // The surrounding box already carries kPageOffset, so the page fills it; with its own placing
    // it would be shifted twice.
    root->stretch();
    const Ref<Object> attributes =
        panel(root, "Attributes", {anchor::kLeft, {}, {484, kPageSize.y}})->object();
    heading(attributes, "heroSelect.attributes");
    const Ref<Object> ascension = buildAscension(root);
    addStatAllocator(attributes, {anchor::kTop, {0, -76}, kStatAllocatorSize})->ascensionPanel = ascension;
    label(attributes, Type::Note, "heroSelect.statsHint", {anchor::kBottom, {0, 24}, {410, 48}});
    buildDeckPanel(parts, flow, chooser);
    // Has to follow buildDeckPanel, which is what sets editDeckPane.
    flow->editDeckPane->add<DeckPanelFit>(ascension);

    // Starts hidden like the deck panel, and keeps the bottom strip of the right column that the
    // heights above leave free.
    const Ref<Object> story = flow->viewStoryOption =
        panel(parts, "StoryOption", {anchor::kBottomRight, {}, {kRightColumn, kStoryHeight}},
              "UI/panel_plain")
            ->object();
    story->setActive(false);
    const Checkbox option = checkbox(story, "ViewStory", "heroSelect.story", sized(224, 48));
    flow->viewStoryCheckMark = option.checkmark;
    option.button->clicked.connect(flow, &SelectHeroController::changeSkipStory);
    return parts;
}

// Builds the page for the starting artifact: a picker above, and below it a plaque that shows
// either a prompt or the description of the pick.
void buildArtifactPage(Ref<SelectHeroController> flow) {
    const Ref<Object> root = flow->setHeroArtifact =
        page(flow->object(), "ArtifactPage", "heroSelect.heirloom");
    fadeInWhenShown(root);
    const Ref<Object> frame = panel(root, "Heirlooms", filling())->object();
    const Ref<Object> plaque =
        panel(frame, "HeirloomPlaque", {anchor::kTop, {0, -260}, {940, 112}}, "UI/well")->object();
    // The picker gets one slot for each artifact in the starting folder, so adding one there also
    // adds a choice.
    const int count = countOf(Artifact::loadFolder(Artifact::kStartingFolder));
    const Ref<ChooseArtifacts> picker =
        artifactPicker(frame, "StartingArtifact", {anchor::kTop, {0, -50}, {740, 266}}, count);
    picker->object()->setLocalScale(1.22f);
    label(frame, Type::Note, "heroSelect.heirloomHint", {anchor::kBottom, {0, 30}, {860, 28}});
    picker->artifactDesc->alignment = anchor::kCenter;
    // The prompt fills the plaque only while there is no description, and disappears as soon as a
    // click below sets one.
    showWhile(label(plaque, Type::Body, "heroSelect.heirloomPrompt", filling(Insets::all(16)))->object(),
              [picker] { return picker->artifactDesc->text.empty(); });

    // The picker leaves its second line blank; here it tells what the pick does.
    for (const Ref<ArtifactHolder> holder : picker->choiceOfArtifacts) {
        // Runs in addition to whatever the picker already does on a click. It reads
        // chosenArtifact, so the pick must have been recorded by the time this handler is called.
        holder->sibling<Button>()->clicked.connect([picker] {
            // One row number finds both the title and the description; only the text type differs.
            const int row = picker->chosenArtifact->localizationID;
            picker->artifactDesc->text =
                fmt::format("<b>{}</b><br>{}", translated(row, langugeType::ARTIFACTTITLE),
                            translated(row, langugeType::ARTIFACTDESC));
        });
    }
}

/// Each state moves one thing into place and puts the others at rest, so any may cut another short.
Ref<Animator> buildPageAnimator(Ref<ChooseHero> chooser, Ref<Object> statsPage) {
    // The three groups that can move are the figure, the hero page that contains it, and the box
    // holding the whole stats page.
    const Ref<CanvasGroup> figure = chooser->classChoiceImg->object()->add<CanvasGroup>();
    const Ref<CanvasGroup> heroes = chooser->object()->add<CanvasGroup>();
    const Ref<CanvasGroup> stats = statsPage->add<CanvasGroup>();
    // Makes a state of 0.3 seconds that fades one group in while it slides from fromX to its
    // place.
    const auto entrance = [=](const char* name, Ref<CanvasGroup> mover, float fromX) {
        AnimationState state;
        state.name = name;
        state.duration = 0.3f;
        state.pose = [=](float t) {
            for (const Ref<CanvasGroup> part : {figure, heroes, stats}) {
                // The alpha also serves as the progress of the slide. With fromX at -24, an alpha
                // of 0.5 puts the mover at -12 and an alpha of 1 at 0. The others have alpha 1 and
                // so land at 0 too, which means that each group's resting place must have x = 0; y
                // is left alone.
                part->alpha = part == mover ? ease::out(t) : 1;
                part->object()->setAnchoredPosition(
                    {fromX * (1 - part->alpha), part->object()->anchoredPosition().y});
            }
        };
        return state;
    };
    // Sits on the screen that all the pages share, so hiding a page does not take the animator
    // with it.
    const Ref<Animator> animator = statsPage->parent()->add<Animator>();
    animator->addState(entrance("CharacterSelectFadeIn", figure, -24));
    // Going forward, the stats come in from the right; going back, the heroes come in from the
    // left.
    animator->addState(entrance("CharSel", stats, 20));
    animator->addState(entrance("GoBack", heroes, -20));
    return animator;
}

void offerDeveloperActions(Ref<SelectHeroController> flow, Ref<ChooseHero> chooser) {
    // Wraps a component and one of its methods into an action. All of these belong to the screen's
    // object, while the two at the end belong to the hero page.
    const auto offer = [flow](const char* caption, auto target, auto handler) {
        offerDeveloperAction(flow->object(), caption, [target, handler] { std::invoke(handler, *target); });
    };
    offer("Skip to the map", flow, &SelectHeroController::debugSkipStats);
    offer("Reset ascension levels", flow, &SelectHeroController::resetAscensionLvs);
    offer("Reset all unlocks", chooser, &ChooseHero::resetAndLoadAllDefaults);
    offer("Unlock wizard", chooser, &ChooseHero::unlockMageDebug);
    offer("Unlock deck editor", chooser, &ChooseHero::unlockDeckBuildDebug);
    offer("Unlock starting artifacts", chooser, &ChooseHero::unlockStartingArtiDebug);
    offer("Clear deck-edit cards", chooser, &ChooseHero::clearSavedDeckEditCards);
    offer("Clear findable cards", chooser, &ChooseHero::clearFindableCards);
    offer("Clear starting artifacts", chooser, &ChooseHero::clearfoundStartingArtifacts);
    offer("Clear findable artifacts", chooser, &ChooseHero::clearFindableArtifacts);
    // The class is read when the action is used, so it applies to the hero chosen at that moment.
    offerDeveloperAction(chooser->object(), "Unlock an ascension level",
                         [] { unlockAscension(RunData::playersClass); });
    offerDeveloperAction(chooser->object(), "Show both decks", [chooser] {
        chooser->displayHeroStartingSkills();
        chooser->showStartingDeck(chooser->startingDeckPreviewWarrior);
        chooser->showStartingDeck(chooser->startingDeckPreviewMage);
    });
}

} // namespace

// Puts the screen together. The backdrop and the motes are added before the pages so that they lie
// behind them.
void buildHeroSelectScene() {
    const Ref<Object> screen = canvas("HeroSelectCanvas", order::kScene);
    const Ref<SelectHeroController> flow = screen->add<SelectHeroController>();
    flow->music = resources().sound("Music/hero_select");
    flow->playerClassUnits = HeroTuning::load().playerClassUnits;
    flow->player = addHiddenHero();

    backdrop(screen, "Backdrops/hall");
    addMotes(screen, kGilt, {1680, 720});
    const Ref<ChooseHero> chooser = buildHeroPage(flow);
    // The stats page must exist before the animator, which adds a fading group to it, and the
    // chooser then keeps the animator.
    chooser->heroSelectUIAnimator = buildPageAnimator(chooser, buildStatsPage(flow, chooser));
    buildArtifactPage(flow);

    // The pages end at -14 - 230 = -244 and this strip starts at -264, so 20 pixels lie between
    // them. The buttons belong to no page and stay in place when the pages change.
    const Ref<Object> buttons = box(screen, "PageButtons", {anchor::kCenter, {0, -294}, {kPageSize.x, 60}});
    button(buttons, "HeroBack", "heroSelect.back", {anchor::kLeft, {}, {200, 56}})
        ->clicked.connect(flow, &SelectHeroController::hitBack);
    button(buttons, "HeroNext", "heroSelect.next", {anchor::kRight, {}, {240, 60}}, ButtonKind::Main)
        ->clicked.connect(flow, &SelectHeroController::hitNext);
    offerDeveloperActions(flow, chooser);
}

} // namespace vell
