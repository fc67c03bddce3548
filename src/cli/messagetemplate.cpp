#include "messagetemplate.h"

#include "quotedpart.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>

namespace
{
// A text cut into literal pieces and placeholders; false with `error` at an unclosed brace.
struct Piece {
    QString text;
    bool isColumn = false;
};

bool piecesOf(const QString& text, std::vector<Piece>& pieces, QString& error)
{
    QString literal;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        const bool doubled = at + 1 < text.size() && text[at + 1] == character;
        if ((character == u'{' || character == u'}') && doubled) {
            literal += character;
            ++at;
            continue;
        }
        if (character != u'{') {
            literal += character;
            continue;
        }
        const qsizetype end = text.indexOf(u'}', at + 1);
        if (end < 0) {
            error = QStringLiteral("'{' at character %1 is not closed; write {{ for a brace")
                        .arg(at + 1);
            return false;
        }
        pieces.push_back({literal, false});
        literal.clear();
        pieces.push_back({text.mid(at + 1, end - at - 1), true});
        at = end;
    }
    pieces.push_back({literal, false});
    return true;
}

// What a column's name and a placeholder are compared as.
QString folded(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

// The keys whose strings may hold placeholders: a picture's name may come from a row as well.
const std::array<QString, 2> filledKeys{QStringLiteral("text"), QStringLiteral("image")};

// Whether a value may go into a picture's name: it must not lead out of the template's folder
// or cut the name short, for a cell must not choose any file it likes.
bool fitsPictureName(const QString& value)
{
    return !value.contains(u'/') && !value.contains(QStringLiteral("..")) &&
           !value.contains(QChar(0));
}

// The "messages" entries, each with its slot: from "message" or its place, as the file reads it.
int slotOf(const QJsonObject& entry, int index)
{
    const QJsonValue number = entry.value(QStringLiteral("message"));
    return (number.isDouble() ? number.toInt() : index + 1) - 1;
}
} // namespace

bool MessageTemplate::parse(const QByteArray& json, const QStringList& columns,
                            MessageTemplate& result, QString& error)
{
    // The structure first, as a message file; placeholders are text like any other.
    MessageFile file;
    if (!MessageFile::parse(json, file, error))
        return false;
    result = MessageTemplate{};
    result.document = QJsonDocument::fromJson(json).object();
    result.header = columns;
    result.columnIndex.reserve(columns.size());
    // A second column of the same folded name, to refuse a placeholder that could be either.
    QHash<QString, qsizetype> alsoNamed;
    for (qsizetype index = 0; index < columns.size(); ++index) {
        const QString name = folded(columns[index]);
        if (!result.columnIndex.contains(name))
            result.columnIndex.insert(name, index);
        else if (!alsoNamed.contains(name))
            alsoNamed.insert(name, index);
    }
    const QJsonArray messages = result.document.value(QStringLiteral("messages")).toArray();
    for (int index = 0; index < messages.size(); ++index) {
        const QJsonObject entry = messages.at(index).toObject();
        for (const QString& key : filledKeys) {
            if (!result.readPlaceholders(entry.value(key), slotOf(entry, index), alsoNamed, error))
                return false;
        }
    }
    return true;
}

bool MessageTemplate::readPlaceholders(const QJsonValue& value, int slot,
                                       const QHash<QString, qsizetype>& alsoNamed, QString& error)
{
    if (!value.isString())
        return true;
    std::vector<Piece> pieces;
    const QString where = QStringLiteral("message %1").arg(slot + 1);
    if (!piecesOf(value.toString(), pieces, error)) {
        error = QStringLiteral("%1: %2").arg(where, error);
        return false;
    }
    for (const Piece& piece : pieces) {
        if (!piece.isColumn)
            continue;
        const QString name = folded(piece.text);
        if (!columnIndex.contains(name)) {
            error = QStringLiteral("%1: no column \"%2\"; the columns are %3")
                        .arg(where, quotedPart(piece.text),
                             quotedPart(header.join(QStringLiteral(", "))));
            return false;
        }
        const QString& column = header[columnIndex.value(name)];
        if (alsoNamed.contains(name)) {
            error = QStringLiteral("%1: {%2} could be column \"%3\" or \"%4\"; rename one")
                        .arg(where, quotedPart(piece.text), quotedPart(column),
                             quotedPart(header[alsoNamed.value(name)]));
            return false;
        }
        if (used.contains(column))
            continue;
        used << column;
        if (column != piece.text)
            loose << QStringLiteral("column \"%1\" taken for {%2}")
                         .arg(quotedPart(column), quotedPart(piece.text));
    }
    return true;
}

bool MessageTemplate::fill(const QStringList& row, Filled& filled, QString& error) const
{
    filled = Filled{};
    QString refusedPicture;
    QJsonObject result = document;
    QJsonArray messages = result.value(QStringLiteral("messages")).toArray();
    for (int index = 0; index < messages.size(); ++index) {
        QJsonObject entry = messages.at(index).toObject();
        const int slot = slotOf(entry, index);
        for (const QString& key : filledKeys) {
            const QJsonValue text = entry.value(key);
            if (!text.isString())
                continue;
            const bool picture = key == filledKeys[1];
            std::vector<Piece> pieces;
            // Checked when the template was read.
            static_cast<void>(piecesOf(text.toString(), pieces, error));
            QString filledText;
            std::vector<Span> spans;
            for (const Piece& piece : pieces) {
                const qsizetype column =
                    piece.isColumn ? columnIndex.value(folded(piece.text)) : -1;
                const QString value = piece.isColumn ? row.value(column) : piece.text;
                if (piece.isColumn)
                    spans.push_back({static_cast<int>(filledText.size()),
                                     static_cast<int>(value.size()), header.value(column)});
                if (picture && piece.isColumn && !fitsPictureName(value) &&
                    refusedPicture.isEmpty())
                    refusedPicture =
                        QStringLiteral("message %1: the picture's name cannot take \"%2\" from "
                                       "column \"%3\": a value there may hold no \"/\", \"..\" "
                                       "or NUL")
                            .arg(slot + 1)
                            .arg(quotedPart(value), quotedPart(header.value(column)));
                filledText += value;
            }
            // A picture's name that cannot be used is left as the template writes it, so that
            // the row's texts still name it.
            if (picture && !refusedPicture.isEmpty())
                continue;
            if (!picture)
                filled.spans[static_cast<std::size_t>(slot)] = std::move(spans);
            entry.insert(key, filledText);
        }
        messages.replace(index, entry);
    }
    result.insert(QStringLiteral("messages"), messages);
    if (!MessageFile::parse(QJsonDocument(result).toJson(QJsonDocument::Compact), filled.file,
                            error)) {
        filled = Filled{};
        return false;
    }
    if (!refusedPicture.isEmpty()) {
        error = refusedPicture;
        return false;
    }
    return true;
}
