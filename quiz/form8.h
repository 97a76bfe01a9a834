#pragma once
// Form8: the explanation window. It shows how to play, read afresh from the
// data folder each time it opens; a missing file is reported and a notice
// takes the text's place.

#include "common/ui/textviewer.h"

namespace quendrilo {

class Form8 final : public common::TextViewer
{
    Q_OBJECT
public:
    // Loads the explanation at once (the window's load).
    explicit Form8(const QString &appFolder, QWidget *parent = nullptr);

private:
    void Form_Load();

    QString m_appFolder;
};

} // namespace quendrilo
