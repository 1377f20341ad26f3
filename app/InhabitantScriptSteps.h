#pragma once
// The script steps of the realms' places: expect fog, expect rewards.
namespace zorbel {
void RegisterInhabitantScriptSteps();
}
