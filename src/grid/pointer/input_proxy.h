#pragma once

#include "engine/input/input.h"
#include "grid/types.h"

#include <string_view>

namespace Mosa {

inline constexpr int kLeftButton = 0;
inline constexpr int kRightButton = 1;

/// Everything that a grid knows of pointer, keys and touches. Give a grid your own to drive it from a
/// gamepad, a replay or a test. "Down" and "up" mean during this frame.
class IInputProxy {
public:
    virtual ~IInputProxy() = default;

    /// Called whenever the grid is enabled.
    virtual void Init() {}

    virtual bool GetButtonDown(std::string_view buttonName) const = 0;
    virtual bool GetButtonUp(std::string_view buttonName) const = 0;
    virtual float GetAxis(std::string_view axisName) const = 0;

    virtual bool GetMouseButton(int buttonIndex) const = 0;
    virtual bool GetMouseButtonDown(int buttonIndex) const = 0;
    virtual bool GetMouseButtonUp(int buttonIndex) const = 0;
    /// Screen pixels from the bottom left.
    virtual Vec3 mousePosition() const = 0;
    virtual bool IsPointerOverUI() const = 0;

    /// While true, the grid expects no hovering and follows the pointer only under a finger.
    virtual bool touchSupported() const = 0;
    virtual int touchCount() const = 0;
    virtual bool IsTouchStarting(int touchIndex) const = 0;
    virtual int GetFingerIdFromTouch(int touchIndex) const = 0;

    virtual bool GetKey(engine::Key key) const = 0;
    virtual bool GetKeyDown(engine::Key key) const = 0;
    virtual bool GetKeyUp(engine::Key key) const = 0;
    virtual bool GetKey(std::string_view name) const = 0;
    virtual bool GetKeyDown(std::string_view name) const = 0;
    virtual bool GetKeyUp(std::string_view name) const = 0;
};

/// The engine's own input. A name or index that it does not know is never pressed.
///
/// Keys are named as in `engine::Key`, in any case and with any spaces ("left shift"). The buttons are
/// "Fire1" to "Fire3" (the mouse), "Jump", "Submit" and "Cancel"; the axes "Horizontal", "Vertical",
/// "Mouse X", "Mouse Y" and "Mouse ScrollWheel".
class DefaultInputSystem : public IInputProxy {
public:
    bool GetButtonDown(std::string_view buttonName) const override;
    bool GetButtonUp(std::string_view buttonName) const override;
    float GetAxis(std::string_view axisName) const override;

    bool GetMouseButton(int buttonIndex) const override;
    bool GetMouseButtonDown(int buttonIndex) const override;
    bool GetMouseButtonUp(int buttonIndex) const override;
    Vec3 mousePosition() const override;
    bool IsPointerOverUI() const override;

    bool touchSupported() const override;
    int touchCount() const override;
    bool IsTouchStarting(int touchIndex) const override;
    int GetFingerIdFromTouch(int touchIndex) const override;

    bool GetKey(engine::Key key) const override;
    bool GetKeyDown(engine::Key key) const override;
    bool GetKeyUp(engine::Key key) const override;
    bool GetKey(std::string_view name) const override;
    bool GetKeyDown(std::string_view name) const override;
    bool GetKeyUp(std::string_view name) const override;
};

} // namespace Mosa
