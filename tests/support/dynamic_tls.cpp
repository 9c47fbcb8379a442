// A library with a thread-local block of its own. Loaded by dlopen(), it gets the block from malloc() on
// each thread's first use, as the OpenGL driver's compiler does in the program.

namespace {

thread_local long block[2];

} // namespace

extern "C" __attribute__((visibility("default"))) long* ThreadBlock()
{
    return block;
}
