#pragma once
// Game > Choose Sea: the seas of the chart, each with its picture, name,
// difficulty marks, medal times and the player's best on it (the best medal
// won, for a sea already won), then "Your seas", the player's own (a file that cannot be read is
// listed by name, with why). Arrows move, Tab goes from one group to the
// other, Return sails the sea chosen, Escape keeps the voyage; Edit a Copy
// asks for the editor on the sea chosen.
#include "rules/medal.h"

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ListFiller;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

struct SeaChoice {
    QString name;
    QImage picture;
    std::optional<int> marks;       // one to five, when the chart says
    MedalTimes medals;              // its proof's, when it has one
    std::optional<double> best;     // the best average of a win on it
    Medal bestMedal = Medal::None;  // the best medal of its wins in the hall
    QString error;                  // why it cannot be sailed, if it cannot
    QString character;              // what the sea is like, in a line (a shipped sea's)
    QString path;                   // one of your seas: its file (listed under "Your seas")
    QString seaKey;                 // one of your seas: its key in the hall of fame, for its best
    bool pending = false;           // one of your seas still to be read: listed by its file's name until it is
};

class ChooseSeaDialog : public QDialog {
    Q_OBJECT
public:
    // seas: the chart's, then your seas (those with a path); current and
    // chosenMap() are indexes into it.
    ChooseSeaDialog(const std::vector<SeaChoice> &seas, int current, QWidget *parent = nullptr);
    ~ChooseSeaDialog() override;
    int chosenMap() const;

    // The dialog's result when Edit a Copy closed it.
    static constexpr int kEditCopy = 2;

    // Your seas read before the window shows: the row in sight and the next.
    static constexpr int kFirstScreenful = 8;

    // The size of a sea's picture in the list.
    static constexpr QSize kPictureSize{160, 122};

    // "●●○○○", the marks of a difficulty.
    static QString marksText(int marks);
    // "Gold ✓  best %1": the line of a sea won, by the best medal won on it.
    static QString bestLine(Medal medal);

    void done(int result) override;
    void resizeEvent(QResizeEvent *event) override;

    // The seas still pending are made by make on a worker (given their
    // index into seas) and shown as they come; finish completes each on the
    // window's thread (its best from the hall of fame).
    using Describe = std::function<SeaChoice(int index)>;
    void fillBehind(Describe make, std::function<void(SeaChoice &)> finish);
    // Whether no sea is pending any more.
    bool isFilled() const;
    // How many of your seas hold their picture now: those in sight and about.
    int picturesHeld() const;
    // Whether the sea of this index into seas shows its own picture now.
    bool holdsPicture(int index) const;

private:
    // A cell that holds every sea's picture and lines whole.
    QSize cellSize() const;

    QListWidgetItem *addSea(QListWidget *list, const SeaChoice &sea, int index);
    // The item shows the sea: its lines, tooltip and what choosing it says;
    // its picture too when it is to be held.
    void describe(QListWidgetItem *item, const SeaChoice &sea, bool withPicture);
    // Your seas in sight and a screenful about hold their picture, the others
    // let theirs go; the ones scrolled to are made again, from the cache.
    void keepPicturesInSight();
    // The rows of your seas in sight and a screenful either side.
    std::pair<int, int> rowsAbout() const;
    // The sea of this item became the chosen one (or none did).
    void choose(QListWidgetItem *item);

    QListWidget *list_;
    QListWidget *yourList_;   // your seas, beneath the chart's
    QLabel *characterLabel_;  // the chosen sea's line (or why it cannot be read), beneath the seas
    QPushButton *sail_, *editCopy_;
    int chosen_ = -1;
    bool closed_ = false;
    std::vector<QListWidgetItem *> items_;  // by index into the seas given
    int firstYours_ = 0;                    // the index of the first of your seas
    std::vector<bool> pending_;             // by row of your seas: still to be read
    std::unique_ptr<ListFiller> filler_;
    std::function<void(SeaChoice &)> finish_;
    QIcon blank_;
};
