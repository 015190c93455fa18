// Returns zero and touches no state, so calling it changes nothing.
int engine_placeholder() { return 0; }
