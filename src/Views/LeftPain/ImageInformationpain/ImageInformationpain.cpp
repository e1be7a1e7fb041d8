#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "QLN/QLNImageExifInfo.h"

#include <QHeaderView>
#include <QStringDecoder>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { kTitleColumn, kValueColumn, kColumnCount };

constexpr int kRowSpacing = 3;
constexpr int kLeftMargin = 4;
constexpr qreal kFontScale = 0.9;

std::vector<std::string> readValues(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = MainController::GetInstance()->m_fileController->GetFileInfo(fileID);
    if (!file)
        return {};

    // Whatever QDEV could not read stays zero, so its result adds nothing.
    ImageFileInfoRecord record{};
    QDEV_GetImageFileInfo(file->GetFullPath().c_str(), &record);

    QLNImageExifInfo model;
    model.SetImageInfo(&file->m_objectInfo, &record, file->ReadModificationTime());
    std::vector<std::string> values;
    for (const ExifViewerItem& item : model.GetViewerData())
        values.push_back(item.value);
    return values;
}

QString textIfUtf8(const std::string& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes));
    return decoder.hasError() ? QString() : text;
}

} // namespace

ImageInformationpain::ImageInformationpain(QWidget* parent) : QWidget(parent), m_exifTable(new QTableWidget)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kLeftMargin, 0, 0, 0);
    column->addWidget(m_exifTable);
    UIUtility::setGray120BackgroundColor(this);

    QFont tableFont = font();
    tableFont.setPointSizeF(tableFont.pointSizeF() * kFontScale);
    QPalette colors = m_exifTable->palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, Qt::white);

    m_exifTable->setObjectName("exifTable");
    m_exifTable->setAccessibleName(Platform::text("ImageInformationHeader"));
    m_exifTable->setFont(tableFont);
    m_exifTable->setPalette(colors);
    m_exifTable->setFrameShape(QFrame::NoFrame);
    m_exifTable->setShowGrid(false);
    m_exifTable->setWordWrap(false);
    m_exifTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_exifTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click leaves the keyboard with the outline, whose arrow keys move through the thumbnails.
    m_exifTable->setFocusPolicy(Qt::NoFocus);
    m_exifTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_exifTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_exifTable->horizontalHeader()->hide();
    m_exifTable->horizontalHeader()->setStretchLastSection(true);
    m_exifTable->verticalHeader()->hide();
    m_exifTable->verticalHeader()->setMinimumSectionSize(0);
    m_exifTable->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + kRowSpacing);
    initializeProperty();
}

void ImageInformationpain::initializeProperty()
{
    const QLNImageExifInfo model;
    m_exifTable->setColumnCount(kColumnCount);
    for (const ExifViewerItem& item : model.GetViewerData()) {
        const int row = m_exifTable->rowCount();
        m_exifTable->insertRow(row);
        m_exifTable->setItem(row, kTitleColumn, new QTableWidgetItem(QString::fromStdString(item.title)));
        m_exifTable->setItem(row, kValueColumn, new QTableWidgetItem);
    }
    m_exifTable->resizeColumnToContents(kTitleColumn);
}

void ImageInformationpain::viewExifInfo(const std::string& fileID)
{
    TRACE_SCOPE_AS("-[ImageInformationpain viewExifInfo:imageInfo:]");
    const std::uint64_t generation = ++m_generation;
    reloadTableView(generation, readValues(fileID));
}

void ImageInformationpain::clearExifInfo()
{
    TRACE_SCOPE_AS("-[ImageInformationpain clearExifInfo]");
    reloadTableView(++m_generation, {});
}

void ImageInformationpain::reloadTableView(std::uint64_t generation, std::vector<std::string> values)
{
    Platform::forwardToMain(m_lifetime.guard([this, generation, values = std::move(values)] {
        if (generation != m_generation)
            return;
        for (int row = 0; row < m_exifTable->rowCount(); ++row) {
            const QString value = row < std::ssize(values) ? textIfUtf8(values[row]) : QString();
            QTableWidgetItem* cell = m_exifTable->item(row, kValueColumn);
            cell->setText(value);
            cell->setToolTip(value.isEmpty() ? QString() : Platform::plainToolTip(value));
        }
    }));
}
