#pragma once
// The explanation window: it shows how to play, read afresh from the
// question folder each time it opens; a missing file is reported and a
// notice takes the text's place.

#include "questionfolder.h"

#include "common/ui/textviewer.h"

namespace quendrilo {

class ExplanationWindow final : public common::TextViewer
{
    Q_OBJECT
public:
    // Reads the explanation in the folder the questions come from, at once.
    explicit ExplanationWindow(const QuestionFolder &folder, QWidget *parent = nullptr);

private:
    void loadExplanation();

    QuestionFolder m_folder;
};

} // namespace quendrilo
