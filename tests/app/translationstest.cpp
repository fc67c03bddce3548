#include "translationstest.h"

#include "textroom.h"
#include "userlanguage.h"
#include "windowprogram.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace
{
// One message of a .ts file: its context and English source, and what the file says of it.
struct TsMessage {
    QString context;
    QString source;
    // The translation, or one per plural form.
    QStringList translations;
    // "unfinished", "vanished" or "obsolete"; empty for a finished translation.
    QString type;
    // Said with %n, in the language's plural forms.
    bool plural = false;
};

QStringList languages()
{
    return QStringLiteral(GLOWTAG_LANGUAGES).split(u'|');
}

QString tsPath(const QString& language)
{
    return QStringLiteral(GLOWTAG_TRANSLATIONS_DIR "/glowtag_%1.ts").arg(language);
}

// The English file holds the plural forms alone.
constexpr char English[] = "en";

// The messages of the .ts file at `path`; an empty list with `error` set when it cannot be read.
QList<TsMessage> readTs(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            TsMessage message{context, {}, {}, {}};
            message.plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (message.plural) {
                        while (xml.readNextStartElement())
                            message.translations << xml.readElementText();
                    } else {
                        message.translations << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    if (xml.hasError())
        error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// The placeholders a text holds, sorted: %1 %1 %2.
QStringList placeholders(const QString& text)
{
    QStringList found;
    auto matches = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured();
    found.sort();
    return found;
}

// The access key a caption marks with "&" (lower case), or a null character for none; "&&" is
// an ampersand.
QChar accessKey(const QString& caption)
{
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != u'&')
            continue;
        if (caption[at + 1] != u'&')
            return caption[at + 1].toLower();
        ++at;
    }
    return {};
}

// The caption as it is drawn: access keys unmarked, what follows a tab (a shortcut) left out.
QString shown(const QString& caption)
{
    QString text = caption.section(u'\t', 0, 0);
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text;
}

// "Speed" is 40 pixels wide, room 33.
QString cut(const QWidget& control, const QString& text, int width, int room)
{
    return QStringLiteral("%1 \"%2\" is %3 pixels wide, room %4")
        .arg(control.objectName(), text)
        .arg(width)
        .arg(room);
}

// The controls of `window` whose text does not fit them.
QStringList cutTexts(QWidget& window)
{
    QStringList found;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        // The status line fits what it says itself, with the whole in its tooltip.
        if (control->inherits("StatusLine"))
            continue;
        if (const auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                // Its lines, as many as the width makes, must fit its height.
                const QRect room = label->contentsRect();
                const int height = label->heightForWidth(label->width());
                if (height > room.height())
                    found << QStringLiteral("%1 \"%2\" is %3 pixels high, room %4")
                                 .arg(label->objectName(), label->text())
                                 .arg(height)
                                 .arg(room.height());
                continue;
            }
            const QString text = label->buddy() ? shown(label->text()) : label->text();
            const int width = inkWidth(label->font(), text);
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (width > room)
                found << cut(*label, text, width, room);
        } else if (const auto* combo = qobject_cast<QComboBox*>(control)) {
            const int room = comboTextRoom(*combo);
            for (int index = 0; index < combo->count(); ++index) {
                const int width = inkWidth(combo->font(), combo->itemText(index));
                if (width > room)
                    found << cut(*combo, combo->itemText(index), width, room);
            }
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            // Their size hint is the indicator, its spacing and the text, all they draw.
            const auto* button = qobject_cast<QAbstractButton*>(control);
            const int width = button->sizeHint().width();
            if (width > button->width())
                found << cut(*button, shown(button->text()), width, button->width());
        } else if (const auto* button = qobject_cast<QPushButton*>(control)) {
            if (button->text().isEmpty())
                continue;
            // The frame and margins the style puts around a caption, as its size hint counts
            // them, without the least width it gives a button with a caption.
            QStyleOptionButton option;
            option.initFrom(button);
            const int margins =
                button->style()
                    ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button)
                    .width();
            const QString text = shown(button->text());
            const int width = inkWidth(button->font(), text);
            if (width > button->width() - margins)
                found << cut(*button, text, width, button->width() - margins);
        }
    }
    return found;
}

