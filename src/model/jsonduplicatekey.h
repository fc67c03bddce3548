#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A key given twice in one object of a JSON document. QJsonDocument keeps only the last of the
// two, so a reader that must refuse what it would take silently looks for them first.
struct JsonDuplicateKey {
    // One step from the document's root to the object holding the key: a key of an object, or
    // an index of an array (from 0).
    struct Step {
        QString key;
        int index = -1;
    };

    QString key;
    // Where its second occurrence begins, in bytes from the document's start.
    qsizetype offset = 0;
    std::vector<Step> path;

    // The first one in `json`, which must already be known to be well-formed JSON.
    static std::optional<JsonDuplicateKey> firstIn(const QByteArray& json);
};
