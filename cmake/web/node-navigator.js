// Node, before version 21, has no navigator, where Qt for the browser reads
// the user's languages as it sets up its locale: the build's programs that
// run under node (the icons' drawing, the tests) are given one.
globalThis.navigator ??= { language: 'en-US', languages: ['en-US'] };
