#pragma once
// The register overview and its lines to check, made on a Qt Concurrent thread while
// the window goes on drawing; the result comes through a QFutureWatcher. Its rows
// point into the records, so a count under way is waited for before they go.

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/overview/LinesToCheck.h"
#include "core/overview/RegisterOverview.h"

namespace birth {

class BirthRecord;

struct OverviewResult {
    RegisterOverview overview;
    LinesToCheck checks;
};

class OverviewTask : public QObject {
    Q_OBJECT

  public:
    explicit OverviewTask(QObject* parent) : QObject(parent) {}
    ~OverviewTask() override;

    // Starts counting `records`, in any order; a count under way is dropped first.
    void start(std::vector<const BirthRecord*> records, CheckSettings settings);
    // Waits for a count under way, whose result is never told.
    void drop();
    bool running() const { return m_watcher != nullptr; }

  signals:
    // Null when the count failed: memory ran out, or a thread would not start.
    void finished(std::shared_ptr<const birth::OverviewResult> result);

  private:
    using Watcher = QFutureWatcher<std::shared_ptr<const OverviewResult>>;
    QPointer<Watcher> m_watcher;
};

} // namespace birth
