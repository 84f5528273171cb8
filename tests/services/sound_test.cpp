/*
 * Checks the sound services by ear: a speaker that plays nothing notes the volume of each effect,
 * and music is read off the manager's own source. The fixture builds the persistent services,
 * stores known volumes and takes the manager from RunData. Tests call it directly, and time passes
 * only when step runs frames of 0.02 s, so a fade or a clip's length has to be stepped through.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/engine.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/resources.h"
#include "scenes/services/services.h"
#include "services/keys.h"
#include "services/sound_manager.h"
#include "services/sound_manager_ravik.h"

#include <gmock/gmock.h>

namespace vell {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class RecordingSpeaker : public Speaker {
public:
    Voice playEffect(const Sound&, float volume) override {
        volumes.push_back(volume);
        return 1;
    }

    std::vector<float> volumes;
};

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        scheduler().build([] { buildPersistentServices(languageSetting::english); });
        preferences().setFloat(pref::kSfxVolume, 0.5f);
        preferences().setFloat(pref::kMusicVolume, 0.9f);
        sound = RunData::soundManager;
        sound->defaultMusicVol = 0.25f;
    }

    void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) engine.step(0.02f);
    }
    static std::vector<float>& heard() { return static_cast<RecordingSpeaker&>(speaker()).volumes; }

    // Stands before tick, since members are initialised in this order and tick's clip is asked for
    // only once the engine has been made.
    Engine engine{{.speaker = std::make_unique<RecordingSpeaker>()}};
    Ref<SoundManager> sound;
    const Sound* tick = resources().sound("Interface/click");
};

TEST_F(SoundTest, TheTrackAskedForLastPlaysWheneverItWasAskedFor) {
    const Sound* first = resources().sound("Music/shop");
    const Sound* last = resources().sound("Music/boss");
    // The gap between the two requests runs from 0 to 29 frames, or 0 to 0.58 s, so the second
    // lands in the same frame as the first or somewhere along its switch. From the second round
    // on, the last track is already playing when the first is asked for.
    for (int frames = 0; frames < 30; ++frames) {
        sound->playMusic(first, true);
        step(frames);
        sound->playMusic(last, false);
        step(30);
        EXPECT_EQ(sound->musicPlaying->clip, last) << frames;
        EXPECT_TRUE(sound->musicPlaying->isPlaying());
        EXPECT_NEAR(sound->musicPlaying->volume(), 0.24f, 1e-4);
    }
}

TEST_F(SoundTest, TheSwitchSilencesEffectsButNotTheTicksWhichNeverOverlap) {
    sound->clickNormal();
    sound->playSfx({});
    // Two calls, one entry: an empty argument plays nothing.
    EXPECT_THAT(heard(), ElementsAre(FloatEq(0.325f)));

    heard().clear();
    sound->TurnOffSound();
    sound->clickNormal();
    sound->playRepetitiveSfx({tick});
    sound->playRepetitiveSfx({tick});
    EXPECT_EQ(heard().size(), 1u);
    // Rounds up to whole frames and adds one: a clip of 0.09 s would need 5, so 6 are stepped.
    step(ceilToInt(tick->duration() / 0.02f) + 1);
    sound->playRepetitiveSfx({tick});
    EXPECT_EQ(heard().size(), 2u);
    EXPECT_EQ(preferences().getInt(pref::kSoundOnOff), 1);
}

TEST_F(SoundTest, ASecondManagerRemovesItselfAndTheFirstKeepsTheSlot) {
    Ref<SoundManager> second;
    scheduler().build([&] {
        const Ref<Object> object = Object::create("PersistentSfxMngr");
        second = object->add<SoundManager>();
        second->soundEffect = object->add<AudioSource>();
        second->musicPlaying = object->add<AudioSource>();
    });
    step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(RunData::soundManager, sound);
    EXPECT_EQ(SoundManager::Instance(), sound);
    sound->clickNormal();
    EXPECT_EQ(heard().size(), 1u);
}

TEST_F(SoundTest, TheLegacyManagerIgnoresTheStoredVolumeAndOnlyAppliesTheSwitch) {
    const Ref<Object> object = Object::create("");
    const Ref<SoundManagerRavik> legacy = object->add<SoundManagerRavik>();
    legacy->soundEffect = object->add<AudioSource>();
    legacy->musicPlaying = object->add<AudioSource>();
    legacy->audioList.assign(82, tick);
    legacy->getRing(3);
    legacy->getRing(4);
    legacy->TurnOffSound();
    legacy->ravikTabSelect();
    // Exact values, not scaled by the stored 0.5. The tab sound, asked for after the switch,
    // leaves no entry.
    EXPECT_THAT(heard(), ElementsAre(0.9f, 1.0f));

    legacy->startMusicFadeOut();
    step(60);
    EXPECT_EQ(legacy->musicPlaying->volume(), 0);
}

} // namespace
} // namespace vell
