#pragma once

#include <QObject>

// What glowtag-cli offers scripts beyond the message file: messages given as options, --quiet,
// the line --verify ends with, `list --json`, blank badges, the documented examples as written,
// and the usage and shell completion, which list the commands there are.
class CliScriptTest : public QObject
{
    Q_OBJECT
private slots:
    void optionMessages_data();
    void optionMessages();
    void quietLeavesOnlyErrors();
    void listJson();
    void blankBadge();
    void customFontWithoutAFontFolder();
    void documentedExamples();
    void completionKnowsEveryOption();
    void usageAndCompletionListTheCommands();
    void previewGif();
    void previewOnATerminal_data();
    void previewOnATerminal();
};
