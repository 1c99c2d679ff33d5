/*
 * Describes vendors, locations, tours, tour locations and landmarks, each with a list form that
 * wraps the entries in `data` and an error record that holds `error` alone. Coordinates are
 * strings and need parsing before use as numbers.
 */
#pragma once

#include "rest/records/common_records.h"

namespace lark::Pelmo {

// The back end also knows places. The game does not ask for them.

struct JsonResponse_Vendors {
    std::string id, name, address, lat, lng, url, phone, imageUrl, description, email;
    LARK_JSON_MEMBERS(id, name, address, lat, lng, url, phone, imageUrl, description, email)
};

// Has a code and a district but no coordinates, unlike the vendors, tour locations and landmarks.
struct JsonResponse_Locations {
    std::string id, name, code, district_id;
    LARK_JSON_MEMBERS(id, name, code, district_id)
};

struct JsonResponse_Tours {
    std::string id, name, imageURL, description;
    LARK_JSON_MEMBERS(id, name, imageURL, description)
};

// `tour_id` ties the stop to a tour, as JsonResponse_Tours holds no list of its stops.
struct JsonResponse_TourLocations {
    std::string id, tour_id, lat, lng, name, imageURL, description;
    LARK_JSON_MEMBERS(id, tour_id, lat, lng, name, imageURL, description)
};

// Has three separate texts where the other places with pictures have one `description`.
struct JsonResponse_Landmarks {
    std::string id, lat, lng, name, imageURL, textA, textB, textC;
    LARK_JSON_MEMBERS(id, lat, lng, name, imageURL, textA, textB, textC)
};

using JsonResponse_VendorsArray = DataList<JsonResponse_Vendors>;
using JsonResponse_LocationsArray = DataList<JsonResponse_Locations>;
using JsonResponse_ToursArray = DataList<JsonResponse_Tours>;
using JsonResponse_TourLocationsArray = DataList<JsonResponse_TourLocations>;
using JsonResponse_LandmarksArray = DataList<JsonResponse_Landmarks>;

LARK_ERROR_RECORD(JsonResponse_ErrorVendors);
LARK_ERROR_RECORD(JsonResponse_ErrorLocations);
LARK_ERROR_RECORD(JsonResponse_ErrorTours);
LARK_ERROR_RECORD(JsonResponse_ErrorTourLocations);
LARK_ERROR_RECORD(JsonResponse_ErrorLandmarks);

}  // namespace lark::Pelmo
