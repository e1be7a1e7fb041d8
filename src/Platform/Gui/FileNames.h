#pragma once

#include <QString>
#include <QUrl>

#include <string>
#include <string_view>

// File names are bytes and not always UTF-8. These functions take them to the screen and to other
// programs. Any thread.
namespace Platform {

// For showing only: a byte that is not UTF-8 becomes U+FFFD, so the result may name no file.
QString toQString(std::string_view bytes);

// The UTF-8 bytes of a text that the user typed or chose.
std::string toBytes(const QString& text);

// A file URL that keeps every byte of the path, and its inverse (empty for any other URL).
QUrl fileUrl(std::string_view path);
std::string pathOfUrl(const QUrl& url);

// Qt reads markup in tooltips, and mnemonics and tabs in menu titles; these make it show the text as is.
QString plainToolTip(const QString& text);
QString plainMenuTitle(const QString& text);

} // namespace Platform
