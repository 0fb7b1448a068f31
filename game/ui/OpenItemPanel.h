#pragma once
#include "engine/core/Component.h"

namespace game {

// The panel that shows a newly found item.
class OpenItemPanel : public eng::Component {
public:
};

}  // namespace game
