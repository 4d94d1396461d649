/*
 * Proxies the application style but answers 0 to SH_ComboBox_Popup, so the box's list drops below
 * it instead of popping over it; other hints pass through.
 */
#include "main/ResultListStyle.h"

namespace parolex {

ResultListStyle::ResultListStyle() : QProxyStyle(static_cast<QStyle *>(nullptr)) {}

int ResultListStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace parolex
