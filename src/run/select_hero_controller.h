#pragma once

#include "services/prelude.h"
#include "services/scene_names.h"

#include <string>
#include <vector>

namespace vell {

struct Artifact;
struct Unit;

/// Leads through the three pages before a run (hero, attributes, starting artifact), loads the overlay
/// scenes that a run needs, and hands the hero and the deck over to the party.
///
/// A page that is not finished shows the error toast and stays. Once the run is starting, neither button can
/// start it again or turn back.
class SelectHeroController : public Component {
public:
    void hitNext();
    void hitBack();
    /// Flips whether a run is told with its story.
    void changeSkipStory();

    void loadScenes();
    Routine LoadSceneAdditive(std::string sceneName);
    void movePlayerToInventory();
    /// Puts the deck into the party's draw pile, so that it outlives this scene.
    void moveCards();
    Routine LoadStoryAdditive() { return leaveFor(scene::kStory); }
    Routine LoadWorldMapAdditive() { return leaveFor(scene::kMap); }
    void resetPlayerHPValues();
    void resetPlayerPosSaveDebug();

    // For developers

    void resetAscensionLvs();
    void debugSkipStats() { start(LoadWorldMapAdditive()); }

    void onEnable() override { selectHeroPane->setActive(true); }
    void onStart() override;

    /// Carries the `ChooseHero`.
    Ref<Object> selectHeroPane;
    /// Holds the `LevelUpCharacter`.
    Ref<Object> setHeroStats;
    Ref<Object> editDeckPane;
    /// Holds the `ChooseArtifacts`.
    Ref<Object> setHeroArtifact;
    const Sound* music = nullptr;
    /// The hero's object.
    Ref<Object> player;
    /// By class: warrior, wizard.
    std::vector<Unit*> playerClassUnits;
    Ref<Button> deckBuilderBtn;
    Ref<Object> viewStoryOption;
    Ref<Object> viewStoryCheckMark;

private:
    void leaveHeroPage();
    void leaveStatsPage();
    void leaveArtifactPage();
    void showStatsPage(bool shown);
    void grant(Artifact* artifact);
    void startRun();
    Routine leaveFor(std::string sceneName);

    bool leaving_ = false;
};

/// Parks a hero's object out of sight in the party's scene, as the next member of the party.
void parkInParty(Ref<Object> hero);

} // namespace vell
