/*
 * Builds the story book that is read between worlds: a cover with two pages, a leaf that turns
 * between them, and buttons to skip, go back and go on. StoryCreator owns the reading state and
 * gets the picture, the texts and the animator to fill and play. Buttons call into it, while
 * PageButtons watches its pageIndex and adjusts the back button and the next caption. The stories
 * are loaded and the starting indexes set before the book and its buttons are built.
 */
#include "scenes/catalog.h"

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "scenes/lingering_music.h"
#include "scenes/theme/widgets.h"
#include "services/run_data.h"
#include "worldmap/story_creator.h"

#include <array>

namespace vell {
namespace {

using namespace theme;

constexpr Vec2 kPageSize{584, 540};
constexpr Vec2 kButtonSize{200, 54};
constexpr float kTurnTime = 0.5f;
constexpr Color kRubric = Color::hex(0x8a2a1c);

/// By `bkgIndex`. The druid has no pictures of his own.
constexpr std::array kBooks{"warrior_0", "wizard_0",  "warrior_0", "warrior_1",
                            "wizard_1",  "warrior_2", "wizard_2"};
// What the last world is read under.
constexpr int kLastChapterRow = 12;
// Positions in kBooks: entry 5 is warrior_2 and entry 6 is wizard_2. Inserting a book before them
// means changing both numbers.
constexpr int kLastWarriorBook = 5;
constexpr int kLastWizardBook = 6;

constexpr std::array kBackdrops{"Backdrops/forest", "Backdrops/waste", "Backdrops/void"};

/// There is no going back from the first page, and the last leads out of the book.
class PageButtons : public Component {
public:
    Ref<StoryCreator> book;
    Ref<Button> back;
    Ref<Text> nextCaption;

