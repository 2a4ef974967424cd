#pragma once
// The find's answer put off until the indexes it needs are built: the builds are
// waited for on a Qt Concurrent thread, and what is to follow runs on the window's
// thread once they have ended, so that the window goes on drawing and taking keys
// meanwhile. Only the last thing asked for follows; a new question drops it.
//   wait.whenBuilt(session.peopleFindBuilds(query), [this, query] { findPeople(query); });
//   wait.drop();   a later answer came at once: the one put off must not follow it

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <future>
#include <vector>

namespace birth {

class IndexWait : public QObject {
    Q_OBJECT

  public:
    explicit IndexWait(QObject* parent);

    // `then` once every one of `builds` has ended, in place of whatever was to follow before.
    void whenBuilt(std::vector<std::shared_future<void>> builds, std::function<void()> then);
    void drop() { m_then = nullptr; }
    bool waiting() const { return m_then != nullptr; }

  private slots:
    void built();

  private:
    QFutureWatcher<void> m_watcher;
    std::function<void()> m_then;
};

} // namespace birth
