#include "QvPrintFonts.h"

#include <QHash>
#include <QMutex>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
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
    for (const char *prefix : { "glyph", "gid", "cid", "index", "g" }) {
        if (!glyphName.startsWith(prefix))
            continue;
        const QByteArray digits = glyphName.mid(qstrlen(prefix));
        if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return false;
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

// A family's upright face of regular weight, or the one nearest to it, from each foundry
// (from the one the name gives, if any); where fontconfig has no family of that name (an
// alias such as "Sans Serif"), the face it takes for the name.
QList<FaceFile> regularFaces(const QString &family)
{
    const QString plain = plainFamily(family);
    const QByteArray name = plain.toUtf8();
    // "Name [foundry]": what stands between the brackets.
    const QByteArray foundry = plain.size() < family.size()
        ? family.mid(plain.size() + 2, family.size() - plain.size() - 3).toUtf8()
        : QByteArray();

    const Pattern ask(FcPatternCreate());
    if (!ask)
        return {};
    FcPatternAddString(ask.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    const ObjectSet objects(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FOUNDRY, FC_SLANT, FC_WEIGHT, nullptr));
    const FontSet faces(FcFontList(nullptr, ask.get(), objects.get()));
    if (faces && faces->nfont > 0) {
        // Fontconfig compares foundries without case ("urw" and "URW "); the font database tells them apart.
        QList<QByteArray> foundries;
        QList<std::pair<FcPattern *, double>> best;
        for (int i = 0; i < faces->nfont; ++i) {
            FcPattern *f = faces->fonts[i];
            const QByteArray from = text(f, FC_FOUNDRY);
            if (!foundry.isEmpty() && from != foundry)
                continue;
            const double distance = std::abs(number(f, FC_WEIGHT, FC_WEIGHT_REGULAR) - FC_WEIGHT_REGULAR)
                + (number(f, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN ? 1000 : 0);
            const qsizetype at = foundries.indexOf(from);
            if (at < 0) {
                foundries << from;
                best.append({ f, distance });
            } else if (distance < best[at].second) {
                best[at] = { f, distance };
            }
        }
        QList<FaceFile> files;
        for (const auto &[f, distance] : best)
            files << FaceFile { text(f, FC_FILE), number(f, FC_INDEX, 0) };
        return files;
    }
    FcConfigSubstitute(nullptr, ask.get(), FcMatchPattern);
    FcDefaultSubstitute(ask.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, ask.get(), &result));
    if (!match || result != FcResultMatch)
        return {};
    return { FaceFile { text(match.get(), FC_FILE), number(match.get(), FC_INDEX, 0) } };
}

// The answers of printsText, kept for the program's life: a check still running on a
// thread of its own when the program ends must not find them gone.
QMutex &knownMutex()
{
    static auto *mutex = new QMutex;
    return *mutex;
}
QHash<std::pair<QString, QString>, bool> &knownAnswers()
{
    static auto *answers = new QHash<std::pair<QString, QString>, bool>;
    return *answers;
}
} // namespace

QString plainFamily(const QString &family)
{
    // No regular expression: the checks run on a thread of their own, which may still be
    // at work while the program's end takes its objects down.
    const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
    if (open <= 0 || !family.endsWith(QLatin1Char(']')) || family.indexOf(QLatin1Char(']'), open) != family.size() - 1)
        return family;
    return family.left(open);
}

bool known(const QString &family, const QString &characters)
{
    const QMutexLocker lock(&knownMutex());
    return knownAnswers().contains({ family, characters });
}

bool printsText(const QString &family, const QString &characters)
{
    const std::pair<QString, QString> key { family, characters };
    {
        const QMutexLocker lock(&knownMutex());
        const auto found = knownAnswers().constFind(key);
        if (found != knownAnswers().constEnd())
            return *found;
    }
    const QList<FaceFile> faces = regularFaces(family);
    const bool prints = !faces.isEmpty() && std::all_of(faces.begin(), faces.end(), [&](const FaceFile &face) {
        return !face.file.isEmpty() && filePrintsText(face, characters);
    });
    const QMutexLocker lock(&knownMutex());
    knownAnswers().insert(key, prints);
    return prints;
}

} // namespace QvPrintFonts
