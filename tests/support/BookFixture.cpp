#include "BookFixture.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace birth::testing {

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString sampleBooksDir()
{
    return QString::fromLocal8Bit(std::getenv("BIRTH_RECORDS_SOURCE_DIR")) + QStringLiteral("/data/sample");
}

BookFolder::BookFolder(const std::optional<QByteArray>& book1, const std::optional<QByteArray>& book2)
    : m_previous(QDir::currentPath())
{
    if (book1)
        writeFile(m_dir.filePath(QStringLiteral("velmoras.vlm")), *book1);
    if (book2)
        writeFile(m_dir.filePath(QStringLiteral("velmora2.vlm")), *book2);
    QDir::setCurrent(m_dir.path());
}

BookFolder BookFolder::withSampleBooks()
{
    return BookFolder(readFile(sampleBooksDir() + QStringLiteral("/velmoras.vlm")),
                      readFile(sampleBooksDir() + QStringLiteral("/velmora2.vlm")));
}

BookFolder::~BookFolder()
{
    QDir::setCurrent(m_previous);
}

} // namespace birth::testing
