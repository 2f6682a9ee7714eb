#include "QvPrintFonts.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>

namespace QvPrintFonts {

const QString ReportCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                                " .,:;'\"()[]-=&/!?…");

namespace {
struct PatternFree {
    void operator()(FcPattern *p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
    void operator()(FcFontSet *s) const { FcFontSetDestroy(s); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet *s) const { FcObjectSetDestroy(s); }
};
struct LibraryFree {
    void operator()(FT_Library l) const { FT_Done_FreeType(l); }
};
struct FaceFree {
    void operator()(FT_Face f) const { FT_Done_Face(f); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;
using FontSet = std::unique_ptr<FcFontSet, FontSetFree>;
using ObjectSet = std::unique_ptr<FcObjectSet, ObjectSetFree>;
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryFree>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceFree>;

// A face of a font file.
struct FaceFile {
    QByteArray file;
    int index = 0;
};

// The name a glyph of a letter or digit has in a font that names its glyphs after what they are.
QByteArray standardName(char32_t code)
{
    static const char *const digits[10]
        = { "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine" };
    if (code >= '0' && code <= '9')
        return digits[code - '0'];
    return QByteArray(1, char(code));
}

// Whether a glyph's name says it is the character: its standard name or its code ("uni0041", "u0041"),
// either maybe followed by a variant (".sc", ".alt").
bool namesCharacter(const QByteArray &glyphName, char32_t code)
{
    const QByteArray name = glyphName.left(glyphName.indexOf('.') < 0 ? glyphName.size() : glyphName.indexOf('.'));
    const QByteArray hex = QByteArray::number(uint(code), 16).toUpper().rightJustified(4, '0');
    return name == standardName(code) || name == "uni" + hex || name == "u" + hex;
}

// Names a font converter gives glyphs by their number: they say nothing of what the glyph is.
bool numberedName(const QByteArray &glyphName)
{
    static const QRegularExpression numbered(QStringLiteral("^(glyph|gid|cid|index|g)\\d+$"));
    return numbered.match(QString::fromLatin1(glyphName)).hasMatch();
}

bool facePrintsText(FT_Face face, const QString &characters)
{
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        return false;
    int named = 0;
    int own = 0;
    for (const QChar c : characters) {
        const char32_t code = c.unicode();
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        if (glyph == 0)
            return false;
        if (!FT_HAS_GLYPH_NAMES(face) || code > 0x7f || !c.isLetterOrNumber())
            continue;
        char name[64] = {};
        if (FT_Get_Glyph_Name(face, glyph, name, sizeof name) != 0 || numberedName(name))
            continue;
        ++named;
        if (namesCharacter(name, code))
            ++own;
    }
    // A text font names the glyphs of its letters after them; a symbol font after what it draws there
    // ("Chi" at C, "a20" at A). A font without names is taken at its character map's word.
    return named == 0 || own * 10 >= named * 9;
}

bool filePrintsText(const FaceFile &face, const QString &characters)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    const Library libraryHolder(library);
    FT_Face opened = nullptr;
    if (FT_New_Face(library, face.file.constData(), face.index, &opened) != 0)
        return false;
    const Face faceHolder(opened);
    return facePrintsText(opened, characters);
}

QByteArray text(FcPattern *p, const char *object)
{
    FcChar8 *value = nullptr;
    return FcPatternGetString(p, object, 0, &value) == FcResultMatch ? QByteArray(reinterpret_cast<char *>(value))
                                                                     : QByteArray();
}

int number(FcPattern *p, const char *object, int otherwise)
{
    int value = otherwise;
    FcPatternGetInteger(p, object, 0, &value);
    return value;
}

// The family's upright face of regular weight, or the one nearest to it, from the foundry the name gives;
// where fontconfig has no family of that name (an alias such as "Sans Serif"), the face it takes for the name.
std::optional<FaceFile> regularFace(const QString &family)
{
    static const QRegularExpression withFoundry(QStringLiteral("^(.*) \\[(.*)\\]$"));
    const QRegularExpressionMatch m = withFoundry.match(family);
    const QByteArray name = (m.hasMatch() ? m.captured(1) : family).toUtf8();
    const QByteArray foundry = m.hasMatch() ? m.captured(2).toUtf8() : QByteArray();

    const Pattern ask(FcPatternCreate());
    if (!ask)
        return std::nullopt;
    FcPatternAddString(ask.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    const ObjectSet objects(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FOUNDRY, FC_SLANT, FC_WEIGHT, nullptr));
    const FontSet faces(FcFontList(nullptr, ask.get(), objects.get()));
    if (faces && faces->nfont > 0) {
        // Fontconfig compares foundries without case ("urw" and "URW "); the font database tells them apart.
        FcPattern *best = nullptr;
        double bestDistance = 0;
        for (int i = 0; i < faces->nfont; ++i) {
            FcPattern *f = faces->fonts[i];
            if (!foundry.isEmpty() && text(f, FC_FOUNDRY) != foundry)
                continue;
            const double distance = std::abs(number(f, FC_WEIGHT, FC_WEIGHT_REGULAR) - FC_WEIGHT_REGULAR)
                + (number(f, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN ? 1000 : 0);
            if (!best || distance < bestDistance) {
                best = f;
                bestDistance = distance;
            }
        }
        if (!best)
            return std::nullopt;
        return FaceFile { text(best, FC_FILE), number(best, FC_INDEX, 0) };
    }
    FcConfigSubstitute(nullptr, ask.get(), FcMatchPattern);
    FcDefaultSubstitute(ask.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, ask.get(), &result));
    if (!match || result != FcResultMatch)
        return std::nullopt;
    return FaceFile { text(match.get(), FC_FILE), number(match.get(), FC_INDEX, 0) };
}
} // namespace

bool printsText(const QString &family, const QString &characters)
{
    static QMutex mutex;
    static QHash<std::pair<QString, QString>, bool> known;
    const std::pair<QString, QString> key { family, characters };
    {
        const QMutexLocker lock(&mutex);
        const auto found = known.constFind(key);
        if (found != known.constEnd())
            return *found;
    }
    const std::optional<FaceFile> face = regularFace(family);
    const bool prints = face && !face->file.isEmpty() && filePrintsText(*face, characters);
    const QMutexLocker lock(&mutex);
    known.insert(key, prints);
    return prints;
}

} // namespace QvPrintFonts
