/*
 * Plays a run from the title screen to the next hero selection and returns its report. Bot
 * launches the game if needed, prepares the profile and hooks the chronicler and the watchdog to
 * the end of each frame; Run then looks at the screen, checks the invariants, moves and waits,
 * over and over. The chronicler's report is what they share: it is updated as frames pass, and Run
 * reads the fights from it and writes endings and faults into it.
 */
#include "bot/bot.h"

#include "bot/chronicler.h"
#include "bot/handlers.h"
#include "bot/monkey.h"
#include "bot/sightseer.h"
#include "bot/watchdog.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stores.h"
#include "run/unlocks.h"
#include "services/keys.h"
#include "services/scene_names.h"

namespace vell::bot {
namespace {

using test::Game;

constexpr int kLastWorld = 2;
/// A fight that takes more turns is a stalemate.
constexpr int kMostTurns = 100;
/// Far longer than the longest sweep, and than spending every skill point.
constexpr double kSecondsUntilStalled = 900;
constexpr float kSecondsBetweenGlances = 0.2f;
/// The chance of a wild burst at each glance, and after a move, whose effects are then still under way.
constexpr float kWildWhileWaiting = 0.08f;
constexpr float kWildAfterMove = 0.35f;
constexpr int kPointsToFillSkillTree = 99;
/// Sets the bot's generator apart from the game's.
constexpr std::int64_t kSeedOffset = 0x0b07'0000'0000;

void unlockEverything() {
    for (const UnlockList list : {UnlockList::DeckEditCards, UnlockList::FindableCards,
                                  UnlockList::FindableArtifacts, UnlockList::StartingArtifacts}) {
        loadUnlocks(list);
        for (const int id : stillLocked(list)) unlock(list, id);
    }
    preferences().setInt(pref::kDeckBuilderUnlocked, 1);
    preferences().setInt(pref::kSkillTreePoints, kPointsToFillSkillTree);
}

void prepareProfile(const Options& options, playerClass hero) {
    // Despite the key's name, 1 is the value that opens the wizard, so it is also set when a fresh
    // profile has to play one.
    if (options.unlocks != Unlocks::fresh || hero == playerClass::wizard)
        preferences().setInt(pref::kMageLocked, 1);
    if (options.unlocks == Unlocks::everything) unlockEverything();
    for (const playerClass each : {playerClass::warrior, playerClass::wizard}) {
        // Only ever raised: in a game that is kept between runs, a higher level from before stays.
        if (highestAscension(each) < options.ascension)
            preferences().setInt(pref::ascensionLv(each), options.ascension);
    }
}

/// One run: glance at the screen, make a move, and again.
class Run {
public:
    Run(Game& game, const Options& options, Chronicler& chronicler)
        : game_(game), options_(options), chronicler_(chronicler),
          random_(chronicler.report.seed ^ kSeedOffset) {}

    // Failures do not leave this method as standard exceptions: they become a fault and the ending
    // "stalled", and the faults are copied to the report either way.
    void play() {
        try {
            while (!isOver()) glance();
            // The scene can count as loaded before it is ready, and the last check should see a
            // finished screen.
            game_.waitUntil("hero selection has loaded",
                            [] { return RunData::skillTreeReference && !scenes().isBusy(); });
            invariants_.checkState(lookAtScreen());
        } catch (const std::exception& failure) {
            invariants_.note(failure.what());
            chronicler_.report.ending = Ending::stalled;
        }
        chronicler_.report.faults = invariants_.faults();
    }

private:
    // Hero selection is also passed on the way into a run, so it means the end only after the
    // party has set out.
    bool isOver() const { return chronicler_.hasSetOut() && scenes().isLoaded(scene::kHeroSelect); }

    void glance() {
        const Screen screen = lookAtScreen();
        invariants_.checkState(screen);
        if (chronicler_.secondsWithoutProgress() > kSecondsUntilStalled) stall(screen);

        const bool hasMoved = makeMove(screen);
        const bool isMonkey = options_.policy == Policy::monkey;
        // The move may just have ended the run, so this is asked again before a wild burst.
        if (isMonkey && !isOver() && random_.value() < (hasMoved ? kWildAfterMove : kWildWhileWaiting))
            runWild(game_, random_);
        game_.wait(kSecondsBetweenGlances);
    }

