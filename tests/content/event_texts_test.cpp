/// An answer of an event names everything that the rules then take from the party, and offers no choice
/// that they withhold. The rules are played, not read: the player leaves as lightly as the windows allow.

#include "engine/core/enum_names.h"
#include "engine/text/markup.h"
#include "tiles/card_view.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "worldmap/cell_tag.h"
#include "worldmap/encounter_test.h"
#include "worldmap/event_creator.h"

#include <map>
#include <set>
#include <vector>

namespace vell::test {
namespace {

using enum eventType;

/// What an answer can cost the party.
enum class Loss { Card, Gear, Gold, Health, Ally };

/// The words by which an answer names a loss, and those by which it would leave it to the player. A loss is
/// named when one clause holds both its name and a word of taking, so that "gain a card" does not pass for
/// a card that is burnt.
struct Wording {
    std::map<Loss, std::vector<std::u32string_view>> names;
    std::vector<std::u32string_view> takings;
    /// Whole words in English; in Chinese 可 is what makes a line an offer.
    std::vector<std::u32string_view> offers;
};

const Wording& wordingOf(languageSetting language) {
    static const Wording english{
        {{Loss::Card, {U"card"}},
         {Loss::Gear, {U"gear"}},
         {Loss::Gold, {U"gold"}},
         {Loss::Health, {U"health"}},
         {Loss::Ally, {U"ally", U"allies"}}},
        {U"lose", U"loses", U"lost", U"burn", U"burnt", U"give up", U"pay", U"spend", U"leave", U"leaves",
         U"halved", U"destroyed"},
        {U"may", U"can", U"optional", U"optionally", U"if you wish", U"if you like"}};
    static const Wording chinese{{{Loss::Card, {U"牌"}},
                                  {Loss::Gear, {U"装备"}},
                                  {Loss::Gold, {U"金币"}},
                                  {Loss::Health, {U"生命"}},
                                  {Loss::Ally, {U"队友"}}},
                                 {U"失去", U"焚毁", U"交出", U"支付", U"花费", U"离开", U"减半", U"损失"},
                                 {U"可", U"不妨", U"自愿"}};
    return language == languageSetting::chinese ? chinese : english;
}

bool isLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

/// Whether `plain` holds `word`, in English as a word of its own.
bool says(std::u32string_view plain, std::u32string_view word, languageSetting language) {
    for (std::size_t at = plain.find(word); at != plain.npos; at = plain.find(word, at + 1)) {
        if (language == languageSetting::chinese) return true;
        const std::size_t end = at + word.size();
        if ((at == 0 || !isLetter(plain[at - 1])) && (end == plain.size() || !isLetter(plain[end])))
            return true;
    }
    return false;
}

/// The clauses of `plain`, split at its stops, commas and line breaks.
std::vector<std::u32string_view> clausesOf(std::u32string_view plain) {
    static constexpr std::u32string_view kBreaks = U".,;:!?\n。，；：！？";
    std::vector<std::u32string_view> clauses;
    for (std::size_t start = 0; start < plain.size();) {
        const std::size_t end = std::min(plain.find_first_of(kBreaks, start), plain.size());
        clauses.push_back(plain.substr(start, end - start));
        start = end + 1;
    }
    return clauses;
}

bool namesLoss(std::u32string_view plain, Loss loss, languageSetting language) {
    const Wording& wording = wordingOf(language);
    const auto saysAny = [language](std::u32string_view clause,
                                    const std::vector<std::u32string_view>& words) {
        return std::ranges::any_of(words, [&](auto word) { return says(clause, word, language); });
    };
    return std::ranges::any_of(clausesOf(plain), [&](std::u32string_view clause) {
        return saysAny(clause, wording.names.at(loss)) && saysAny(clause, wording.takings);
    });
}

std::u32string lowered(std::u32string text) {
    for (char32_t& character : text) {
        if (character >= U'A' && character <= U'Z') character += U'a' - U'A';
    }
    return text;
}

class EventTexts : public EncounterTest, public ::testing::WithParamInterface<languageSetting> {
protected:
    // Each answer is taken in a run of its own.
    void SetUp() override {}

