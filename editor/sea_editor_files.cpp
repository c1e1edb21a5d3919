// The editor's files: Save and Save a Copy As… through the player's seas,
// the draft kept while changes are unsaved, and leaving with them.
#include "editor/sea_editor.h"

#include "base/errors.h"
#include "base/game_name.h"
#include "base/isolated.h"
#include "editor/plain_text.h"
#include "editor/proof_panel.h"
#include "editor/sea_draft.h"
#include "storage/your_seas.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

QString reason(const std::exception &e)
{
    return QString::fromStdString(errorBoxText(e.what()));
}

}  // namespace

const YourSea *SeaEditor::proofOnDisk() const
{
    // A sea opened proved and saved unchanged, or only renamed (the name is
    // no part of what a proof sails), keeps the proof its file carries.
    if (!onDisk_)
        return nullptr;
    SeaDescription now = draft_->sea();
    now.name = onDisk_->sea.name;
    return now == onDisk_->sea ? &*onDisk_ : nullptr;
}

std::optional<int> SeaEditor::provedMarks() const
{
    if (const auto proof = proofPanel_->result())
        return proof->marks;
    if (const YourSea *file = proofOnDisk())
        return file->marks;
    return std::nullopt;
}

MedalTimes SeaEditor::provedMedals() const
{
    if (const auto proof = proofPanel_->result())
        return proof->medals;
    if (const YourSea *file = proofOnDisk())
        return file->medals;
    return {};
}

void SeaEditor::tell(const QString &text)
{
    // Over the editor, or over the game while a trial hides the editor.
    QMessageBox box(QMessageBox::Warning, kGameName, text, QMessageBox::Ok, isVisible() ? this : parentWidget());
    showAsPlainText(box);
    box.exec();
}

void SeaEditor::rememberOnDisk()
{
    try {
        onDisk_ = path_.isEmpty() ? std::nullopt : std::optional(YourSeas::read(path_));
    } catch (const std::exception &) {
        onDisk_.reset();
    }
}

bool SeaEditor::stillAsOpened() const
{
    try {
        const YourSea now = YourSeas::read(path_);
        return onDisk_ && now.sea == onDisk_->sea && now.marks == onDisk_->marks && now.medals == onDisk_->medals;
    } catch (const std::exception &) {
        return false;  // gone or broken: nothing of it to keep, but no file to write over either
    }
}

bool SeaEditor::save()
{
    // A file changed since it was opened (another copy of the game saved
    // it) is not written over: both seas are kept, this one as a new file.
    const bool changedSince = !path_.isEmpty() && !stillAsOpened();
    try {
        path_ =
            YourSeas(dataFolder_).save(draft_->sea(), provedMarks(), changedSince ? QString() : path_, provedMedals());
    } catch (const std::exception &e) {
        // The sea stays in the editor as it is, unsaved.
        tell(tr("The sea could not be saved: %1").arg(reason(e)));
        return false;
    }
    rememberOnDisk();
    draft_->markSaved();
    draftFile_.remove();
    updateTitle();
    const QString where = QDir::toNativeSeparators(path_);
    if (changedSince)
        tell(tr("The file of this sea was changed since you opened it, perhaps by another copy of the game. "
                "Both are kept: yours is saved as %1.")
                 .arg(isolated(where)));
    else
        statusBar()->showMessage(tr("Saved in your seas: %1").arg(isolated(where)), 10000);
    emit saved(path_);
    return true;
}

bool SeaEditor::saveCopy()
{
    QString path;
    if (askCopyPath_) {
        path = askCopyPath_();
    } else {
        QFileDialog dialog(this, tr("Save a Copy As"), QDir::homePath(), tr("Seas (*.sorvane)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("sorvane");
        dialog.selectFile(draft_->sea().name);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    if (path.isEmpty())
        return false;
    try {
        YourSeas::writeTo(path, draft_->sea(), provedMarks(), provedMedals());
    } catch (const std::exception &e) {
        tell(tr("The copy could not be saved: %1").arg(reason(e)));
        return false;
    }
    // A copy elsewhere: the sea in the editor is as saved (or unsaved) as it was.
    statusBar()->showMessage(tr("A copy saved as %1").arg(isolated(QDir::toNativeSeparators(path))), 10000);
    return true;
}

void SeaEditor::writeDraft()
{
    // Claimed when there is first a sea to keep, so an editor with nothing
    // unsaved holds no lock. None free: eight copies edit at once (or left
    // drafts), and this one keeps none.
    if (!draftFile_.claim())
        return;
    try {
        draftFile_.write(draft_->sea());
    } catch (const std::exception &e) {
        // A draft is a spare: its failure is said, never in the way.
        statusBar()->showMessage(tr("The draft could not be kept: %1").arg(reason(e)), 10000);
    }
}

bool SeaEditor::mayLeave()
{
    if (!draft_->isModified() || leaveAgreed_)
        return true;
    QMessageBox box(
        QMessageBox::Question, kGameName,
        tr("Save the changes to the sea \u201c%1\u201d before leaving the editor?").arg(isolated(draft_->sea().name)),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, isVisible() ? this : parentWidget());
    box.setDefaultButton(QMessageBox::Save);
    if (path_.isEmpty())
        box.button(QMessageBox::Save)->setText(tr("Save as your sea"));
    // Save answers Enter and Cancel Escape; Discard needs a letter of its own.
    box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    showAsPlainText(box);
    const int answer = box.exec();
    if (leaveAgreed_)
        return true;  // the session ended while the box was open: the draft keeps the sea
    switch (answer) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        leaveAgreed_ = true;
        return true;
    default:
        return false;
    }
}

void SeaEditor::closeEvent(QCloseEvent *event)
{
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    draftTimer_->stop();
    if (!keepDraft_)
        draftFile_.remove();
    QMainWindow::closeEvent(event);
}

void SeaEditor::closeKeepingDraft()
{
    if (draft_->isModified()) {
        writeDraft();
        keepDraft_ = true;
    }
    leaveAgreed_ = true;
    // Not deleted now: a box or a file dialog of the editor's may be open, and
    // is deleted with it; the editor goes with the game's window.
    setAttribute(Qt::WA_DeleteOnClose, false);
    close();
}

void SeaEditor::takeOverDraft()
{
    draftFile_.release();
    if (!draftFile_.claim(DraftFile::Which::Left) && draftFile_.claim(DraftFile::Which::Empty))
        writeDraft();  // another copy took that draft meanwhile: this sea is kept in one of its own
    draft_->markUnsaved();
}

std::optional<SeaDescription> SeaEditor::offerDraft(QWidget *parent, const QString &dataFolder)
{
    // Claimed while asked, so a draft another running copy is making is not offered.
    DraftFile file(dataFolder);
    if (!file.claim(DraftFile::Which::Left))
        return std::nullopt;
    const std::optional<SeaDescription> sea = file.read();
    if (!sea)
        return std::nullopt;  // none, or none to bring back: the next draft takes its place
    QMessageBox box(QMessageBox::Question, kGameName, tr("Restore the sea you were making?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(
        sea->name.isEmpty() ? QString() : tr("\u201c%1\u201d, kept before the game ended.").arg(isolated(sea->name)));
    showAsPlainText(box);
    if (box.exec() == QMessageBox::Yes)
        return sea;
    file.remove();
    return std::nullopt;
}
