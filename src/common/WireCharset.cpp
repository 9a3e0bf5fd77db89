#include "common/WireCharset.h"

#include "common/Codec.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <iconv.h>

namespace {

// The configuration's error message lists them in this order.
constexpr const char* UsableSets[] = {
    "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254",
    "windows-1255", "windows-1256", "windows-1257", "windows-1258", "ISO-8859-1",
    "ISO-8859-2",   "ISO-8859-5",   "ISO-8859-7",   "ISO-8859-9",   "ISO-8859-15",
};

// What a library says of each byte: the one character it reads the byte as and writes back as
// that byte, or nothing for a byte the set leaves undefined.
using LibraryTable = std::array<std::optional<char16_t>, 256>;
// The character of every byte value, stand-ins included.
using ByteTable = std::array<char16_t, 256>;

std::optional<LibraryTable> ReadWithQt(const QByteArray& name) {
    if (!QStringDecoder(name.constData()).isValid())
        return std::nullopt;
    LibraryTable table;
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        // Fresh converters for each byte: an error sticks to a converter once it has one.
        QStringDecoder decoder(name.constData());
        const QString text = decoder.decode(QByteArrayView(&byte, 1));
        if (decoder.hasError() || text.size() != 1 || text.front().isSurrogate())
            continue;
        QStringEncoder encoder(name.constData());
        const QByteArray back = encoder.encode(text);
        if (!encoder.hasError() && back.size() == 1 && back.front() == byte)
            table[value] = text.front().unicode();
    }
    return table;
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Iconv() {
        if (Valid())
            iconv_close(handle_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool Valid() const {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's failure value is (iconv_t)-1
        return handle_ != reinterpret_cast<iconv_t>(-1);
    }

    // All of `in` from a fresh state, then whatever the converter still holds: the Hebrew and
    // Vietnamese sets keep a letter back to see whether a combining mark follows. Nothing unless
    // every character converts exactly.
    std::optional<QByteArray> Convert(QByteArray in) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char out[16];
        char* inAt = in.data();
        size_t inLeft = static_cast<size_t>(in.size());
        char* outAt = out;
        size_t outLeft = sizeof out;
        if (iconv(handle_, &inAt, &inLeft, &outAt, &outLeft) != 0 || inLeft != 0 ||
            iconv(handle_, nullptr, nullptr, &outAt, &outLeft) != 0)
            return std::nullopt;
        return QByteArray(out, outAt - out);
    }

private:
    iconv_t handle_;
};

std::optional<LibraryTable> ReadWithIconv(const QByteArray& name) {
    Iconv toUnicode("UTF-16LE", name.constData());
    Iconv fromUnicode(name.constData(), "UTF-16LE");
    if (!toUnicode.Valid() || !fromUnicode.Valid())
        return std::nullopt;
    LibraryTable table;
    for (int value = 0; value < 256; ++value) {
        const QByteArray byte(1, static_cast<char>(value));
        const std::optional<QByteArray> unit = toUnicode.Convert(byte);
        if (!unit || unit->size() != 2)
            continue;
        const auto character = static_cast<char16_t>(static_cast<unsigned char>(unit->at(0)) |
                                                     static_cast<unsigned char>(unit->at(1)) << 8);
        if (!QChar::isSurrogate(character) && fromUnicode.Convert(*unit) == byte)
            table[value] = character;
    }
    return table;
}

// Gives every undefined byte a character of its own, so that it, too, reads as one character and
// comes back as itself: the C1 control of the same value, as Latin-1 reads it, or else a private
// use character. Nothing if the set already uses the one it would need.
std::optional<ByteTable> WithStandIns(const LibraryTable& library) {
    std::bitset<0x10000> used;
    for (const std::optional<char16_t>& character : library)
        if (character)
            used.set(*character);
    ByteTable table;
    for (int value = 0; value < 256; ++value) {
        if (library[value]) {
            table[value] = *library[value];
            continue;
        }
        const auto control = static_cast<char16_t>(value);
        const auto privateUse = static_cast<char16_t>(0xF700 + value);
        if (value >= 0x80 && value <= 0x9F && !used[control])
            table[value] = control;
        else if (!used[privateUse])
            table[value] = privateUse;
        else
            return std::nullopt;
        used.set(table[value]);
    }
    return table;
}

std::optional<ByteTable> ReadTable(const QByteArray& name, CharsetLibrary library) {
    const std::optional<LibraryTable> table =
        library == CharsetLibrary::Qt ? ReadWithQt(name) : ReadWithIconv(name);
    return table ? WithStandIns(*table) : std::nullopt;
}

// Qt first, then iconv: the one order in which a set is looked for.
std::optional<ByteTable> ReadFirstTable(const QByteArray& name) {
    if (std::optional<ByteTable> table = ReadTable(name, CharsetLibrary::Qt))
        return table;
    return ReadTable(name, CharsetLibrary::Iconv);
}

QString TableText(const std::optional<ByteTable>& table) {
    if (!table)
        return {};
    QString characters;
    for (const char16_t character : *table)
        characters += QChar(character);
    return characters;
}

// A name the libraries could misread: iconv takes "//" for options, and a NUL ends the name early.
bool PlainName(const QByteArray& name) {
    return !name.isEmpty() && !name.contains('/') && !name.contains('\0');
}

QByteArray UsableSpelling(const char* canonical) {
    if (canonical)
        for (const char* usable : UsableSets)
            if (qstricmp(canonical, usable) == 0)
                return usable;
    return {};
}

class CharacterSet {
public:
    CharacterSet(QByteArray name, const ByteTable& characters)
        : name_(std::move(name)), characters_(characters) {
        Page none;
        none.fill(-1);
        pages_.push_back(none);
        pageOf_.fill(0);
        for (int value = 0; value < 256; ++value) {
            const char16_t character = characters[value];
            std::uint16_t& page = pageOf_[character >> 8];
            if (page == 0) {
                page = static_cast<std::uint16_t>(pages_.size());
                pages_.push_back(none);
            }
            pages_[page][character & 0xFF] = static_cast<std::int16_t>(value);
        }
    }

