//# allFunctionsCalledOnLoad
// The browser compiles all of kalundo.js as it reads it, off the page's
// thread, not each function at its first call (nearly all run at start).
