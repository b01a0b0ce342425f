#pragma once

namespace zel {

class ReplyParser;
class Rs232Link;

// Registers the replies to the commands that move the module into and out of AT command mode
// on the serial link: the escape "+++", the probe "AT+", "AT+ENTM" and the restart "AT+Z".
void addLinkReplyRows(ReplyParser &parser, Rs232Link &link);

} // namespace zel
