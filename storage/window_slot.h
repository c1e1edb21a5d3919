#pragma once
// The copies of the game running at once each hold a numbered slot: a lock
// file in the data folder (window-N.lock) held while the copy runs. Each
// copy opens its window a step further down and right than the slot's
// number says, so that a second copy never lies exactly over the first. A
// slot that a copy which died left is taken over (the lock names its process).
#include <QString>
#include <memory>

class QLockFile;

class WindowSlot {
public:
    // Slots looked at before a copy gives up and takes slot 0 unheld.
    static constexpr int kSlots = 8;

    // Takes the lowest free slot in the folder; slot 0, held or not, when
    // every one is taken or none can be made (a read-only folder).
    explicit WindowSlot(const QString &folder);
    ~WindowSlot();
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;

    int number() const { return number_; }

private:
    std::unique_ptr<QLockFile> lock_;
    int number_ = 0;
};
