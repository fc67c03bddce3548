#include "picturecache.h"

#include <map>
#include <memory>
#include <tuple>

namespace
{
// What the columns depend on: the picture and how it lands, and the room it lands in.
using Key = std::tuple<QString, bool, int, bool, int>;

struct Loaded {
    bool read = false;
    QByteArray columns;
    QString warning;
    QString error;
};
} // namespace

MessageFile::PictureLoader PictureCache::around(MessageFile::PictureLoader load)
{
    auto loaded = std::make_shared<std::map<Key, Loaded>>();
    return [load = std::move(load), loaded](const MessageFile::Picture& picture, int columns,
                                            QByteArray& result, QString& warning, QString& error) {
        // A threshold is 0 to 255: -1 stands for none given.
        const Key key{picture.path, picture.fit, picture.threshold.value_or(-1), picture.invert,
                      columns};
        auto found = loaded->find(key);
        if (found == loaded->end()) {
            Loaded entry;
            entry.read = load(picture, columns, entry.columns, entry.warning, entry.error);
            found = loaded->emplace(key, entry).first;
        }
        result = found->second.columns;
        warning = found->second.warning;
        error = found->second.error;
        return found->second.read;
    };
}
