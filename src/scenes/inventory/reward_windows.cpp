/*
 * Builds the screens that follow a won fight on one canvas: a backdrop, the victory window, the
 * level-up announcement, the reward list and the reward window. The windows start hidden, and
 * their objects, row prefabs, icons and sounds are put in the fields of PlayerInventory, whose
 * methods the buttons call. The reward list is the one that needs care from frame to frame, which
 * RewardListLook gives it by reading the inventory's state and the height of the rows.
 */
#include "scenes/inventory/reward_windows.h"

#include "run/map_reward_creator.h"
#include "run/player_inventory.h"
#include "scenes/inventory/reward_panels.h"
#include "scenes/theme/celebration.h"

#include <initializer_list>

namespace vell {
namespace {

using namespace theme;

constexpr Vec2 kVictoryRowSize{380, 42};
constexpr Vec2 kRewardRowSize{440, 56};
constexpr float kSecondsBetweenRows = 0.12f;
/// Of the reward list's panel, above and below its rows.
constexpr float kListHeader = kDialogHeader + 40;
constexpr float kListFooter = 28;

/// Keeps the reward list's panel around its rows, and says whether the player may go on.
class RewardListLook : public Component {
public:
    // Runs late in the frame and reads the rows' height as it then stands. Three rows of 56 with
    // gaps of 6 come to 180, so the panel becomes kListHeader + 180 + 28 high, while its width is
    // kept. As long as something must be claimed, the continue button is disabled and the first
    // hint replaces the second.
    void onLateUpdate() override {
        const bool mustClaim = inventory->mustClaimRewards();
        collectAll->interactable = !mustClaim;
        claimHint->setActive(mustClaim);
        doneHint->setActive(!mustClaim);
        const Vec2 size{object()->size().x,
                        kListHeader + inventory->rewardListTransform->size().y + kListFooter};
        // Skips the call when nothing has changed, as this runs each frame.
        if (size != object()->size()) object()->setSize(size);
    }

