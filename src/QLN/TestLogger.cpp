/*
 * Writes a comma-separated log with one line for each application event. CreateInstance sets up
 * the single logger, and the Log methods build their text and pass it to WriteLine, which adds the
 * time. Until the logger exists, or if its file could not be opened at the start, events are
 * dropped without an error.
 */
#include "QLN/TestLogger.h"

#include "QLN/Common/FileHandle.h"
#include "QLN/Common/LocalTime.h"
#include "QLN/TestLoggerParamInfo.h"

#include <atomic>

namespace {

// Never destroyed, since the last line is written as the process ends.
std::atomic<TestLogger*> g_instance = nullptr;

// Gives the first columns after the time, for example "APP_START,OK".
std::string EventText(const char* event, bool ok)
{
    return std::string(event) + (ok ? ",OK" : ",NG");
}

} // namespace

// Starts from an empty log by deleting a file of the same name. Opening it once in append mode
// creates it and shows whether it can be written; m_open keeps the answer for IsOn.
TestLogger::TestLogger(std::string path) : m_path(std::move(path))
{
    DeleteFileByPath(m_path.c_str());
    if (std::FILE* file = OpenFile()) {
        m_open = true;
        CloseFile(file);
    }
}

// A later call changes nothing, so the first base and extension name the file for the whole run.
void TestLogger::CreateInstance(const std::string& base, const std::string& extension)
{
    if (!g_instance) {
        g_instance = new TestLogger(base + GetFileTimeStamp() + extension);
    }
}

TestLogger* TestLogger::GetInstance()
{
    return g_instance;
}

void TestLogger::LogAppStart(bool ok)
{
    WriteEvent("APP_START", ok);
}

void TestLogger::LogAppEnd(bool ok)
{
    WriteEvent("APP_END", ok);
}

void TestLogger::LogCameraConnect(bool ok, const std::string& cameraText, const tagBatteryInfo& battery)
{
    WriteEventDetail("DSC_CONNECT", ok, cameraText + "," + battery.MakeString());
}

void TestLogger::LogCameraDisconnect(bool ok, const std::string& cameraText, const std::string& secondText,
                                     const tagBatteryInfo& battery)
{
    WriteEventDetail("DSC_DISCONNECT", ok, cameraText + "," + secondText + "," + battery.MakeString());
}

void TestLogger::LogSelectFolder(bool ok, const std::string& path)
{
    WriteEventDetail("SELECT_FOLDER", ok, path);
}

void TestLogger::LogSelectImage(bool ok, const std::string& path)
{
    WriteEventDetail("SELECT_IMAGE", ok, path);
}

// Reading the parameters takes fifty calls into QDEV, which a log that is off is spared.
void TestLogger::LogConversionPreview(bool ok, const std::string& path)
{
    if (IsOn()) {
        WriteEventDetail("CONVERSION_PREVIEW", ok, path + "," + ReadParameters().MakeString());
    }
}

void TestLogger::LogConversionImage(bool ok, const std::string& source, const std::string& output)
{
    // As for the preview, the test comes before the parameters are read. The output path is the
    // last column, behind the parameters.
    if (IsOn()) {
        WriteEventDetail("CONVERSION_IMAGE", ok, source + "," + ReadParameters().MakeString() + "," + output);
    }
}

std::string TestLogger::GetLogTime()
{
    return GetLogTimeText();
}

// The text begins with an underscore, as it is placed between the base name and the extension.
std::string TestLogger::GetFileTimeStamp()
{
    return FormatLocalTime(std::time(nullptr), "_%Y%m%d_%H%M%S");
}

bool TestLogger::IsOn()
{
    // The pointer is loaded once, so the null test and the use of m_open see the same logger.
    const TestLogger* logger = g_instance;
    return logger && logger->m_open;
}

void TestLogger::WriteEvent(const char* event, bool ok)
{
    WriteLine(EventText(event, ok));
}

void TestLogger::WriteEventDetail(const char* event, bool ok, const std::string& detail)
{
    WriteLine(EventText(event, ok) + "," + detail);
}

// The file is opened for each line, so that a line is in it as soon as it is logged.
void TestLogger::WriteLine(const std::string& text)
{
    if (!IsOn()) {
        return;
    }
    TestLogger& logger = *g_instance;
    // Held from taking the time to closing the file, so lines from several threads are not mixed
    // and their times follow the order in the file.
    const std::lock_guard lock(logger.m_mutex);
    // If the file cannot be opened this time, only this line is lost; the next one tries again.
    if (std::FILE* file = logger.OpenFile()) {
        const std::string line = GetLogTime() + "," + text + "\n";
        std::fwrite(line.data(), 1, line.size(), file);
        CloseFile(file);
    }
}

std::FILE* TestLogger::OpenFile() const
{
    // With "a" each line goes to the end of the file, and "e" closes the descriptor in a program
    // started by exec.
    return std::fopen(m_path.c_str(), "ae");
}

void TestLogger::CloseFile(std::FILE* file)
{
    std::fclose(file);
}
