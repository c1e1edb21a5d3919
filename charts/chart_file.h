#pragma once
// The chart file, opened for reading only when it is a regular file of at
// most kMaxChartBytes (openRegularFile), and read no further than that
// even when it grows.
#include <QFile>
#include <QIODevice>
#include <QString>

constexpr qint64 kMaxChartBytes = 64 * 1024 * 1024;

class ChartFile : public QIODevice {
public:
    // Throws ChartError "Cannot read the chart file PATH: reason".
    explicit ChartFile(const QString &path);
    // The file of that name as the system spells it (which need not be
    // valid UTF-8), shown to the player as shownAs.
    ChartFile(const QByteArray &nativePath, const QString &shownAs);

    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override { return file_.size(); }
    // The file grew past the limit while it was read.
    bool overran() const { return overran_; }
    // The error of a file that is or became too big.
    [[noreturn]] void failTooBig() const;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    [[noreturn]] void fail(const QString &reason) const;

    QString path_;
    QFile file_;
    bool overran_ = false;
};
