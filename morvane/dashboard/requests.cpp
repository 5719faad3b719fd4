/*
 * Asks the invite view first and the contact view second; a missing invite view ends it before
 * contact is asked.
 */
#include "morvane/dashboard/requests.h"

namespace morvane::dashboard {

QVariantList invite_requests_card(bool operator_flag, const RequestView& invite, const RequestView& contact) {
    if (!invite) return {};
    QVariantList cards;
    if (auto card = invite(operator_flag)) cards << *card;
    if (contact)
        if (auto card = contact(operator_flag)) cards << *card;
    return cards;
}

}  // namespace morvane::dashboard
