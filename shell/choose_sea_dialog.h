#pragma once
// Game > Choose Sea: the seas of the chart, each with its picture, name,
// difficulty marks and the player's best on it (a mark for a sea already
// won), then "Your seas", the player's own (a file that cannot be read is
// listed by name, with why). Arrows move, Tab goes from one group to the
// other, Return sails the sea chosen, Escape keeps the voyage; Edit a Copy
// asks for the editor on the sea chosen.
#include <QDialog>
#include <QImage>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

struct SeaChoice {
    QString name;
    QImage picture;
    std::optional<int> marks;    // one to five, when the chart says
    std::optional<double> best;  // the best average of a win on it
    QString error;               // why it cannot be sailed, if it cannot
    QString character;           // what the sea is like, in a line (a shipped sea's)
    QString path;                // one of your seas: its file (listed under "Your seas")
};

class ChooseSeaDialog : public QDialog {
    Q_OBJECT
public:
    // seas: the chart's, then your seas (those with a path); current and
    // chosenMap() are indexes into it.
    ChooseSeaDialog(const std::vector<SeaChoice> &seas, int current, QWidget *parent = nullptr);
    int chosenMap() const;

    // The dialog's result when Edit a Copy closed it.
    static constexpr int kEditCopy = 2;

    // The size of a sea's picture in the list.
    static constexpr QSize kPictureSize{160, 122};

    // "●●○○○", the marks of a difficulty.
    static QString marksText(int marks);

    void done(int result) override;

private:
    // A cell that holds every sea's picture and lines whole.
    QSize cellSize() const;

    QListWidgetItem *addSea(QListWidget *list, const SeaChoice &sea, int index);
    // The sea of this item became the chosen one (or none did).
    void choose(QListWidgetItem *item);

    QListWidget *list_;
    QListWidget *yourList_;   // your seas, beneath the chart's
    QLabel *characterLabel_;  // the chosen sea's line (or why it cannot be read), beneath the seas
    QPushButton *sail_, *editCopy_;
    int chosen_ = -1;
    bool closed_ = false;
};
