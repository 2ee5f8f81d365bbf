/*
 * Turns on the child of `pictures` that is named like the item's source and turns the others off;
 * the level number is written only for a level item.
 */
#include "game/dressup/picker/unlock_picture.h"

#include "engine/ui/label.h"
#include "game/frame/config/dress_tables.h"

namespace lk {

LK_COMPONENT(UnlockPicture);

void UnlockPicture::Describe(Fields& f) {
    f("pictures", pictures);
    f("levelNumber", levelNumber);
}

void UnlockPicture::Show(const ScrollItemsConfig& item) {
    for (const Ref<Node> picture : pictures->Children()) picture->SetActive(picture->name == EnumName(item.Source()));
    if (item.Source() == ItemSource::Level) levelNumber->SetText(item.getTypeValue);
}

}  // namespace lk
