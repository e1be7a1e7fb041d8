#pragma once

#include "QLN/BatteryInfo.h"

#include <cstdio>
#include <mutex>
#include <string>

// The test-event log: one line for each thing the application did, as a user would put it. It is on
// only when its folder exists. The Log functions are static, may be called from any thread, and do
// nothing while there is no instance.
class TestLogger {
public:
    class tagParamInfo;

    class tagBatteryInfo {
    public:
        void Assign(const tagBATTERY_INFO& source) { m_info.Assign(source); }
        void Copy(const tagBATTERY_INFO& source) { m_info.Copy(source); }
        const tagBATTERY_INFO& GetInfo() const { return m_info; }

        static std::string LevelText(int64_t level);
        std::string MakeString() const;

    private:
        tagBATTERY_INFO m_info;
    };

    // Logs to base + time stamp + extension for the rest of the run; a second call does nothing.
    static void CreateInstance(const std::string& base, const std::string& extension);
    static TestLogger* GetInstance();

    static void LogAppStart(bool ok);
    static void LogAppEnd(bool ok);
    static void LogCameraConnect(bool ok, const std::string& cameraText, const tagBatteryInfo& battery);
    static void LogCameraDisconnect(bool ok, const std::string& cameraText, const std::string& secondText,
                                    const tagBatteryInfo& battery);
    static void LogSelectFolder(bool ok, const std::string& path);
    static void LogSelectImage(bool ok, const std::string& path);
    static void LogConversionPreview(bool ok, const std::string& path);
    static void LogConversionImage(bool ok, const std::string& source, const std::string& output);

    static std::string GetLogTime();
    static std::string GetFileTimeStamp();

    // The parameters as QDEV holds them now.
    static tagParamInfo ReadParameters();

private:
    explicit TestLogger(std::string path);

    static bool IsOn();
    static void WriteEvent(const char* event, bool ok);
    static void WriteEventDetail(const char* event, bool ok, const std::string& detail);
    static void WriteLine(const std::string& text);

    std::FILE* OpenFile() const;
    static void CloseFile(std::FILE* file);

    const std::string m_path;
    std::mutex m_mutex;
    bool m_open = false;
};
