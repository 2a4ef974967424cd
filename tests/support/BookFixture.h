#pragma once
// A scratch folder holding book files, made the current folder for as long as it lives.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace birth::testing {

class BookFolder {
  public:
    // Bytes of book 1 and, when given, of book 2 (nullopt: no such file).
    BookFolder(const std::optional<QByteArray>& book1, const std::optional<QByteArray>& book2 = std::nullopt);
    // The sample books of the source tree.
    static BookFolder withSampleBooks();
    ~BookFolder();
    BookFolder(const BookFolder&) = delete;
    BookFolder& operator=(const BookFolder&) = delete;
    BookFolder(BookFolder&&) = delete;

    QString path() const { return m_dir.path(); }

  private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The sample books' folder in the source tree.
QString sampleBooksDir();

} // namespace birth::testing
