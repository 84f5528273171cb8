#pragma once

#include "services/prelude.h"

#include <vector>

namespace vell {

class CardView;
class ChooseHero;
class Deck;
class DeckObjectHolder;
class EnemyManager;
class Fill;
class FriendlyManager;
class GearGenerator;
class GenericErrorMessages;
class GridClickDetector;
class HitStop;
class InputDetection;
class Localization;
class PlayerInventory;
class Queue;
class ScreenShake;
class SkillTreeController;
class SoundManager;
class ThrowItems;
class TileGenerator;
class Tip;
class TopBar;
class TurnMngr;
class TutorialManager;

enum class playerClass { warrior, wizard, druid };

/// The run in progress, and the registry through which the managers of all scenes find one another.
///
/// A manager stores itself in its slot in `onRegister`. Slots are never cleared: one whose manager has been
/// destroyed reads as null. Nothing here is written to disk.
struct RunData {
    static playerClass classChoice() { return playersClass; }
    static void setClassChoice(playerClass choice);

    /// Puts everything back as it was at launch, for a program that launches the game more than once.
    static void reset();

    static inline playerClass playersClass = playerClass::warrior;
    static inline int currentWorld = 0;
    /// From 1 to 7 once a run has begun; 3 and 6 are the bosses.
    static inline int currentTier = 0;
    /// The position in the current tier's order.
    static inline int tierIndex = 0;
    static inline int ascensionLv = 0;
    /// The hero's level at the last level-up, for which gear is generated. Kept between runs.
    static inline int playerLv = 0;
    /// Of the run's maps; 0 until one is drawn.
    static inline int randomSeed = 0;
    /// A seed that `GridExperiment::initRandState` keeps; 0 until it is first called.
    static inline int randomState = 0;
    /// Cleared when a run ends.
    static inline int enemiesFought = 0;
    /// A boss has died since launch.
    static inline bool bossDefeated = false;
    /// The map cells already used.
    static inline std::vector<int> listOfShopsVisited;
    /// The run's deck as skill IDs.
    static inline std::vector<int> currentHeroSkillList;

    // Drawn once a launch.
    static inline std::vector<int> gridMasks;
    static inline std::vector<int> tier1EnemiesOrder;
    static inline std::vector<int> tier2EnemiesOrder;
    static inline std::vector<int> tier4EnemiesOrder;
    static inline std::vector<int> tier5EnemiesOrder;
    static inline std::vector<int> tier7EnemiesOrder;
    static inline std::vector<int> foundEventOrder;
    static inline int eventNumPointer = 0;

    // Loaded from the save file.
    static inline std::vector<int> UnlockedDeckEditSkills;
    static inline std::vector<int> UnlockedFindableSkills;
    static inline std::vector<int> UnlockedFindableArtifacts;
    static inline std::vector<int> UnlockedStartingArtifacts;

    static inline bool DEBUG_MODE = false;
    // While a large window covers the scene, units show no tooltip.
    static inline bool skillTreeInventoryOpen = false;
    static inline bool PlayerInventoryOpen = false;

    static inline Ref<Tip> tip;
    static inline Ref<Fill> fill;
    static inline Ref<TileGenerator> tileGen;
    static inline Ref<Queue> queue;
    static inline Ref<Deck> deck;
    static inline Ref<DeckObjectHolder> deckObjectHolder;
    static inline Ref<TurnMngr> turnMngr;
    static inline Ref<FriendlyManager> friendMngr;
    static inline Ref<EnemyManager> enemyMngr;
    static inline Ref<ThrowItems> throwItems;
    static inline Ref<TopBar> topBar;
    static inline Ref<SkillTreeController> skillTreeReference;
    static inline Ref<GearGenerator> gearGen;
    static inline Ref<GridClickDetector> gridClick;
    static inline Ref<PlayerInventory> playerInv;
    static inline Ref<ChooseHero> heroChooser;
    static inline Ref<CardView> cardView;
    static inline Ref<SoundManager> soundManager;
    static inline Ref<InputDetection> inputDetection;
    static inline Ref<TutorialManager> tutorialManager;
    static inline Ref<GenericErrorMessages> errorMessages;
    static inline Ref<ScreenShake> screenShake;
    static inline Ref<HitStop> hitStop;
    static inline Ref<Localization> localization;
};

} // namespace vell
