#pragma once

/// The scripts of the fog's demonstration: a camera rig, a unit that walks to a click, a spawner and a
/// billboard. One that lacks its camera, its agent or its player logs an error.

#include "engine/scene/prefab.h"
#include "grid/samples/frame/sample.h"

namespace samples {

/// A rig whose first child is the camera. The wheel zooms, and the pointer scrolls at the screen's edges.
class CameraMovement : public Component {
public:
    float m_MaxZoomDistance = 25;
    float m_MinZoomDistance = 10;
    float m_ZoomSpeed = 300;
    /// Degrees from straight down.
    float m_Angle = 30;
    float m_MoveSpeed = 20;
    /// In percent of the screen.
    float m_BorderDistance = 5;
    float m_MinX = -64, m_MaxX = 64;
    /// These two limit z.
    float m_MinY = -64, m_MaxY = 64;

    void onStart() override;
    void onUpdate() override;

private:
    void zoom();
    void move();
    /// 1 at the low edge of an axis of the screen, -1 at its high edge, and 0 between and beyond them.
    float pushAt(float percent) const;

    Ref<Object> m_Child;
    float m_CurrentZoomLevel = 0;
};

/// Sends its object's `NavAgent` to the ground that is clicked.
class MovementComponent : public Component {
public:
    std::uint32_t m_WalkableMask = 0;

    void MapClick(Vec2 screenPosition);

    void onStart() override;
    void onUpdate() override;
};

/// Leaves things where the player stands.
class DemoSpawner : public Component {
public:
    Ref<Object> m_Player;
    const Prefab* m_VisionPrefab = nullptr;
    const Prefab* m_WallPrefab = nullptr;
    const Prefab* m_EnemyPrefab = nullptr;

    void SpawnVision() const { m_VisionPrefab->instantiateAt(m_Player->position()); }
    void SpawnWall() const { m_WallPrefab->instantiateAt(m_Player->position()); }
    void SpawnEnemy() const { m_EnemyPrefab->instantiateAt(m_Player->position()); }
};

/// Tilts its object to face the camera of a `CameraMovement`.
class LookAtCameraComponent : public Component {
public:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<Object> m_MainCamera;
};

} // namespace samples
