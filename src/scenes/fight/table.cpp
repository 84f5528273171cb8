/*
 * Builds the fight's table: a canvas with the backpack, the grid and the hand, and the four
 * managers that work them. buildFightTable adds the managers first, because the helpers it calls
 * next write the widgets they make straight into the managers' fields. Clicks go directly to
 * methods of Queue and TileGenerator, while the beckoning frames and the phase line follow the
 * managers' state by themselves through table_cues.h.
 */
#include "scenes/fight/table.h"

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "scenes/fight/table_cues.h"
#include "scenes/fight/table_pieces.h"
#include "scenes/theme/explanation.h"
#include "scenes/theme/widgets.h"
#include "services/ui_behaviours.h"
#include "tiles/bezier_path.h"
#include "tiles/deck.h"
#include "tiles/fill.h"
#include "tiles/queue.h"
#include "tiles/throw_items.h"
#include "tiles/tile_generator.h"

namespace vell {
namespace {

using namespace theme;

/// Cards a second.
constexpr float kSweepSpeed = 2.5f;

constexpr float kSlotGap = 8;
constexpr float kFrame = 12;

// From left to right: the backpack, the grid, and the hand with its controls.
constexpr float kBackpackLeft = 24;
constexpr float kBackpackWidth = 168;
// From the board's left edge to the grid's middle, so a wider grid grows both ways. The backpack
// ends at 24 + 168 = 192, so a frame wider than 2 * (448 - 192) = 512 would run into it.
constexpr float kGridCenter = 448;
constexpr float kHandRight = 24;
constexpr float kHandWidth = 552;

/// What so many slots take up, side by side.
Vec2 spanOf(int columns, int rows) {
    // A row of n slots has n - 1 gaps, so one is taken off: three columns take 3 * kSlotSize + 16.
    return Vec2{Vec2i{columns, rows}} * (kSlotSize + kSlotGap) - kSlotGap;
}

// Shares its slot size and gap with spanOf, so a box of that span holds exactly so many slots.
Ref<GridLayout> addSlotLayout(Ref<Object> object) {
    return object->add<GridLayout>(Vec2{kSlotSize}, Vec2{kSlotGap});
}

SoundList sounds(std::initializer_list<std::string_view> paths) {
    SoundList list;
    for (const std::string_view path : paths) list.push_back(resources().sound(path));
    return list;
}

/// Covers the canvas below the stage, and returns a rectangle of the design's size in the middle of that.
Ref<Object> addBoard(Ref<Object> canvas) {
    constexpr float kOverhang = 24;
    const Ref<Object> board = panel(canvas, "Table", {}, "UI/strip")->object();
    board->setAnchors({anchor::kBottomLeft, anchor::kRight});
    // The top edge is tied to the middle of the canvas, not to its bottom, so a taller canvas
    // lengthens the table downwards only.
    board->setOffsets({-kOverhang, -kOverhang}, {kOverhang, kTableHeight - Canvas::kDesignSize.y / 2});
    // At the design's height the panel spans -24 to 300, with its middle at 138. Adding 12 brings
    // the board to 150, the middle of the visible 300; the last 2 lower it slightly.
    return box(board, "Board",
               {anchor::kCenter, {0, kOverhang / 2 - 2}, {Canvas::kDesignSize.x, kTableHeight}});
}

void addBackpack(Ref<Object> board, Fill& fill) {
    const Ref<Object> area =
        box(board, "BackpackArea", {anchor::kLeft, {kBackpackLeft, 0}, {kBackpackWidth, 280}});
    const Ref<Text> title =
        label(area, Type::Heading, "table.backpack", {anchor::kTop, {}, {kBackpackWidth, 28}});
    title->fontSize = 18;
    title->color = kIronLight;
    explain(title->object(), "table.backpackTip");

    fill.backpack = box(area, "BackPack", {anchor::kTop, {0, -32}, spanOf(2, 2)});
    const Ref<GridLayout> layout = addSlotLayout(fill.backpack);
    // Two fixed rows make further slots add columns: six slots stand in three. The backpack thus
    // does not grow down into the throw-away zone, which reaches 70 pixels up from the area's
    // bottom.
    layout->constraint = GridLayout::Constraint::FixedRowCount;
    layout->constraintCount = 2;
    layout->alignment = anchor::kTop;

    const Ref<Object> zone =
        panel(area, "ThrowAway", {anchor::kBottom, {0, 2}, {kBackpackWidth, 68}}, "UI/button_danger")
            ->object();
    picture(zone, "Icons/trash", {anchor::kLeft, {12, 2}, {42, 42}});
    label(zone, Type::Heading, "table.throwAway", filling({56, 8, 10, 4}))->fontSize = 18;
    zone->add<ThrowItems>();
}

void addGrid(Ref<Object> board, Fill& fill, Queue& queue) {
    const GridSettings& grid = fill.settings;
    // Insetting this by kFrame gives back the span of the largest grid. The room, the inventory
    // and the sliders share that inner rectangle and so line up.
    const Vec2 size = spanOf(grid._maxColumns, grid._maxRows) + 2 * kFrame;
    const Ref<Object> frame =
        panel(board, "Grid", {anchor::kLeft, {kGridCenter - size.x / 2, 0}, size})->object();
    const Place inside = filling(Insets::all(kFrame));

    // The room into which the grid can grow shows faintly.
    const Ref<Object> room = box(frame, "Room", inside);
    addSlotLayout(room);
    for (int cell = 0; cell < grid._maxColumns * grid._maxRows; ++cell) {
        picture(room, "UI/slot", {}, colors::kWhite.withAlpha(0.16f));
    }
    fill.inventory = box(frame, "Inv", inside);
    addSlotLayout(fill.inventory);
    queue.sliderHolder = box(frame, "Sliders", inside);
}

void addHand(Ref<Object> area, Fill& fill, Deck& deck) {
    // The prompt and the phase line share this place. They do not overprint each other, because
    // PhaseLine blanks its words in the player's turn while the prompt's text is enabled.
    const Place line{anchor::kTop, {0, -4}, {kHandWidth, 36}};
    deck.chooseXCardsHolder = box(area, "Prompt", line);
    deck.chooseXCardsTxt = label(deck.chooseXCardsHolder, Type::Heading, {}, filling());
    const Ref<Text> phase = label(box(area, "PhaseLine", line), Type::Heading, {}, filling());
    deck.chooseXCardsTxt->fontSize = phase->fontSize = 24;
    tellPhase(phase);

    const Ref<Object> tray =
        panel(area, "Hand", {anchor::kTop, {0, -46}, {kHandWidth, 116}}, "UI/well")->object();
    beckonWhile(tray, isCardToBePlaced);
    const Ref<LineLayout> slots = row(tray, "HandPanel", filling(Insets::all(kFrame)), 2 * kSlotGap);
    slots->squeeze = true;
    fill.handPanel = slots->object();

    const Ref<Image> blocker = panel(tray, "HandBlocker", filling(), "UI/well");
    blocker->color = colors::kWhite.withAlpha(0.65f);
    deck.deckBlocker = blocker->object();
    deck.deckBlocker->setActive(false);
}

// The caption is a text key from which the tip's key is made: "table.drawPile" gives
// "table.drawPileTip", so a new caption needs both texts.
Ref<Object> addPile(Ref<Object> controls, std::string name, std::string_view icon, const char* caption,
                    Vec2 side) {
    const Ref<Object> pile = box(controls, std::move(name), {side, {}, {104, 92}});
    picture(pile, icon, {anchor::kTop, {0, -2}, {62, 62}});
    label(pile, Type::Number, {}, {anchor::kRight, {0, -8}, {32, 28}})->fontSize = 24;
    label(pile, Type::Note, caption, {anchor::kBottom, {}, {104, 24}});
    explain(pile, fmt::format("{}Tip", caption));
    return pile;
}

// Returns the holder, not the button, since the animator and the SimpleUIButton sit there and the
// shrinking takes the button and its beacon along.
Ref<Object> addAttackButton(Ref<Object> controls, Ref<Queue> queue) {
    const Ref<Object> holder = box(controls, "RunQueue", {anchor::kCenter, {0, 4}, {184, 64}});
    const Ref<Button> attack = button(holder, "Attack", "table.attack", filling(), ButtonKind::Main);
    attack->object()->getInChildren<Text>()->fontSize = 28;
    beckonWhile(buttonFace(attack), isReadyToAttack);
    attack->clicked.connect(queue, &Queue::runQueue);

    const Ref<Animator> animator = holder->add<Animator>();
    const Ref<SimpleUIButton> press = holder->add<SimpleUIButton>();
    AnimationState leaving;
    leaving.name = "UIStartQueue";
    leaving.duration = 0.25f;
    // Plays the overshoot backwards. The event below waits for share 1, so the button is not taken
    // away before it has shrunk.
    leaving.pose = [holder](float t) { holder->setLocalScale(ease::overshoot(1 - t)); };
    leaving.events.push_back({1, [press] { press->deactivateAfterPlay(); }});
    animator->addState(std::move(leaving));
    return holder;
}

// From the middle of the 552 pixels, the attack button reaches to 92, undo and reroll lie between
// 103 and 157, and the piles begin at 172. Gaps of 11 and 15 are all there is to spare.
void addControls(Ref<Object> area, Deck& deck, Queue& queue, TileGenerator& piles) {
    const Ref<Object> controls = box(area, "Controls", {anchor::kBottom, {0, 6}, {kHandWidth, 96}});
    piles.drawPile = addPile(controls, "DrawPile", "Icons/draw_pile", "table.drawPile", anchor::kLeft);
    piles.discardPile =
        addPile(controls, "DiscardPile", "Icons/discard_pile", "table.discardPile", anchor::kRight);
    deck.runQueueBtn = addAttackButton(controls, &queue);

    const Ref<Button> undo =
        iconButton(controls, "Undo", "Icons/undo", {anchor::kCenter, {130, 4}, {54, 54}});
    undo->clicked.connect(Ref(&queue), &Queue::undoTilChoices);
    explain(undo->object(), "table.undoTip");
    deck.undoButton = undo->object();
    deck.undoButton->setActive(false);

    const Ref<Button> roll =
        iconButton(controls, "NewHand", "Icons/reroll", {anchor::kCenter, {-130, 4}, {54, 54}});
    roll->clicked.connect(Ref(&piles), &TileGenerator::choosableTiles);
    deck.rollBtn = roll->object();
}

} // namespace

Ref<Object> buildFightTable(Ref<Object> gameManager, Ref<Camera> camera) {
    Fill& fill = *gameManager->add<Fill>();
    // Has to be filled before addGrid, which sizes the frame by it.
    fill.settings = *resources().load<GridSettings>("Tuning/grid");
    fill.slot = fill.backpackSlot = slotTemplate();
    fill.gridSlot = gridSlotTemplate();

    Deck& deck = *gameManager->add<Deck>();

    Queue& queue = *gameManager->add<Queue>();
    queue.sliderPrefab = sweepTemplate();
    queue.speedMod = kSweepSpeed;
    queue.playQueue = resources().sound("Cards/undo");
    fill.startOrder = deck.startOrder = queue.startOrder = kGridStartOrder;

    TileGenerator& piles = *gameManager->add<TileGenerator>();
    piles.musicList = sounds({"Music/fight_1", "Music/fight_2"});
    piles.bossMusicList = sounds({"Music/boss"});
    piles.shuffleSfx = sounds({"Cards/deal"});
    piles.startOrder = kPilesStartOrder;

    const Ref<Object> root = Object::create("TableCanvas");
    root->add<Canvas>(kTableDrawOrder, camera)->fit();
    root->add<DropHints>();
    const Ref<Object> board = addBoard(root);
    addBackpack(board, fill);
    addGrid(board, fill, queue);
    const Ref<Object> handArea =
        box(board, "HandArea", {anchor::kRight, {-kHandRight, 0}, {kHandWidth, 280}});
    addHand(handArea, fill, deck);
    addControls(handArea, deck, queue, piles);

    // Made after the board, so that what lies on this layer, the spotlight included, is drawn over
    // the table.
    fill.dragLayer = box(root, "Tiles Sliders And UI", filling());
    addSpotlight(fill.dragLayer);
    piles.bezPath = box(fill.dragLayer, "Route", {})->add<BezierPath>();
    piles.bezPath->fx = sparkTemplate();
    return root;
}

} // namespace vell
