/*
 * Cleans and checks the text of two kinds of names through functions that share no state. Profile
 * text is cut and stripped, then judged by isUsable(). For slot text the order matters: umlauts
 * must be spelled out before checkInputString(), which would turn each of them into "#".
 */
#include "Views/CameraProfile/Names.h"

#include "Common/UIUtility.h"

#include <QList>

namespace {

constexpr char16_t kYenSign = u'¥';

struct Spelling {
    char16_t umlaut;
    const char* letters;
};

constexpr Spelling kUmlauts[] = {{u'Ä', "Ae"}, {u'Ö', "Oe"}, {u'Ü', "Ue"}, {u'ä', "ae"},
                                 {u'ö', "oe"}, {u'ü', "ue"}, {u'ß', "ss"}};

} // namespace

QString ProfileName::checkInputInhibitCharacter(const QString& text)
{
    QString result = UIUtility::replaceInhibitCharacterForFileName(text, {});
    // Control characters such as a tab or a line break go as well.
    result.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    return result;
}

QString ProfileName::cut(const QString& text)
{
    if (text.size() <= kMaximumLength)
        return text;
    // Some characters take two units. If the first half of one is unit 40, the cut falls after 39,
    // so that no lone half is left.
    return text.left(text[kMaximumLength - 1].isHighSurrogate() ? kMaximumLength - 1 : kMaximumLength);
}

QString ProfileName::accepted(const QString& text)
{
    return checkInputInhibitCharacter(text).trimmed();
}

bool ProfileName::isUsable(const QString& name)
{
    // Blanks alone would list as an empty row.
    return !name.trimmed().isEmpty() && name != "." && name != "..";
}

QString SlotName::replaceUmlautString(QString text)
{
    for (const Spelling& spelling : kUmlauts)
        text.replace(QChar(spelling.umlaut), QLatin1String(spelling.letters));
    return text;
}

QString SlotName::checkInputString(const QString& text)
{
    QString result;
    // Going by code points gives one "#" for an emoji, where its two UTF-16 units would give two.
    for (const uint character : text.toUcs4()) {
        const bool isAllowed = (character >= ' ' && character <= '~') || character == kYenSign;
        result += isAllowed ? QChar(character) : QChar('#');
    }
    return result;
}

bool SlotName::isValid(const QString& name)
{
    // A name is valid when the filter would leave it as it is, so an empty one passes.
    return name.size() <= kMaximumLength && checkInputString(name) == name;
}

std::string SlotName::forCamera(QString name)
{
    // The yen sign would take two bytes in UTF-8; with the backslash, a valid name has one byte
    // per character.
    return name.replace(QChar(kYenSign), QChar('\\')).toStdString();
}
