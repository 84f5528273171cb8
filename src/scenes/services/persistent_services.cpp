#include "scenes/services/services.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/resources.h"
#include "scenes/theme/theme.h"
#include "services/mouse_cursor.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

void buildSound() {
    const Ref<Object> object = Object::create("PersistentSfxMngr");
    const Ref<SoundManager> sound = object->add<SoundManager>();
    sound->soundEffect = object->add<AudioSource>();
    sound->soundEffect2 = object->add<AudioSource>();
    sound->musicPlaying = object->add<AudioSource>();
    sound->musicPlaying->loop = true;
    sound->musicPlaying->setVolume(0);
    // Music is baked as loud as the effects, and would all but vanish under them at the default.
    sound->defaultMusicVol = 0.4f;

    // In the order of `SoundManager::Cue`.
    for (const char* cue : {"next", "back", "start", "select", "click", "hover", "tooltip", "no_mana"}) {
        sound->audioList.push_back(resources().sound(std::string("Interface/") + cue));
    }
    sound->musicList = {resources().sound("Music/title")};
    sound->enemyDeathWoosh = resources().sound("Units/death_whoosh");
    sound->enemyDeathPoof = resources().sound("Units/death_poof");
}

void buildTexts(languageSetting language) {
    const Ref<Localization> texts = Object::create("Localization")->add<Localization>();
    texts->language = language;
    // Neither language names a font: each text keeps its own kind of type, whose fallback face is the Chinese
    // one.
    texts->chineseDmgNumMat = {2, theme::kOutline};
}

void buildCursor() {
    const Ref<Object> object = Object::create("MouseCursor");
    const Ref<MouseCursor> cursor = object->add<MouseCursor>();
    cursor->cursor = resources().sprite("UI/cursor");
    cursor->cursorOver = resources().sprite("UI/cursor_over");
}

} // namespace

void buildPersistentServices(languageSetting language) {
    buildSound();
    buildTexts(language);
    buildCursor();
}

} // namespace vell
