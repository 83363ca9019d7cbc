// Command-line arguments as QStrings and back, byte for byte: a file name
// that is not valid UTF-8 must still name the same file.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <string>
#include <vector>

namespace lt {

inline QString argumentText(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string argumentBytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The program name first, as QCommandLineParser expects.
QStringList argumentList(const std::vector<std::string>& arguments);

// "  --name VALUE   description", one line per option.
std::string optionsHelp(const QList<QCommandLineOption>& options);

} // namespace lt
