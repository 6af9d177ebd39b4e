#pragma once

namespace ui {

/// The motion of scrolled content along one axis: following a finger, gliding on, and springing back from past an
/// end. Positions are points from the content's start, times are seconds.
class ScrollAxis {
public:
    double position() const { return _position; }
    double maximum() const { return _maximum; }
    bool isDragging() const { return _dragging; }
    /// It needs advance().
    bool isMoving() const;

    void setMaximum(double maximum);
    /// Stops there, or at the nearest end.
    void jumpTo(double position);

    /// A finger lands, which stops a glide.
    void grab(double finger, double time);
    /// Past an end the content follows at half the finger's pace.
    void drag(double finger, double time);
    void release(double time);
    void advance(double seconds);

private:
    double overshoot(double position) const;

    double _position = 0;
    double _maximum = 0;
    double _velocity = 0;
    bool _dragging = false;
    /// Where the finger would have to be for position 0.
    double _origin = 0;
    double _sampleFinger = 0;
    double _sampleTime = 0;
};

} // namespace ui
