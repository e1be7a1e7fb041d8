#pragma once

#include <QWidget>

class CustomProgressIndicator;
class QLabel;
class QVariantAnimation;

// The pane's progress area, a clear band along its foot: a spinner below the column of tools, and a
// percentage with its bar where the folder path otherwise is. Main thread.
class ThumbnailProcessingView : public QWidget {
public:
    ThumbnailProcessingView(int spinnerColumnWidth, QWidget* parent);

    bool isSpinning() const;
    void setSpinning(bool isSpinning);
    void setPercentage(int percentage);
    void setPercentageHidden(bool hidden);

    QLabel* lblLoadProgress() const { return m_lblLoadProgress; }
    CustomProgressIndicator* loadProgress() const { return m_loadProgress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect spinnerRect() const;

    int m_spinnerColumnWidth;
    QLabel* m_lblLoadProgress;
    CustomProgressIndicator* m_loadProgress;
    QVariantAnimation* m_spin;
};
