/*
 * Shows a file's information in a table whose rows and titles are set up once, from a model
 * without a file; later calls change only the value column, matched by position. viewExifInfo
 * reads on the calling thread, and reloadTableView carries the texts to the main thread, where the
 * table is touched. A generation number, raised by each call that fills or clears, lets only the
 * latest one through. A failed read travels with the texts and reaches the delegate through
 * tellIfNew.
 */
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

// Bytes that are not valid UTF-8 give an empty string, not a text with replacement characters.
// Stateless makes a sequence cut off at the end an error too, where the decoder would otherwise
// wait for more bytes.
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
    // Lifted before the default size is set, since the style's own minimum could keep the rows
    // taller than the small font needs.
    m_exifTable->verticalHeader()->setMinimumSectionSize(0);
    m_exifTable->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + kRowSpacing);
    initializeProperty();
}

// Appends rows, so it may run only once. Each value cell is created here, which is why
// reloadTableView can use the cells without a null check.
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

// The texts come in the order of GetViewerData, the same order in which initializeProperty made
// the rows. An unknown file gives no texts at all, whereas a failed read still gives those that
// the model can fill without the record.
ImageInformationpain::Values ImageInformationpain::readValues(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = MainController::GetInstance()->m_fileController->GetFileInfo(fileID);
    if (!file)
        return {};

    Values values;
    ImageFileInfoRecord record{};
    const std::string path = file->GetFullPath();
    if (const QDEV_RESULT result = QDEV_GetImageFileInfo(path.c_str(), &record); result != QDEV_OK)
        values.failure = ReadFailure{path, file->m_fileName, result};

    QLNImageExifInfo model;
    model.SetImageInfo(&file->m_objectInfo, values.failure ? nullptr : &record, file->ReadModificationTime());
    for (const ExifViewerItem& item : model.GetViewerData())
        values.texts.push_back(item.value);
    return values;
}

void ImageInformationpain::viewExifInfo(const std::string& fileID)
{
    TRACE_SCOPE_AS("-[ImageInformationpain viewExifInfo:imageInfo:]");
    // Taken before the slow read, so that the order of the calls decides and not the order in
    // which the reads finish. If call 1 is still reading when call 2 clears the table, call 1
    // arrives with 1 against 2 and is dropped.
    const std::uint64_t generation = ++m_generation;
    reloadTableView(generation, readValues(fileID));
}

void ImageInformationpain::clearExifInfo()
{
    TRACE_SCOPE_AS("-[ImageInformationpain clearExifInfo]");
    reloadTableView(++m_generation, {});
}

void ImageInformationpain::reloadTableView(std::uint64_t generation, Values values)
{
    Platform::forwardToMain(m_lifetime.guard([this, generation, values = std::move(values)] {
        // Compared on the main thread just before the cells change, since a newer call may have
        // come in while this one was waiting.
        if (generation != m_generation)
            return;
        const std::vector<std::string>& texts = values.texts;
        for (int row = 0; row < m_exifTable->rowCount(); ++row) {
            // Rows beyond the texts are emptied, so empty values clear the whole column.
            const QString value = row < std::ssize(texts) ? textIfUtf8(texts[row]) : QString();
            QTableWidgetItem* cell = m_exifTable->item(row, kValueColumn);
            cell->setText(value);
            // Rows neither wrap nor scroll sideways, so the tooltip is where a long value can be
            // read in full.
            cell->setToolTip(value.isEmpty() ? QString() : Platform::plainToolTip(value));
        }
        tellIfNew(values);
    }));
}

// Remembers the last failure told. If a file fails, the table is cleared and the file fails again
// in the same way, the delegate hears of it once; if another file is read successfully in between,
// it hears of it twice.
void ImageInformationpain::tellIfNew(const Values& values)
{
    // Emptied values say nothing of the file, which the next call may show again.
    if (!values.failure) {
        if (!values.texts.empty())
            m_toldFailure.reset();
        return;
    }
    if (values.failure == m_toldFailure)
        return;
    // Stored before the delegate is called, so that the same failure is not told again should the
    // call lead back here.
    m_toldFailure = values.failure;
    if (m_delegate)
        m_delegate->delegateImageInformationpainDidFailToRead(values.failure->fileName,
                                                              values.failure->result);
}
