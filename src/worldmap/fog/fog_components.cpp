/*
 * Ties objects to the fog by their place in the world. Visions go to `VisionHandler`, which the
 * fog's kernel reads, while blockers and hidden things deal with the `FogOfWarManager` and do
 * nothing when there is none.
 */
#include "worldmap/fog/fog_components.h"

#include "engine/physics/collider.h"
#include "worldmap/fog/fog_of_war_manager.h"

namespace vell {
namespace {

constexpr float kHideCheckInterval = 0.1f;

} // namespace

void VisionComponent::onStart() {
    // Gives the vision its place and range before it is added, so that it is never listed with the
    // defaults.
    onUpdate();
    VisionHandler::INSTANCE().AddVision(m_Vision);
}

void VisionComponent::onUpdate() {
    m_Vision.SetPosition(object()->position());
    m_Vision.SetRange(m_VisionRange);
}

void VisionComponent::onDestroy() {
    VisionHandler::INSTANCE().RemoveVision(m_Vision);
}

void VisionBlockComponent::onStart() {
    m_Collider = sibling<Collider>();
    registerBlocker();
    if (m_UpdateOnTransform)
        startTimer(m_UpdateTimeInterval, [this] { UpdateVisionBlocker(); }, m_UpdateTimeInterval);
}

void VisionBlockComponent::UpdateVisionBlocker() {
    // The whole matrix is compared, so turning or scaling counts as well as moving. An unchanged
    // object is spared the costly rebuilding of the map.
    if (object()->worldMatrix() != previousTransform_) registerBlocker();
}

void VisionBlockComponent::registerBlocker() {
    previousTransform_ = object()->worldMatrix();
    if (FogOfWarManager::INSTANCE) FogOfWarManager::INSTANCE->SetVisionBlocker(m_Collider);
}

void VisionBlockComponent::onDestroy() {
    if (FogOfWarManager::INSTANCE) FogOfWarManager::INSTANCE->RemoveVisionBlocker(m_Collider);
}

void FogHideComponent::onStart() {
    // Checked at intervals rather than every frame, since each answer waits for the device.
    startTimer(kHideCheckInterval, [this] { CheckIfInFog(); }, kHideCheckInterval);
}

void FogHideComponent::CheckIfInFog() {
    if (!FogOfWarManager::INSTANCE) return;
    const bool shown = !FogOfWarManager::INSTANCE->IsPositionInFog(object()->position());
    for (const Ref<Component> renderer : m_RenderersToHide) {
        if (renderer) renderer->setEnabled(shown);
    }
    for (const Ref<Object> hidden : m_SceneObjectsToHide) {
        if (hidden) hidden->setActive(shown);
    }
}

} // namespace vell
