#include "jsonduplicatekey.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <set>

namespace
{
// An object's keys so far, or an array's place, and the step into the value being read.
struct Level {
    bool isObject = false;
    // In an object: the next string is a key.
    bool expectKey = false;
    std::set<QString> keys;
    JsonDuplicateKey::Step step;
};

// The string literal's characters; escapes are decoded as the document's reader decodes them.
QString decoded(const QByteArray& literal)
{
    if (!literal.contains('\\'))
        return QString::fromUtf8(literal.mid(1, literal.size() - 2));
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + literal + ']');
    return wrapped.array().at(0).toString();
}

// The end of the string literal that begins at `start`.
qsizetype stringEnd(const QByteArray& json, qsizetype start)
{
    qsizetype at = start + 1;
    while (at < json.size() && json[at] != '"')
        at += json[at] == '\\' ? 2 : 1;
    return at + 1;
}
} // namespace

std::optional<JsonDuplicateKey> JsonDuplicateKey::firstIn(const QByteArray& json)
{
    std::vector<Level> levels;
    qsizetype at = 0;
    while (at < json.size()) {
        const char character = json[at];
        if (character == '{' || character == '[') {
            Level level;
            level.isObject = character == '{';
            level.expectKey = level.isObject;
            level.step.index = level.isObject ? -1 : 0;
            levels.push_back(level);
            ++at;
        } else if (character == '}' || character == ']') {
            if (!levels.empty())
                levels.pop_back();
            ++at;
        } else if (character == ',' && !levels.empty()) {
            Level& level = levels.back();
            level.expectKey = level.isObject;
            if (!level.isObject)
                ++level.step.index;
            ++at;
        } else if (character == '"') {
            const qsizetype end = stringEnd(json, at);
            if (!levels.empty() && levels.back().expectKey) {
                Level& level = levels.back();
                const QString key = decoded(json.mid(at, end - at));
                if (!level.keys.insert(key).second) {
                    JsonDuplicateKey duplicate{key, at, {}};
                    for (std::size_t outer = 0; outer + 1 < levels.size(); ++outer)
                        duplicate.path.push_back(levels[outer].step);
                    return duplicate;
                }
                level.step.key = key;
                level.expectKey = false;
            }
            at = end;
        } else {
            ++at;
        }
    }
    return std::nullopt;
}
