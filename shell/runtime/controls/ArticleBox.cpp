#include "ArticleBox.h"

#include "ArticleScrollBar.h"

#include "runtime/Colours.h"
#include "runtime/Content.h"
#include "runtime/Fonts.h"

#include <QKeyEvent>

namespace orvanta {

ArticleBox::ArticleBox(const TextBox& definition, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QString::fromLatin1(definition.name));
    setFont(toQFont(definition.font));
    setGeometry(twipsToPixels(definition.place.left), twipsToPixels(definition.place.top),
                twipsToPixels(definition.place.width), twipsToPixels(definition.place.height));
    setFrameShape(definition.borderStyle == ControlBorder::fixedSingle ? QFrame::Box : QFrame::NoFrame);
    setLineWrapMode(definition.multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBar(new ArticleScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(definition.scrollBars == ScrollBars::vertical ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAcceptDrops(false);
    setUndoRedoEnabled(false);

    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, toQColor(definition.backColor));
        colours.setColor(group, QPalette::Text, toQColor(definition.foreColor));
    }
    if (definition.hideSelection) {
        colours.setColor(QPalette::Inactive, QPalette::Highlight, toQColor(definition.backColor));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, toQColor(definition.foreColor));
    }
    setPalette(colours);

    setPlainText(loadArticle(definition.text));
    // Locked: the text can be scrolled, selected and copied with mouse and
    // keys (so the caret shows), never changed, not by paste, drop or undo.
    setReadOnly(definition.locked);
    if (definition.locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// A read-only box would page down on Space. Space only ever clicks a
// focused button; in the article it does nothing at all.
void ArticleBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace orvanta
