/*
 * Builds the title screen: services first, then the backdrop, the motes, the rising cards, the
 * name, the menu and the footer. The buttons call TitleScreen, while the cards belong to a
 * TitleScreenTileSpawn that gets them ready-made and hidden. The order of the builders is also the
 * order of drawing, from back to front, and the footer depends on it to cover the place where the
 * cards start.
 */
#include "run/title_screen.h"
#include "run/title_tiles.h"
#include "scenes/catalog.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/services/services.h"

namespace vell {
namespace {

using namespace theme;

// The whole stock of cards, made in advance and handed to the spawner switched off.
constexpr int kRisingCards = 20;

/// The cards rise like lanterns out of the forest, clear of the heroes on their cliff.
void buildRisingCards(Ref<Object> screen) {
    const Ref<Object> band = Object::create("RisingCards", screen);
    // From 210 units left of the centre to 30 short of the right edge. Both heights are -16, so
    // the band is a line just below the screen; on a canvas 1600 wide it is 800 + 210 - 30 = 980
    // long.
    band->setAnchors({anchor::kBottom, anchor::kBottomRight});
    band->setOffsets({-210, -16}, {-30, -16});
    band->add<CanvasGroup>()->alpha = 0.6f;
    const Ref<TitleScreenTileSpawn> spawner = band->add<TitleScreenTileSpawn>();
    for (int index = 0; index < kRisingCards; ++index) {
        const Ref<Object> card = box(band, "RisingCard", sized(36, 36));
        card->setActive(false);
        // Tilts of -14, -7, 0, 7 and 14 degrees, repeating every five cards: card 0 and card 5
        // both get (0 - 2) * 7 = -14.
        card->setLocalRotation(fromEuler({0, 0, static_cast<float>(index % 5 - 2) * 7}));
        // Added before the card's picture so that the glow stays behind it.
        light(card, "UI/glow", sized(130, 130), kGilt.withAlpha(0.5f));
        // `emplace_back` returns the new entry, so the tile that gets its picture below is the one
        // the spawner holds.
        const Ref<TitlePageTile> tile = spawner->floatingTiles.emplace_back(card->add<TitlePageTile>());
        tile->tileImg = picture(card, "", filling());
    }
}

/// Letter by letter, to set it wider than running text. It is the same in every language.
void setName(Ref<Object> crest, float height, Color tint) {
    const Ref<Object> letters =
        row(crest, "Letters", {anchor::kCenter, {0, height}, {620, 200}}, 14)->object();
    for (const char letter : std::string_view("VELL")) {
        const Ref<Text> text = label(letters, Type::Title, {}, {});
        text->text = letter;
        text->fontSize = 156;
        text->minFontSize = 0;
        text->wrap = false;
        text->color = tint;
        text->outline = {3, Color::hex(0x2a1408)};
        // Measured last, since the width depends on the letter, the font size and the wrapping set
        // above. Each box is as wide as its own letter, rounded up, so the row's gap of 14 alone
        // sets the spacing.
        text->object()->setSize({std::ceil(text->preferredSize().x), 200});
    }
}

void buildName(Ref<Object> screen) {
    const Ref<Object> crest = box(screen, "Name", {anchor::kCenter, {0, 196}, {620, 260}});
    enterGently(crest, 0.1f, 1.4f, {0, -14});
    light(crest, "UI/glow", sized(860, 420), Color::hex(0xb060d0, 0.3f));
    spin(light(crest, "Title/sigil", sized(300, 300), kGiltLight.withAlpha(0.2f))->object(), 120);

    // The name is set twice: first a dark, half-clear copy, then the white one 6 units higher,
    // which leaves the first showing below it as a shadow. Swapped, the shadow would lie on top.
    setName(crest, 6, kOutline.withAlpha(0.6f));
    setName(crest, 12, colors::kWhite);
    picture(crest, "Title/flourish", {anchor::kCenter, {0, -72}, {520, 36}});
    const Ref<Text> motto =
        label(crest, Type::Heading, "title.motto", {anchor::kCenter, {0, -110}, {520, 32}});
    motto->fontSize = 21;
}

void buildMenu(Ref<Object> screen, Ref<TitleScreen> title) {
    const Ref<Object> menu = column(screen, "Menu", {anchor::kCenter, {0, -150}, {280, 220}}, 12)->object();
    // Overlaps the name's entrance: the menu moves from 0.4 to 1.2 seconds, the name from 0.1 to
    // 1.5.
    enterGently(menu, 0.4f, 0.8f, {0, -18});
    const Ref<Button> start = button(menu, "StartGame", "title.start", sized(272, 66), ButtonKind::Main);
    start->object()->getInChildren<Text>()->fontSize = 28;
    start->clicked.connect(title, &TitleScreen::startGame);
    button(menu, "TitleSettings", "settings.title", sized(224, 50))
        ->clicked.connect(title, &TitleScreen::openSettings);
    button(menu, "QuitGame", "title.quit", sized(224, 50))->clicked.connect(title, &TitleScreen::quitGame);
}

void buildFooter(Ref<Object> screen, Ref<TitleScreen> title) {
    // The cards come out of this darkness, and so never cross the credits.
    const Ref<Image> ground = picture(screen, "Title/ground", {});
    ground->fit = Image::Fit::Stretch;
    ground->object()->setAnchors({anchor::kBottomLeft, anchor::kBottomRight});
    // Spans the full width and rises 84 units from the bottom edge.
    ground->object()->setOffsets({}, {0, 84});

    // The width of 372 is just enough for both buttons, 180 each, and the gap of 12 between them.
    addLinkButtons(
        screen, {anchor::kBottomRight, {-16, 44}, {372, 46}}, [title] { title->openChatInviteLink(); },
        [title] { title->openStorePage(); });
    const Ref<Text> credits =
        label(screen, Type::Note, "title.credits", {anchor::kBottom, {0, 8}, {1060, 24}});
    const Ref<Text> version =
        label(screen, Type::Note, {}, {anchor::kBottomRight, {-16, 8}, {90, 24}}, anchor::kRight);
    // The two literals are joined at compile time, so the macro must expand to a string literal.
    version->text = "v" VELL_VERSION;
    for (const Ref<Text> note : {credits, version}) {
        note->color = Color::hex(0xa39cb8);
        note->outline = {1.5f, kOutline};
    }
}

} // namespace

void buildTitleScene(languageSetting language) {
    // Comes first so that sound, texts and cursor are there before the title's own parts are
    // built.
    buildPersistentServices(language);
    const Ref<Object> screen = canvas("TitleCanvas", order::kScene);
    const Ref<TitleScreen> title = screen->add<TitleScreen>();
    title->titleMusic = resources().sound("Music/title");

    backdrop(screen, "Backdrops/title");
    addMotes(screen, kGiltLight, {1680, 380}, {0, -170});
    buildRisingCards(screen);
    buildName(screen);
    buildMenu(screen, title);
    buildFooter(screen, title);
}

} // namespace vell
