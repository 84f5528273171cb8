/*
 * Shows one artifact with its image and tooltip, and sells it once it has a price. `hold` sets
 * artifact, image and tooltip together, and null empties the slot. `assignPrice` must come before
 * a purchase, as `buyHeldArtifact` charges the stored price.
 */
#include "run/artifact_holder.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/error_messages.h"
#include "services/localization.h"
#include "services/sound_manager.h"
#include "tiles/show_tool_tip.h"

namespace vell {

void ArtifactHolder::hold(Artifact* artifact) {
    heldArtifact = artifact;
    artifactImage->sprite = artifact ? artifact->artifactSprite : nullSPrite;
    updateTooltip();
}

void ArtifactHolder::updateTooltip() {
    const Ref<ShowToolTip> tooltip = sibling<ShowToolTip>();
    if (heldArtifact) {
        tooltip->setArtifactToolTip(heldArtifact->localizationID);
    } else {
        tooltip->setDescrip(" " + uiText("artifact.none"));
    }
}

void ArtifactHolder::enableArtifactSelImg(bool turnOn) {
    selectedImg->setActive(turnOn);
}

void ArtifactHolder::prepareForTopBar() {
    artifactBorder->object()->setActive(false);
    artifactBkg->sprite = nullSPrite;
}

void ArtifactHolder::assignPrice(int cost) {
    price = cost;
    buyBtn->setActive(true);
    buyBtn->getInChildren<Text>()->text = std::to_string(cost);
}

void ArtifactHolder::buyHeldArtifact() {
    if (!heldArtifact) return;
    if (!RunData::topBar->checkAffordable(price)) {
        logInfo("you cannot afford this Artifact!");
        return;
    }
    RunData::topBar->updatePlayerGold(price);
    // The artifact joins the list before the top bar is made anew.
    RunData::playerInv->getArtifactList().push_back(heldArtifact);
    RunData::topBar->createArtifactBar();
    buyBtn->setActive(false);
    // Emptying the slot comes after the artifact has been handed over, and makes a second call
    // return at the first check.
    hold(nullptr);
    RunData::soundManager->playSingleSfx(artifactBuy);
}

} // namespace vell