// Each access key that two captions of `captions` share, in words.
QStringList sharedKeys(const QString& where, const QStringList& captions)
{
    QStringList shared;
    QHash<QChar, QString> owners;
    for (const QString& caption : captions) {
        const QChar key = accessKey(caption);
        if (key.isNull())
            continue;
        if (owners.contains(key))
            shared << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                          .arg(where, owners[key], caption, QString(key));
        else
            owners.insert(key, caption);
    }
    return shared;
}

// The texts of `found` (its plural ones alone when `plurals`) that `shipped` lacks or leaves
// unfinished, in words.
QStringList lacking(const QList<TsMessage>& found, const QList<TsMessage>& shipped, bool plurals)
{
    QSet<QString> held;
    for (const TsMessage& message : shipped) {
        if (!plurals || message.type.isEmpty())
            held.insert(message.context + u'\n' + message.source);
    }
    QStringList missing;
    for (const TsMessage& message : found) {
        if ((message.plural || !plurals) &&
            !held.contains(message.context + u'\n' + message.source))
            missing << QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
    }
    return missing;
}

QStringList captionsOf(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        captions << action->text();
    return captions;
}
} // namespace

void TranslationsTest::languageLoads_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language << language;
    // A country's own form falls back to the language.
    QTest::newRow("de_AT") << QStringLiteral("de_AT") << QStringLiteral("de");
    QTest::newRow("cs_CZ") << QStringLiteral("cs_CZ") << QStringLiteral("cs");
    // English is the sources' own; a language not shipped stays English as well.
    QTest::newRow("en_US") << QStringLiteral("en_US") << QString();
    QTest::newRow("ja_JP") << QStringLiteral("ja_JP") << QString();
}

void TranslationsTest::languageLoads()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    const QString send = QStringLiteral("&Send");
    const QString cancel = QStringLiteral("Cancel");
    {
        UserLanguage user;
        QCOMPARE(user.load(QLocale(locale)), !language.isEmpty());
        QCOMPARE(user.language().section(u'_', 0, 0), language);
        const QString sendNow = QCoreApplication::translate("FormMainLayout", "&Send");
        // Qt's own texts, as its message boxes name their buttons.
        const QString cancelNow = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(sendNow != send, !language.isEmpty());
        QCOMPARE(cancelNow != cancel, !language.isEmpty());
    }
    // Gone with it: the English again.
    QCOMPARE(QCoreApplication::translate("FormMainLayout", "&Send"), send);
}

void TranslationsTest::englishPlurals_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QString match = QStringLiteral("%n match(es)");
    const QString picture = QStringLiteral("Message %1: picture, %n column(s)");
    QTest::newRow("1 match") << "en_US"
                             << "HelpWindow" << match << 1 << "1 match";
    QTest::newRow("2 matches") << "en_US"
                               << "HelpWindow" << match << 2 << "2 matches";
    QTest::newRow("0 matches") << "en_US"
                               << "HelpWindow" << match << 0 << "0 matches";
    QTest::newRow("1 column") << "en_US"
                              << "MessageTitles" << picture << 1 << "Message %1: picture, 1 column";
    QTest::newRow("212 columns") << "en_US"
                                 << "MessageTitles" << picture << 212
                                 << "Message %1: picture, 212 columns";
    // A language not shipped reads the English ones too.
    QTest::newRow("ja_JP 1 match") << "ja_JP"
                                   << "HelpWindow" << match << 1 << "1 match";
    QTest::newRow("ja_JP 3 matches") << "ja_JP"
                                     << "HelpWindow" << match << 3 << "3 matches";
}

void TranslationsTest::englishPlurals()
{
    QFETCH(QString, locale);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, expected);
    UserLanguage user;
    QVERIFY(!user.load(QLocale(locale)));
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr, count),
             expected);
}

