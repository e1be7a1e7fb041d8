#pragma once

#include "Views/PreviewPain/Geometry/TurnAngles.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QSlider;

// The angle's slider and field. A change counts as complete only after a quiet time, so that a series of
// small ones is committed once. There is one timer: each kind of change cancels a pending one. Main thread.
class AngleControls : public QWidget {
public:
    struct Handlers {
        std::function<void(double angle, bool isFirstMovement)> didMoveSlider;
        std::function<void(double angle)> didTypeAngle;
        std::function<void()> didComplete;
    };

    AngleControls(Handlers handlers, QWidget* parent);

    // Reports nothing, and drops a typed angle that was not committed yet.
    void setAngle(double angle);
    void completeSoon();

    bool isCommitPending() const { return m_valueChangeTimer.isActive(); }
    void commitNow();
    void cancelCommit();

private:
    // The slider already stands at an angle that it reports, so only the field follows.
    void showAngle(double angle);
    void didChangeAngleSlider(double angle);
    void validateAngleValueText(const QString& text);
    void commit();

    Handlers m_handlers;
    QSlider* m_angleSlider;
    QLineEdit* m_angleValueTxt;
    double m_angle = 0;
    // The slider holds tenths, and only a few degrees around the angle.
    AngleSlider::Scale m_sliderScale;
    QTimer m_valueChangeTimer;
    bool m_hasTypedAngle = false;
    // The picture has been turned, and waits to hear that the change is complete.
    bool m_isTurnOpen = false;
};
