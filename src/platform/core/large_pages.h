// Large pages for the heap, where the system lends them only on request.
//
// A battle's objects, components and colliders lie all over the heap, and every step walks through thousands of them:
// with pages of 4 KB those walks wait on the page tables as well as on the cache. The allocator reads its setting for
// large pages only as a program starts, so a program calls this first thing in `main`, and is started again with it.
#pragma once

namespace motti {

// Does nothing where the setting is made already or large pages are lent always or never, or under a tool that loads
// itself into the program (a profiler, a checker), which must see the program as it is.
void StartWithLargePages(char** arguments);

}  // namespace motti
