/*
 * Records a Firebase configure call, with no arguments, in the event log.
 */
#include "services/startup/LoggingFirebaseApp.h"

namespace services {

void LoggingFirebaseApp::configure() {
    log_->append("Firebase", "configure", {});
}

}  // namespace services
