#pragma once

#include <QImage>
#include <QLabel>
#include <QVariantAnimation>

#include <string>

// The passive things that lie over a picture. All of them let the mouse through.

// The dark, rounded plate that keeps an overlay legible on any picture. Call it from paintEvent().
void paintOverlayBackdrop(QWidget& widget);

// White plain text with a soft shadow, shortened in the middle when it does not fit. It lies over a preview
// that repaints in every frame of a slide, so it keeps its blurred drawing until the text or its size
// changes.
class ShadowLabel : public QLabel {
public:
    ShadowLabel(const char* name, QWidget* parent);

private:
    // What the image was drawn for.
    struct Drawn {
        QString text;
        QFont font;
        QSize size;
        qreal pixelRatio = 0;
        bool operator==(const Drawn&) const = default;
    };

    void paintEvent(QPaintEvent* event) override;

    Drawn m_drawn;
    QImage m_image;
};

// A word on a plate.
class BadgeLabel : public QLabel {
public:
    BadgeLabel(const char* name, const char* textKey, QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;
};

class PictureOverlay : public QWidget {
public:
    PictureOverlay(const char* name, int edge, QWidget* parent);

    // An empty name shows nothing.
    void setPicture(std::string pictureName);
    const std::string& pictureName() const { return m_pictureName; }

private:
    void paintEvent(QPaintEvent* event) override;

    std::string m_pictureName;
};

// A line in the accent colour along the widget's edge.
class BorderOverlay : public QWidget {
public:
    BorderOverlay(const char* name, QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;
};

// Spins for as long as it shows.
class BusyIndicator : public QWidget {
public:
    BusyIndicator(const char* name, QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent*) override { m_spin.start(); }
    void hideEvent(QHideEvent*) override { m_spin.stop(); }

    QVariantAnimation m_spin;
};
