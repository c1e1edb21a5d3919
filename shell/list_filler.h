#pragma once
// Fills a list off the window's thread: each entry is made on a worker, the
// first first (and the ones scrolled to as soon as they are asked for), and
// what it made is handed to the window's thread as it comes, so that a list
// of thousands of files shows at once and fills in behind. Nothing is handed
// over once the filler is gone: its destructor stops the worker and waits
// for the entry being made.
#include <QObject>
#include <QThread>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class ListCache;

// The lists' cache pruned (at most once a day) on a pooled thread, off the
// window's: a copy of the cache is taken, and the pool waits for it at exit.
void pruneListCacheBehind(const ListCache &cache);

class ListFiller : public QObject {
    Q_OBJECT
public:
    // Runs on the worker: makes entry `index` and returns what is to be
    // done with it on the window's thread.
    using Make = std::function<std::function<void()>(int index)>;

    ListFiller(int count, Make make, QObject *parent = nullptr);
    ~ListFiller() override;

    // Begins with entry `first` (the entries before it were made already).
    void start(int first = 0);
    // These entries are made (again) next, before the rest: the ones shown.
    void prefer(const std::vector<int> &indexes);
    bool isFinished() const { return finished_; }

signals:
    void finished();  // every entry made and handed over

private:
    // A worker of its own, started below the window's priority.
    void launch();
    void work();
    // The next entry to make, or -1 once there is none.
    int next();

    Make make_;
    std::unique_ptr<QThread> worker_;
    std::mutex mutex_;        // guards cursor_, count_, preferred_ and idle_
    int cursor_ = 0, count_;  // the entries in order, from cursor_ on, are still to make
    std::deque<int> preferred_;
    bool idle_ = false;  // the worker found nothing more to make and ends
    std::atomic<bool> stop_{false};
    bool finished_ = false;
};
