#pragma once

namespace lawn {

// Buildings, their views and the delivery box, with the box clip's event receivers.
void RegisterBuildingTypes();

}  // namespace lawn
