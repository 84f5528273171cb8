#pragma once

#include "services/run_data.h"

#include <string_view>
#include <vector>

namespace vell {

struct SkillTile;

/// The hero page of hero selection: the choice of class, the starting deck, and the unlock lists that the
/// run will draw from. It lies under a `SelectHeroController`.
///
/// Picking a locked hero leaves none chosen. A saved deck's unknown cards are passed over.
class ChooseHero : public Component {
public:
    /// Goes by the object's name: "Warrior", "Mage" or "Druid".
    void chooseHero(Ref<Object> hero) { chooseHeroNamed(hero->name); }
    void setWarriorDesc();
    void setMageDesc();

    // The starting deck

    /// Lays out the class's deck under the given parent, and makes those cards the party's.
    void createHeroSkillsPreview(playerClass heroClass, Ref<Object> heroDeckPreviewTransform);
    void displaySelectedHeroSkills() { createHeroSkillsPreview(RunData::playersClass, selHeroDeckPreview); }
    void displayHeroStartingSkills();
    void showStartingDeck(Ref<Object> heroStartingDeck);
    void editDeck();
    void resetDeckToDefault();

    // Steps of the start

    void resetEnemyIndicies();
    void loadSavedDeckEditCards();
    void loadSavedFindableCards();
    void loadSavedFindableArtifacts();
    void loadSavedStartingArtifacts();
    void checkLockedHeroes();
    void sortSkillList();
    /// Exports the skill tree's descriptions to the profile folder, if it can.
    void printCardDesc();

    // For developers

    void resetAndLoadAllDefaults();
    void unlockMageDebug();
    void unlockDeckBuildDebug();
    void unlockStartingArtiDebug();
    void clearSavedDeckEditCards();
    void clearFindableCards();
    void clearfoundStartingArtifacts();
    void clearFindableArtifacts();

    void onRegister() override;
    void onStart() override;

    bool heroChosen = false;
    /// Every player skill, at the position of its `ID`.
    std::vector<SkillTile*> listOfSkills;
    // The designers' decks, as skill IDs.
    std::vector<int> warriorStartDeck;
    std::vector<int> mageStartDeck;

    // By class: warrior, wizard.
    std::vector<Ref<Object>> listOfHeroHighlights;
    std::vector<const Sprite*> heroBkgs;
    std::vector<const Sprite*> heroImgs;

    /// Has the states "CharacterSelectFadeIn", "CharSel" and "GoBack".
    Ref<Animator> heroSelectUIAnimator;
    Ref<Object> startingDeckPreviewWarrior;
    Ref<Object> startingDeckPreviewMage;
    Ref<Object> selHeroDeckPreview;
    Ref<Object> mageLockObj;
    Ref<Image> classChoiceImg;
    Ref<Image> heroPortraitBkg;
    Ref<Text> classChoice;
    Ref<Text> classDesc;

private:
    void chooseHeroNamed(std::string_view name);
    void hideHighlights();
    void describe(playerClass heroClass, int nameRow, int descriptionRow);
    void takeClass(playerClass heroClass);
    std::vector<int> startingDeckOf(playerClass heroClass) const;
};

} // namespace vell
