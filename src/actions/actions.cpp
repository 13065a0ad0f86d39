/*
 * Attaches both action families to the host, each at most once through AttachOnce;
 * AttachTagActions can also be called alone.
 */
#include "actions/actions.h"

#include "actions/action_host.h"
#include "actions/attach_once.h"
#include "actions/command_actions.h"
#include "actions/tag_actions.h"

#include <QWidget>

namespace kx9 {

void AttachActions(ActionHost &host)
{
    AttachOnce<CommandActions>(host, QStringLiteral("CommandActions"));
    AttachTagActions(host);
}

void AttachTagActions(ActionHost &host) { AttachOnce<TagActions>(host, QStringLiteral("TagActions")); }

} // namespace kx9
