#pragma once

#include <QScrollBar>

namespace orvanta {

// The article box's scroll bar. The style keeps the pieces it draws scroll
// bars from (the arrows) in Qt's pixmap cache under the identity of the
// palette they were drawn with, not its colours, and every page's controls
// get palettes of their own: each page shown would leave pieces in the cache
// that no later page finds, until the cache is full. This scroll bar is drawn
// with one palette for each set of colours, shared by the scroll bars of all
// pages, so that the pieces drawn for one page serve the next.
class ArticleScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

protected:
    void initStyleOption(QStyleOptionSlider* option) const override;
};

} // namespace orvanta
