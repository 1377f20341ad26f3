#pragma once
// The script steps of the realms' own behaviours: expect played.
namespace zorbel {
void RegisterRealmBehaviourScriptSteps();
}
