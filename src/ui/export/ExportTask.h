#pragma once
// An export's writing as a task off the window's thread: it tells its progress and
// answers a cancel through the promise, and whatever it throws becomes its outcome,
// so that nothing escapes the task.
//   QFuture<SaveResult> future = QtConcurrent::run(
//       [=](QPromise<SaveResult>& promise) { runExport(promise, [&](const ExportProgress& progress) { … });
//       });

#include <QPromise>
#include <functional>

#include "shared/export/ExportFile.h"

namespace birth {

using ExportWork = std::function<SaveResult(const ExportProgress& progress)>;

// Runs `work`, its progress told to `promise`, which stops it once cancelled; what it
// throws comes back as a failure to write, with its reason.
SaveResult runExport(QPromise<void>& promise, const ExportWork& work);

} // namespace birth
