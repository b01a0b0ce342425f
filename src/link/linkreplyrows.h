#pragma once

namespace zel {

class Rs232ReplyParser;

// Registers the replies to the commands that move the module into and out of AT command mode:
// the escape "+++", the probe "AT+", "AT+ENTM" and the restart "AT+Z".
void addLinkReplyRows(Rs232ReplyParser &parser);

} // namespace zel
