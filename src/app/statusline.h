#pragma once

#include <QLabel>

class HidBackend;
class QTime;
struct HidDeviceInfo;
struct BadgeLimits;

// The line under the send panel that says what holds: whether a badge is there, being read,
// ready, or why it cannot be used, and how the last Send went. Words that do not fit on one line
// go on to a second; only what does not fit on two is cut, with an ellipsis, and the whole of it
// is the tooltip. The text can be selected and copied. What a cut upload left on the badge comes
// first, whatever else is said, until the badge is read or written whole again.
class StatusLine : public QLabel
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Lines the text may take.
    static constexpr int Lines = 2;

    // The whole text, as last shown.
    const QString& message() const { return shown; }

    void showNoBadge();
    void showReading(const QString& path);
    void showReady(const QString& path, int codePage);
    // A readback showed what the badge holds: what a cut upload left is said no more.
    void showRead(const QString& path, int codePage);
    // A device that cannot be used: "not a badge: ...", "no read/write access ...".
    void showProblem(const QString& path, const QString& problem);
    // Why no badge is held: the first of `devices` (with the badge's identifiers) that cannot be
    // used, else that none is plugged in. True when that badge is in use by another program; the
    // same words of it are not said twice running.
    bool showDeviceProblems(HidBackend& backend, const QList<HidDeviceInfo>& devices);
    void showNotAnswering(const QString& path);
    void showBlankMemory(const QString& path);
    // Why a readback failed; true when the badge is shown empty all the same: it answers but
    // holds no header (never programmed, or cut off mid-upload), and could otherwise never be
    // written again.
    bool showReadbackFailed(const QString& path, const BadgeLimits& limits, bool signatureMissing);
    void showSending();
    // The program ends once the upload under way has ended.
    void showFinishingSend();
    void showSent(const QTime& time);
    // The upload ended after `recordsWritten` whole records (the header, then messages 1 to 6);
    // `nextCut` when the record after them may be cut.
    void showSendFailed(int recordsWritten, bool nextCut);
    void showOpened(const QString& path);
    void showSaved(const QString& path);
    // A message file that was refused or could not be written, or a dropped picture that could
    // not be read: `problem` says why.
    void showFileProblem(const QString& problem);
    // A note that does not stop anything, such as a picture that was cut.
    void showNote(const QString& note);
    // The window differs from what the badge holds.
    void showChanged(const QString& path);
    // The badge went with edits unsent, which were kept as a draft at `time`.
    void showDraftKept(const QTime& time);
    // A badge was read, and a draft from `time` waits to be restored.
    void showDraftOffered(const QString& path, const QTime& time);
    void showDraftRestored(const QTime& time);
    // The unsent edits could not be written as the draft, for `error`.
    void showDraftNotWritten(const QString& error);
    // The same when the badge went: the edits stay in the window until saved or discarded.
    void showEditsHeld(const QString& error);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void say(const QString& text);
    void fit();
    // The badge is read, or written whole.
    void forgetCutUpload();

    QString shown;
    QString cutUpload;
    // What showDeviceProblems last said of a badge in use, until a badge is read or another
    // problem said.
    QString inUseSaid;
    // A change is said and not yet told to a screen reader.
    bool announcementDue = false;
};
