#ifndef VORBIX_DICTIONARY_MAPPED_READS_H_
#define VORBIX_DICTIONARY_MAPPED_READS_H_

namespace vorbix {

// Runs `body(context)`, which reads a part of a file that ReadOnlyFile
// mapped, and returns false, at once, if the file turned out shorter than
// the mapped part while `body` read it (another program cut it short: on
// POSIX systems the read then faults with SIGBUS). `body` must hold nothing
// that needs undoing when it is left midway: no lock, and no object whose
// destructor must run. An exception from `body` passes through.
bool RunUnlessCutShort(void (*body)(void*), void* context);

// RunUnlessCutShort() for a callable.
template <class Body>
bool RunUnlessCutShort(Body& body) {
  return RunUnlessCutShort([](void* callable) { (*static_cast<Body*>(callable))(); }, &body);
}

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_MAPPED_READS_H_
