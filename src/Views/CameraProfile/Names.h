#pragma once

#include <QString>

#include <string>

// The rules for the names of user profiles and camera slots. Lengths count UTF-16 code units.

// A profile's name becomes a file's name.
namespace ProfileName {

inline constexpr int kMaximumLength = 40;

// Removes the characters that a file name may not hold.
QString checkInputInhibitCharacter(const QString& text);

// Cuts the text to the maximum length, but never through a character.
QString cut(const QString& text);

// The name that a profile is given for the text: without the characters above, and without blanks at either
// end, which would not show in the list and would make two profiles look alike.
QString accepted(const QString& text);

bool isUsable(const QString& name);

} // namespace ProfileName

// A slot's name is printable ASCII; the camera shows the backslash as a yen sign.
namespace SlotName {

inline constexpr int kMaximumLength = 25;

// Spells German umlauts out.
QString replaceUmlautString(QString text);

// Replaces each character that the camera cannot show by "#".
QString checkInputString(const QString& text);

bool isValid(const QString& name);
std::string forCamera(QString name);

} // namespace SlotName
