#pragma once

// The sign-in's browser opener, through the program's one way of opening addresses.

#include <QUrl>

#include "morvane-kit/signin/browser_wait.h"
#include "morvane/start/service.h"

namespace morvane::service {

class LinkOpener final : public morvane_kit::browser::Opener {
public:
    // A failure is logged; the sign-in goes on waiting for the browser.
    void open(const QUrl& address) override;
};

}  // namespace morvane::service
