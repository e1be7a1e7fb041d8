#pragma once

#include <string>

// The keys of a batch job's texts in the string tables.
struct ProgressUIKeys {
    // The count line: the current number and the total.
    std::string TotlaNumMulti;
    std::string ExclusionSingle = "ERROR_COUNT_1";
    std::string ExclusionMulti = "ERROR_COUNT";
};

// What the generic progress window tells its runner, on the main thread.
class ProgressGenericDelegate {
public:
    virtual ~ProgressGenericDelegate() = default;

    // Cancel was pressed and the user is being asked.
    virtual void delegateProgressGenericStopProcessing() = 0;
    // The user wants to stop.
    virtual void delegateProgressGenericConfirmOK() = 0;
    // The user wants to go on.
    virtual void delegateProgressGenericConfirmCancel() = 0;
};
