#pragma once

#include "clioptions.h"
#include "config/configdifferences.h"
#include "config/linkimpact.h"

#include <QVector>

namespace zel::cli {

// What a write does to the link the command line reaches the module over, once the module runs
// the written values (after its restart): nothing, or a cut, with the link to follow it on.
struct LinkChange
{
    bool cuts = false;
    // "COMMON baudrate 115200 -> 9600": what changes, for the refusal and the notes.
    QString what;
    // The link after the change.
    LinkOptions next;
    // Empty when the command line can follow; else why it cannot.
    QString cannotFollow;
};

// The core's judgement of a write (the plan's LinkImpact, as the window has it) in the command
// line's terms: the changes that cut the link, by their profile keys (`written`: module vs
// profile), and the link options to reach the module with afterwards.
LinkChange judgeLinkChange(
    const LinkOptions &link, const LinkImpact &impact, const QVector<ProfileDifference> &written);

} // namespace zel::cli
