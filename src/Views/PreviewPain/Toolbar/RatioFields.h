#pragma once

#include "QLN/Setting.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLineEdit;

// The two terms of the fixed crop ratio. A valid edit goes into the settings at once, and is reported after
// a quiet time or when the editing ends. Main thread.
class RatioFields : public QWidget {
public:
    RatioFields(std::function<void()> didChangeRatio, QWidget* parent);

    bool isCommitPending() const { return m_valueRatioTimer.isActive(); }
    void commitNow();
    void cancelCommit() { m_valueRatioTimer.stop(); }

private:
    bool eventFilter(QObject* field, QEvent* event) override;

    void addField(const char* name, const char* labelKey, const char* toolTipKey,
                  Setting<std::int64_t>& term);
    void didEdit(QLineEdit& field, Setting<std::int64_t>& term);
    void commit();

    std::function<void()> m_didChangeRatio;
    QTimer m_valueRatioTimer;
};
