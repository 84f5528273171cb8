#pragma once

#include "run/outside_links.h"
#include "services/run_data.h"

#include <string>

namespace vell {

/// The first screen: it starts the music, loads the top bar, which carries the settings window and the
/// transition, and leads on to hero selection. A second press of start does nothing.
class TitleScreen : public Component {
public:
    void startGame();
    void openSettings();
    void openChatInviteLink() { openInBrowser(OutsideLink::ChatInvite); }
    void openStorePage() { openInBrowser(OutsideLink::StorePage); }
    void quitGame();

    Routine LoadSceneAdditive(std::string sceneName);
    Routine GoNextScene(std::string nextScene);

    void onStart() override;

    Ref<SoundManager> sfxMngr;
    const Sound* titleMusic = nullptr;

private:
    bool leaving_ = false;
};

} // namespace vell
