#include "common/gui/text_encoding.h"

#include "common/platform/cp1252.h"

#include <QFile>

QString FromCp1252(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) text += QChar(static_cast<char16_t>(Cp1252CodePoint(c)));
    return text;
}

std::string ToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) bytes += static_cast<char>(Cp1252Byte(ch.unicode()).value_or('?'));
    return bytes;
}

QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