void TranslationsTest::filesHoldEverySourceText()
{
    // lupdate run afresh over the sources, into a file of its own, as `make translations` runs
    // it: each text it finds must be in every shipped file.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
    QStringList arguments = QStringLiteral(GLOWTAG_LUPDATE_OPTIONS).split(u'|');
    arguments << QStringLiteral(GLOWTAG_TRANSLATED_FOLDERS).split(u'|');
    arguments << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(GLOWTAG_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    QString error;
    const QList<TsMessage> found = readTs(fresh, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!found.isEmpty());
    for (const QString& language : languages()) {
        const QList<TsMessage> shipped = readTs(tsPath(language), error);
        QVERIFY2(error.isEmpty(), qPrintable(language + QStringLiteral(": ") + error));
        const QStringList missing = lacking(found, shipped, false);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 lacks (run make translations): %2")
                                .arg(language, missing.join(QStringLiteral("; ")))));
    }
    const QList<TsMessage> english = readTs(tsPath(QLatin1String(English)), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList missing = lacking(found, english, true);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("English lacks the plural forms of (run make "
                                       "translations): %1")
                            .arg(missing.join(QStringLiteral("; ")))));
}

void TranslationsTest::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::everyTextTranslated()
{
    QFETCH(QString, language);
    QString error;
    const QList<TsMessage> messages = readTs(tsPath(language), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const TsMessage& message : messages) {
        const QString where =
            QStringLiteral("%1: %2 \"%3\"").arg(language, message.context, message.source);
        if (!message.type.isEmpty() || message.translations.isEmpty()) {
            faults << where + QStringLiteral(": not translated");
            continue;
        }
        for (const QString& translation : message.translations) {
            if (translation.isEmpty())
                faults << where + QStringLiteral(": not translated");
            else if (placeholders(translation) != placeholders(message.source))
                faults << where + QStringLiteral(": placeholders differ");
            else if (accessKey(translation).isNull() != accessKey(message.source).isNull())
                faults << where + QStringLiteral(": access key missing or added");
            else if (translation.contains(u'\t') != message.source.contains(u'\t'))
                faults << where + QStringLiteral(": the shortcut after the tab is lost");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TranslationsTest::accessKeysDiffer_data()
{
    everyTextTranslated_data();
}

void TranslationsTest::accessKeysDiffer()
{
    QFETCH(QString, language);
    UserLanguage user;
    QVERIFY(user.load(QLocale(language)));
    WindowProgram program;
    const FormMainLayout& controls = program.form.controls();
    QStringList shared;
    // Alt and a key reach the menu bar's menus and the Send button alike.
    QStringList topLevel = captionsOf(controls.MenuBar->actions());
    topLevel << controls.TntButtonSend->text();
    shared << sharedKeys(language + QStringLiteral(" menu bar"), topLevel);
    QList<QMenu*> menus{controls.PopupMenu};
    for (const QAction* action : controls.MenuBar->actions())
        menus << action->menu();
    for (const QMenu* menu : menus)
        shared << sharedKeys(language + u' ' + shown(menu->title()), captionsOf(menu->actions()));
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
    // The Badge menu's Send names the button's key, which it only repeats.
    QCOMPARE(controls.SendMessages->shortcut(),
             QKeySequence::mnemonic(controls.TntButtonSend->text()));
    QVERIFY(!controls.SendMessages->shortcut().isEmpty());
}

void TranslationsTest::nothingCut_data()
{
    everyTextTranslated_data();
}

void TranslationsTest::nothingCut()
{
    QFETCH(QString, language);
    UserLanguage user;
    QVERIFY(user.load(QLocale(language)));
    WindowProgram program;
    QStringList found;
    const std::array<std::pair<QWidget*, const char*>, 3> windows{{
        {&program.form, "main window"},
        {&program.fonts, "font editor"},
        {&program.edit, "dot editor"},
    }};
    for (const auto& [window, name] : windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const QString& fault : cutTexts(*window))
            found << QStringLiteral("%1, %2: %3").arg(language, QLatin1String(name), fault);
        window->hide();
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}
