#pragma once
// The long-lived scenes whose managers come from every subsystem: "05_GlobalManagers" and
// "03_Audio". The app composes them; the start-up chain of the frame loads them by name.
namespace zorbel {

void RegisterGlobalScenes();

}  // namespace zorbel
