#include "helpwindow.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// The anchor a heading block names, if it is one.
QString headingAnchor(const QTextBlock& block)
{
    if (block.blockFormat().headingLevel() == 0)
        return {};
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.first();
    }
    return {};
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), search(new QLineEdit), findPrevious(new QPushButton),
      findNext(new QPushButton), found(new QLabel), contents(new QListWidget),
      text(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Glowtag Manual"));
    search->setObjectName(QStringLiteral("HelpSearch"));
    search->setPlaceholderText(tr("Search the manual"));
    search->setAccessibleName(tr("Search the manual"));
    search->setClearButtonEnabled(true);
    findPrevious->setObjectName(QStringLiteral("HelpFindPrevious"));
    findPrevious->setText(tr("Find &Previous"));
    findPrevious->setAccessibleName(tr("Find previous"));
    findNext->setObjectName(QStringLiteral("HelpFindNext"));
    findNext->setText(tr("Find &Next"));
    findNext->setAccessibleName(tr("Find next"));
    found->setObjectName(QStringLiteral("HelpFound"));
    found->setAccessibleName(tr("Search result"));
    contents->setObjectName(QStringLiteral("HelpContents"));
    contents->setAccessibleName(tr("Contents of the manual"));
    text->setObjectName(QStringLiteral("HelpText"));
    text->setAccessibleName(tr("Manual"));
    text->setOpenExternalLinks(true);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(search, 1);
    searchRow->addWidget(findPrevious);
    searchRow->addWidget(findNext);
    searchRow->addWidget(found);
    auto* splitter = new QSplitter;
    splitter->addWidget(contents);
    splitter->addWidget(text);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 560});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
    resize(800, 560);

    connect(search, &QLineEdit::returnPressed, this, [this] { find(); });
    connect(search, &QLineEdit::textChanged, this, [this] { highlightMatches(); });
    connect(findNext, &QPushButton::clicked, this, [this] { find(); });
    connect(findPrevious, &QPushButton::clicked, this, [this] { find(true); });
    connect(contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openAt(item->data(Qt::UserRole).toString()); });
    connect(contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openAt(item->data(Qt::UserRole).toString()); });
    new QShortcut(QKeySequence::FindNext, this, [this] { find(); });
    new QShortcut(QKeySequence::FindPrevious, this, [this] { find(true); });
    new QShortcut(QKeySequence::Find, this, [this] {
        search->setFocus();
        search->selectAll();
    });
    new QShortcut(Qt::Key_Escape, this, [this] { close(); });

    text->setSource(QUrl(QString::fromLatin1(ManualUrl)));
    fillContents();
}

void HelpWindow::openAt(const QString& anchor)
{
    show();
    raise();
    activateWindow();
    QTextCursor cursor(text->document());
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (!anchor.isEmpty() && headingAnchor(block) == anchor) {
            cursor = QTextCursor(block);
            break;
        }
    }
    text->setTextCursor(cursor);
    if (cursor.position() == 0)
        text->verticalScrollBar()->setValue(0);
    else
        text->scrollToAnchor(anchor);
    for (int row = 0; row < contents->count(); ++row) {
        if (contents->item(row)->data(Qt::UserRole).toString() == sectionAtCursor())
            contents->setCurrentRow(row);
    }
}

bool HelpWindow::find(bool backward)
{
    const QString words = search->text();
    highlightMatches();
    if (words.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument* document = text->document();
    QTextCursor match = document->find(words, text->textCursor(), flags);
    if (match.isNull()) {
        QTextCursor wrapped(document);
        if (backward)
            wrapped.movePosition(QTextCursor::End);
        match = document->find(words, wrapped, flags);
    }
    if (match.isNull()) {
        found->setText(tr("Not found"));
        return false;
    }
    text->setTextCursor(match);
    text->ensureCursorVisible();
    return true;
}

QString HelpWindow::sectionAtCursor() const
{
    for (QTextBlock block = text->textCursor().block(); block.isValid(); block = block.previous()) {
        const QString anchor = headingAnchor(block);
        if (!anchor.isEmpty())
            return anchor;
    }
    return {};
}

void HelpWindow::fillContents()
{
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QString anchor = headingAnchor(block);
        if (anchor.isEmpty())
            continue;
        // Sections below a top heading stand indented under it.
        const QString indent(block.blockFormat().headingLevel() > 2 ? 4 : 0, u' ');
        auto* item = new QListWidgetItem(indent + block.text(), contents);
        item->setData(Qt::UserRole, anchor);
    }
}

void HelpWindow::highlightMatches()
{
    const QString words = search->text();
    QList<QTextEdit::ExtraSelection> matches;
    if (!words.isEmpty()) {
        QTextEdit::ExtraSelection match;
        match.format.setBackground(QColor(255, 224, 102));
        match.format.setForeground(Qt::black);
        match.cursor = text->document()->find(words);
        while (!match.cursor.isNull()) {
            matches << match;
            match.cursor = text->document()->find(words, match.cursor);
        }
    }
    text->setExtraSelections(matches);
    found->setText(words.isEmpty() ? QString() : tr("%n match(es)", nullptr, matches.size()));
}