    /// A hero with a card, a piece of gear, an ally and gold, at an event of that kind.
    void meet(eventType kind) {
        beginOnMap(GetParam());
        inventory().createCardGiveToPlayer(RunData::UnlockedFindableSkills.front(), false, false, false);
        giveGear(gearType::Helmet);
        joinAlly();
        setGold(kPurse);
        const std::vector<RandomEvent*> events = resources().loadAll<RandomEvent>("Events");
        RunData::foundEventOrder = {
            static_cast<int>(std::ranges::find(events, kind, &RandomEvent::typeOfEvent) - events.begin())};
        enter(cellTag::kEvent, 1, "Answer1");
        before_ = holdings();
    }

    /// Takes the answer and leaves, giving up only what a window will not let go of without.
    std::set<Loss> answer(int number) {
        game().click(fmt::format("Answer{}", number));
        game().step();
        game().click("LeaveEvent");
        for (int pick = 0; pick < kMostPicks && giveUpWhatIsDemanded(); ++pick) {
        }
        game().step(2);
        return lossesSince(before_);
    }

private:
    static constexpr int kPurse = 500;
    static constexpr int kMostPicks = 3;

    struct Holdings {
        std::vector<Ref<Item>> cards;
        std::vector<Ref<Gear>> gear;
        std::vector<Ref<Object>> party;
        int gold = 0;
        int health = 0;
    };

    static Holdings holdings() {
        Holdings now{
            inventory().playerCards, {}, inventory().playerUnits, gold(), inventory().hero()->playersHp};
        for (const Ref<GearData> slot : RunData::gearGen->slots()) {
            if (slot->GearInSlot) now.gear.push_back(slot->GearInSlot);
        }
        return now;
    }

    static std::set<Loss> lossesSince(const Holdings& then) {
        const Holdings now = holdings();
        const auto lost = [](const auto& had, const auto& has) {
            return std::ranges::any_of(had, [&has](const auto& thing) { return !contains(has, thing); });
        };
        std::set<Loss> losses;
        if (lost(then.cards, now.cards)) losses.insert(Loss::Card);
        if (lost(then.gear, now.gear)) losses.insert(Loss::Gear);
        if (lost(then.party, now.party)) losses.insert(Loss::Ally);
        if (now.gold < then.gold) losses.insert(Loss::Gold);
        if (now.health < then.health) losses.insert(Loss::Health);
        return losses;
    }

    /// Clicks the first thing that a window without a way out asks for; false when none is open.
    bool giveUpWhatIsDemanded() {
        game().wait(0.5f);
        const Ref<CardView> viewer = RunData::cardView;
        if (viewer && viewer->cardGridMasterObj->isShown() && !viewer->closeWindowBtn->isShown()) {
            for (const Ref<ShopSpellTile> face : viewer->listOfCards) {
                if (face->priceBtn && face->priceBtn->isShown()) return game().click(face->priceBtn), true;
            }
        }
        if (inventory().inventoryWindow->isShown() && !inventory().closeInvWindowBtn->isShown()) {
            for (const Ref<GearData> slot : RunData::gearGen->slots()) {
                if (slot->priceBtn->isShown()) return game().click(slot->priceBtn), true;
            }
        }
        return false;
    }

    Holdings before_;
};

TEST_P(EventTexts, NameWhatTheAnswerTakesAndOfferNoChoiceThatTheRulesWithhold) {
    const languageSetting language = GetParam();
    const Wording& wording = wordingOf(language);
    for (int index = 0; index <= static_cast<int>(sneakyAlleyGuy); ++index) {
        const auto kind = static_cast<eventType>(index);
        for (const int number : {1, 2}) {
            SCOPED_TRACE(fmt::format("{} {}", enumName(kind), number));
            meet(kind);
            const int row = Object::find("EventCanvas")->get<EventCreator>()->heldEvent->eventID;
            const std::string text =
                translated(row, number == 1 ? langugeType::EVENTANSONE : langugeType::EVENTANSTWO);
            const std::u32string plain = lowered(parseMarkup(text).characters);
            const std::set<Loss> losses = answer(number);
            for (const Loss loss : losses) {
                EXPECT_TRUE(namesLoss(plain, loss, language))
                    << "takes " << enumName(loss) << " unnamed in: " << text;
            }
            if (losses.empty()) continue;
            for (const std::u32string_view offer : wording.offers)
                EXPECT_FALSE(says(plain, offer, language)) << "offers what it takes in: " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, EventTexts,
                         ::testing::Values(languageSetting::english, languageSetting::chinese),
                         [](const auto& test) { return std::string(enumName(test.param)); });

} // namespace
} // namespace vell::test
