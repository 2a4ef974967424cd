/*
 * Fills closed standard descriptors at start-up and prints text to standard output, turning a
 * failed write into a line on standard error and an exit status.
 */
#include "app/StandardStreams.h"

#include <QCoreApplication>
#include <fcntl.h>
#include <ostream>
#include <unistd.h>

#include "app/FolderLoad.h"
#include "core/export/FileStreamBuffer.h"
#include "shared/export/ExportFile.h"

namespace birth {

namespace {

// The translation context of these texts.
struct StandardStreams {
    Q_DECLARE_TR_FUNCTIONS(StandardStreams)
};

} // namespace

void keepStandardStreamsOpen()
{
    // Ascending order matters: with 0 and 1 both closed, 0 is filled first, so the next open gets
    // 1.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // open() takes the lowest free number, which is this one's.
        if (::fcntl(stream, F_GETFD) == -1)
            ::open("/dev/null", O_RDONLY);
    }
}

int printToStandardOutput(const QString& text)
{
    FileStreamBuffer buffer(STDOUT_FILENO);
    std::ostream output(&buffer);
    // Without the flush, text still in the buffer could count as written.
    output << text.toLocal8Bit().constData() << std::flush;
    return output ? 0 : reportUnwritten(buffer.error());
}

int reportUnwritten(std::error_code why)
{
    return reportFailure(StandardStreams::tr("cannot write to standard output: %1").arg(fileErrorText(why)));
}

} // namespace birth