    bool makeMove(Screen screen) {
        Moves moves(game_, random_, options_, chronicler_.report.hero);
        if (!offerToLeave(screen, moves)) offerMoves(screen, moves);
        // With nothing to do there is no sightseeing either. When the sightseer has used this
        // glance, the offered moves are dropped and worked out afresh at the next.
        if (moves.isEmpty() || sightseer_.visit(screen)) return false;
        // The monkey also makes the best move; its wildness comes from the bursts in glance.
        return options_.policy == Policy::random ? moves.makeAny() : moves.makeBest();
    }

    /// True when the run is to be given up and this screen leads out of it.
    bool offerToLeave(Screen screen, Moves& moves) {
        RunReport& report = chronicler_.report;
        if (!RunData::turnMngr || (screen != Screen::Fight && screen != Screen::Settings)) return false;
        // The limit itself is still allowed: with 3 fights in the last world, the run is given up
        // in the fourth. The list cannot be empty below, as the chronicler enters a fight at the
        // end of the first frame that has a turn manager.
        if (report.fightsIn(kLastWorld) > options_.lastWorldFights) {
            report.ending = Ending::outlasted;
        } else if (report.fights.back().turns > kMostTurns) {
            report.ending = Ending::stalemate;
        } else {
            return false;
        }
        // One click per glance: from the fight to the settings, from there to the title, and then
        // the confirmation once it is shown.
        moves.offerClick(kOnward, screen == Screen::Fight         ? "OpenSettings"
                                  : Game::isShown("ConfirmLeave") ? "ConfirmLeave"
                                                                  : "ToTitle");
        return true;
    }

    // The exception is caught in play, which ends the run.
    [[noreturn]] void stall(Screen screen) {
        if (!options_.screenshots.empty())
            game_.screenshot(options_.screenshots / fmt::format("Stall-{}.png", chronicler_.report.seed));
        throw test::ScriptFailure(fmt::format("stalled on {}", nameOfView(screen)));
    }

    Game& game_;
    const Options& options_;
    Chronicler& chronicler_;
    Random random_;
    Invariants invariants_;
    // Has to stay last, because it is built from the members above.
    Sightseer sightseer_{game_, random_, options_, invariants_};
};

} // namespace

RunReport Bot::play(std::int64_t seed, playerClass hero) {
    // The seed reaches the game only at launch. With a single launch, later seeds steer just the
    // bot's own choices.
    if (!game_ || !options_.oneLaunch) launch(seed);
    prepareProfile(options_, hero);

    Chronicler chronicler(seed, hero);
    chronicler.onFight = onFight;
    Watchdog watchdog(seed);
    // Refers to locals of this call, so the hook has to be cleared before they go out of scope.
    game_->afterFrame = [&] {
        watchdog.frameEnded();
        chronicler.observe();
        if (afterFrame) afterFrame();
    };
    Run(*game_, options_, chronicler).play();
    game_->afterFrame = nullptr;
    // Reads the clock and the objects of the game, so it has to come before the reset.
    chronicler.close();
    // Leaves no game behind, which makes the next call launch one even with a single launch.
    if (chronicler.report.ending == Ending::stalled) game_.reset();
    return chronicler.report;
}

void Bot::launch(std::int64_t seed) {
    test::GameOptions launchOptions = options_.game;
    launchOptions.seed = seed;
    // Pictures need a rendered game, so asking for them overrides the option that was given.
    if (!options_.screenshots.empty()) {
        launchOptions.rendered = true;
        std::filesystem::create_directories(options_.screenshots);
    }
    game_.reset();
    game_.emplace(launchOptions);
    if (options_.touch) game_->useTouch();
    scenes().load(scene::kTitle);
}

} // namespace vell::bot
