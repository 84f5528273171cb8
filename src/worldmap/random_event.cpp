/*
 * Reads an event's kind, text row and picture from its definition, each one required.
 */
#include "worldmap/random_event.h"

#include "engine/storage/resources.h"

namespace vell {

void RandomEvent::read(Fields& fields) {
    fields.require("typeOfEvent", typeOfEvent);
    fields.require("eventID", eventID);
    fields.require("eventImg", eventImg);
}

} // namespace vell
