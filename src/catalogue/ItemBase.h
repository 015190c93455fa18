#pragma once
// An item definition. Every consumer works on copies: a copy has its own stat
// records but shares the price list (`sale`) with the definition it came from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ItemType.h"
#include "shop/Sale.h"

namespace ItemSystem {

using SaleList = std::vector<::Sale>;

class ItemBase {
  public:
    int32_t itemID = 0;  // unique within its type's list
    std::string itemName;
    std::string itemDescription;
    std::string itemAtlas;      // resource path of the UI atlas holding the icon
    std::string itemIcon;       // the icon's sprite name inside itemAtlas
    int32_t itemTypeindex = 0;  // authored only: copies hold 0
    int32_t identifaier = 0;    // an owned item's own identifier
    int32_t itemGrade = 0;
    std::shared_ptr<const SaleList> sale;  // shared by every copy; readers never change it
    ItemType itemType = ItemType::ItemWeapon;

    ItemBase() = default;
    virtual ~ItemBase() = default;

    // IIdentifier, IGrade, ISale.
    virtual int32_t Identifier() const { return identifaier; }
    virtual void Identifier(int32_t value) { identifaier = value; }
    virtual int32_t Grade() const { return itemGrade; }
    virtual void Grade(int32_t value) { itemGrade = value; }
    virtual std::shared_ptr<const SaleList> Sale() const { return sale; }
    virtual void Sale(std::shared_ptr<const SaleList> value) { sale = std::move(value); }

    // The base fields of the source (not itemTypeindex); `sale` is shared.
    void UpdateGenericProperties(const ItemBase& itemToChangeTo);
    // The kind's own fields, stats as new records; a source of another kind
    // changes nothing.
    virtual void UpdateUniqueProperties(const ItemBase& itemToChangeTo);
    // A plain record with the base fields only.
    std::shared_ptr<ItemBase> ItemBaseClone() const;

  protected:
    ItemBase(const ItemBase&) = default;
    ItemBase& operator=(const ItemBase&) = default;

    // A new T with the generic and the unique copy of `source`.
    template <typename T>
    static std::shared_ptr<T> CloneAs(const T& source) {
        auto copy = std::make_shared<T>();
        copy->UpdateGenericProperties(source);
        copy->UpdateUniqueProperties(source);
        return copy;
    }
};

}  // namespace ItemSystem
