/*
 * Builds the card viewer's scene: a header, a scrolling grid of cards and an upgrade window that
 * sets a card's two states side by side. The builders store the parts that CardView works with in
 * its fields, and those that depend on the mode in ModeDisplay. ModeDisplay then watches the view
 * and rewrites texts and grid spacing when the mode, the number of cards or the price changes, so
 * CardView needn't tell it. The window starts hidden, under a root that carries CardView.
 */
#include "scenes/catalog.h"

#include "run/player_inventory.h"
#include "scenes/theme/card_face.h"
#include "scenes/theme/overlay_window.h"
#include "scenes/theme/widgets.h"
#include "services/run_data.h"
#include "services/sound_manager.h"
#include "tiles/card_texts.h"
#include "tiles/card_view.h"

namespace vell {
namespace {

using namespace theme;
using Mode = CardView::Mode;

constexpr float kHeaderHeight = 78;
constexpr float kCardGap = 14;
constexpr float kRowGap = 20;

/// Says what the window is open for, and makes room under the cards while they have buttons.
class ModeDisplay : public Component {
public:
    Ref<CardView> view;
    Ref<Text> title;
    Ref<Text> hint;
    Ref<Text> acceptCaption;
    Ref<GridLayout> grid;

    void onLateUpdate() override {
        const State now{view->mode(), cardCount(), view->priceAsked()};
        // shown_ starts empty, so the first call always writes.
        if (now == shown_) return;
        shown_ = now;
        writeTexts(now);
        // The bottom padding matches the gap between rows, because the last row needs the same
        // room for its buttons.
        grid->spacing.y = grid->padding.bottom = kRowGap + (now.mode == Mode::View ? 0 : kCardButtonRoom);
        grid->arrange();
    }

private:
    struct State {
        Mode mode;
        int cards;
        int price;

        bool operator==(const State&) const = default;
    };

    int cardCount() const {
        // Deck editing counts the hero's chosen skills, the other modes the run's cards, or 0
        // while there is no inventory.
        if (view->mode() == Mode::DeckEdit) return countOf(RunData::currentHeroSkillList);
        return RunData::playerInv ? countOf(RunData::playerInv->playerCards) : 0;
    }

    void writeTexts(const State& state) {
        // Takes the names of two texts. The hint can use two values, the one given here and the
        // starting deck size.
        const auto write = [this](const char* titleName, const char* hintName, int value) {
            title->text = uiText(titleName);
            hint->text = withMarkers(uiText(hintName),
                                     {std::to_string(value), std::to_string(CardView::kStartingDeckSize)});
        };
        const bool isFull = state.cards >= CardView::kStartingDeckSize;
        switch (state.mode) {
        case Mode::View: write("cards.view", "cards.view.hint", state.cards); break;
        case Mode::Burn:
            // A price of 0 picks the text for a free burn, which replaces the one that names a
            // price.
            write("cards.burn", state.price > 0 ? "cards.burn.hint" : "cards.burn.free", state.price);
            break;
        case Mode::Upgrade: write("cards.upgrade", "cards.upgrade.hint", state.price); break;
        case Mode::DeckEdit:
            write("cards.edit", isFull ? "cards.edit.full" : "cards.edit.hint", state.cards);
            break;
        }
        // Replaces the hint written above, so it has to come after the switch. DeckEdit keeps its
        // own hint even with no cards.
        if (state.cards == 0 && state.mode != Mode::DeckEdit) hint->text = uiText("cards.empty");
        acceptCaption->text = withMarkers(uiText("cards.upgrade.accept"), {std::to_string(state.price)});
    }

    std::optional<State> shown_;
};

/// Makes the face in its object open its sub panel to one side, so that it never covers the card that it is
/// compared with.
class OpensTo : public Component {
public:
    // The side is a pointer to one of the face's fields. With subTipR, subTipL is overwritten as
    // well, so whichever of the two the face picks, it opens on the right.
    explicit OpensTo(Ref<Object> ShopSpellTile::* side) : side_(side) {}

