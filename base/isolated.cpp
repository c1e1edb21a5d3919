#include "base/isolated.h"

#include <vector>

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;
constexpr char16_t kPopFormatting = 0x202C;

// LRE, RLE, LRO and RLO open an embedding or override; a PDF closes it.
bool opensEmbedding(char16_t c)
{
    return c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E;
}

// LRI, RLI and FSI open an isolate; a PDI closes it and every embedding
// opened inside it.
bool opensIsolate(char16_t c)
{
    return c >= 0x2066 && c <= 0x2068;
}

// What the words have opened and not yet closed, innermost last; true for
// an isolate. It follows the bidirectional algorithm's rules X5 to X7: a
// PDF closes only an embedding on top, a PDI the innermost isolate and what
// lies above it.
class OpenMarks {
public:
    // What c does to the marks; false for a PDI that matches nothing of the
    // words, which would close the isolate holding them.
    bool take(char16_t c)
    {
        if (opensEmbedding(c) || opensIsolate(c)) {
            open_.push_back(opensIsolate(c));
        } else if (c == kPopFormatting) {
            if (!open_.empty() && !open_.back())
                open_.pop_back();
        } else if (c == kPopIsolate) {
            while (!open_.empty() && !open_.back())
                open_.pop_back();
            if (open_.empty())
                return false;
            open_.pop_back();
        }
        return true;
    }

    // The marks that close what is open, innermost first.
    QString closeAll()
    {
        QString closing;
        for (auto it = open_.rbegin(); it != open_.rend(); ++it)
            closing += QChar(*it ? kPopIsolate : kPopFormatting);
        open_.clear();
        return closing;
    }

private:
    std::vector<bool> open_;
};

}  // namespace

QString isolated(const QString &words)
{
    QString shown;
    shown.reserve(words.size() + 2);
    shown += QChar(kFirstStrongIsolate);
    OpenMarks marks;
    for (const QChar c : words) {
        if (c.direction() == QChar::DirB) {
            // A paragraph's end closes every mark, the isolate too: the next
            // paragraph of the words is isolated on its own.
            shown += marks.closeAll() + QChar(kPopIsolate) + c + QChar(kFirstStrongIsolate);
            continue;
        }
        // A PDI of no isolate of the words does nothing to them shown
        // alone; here it would end the isolate early, so it is left out.
        if (marks.take(c.unicode()))
            shown += c;
    }
    shown += marks.closeAll() + QChar(kPopIsolate);
    return shown;
}
