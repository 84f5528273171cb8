/*
 * Shows the player what the table is waiting for or doing. The cues are polled, not notified: the
 * two components and the conditions given to showWhile read the deck, the grid, the queue and the
 * turn manager through RunData, which must hold them by then. PhaseLine puts the state into words,
 * Spotlight enlarges a copy of the card being played, and beckonWhile makes a frame throb around a
 * widget while its condition holds.
 */
#include "scenes/fight/table_cues.h"

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/turn_mngr.h"
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "scenes/card_template.h"
#include "scenes/theme/widgets.h"
#include "tiles/deck.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/queue.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

using namespace theme;

bool isPlayersTurn() {
    // The prompt's holder stands for the turn, so it has to stay active even when there is nothing
    // left to ask; PhaseLine turns off only the text in it.
    return RunData::deck->chooseXCardsHolder->activeSelf();
}

// False also for a hand without cards: with one of three choices made and nothing left to place,
// the attack is ready.
bool hasPlacementLeft() {
    const Deck& deck = *RunData::deck;
    return deck.choicesMade < deck.maxChoices && Fill::countCards(RunData::fill->handSlots()) > 0;
}

/// Null between two plays.
Ref<Item> playingCard() {
    if (!RunData::queue->canRun) return nullptr;
    for (const Ref<SlotData> slot : RunData::fill->slots) {
        if (slot->itemInSlot && slot->itemInSlot->execSkill->isPlaying()) return slot->itemInSlot;
    }
    return nullptr;
}

class PhaseLine : public Component {
public:
    void onLateUpdate() override {
        RunData::deck->chooseXCardsTxt->setEnabled(hasPlacementLeft());
        const TurnMngr& turns = *RunData::turnMngr;
        if (isPlayersTurn()) {
            say(hasPlacementLeft() ? "" : ready_);
        } else if (turns.combatEnd || !turns.enemyMngr->checkEnemiesAlive()) {
            say("");
        } else if (RunData::queue->canRun) {
            followSweep();
        } else if (turns.turnGO->activeSelf()) {
            say(turns.turnText->text);
        } else if (std::exchange(isSweeping_, false)) {
            // The flag is cleared as it is read, so this is written once after a sweep and then
            // left standing.
            say(countOf(turns.friendMngr->getAliveFriends()) > 1 ? alliesAct_ : "");
        }
    }

private:
    void say(std::string_view words) const { sibling<Text>()->text = words; }

    static std::string nameOf(const Item& card) {
        return card.confusedTimer > 0 ? "?" : translated(card.skill->ID, langugeType::CARDTITLE);
    }

    /// What is said of one card stays until the sweep reaches the next.
    void followSweep() {
        if (!std::exchange(isSweeping_, true)) {
            say("");
            spent_.clear();
        }
        const Ref<Item> playing = playingCard();
        // named_ turns null between two plays, so a card that plays twice with a gap between is
        // named twice.
        if (std::exchange(named_, playing) != playing && playing) say(nameOf(*playing));

        for (const Ref<SlotData> slot : RunData::fill->slots) {
            const Ref<Item> card = slot->itemInSlot;
            // A card on its last play may have none left while it still runs. It is noted in
            // silence, and spent_ then keeps it from being reported once it stops. Only a card
            // found spent without playing was passed over.
            if (!card || card->execSkill->hasPlayLeft() || contains(spent_, card)) continue;
            spent_.push_back(card);
            if (!card->execSkill->isPlaying()) tellWhyPassedOver(*card);
        }
    }

    void tellWhyPassedOver(const Item& card) const {
        // The pattern is translated text, unknown to the compiler, hence fmt::runtime; fmt throws
        // if it asks for more than the one argument.
        say(fmt::format(fmt::runtime(uiText(card.isLocked() ? "table.locked" : "table.unpaid")),
                        nameOf(card)));
    }

    const std::string ready_ = uiText("table.ready");
    const std::string alliesAct_ = uiText("table.alliesAct");
    bool isSweeping_ = false;
    Ref<Item> named_;
    /// The cards that have used their last play in this sweep.
    std::vector<Ref<Item>> spent_;
};

// The copy fades within a quarter of a second once no card plays, but holds while a running queue
// is paused.
class Spotlight : public Component {
public:
    explicit Spotlight(Ref<Object> copy) : copy_(copy), veil_(copy->add<CanvasGroup>()) {
        veil_->alpha = 0;
        picture(copy, "UI/glow", filling(Insets::all(-44)), kGiltLight.withAlpha(0.8f))->blend =
            Blend::Additive;
        face_ = picture(copy, "", filling());
        picture(copy, "UI/beacon", filling(Insets::all(-10)), kGiltLight);
    }

    void onLateUpdate() override {
        const Ref<Item> card = playingCard();
        // After a null even the same card counts as new, so its second play rises afresh.
        if (std::exchange(held_, card) != card && card) {
            face_->sprite = card->imageHolder->sprite;
            rise_ = 0;
        }
        if (card) {
            copy_->setPosition(card->object()->position());
            veil_->alpha = 1;
            // Reaches 1 after 0.18 seconds; where the overshoot gives 1, the scale is 1.18.
            rise_ += deltaTime() / kRiseTime;
            copy_->setLocalScale(1 + kGrowth * ease::overshoot(rise_));
        } else if (!RunData::queue->queuePaused || !RunData::queue->canRun) {
            // Its hits have landed.
            veil_->alpha = std::max(veil_->alpha - deltaTime() / kFadeTime, 0.0f);
        }
    }

private:
    static constexpr float kGrowth = 0.18f;
    static constexpr float kRiseTime = 0.18f;
    static constexpr float kFadeTime = 0.25f;

    Ref<Object> copy_;
    Ref<CanvasGroup> veil_;
    Ref<Image> face_;
    Ref<Item> held_;
    float rise_ = 0;
};

} // namespace

bool isCardToBePlaced() {
    return isPlayersTurn() && hasPlacementLeft();
}

// Never true together with isCardToBePlaced; outside the player's turn both are false.
bool isReadyToAttack() {
    return isPlayersTurn() && !hasPlacementLeft();
}

void beckonWhile(Ref<Object> widget, std::function<bool()> condition) {
    const Ref<Image> frame = picture(widget, "UI/beacon", filling(Insets::all(-11)), kGiltLight);
    const auto throb = [frame](float t) { frame->color.a = 0.3f + 0.6f * ease::pulse(t); };
    frame->object()->add<Animator>()->addState(
        {.name = "Throb", .duration = 1.6f, .pose = throb, .loop = true});
    showWhile(frame->object(), std::move(condition));
}

void tellPhase(Ref<Text> line) {
    line->object()->add<PhaseLine>();
}

void addSpotlight(Ref<Object> layer) {
    const Ref<Object> copy = box(layer, "Spotlight", sized(kCardSize, kCardSize));
    copy->add<Spotlight>(copy);
}

} // namespace vell
