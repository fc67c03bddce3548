#include "transliteration.h"

#include "notinwords.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace
{
// Null when ICU lacks its data: then nothing has a closest form, and every character the page
// lacks is refused as without transliteration.
std::unique_ptr<icu::Transliterator> created(const char16_t* id)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance(icu::UnicodeString(id), UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
}

QString transliterated(const icu::Transliterator* rule, const QString& text)
{
    if (!rule)
        return {};
    icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()),
                               static_cast<int32_t>(text.size()));
    rule->transliterate(unicode);
    return QString(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
}
} // namespace

struct Transliteration::Rules {
    // Into Latin letters, marks and all; then down to ASCII, for a page that lacks the marks.
    std::unique_ptr<icu::Transliterator> toLatin = created(u"[:^Han:]; Any-Latin; NFC");
    std::unique_ptr<icu::Transliterator> toAscii = created(u"[:^Han:]; Any-Latin; Latin-ASCII");
};

Transliteration::Transliteration() : rules(std::make_unique<const Rules>()) {}

Transliteration::~Transliteration() = default;

QString Transliteration::closest(const QString& cluster, const Takes& takes) const
{
    for (const icu::Transliterator* rule : {rules->toLatin.get(), rules->toAscii.get()}) {
        const QString written = transliterated(rule, cluster);
        // A character dropped without a stand-in is no closest form.
        if (!written.isEmpty() && std::all_of(written.begin(), written.end(), [&takes](QChar unit) {
                return takes(unit.unicode());
            }))
            return written;
    }
    return {};
}

QString Transliteration::writtenAsWords(const QString& given, const QString& written)
{
    return QStringLiteral("%1 written as '%2'").arg(characterWords(given), written);
}
