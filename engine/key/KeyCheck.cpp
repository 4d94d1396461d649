/*
 * Checks whether a password is the one derived from a Key, and builds the translatable sentence
 * that reports the answer with the product's title in place of %1.
 */
#include "key/KeyCheck.h"

#include "key/DeriveKeyPassword.h"
#include "product/ProductInfo.h"
#include "store/Wipe.h"

#include <QCoreApplication>

namespace parolex {

namespace {

struct KeyCheckTexts
{
    Q_DECLARE_TR_FUNCTIONS(KeyCheckTexts)
};

} // namespace

Result<bool> keyMatchesPassword(QStringView key, QStringView password)
{
    Result<QString> derived = DeriveKeyPassword(key);
    if (!derived)
        return derived.failure();
    const bool match = *derived == password;
    // The derived password is wiped once compared, so only the boolean outlives the call.
    wipe(*derived);
    return match;
}

QString keyCheckSentence(bool match)
{
    const QString sentence = match ? KeyCheckTexts::tr("此Key由 %1 2.X版本生成。")
                                   : KeyCheckTexts::tr("此Key不是由 %1 2.X版本生成。");
    return sentence.arg(product::title());
}

} // namespace parolex