    const QByteArray& Name() const { return name_; }
    QChar Character(char byte) const {
        return QChar(characters_[static_cast<unsigned char>(byte)]);
    }
    // The byte for a UTF-16 code unit, -1 when the set has none.
    int Byte(QChar unit) const {
        const char16_t code = unit.unicode();
        return pages_[pageOf_[code >> 8]][code & 0xFF];
    }

private:
    // Bytes by the low half of the code unit; the high half picks the page, and every high half
    // no character of the set has shares the empty page 0.
    using Page = std::array<std::int16_t, 256>;

    QByteArray name_;
    ByteTable characters_;
    std::array<std::uint16_t, 256> pageOf_;
    std::vector<Page> pages_;
};

// Guards building sets and choosing the default.
std::mutex building;
// A set once built lives as long as the program, so a thread still converting with the previous
// set never sees it go away.
std::atomic<const CharacterSet*> current{nullptr};

const CharacterSet* BuiltSet(const QByteArray& canonical) {
    static std::map<QByteArray, std::unique_ptr<const CharacterSet>> built;
    if (const auto found = built.find(canonical); found != built.end())
        return found->second.get();
    const std::optional<ByteTable> table = ReadFirstTable(canonical);
    if (!table)
        return nullptr;
    return built.emplace(canonical, std::make_unique<const CharacterSet>(canonical, *table))
        .first->second.get();
}

const CharacterSet& Current() {
    if (const CharacterSet* set = current.load(std::memory_order_acquire)) [[likely]]
        return *set;
    const std::lock_guard lock(building);
    if (!current.load(std::memory_order_relaxed)) {
        const CharacterSet* set = BuiltSet(QByteArray(DefaultWireCharacterSet));
        // Qt reads Latin-1 on its own: without a library that knows the default, the wire still
        // reads as it always did.
        if (!set)
            set = BuiltSet(QByteArrayLiteral("ISO-8859-1"));
        current.store(set, std::memory_order_release);
    }
    return *current.load(std::memory_order_relaxed);
}

// A surrogate pair is one character, anything else one code unit.
qsizetype CharacterLength(const QString& text, qsizetype at) {
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

QStringList Unsendable(const CharacterSet& set, const QString& text) {
    QStringList characters;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = CharacterLength(text, at);
        // No set carries a surrogate, so a pair never has a byte.
        if (length == 2 || set.Byte(text[at]) < 0) {
            const QString character = text.mid(at, length);
            if (!characters.contains(character))
                characters << character;
        }
        at += length;
    }
    return characters;
}

} // namespace

