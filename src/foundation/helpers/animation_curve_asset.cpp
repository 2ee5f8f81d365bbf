#include "foundation/helpers/animation_curve_asset.h"

namespace lk {

LK_DATA_ASSET(AnimationCurveAsset);

}  // namespace lk