    Ref<PlayerInventory> inventory;
    Ref<Button> collectAll;
    Ref<Object> claimHint;
    Ref<Object> doneHint;
};

// The sprites come back in the order of the names, so a name's position in the list is its index
// in the vector. The lists for victory rows and reward rows are ordered differently and cannot
// stand in for one another.
std::vector<const Sprite*> icons(std::initializer_list<std::string_view> names) {
    std::vector<const Sprite*> sprites;
    for (const std::string_view name : names)
        sprites.push_back(resources().sprite(fmt::format("Icons/{}", name)));
    return sprites;
}

// The text starts 54 after the icon's left edge. The icon is 38 wide, which leaves a gap of 16
// between them.
void iconAndText(Ref<Object> row, float inset, Type type) {
    picture(row, "", {anchor::kLeft, {inset, 0}, {38, 38}})->object()->name = "Icon";
    const Ref<Text> text = label(row, type, {}, filling({inset + 54, 0, 12, 0}), anchor::kLeft);
    text->fontSize = 22;
    text->wrap = false;
}

void buildVictoryRow(Ref<Object> row) {
    row->setSize(kVictoryRowSize);
    iconAndText(row, 16, Type::Number);
    // The delay comes from the row's place in its list, so the row must already have its parent
    // when it is built. The first row waits 0.12 * 2 = 0.24 seconds, the second 0.36.
    popInWhenShown(row, kSecondsBetweenRows * static_cast<float>(row->siblingIndex() + 2));
}

void buildRewardRow(Ref<Object> row) {
    row->setSize(kRewardRowSize);
    // The face is layered from back to front: the iron plate, the glow, then icon and text. The
    // glow's negative insets let it reach 2 beyond the plate on each side.
    const Ref<Object> face = buttonFace(blankButton(row, "Claim", filling()));
    picture(face, "UI/button_iron", filling());
    picture(face, "UI/slot_glow", filling(Insets::all(-2)), kGilt.withAlpha(0.6f));
    iconAndText(face, 18, Type::Heading);
}

// The victory window and the level-up announcement share this button and its handler, so
// clickVictoryNext has to cope with a click from either.
void nextButton(Ref<Object> stack, std::string name, Ref<PlayerInventory> inventory) {
    button(stack, std::move(name), "victory.next", {.size = kNextButtonSize}, ButtonKind::Main)
        ->clicked.connect(inventory, &PlayerInventory::clickVictoryNext);
}

/// Large letters in a blaze of light.
Ref<Text> headline(Ref<Object> stack, const Caption& caption, float fontSize, float reach) {
    const Ref<Object> area = box(stack, "Headline", sized(640, fontSize * 1.3f));
    rays(area, {}, reach);
    sparkles(area, {}, reach * 1.4f);
    const Ref<Text> text = label(area, Type::Title, caption, filling(Insets::all(-12)));
    text->fontSize = fontSize;
    text->outline.width = 3;
    popInWhenShown(area);
    return text;
}

Ref<Object> hiddenWindow(Ref<Object> root, std::string name, float darkness) {
    const Ref<Object> window = shade(root, std::move(name), darkness)->object();
    window->setActive(false);
    return window;
}

void buildVictoryWindow(Ref<Object> root, Ref<PlayerInventory> inventory) {
    inventory->victoryWindow = hiddenWindow(root, "VictoryWindow", 0.1f);
    fadeInWhenShown(inventory->victoryWindow);
    const Ref<Object> stack = centeredStack(inventory->victoryWindow);
    headline(stack, "victory.title", 76, 330);

    // The ribbon call returns its text, so the parent is taken to get the whole banner. Hiding the
    // text alone would leave an empty ribbon.
    inventory->lvUpText = ribbon(stack, "victory.levelUp", sized(320, 56))->object()->parent();
    inventory->lvUpText->name = "LevelUpBanner";
    popInWhenShown(inventory->lvUpText, 0.5f);

    // The height starts at 0 and grows with the rows through fitHeight. The width is 380 + 60 =
    // 440, and the padding of 22 on both sides leaves 396, enough for a row of 380.
    const Ref<Object> list = panel(stack, "Spoils", sized(kVictoryRowSize.x + 60, 0))->object();
    const Ref<LineLayout> layout = list->add<LineLayout>(LineLayout::Direction::Column, 4);
    layout->padding = Insets::all(22);
    layout->fitHeight = true;
    inventory->listOfVictoryObjsTransform = list;
    nextButton(stack, "VictoryNext", inventory);

    inventory->victoryIntroMusic = resources().sound("Music/victory");
    inventory->victoryObjPrefab = resources().definePrefab("VictoryRow", buildVictoryRow);
    inventory->victoryItemImgs =
        icons({"gold", "experience", "cards", "chest", "artifact", "monster", "recruit"});
}

void buildLevelUpAnnouncement(Ref<Object> root, Ref<PlayerInventory> inventory) {
    inventory->levelUpWindow = hiddenWindow(root, "LevelUpAnnouncement", 0.7f);
    const Ref<Object> stack = centeredStack(inventory->levelUpWindow);
    label(stack, Type::Title, "victory.reachedLevel", sized(640, 48));
    inventory->lvUpPlayersLv = headline(stack, {}, 150, 380);
    label(stack, Type::Number, "victory.levelUpGifts", sized(720, 56))->fontSize = 22;
    nextButton(stack, "LevelUpNext", inventory);
    inventory->playerLvUpSfx = resources().sound("Interface/level_up");
}

void buildRewardList(Ref<Object> root, Ref<PlayerInventory> inventory) {
    inventory->rewardListWindow = hiddenWindow(root, "RewardList", 0.6f);
    const Ref<Object> stack = centeredStack(inventory->rewardListWindow);
    const Ref<Object> frame =
        titledPanel(stack, "RewardListPanel", "reward.title", {520, kListHeader + kListFooter});

    // The rows hang from the top and grow downwards from a height of 0. RewardListLook reads that
    // height, so without fitHeight the panel would not grow with them.
    const Ref<LineLayout> rows =
        column(frame, "RewardRows", {anchor::kTop, {0, -kListHeader}, {kRewardRowSize.x, 0}}, 6);
    rows->fitHeight = true;
    inventory->rewardListTransform = rows->object();
    inventory->rewardBtnPrefab = resources().definePrefab("RewardRow", buildRewardRow);
    inventory->rewardBtnImgs =
        icons({"cards", "chest", "artifact", "upgrade", "recruit", "monster", "star", "gold", "experience"});

    const Ref<RewardListLook> look = frame->add<RewardListLook>();
    // Both hints use this one place, as they are never shown together. They are 30 high and fit in
    // the 40 that kListHeader adds below the dialog's header.
    const Place hint{anchor::kTop, {0, -kDialogHeader}, {kRewardRowSize.x, 30}};
    look->inventory = inventory;
    look->claimHint = label(frame, Type::Body, "reward.claimEach", hint)->object();
    look->doneHint = label(frame, Type::Body, "reward.nothingToClaim", hint)->object();
    look->collectAll =
        button(stack, "CollectAll", "reward.continue", {.size = kNextButtonSize}, ButtonKind::Main);
    look->collectAll->clicked.connect(inventory, &PlayerInventory::closeAndCollectAll);
    inventory->collectAllRewardBtn = look->collectAll->object();
}

} // namespace

// The backdrop is made first so that the windows are drawn over it, and the reward window last so
// that it lies above the reward list.
void buildRewardWindows(Ref<PlayerInventory> inventory) {
    const Ref<Object> root = canvas("RewardWindows", order::kRewards);
    inventory->bkDrop = hiddenWindow(root, "RewardBackdrop", 0.3f);
    fadeInWhenShown(inventory->bkDrop);
    buildVictoryWindow(root, inventory);
    buildLevelUpAnnouncement(root, inventory);
    buildRewardList(root, inventory);
    inventory->rewardWindow = buildRewardPanels(root);
}

} // namespace vell
