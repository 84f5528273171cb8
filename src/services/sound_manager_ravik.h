/*
 * Maps named cues to fixed positions in lists of clips. Most cues pass a position and a volume
 * straight to `play`, while `playOneOf` first draws the position from a few candidates. Music
 * takes another path, through `fadeInTrack` and the stepped fades on `musicPlaying`. Because the
 * positions are written into the calls, the order of the lists is part of the contract: inserting
 * a clip in the middle shifts every cue behind it.
 */
#pragma once

#include "services/singleton.h"

#include <initializer_list>

namespace vell {

/// An older sound component with a cue set of its own, for designers to bind to buttons and animation events.
/// The game itself never calls it.
///
/// Its volumes are absolute, and one fade does not stop another. A cue whose clip is not in its list is
/// logged as an error.
class SoundManagerRavik : public Singleton<SoundManagerRavik> {
public:
    // Has no fixed positions; the caller of `playCoinSound` chooses the entry.
    SoundList coinSoundList;
    // The cues reach up to entry 81, so a full list holds at least 82 clips.
    SoundList audioList;
    // Entries 0 to 12 are shared out among the three star cues and `failLevel`, with no entry in
    // two of them.
    SoundList phraseList;
    // Entry 0 is for the main menu, 1 for world select and 2 to 6 for levels.
    SoundList musicList;
    // Both sources must be set before `onStart`, which applies the stored switches to them.
    Ref<AudioSource> soundEffect;
    Ref<AudioSource> musicPlaying;
    // Read at every step of a fade-in, so a change takes effect during the fade. Fading out
    // ignores it.
    float maxMusicVolume = 1;

    /// These apply the stored switches without changing them.
    void SoundCheck();
    void TurnOffMusic();
    void TurnOffSound();

    // `stepTime` is the number of seconds between volume steps of 0.1, so 0.5 takes about five
    // seconds from 0 to 1. Pass the routine to `start`, as `startMusicFadeOut` does.
    Routine musicFadeIn(float stepTime);
    Routine musicFadeOut(float stepTime);
    void startMusicFadeOut();
    void MainMenuMusic();
    void worldSelectMusic();
    void levelMusic();
    void gameOver();

    void findTheOrbReveal();
    void WoodHit();
    void getRing(int ringNum);
    void playCoinSound(int coinIndex) { play(coinSoundList, coinIndex); }
    void win() { playOneOf(audioList, {1, 48, 49}); }
    // Entry 3 is also the clip of `flip`, so replacing it changes both cues.
    void OnAction() { playOneOf(audioList, {14, 15, 16, 3, 27, 28, 29, 30}); }
    void hurt() { playOneOf(audioList, {20, 21, 31, 32, 33, 34}); }
    void bubblePop() { playOneOf(audioList, {40, 41, 42}, 0.6f); }
    void winLevelThreeStar() { playOneOf(phraseList, {0, 3, 6, 7}); }
    void winLevelTwoStar() { playOneOf(phraseList, {2, 4, 5}); }
    void winLevelOneStar() { playOneOf(phraseList, {1, 8, 9}); }
    void failLevel() { playOneOf(phraseList, {10, 11, 12}); }

    void flip() { play(audioList, 3); }
    void footStepA() { play(audioList, 4); }
    void footStepB() { play(audioList, 5); }
    void hitGround() { play(audioList, 6); }
    void jumpHigh() { play(audioList, 7); }
    void stoneImpact() { play(audioList, 10, 0.6f); }
    void waterSpash() { play(audioList, 11); }
    void getStar() { play(audioList, 17, 0.3f); }
    void getOrb() { play(audioList, 18); }
    void bounce() { play(audioList, 19); }
    void glassImpact() { play(audioList, 22); }
    void explosion() { play(audioList, 23); }
    void killEnemy() { play(audioList, 24); }
    void poofCloudDisappear() { play(audioList, 26, 0.7f); }
    void getCalendarReward() { play(audioList, 36, 0.7f); }
    void openShop() { play(audioList, 37, 0.7f); }
    void claimAchievement() { play(audioList, 38, 0.7f); }
    void buttonPress() { play(audioList, 39, 0.7f); }
    // Shares entry 39 with `buttonPress`.
    void tapButton() { play(audioList, 39, 0.7f); }
    // The first clip of `bubblePop`, at full volume instead of 0.6.
    void bubblePopLoud() { play(audioList, 40); }
    void getRingError() { play(audioList, 46, 0.9f); }
    void getGoal() { play(audioList, 47, 0.9f); }
    void victoryScreenNext() { play(audioList, 55); }
    void ravikLineStretch() { play(audioList, 56); }
    // Shares entry 56 with `ravikLineStretch`.
    void rubber() { play(audioList, 56); }
    void boulderHit() { play(audioList, 57); }
    void spikeImpact() { play(audioList, 58, 0.8f); }
    void enterBarrel() { play(audioList, 59, 0.8f); }
    void shootFromBarrel() { play(audioList, 60, 0.8f); }
    void gravUpSfx() { play(audioList, 61); }
    void gravDwnSfx() { play(audioList, 62); }
    void askGoToShop() { play(audioList, 63); }
    void skipIntroBtn() { play(audioList, 68); }
    void breakSpikeBall() { play(audioList, 69); }
    void groundSlam() { play(audioList, 70); }
    void selectSkill() { play(audioList, 71); }
    void learnSkill() { play(audioList, 72); }
    void tabSelect() { play(audioList, 73); }
    void openAbilitiesPage() { play(audioList, 74); }
    void chooseRavik() { play(audioList, 75); }
    void onFireStart() { play(audioList, 76); }
    void onFireExplosion() { play(audioList, 77); }
    void prayerHeavenly() { play(audioList, 78); }
    void samStoneBreak() { play(audioList, 79); }
    void cyberDashBHole() { play(audioList, 80); }
    void ravikTabSelect() { play(audioList, 81); }
    // Bound to events that were never given a sound.
    void throwPlayer() {}
    void defeatEnemyReveal() {}
    void getTheScoreReveal() {}
    void reachDistanceReveal() {}
    void getRingsReveal() {}

    // Claiming comes at creation, so a second copy gives itself up before it could become the
    // instance.
    void onCreate() override { claimInstance(Lifetime::Process); }
    void onStart() override { SoundCheck(); }

private:
    void play(const SoundList& list, int entry, float volume = 1);
    void playOneOf(const SoundList& list, std::initializer_list<int> entries, float volume = 1);
    // Callers that want the track to rise from silence set the volume to 0 first.
    void fadeInTrack(int entry, float stepTime);
};

} // namespace vell
