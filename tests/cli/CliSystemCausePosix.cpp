#include "CliProcess.h"

#include <clocale>
#include <cstring>
#include <locale.h>

using namespace Qt::StringLiterals;

namespace parolex::clitest {

QString systemCauseWords(int code)
{
    // The program's words are the C library's in the program's locale: Chinese where the
    // machine has zh_CN.UTF-8 and its translations, English where it has not (setlocale then
    // leaves the whole program in "C"). Asking strerror_l in that same locale gives whatever
    // this machine says, without changing the test's own locale.
    locale_t locale = ::newlocale(LC_ALL_MASK, chineseLocaleName, locale_t(nullptr));
    if (!locale)
        locale = ::newlocale(LC_ALL_MASK, "C.UTF-8", locale_t(nullptr));
    if (!locale)
        return {};
    const QString words = QString::fromUtf8(::strerror_l(code, locale));
    ::freelocale(locale);
    return u"（errno "_s + QString::number(code) + u'，' + words + u'）';
}

} // namespace parolex::clitest
