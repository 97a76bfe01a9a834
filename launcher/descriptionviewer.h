#pragma once
// The description viewer: shows one program's description text. The menu
// keeps a single viewer and refills it for each description.

#include "common/ui/textviewer.h"

namespace tollimark {

class DescriptionViewer final : public common::TextViewer
{
    Q_OBJECT
public:
    explicit DescriptionViewer(QWidget *parent = nullptr);
};

} // namespace tollimark
