#pragma once

#include "CoreFixture.h"

// A connected camera and two KDW files, of which the first has been previewed.
class EditingFixture : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        connectCamera();
        a = addKdw("A.KDW", {.shotNumber = 1});
        b = addKdw("B.KDW", {.orientation = 6, .shotNumber = 2});
        ASSERT_EQ(preview(a), 0);
    }

    // As the editor does it.
    void edit(int64_t exposureBias)
    {
        ASSERT_EQ(core.PushHistory(), 0);
        ASSERT_EQ(core.SetExposureBias(exposureBias), 0);
        ASSERT_EQ(preview(""), 0);
    }

    int64_t storedExposure(const std::string& fileID)
    {
        EXPECT_EQ(preview(fileID, true), 0);
        return exposure();
    }

    std::string a;
    std::string b;
};
