#pragma once

struct WindowContext;

// Reads the current folder again from nothing. Main thread.
class ThumbnailRefresh {
public:
    explicit ThumbnailRefresh(WindowContext& context);
    ~ThumbnailRefresh();

    void doRefreshThumbnail();

private:
    WindowContext& m_context;
};