    void onUpdate() override {
        // Repeated at each update, because cards are put here after the scene is built; a second
        // pass over the same face changes nothing. Every child has to carry a ShopSpellTile.
        for (int i = 0; i < object()->childCount(); ++i) {
            ShopSpellTile& face = *object()->child(i)->get<ShopSpellTile>();
            face.subTipL = face.subTipR = face.*side_;
        }
    }

private:
    Ref<Object> ShopSpellTile::* side_;
};

void buildHeader(Ref<CardView> view, ModeDisplay& display) {
    const Ref<Object> header = Object::create("Header", view->cardGridMasterObj);
    header->setAnchors({anchor::kTopLeft, anchor::kTopRight});
    // A band across the full width, from the lower edge of the top bar to 78 pixels further down.
    header->setOffsets({0, -kTopBarHeight - kHeaderHeight}, {0, -kTopBarHeight});
    display.title = label(header, Type::Title, {}, {anchor::kTop, {0, -4}, {800, 44}});
    display.hint = label(header, Type::Body, {}, {anchor::kBottom, {0, 6}, {900, 26}});
    picture(header, "UI/divider", {anchor::kBottom, {0, -6}, {320, 12}});

    const Ref<Button> close =
        button(header, "CloseCards", "cards.close", {anchor::kRight, {-24, 0}, {150, 48}});
    close->clicked.connect(view, &CardView::closeWindow);
    view->closeWindowBtn = close->object();
}

void buildList(CardView& view, ModeDisplay& display) {
    // The top inset clears the top bar, the header and 8 pixels more.
    view.scrollingWindow =
        scrollArea(view.cardGridMasterObj, "CardList", filling({8, 0, 8, kTopBarHeight + kHeaderHeight + 8}));
    view.cardHolder = view.scrollingWindow->content;
    view.cardTemplate = cardFaceTemplate();
    display.grid = view.cardHolder->add<GridLayout>(kCardFaceSize, Vec2{kCardGap, kRowGap});
    display.grid->alignment = anchor::kTop;
    display.grid->padding.top = 10;
    // The content grows with its rows, which gives the scroll area something to scroll.
    display.grid->fitHeight = true;
}

void buildUpgradeWindow(Ref<CardView> view, ModeDisplay& display) {
    const Dialog window =
        dialog(view->cardGridMasterObj, "UpgradeWindow", "cards.upgrade", {660, 484}, {0, -30});
    view->upgradeWindow = window.root;
    const Ref<Object> pair =
        box(window.panel, "Cards", {anchor::kTop, {0, -kDialogHeader - 8}, {580, kCardFaceSize.y}});
    view->beforeUpgradeCardHolder = box(pair, "BeforeUpgrade", {anchor::kLeft, {}, kCardFaceSize});
    view->afterUpgradeCardHolder = box(pair, "AfterUpgrade", {anchor::kRight, {}, kCardFaceSize});
    // The left card opens to the left and the right card to the right, away from each other.
    view->beforeUpgradeCardHolder->add<OpensTo>(&ShopSpellTile::subTipL);
    view->afterUpgradeCardHolder->add<OpensTo>(&ShopSpellTile::subTipR);
    picture(pair, "Icons/next", sized(64, 64), kGiltLight);

    const Ref<Object> answers =
        row(window.panel, "Answers", {anchor::kBottom, {0, 32}, {580, 52}}, 20)->object();
    const Ref<Button> cancel = button(answers, "CancelUpgrade", "cards.cancel", sized(200, 52));
    cancel->clicked.connect(view, &CardView::closeUpgradeWindow);
    cancel->clicked.connect(RunData::soundManager, &SoundManager::clickBack);
    const Ref<Button> accept = button(answers, "AcceptUpgrade", {}, sized(320, 52), ButtonKind::Main);
    accept->clicked.connect(view, &CardView::acceptCardUpgrade);
    // Kept for ModeDisplay, which writes the price into it.
    display.acceptCaption = accept->object()->getInChildren<Text>();
}

} // namespace

void buildCardViewerScene() {
    const Ref<Object> root = canvas(std::string(CardView::kObjectName), order::kOverlay);
    const Ref<CardView> view = root->add<CardView>();
    const Ref<Object> window = box(root, "CardWindow", filling());
    // Has to be set before the builders run, because they hang their parts on it.
    view->cardGridMasterObj = window;
    window->setActive(false);
    fadeInWhenShown(window);
    stackWhenShown(window, Overlay::Cards);
    backdrop(window, "Backdrops/hall");
    shade(window, "CardShade", 0.66f);

    const Ref<ModeDisplay> display = window->add<ModeDisplay>();
    display->view = view;
    buildList(*view, *display);
    buildHeader(view, *display);
    buildUpgradeWindow(view, *display);
}

} // namespace vell
