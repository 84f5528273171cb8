/*
 * Builds the reward window: one shaded backdrop with a centred column of panels, one for each kind
 * of reward, and a continue button beneath them. The panels are built inactive, and their objects
 * are stored in the fields of MapRewardCreator, through which they can be shown later. Two small
 * components here follow that state from frame to frame: OfferCaption writes out the artifacts on
 * offer, and ChoicePanelFit narrows the card panel after a choice. The footer has to be built
 * last, since its place in the column is the order of creation.
 */
#include "scenes/inventory/reward_panels.h"

#include "run/artifact.h"
#include "run/artifact_holder.h"
#include "run/map_reward_creator.h"
#include "scenes/inventory/artifact_widgets.h"
#include "scenes/inventory/gear_widgets.h"
#include "scenes/theme/card_face.h"
#include "scenes/theme/celebration.h"
#include "scenes/theme/recruit_card.h"
#include "scenes/theme/stat_allocator.h"
#include "tiles/item.h"
#include "tiles/show_tool_tip.h"

#include <array>
#include <optional>
#include <utility>

namespace vell {
namespace {

using namespace theme;

constexpr int kCardsOffered = 3;
constexpr int kArtifactsOffered = 3;
constexpr float kOfferWidth = 232;
constexpr float kOfferGap = 24;
constexpr Place kTitlePlace{anchor::kTop, {0, 24}, {400, 56}};
constexpr Vec2 kCardPanelSize{520, 440};
constexpr Vec2 kCardChoicePanelSize{820, 446};
/// A footnote spans its panel but for this much.
constexpr float kFootnoteMargin = 48;
/// Where a card lies in a panel.
constexpr Vec2 kUnderRibbon{0, -kDialogHeader - 4};

/// An interface label whose text has a place for a number.
std::string numbered(std::string_view name, int number) {
    // The text is looked up while the program runs, so its placeholder cannot be checked at
    // compile time and needs fmt::runtime. A malformed placeholder in the text makes fmt throw
    // here.
    return fmt::format(fmt::runtime(uiText(name)), number);
}

/// Spells out under each holder of a choice what it offers, so that the offers can be compared at a glance.
/// A given artifact is no choice, and the picker describes that itself.
class OfferCaption : public Component {
public:
    // Polls the holder and does its work just when the offer changes. Going back to no offer hides
    // the frame and turns the holder's own tooltip on again. The prompt is shared by the holders
    // of the picker, so the last caption to change decides whether it shows.
    void onLateUpdate() override {
        const Artifact* offer = holder->sibling<Button>()->interactable ? holder->heldArtifact : nullptr;
        // The exchange stores the new offer and returns the old one in a single step, so shown_ is
        // up to date even on the early return. The pointer is compared, not the artifact's
        // contents.
        if (std::exchange(shown_, offer) == offer) return;
        frame->setActive(offer != nullptr);
        prompt->setActive(offer != nullptr);
        // It would say the same, on top of the other offers.
        holder->sibling<ShowToolTip>()->setEnabled(!offer);
        if (!offer) return;
        title->text = translated(offer->localizationID, langugeType::ARTIFACTTITLE);
        description->text = translated(offer->localizationID, langugeType::ARTIFACTDESC);
    }

    Ref<ArtifactHolder> holder;
    Ref<Object> frame;
    Ref<Object> prompt;
    Ref<Text> title;
    Ref<Text> description;

private:
    const Artifact* shown_ = nullptr;
};

/// Once a card is chosen the other two are gone, and the panel closes in around the one that is left.
class ChoicePanelFit : public Component {
public:
    // Resizes the panel when the choice is made or reset, and the footnote with it, since that got
    // its width when it was built. With the choice open the panel is 820 wide and the footnote 820
    // - 48 = 772; once a card is chosen they are 520 and 472. The height stays the same.
    void onLateUpdate() override {
        const bool chosen = window->choiceOfCardsChosen;
        if (std::exchange(chosen_, chosen) == chosen) return;
        const float width = chosen ? kCardPanelSize.x : kCardChoicePanelSize.x;
        object()->setSize({width, kCardChoicePanelSize.y});
        footnote->setSize({width - kFootnoteMargin, footnote->size().y});
    }

