#pragma once
// The explanation window: it shows how to play, read afresh from the data
// folder each time it opens; a missing file is reported and a notice takes
// the text's place.

#include "common/ui/textviewer.h"

namespace quendrilo {

class ExplanationWindow final : public common::TextViewer
{
    Q_OBJECT
public:
    // Reads the explanation at once.
    explicit ExplanationWindow(const QString &appFolder, QWidget *parent = nullptr);

private:
    void loadExplanation();

    QString m_appFolder;
};

} // namespace quendrilo
