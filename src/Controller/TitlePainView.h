#pragma once

#include "QLN/BatteryInfo.h"

#include <QLabel>
#include <QTimer>

#include <optional>
#include <string>

enum class ConversionStatus : std::int32_t;

// The strip at the top of the main window: the camera's name, its batteries, and an icon that turns while
// it develops an image. The first one made starts the core's conversion-status poller. Main thread.
class TitlePainView : public QWidget {
public:
    explicit TitlePainView(QWidget* parent = nullptr);

    // Back to the state without a camera.
    void initializeProperty();
    void setViewColor();

    void setCameraName(const std::optional<std::string>& name);
    const std::optional<std::string>& getCameraName() const { return m_cameraName; }
    void setBatteryRemain(const tagBATTERY_INFO& levels);
    void updateIndicator(ConversionStatus status);

    QLabel* cameraNameTextField() const { return m_cameraNameTextField; }
    // Rich text.
    QLabel* batteryTextView() const { return m_batteryTextView; }
    QLabel* cameraAccessIcon() const { return m_cameraAccessIcon; }

private:
    void showCameraName(const std::optional<std::string>& name);
    void setStatusIcon(int index);
    void onIconRefreshTimer();

    std::optional<std::string> m_cameraName;
    QTimer m_iconRefreshTimer;
    int m_currentIconIndex = 0;
    QLabel* m_cameraNameTextField;
    QLabel* m_batteryTextView;
    QLabel* m_cameraAccessIcon;
};
