#pragma once

#include "Views/CameraProfile/CameraFixture.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingPainViewDelegate.h"
#include "Views/RawSettingPain/RawSettingValueInfo.h"
#include "Views/RawSettingPain/RawSettingView.h"

#include <map>

class QMenu;

// The pane over the real core, with the fixture in the place of the main window.
class PaneFixture : public CameraFixture, public RawSettingPainViewDelegate {
protected:
    using Settings = std::map<RawSettingRowId, std::pair<std::int64_t, std::int64_t>>;

    void SetUp() override;
    void TearDown() override;
    void createPane();

    static Settings settingsInForce();
    int undoPoints();
    // After the core has written back whatever it takes to be changed, as it does when the file is left.
    bool fileHasSettings();

    // Waits until the pane has asked for all that it is going to, and the preview shows the settings in
    // force.
    void settle();
    // As the main window reacts to the loss.
    void loseCamera();

    QStringList rowTitles() const;
    int rowOf(const char* titleKey) const;
    QString shownValue(const char* titleKey) const;
    void clickRow(const char* titleKey);
    static void clickCell(QTableWidget* table, int row);

    static QMenu* openPopup();
    static QAction* menuItem(const QString& title);
    static void pointAt(const QString& title);
    static void choose(const QString& title);

    void delegateRawSettingPainKeyDown(RawSettingPainView*, QKeyEvent* event) override;
    void delegateRawSettingPainKeyUp(RawSettingPainView*, QKeyEvent* event) override;
    bool delegateRawSettingPainIsKDW(RawSettingPainView*) override { return isKDW; }
    void delegateRawSettingPainUpdateThumbnail(RawSettingPainView*) override
    {
        requests.push_back("thumbnail");
    }
    void delegateRawSettingPainRedisplay(RawSettingPainView*, bool attach, bool preview) override;
    void delegateRawSettingPainHoverChangeRawSetting(RawSettingPainView*, const std::string&) override
    {
        render();
    }
    void delegateRawSettingPainPushShootingCondition(RawSettingPainView*) override { endJob("shooting"); }
    void delegateRawSettingPainPushUserProfile(RawSettingPainView*) override { requests.push_back("push"); }
    void delegateRawSettingPainPushCameraProfile(RawSettingPainView*, std::int64_t slot) override;
    void delegateRawSettingPainApplyUserProfile(RawSettingPainView*, const std::string& folder,
                                                const std::string& name, std::int64_t result) override;
    void delegateRawSettingPainApplyCameraProfile(RawSettingPainView*, std::int64_t slot,
                                                  std::int64_t result) override;
    void delegateRawSettingPainCopyToCustomSettings(RawSettingPainView*,
                                                    const std::optional<std::string>& name,
                                                    const std::optional<std::string>&) override;
    void delegateRawSettingPainQDEVError(RawSettingPainView*, std::int64_t code, const std::string&) override;
    void delegateRawSettingPainSetFolderMonitoring(RawSettingPainView*, bool monitoring) override;

    std::unique_ptr<RawSettingPainView> pane;
    bool isKDW = true;
    Settings original;
    std::vector<Settings> renders;
    std::vector<std::string> requests;

private:
    void render();
    void endJob(const std::string& request);
};
