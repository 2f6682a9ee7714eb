#pragma once
// Which installed fonts print the reports' text as that text. Fontconfig says a
// font covers Latin when its codes for the letters are filled, but a symbol or
// dingbat font fills them with Greek letters or ornaments: the page would read
// "Χηινεσε Ηοροσχοπε". The font's own character map and the names of the glyphs
// it puts there tell what it really prints.

#include <QString>

namespace QvPrintFonts {

// The characters of the reports' own texts: letters, digits, the punctuation of
// the captions and readings, and the "…" that ends a shortened name.
extern const QString ReportCharacters;

// The family without the foundry Qt's font database adds where two foundries give
// one family: "C059" for "C059 [UKWN]".
QString plainFamily(const QString &family);

// Whether the family, as Qt's font database names it ("URW Gothic", or with its
// foundry "URW Gothic [urw]"), prints each of the characters in a glyph of its
// own that is that character; by its plain name, in the face of every foundry,
// since printing picks one of them. Asked once per family; the answer is kept.
// Safe on any thread.
bool printsText(const QString &family, const QString &characters = ReportCharacters);
// Whether printsText has its answer for the family kept already.
bool known(const QString &family, const QString &characters = ReportCharacters);

} // namespace QvPrintFonts
