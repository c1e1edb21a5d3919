#pragma once
// The sea editor: a window of its own over the game's (window-modal, so the
// game's sea waits while it is open), around the canvas. Beside the canvas:
// the sea's name and clouds, a rock's fields, the live survey and the proof.
// The tools (Island, Rock, Select), undo and redo, Sail It and the saves are
// its actions. Save keeps the sea in the player's seas (a sea opened as a
// copy, or a new one, becomes a new file there); leaving with unsaved
// changes asks first; while changes are unsaved a draft is kept, offered
// again the next time the editor opens after a crash.
#include "charts/sea_description.h"
#include "editor/draft_file.h"
#include "storage/your_seas.h"

#include <QMainWindow>
#include <functional>
#include <optional>

class ProofPanel;
class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTimer;
class SeaCanvas;
class SeaDraft;

// How often a draft is written while changes are unsaved.
constexpr int kDraftIntervalMs = 30000;

class SeaEditor : public QMainWindow {
    Q_OBJECT
public:
    // Edits the sea kept in path (a file of the player's seas), or, with no
    // path, a new sea or a copy, saved as a new file of the seas in
    // dataFolder/seas. The draft is kept in dataFolder.
    SeaEditor(const SeaDescription &sea, const QString &path, const QString &dataFolder, QWidget *parent);
    ~SeaEditor() override;

    // The sea a crash left in dataFolder's draft, if the player takes it
    // back ("Restore the sea you were making?"); a draft declined is removed.
    static std::optional<SeaDescription> offerDraft(QWidget *parent, const QString &dataFolder);
    // The sea is the one offerDraft brought back: unsaved, and kept in the
    // draft it was found in (removed once saved or discarded).
    void takeOverDraft();

    SeaDraft &draft() { return *draft_; }
    SeaCanvas &canvas() { return *canvas_; }
    // The file the sea is saved to; empty until a new sea or a copy is first saved.
    QString path() const { return path_; }
    // Sail It: a trial of the sea as it stands; the editor hides meanwhile
    // and shows again when `back` runs.
    using TrialSailor = std::function<void(const SeaDescription &sea, std::function<void()> back)>;
    void setTrialSailor(TrialSailor sail) { sailTrial_ = std::move(sail); }
    // Where Save a Copy As… asks for the file (a file dialog unless a test answers).
    void setCopyPathAsker(std::function<QString()> ask) { askCopyPath_ = std::move(ask); }
    void setDraftInterval(int milliseconds);
    // The canvas at the window's zoom.
    void setZoom(int zoom);

    // The actions' handlers; each reports its own failure in a box.
    bool save();
    bool saveCopy();
    void sailIt();
    // What the draft timer does: the sea as it stands into the draft file.
    void writeDraft();
    // Leaving: true when there is nothing unsaved, or the player saved or
    // discarded it when asked; false on Cancel or a failed save.
    bool mayLeave();
    // The session ends (a logout, a signal): nothing is asked; unsaved
    // changes stay in the draft, offered at the next start of the editor.
    void closeKeepingDraft();

signals:
    // A save wrote the sea to that file.
    void saved(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void layOut();
    void connectDraft();
    // The controls and the title follow the sea and the selection.
    void showSea();
    void showSelection();
    void showSurvey();
    void updateTitle();
    void selectNote(int row);
    std::optional<int> provedMarks() const;
    MedalTimes provedMedals() const;  // none without a proof
    // The file's own proof while the sea is still the one it proved.
    const YourSea *proofOnDisk() const;
    void tell(const QString &text);

    std::unique_ptr<SeaDraft> draft_;
    DraftFile draftFile_;
    QString path_, dataFolder_;
    // What path_ held when the editor opened it or last saved it: a file
    // another copy of the game saved meanwhile is not written over.
    std::optional<YourSea> onDisk_;
    void rememberOnDisk();
    bool stillAsOpened() const;
    TrialSailor sailTrial_;
    std::function<QString()> askCopyPath_;
    bool leaveAgreed_ = false;  // the player discarded the changes when asked
    bool keepDraft_ = false;    // closed at the session's end: the draft stays

    SeaCanvas *canvas_;
    ProofPanel *proofPanel_;
    QLineEdit *nameEdit_;
    QSpinBox *cloudsBox_, *sideBox_, *damageBox_, *typeBox_;
    QGroupBox *rockGroup_;
    QListWidget *surveyList_;
    QLabel *positionLabel_;
    QTimer *draftTimer_;
    QActionGroup *tools_;
    QAction *islandAction_, *rockAction_, *selectAction_, *undoAction_, *redoAction_, *deleteAction_;
    QAction *saveAction_, *saveCopyAction_, *sailAction_, *closeAction_;
};
