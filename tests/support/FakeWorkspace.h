/*
 * Lets a test script the desktop's answers through public fields and read afterwards what the
 * product asked for. The constructor makes the object the shared workspace and the destructor sets
 * that back to null, so only one should live at a time, and it has to outlast the code that uses
 * it.
 */
#pragma once

#include "Platform/Gui/Workspace.h"

#include <atomic>
#include <filesystem>
#include <map>

// Stands in for the desktop while it lives, and records what was asked of it.
class FakeWorkspace final : public Platform::Workspace {
public:
    using Application = Platform::Application;
    using PhotosAuthorization = Platform::PhotosAuthorization;

    FakeWorkspace() { setShared(this); }
    ~FakeWorkspace() override { setShared(nullptr); }

    // By file extension, such as ".jpg". The first of a list is the default.
    std::map<std::string, std::vector<Application>> applications;
    std::string version = "Test OS 1";
    PhotosAuthorization photos = PhotosAuthorization::Authorized;

    std::vector<std::pair<Application, std::vector<std::string>>> launches;
    std::vector<std::string> shownFolders;
    std::vector<std::string> revealedFiles;
    std::vector<std::string> openedAddresses;
    // Held until the test calls it, which lets a test look at the state while the question is
    // open. A second request replaces the first.
    std::function<void(PhotosAuthorization)> pendingPhotosAnswer;
    // Atomic, so the count holds even if assertions are taken and dropped on different threads.
    std::atomic<int> heldSleepAssertions = 0;
    int privacySettingsOpened = 0;

    std::vector<Application> applicationsForFile(const std::string& path) override
    {
        // The extension includes the dot and must match exactly: "a.JPG" does not find an entry
        // for ".jpg".
        const auto found = applications.find(std::filesystem::path(path).extension());
        return found == applications.end() ? std::vector<Application>() : found->second;
    }

    std::optional<Application> defaultApplicationForFile(const std::string& path) override
    {
        const std::vector<Application> candidates = applicationsForFile(path);
        return candidates.empty() ? std::nullopt : std::optional(candidates.front());
    }

    bool openFiles(const std::vector<std::string>& paths, const Application& application) override
    {
        launches.emplace_back(application, paths);
        return true;
    }

    std::unique_ptr<Platform::SleepAssertion> preventDisplaySleep(const std::string&) override
    {
        // The assertion keeps a reference to the counter, so it must be gone before this object
        // is.
        return std::make_unique<CountedAssertion>(heldSleepAssertions);
    }

    void requestPhotosAuthorization(std::function<void(PhotosAuthorization)> answer) override
    {
        // photosAuthorization() goes on returning the photos field, whatever answer is given,
        // until the test changes it.
        pendingPhotosAnswer = std::move(answer);
    }

    void showFolder(const std::string& path) override { shownFolders.push_back(path); }
    // Keeps only the latest request, unlike the lists that grow.
    void revealFiles(const std::vector<std::string>& paths) override { revealedFiles = paths; }
    void openAddress(const std::string& url) override { openedAddresses.push_back(url); }
    std::string productVersion() override { return version; }
    PhotosAuthorization photosAuthorization() override { return photos; }
    void openPrivacySettings() override { ++privacySettingsOpened; }

private:
    struct CountedAssertion final : Platform::SleepAssertion {
        explicit CountedAssertion(std::atomic<int>& held) : count(held) { ++count; }
        ~CountedAssertion() override { --count; }
        std::atomic<int>& count;
    };
};
