#pragma once
// Paths cross into the core as the bytes the file system uses for them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace birth {

inline std::string toFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

inline QString fromFileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace birth