    Ref<MapRewardCreator> window;
    Ref<Object> footnote;

private:
    // Empty until the first update. An empty optional equals neither true nor false, so the first
    // update sets the sizes even if no card has been chosen yet.
    std::optional<bool> chosen_;
};

// The panels share one column, and starting them inactive keeps them from showing, and from taking
// room there, until their reward comes up.
Ref<Object> hiddenPanel(Ref<Object> stack, std::string name, const Caption& title, Vec2 size) {
    const Ref<Object> panel = titledPanel(stack, std::move(name), title, size);
    panel->setActive(false);
    return panel;
}

// Takes its width from the panel's size at this moment. A panel that is resized later has to
// resize its footnote too, as ChoicePanelFit does.
Ref<Text> footnote(Ref<Object> panel, const Caption& caption) {
    return label(panel, Type::Body, caption,
                 {anchor::kBottom, {0, 16}, {panel->size().x - kFootnoteMargin, 52}});
}

/// Lights the panel from behind its contents, without spilling over its frame.
void spotlight(Ref<Object> panel, Vec2 offset, float radius) {
    const Ref<Object> light = box(panel, "Spotlight", filling(Insets::all(6)));
    light->add<Clip>();
    // The ribbon already exists by now, and later children are drawn over earlier ones, so the
    // light has to move to the front of the list to end up behind it.
    light->setSiblingIndex(0);
    rays(light, offset, radius);
    sparkles(light, offset, radius);
}

void buildStatPanel(Ref<Object> stack, MapRewardCreator& window) {
    struct Tip {
        const char* icon;
        const char* effect;
    };
    // The order here is the order in which the tips are appended to statToolTips: strength,
    // agility, intelligence, wisdom. Reordering them changes which index stands for which
    // attribute.
    constexpr std::array kTips{Tip{"Icons/strength", "stats.Strength"}, Tip{"Icons/agility", "stats.Agility"},
                               Tip{"Icons/intelligence", "stats.Intelligence"},
                               Tip{"Icons/wisdom", "stats.Wisdom"}};

    const Ref<Object> panel = hiddenPanel(stack, "StatPanel", "reward.statTitle", {520, 350});
    spotlight(panel, {0, 50}, 170);
    for (const auto& [icon, effect] : kTips) {
        // The four tips fill the same area, icon upon icon and footnote upon footnote, so they are
        // readable just one at a time.
        const Ref<Object> tip = box(panel, "AttributeTip", filling());
        picture(tip, icon, {anchor::kCenter, {0, 50}, {120, 120}});
        footnote(tip, effect);
        window.statToolTips.push_back(tip);
    }
    window.plusRandStat = label(panel, Type::Title, {}, {anchor::kBottom, {0, 76}, {480, 48}});
    window.plusRandStat->fontSize = 28;
    window.randomStatRwrd = panel;
}

void buildCardPanel(Ref<Object> stack, MapRewardCreator& window) {
    const Ref<Object> panel = hiddenPanel(stack, "CardPanel", "reward.cardTitle", kCardPanelSize);
    spotlight(panel, {0, 12}, 280);
    footnote(panel, "reward.cardAdded");
    addCardFace(panel, "GivenCard")->object()->place(anchor::kTop, kUnderRibbon, kCardFaceSize);
    window.giveCardRwrd = panel;
}

// Takes the window as a Ref, where the other panel builders take a plain reference, because the
// lambda, the fit component and the button's connection keep using it after this call has
// returned.
void buildCardChoicePanel(Ref<Object> stack, Ref<MapRewardCreator> window) {
    const Ref<Object> panel =
        hiddenPanel(stack, "CardChoicePanel", "reward.choiceTitle", kCardChoicePanelSize);
    spotlight(panel, {0, 12}, 300);
    const auto isChosen = [window] { return window->choiceOfCardsChosen; };
    const Ref<Object> added = footnote(panel, "reward.cardAdded")->object();
    showWhile(added, isChosen);
    const Ref<ChoicePanelFit> fit = panel->add<ChoicePanelFit>();
    fit->window = window;
    fit->footnote = added;
    // Once there is nothing left to choose, this title covers the first.
    showWhile(ribbon(panel, "reward.cardTitle", kTitlePlace)->object()->parent(), isChosen);

    // The offset is -(16 + 56) = -72, which hangs the button 16 below the panel, in the strip that
    // the footer takes up in the column. As a child of the panel it still appears and disappears
    // with it.
    const Ref<Button> skip =
        button(panel, "SkipCards", {},
               {anchor::kBottom, {0, -kNextButtonGap - kNextButtonSize.y}, {340, kNextButtonSize.y}});
    // The amount comes from the constant in MapRewardCreator, so the label follows if that
    // constant is changed.
    skip->object()->getInChildren<Text>()->text =
        numbered("reward.goldInstead", MapRewardCreator::kGoldForCards);
    skip->clicked.connect(window, &MapRewardCreator::SkipCardsAndGetGold);
    window->skipCardsGetGold = skip->object();

    const Ref<Object> faces =
        row(panel, "Cards", {anchor::kTop, kUnderRibbon, {0, kCardFaceSize.y}}, kOfferGap)->object();
    for (int index = 0; index < kCardsOffered; ++index) {
        const Ref<ShopSpellTile> face = addCardFace(faces, fmt::format("CardChoice{}", index));
        // The delays are 0.1, 0.2 and 0.3, so the cards spring up one after another from the first
        // to the last.
        popInWhenShown(face->object(), 0.1f * static_cast<float>(index + 1));
        window->choosableSpellTiles.push_back(face);
    }
    window->giveCardChoicesWindow = panel;
}

void buildGearPanel(Ref<Object> stack, MapRewardCreator& window) {
    const Ref<Object> panel = hiddenPanel(stack, "GearPanel", "reward.gearTitle", {520, 330});
    spotlight(panel, {0, 16}, 190);
    gearSlot(panel, "RewardGear", gearType::Any, anchor::kCenter, {0, 16})->object()->setLocalScale(1.7f);
    footnote(panel, "reward.gearHint");
    window.giveGearRwrd = panel;
}

// Hangs a caption under one holder of the picker. The offset of -(164 + 14) = -178 leaves a gap of
// 14 between the holder and the top of the frame.
void captionOffer(Ref<ArtifactHolder> holder, Ref<Object> prompt) {
    constexpr float kHeight = 164;
    const Ref<OfferCaption> caption = holder->object()->add<OfferCaption>();
    caption->holder = holder;
    caption->prompt = prompt;
    caption->frame = panel(holder->object(), "Offer",
                           {anchor::kBottom, {0, -kHeight - 14}, {kOfferWidth, kHeight}}, "UI/well")
                         ->object();
    // This has to match the caption's starting state. OfferCaption begins with no offer shown and
    // changes nothing until one arrives, so a frame left active would stay visible and empty.
    caption->frame->setActive(false);
    caption->title =
        label(caption->frame, Type::Heading, {}, {anchor::kTop, {0, -8}, {kOfferWidth - 16, 34}});
    caption->title->fontSize = 20;
    caption->title->wrap = false;
    // The inset of 46 at the top keeps the description clear of the title, which starts at 8 and
    // is 34 high, so ends at 42.
    caption->description = label(caption->frame, Type::Body, {}, filling({14, 8, 14, 46}), anchor::kTop);
}

void buildArtifactPanel(Ref<Object> stack, MapRewardCreator& window) {
    const Ref<Object> panel = hiddenPanel(stack, "ArtifactPanel", "reward.artifactTitle", {820, 410});
    spotlight(panel, {0, 49}, 220);
    window.artifactChoice =
        artifactPicker(panel, "ArtifactChoice", filling({140, 24, 140, kDialogHeader}), kArtifactsOffered);
    window.artifactChoice->artifactTitle->fontSize = 28;
    window.artifactChoice->artifactDesc->fontSize = 22;
    window.artifactChoice->artifactDesc->alignment = anchor::kCenter;
    // The captions are wider than the slots they hang from, so the slots are spread to fit them.
    // Slot width plus spacing comes to 232 + 24 = 256 from one slot to the next, and the three
    // captions span 3 * 232 + 2 * 24 = 744 of the panel's 820.
    panel->getInChildren<LineLayout>()->spacing = kOfferWidth + kOfferGap - kArtifactSlotSize.x;

    const Ref<Object> prompt =
        label(panel, Type::Body, "reward.chooseArtifact", {anchor::kTop, {0, -52}, {700, 36}})->object();
    prompt->setActive(false);
    // The captions go on after the picker has made its holders, and they all get the same prompt.
    for (const Ref<ArtifactHolder> holder : window.artifactChoice->choiceOfArtifacts)
        captionOffer(holder, prompt);
    window.artifactRewardWindow = panel;
}

void buildMonsterPanel(Ref<Object> stack, MapRewardCreator& window) {
    const Ref<Object> panel = hiddenPanel(stack, "MonsterPanel", "reward.monsterTitle", {520, 440});
    spotlight(panel, {0, 12}, 280);
    footnote(panel, "reward.monsterJoins");
    window.enemyRecruitHolder = addRecruitCard(panel, "JoiningMonster");
    window.enemyRecruitHolder->object()->place(anchor::kTop, kUnderRibbon, kRecruitCardSize);
    window.enemyRecruitWindow = panel;
}

void buildLevelUpPanel(Ref<Object> stack, MapRewardCreator& window) {
    window.LvUpWindow = hiddenPanel(stack, "LevelUpPanel", "reward.levelUpTitle", {520, 380});
    addStatAllocator(window.LvUpWindow, {anchor::kTop, kUnderRibbon, kStatAllocatorSize});
}

// Takes `top` as a distance downwards and negates it, because offsets grow upwards. The two lines
// of the ally panel start at 0 and 48 and are 36 high, so they end at 84, the height of their box.
void gainLine(Ref<Object> parent, float top, std::string_view icon, Color tint, std::string_view name,
              int number) {
    picture(parent, icon, {anchor::kTopLeft, {0, -top}, {36, 36}}, tint);
    const Ref<Text> text =
        label(parent, Type::Body, {}, {anchor::kTopLeft, {48, -top}, {290, 36}}, anchor::kLeft);
    text->fontSize = 20;
    text->text = numbered(name, number);
}

void buildAllyPanel(Ref<Object> stack, MapRewardCreator& window) {
    const Ref<Object> panel = hiddenPanel(stack, "AllyLevelUpPanel", "reward.allyTitle", {700, 400});
    // The light is centred on the card instead of the panel: 194 left of the middle of a panel 700
    // wide is 156 from its left edge.
    spotlight(panel, {-194, -8}, 240);
    window.allyLvUpHolder = addRecruitCard(panel, "LevelledAlly");
    window.allyLvUpHolder->object()->place(anchor::kTopLeft, kUnderRibbon + Vec2{40, 0}, kRecruitCardSize);

    const Ref<LineLayout> gains = column(panel, "Gains", filling({320, 32, 32, kDialogHeader}), 18);
    window.AllyLvUpTextLv = label(gains->object(), Type::Title, {}, sized(340, 48), anchor::kLeft);

    window.AllyStatsLvUp = box(gains->object(), "AllyStats", sized(340, 84));
    gainLine(window.AllyStatsLvUp, 0, "Icons/upgrade", kGood, "reward.allyPoints",
             MapRewardCreator::kAllyPointsPerLevel);
    gainLine(window.AllyStatsLvUp, 48, "Icons/health", kHealth, "reward.allyHeal",
             MapRewardCreator::kAllyHealPerLevel);
    window.AllyStatsLvUp->setActive(false);

    // The stats and the skill are separate blocks of the same column and both start hidden, so
    // either can be shown without the other below the level line.
    window.AllySkillLvUp = box(gains->object(), "AllySkill", sized(340, 80));
    const Ref<Object> skill = resources().prefab(Item::kCardTemplate)->instantiate(window.AllySkillLvUp);
    skill->name = "UpgradedSkill";
    // Passing the skill's own size keeps the size that came with the prefab, while its anchor and
    // offset are replaced.
    skill->place(anchor::kLeft, {}, skill->size());
    skill->get<Item>()->isMovable = false;
    skill->get<Item>()->enableUpgradeBorder();
    label(window.AllySkillLvUp, Type::Heading, "reward.allySkill", filling({98, 0, 0, 0}), anchor::kLeft);
    window.AllySkillLvUp->setActive(false);
    window.AllyLvUpWindow = panel;
}

void loadSounds(MapRewardCreator& window) {
    window.genericWhoosh = resources().sound("Interface/whoosh");
    window.getGearSfx = resources().sound("Interface/gear_found");
    window.findArtifact = resources().sound("Interface/artifact");
    window.getLevelUp = resources().sound("Interface/level_up");
    window.getGold = resources().sound("Interface/coins");
    window.monsterJoinSfx = resources().sound("Interface/join");
}

} // namespace

// The inset at the top leaves out the top bar and 16 more, so the column is centred in what
// remains rather than on the whole screen.
Ref<Object> centeredStack(Ref<Object> window) {
    return column(window, "Stack", filling({0, 0, 0, kTopBarHeight + 16}), kNextButtonGap)->object();
}

Ref<Object> titledPanel(Ref<Object> parent, std::string name, const Caption& title, Vec2 size) {
    const Ref<Object> frame = panel(parent, std::move(name), {.size = size})->object();
    ribbon(frame, title, kTitlePlace);
    popInWhenShown(frame);
    return frame;
}

// Adds the window component to the canvas and fills in its fields. The backdrop has to come before
// the column, and the column before the panels, as each is the parent of the next. The component
// sits on the canvas and not on the backdrop, so it stays active while the backdrop is hidden.
Ref<MapRewardCreator> buildRewardPanels(Ref<Object> canvas) {
    const Ref<MapRewardCreator> window = canvas->add<MapRewardCreator>();
    loadSounds(*window);
    window->rewardWindow = shade(canvas, "RewardWindow", 0.6f)->object();
    window->rewardWindow->setActive(false);

    const Ref<Object> stack = centeredStack(window->rewardWindow);
    buildStatPanel(stack, *window);
    buildCardPanel(stack, *window);
    buildCardChoicePanel(stack, window);
    buildGearPanel(stack, *window);
    buildArtifactPanel(stack, *window);
    buildMonsterPanel(stack, *window);
    buildLevelUpPanel(stack, *window);
    buildAllyPanel(stack, *window);

    // The button's room stays taken while it is hidden, so the panel above it does not jump.
    const Ref<Object> footer = box(stack, "Footer", {.size = kNextButtonSize});
    const Ref<Button> close = button(footer, "CloseReward", "reward.continue", filling(), ButtonKind::Main);
    close->clicked.connect(window, &MapRewardCreator::closeRewardWindow);
    // The field holds the button and not its footer, so hiding it leaves the footer's box in the
    // column.
    window->closeBtnCollectSingle = close->object();
    return window;
}

} // namespace vell
