#pragma once
// The game contexts of the app, registered with the context manager in the order of its registry.
namespace zorbel {

void RegisterGameContexts();

}  // namespace zorbel
