#include "shell/list_filler.h"

#include "storage/list_cache.h"

#include <QThreadPool>

#include <algorithm>

ListFiller::ListFiller(int count, Make make, QObject *parent) : QObject(parent), make_(std::move(make)), count_(count)
{
}

ListFiller::~ListFiller()
{
    stop_ = true;
    if (worker_)
        worker_->wait();
}

void ListFiller::start(int first)
{
    cursor_ = first;
    launch();
}

void ListFiller::launch()
{
    worker_.reset(QThread::create([this] { work(); }));
    // The list fills in while the window stays quick.
    worker_->start(QThread::LowPriority);
}

void ListFiller::prefer(const std::vector<int> &indexes)
{
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        // Asked for again while scrolling: made once.
        for (int index : indexes)
            if (index >= 0 && index < count_ &&
                std::find(preferred_.begin(), preferred_.end(), index) == preferred_.end())
                preferred_.push_back(index);
        wake = idle_ && !preferred_.empty();
        if (wake)
            idle_ = false;
    }
    // A worker that ran out of entries is started again for these.
    if (wake && !stop_) {
        worker_->wait();  // it has nothing left but to end
        launch();
    }
}

int ListFiller::next()
{
    std::lock_guard lock(mutex_);
    if (!preferred_.empty()) {
        const int index = preferred_.front();
        preferred_.pop_front();
        return index;
    }
    if (cursor_ < count_)
        return cursor_++;
    idle_ = true;
    return -1;
}

void ListFiller::work()
{
    for (int index = next(); index >= 0 && !stop_; index = next()) {
        std::function<void()> deliver = make_(index);
        if (stop_)
            return;
        // Queued to this object: gone with it, never run after it.
        QMetaObject::invokeMethod(this, std::move(deliver), Qt::QueuedConnection);
    }
    if (!stop_)
        QMetaObject::invokeMethod(
            this,
            [this] {
                finished_ = true;
                emit finished();
            },
            Qt::QueuedConnection);
}

void pruneListCacheBehind(const ListCache &cache)
{
    QThreadPool::globalInstance()->start([cache] { cache.pruneIfDue(); });
}
