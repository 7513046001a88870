/*
 * Fills a popup with the stock of the four products, read once while it is built, so an open panel
 * does not follow later changes.
 */
#include "home/farm/orders/warehouse_panel.h"

#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/nodes.h"
#include "home/farm/model/production.h"

namespace {

constexpr ResourceId warehouseLayout{555}, closeButton{45}, title{47}, okButton{53}, okCaption{88}, quantity{316};
// Indexed by Product, so the order is honey, milk, wool, eggs; reordering either one alone would
// put numbers on the wrong shelves.
constexpr std::array shelves{ResourceId{562}, ResourceId{564}, ResourceId{566}, ResourceId{568}};
constexpr TextId okText{11}, titleText{430};

}  // namespace

WarehousePanel::WarehousePanel() : Popup(warehouseLayout, {.opening = {0, 28}}) {
    for (const ResourceId button : {okButton, closeButton}) {
        onTap(this, button, [this] { TeacherBtnContainerWarehouseTouch(); });
    }
    setTextTonight(this, title, titleText);
    setTextTonight(this, okCaption, okText);
    for (const Product product : allProducts) {
        const ResourceId shelf = shelves.at(static_cast<std::size_t>(product));
        setNumber(nodeIn<engine::Label>(this, shelf, quantity), stockOf(product).get(), "x%d");
    }
}
