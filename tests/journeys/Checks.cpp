#include "Checks.h"

#include "support/Sandbox.h"

#include <QImage>

#include <gtest/gtest.h>

namespace Testing {

int numberFromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

void expectNoPartialPicture(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension();
        if (extension != ".JPG" && extension != ".TIF")
            continue;
        const std::string bytes = readFile(entry.path());
        EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(bytes)).isNull()) << entry;
        // Qt decodes a JPEG file that was cut off without complaint.
        EXPECT_TRUE(extension != ".JPG" || bytes.ends_with("\xFF\xD9")) << entry;
    }
}

} // namespace Testing