QList<QByteArray> WireCharacterSets() {
    QList<QByteArray> names;
    for (const char* name : UsableSets)
        names << QByteArray(name);
    return names;
}

QByteArray CanonicalWireCharacterSet(const QByteArray& name) {
    if (!PlainName(name))
        return {};
    if (const QStringDecoder qt(name.constData()); qt.isValid())
        return UsableSpelling(qt.name());
    // Qt without ICU knows few sets by name. iconv tells no canonical name, but every usable set
    // reads the bytes in a way of its own.
    const std::optional<ByteTable> table = ReadTable(name, CharsetLibrary::Iconv);
    if (!table)
        return {};
    for (const char* usable : UsableSets)
        if (ReadTable(QByteArray(usable), CharsetLibrary::Iconv) == table)
            return usable;
    return {};
}

bool IsKnownCharacterSet(const QByteArray& name) {
    return PlainName(name) && (QStringDecoder(name.constData()).isValid() ||
                               Iconv("UTF-16LE", name.constData()).Valid());
}

bool SetWireCharacterSet(const QByteArray& name) {
    const QByteArray canonical = CanonicalWireCharacterSet(name);
    if (canonical.isEmpty())
        return false;
    const std::lock_guard lock(building);
    const CharacterSet* set = BuiltSet(canonical);
    if (!set)
        return false;
    current.store(set, std::memory_order_release);
    return true;
}

QByteArray WireCharacterSetName() {
    return Current().Name();
}

QStringList UnsendableCharacters(const QString& text) {
    return Unsendable(Current(), text);
}

QString UnsendableCharactersMessage(const QString& text) {
    const CharacterSet& set = Current();
    const QStringList characters = Unsendable(set, text);
    if (characters.isEmpty())
        return {};
    return QCoreApplication::translate(
               "WireCharset",
               "These characters cannot be sent to the classroom: %1 (the classroom uses %2).")
        .arg(characters.join(u' '), QString::fromLatin1(set.Name()));
}

QString CharacterSetTable(const QByteArray& name) {
    return TableText(ReadFirstTable(name));
}

QString WireCharacterSetTable(const QByteArray& name, CharsetLibrary library) {
    return TableText(ReadTable(name, library));
}

QString WireToText(const QByteArray& bytes) {
    if (bytes.isNull())
        return {};
    const CharacterSet& set = Current();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = set.Character(byte);
    return text;
}

QString ShownName(const QByteArray& name) {
    // Each byte is one character: only the part that can show is decoded.
    return ShownName(WireToText(name.left(MaxShownNameBytes + 1)));
}

QString ShownName(const QString& name) {
    if (name.size() <= MaxShownNameBytes)
        return name;
    return name.left(MaxShownNameBytes) + QChar(0x2026);
}

QByteArray TextToWire(const QString& text) {
    if (text.isNull())
        return {};
    const CharacterSet& set = Current();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype at = 0; at < text.size();) {
        const int byte = set.Byte(text[at]);
        const qsizetype length = CharacterLength(text, at);
        *out++ = byte >= 0 && length == 1 ? static_cast<char>(byte) : '?';
        at += length;
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}
