#include "ui/page_control.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::ui {

TabSheet::TabSheet(PageControl& pages, std::string name, std::string caption)
    : Panel(pages, std::move(name)) {
    setText(std::move(caption));
    setBevels(Bevel::None, Bevel::None);
    pages.pageAdded(*this);
}

void PageControl::pageAdded(TabSheet& sheet) {
    pages_.push_back(&sheet);
    sheet.setVisible(false);
    if (active_ < 0)
        setActivePage(0);
}

void PageControl::setActivePage(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size()) || index == active_)
        return;
    if (TabSheet* old = activePage())
        old->setVisible(false);
    active_ = index;
    pages_[static_cast<std::size_t>(index)]->setVisible(true);
    notify(Property::Selection);
}

void PageControl::selectedByPlayer(int index) {
    window().application().deliverInput([this, index] {
        if (!acceptsInput())
            return;
        setActivePage(index);
        if (onChange)
            onChange();
    });
}

void PageControl::pageAreaMeasured(const Rect& area) {
    for (TabSheet* sheet : pages_)
        sheet->setBounds(area);
}

} // namespace velmora::ui