    void onLateUpdate() override {
        // The exchange stores the new index and yields the old one, so the rest runs just when the
        // page has changed, and page_ below is already the new page.
        if (std::exchange(page_, book->pageIndex) == book->pageIndex) return;
        back->interactable = page_ > 0;
        nextCaption->text = uiText(book->isOnLastPage() ? "story.begin" : "story.next");
    }

private:
    // No page has the index -1, so the first update sets up the back button and the caption even
    // on page 0.
    int page_ = -1;
};

/// A sheet that hangs on the spine by its point `hinge`.
Ref<Object> sheet(Ref<Object> cover, std::string name, Vec2 hinge) {
    const Ref<Object> paper = box(cover, std::move(name), {.size = kPageSize});
    // The pivot is what lands on the cover's middle. A right hinge lays the sheet to the left of
    // the spine and a left hinge to the right, and scaling in x then turns the sheet about the
    // spine.
    paper->setAnchors({.pivot = hinge});
    paper->setAnchoredPosition({});
    paper->add<Image>(resources().sprite("UI/parchment"));
    return paper;
}

/// A blank leaf swings over the spine, while what the pages hold comes into view.
Ref<Animator> animateTurning(Ref<Object> cover, Ref<Object> left, Ref<Object> right) {
    // Hinged on its left edge, the leaf starts over the right page. It is made after the two
    // pages, which are already on the cover.
    const Ref<Object> leaf = sheet(cover, "TurningLeaf", anchor::kLeft);
    const Ref<CanvasGroup> leafFade = leaf->add<CanvasGroup>();
    const std::array contents{left->add<CanvasGroup>(), right->add<CanvasGroup>()};
    const auto pose = [=](float t) {
        const float swing = ease::inOut(ease::between(t, 0, 0.7f));
        // The width runs from 1 through 0 to -1: at a swing of 0.5 the leaf is edge-on, and at 1
        // it lies mirrored over the left page. The pulse makes it up to 5% taller on the way.
        leaf->setLocalScale({1 - 2 * swing, 1 + 0.05f * ease::pulse(swing), 1});
        leafFade->alpha = 1 - ease::between(t, 0.7f, 1);
        // The picture switches on at 0.7, just as the leaf has come to lie over the left page, and
        // the leaf's fading then reveals it. The writing on the right fades in earlier, since the
        // leaf is leaving that side.
        contents[0]->alpha = t < 0.7f ? 0 : 1;
        contents[1]->alpha = ease::between(t, 0.1f, 0.5f);
    };

    const Ref<Animator> animator = cover->add<Animator>();
    animator->addState({.name = "StoryBookAnimator", .duration = kTurnTime, .pose = pose});
    animator->addTrigger("turnPage", "StoryBookAnimator");
    return animator;
}

Ref<Text> inked(Ref<Text> text, Color ink, float size) {
    text->color = ink;
    text->fontSize = size;
    // Without these two resets a gradient or an outline from the label's style would show over the
    // flat ink.
    text->gradient.reset();
    text->outline = {};
    return text;
}

void buildBook(Ref<Object> root, StoryCreator& creator) {
    // Two pages side by side with 24 units of cover around them: 2 * 584 + 48 = 1216 by 540 + 48 =
    // 588.
    const Vec2 coverSize{2 * kPageSize.x + 48, kPageSize.y + 48};
    const Ref<Object> cover = panel(root, "Book", {anchor::kCenter, {0, 40}, coverSize})->object();
    // The contents get a box of their own inside the sheet. The turning fades that box, so the
    // parchment itself stays visible.
    const Ref<Object> left = box(sheet(cover, "LeftPage", anchor::kRight), "Plate", filling());
    const Ref<Object> right = box(sheet(cover, "RightPage", anchor::kLeft), "Writing", filling());

    creator.storyImg = picture(left, "", sized(494, 380));
    creator.chapterText =
        inked(label(right, Type::Title, {}, {anchor::kTop, {0, -52}, {480, 44}}), kRubric, 30);
    picture(right, "UI/divider", {anchor::kTop, {0, -102}, {320, 16}}, kGiltDark);
    creator.storyText =
        inked(label(right, Type::Body, {}, filling({58, 76, 54, 140}), anchor::kTopLeft), kInk, 24);
    creator.storyText->lineSpacing = 1.08f;
    creator.totalPgs =
        inked(label(right, Type::Body, {}, {anchor::kBottom, {0, 38}, {120, 28}}), kGiltDark, 20);
    creator.animator = animateTurning(cover, left, right);
}

void buildButtons(Ref<Object> root, Ref<StoryCreator> creator) {
    // The outer buttons line up with the cover: 508 + 100 = 608, half of its 1216. The cover's
    // lower edge is at 40 - 294 = -254 and the buttons' upper edge at -304 + 27 = -277, which
    // leaves 23 units between.
    const auto at = [](float x) { return Place{anchor::kCenter, {x, -304}, kButtonSize}; };
    button(root, "StorySkip", "story.skip", at(-508))->clicked.connect(creator, &StoryCreator::skipAll);

    const Ref<PageButtons> buttons = root->add<PageButtons>();
    buttons->book = creator;
    buttons->back = button(root, "StoryBack", "story.back", at(292));
    buttons->back->clicked.connect(creator, &StoryCreator::backPage);
    // The caption is left empty here, since PageButtons writes it on its first update.
    const Ref<Button> next = button(root, "StoryNext", {}, at(508), ButtonKind::Main);
    next->clicked.connect(creator, &StoryCreator::turnPage);
    buttons->nextCaption = next->object()->getInChildren<Text>();
}

} // namespace

void buildStoryScene() {
    const Ref<Object> root = canvas("StoryCanvas", order::kScene);
    // Worlds beyond the list keep the last backdrop: currentWorld 5 gives index 2, Backdrops/void.
    backdrop(root, kBackdrops[std::min(RunData::currentWorld, countOf(kBackdrops) - 1)]);
    shade(root, "Dusk", 0.45f);

    const Ref<StoryCreator> creator = root->add<StoryCreator>();
    // The order of loading must stay that of kBooks, because bkgIndex counts in this list. Each
    // name becomes a std::string so that it can be joined to the folder.
    for (const std::string book : kBooks)
        creator->listOfStories.push_back(resources().load<PlayerStory>("Stories/" + book));
    creator->chapterIndex = kLastChapterRow;
    // Any class other than the wizard gets the warrior's book.
    creator->bkgIndex = RunData::playersClass == playerClass::wizard ? kLastWizardBook : kLastWarriorBook;
    creator->storyMusic = lingeringMusic("Music/story");
    creator->turnPageSfx = resources().sound("Interface/page_turn");
    creator->backPageSfx = resources().sound("Interface/page_back");
    buildBook(root, *creator);
    buildButtons(root, creator);
}

} // namespace vell
