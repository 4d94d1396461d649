#include "CliProcess.h"

using namespace Qt::StringLiterals;

namespace parolex::clitest {

QString systemCauseWords(int code)
{
    // Windows' words follow the language of its installation, not the program's environment:
    // only the code is certain.
    return u"（Windows 错误 "_s + QString::number(code) + u'，';
}

} // namespace parolex::clitest
