/*
 * Converts file names between raw bytes, Qt texts and URLs, and escapes texts for tooltips and
 * menus.
 */
#include "Platform/Gui/FileNames.h"

namespace Platform {

QString toQString(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string toBytes(const QString& text)
{
    return text.toStdString();
}

QUrl fileUrl(std::string_view path)
{
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    // Encoding the raw bytes avoids a lossy QString: byte FF becomes %FF, and pathOfUrl() turns it
    // back.
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
}

std::string pathOfUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The tag makes Qt read rich text, where the escaped characters show literally.
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

QString plainMenuTitle(const QString& text)
{
    // "Q&A" becomes "Q&&A", which shows one ampersand.
    return QString(text).replace('&', "&&").replace('\t', ' ');
}

} // namespace Platform
