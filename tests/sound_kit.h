#pragma once
// What the sound tests share: a sound process of its own run with OpenAL
// Soft configured for it alone, and the stereo recording its wave-file
// writer leaves, with where its sounds start.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <optional>
#include <vector>

// The most a sound may start early or late against when it was played, in
// the recording; the game needs a docking sound within 200 ms of the tick.
constexpr double kOnsetTolerance = 0.1;
// Below this a sample is silence (-60 dBFS); a sound starts after at least
// kQuietBefore of it.
constexpr float kAudible = 0.001f;
constexpr double kQuietBefore = 0.1;
// A sound placed at one edge is at least this much louder (RMS) in that
// channel than in the other.
constexpr double kPanRatio = 2.0;
constexpr int kSessionTimeoutMs = 60000;

struct Session {
    int exitCode = -1;
    QStringList out;
    QStringList errors;  // stderr, by line
};

// Runs a sound process (sound_session by default) with OpenAL Soft
// configured by `config` alone.
inline Session runSession(const QTemporaryDir &dir, const QStringList &arguments, const QString &config,
                          const QString &program = SOUND_SESSION)
{
    QFile conf(dir.filePath("alsoft.conf"));
    EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(config.toUtf8());
    conf.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"ALSOFT_LOGLEVEL", "ALSOFT_DRIVERS", "ALSOFT_LOGFILE"})
        env.remove(name);
    env.insert("ALSOFT_CONF", conf.fileName());
    env.insert("HOME", dir.path());  // no user's own configuration
    env.insert("XDG_CONFIG_HOME", dir.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Session session;
    if (!process.waitForFinished(kSessionTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << " did not finish";
        return session;
    }
    session.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    session.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    session.errors = QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return session;
}

struct Recording {
    int rate = 0;
    std::vector<float> left, right;
    double seconds(size_t frame) const { return static_cast<double>(frame) / rate; }
    size_t frame(double seconds) const { return static_cast<size_t>(std::max(0.0, seconds) * rate); }
    float level(size_t i) const { return std::max(std::fabs(left[i]), std::fabs(right[i])); }
    double rms(const std::vector<float> &channel, double from, double to) const
    {
        double sum = 0;
        const size_t a = frame(from), b = std::min(frame(to), channel.size());
        for (size_t i = a; i < b; ++i)
            sum += channel[i] * channel[i];
        return b > a ? std::sqrt(sum / (b - a)) : 0.0;
    }
};

inline std::optional<Recording> readRecording(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file || info.channels != 2)
        return std::nullopt;
    std::vector<float> frames(static_cast<size_t>(info.frames) * 2);
    frames.resize(static_cast<size_t>(sf_readf_float(file, frames.data(), info.frames)) * 2);
    sf_close(file);
    Recording r;
    r.rate = info.samplerate;
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        r.left.push_back(frames[i]);
        r.right.push_back(frames[i + 1]);
    }
    return r;
}

// Where sounds start in a recording, in seconds: the first audible sample
// after kQuietBefore of silence.
inline std::vector<double> onsets(const Recording &r)
{
    std::vector<double> found;
    const size_t quiet = r.frame(kQuietBefore);
    size_t silentRun = quiet;  // the recording starts in silence
    for (size_t i = 0; i < r.left.size(); ++i) {
        if (r.level(i) < kAudible) {
            ++silentRun;
            continue;
        }
        if (silentRun >= quiet)
            found.push_back(r.seconds(i));
        silentRun = 0;
    }
    return found;
}
