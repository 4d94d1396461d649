#pragma once

class QString;

namespace parolex {

/// What a run started from the main window needs of the progress window. The main window
/// reaches it through Forms::progress() and so needs nothing of the progress window's
/// library.
class ProgressView
{
public:
    /// Makes the percentage text visible.
    virtual void showProgressLabel() = 0;
    virtual void setProgressText(const QString &text) = 0;

protected:
    ~ProgressView() = default;
};

} // namespace parolex
