#include "statusline.h"

#include "badgediagnosis.h"
#include "badgelimits.h"
#include "uploadreport.h"

#include <QAccessible>
#include <QTime>

StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("StatusLine"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A name of its own keeps QLabel from telling a screen reader of each new text at once:
    // say() tells it, and StatusLineAccessible names the line by what it says.
    setAccessibleName(tr("Status"));
    showNoBadge();
}

void StatusLine::showNoBadge()
{
    say(tr("No badge is plugged in."));
}

void StatusLine::showReading(const QString& path)
{
    inUseSaid.clear();
    say(tr("Reading the badge at %1 ...").arg(path));
}

void StatusLine::showReady(const QString& path, int codePage)
{
    say(tr("Ready: %1, ISO-8859-%2.").arg(path).arg(codePage));
}

void StatusLine::showRead(const QString& path, int codePage)
{
    forgetCutUpload();
    showReady(path, codePage);
}

void StatusLine::showProblem(const QString& path, const QString& problem)
{
    say(tr("%1: %2.").arg(path, problem));
}

bool StatusLine::showDeviceProblems(HidBackend& backend, const QList<HidDeviceInfo>& devices)
{
    const auto diagnosis = BadgeDiagnosis::firstProblem(backend, devices);
    const bool inUse = diagnosis && diagnosis->state == BadgeDiagnosis::State::InUse;
    const QString said = inUse ? diagnosis->sentence() + u'.' : QString();
    // The window looks again each second while a badge is in use: the same words again would
    // wipe out a note said since.
    if (inUse && said == inUseSaid)
        return true;
    inUseSaid = said;
    if (inUse)
        say(said);
    else if (diagnosis)
        showProblem(diagnosis->path, diagnosis->problem);
    else
        showNoBadge();
    return inUse;
}

void StatusLine::showNotAnswering(const QString& path)
{
    say(tr("%1: the badge does not answer; unplug it and plug it in again.").arg(path));
}

void StatusLine::showBlankMemory(const QString& path)
{
    say(tr("%1: %2; Send writes it anew.").arg(path, BadgeDiagnosis::blankMemory()));
}

void StatusLine::showSending()
{
    say(tr("Sending: the messages cannot be edited until the upload ends."));
}

void StatusLine::showSent(const QTime& time)
{
    forgetCutUpload();
    say(tr("Sent at %1.").arg(time.toString(QStringLiteral("HH:mm:ss"))));
}

void StatusLine::showFinishingSend()
{
    say(tr("Finishing Send before closing, so that no message is left half written."));
}

void StatusLine::showSendFailed(int recordsWritten, bool nextCut)
{
    // The record under way is the next one: the header is record 0, message N record N.
    const QString where =
        recordsWritten == 0 ? tr("the header") : tr("message %1").arg(recordsWritten);
    cutUpload =
        tr("Send failed at %1: %2.").arg(where, UploadReport::state(recordsWritten, nextCut));
    say(QString());
}

void StatusLine::showOpened(const QString& path)
{
    say(tr("Opened %1; Send writes it to the badge.").arg(path));
}

void StatusLine::showSaved(const QString& path)
{
    say(tr("Saved %1.").arg(path));
}

void StatusLine::showFileProblem(const QString& problem)
{
    // Shown unchanged: unlike showProblem(), this adds no full stop, so the caller passes a
    // complete sentence.
    say(problem);
}

void StatusLine::showNote(const QString& note)
{
    say(note);
}

void StatusLine::showChanged(const QString& path)
{
    say(tr("%1: changed since the last Send.").arg(path));
}

void StatusLine::showDraftKept(const QTime& time)
{
    say(tr("No badge is plugged in. The unsent edits were kept (%1): Ctrl+Shift+O "
           "restores them once a badge is read.")
            .arg(time.toString(QStringLiteral("HH:mm"))));
}

void StatusLine::showDraftOffered(const QString& path, const QTime& time)
{
    say(tr("%1: ready. Unsent edits from %2: Ctrl+Shift+O restores them.")
            .arg(path, time.toString(QStringLiteral("HH:mm"))));
}

void StatusLine::showDraftRestored(const QTime& time)
{
    say(tr("The unsent edits from %1 are back; Send writes them to the badge.")
            .arg(time.toString(QStringLiteral("HH:mm"))));
}

void StatusLine::showDraftNotWritten(const QString& error)
{
    say(tr("The unsent edits could not be kept: %1").arg(error));
}

void StatusLine::showEditsHeld(const QString& error)
{
    // The way out first: the error names a path, which may not fit.
    say(tr("The unsent edits could not be kept, so they stay here until Save As keeps them or "
           "File > Discard Unsent Edits lets them go: %1")
            .arg(error));
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void StatusLine::say(const QString& text)
{
    if (cutUpload.isEmpty() || text.isEmpty())
        shown = cutUpload + text;
    else
        shown = cutUpload + QLatin1Char(' ') + text;
    fit();
    // Heard as the status bar's new name, once a turn of the event loop: what the line says last,
    // as when the window says a change and then what it leaves. The same words said again, as a
    // second refusal after the first, are heard again.
    if (announcementDue)
        return;
    announcementDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            announcementDue = false;
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

void StatusLine::forgetCutUpload()
{
    cutUpload.clear();
}

void StatusLine::fit()
{
    // A line that was never given a size is fitted by the resize that gives it one.
    if (!testAttribute(Qt::WA_Resized)) {
        setText(shown);
        setToolTip(QString());
        return;
    }
    const QRect room = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    const auto fits = [&](const QString& text) {
        return metrics.boundingRect(QRect(0, 0, room.width(), 1 << 16), Qt::TextWordWrap, text)
                   .height() <= metrics.lineSpacing() * Lines;
    };
    QString fitting = shown;
    // Cut from the end, a word at a time, until it fits on the lines there are.
    while (!fitting.isEmpty() && !fits(fitting + QChar(0x2026))) {
        const qsizetype space = fitting.lastIndexOf(QLatin1Char(' '));
        fitting.truncate(space > 0 ? space : fitting.size() - 1);
    }
    if (fits(shown))
        fitting = shown;
    else
        fitting += QChar(0x2026);
    setText(fitting);
    setToolTip(fitting == shown ? QString() : shown);
}

bool StatusLine::showReadbackFailed(const QString& path, const BadgeLimits& limits,
                                    bool signatureMissing)
{
    if (!limits.isCodePageUsable())
        showProblem(path, BadgeDiagnosis::notUsable(limits));
    else if (!signatureMissing)
        showNotAnswering(path);
    else {
        // Shown empty, the badge is read: what an upload left is what the window shows.
        forgetCutUpload();
        showBlankMemory(path);
    }
    return limits.isCodePageUsable() && signatureMissing;
}
