#pragma once

#include "model/Controls.h"

#include <QPlainTextEdit>

namespace orvanta {

// A read-only, multi-line text box holding one article: the reader scrolls,
// selects and copies, and nothing changes the text.
class ArticleBox : public QPlainTextEdit {
    Q_OBJECT
public:
    ArticleBox(const TextBox& definition, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvanta
