#pragma once
// The standard streams of a run without a window.
//
// A standard stream the caller closed (`>&-`) is opened again on /dev/null first
// thing, so that no file the program opens later takes its number: the records meant
// for standard output would go into it, or Qt's warnings into an export. Standard
// output and error are opened there for reading only, so that every write to them
// fails and is reported instead of vanishing.

#include <QString>
#include <system_error>

namespace birth {

void keepStandardStreamsOpen();

// Prints `text` to standard output; returns 0 when all of it went out, otherwise
// what reportUnwritten returns.
int printToStandardOutput(const QString& text);

// Prints "birth-records: cannot write to standard output: <why>" as a line on
// standard error; returns kCommandFailedStatus.
int reportUnwritten(std::error_code why);

} // namespace birth
