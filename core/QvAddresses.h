#pragma once
// The addresses the program hands to the desktop: the maker's and the
// distributor's web pages, the support mail address and the user guide.

#include <QString>

namespace QvAddresses {
inline const QString MakerWebPage = QStringLiteral("https://www.vestamor.example/");
inline const QString DistributorWebPage = QStringLiteral("https://www.pelmora.example/");
inline const QString SupportMail = QStringLiteral("support@pelmora.example");
inline const QString UserGuideFile = QStringLiteral("quorvaleuserguidefnl.htm");
} // namespace QvAddresses
